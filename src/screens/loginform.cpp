/*
 * Runs the login window: a player combo box filled from Players, a password field, and buttons to
 * sign in, add or delete a player, or exit. A successful Login closes with mrOk, and
 * ShowLoginWindow then returns the current player; exiting closes with mrCancel and gives null.
 * Message boxes and the profile window run their own loops, so handlers check TLxComponentGuard
 * before touching this window afterwards. When the player list is empty, the constructor opens the
 * new-player profile at once.
 */
#include "screens/loginform.h"

#include "gui/lxcombobox.h"
#include "gui/lxhost.h"
#include "gui/lxmessageframe.h"
#include "persistence/lxsettings.h"
#include "persistence/playersunit.h"
#include "screens/modalwindow.h"
#include "screens/profileform.h"

namespace lx {

TfrmLogin::TfrmLogin(TLxComponent* mainScene) : TLxFrame(mainScene) {
  SetSceneName("LOGIN");
  Caption->SetCaption("LOGIN");
  BtnLogin = Add<TLxButton>("BTN_LOGIN", "LOGIN");
  BtnNewPlayer = Add<TLxButton>("BTN_NEWPLAYER", "NEW PLAYER");
  BtnDeletePlayer = Add<TLxButton>("BTN_DELETEPLAYER", "DELETE PLAYER");
  BtnClose = Add<TLxButton>("BTN_CLOSE", "EXIT");
  LblPlayerName = Add<TLxLabel>("LBL_PLAYERNAME", "Player name:");
  CboPlayerName = Add<TLxComboBox>("CBO_PLAYERNAME");
  LblPassword = Add<TLxLabel>("LBL_PASSWORD", "Password:");
  EdtPassword = Add<TLxEdit>("EDT_PASSWORD");
  // Its drop-down list covers the controls added after it.
  CboPlayerName->BringToFront();

  BtnLogin->OnClick = [this](TLxCustomControl*) { LoginClick(); };
  BtnNewPlayer->OnClick = [this](TLxCustomControl*) { NewPlayerClick(); };
  BtnDeletePlayer->OnClick = [this](TLxCustomControl*) { DeletePlayerClick(); };
  BtnClose->OnClick = [this](TLxCustomControl*) { ExitClick(); };
  // Enter signs in, as the LOGIN button does.
  OnKeyDown = [this](TLxCustomControl*, uint16_t& key, uint8_t) {
    if (key == vk::Return) LoginClick();
  };

  LoadTheme(Settings ? Settings->ThemeName : std::string());
  FillPlayers();
  // Without a player list no profile opens.
  if (Players && Players->Count() == 0) NewPlayerClick();
}

void TfrmLogin::FillPlayers() {
  std::vector<TLxListEntry> entries;
  if (Players) Players->FillList(entries, false);
  CboPlayerName->Items().Assign(entries);
}

void TfrmLogin::LoginClick() {
  if (Players && Players->Login(CboPlayerName->Caption(), EdtPassword->Caption())) {
    CloseWith(mrOk);
    return;
  }
  // A failed login leaves the window open for another try.
  AskUser("Wrong player name or password.", mbOk);
}

void TfrmLogin::NewPlayerClick() {
  if (!Host || !Host->GetMainScene()) return;
  const TLxComponentGuard self(this);
  auto* profile = new TfrmProfile(Host->GetMainScene());
  const TLxComponentGuard guard(profile);
  const int32_t result = profile->ShowModal();
  // A profile that is already gone is not deleted again.
  if (!guard.Alive()) return;
  if (result == mrOk && self.Alive()) {
    FillPlayers();
    // The new player's name and password are filled in, so Enter or LOGIN signs in at once.
    CboPlayerName->SetCaption(profile->EdtUserName->Caption());
    EdtPassword->SetCaption(profile->EdtPassword->Caption());
  }
  // The profile is deleted here even when this window is gone.
  delete profile;
}

void TfrmLogin::DeletePlayerClick() {
  const std::string name = CboPlayerName->Caption();
  // An empty name never reaches the confirmation.
  if (name.empty()) {
    AskUser("Please select a player.", mbOk);
    return;
  }
  const TLxComponentGuard self(this);
  if (AskUser("Are you sure you want to delete player " + name + "?", mbYes | mbNo) != mrYes)
    return;
  if (!self.Alive()) return;
  // The list is refilled only after a successful delete.
  if (Players && Players->DeletePlayer(name)) {
    FillPlayers();
  } else {
    AskUser("Cannot delete player " + name + ".", mbOk);
  }
}

void TfrmLogin::ExitClick() {
  const TLxComponentGuard self(this);
  if (AskUser("Exit game?", mbYes | mbNo) == mrYes && self.Alive()) CloseWith(mrCancel);
}

TLxPlayer* ShowLoginWindow() {
  if (!Host || !Host->GetMainScene()) return nullptr;
  auto* frame = new TfrmLogin(Host->GetMainScene());
  const TLxComponentGuard guard(frame);
  const int32_t result = frame->ShowModal();
  // The result is read before the frame is freed, and a frame that is already gone is not deleted
  // twice.
  if (guard.Alive()) delete frame;
  return result == mrOk && Players ? Players->CurrentPlayer : nullptr;
}

}  // namespace lx
