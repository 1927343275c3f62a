// What the screens and the machines ask of the application: the message dialog, the full-screen
// fades, the theme reload, the help, the sign-in and the desktop's "open". The main window
// implements this interface and start-up installs it as AppServices; without it (a test of the
// control tree) nothing is shown and the dialog has no result.
#pragma once

#include <cstdint>
#include <string>

namespace lx {

class TLxAppServices {
 public:
  virtual ~TLxAppServices() = default;

  // Shows the message dialog modally (buttons: 1 YES, 2 NO, 4 OK, 8 CANCEL) and returns the
  // result of the button clicked (6, 7, 1 or 2).
  virtual int32_t MessageBox(const std::string& text, int32_t kind, int32_t buttons) = 0;
  // Blocking full-screen fades, from black to the scene and from the scene to black.
  virtual void FadeFromBlack() = 0;
  virtual void FadeToBlack() = 0;
  // Every scene under the main scene loads its theme again.
  virtual void ReloadTheme() = 0;
  // The help window, shown modally (the context number is not used).
  virtual void ShowHelp(int32_t context) = 0;
  // Signs a player in: automatically when the settings allow it, or through the login window.
  virtual void SignIn(bool autoLogin) = 0;
  // Leaves full screen, then asks the desktop to open a path or web address.
  virtual void OpenDocument(const std::string& target) = 0;
};

extern TLxAppServices* AppServices;

// The message dialog through AppServices with the buttons (mbYes, mbNo, mbOk ...); its result,
// mrNone without them.
int32_t AskUser(const std::string& text, int32_t buttons, int32_t kind = 0);

}  // namespace lx
