/*
 * Drives the main room: it enters and leaves the lobby, shows the hover preview, opens a machine
 * and returns to the room when that machine is left. Only one machine is current, in FGame. A
 * machine replaced while one of its own waits is running is parked in FLeft and freed once that
 * wait has unwound. Everything needed from outside goes through Services, and unset entries are
 * skipped. StartGame sets the scene's Hidden flag first; ShowPreview and later StartGame calls
 * check that flag and do nothing while a machine loads.
 */
#include "screens/mainroomunit.h"

#include <vector>

#include "gamecore/lxgame.h"
#include "gamecore/lxgamedata.h"
#include "gamecore/lxgamemanager.h"
#include "gamecore/lxgamescene.h"
#include "gui/lxappservices.h"
#include "gui/lxcontrols.h"
#include "gui/lxhost.h"
#include "gui/lxmenus.h"
#include "persistence/lxcasinomanager.h"
#include "persistence/lxsettings.h"
#include "persistence/playersunit.h"
#include "platform/lxplatform.h"
#include "screens/loaderunit.h"
#include "screens/lxplayerinfo.h"
#include "screens/mainroomscene.h"
#include "shell/lxcore.h"

namespace lx {

TMainRoom* MainRoom = nullptr;

namespace {

// The hourglass while the room works; the cursor that was showing comes back at the end.
class TWaitCursor {
 public:
  // The earlier cursor state is recorded and put back, so nested waits work. For example, when
  // machine creation fails, the wait in EnterRoom ends inside the wait in StartGame and sets the
  // cursor to waiting again; only the outer wait turns it off.
  TWaitCursor() : FWindow(Engine ? Engine->Window() : nullptr) {
    if (!FWindow) return;
    FWasWaiting = FWindow->WaitCursor();
    FWindow->SetWaitCursor(true);
  }
  ~TWaitCursor() {
    if (FWindow) FWindow->SetWaitCursor(FWasWaiting);
  }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;

