/*
 * Builds the modal "ABOUT" window. Three labels show the application's title, version and home
 * page from AppInfo, or empty text when there is no AppInfo. Clicking the home-page label hands
 * its own caption to AppServices to open, and the close button ends the window with mrCancel.
 * ShowAboutWindow runs the window modally and returns its result.
 */
#include "screens/aboutform.h"

#include "gui/lxappservices.h"
#include "gui/lxcontrols.h"
#include "persistence/lxapplication.h"
#include "persistence/lxsettings.h"
#include "screens/modalwindow.h"

namespace lx {

TfrmAbout::TfrmAbout(TLxComponent* mainScene) : TLxFrame(mainScene) {
  SetSceneName("ABOUT");
  UseOwnWindowPicture();
  Caption->SetCaption("ABOUT...");
  LblAppTitle = Add<TLxLabel>("LBL_APPTITLE", AppInfo ? AppInfo->Title : std::string());
  LblAppVersion = Add<TLxLabel>("LBL_APPVERSION", AppInfo ? AppInfo->Version : std::string());
  LblAppHomePage = Add<TLxLabel>("LBL_APPHOMEPAGE", AppInfo ? AppInfo->HomePage : std::string());
  // The address opens with the desktop's browser, as a link would.
  LblAppHomePage->OnClick = [this](TLxCustomControl*) {
    // Without AppServices the click does nothing.
    if (AppServices) AppServices->OpenDocument(LblAppHomePage->Caption());
  };
  BtnClose = Add<TLxButton>("BTN_CLOSE", "CLOSE");
  BtnClose->OnClick = [this](TLxCustomControl*) { CloseWith(mrCancel); };
  LoadTheme(Settings ? Settings->ThemeName : std::string());
}

int32_t ShowAboutWindow() {
  return ShowModalWindow<TfrmAbout>();
}

}  // namespace lx
