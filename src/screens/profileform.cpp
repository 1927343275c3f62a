/*
 * Builds the profile window, which either creates a new player or edits the signed-in one; which
 * of the two is decided once, in the constructor, by whether `Players` has a current player. The
 * constructor fills the edits from that player. OK runs `Save`, which checks the name and the
 * password pair, then either adds a player or renames and rewrites the current one, keeping the
 * casino statistics and the auto-login setting in step. Only a successful `Save` closes the window
 * with `mrOk`. `ShowProfileWindow` runs the frame modally on the host's main scene.
 */
#include "screens/profileform.h"

#include "base/lxutils.h"
#include "gui/lxcheckbox.h"
#include "gui/lxedit.h"
#include "gui/lxhost.h"
#include "gui/lxmessageframe.h"
#include "persistence/lxcasinomanager.h"
#include "persistence/lxsettings.h"
#include "persistence/playersunit.h"
#include "screens/modalwindow.h"

namespace lx {

namespace {

// Shows a message with only an OK button; the answer is not used.
void Notice(const std::string& text) {
  AskUser(text, mbOk);
}

// Another player than `self` has the name, in any letter case.
bool NameTakenByOther(const TLxPlayers& players, const std::string& name, const TLxPlayer* self) {
  // `self` is skipped by pointer, so changing only the case of one's own name, e.g. "Ann" to
  // "ANN", passes.
  for (int32_t i = 0; i < players.Count(); ++i) {
    const TLxPlayer* p = players.Items(i);
    if (p != self && SameText(p->PlayerName, name)) return true;
  }
  return false;
}

}  // namespace

TfrmProfile::TfrmProfile(TLxComponent* mainScene) : TLxFrame(mainScene) {
  SetSceneName("PROFILE");
  Caption->SetCaption("PROFILE");
  BtnClose = Add<TLxButton>("BTN_CLOSE", "OK");
  BtnCancel = Add<TLxButton>("BTN_CANCEL", "CANCEL");
  LblFirstName = Add<TLxLabel>("LBL_FISTNAME", "Firstname:");
  LblLastName = Add<TLxLabel>("LBL_LASTNAME", "Lastname:");
  LblUserName = Add<TLxLabel>("LBL_USERNAME", "Username:");
  EdtFirstName = Add<TLxEdit>("EDT_FISTNAME");
  EdtLastName = Add<TLxEdit>("EDT_LASTNAME");
  EdtUserName = Add<TLxEdit>("EDT_USERNAME");
  LblPassword = Add<TLxLabel>("LBL_PASSWORD", "Password:");
  LblPassword2 = Add<TLxLabel>("LBL_PASSWORD2", "Verify Password:");
  EdtPassword = Add<TLxEdit>("EDT_PASSWORD");
  EdtPassword2 = Add<TLxEdit>("EDT_PASSWORD2");
  ImgPlayer = Add<TLxImage>("IMG_PLAYER");
  ImgPlayer->Texture.SetGroup("Players");  // the profile pictures
  BtnNext = Add<TLxButton>("BTN_NEXT", "Next image");
  CbAutoLogin = Add<TLxCheckBox>("CB_AUTOLOGIN", "Automatically login with this player");

  // Without settings an empty theme name is passed.
  LoadTheme(Settings ? Settings->ThemeName : std::string());
  const TLxPlayer* current = Players ? Players->CurrentPlayer : nullptr;
  // `NewPlayer` is fixed here, and it also picks which branch `Save` takes.
  NewPlayer = current == nullptr;

  BtnClose->OnClick = [this](TLxCustomControl*) { OkClick(); };
  BtnCancel->OnClick = [this](TLxCustomControl*) { Close(); };
  // `PictureID` reads the texture's frame index back, so `Save` stores whichever picture is
  // showing.
  BtnNext->OnClick = [this](TLxCustomControl*) { ImgPlayer->NextPattern(); };

  if (NewPlayer) {
    // A new player starts on picture 1.
    ImgPlayer->SetPattern(1);
    CbAutoLogin->SetChecked(false);
  } else {
    EdtFirstName->SetCaption(current->FirstName);
    EdtLastName->SetCaption(current->LastName);
    EdtUserName->SetCaption(current->PlayerName);
    // Both password edits get the stored password, so saving without touching them passes the
    // match check.
    EdtPassword->SetCaption(current->Password);
    EdtPassword2->SetCaption(current->Password);
    ImgPlayer->SetPattern(current->PictureID);
    // A picture number the installation has no picture for shows (and then stores) the first.
    if (current->PictureID < 1 || !ImgPlayer->TextureLoaded()) ImgPlayer->SetPattern(1);
    // The box is ticked only when the settings name this player for auto-login, in any letter
    // case.
    CbAutoLogin->SetChecked(Settings &&
                            SameText(current->PlayerName, Settings->optAutoLoginPlayerName));
  }
}

int32_t TfrmProfile::PictureID() const {
  return ImgPlayer->Texture.FrameIndex();
}

void TfrmProfile::OkClick() {
  // On failure the window stays open after the notice, so the fields can be corrected.
  if (Save()) CloseWith(mrOk);
}

bool TfrmProfile::Save() {
  // No player list: nothing is saved and no message is shown.
  if (!Players) return false;
  const std::string name = EdtUserName->Caption();
  // Only the user name is required; first and last names may stay empty.
  if (name.empty()) {
    Notice("Please enter your playername or nick!");
    return false;
  }
  // The passwords are compared exactly; two empty fields match.
  if (EdtPassword->Caption() != EdtPassword2->Caption()) {
    Notice("Password does not match !");
    return false;
  }
  if (NewPlayer) {
    if (!Players->AddPlayer(name, EdtPassword->Caption(), EdtFirstName->Caption(),
                            EdtLastName->Caption(), PictureID())) {
      // `AddPlayer` gives no reason for a refusal, so `PlayerExists` tells a duplicate name apart
      // from other failures.
      Notice(Players->PlayerExists(name) ? "Player " + name + " already exists!"
                                         : "Error creating player  !");
      return false;
    }
    // An unticked box leaves any auto-login player that was already set as it is.
    if (CbAutoLogin->Checked() && Settings) {
      Settings->optAutoLoginPlayerName = name;
      Settings->Save();
    }
    Notice("Player " + name + " created successfully!");
    return true;
  }

  TLxPlayer* player = Players->CurrentPlayer;
  // No current player at save time: fails without a message.
  if (!player) return false;
  // Two players of one name would share their statistics records.
  if (NameTakenByOther(*Players, name, player)) {
    Notice("Player " + name + " already exists!");
    return false;
  }
  // The statistics are stored under the player's name: they follow a rename.
  if (CasinoManager) CasinoManager->RenamePlayer(player->PlayerName, name);
  player->FirstName = EdtFirstName->Caption();
  player->LastName = EdtLastName->Caption();
  player->PlayerName = name;
  player->Password = EdtPassword->Caption();
  player->PictureID = PictureID();
  Players->Save();
  if (Settings) {
    if (CbAutoLogin->Checked()) {
      Settings->optAutoLoginPlayerName = player->PlayerName;
      Settings->Save();
    } else if (Settings->optAutoLoginPlayerName == player->PlayerName) {
      Settings->optAutoLoginPlayerName.clear();
      Settings->Save();
    }
  }
  return true;
}

int32_t ShowProfileWindow() {
  // Without a host or main scene nothing is shown and `mrNone` is returned.
  if (!Host || !Host->GetMainScene()) return mrNone;
  auto* frame = new TfrmProfile(Host->GetMainScene());
  const TLxComponentGuard guard(frame);
  const int32_t result = frame->ShowModal();
  // The frame is deleted here only when the guard reports it still alive after the modal run.
  if (guard.Alive()) delete frame;
  return result;
}

}  // namespace lx
