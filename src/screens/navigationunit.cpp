/*
 * Wires the navigation bar: menu items and buttons call the bar's own methods or entries in
 * Services, the credit and cash-out buttons follow the open machine, and the hint line shows a
 * text. The current machine is read through Services.CurrentGame on each use, so every handler
 * acts on the machine open at the moment of the click. Sign-out and exit check for an open machine
 * first.
 */
#include "screens/navigationunit.h"

#include "gamecore/lxgame.h"
#include "gui/lxappservices.h"
#include "gui/lxcontrols.h"
#include "gui/lxframe.h"
#include "gui/lxhost.h"
#include "gui/lxmenus.h"
#include "gui/lxmessageframe.h"
#include "persistence/lxapplication.h"
#include "persistence/playersunit.h"
#include "screens/navigationscene.h"

namespace lx {

TNavigation* Navigation = nullptr;

namespace {

constexpr int32_t MessageInformation = 2;
constexpr int32_t MessageConfirmation = 3;

// The lambda keeps a reference to the Services member rather than a copy, so an entry set after
// the constructor is still the one called on a click.
TLxNotifyEvent Call(const std::function<void()>& service) {
  return [&service](TLxCustomControl*) {
    if (service) service();
  };
}

}  // namespace

TNavigation::TNavigation() {
  Scene = new TNavigationScene(Host ? Host->GetMainScene() : nullptr);
  // An empty handler: the scene takes key presses and does nothing with them.
  Scene->OnKeyDown = [](TLxCustomControl*, uint16_t&, uint8_t) {};
  TNavigationScene& s = *Scene;
  s.mnuSignOut->OnClick = [this](TLxCustomControl*) { SignOut(); };
  s.mnuExitGame->OnClick = [this](TLxCustomControl*) { ExitGame(); };
  s.btnExitGame->OnClick = [this](TLxCustomControl*) { ExitGame(); };
  s.mnuProfile->OnClick = Call(Services.ShowProfile);
  s.mnuStatistics->OnClick = Call(Services.ShowStatistics);
  s.mnuHallOfFame->OnClick = Call(Services.ShowHallOfFame);
  s.mnuOptions->OnClick = Call(Services.ShowOptions);
  s.mnuAnalysis->OnClick = Call(Services.ShowAnalysis);
  s.mnuAbout->OnClick = Call(Services.ShowAbout);
  s.mnuHelpLocal->OnClick = [](TLxCustomControl*) {
    if (AppServices) AppServices->ShowHelp(0);
  };
  s.mnuHomePage->OnClick = [](TLxCustomControl*) {
    if (AppServices && AppInfo) AppServices->OpenDocument(AppInfo->HomePage);
  };
  s.btnCredit->OnClick = [this](TLxCustomControl*) {
    if (TLxGame* game = Game()) game->AddCredit();
  };
  s.btnCashOut->OnClick = [this](TLxCustomControl*) {
    TLxGame* game = Game();
    if (!game) return;
    game->AskCashOut();
    // EXIT pressed while the credit counted out is taken now that the machine is free.
    if (Game() == game && game->TakeLeaveRequest()) ExitGame();
  };
  auto hidePopup = [this](TLxCustomControl*) { Scene->pnlPopupMessage->SetVisible(false); };
  s.pnlPopupMessage->OnClick = hidePopup;
  s.imgPopupMessage->OnClick = hidePopup;
  s.lblPopupMessage->OnClick = hidePopup;
  // This runs in the constructor, before CurrentGame is set, so Game() is null and both machine
  // buttons start hidden.
  UpdateButtons();
}

TNavigation::~TNavigation() {
  delete Scene;
}

void TNavigation::Show() {
  Scene->Show();
}

void TNavigation::UpdateButtons() {
  const bool open = Game() != nullptr;
  Scene->btnCredit->SetVisible(open);
  Scene->btnCashOut->SetVisible(open);
  Scene->BringToFront();
}

void TNavigation::ShowHint(const std::string& hint) {
  Scene->lblHint->SetCaption(hint);
  // An empty hint also hides the label, so no empty line is drawn.
  Scene->lblHint->SetVisible(!hint.empty());
}

void TNavigation::SignOut() {
  if (Game()) {
    AskUser("Cannot sign-out now. Please exit the game first.", mbOk, MessageInformation);
    return;
  }
  // Only an explicit Yes signs out; any other result returns with nothing changed.
  if (AskUser("Are you sure you want to sign-out?", mbYes | mbNo, MessageConfirmation) != mrYes)
    return;
  if (Players) Players->Logout();
  if (AppServices) AppServices->SignIn(false);
}

void TNavigation::ExitGame() {
  if (!Game()) {
    if (Services.CloseProgram) Services.CloseProgram();
    return;
  }
  // With a machine open, leaving it is left to the service; the program is not closed here.
  if (Services.LeaveGame) Services.LeaveGame();
}

}  // namespace lx