 private:
  TLxWindow* FWindow;
  bool FWasWaiting = false;
};

}  // namespace

TMainRoom::TMainRoom(TLxCasino* casino) : Casino(casino) {
  TLxCustomControl* mainScene = Host ? Host->GetMainScene() : nullptr;
  Scene = new TMainRoomScene(mainScene, casino);
  // Pictures and menu items share the same handlers; each carries the game type in Tag.
  std::vector<TLxControl*> gameControls(Scene->GameImages.begin(), Scene->GameImages.end());
  gameControls.insert(gameControls.end(), Scene->GameItems.begin(), Scene->GameItems.end());
  for (TLxControl* image : gameControls) {
    // The handlers capture this, and the scene that holds them is deleted in the room's
    // destructor.
    image->OnMouseEnter = [this](TLxCustomControl* sender) { ShowPreview(sender); };
    image->OnClick = [this](TLxCustomControl* sender) {
      StartGame(static_cast<TLxControl*>(sender)->Tag);
    };
  }
  Scene->btnProfile->OnClick = [this](TLxCustomControl*) {
    if (Services.ShowProfile) Services.ShowProfile();
  };
  Scene->btnOptions->OnClick = [this](TLxCustomControl*) {
    if (Services.ShowOptions) Services.ShowOptions();
  };
  Scene->btnStatistics->OnClick = [this](TLxCustomControl*) {
    if (Services.ShowStatistics) Services.ShowStatistics();
  };
  Scene->btnHelp->OnClick = [](TLxCustomControl*) {
    if (AppServices) AppServices->ShowHelp(0);
  };
  Scene->imgLogo->OnClick = [this](TLxCustomControl*) {
    if (Services.ShowAbout) Services.ShowAbout();
  };
  Scene->btnExitGame->OnClick = [this](TLxCustomControl*) {
    // LeaveRoom saves the casino and hides the scene before the default casino is entered through
    // the service.
    LeaveRoom();
    if (Services.EnterDefaultCasino) Services.EnterDefaultCasino();
  };
  Scene->pnlGamePreview->SetVisible(false);
}

TMainRoom::~TMainRoom() {
  // A waiting machine is parked in FLeft here, and the clear below then frees every parked machine
  // before the scene is deleted.
  SetCurrentGame(nullptr);
  FLeft.clear();
  delete Scene;
}

void TMainRoom::SetCurrentGame(std::unique_ptr<TLxGame> game) {
  // A machine left from inside one of its own waits lives on until that wait has unwound.
  if (FGame && FGame->Waiting()) FLeft.push_back(std::move(FGame));
  // After the move, FGame is already empty if the machine was waiting, so this reset frees only a
  // machine that is not waiting.
  FGame.reset();
  // This sweep also frees machines parked earlier whose waits have since ended.
  FreeLeftGames();
  FGame = std::move(game);
  // The callback also fires with nullptr when a machine is left without a new one.
  if (Services.OnCurrentGame) Services.OnCurrentGame(FGame.get());
}

void TMainRoom::FreeLeftGames() {
  std::erase_if(FLeft, [](const std::unique_ptr<TLxGame>& game) { return !game->Waiting(); });
}

void TMainRoom::EnterRoom() {
  const TWaitCursor wait;
  // The scene loads under the casino's ID, or an empty name without a casino. It stays invisible
  // until the player's name and bank are written, so it first shows with current values.
  LoadSceneWithLoader(*Scene, Casino ? Casino->CasinoID : std::string());
  Scene->SetVisible(false);
  ShowPlayer();
  Scene->Show();
  if (Services.UpdateNavigation) Services.UpdateNavigation(true);
}

void TMainRoom::LeaveRoom() {
  if (Casino) Casino->Save();
  Scene->Hide();
}

void TMainRoom::ShowPlayer() {
  ShowPlayerInfo(Players ? Players->CurrentPlayer : nullptr, Scene->lblFullName, Scene->lblBankV,
                 nullptr, nullptr);
}

void TMainRoom::ShowPreview(TLxCustomControl* sender) {
  // Hidden is set while a machine loads. A sender that is not a TLxControl, or a type the manager
  // does not know, shows no preview.
  if (Scene->Hidden || !GameManager) return;
  auto* control = dynamic_cast<TLxControl*>(sender);
  const TGameInfo* info = control ? GameManager->FindByType(control->Tag) : nullptr;
  if (!info) return;
  // PreviewIndex comes from BuildPreviewStrip and selects this game's frame.
  Scene->imgGamePreview->SetItemIndex(info->PreviewIndex);
  Scene->lblGameTitle->SetCaption(info->Title);
  Scene->lblGameDescription->SetCaption(info->Description);
  Scene->pnlGamePreview->ShowFor(1000);
}

void TMainRoom::StartGame(int32_t gameType) {
  if (Scene->Hidden) return;
  TGameInfo* info = GameManager ? GameManager->FindByType(gameType) : nullptr;
  if (!info || !Services.CreateMachine) return;
  // Hidden is set before any other step, so a click that arrives during the steps below is turned
  // away at the top.
  Scene->Hidden = true;
  const TWaitCursor wait;
  if (Host) Host->RenderNow();
  if (AppServices) AppServices->FadeToBlack();
  Scene->Hide();
  // The old machine is released before the new one is created.
  SetCurrentGame(nullptr);
  std::unique_ptr<TLxGame> game = Services.CreateMachine(*info);
  if (!game) {
    // If no machine is created, the room is entered again instead.
    EnterRoom();
    return;
  }
  TLxPlayer* player = Players ? Players->CurrentPlayer : nullptr;
  // The machine's statistics are the player's record for this game ID, found or added.
  if (player && player->CasinoStats)
    game->Statistics = player->CasinoStats->FindOrAddGame(info->IDStr, true);
  SetCurrentGame(std::move(game));
  TLxGameScene* gameScene = FGame->GetScene();
  if (gameScene) {
    gameScene->SetVisible(false);
    // The machine's scene loads through the loading screen under the game's title while it is
    // invisible.
    LoadSceneWithLoader(*gameScene, info->Title);
    gameScene->Show();
  }
  if (Services.UpdateNavigation) Services.UpdateNavigation(false);
}

void TMainRoom::LeaveGame() {
  // A machine whose leave is still fading out is not left twice.
  if (!FGame || FGame->Closed() || !FGame->ConfirmLeave()) return;
  FGame->Leave(Casino);
  FGame->Close();
  if (AppServices) AppServices->FadeToBlack();
  if (FGame && FGame->GetScene()) FGame->GetScene()->Hide();
  SetCurrentGame(nullptr);
  EnterRoom();
}

void TMainRoom::LeaveGameAtExit() {
  // A machine whose leave was under way has paid out and saved already.
  if (!FGame || FGame->Closed()) {
    SetCurrentGame(nullptr);
    return;
  }
  if (TLxGameData* data = FGame->GetGameData()) {
    // A win counts unless it is provisional. For example, with credit 100 and win 50, the bank and
    // CreditOut both grow by 150; with a provisional win they grow by 100.
    if (!FGame->ProvisionalWin) data->Credit += data->Win;
    data->Win = 0;
    FGame->State = GameStateIdle;
    const uint32_t credit = data->Credit;
    if (TLxPlayer* player = Players ? Players->CurrentPlayer : nullptr) player->Bank += credit;
    data->SetCreditOut(data->CreditOut() + credit);
    data->Credit = 0;
  }
  // Nothing is left to cash out: Leave only saves.
  FGame->Leave(Casino);
  SetCurrentGame(nullptr);
}

}  // namespace lx
