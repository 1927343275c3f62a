/*
 * Creates the navigation bar's controls: four menus on one menu bar with their items, the credit,
 * cash-out and exit buttons, the hint label and a hidden popup message panel. Its controller
 * attaches every handler.
 */
#include "screens/navigationscene.h"

#include "gui/lxcontrols.h"
#include "gui/lxmenus.h"

namespace lx {

namespace {

// The menu bar's number: pointing at another of its menus while one is open opens that one.
constexpr int32_t NavigationMenuBar = 1;

TLxMenu* MakeMenu(TLxScene* scene, const std::string& name, const std::string& caption) {
  auto* menu = scene->Add<TLxMenu>(name, caption);
  // Every menu gets the same group number, which joins the four menus into one bar.
  menu->MenuBarGroup = NavigationMenuBar;
  return menu;
}

TLxMenuItem* MakeItem(TLxScene* scene, TLxMenu* menu, const std::string& name,
                      const std::string& caption) {
  auto* item = scene->Add<TLxMenuItem>(name, caption, menu);
  // Items appear in their menu in the order they are added.
  menu->AddItem(item);
  return item;
}

}  // namespace

TNavigationScene::TNavigationScene(TLxComponent* owner) : TLxScene(owner, "NAVIGATION") {
  // The scene's background is not rendered, so only the controls draw over what lies beneath.
  Background->NoRender = true;
  lblHint = Add<TLxLabel>("LBL_HINT", "HINT");
  // Shown with the first hint: before the pointer has entered a control the line is empty.
  lblHint->SetVisible(false);
  mnuFile = MakeMenu(this, "MENU_FILE", "FILE");
  mnuPlayer = MakeMenu(this, "MENU_PLAYER", "PLAYER");
  mnuTools = MakeMenu(this, "MENU_TOOLS", "TOOLS");
  mnuHelp = MakeMenu(this, "MENU_HELP", "HELP");
  mnuSignOut = MakeItem(this, mnuFile, "MENU_SIGNOUT", "Sign out...");
  mnuBossComing = MakeItem(this, mnuFile, "MENU_BOSSCOMING", "Boss coming!");
  mnuExitGame = MakeItem(this, mnuFile, "MENU_EXITGAME", "Exit game...");
  mnuProfile = MakeItem(this, mnuPlayer, "MENU_PROFILE", "Profile...");
  mnuStatistics = MakeItem(this, mnuPlayer, "MENU_STATISTICS", "Statistics...");
  mnuHallOfFame = MakeItem(this, mnuPlayer, "MENU_HALLOFFAME", "Hall of fame...");
  mnuOptions = MakeItem(this, mnuTools, "MENU_OPTIONS", "Options...");
  mnuAnalysis = MakeItem(this, mnuTools, "MENU_ANALYSIS", "Analysis (K)...");
  mnuHelpLocal = MakeItem(this, mnuHelp, "MENU_HELPLOCAL", "Help...");
  mnuHomePage = MakeItem(this, mnuHelp, "MENU_HOMEPAGE", "Tessaro 2005 Home Page");
  mnuAbout = MakeItem(this, mnuHelp, "MENU_ABOUT", "About...");
  btnCredit = Add<TLxButton>("BTN_CREDIT");
  btnCashOut = Add<TLxButton>("BTN_CASHOUT");
  btnExitGame = Add<TLxButton>("BTN_EXITGAME");
  pnlPopupMessage = Add<TLxPanel>("PNL_POPUPMESSAGE");
  // The popup starts hidden. Its image uses the IMG_PLAYER texture of the Players group, and the
  // controller hides the panel when any of its three parts is clicked.
  pnlPopupMessage->SetVisible(false);
  imgPopupMessage = Add<TLxImage>("IMG_POPUPMESSAGE", pnlPopupMessage);
  imgPopupMessage->Texture.SetName("IMG_PLAYER");
  imgPopupMessage->Texture.SetGroup("Players");
  lblPopupMessage = Add<TLxLabel>("LBL_POPUPMESSAGE", pnlPopupMessage);
}

}  // namespace lx
