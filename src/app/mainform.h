// The main window: owns the root of the control tree and the list of running animations,
// renders one frame per idle pass and routes keyboard and mouse input into the tree. It is the
// host of the control tree and the application's services for the screens and the machines.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/lxappservices.h"
#include "gui/lxhost.h"
#include "gui/lxlayercache.h"
#include "platform/lxplatform.h"

namespace lx {

class TLxMainScene;
class TLxCasino;
class TLxGame;

class TfrmMain : public TLxHost, public TLxAppServices {
 public:
  // The window and the engine (the global Engine) must outlive the main window. Creates the
  // main scene and installs RenderFrame as the engine timer's render handler.
  explicit TfrmMain(TLxWindow* window);
  ~TfrmMain() override;
  TfrmMain(const TfrmMain&) = delete;
  TfrmMain& operator=(const TfrmMain&) = delete;

  // One frame: drop finished animations, clear, step the animations, draw the tree, present.
  void RenderFrame(void* sender);
  void RenderNow() override { RenderFrame(nullptr); }
  void AddAnim(TLxAnim* anim) override;
  void RemoveAnim(TLxAnim* anim) override;
  // Once the program is ending it returns false to the outermost loop; called from inside the
  // handling of a message (a nested loop) it throws ELxTerminated instead, so that the work that
  // waited in that loop does not go on. A termination signal ends the program here.
  bool HandleMessage() override;
  void WaitMs(uint32_t ms) override;
  bool Terminated() const override { return FTerminated; }
  // Ends every nested loop and the main loop; the caller then shuts down.
  void Terminate() { FTerminated = true; }
  // Handles messages until Terminate; an ELxTerminated from a nested loop ends here.
  void Run();
  // The start timer: fires once, from the message loop, ms after it is enabled.
  void EnableStartTimer(uint32_t ms, std::function<void()> onTimer);

  TLxCustomControl* GetActiveControl() const override { return ActiveControl; }
  void SetActiveControl(TLxCustomControl* control) override;
  TLxCustomControl* GetOpenPopup() const override { return OpenPopup; }
  void SetOpenPopup(TLxCustomControl* control) override;
  TLxCustomControl* GetMainScene() const override;
  TLxCustomControl* GetInputRoot() const override { return InputRoot; }
  void SetInputRoot(TLxCustomControl* control) override { InputRoot = control; }
  void ControlDestroyed(TLxCustomControl* control) override;
  void ShowHint(TLxCustomControl* sender) override;

  // Leaves full screen first, then asks the desktop to open the path or address.
  void OpenDocument(const std::string& target) override;
  // The message dialog as a child of the main scene, shown modally and freed; its result.
  int32_t MessageBox(const std::string& text, int32_t kind, int32_t buttons) override;
  // A blocking fade from black to the scene, or from the scene to black; freed at its end.
  void FadeFromBlack() override;
  void FadeToBlack() override;
  // With the hourglass cursor: every scene directly under the main scene reloads its theme
  // with Settings.ThemeName.
  void ReloadTheme() override;
  // The help window, shown modally and freed.
  void ShowHelp(int32_t context) override;
  // Signs a player in (automatically when allowed and set up) and enters the default casino;
  // when nobody signs in the program ends.
  void SignIn(bool autoLogin) override;

  // The window's handlers.
  void KeyDown(uint16_t key, uint8_t shift);
  void TextInput(const std::string& text);
  void MouseDown(TLxMouseButton button, uint8_t shift, int32_t x, int32_t y);
  void MouseMove(uint8_t shift, int32_t x, int32_t y);
  void MouseUp(TLxMouseButton button, uint8_t shift, int32_t x, int32_t y);
  // Scrolls the list or scroll box under the pointer by a row per notch.
  void MouseWheel(int32_t notches);
  void Dispatch(const TLxEvent& event);

  TLxCustomControl* InputRoot = nullptr;
  TLxCustomControl* OpenPopup = nullptr;
  TLxCustomControl* ActiveControl = nullptr;
  TLxMainScene* MainScene = nullptr;
  std::vector<TLxAnim*> Anims;
  int32_t AnimsCount = 0;
  TLxCasino* CurrentCasino = nullptr;
  TLxGame* CurrentGame = nullptr;

  bool DevMode = false;
  bool Active = true;
  uint64_t FramesRendered = 0;
  // The scene's static layer, composed once and copied while it stays the same.
  TLxLayerCache Layer;

  // The debug window's dumps and memory report (developer keys F8, F9, F10); nothing without
  // a debug window.
  void DumpControlTree();
  void MemoryReport();
  void DumpTextures();
  void ToggleFullScreen();
  // Full screen or windowed, and Settings.optFullScreen with it (the mode is saved with them).
  void SetFullScreen(bool fullScreen);
  void ScreenShot();
  // F5: the theme again, and a line saying so.
  void ReloadThemeAndLog();

  // Closes an open popup (a menu or a drop-down list).
  std::function<void(TLxCustomControl* popup)> OnClosePopup;
  // The hint line: the text of the control the mouse entered.
  std::function<void(const std::string& hint)> OnHint;
  // The rest of a handler or animation step was dropped with ELxAbandoned (its machine was
  // left from inside it): what it left behind may be freed now.
  std::function<void()> OnAbandoned;
  // Typed characters for the focused control.
  std::function<void(TLxCustomControl* target, const std::string& text)> OnTextInput;

  TLxWindow* Window() const { return FWindow; }

 private:
  TLxWindow* FWindow;
  std::unique_ptr<TLxMainScene> FMainScene;
  bool FTerminated = false;
  int32_t FPointerX = -1;  // where the pointer last moved (the wheel scrolls what lies there)
  int32_t FPointerY = -1;
  int32_t FDepth = 0;  // messages being handled (nested loops inside their handlers)
  std::function<void()> FStartTimer;
  uint32_t FStartTimerAt = 0;
  uint32_t FStartTimerMs = 0;
};

extern TfrmMain* frmMain;

}  // namespace lx
