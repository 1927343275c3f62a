/*
 * Fills the statistics window's three lists: the players, then the chosen player's games with
 * credit in, credit out and return, then the chosen game's hand counts or training scores.
 * Selecting a row stores that row's data pointer in `SelectedPlayer` or `SelectedGame` and refills
 * the list to its right. `CountersOf` decides where the figures come from: the open machine's
 * visit statistics when the current-session box is ticked, or else the casino's stored record for
 * the player, created when missing.
 */
#include "screens/statisticsform.h"

#include <cstdio>
#include <vector>

#include "gamecore/lxgame.h"
#include "gamecore/lxgamedata.h"
#include "gamecore/lxgamemanager.h"
#include "gui/lxcheckbox.h"
#include "gui/lxcontrols.h"
#include "gui/lxlistbox.h"
#include "persistence/lxcasinomanager.h"
#include "persistence/lxsettings.h"
#include "persistence/lxtraining.h"
#include "persistence/playersunit.h"
#include "screens/modalwindow.h"

namespace lx {

// Example: 200 in and 190 out gives 19000 / 200 = "95"; 3 in and 1 out gives "33".
std::string ReturnPercent(uint32_t creditIn, uint32_t creditOut) {
  if (creditIn == 0) return "-";
  return std::to_string(static_cast<uint64_t>(creditOut) * 100u / creditIn);
}

// Truncates: a value of 1 in a total of 3 gives "33", so the rows need not add up to 100.
std::string HandPercent(int64_t value, int64_t total) {
  if (total == 0) return "0";
  return std::to_string(value * 100 / total);
}

namespace {

TLxListBox* AddList(TfrmStatistics& window, const char* name, const char* firstColumn,
                    int32_t firstWidth, const std::vector<std::pair<const char*, int32_t>>& more) {
  auto* list = window.Add<TLxListBox>(name);
  list->Column(0)->Caption = firstColumn;
  // A width of 0 keeps the first column's own width; each pair in `more` adds one column.
  if (firstWidth > 0) list->Column(0)->Width = firstWidth;
  for (const auto& [caption, width] : more) list->AddColumn(caption)->Width = width;
  list->SetShowHeader(true);
  return list;
}

TLxListBoxItem* AddRow(TLxListBox& list, const std::string& caption,
                       const std::vector<std::string>& subItems, void* data = nullptr) {
  TLxListBoxItem* row = list.Items.Add(caption);
  // Extra sub-items beyond the row's columns are dropped; missing ones leave those cells as they
  // are.
  for (size_t i = 0; i < subItems.size() && i < row->SubItems.size(); ++i)
    row->SubItems[i] = subItems[i];
  // The select handlers cast `Data` back to the player or game the row stands for.
  row->Data = data;
  return row;
}

}  // namespace

TfrmStatistics::TfrmStatistics(TLxComponent* mainScene, TLxCasino* casino, TLxGame* game)
    : TLxFrame(mainScene), CurrentGame(game) {
  SetSceneName("STATISTICS");
  UseOwnWindowPicture();
  Caption->SetCaption("STATISTICS");
  BtnClose = Add<TLxButton>("BTN_CLOSE", "CLOSE");
  LbPlayers = AddList(*this, "LB_PLAYERS", "PLAYERS", 0, {});
  LbGames = AddList(*this, "LB_GAMES", "GAME", 300,
                    {{"CREDIT IN", 110}, {"CREDIT OUT", 110}, {"%", 100}});
  LbHands = AddList(*this, "LB_HANDS", "HAND", 300, {{"COUNT", 110}, {"%", 110}});
  LbHands->Enabled = false;
  CbCurrentSession = Add<TLxCheckBox>("CB_CURRENTSESSION", "Show only the current game");
  CbTraining = Add<TLxCheckBox>("CB_TRAINING", "Training scores");
  // Ticking the training box refills only the third list.
  CbTraining->OnClick = [this](TLxCustomControl*) { FillHands(); };

  LoadTheme(Settings ? Settings->ThemeName : std::string());

  BtnClose->OnClick = [this](TLxCustomControl*) { Close(); };
  LbPlayers->OnSelect = [this](TLxCustomControl*) {
    const int32_t i = LbPlayers->ItemIndex();
    // Ignores an empty selection (-1) or an index beyond the rows.
    if (i < 0 || i >= LbPlayers->Count()) return;
    SelectedPlayer = static_cast<TLxPlayer*>(LbPlayers->Items[i]->Data);
    FillGames();
  };
  LbGames->OnSelect = [this](TLxCustomControl*) {
    const int32_t i = LbGames->ItemIndex();
    if (i < 0 || i >= LbGames->Count()) return;
    SelectedGame = static_cast<TGameInfo*>(LbGames->Items[i]->Data);
    FillHands();
  };
  SelectedPlayer = nullptr;
  SelectedGame = nullptr;
  Casino = casino;
  // With an open machine the box shows and starts ticked, so the window opens on this visit. In
  // the main room it stays hidden and unticked, so `CurrentVisitMode` is false throughout.
  if (CurrentGame) {
    CbCurrentSession->OnClick = [this](TLxCustomControl*) { FillPlayers(); };
    CbCurrentSession->SetChecked(true);
    CbCurrentSession->SetVisible(true);
  } else {
    CbCurrentSession->SetChecked(false);
    CbCurrentSession->SetVisible(false);
  }
  FillPlayers();
}

bool TfrmStatistics::CurrentVisitMode() const {
  // `CurrentGame` is tested as well, because `CountersOf` dereferences it in this mode.
  return CurrentGame && CbCurrentSession->Checked();
}

void TfrmStatistics::FillPlayers() {
  TLxPlayer* current = Players ? Players->CurrentPlayer : nullptr;
  if (CurrentVisitMode()) {
    // In visit mode only the signed-in player is listed, marked "* ", and nobody when no one is
    // signed in.
    LbPlayers->Items.Clear();
    if (current) AddRow(*LbPlayers, "* " + current->PlayerName, {}, current);
  } else {
    std::vector<TLxListEntry> entries;
    if (Players) Players->FillList(entries, true);
    LbPlayers->Items.Assign(entries);
  }
  // The first player is chosen at once, so his games show without a click.
  if (LbPlayers->Count() > 0) {
    LbPlayers->SetItemIndex(0);
    SelectedPlayer = static_cast<TLxPlayer*>(LbPlayers->Items[0]->Data);
  }
  FillGames();
}

TGameStatictics* TfrmStatistics::CountersOf(const TGameInfo& game) {
  if (CurrentVisitMode()) {
    // In visit mode the `game` argument is not used: every game gets the machine's visit counters,
    // or nullptr without game data.
    const TLxGameData* data = CurrentGame->GetGameData();
    return data ? data->VisitStats : nullptr;
  }
  if (!Casino || !SelectedPlayer) return nullptr;
  TPlayerStatistics* record = Casino->FindOrAddPlayer(SelectedPlayer->PlayerName, true);
  return record ? record->FindOrAddGame(game.IDStr, true) : nullptr;
}

void TfrmStatistics::FillGames() {
  LbGames->Items.Clear();
  if (!Casino || !SelectedPlayer) return;
  // Looking at a player makes his record, as every find-or-add below makes what it misses.
  Casino->FindOrAddPlayer(SelectedPlayer->PlayerName, true);
  for (TGameInfo* game : Casino->Games) {
    // In visit mode only the open machine's own game gets a row.
    if (CurrentVisitMode() && game != CurrentGame->GameInfo) continue;
    const TGameStatictics* counters = CountersOf(*game);
    // Games without counters get no row.
    if (!counters) continue;
    AddRow(*LbGames, game->Title,
           {std::to_string(counters->CreditIn), std::to_string(counters->CreditOut),
            ReturnPercent(counters->CreditIn, counters->CreditOut)},
           game);
  }
  LbGames->SetItemIndex(0);
}

void TfrmStatistics::FillHands() {
  // `FillTraining` relabels the columns, so this branch sets the hand captions again on the way
  // back.
  if (CbTraining->Checked()) {
    FillTraining();
    return;
  }
  LbHands->Column(0)->Caption = "HAND";
  LbHands->Column(1)->Caption = "COUNT";
  LbHands->Column(2)->Caption = "%";
  LbHands->Items.Clear();
  // `SelectedGame` is set only by the games list's select handler; until then the list stays
  // empty.
  if (!SelectedGame) return;
  TGameStatictics* counters = CountersOf(*SelectedGame);
  if (!counters) return;
  std::vector<TGameHand*> hands;
  const TGameHands& pays = SelectedGame->PayTable;
  hands.reserve(static_cast<size_t>(pays.Count()) + 1);
  for (int32_t i = 0; i < pays.Count(); ++i)
    hands.push_back(counters->FindOrAddHand(pays.Items(i)->HandIDStr, true));
  hands.push_back(counters->FindOrAddHand("HAND_NOTHING", true));
  // 64 bits: the sum of every count, and each count times 100, always fit.
  int64_t total = 0;
  // Example: counts 3, 1 and 6 give a total of 10, rows "30", "10" and "60", and "ALL HANDS" 10.
  for (const TGameHand* hand : hands) total += hand->Value;
  for (const TGameHand* hand : hands)
    AddRow(*LbHands, HandTitle(hand->HandIDStr),
           {std::to_string(hand->Value), HandPercent(hand->Value, total)});
  AddRow(*LbHands, "------------------", {"", ""});
  // The "100" is fixed text, even when the total is 0 and every row shows "0".
  AddRow(*LbHands, "ALL HANDS", {std::to_string(total), "100"});
}

void TfrmStatistics::FillTraining() {
  LbHands->Column(0)->Caption = "TRAINING";
  LbHands->Column(1)->Caption = "THIS VISIT";
  LbHands->Column(2)->Caption = "TOTAL";
  LbHands->Items.Clear();
  const TTrainingStore* store = TrainingStore();
  // Anything missing leaves the relabelled list empty.
  if (!SelectedGame || !SelectedPlayer || !store) return;
  const TTrainingCounters visit = store->Visit(SelectedPlayer->PlayerName, SelectedGame->IDStr);
  const TTrainingCounters total = store->Total(SelectedPlayer->PlayerName, SelectedGame->IDStr);
  const auto fixed = [](double v, int digits) {
    char buf[48];
    // `digits` decimals, e.g. 12.3456 with 2 gives "12.35".
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return std::string(buf);
  };
  const auto percent = [&](const TTrainingCounters& c, double r) {
    // "-" when no hands were judged; otherwise the ratio as a percentage, e.g. 0.9876 gives
    // "98.76".
    return c.Hands ? fixed(100 * r, 2) : std::string("-");
  };
  AddRow(*LbHands, "HANDS JUDGED", {std::to_string(visit.Hands), std::to_string(total.Hands)});
  AddRow(*LbHands, "DECISIONS", {std::to_string(visit.Decisions), std::to_string(total.Decisions)});
  AddRow(*LbHands, "ERRORS", {std::to_string(visit.Errors), std::to_string(total.Errors)});
  AddRow(*LbHands, "COINS LOST BY ERRORS PER 100 HANDS",
         {fixed(visit.LostPer100(), 2), fixed(total.LostPer100(), 2)});
  AddRow(*LbHands, "RETURN OF YOUR PLAY %",
         {percent(visit, visit.HeldReturn()), percent(total, total.HeldReturn())});
  AddRow(*LbHands, "RETURN OF THE BEST PLAY %",
         {percent(visit, visit.BestReturn()), percent(total, total.BestReturn())});
}

int32_t ShowStatisticsWindow(TLxCasino* casino, TLxGame* game) {
  return ShowModalWindow<TfrmStatistics>(casino, game);
}

}  // namespace lx
