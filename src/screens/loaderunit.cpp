/*
 * Runs the loading screen and the intro. LoadSceneWithLoader shows a TLoader's scene and hooks the
 * target's OnThemeProgress, so each themed control updates the loader's label, bar and percentage
 * and draws a frame. Afterwards it unhooks and hides the scene, and a guard restores the cursor
 * and the hook even when theming throws. TAnimIntro puts the "casino" picture on the fade panel's
 * parent scene, and RunIntro starts it.
 */
#include "screens/loaderunit.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "gui/lxcontrols.h"
#include "gui/lxhost.h"
#include "gui/lxprogressbar.h"
#include "gui/lxscene.h"
#include "persistence/lxsettings.h"
#include "screens/loaderscene.h"
#include "shell/lxcore.h"

namespace lx {

TAnimIntro::TAnimIntro() {
  FromBlack = true;
  HoldThenFadeOut = true;
  // The picture is set only when the fade panel's parent is a scene.
  FIntroScene = dynamic_cast<TLxScene*>(Panel->Parent());
  if (FIntroScene) {
    TLxImage* picture = FIntroScene->Background;
    picture->NoRender = false;
    picture->Texture.SetName("casino");
    picture->Texture.SetGroup("Logo");
    FIntroScene->ApplyTexture(picture);
  }
  Panel->OnClick = [this](TLxCustomControl*) { Phase = 3; };
}

std::string LoadingText(const std::string& controlName) {
  // The player reads what kind of part is being prepared, not the control's own name.
  static constexpr std::pair<std::string_view, std::string_view> kKinds[] = {
      {"BTN_", "BUTTONS"}, {"LBL_", "DISPLAYS"}, {"IMG_", "PICTURES"},   {"PNL_", "PANELS"},
      {"CARD_", "CARDS"},  {"REEL_", "REELS"},   {"LINE_", "PAY LINES"}, {"LB_", "LISTS"},
      {"CBO_", "LISTS"},   {"CB_", "OPTIONS"},   {"EDT_", "FIELDS"},     {"PB_", "METERS"},
      {"MENU_", "MENUS"},  {"PS_", "EFFECTS"}};
  // rfind(prefix, 0) == 0 tests for a leading prefix, and the first match in table order wins. For
  // example, "LBL_TITLE" gives "PREPARING THE DISPLAYS", and an empty name gives "PREPARING THE
  // SCREEN".
  for (const auto& [prefix, kind] : kKinds)
    if (controlName.rfind(prefix, 0) == 0) return "PREPARING THE " + std::string(kind);
  return "PREPARING THE SCREEN";
}

TLoader::TLoader() {
  // The loader owns the scene and deletes it in its destructor; without a Host the scene has no
  // owner.
  Scene = new TLoaderScene(Host ? Host->GetMainScene() : nullptr);
}

TLoader::~TLoader() {
  delete Scene;
}

void TLoader::Progress(TLxScene*, int32_t, int32_t index, const std::string& name) {
  Scene->LblObjectName->SetCaption(LoadingText(name));
  // The bar takes the index the theme reports, and the percentage is read back from the bar.
  Scene->PbLoad->SetPosition(index);
  Scene->LblProgressV->SetCaption(std::to_string(Scene->PbLoad->Percent()) + "%");
  // A frame is drawn for each themed control, so the screen moves during the load.
  if (Host) Host->RenderNow();
}

void LoadSceneWithLoader(TLxScene& target, const std::string& title) {
  // The cursor and the target's progress handler are put back also when a theme throws.
  struct TRestore {
    TLxScene& Target;
    TLxWindow* Window;
    bool Waiting;
    ~TRestore() {
      Target.OnThemeProgress = nullptr;
      if (Window) Window->SetWaitCursor(Waiting);
    }
  };
  TLxWindow* window = Engine ? Engine->Window() : nullptr;
  // The cursor's earlier state is saved so the guard can restore it rather than simply switch it
  // off.
  const TRestore restore{target, window, window && window->WaitCursor()};
  if (window) window->SetWaitCursor(true);
  {
    TLoader loader;
    TLoaderScene& scene = *loader.Scene;
    scene.LoadTheme(Settings ? Settings->ThemeName : std::string());
    scene.Show();
    scene.BringToFront();
    scene.LblGameName->SetCaption(title);
    scene.LblObjectName->SetCaption(LoadingText(""));
    // The bar runs from Min 1: Max must differ from it.
    scene.PbLoad->SetMax(std::max(2, target.ThemedCount()));
    scene.PbLoad->SetPosition(0);
    if (Host) Host->RenderNow();
    // The hook refers to the loader by reference, so it is cleared before the loader leaves this
    // block, and again by the guard when theming throws.
    target.OnThemeProgress = [&loader](TLxScene* sender, int32_t step, int32_t index,
                                       const std::string& name) {
      loader.Progress(sender, step, index, name);
    };
    target.LoadTheme(Settings ? Settings->ThemeName : std::string());
    loader.Finish();
    target.OnThemeProgress = nullptr;
    scene.Hide();
  }
}

void RunIntro() {
  TAnimIntro intro;
  intro.Start();
}

}  // namespace lx
