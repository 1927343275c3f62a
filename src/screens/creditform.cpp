/*
 * Builds the credit window. Three coin buttons carry their amount in Tag and share one handler,
 * AddCredit. That handler asks the game to move the amount from the player's bank into its credit,
 * then refreshes the bank, title and credit labels. InstallCreditWindow sets the base game's
 * CreditWindow to a file-local adapter that opens this window modally, and RemoveCreditWindow
 * clears it.
 */
#include "screens/creditform.h"

#include "gamecore/lxgame.h"
#include "gamecore/lxgamedata.h"
#include "gamecore/lxgamemanager.h"
#include "gui/lxcontrols.h"
#include "persistence/lxsettings.h"
#include "persistence/playersunit.h"
#include "screens/modalwindow.h"

namespace lx {

TfrmCredit::TfrmCredit(TLxComponent* mainScene, TLxGame& game) : TLxFrame(mainScene), Game(game) {
  SetSceneName("CREDIT");
  UseOwnWindowPicture();
  LblBank = Add<TLxLabel>("LBL_BANK", "BANK:");
  LblBankV = Add<TLxLabel>("LBL_BANKV", "0");
  LblGameTitle = Add<TLxLabel>("LBL_GAMETITLE", "Current game is : ");
  LblCredit = Add<TLxLabel>("LBL_CREDIT", "CREDIT:");
  LblCreditV = Add<TLxLabel>("LBL_CREDITV", "0");
  // The coin buttons differ only in name, caption and Tag; all of them share the handler and the
  // "BTN_COIN" texture.
  auto add = [this](const char* name, const char* caption, int32_t amount) {
    TLxButton* button = Add<TLxButton>(name, caption);
    button->OnClick = [this](TLxCustomControl* sender) { AddCredit(sender); };
    button->Tag = amount;
    button->Texture.SetName("BTN_COIN");
    return button;
  };
  BtnAdd100 = add("BTN_ADD100", "100", 100);
  BtnAdd1000 = add("BTN_ADD1000", "1000", 1000);
  BtnAdd10000 = add("BTN_ADD10000", "10000", 10000);
  BtnClose = Add<TLxButton>("BTN_CLOSE", "CLOSE");
  BtnClose->OnClick = [this](TLxCustomControl*) { CloseWith(mrCancel); };
  RefreshFields();
  LoadTheme(Settings ? Settings->ThemeName : std::string());
}

void TfrmCredit::RefreshFields() {
  const TLxPlayer* player = Players ? Players->CurrentPlayer : nullptr;
  // The bank shows 0 when there is no player list or no signed-in player, and the credit shows 0
  // when the game has no data.
  LblBankV->SetCaption(std::to_string(player ? player->Bank : 0u));
  LblGameTitle->SetCaption(Game.GameInfo ? Game.GameInfo->Title : std::string());
  const TLxGameData* data = Game.GetGameData();
  LblCreditV->SetCaption(std::to_string(data ? data->Credit : 0u));
}

void TfrmCredit::AddCredit(TLxCustomControl* sender) {
  const auto* button = dynamic_cast<TLxButton*>(sender);
  // Only a button with a positive Tag moves credit, so the cast to uint32_t below never sees a
  // negative amount.
  if (!button || button->Tag <= 0) return;
  // The message box of a refusal runs its own loop: this window may be gone afterwards.
  const TLxComponentGuard self(this);
  Game.TransferCredit(static_cast<uint32_t>(button->Tag));
  if (self.Alive()) RefreshFields();
}

namespace {

class TCreditWindow : public TLxCreditWindow {
 public:
  void ShowModal(TLxGame& game) override { ShowModalWindow<TfrmCredit>(game); }
};

TCreditWindow creditWindow;

}  // namespace

void InstallCreditWindow() {
  CreditWindow = &creditWindow;
}

void RemoveCreditWindow() {
  // A credit window installed by other code is left in place.
  if (CreditWindow == &creditWindow) CreditWindow = nullptr;
}

}  // namespace lx
