/*
 * Builds the "LOADER" scene: the "loader" picture of group "LOGO" as background, labels for the
 * title, the progress and the current part, the progress bar and a hidden OK button. The theme is
 * applied last.
 */
#include "screens/loaderscene.h"

#include "gui/lxcontrols.h"
#include "gui/lxprogressbar.h"
#include "persistence/lxsettings.h"

namespace lx {

TLoaderScene::TLoaderScene(TLxComponent* owner) : TLxScene(owner, "LOADER") {
  Background->Texture.SetName("loader");
  Background->Texture.SetGroup("LOGO");
  LblGameName = Add<TLxLabel>("LBL_GAMENAME", "...");
  LblProgress = Add<TLxLabel>("LBL_PROGRESS", "PROGRESS: ");
  LblProgressV = Add<TLxLabel>("LBL_PROGRESSV", "0%");
  LblObjectName = Add<TLxLabel>("LBL_OBJECTNAME", "OBJECTNAME");
  PbLoad = Add<TLxProgressBar>("PB_LOAD");
  BtnOk = Add<TLxButton>("BTN_OK", "OK");
  BtnOk->SetVisible(false);
  LoadTheme(Settings ? Settings->ThemeName : std::string());
}

}  // namespace lx
