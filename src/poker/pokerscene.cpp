/*
 * Builds a poker machine's screen from named theme components: the credit panel, the pay table,
 * the bonus and double-up panels that the feature bits choose, the cards with their HELD labels,
 * the buttons, the deal-stage lamps and the advertisement. The constructor records which panel is
 * the bonus panel and which one the double-up view swaps in; for each, a feature that comes later
 * overrides an earlier one. SetNormalView uses that pair to switch between the views. LoadTheme
 * lays out the pay rows only after the inherited theme has placed the first row, which the other
 * rows copy.
 */
#include "poker/pokerscene.h"

#include <memory>

#include "base/lxutils.h"
#include "gamecore/lxcard.h"
#include "gamecore/lxgamemanager.h"
#include "gamecore/lxpokerrules.h"
#include "gui/lxhost.h"

namespace lx {

TPayoutList::TPayoutList(TLxGameScene& scene, const TGameInfo& game, uint16_t features) {
  // Five value columns with fMultiColumnPays; otherwise one.
  Columns = (features & fMultiColumnPays) ? 5 : 1;
  RowCount = game.PayTable.Count();
  Panel = scene.Add<TLxPanel>("PNL_PAYOFF");
  // One vector more than Columns, because column 0 holds the hand titles; with five columns this
  // makes six vectors.
  Labels.resize(static_cast<size_t>(Columns) + 1);
  for (int32_t r = 1; r <= RowCount; ++r) {
    const std::string row = IntToStr(r);
    Labels[0].push_back(scene.Add<TLxLabel>(
        "LBL_PAYOFF_" + row, HandTitle(game.PayTable.Items(r - 1)->HandIDStr), Panel));
    // Each title label carries its 1-based pay-table row as its Tag.
    Labels[0].back()->Tag = r;
  }
  for (int32_t k = 1; k <= Columns; ++k) {
    // A single column names its labels "LBL_PAYOFFV_<row>"; several columns name them
    // "LBL_PAYOFFV<column>_<row>", so column 2, row 3 becomes "LBL_PAYOFFV2_3".
    const std::string prefix = Columns == 1 ? "LBL_PAYOFFV_" : "LBL_PAYOFFV" + IntToStr(k) + "_";
    for (int32_t r = 1; r <= RowCount; ++r) {
      Labels[static_cast<size_t>(k)].push_back(
          scene.Add<TLxLabel>(prefix + IntToStr(r), "0", Panel));
    }
  }
}

TLxLabel* TPayoutList::PayLabel(int32_t column, int32_t row) const {
  // Valid columns run from 0 to Columns and valid rows from 1 to RowCount; with one column,
  // PayLabel(2, 1) gives nullptr.
  if (column < 0 || column > Columns || row < 1 || row > RowCount) return nullptr;
  return Labels[static_cast<size_t>(column)][static_cast<size_t>(row - 1)];
}

void TPayoutList::SetPayTableVisible(bool on) {
  Panel->SetVisible(on);
}

void TPayoutList::LayoutRows() {
  for (int32_t k = 0; k <= Columns; ++k) {
    const TLxLabel* first = PayLabel(k, 1);
    // First is null only when the pay table has no rows, so an empty table lays out nothing.
    if (!first) continue;
    for (int32_t r = 2; r <= RowCount; ++r) {
      TLxLabel* label = PayLabel(k, r);
      label->SetLeft(first->Left());
      label->SetWidth(first->Width());
      label->SetHeight(first->Height());
      // Rows stack one label height apart: with row 1 at top 100 and height 20, row 3 goes to 140.
      label->SetTop(first->Top() + (r - 1) * first->Height());
    }
  }
}

TPokerScene::TPokerScene(TLxComponent* owner, const std::string& themeName, const TGameInfo& game,
                         uint16_t features)
    : TLxGameScene(owner, themeName), Features(features) {
  // With fAllPanels every optional panel is built, whatever the other feature bits say.
  const bool all = (features & fAllPanels) != 0;

  pnlCredit = Add<TLxPanel>("PNL_CREDIT");
  lblCredit = Add<TLxLabel>("LBL_CREDIT", "CREDIT", pnlCredit);
  lblCreditV = Add<TLxLabel>("LBL_CREDITV", "0", pnlCredit);
  lblBet = Add<TLxLabel>("LBL_BET", "BET", pnlCredit);
  lblBetV = Add<TLxLabel>("LBL_BETV", "0", pnlCredit);
  lblWin = Add<TLxLabel>("LBL_WIN", "WIN", pnlCredit);
  lblWinV = Add<TLxLabel>("LBL_WINV", "0", pnlCredit);

  PayoutList = new TPayoutList(*this, game, features);

  // The logo panel stands in as the bonus panel only when the game has neither the Lumio bonus nor
  // the American jackpot.
  if (all || !(features & (fLumioBonus | fAmericanJackpot))) {
    pnlLogo = Add<TLxPanel>("PNL_LOGO");
    BonusPanel = pnlLogo;
  }
  if (all || (features & fLumioBonus)) {
    pnlLumio = Add<TLxPanel>("PNL_LUMIO");
    lblLumio = Add<TLxLabel>("LBL_LUMIO", "LUMIO", pnlLumio);
    lblLumioV = Add<TLxLabel>("LBL_LUMIOV", "0", pnlLumio);
    lblLumioCard = Add<TLxLabel>("LBL_LUMIOCARD", "7", pnlLumio);
    for (int32_t i = 1; i <= 10; ++i) {
      TLxImage* lamp = Add<TLxImage>("IMG_LUMIOSTAGE_" + IntToStr(i), pnlLumio);
      lamp->Texture.SetFileName("img_jackpotstage");
      imgLumioStage[static_cast<size_t>(i - 1)] = lamp;
    }
    BonusPanel = pnlLumio;
    // The Lumio panel is also the panel the double-up view swaps in, unless a later panel takes
    // that role; while both roles name the same panel, SetNormalView toggles neither of them.
    DupSwapPanel = pnlLumio;
  }
  if (all || (features & fAmericanJackpot)) {
    pnlAmericanJackpot = Add<TLxPanel>("PNL_AMERICANJACKPOT");
    lblAmericanMiniBonus =
        Add<TLxLabel>("LBL_AMERICANMINIBONUS", "JACKS OR BETTER BONUS", pnlAmericanJackpot);
    lblAmericanMiniBonusV = Add<TLxLabel>("LBL_AMERICANMINIBONUSV", "0", pnlAmericanJackpot);
    lblAmericanJackpot = Add<TLxLabel>("LBL_AMERICANJACKPOT", "JACKPOT", pnlAmericanJackpot);
    lblAmericanJackpotV = Add<TLxLabel>("LBL_AMERICANJACKPOTV", "0", pnlAmericanJackpot);
    // Built after Lumio, so with fAllPanels the American jackpot panel ends up as BonusPanel.
    BonusPanel = pnlAmericanJackpot;
  }
  if (all) {
    pnlNormalDup = Add<TLxPanel>("PNL_NORMALDUP");
    DupSwapPanel = pnlNormalDup;
  }
  if (all || (features & fDoubleUpBar)) {
    pnlDupBarDup = Add<TLxPanel>("PNL_DUPBARDUP");
    for (int32_t i = 1; i <= 8; ++i) {
      TLxImage* lamp = Add<TLxImage>("IMG_DUPBAR_" + IntToStr(i), pnlDupBarDup);
      lamp->Texture.SetFileName("img_dupbar");
      imgDupBar[static_cast<size_t>(i - 1)] = lamp;
    }
    lblDupBarWinV = Add<TLxLabel>("LBL_DUPBARWINV", "10000", pnlDupBarDup);
    // The double-up bar overrides any earlier swap panel, including pnlNormalDup under fAllPanels.
    DupSwapPanel = pnlDupBarDup;
  }

  for (int32_t i = 1; i <= 5; ++i) {
    auto* card = Add<TLxCard>("CARD_MAIN_" + IntToStr(i));
    // Cards, HELD labels and HOLD buttons carry their 1-based position as their Tag.
    card->Tag = i;
    card->UpdateImage();
    MainCards[static_cast<size_t>(i - 1)] = card;
  }
  for (int32_t i = 1; i <= 5; ++i) {
    TLxLabel* held = Add<TLxLabel>("LBL_HOLD_" + IntToStr(i), "HELD");
    held->Tag = i;
    HeldLabels[static_cast<size_t>(i - 1)] = held;
  }

  AddGameLogo(game.IDStr);

  pnlButtons = Add<TLxPanel>("PNL_BUTTONS");
  for (int32_t i = 1; i <= 5; ++i) {
    auto* button = Add<TLxButton>("BTN_HOLD_" + IntToStr(i), "HOLD", pnlButtons);
    button->Tag = i;
    btnHold[static_cast<size_t>(i - 1)] = button;
  }
  btnDeal = Add<TLxButton>("BTN_DEAL", "DEAL", pnlButtons);
  btnBet = Add<TLxButton>("BTN_BET", "BET", pnlButtons);
  btnCashAll = Add<TLxButton>("BTN_CASHALL", "CASH", pnlButtons);

  // Without three-deal or fAllPanels the lamp arrays stay nullptr, and DealStageLamp then returns
  // nullptr.
  if (all || (features & fThreeDeal)) {
    for (int32_t n = 1; n <= 3; ++n) {
      TLxImage* lamp = Add<TLxImage>("IMG_DEALSTAGEL" + IntToStr(n));
      lamp->Texture.SetFileName("img_dealstage");
      imgDealStageL[static_cast<size_t>(n - 1)] = lamp;
    }
    for (int32_t n = 1; n <= 3; ++n) {
      TLxImage* lamp = Add<TLxImage>("IMG_DEALSTAGER" + IntToStr(n));
      lamp->Texture.SetFileName("img_dealstage");
      imgDealStageR[static_cast<size_t>(n - 1)] = lamp;
    }
  }

  imgAdv = Add<TLxImage>("IMG_ADV");
  imgAdv->Texture.SetGroup("LOGO");
  imgAdv->Texture.SetFileName("IMG_ADV");
}

TPokerScene::~TPokerScene() {
  // The pay table is allocated with new in the constructor and freed only here.
  delete PayoutList;
}

void TPokerScene::LoadTheme(const std::string& themeName) {
  TLxGameScene::LoadTheme(themeName);
  // Must follow the inherited load, because the first row's geometry comes from the theme.
  PayoutList->LayoutRows();
  if (OnThemeLoaded) OnThemeLoaded();
}

TLxCard* TPokerScene::MainCard(int32_t position) const {
  if (position < 1 || position > 5) return nullptr;
  return MainCards[static_cast<size_t>(position - 1)];
}

TLxLabel* TPokerScene::HeldLabel(int32_t position) const {
  if (position < 1 || position > 5) return nullptr;
  return HeldLabels[static_cast<size_t>(position - 1)];
}

TLxImage* TPokerScene::DealStageLamp(bool left, int32_t n) const {
  // Also nullptr for a valid n when the lamps were never created.
  if (n < 1 || n > 3) return nullptr;
  return (left ? imgDealStageL : imgDealStageR)[static_cast<size_t>(n - 1)];
}

void TPokerScene::SetNormalView(bool on) {
  NormalView = on;
  // When the double-up covers the cards, only the cards hide. HELD labels are hidden on leaving
  // the normal view and are not shown again here.
  if (Features & fDupOverCards) {
    for (TLxCard* card : MainCards) card->SetVisible(on);
    if (!on) {
      for (TLxLabel* held : HeldLabels) held->SetVisible(false);
    }
  } else {
    PayoutList->SetPayTableVisible(on);
    // Swapping would hide the panel the game still needs when the bonus panel and the swap panel
    // are the same, such as a Lumio game without the double-up bar.
    if (DupSwapPanel != BonusPanel) {
      if (BonusPanel) BonusPanel->SetVisible(on);
      if (DupSwapPanel) DupSwapPanel->SetVisible(!on);
    }
  }
  pnlDoubleUp->SetVisible(!on);
  for (size_t i = 0; i < btnHold.size(); ++i) {
    // In the normal view the HOLD buttons have no hint.
    btnHold[i]->Hint = on ? "" : DoubleUpHints[i];
    // the hint line is set on entering a button: a pointer resting on it needs the new text
    if (btnHold[i]->MouseOver() && Host) Host->ShowHint(btnHold[i]);
  }
}

}  // namespace lx
