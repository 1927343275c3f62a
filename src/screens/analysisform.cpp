/*
 * Builds the analysis window of a poker machine. The constructor briefly sets the machine's State
 * to holding so AdviseTable judges the table, then puts the state back. It shows the five cards
 * with the advised holds and fills the holds list with each hold's value per coin and its bets.
 * Choosing a row calls ShowHold, which asks DrawRowOdds for that hold's chance of each pay row and
 * ends the list with a "NO WIN" line. InstallAnalysisWindow points the machines' AnalysisWindow at
 * a file-local adapter that opens this window modally.
 */
#include "screens/analysisform.h"

#include <cstdio>

#include "gamecore/lxcard.h"
#include "gui/lxcontrols.h"
#include "gui/lxlistbox.h"
#include "odds/lxdrawodds.h"
#include "persistence/lxsettings.h"
#include "poker/poker.h"
#include "poker/pokeranalysis.h"
#include "poker/pokerdata.h"
#include "screens/modalwindow.h"

namespace lx {

namespace {

// Formats v with a fixed count of decimals: Fixed(0.98765, 4) gives "0.9877" and Fixed(3, 0) gives
// "3".
std::string Fixed(double v, int digits) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

// The first pair names and sizes the list's existing column 0, and each further pair adds a
// column, so columns must hold at least one pair.
TLxListBox* AddList(TfrmAnalysis& window, const char* name,
                    const std::vector<std::pair<const char*, int32_t>>& columns) {
  auto* list = window.Add<TLxListBox>(name);
  list->Column(0)->Caption = columns[0].first;
  list->Column(0)->Width = columns[0].second;
  for (size_t i = 1; i < columns.size(); ++i)
    list->AddColumn(columns[i].first)->Width = columns[i].second;
  list->SetShowHeader(true);
  return list;
}

}  // namespace

TfrmAnalysis::TfrmAnalysis(TLxComponent* mainScene, TPoker& poker)
    : TLxFrame(mainScene), Poker(poker) {
  SetSceneName("ANALYSIS");
  UseOwnWindowPicture();
  Caption->SetCaption("ANALYSIS: " + poker.GameInfo->Title);
  for (size_t i = 0; i < 5; ++i) Cards[i] = Add<TLxCard>("CARD_" + std::to_string(i + 1));
  LblDraw = Add<TLxLabel>("LBL_DRAW", "");
  LbHolds = AddList(*this, "LB_HOLDS", {{"HOLD", 250}, {"VALUE PER COIN", 130}, {"BETS", 60}});
  LbFinal = AddList(*this, "LB_FINAL", {{"FINAL HAND", 190}, {"CHANCE %", 100}});
  BtnClose = Add<TLxButton>("BTN_CLOSE", "CLOSE");
  BtnClose->OnClick = [this](TLxCustomControl*) { Close(); };

  LoadTheme(Settings ? Settings->ThemeName : std::string());

  // the machine is busy while the window is open: judge the table as it waits for holds
  const uint8_t state = poker.State;
  // The saved state is restored right after the advice, so the machine's own State is unchanged
  // once the constructor returns.
  poker.State = PokerStateHolding;
  Advised = AdviseTable(poker, Advice);
  poker.State = state;
  for (size_t i = 0; i < 5; ++i) {
    TLxCard* card = Cards[i];
    card->Texture.SetGroup(poker.CardSet);
    card->WildRank = poker.Data ? poker.Data->WildRank : 0;
    // A card the advice leaves zero falls back to the machine's main card at the same place;
    // MainCard counts from 1, so i = 0 reads card 1.
    card->SetValue(Advice.Cards[i] ? Advice.Cards[i]
                                   : poker.MainCard(static_cast<int32_t>(i) + 1)->Value());
    card->FaceDown = false;
    // Bit i of HeldMask marks card i as held; for example, mask 0b00101 holds the first and third
    // cards.
    card->Held = (Advice.HeldMask >> i) & 1u;
    card->UpdateImage();
  }
  if (!Advised) {
    // forced deals of the developer mode may hold cards that this machine's deck lacks
    LblDraw->SetCaption("NO ANALYSIS: THESE CARDS ARE NOT ALL OF THIS MACHINE'S DECK");
    return;
  }
  // A second draw takes the first wording; otherwise a machine with data and fThreeDeal takes the
  // second, and any other machine the plain expected-value wording.
  LblDraw->SetCaption(Advice.SecondDraw
                          ? "SECOND DRAW: THE FIRST DRAW'S DISCARDS ARE OUT OF THE DECK"
                      : Poker.Data && Poker.Has(fThreeDeal)
                          ? "FIRST DRAW: VALUES WITH THE BEST SECOND DRAW; CHANCES OF THIS DRAW"
                          : "EXPECTED VALUE PER COIN OF BET, LESS FURTHER BETS");
  for (const THoldValue& h : Advice.Holds) {
    std::string text = HoldText(Advice, h);
    // The star marks the hold whose mask matches the advised one; a redeal row is never starred,
    // even when its mask matches.
    if (h.Mask == Advice.HeldMask && h.Kind != THoldKind::Redeal) text.insert(0, "* ");
    TLxListBoxItem* row = LbHolds->Items.Add(text);
    row->SubItems[0] = Fixed(h.Value(), 4);
    row->SubItems[1] = Fixed(h.Cost, 0);
  }
  LbHolds->OnSelect = [this](TLxCustomControl*) { ShowHold(LbHolds->ItemIndex()); };
  LbHolds->SetItemIndex(0);
}

void TfrmAnalysis::ShowHold(int32_t row) {
  LbFinal->Items.Clear();
  // Five cards have 2^5 = 32 hold masks, so a row outside 0..31, or a failed advice, leaves the
  // final-hands list empty.
  if (!Advised || row < 0 || row >= 32) return;
  const THoldValue& h = Advice.Holds[static_cast<size_t>(row)];
  if (h.Kind == THoldKind::Redeal) {
    LbFinal->Items.Add("A NEW DEAL: THE BET IS LOST")->SubItems[0] = "";
    return;
  }
  // Standing draws nothing, so all five cards count as held (mask 31) whatever h.Mask holds.
  const uint32_t mask = h.Kind == THoldKind::Stand ? 31u : h.Mask;
  // The odds follow the order of the game's rows and leave the advice's discards out of the deck.
  const std::vector<double> odds = DrawRowOdds(*Advice.Table, Advice.Cards, mask, Advice.Discards);
  const auto& rows = Advice.Table->Game().Rows();
  double any = 0;
  for (size_t i = 0; i < odds.size(); ++i) {
    any += odds[i];
    LbFinal->Items.Add(rows[i].Title)->SubItems[0] = Fixed(100 * odds[i], 4);
  }
  // NO WIN is the rest of the chance: row odds of 0.2 and 0.05 sum to 0.25, which shows NO WIN as
  // 75.0000.
  LbFinal->Items.Add("NO WIN")->SubItems[0] = Fixed(100 * (1 - any), 4);
}

namespace {

// Connects the poker machines' analysis service to this window.
class TAnalysisWindow : public TPokerAnalysisWindow {
 public:
  void ShowModal(TPoker& poker) override { ShowModalWindow<TfrmAnalysis>(poker); }
};

TAnalysisWindow analysisWindow;

}  // namespace

void InstallAnalysisWindow() {
  AnalysisWindow = &analysisWindow;
}

void ShowAnalysisOf(TLxGame* game) {
  // dynamic_cast yields null for a game that is not a TPoker, and for a null game, so only poker
  // machines get an analysis.
  if (auto* poker = dynamic_cast<TPoker*>(game)) ShowHandAnalysis(*poker);
}

}  // namespace lx
