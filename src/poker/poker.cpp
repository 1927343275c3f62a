/*
 * Runs a five-card draw poker machine on its scene. The constructor applies the machine's
 * configuration and bet ladder, builds the scene and wires buttons, cards and keys to the command
 * methods. State and Data->DealStage decide what each command does. Stage 0 deals, stage 1 is the
 * draw, stage 2 is the three-deal game's second draw, and stage 3 is its double-up. DrawCards
 * fills Data->DealCards, which the deal and the draws read at offsets 0, 5 and 10. EvaluateTable
 * names the hand, PriceHand prices it, and EndRound counts it and returns the machine to idle.
 */
#include "poker/poker.h"

#include <algorithm>

#include "base/lxlog.h"
#include "base/lxutils.h"
#include "gamecore/lxcard.h"
#include "gamecore/lxdoubleup.h"
#include "gamecore/lxgamemanager.h"
#include "gui/lxhost.h"
#include "gui/lxkeycommand.h"
#include "persistence/lxapplication.h"
#include "persistence/lxsettings.h"
#include "persistence/playersunit.h"
#include "poker/pokeranalysis.h"
#include "poker/pokeranims.h"
#include "poker/pokerdata.h"
#include "poker/pokerdeck.h"
#include "poker/pokerdemounit.h"
#include "poker/pokerhint.h"
#include "poker/pokerscene.h"
#include "poker/pokertrainer.h"
#include "shell/lxaudio.h"

namespace lx {

namespace {

bool DevMode() {
  // Without AppInfo, developer mode is off.
  return AppInfo && AppInfo->DevMode;
}

bool CardEffects() {
  // Without Settings, card effects are off.
  return Settings && Settings->optCardEffects;
}

}  // namespace

TPoker::TPoker(TGameInfo* gameInfo) : TLxGame(gameInfo) {
  Data = std::make_unique<TPokerData>();
  // The data file lives with the player data (beside casino.xml), not in the installation.
  Data->FileName =
      (Settings ? Settings->UserCasinosFolder + Settings->ThemeName + "/" : std::string()) +
      gameInfo->IDStr + ".dat";
  // Load runs before the configuration is applied. The bet ladder, double-up and wild-rank fields
  // below therefore take the configuration's values, not the file's.
  Data->Load();

  Config = PokerConfigOf(gameInfo->GameType);
  static constexpr TPokerConfig kNone{0, "VPC01", "CardSet1", 0x8802, "10;", 0, 10, 0, 3};
  // A game type without a configuration gets this fixed fallback, so Config is never null below.
  if (!Config) Config = &kNone;
  Features = Config->Features;
  CardSet = Config->CardSet;
  const TBetLadder ladder = BetLadderOf(*Config);
  if (ladder.FromList) {
    // The ladder's first entry is left out of the levels handed to Data.
    Data->SetBetLevels(std::vector<int32_t>(ladder.Levels.begin() + 1, ladder.Levels.end()));
  } else {
    Data->BetFromList = false;
    Data->BetStep = ladder.Step;
    Data->MinBet = ladder.MinBet;
    Data->MaxBet = ladder.MaxBet;
  }
  Data->DoubleUpKind = Config->DoubleUpKind;
  Data->DoubleUpLimit = Config->DoubleUpLimit;
  Data->WildRank = Config->WildRank;

  // The scene is a raw pointer owned here and deleted by the destructor.
  Scene = new TPokerScene(nullptr, Config->SceneName, *gameInfo, Features);
  SetScene(Scene);
  Scene->ShowMusic = static_cast<uint8_t>(Config->MusicTrack);
  // Each card takes the card set and wild rank before its first image is built.
  for (TLxCard* card : Scene->MainCards) {
    card->Texture.SetGroup(CardSet);
    card->WildRank = Data->WildRank;
    card->UpdateImage();
  }
  Scene->SetCardSet(CardSet);
  Scene->SetWildRank(Data->WildRank);
  // One hint per hold button. A position with no double-up call gets an empty hint.
  for (int32_t i = 1; i <= 5; ++i) {
    const std::string call = DoubleUpCallText(Data->DoubleUpKind, Features, i);
    Scene->DoubleUpHints[static_cast<size_t>(i - 1)] = call.empty() ? "" : "DOUBLE UP: " + call;
  }
  Scene->ShowDoubleUpView(false);
  DoubleUp = std::make_unique<TLxDoubleUp>(this);
  Anims = std::make_unique<TPokerAnims>(Scene);
  ConnectCommands();
  Trainer = std::make_unique<TPokerTrainer>(*this);
  // After a theme reload, the deal lamps, bet column and lumio lamps are lit again from Data.
  Scene->OnThemeLoaded = [this] { RefreshMarks(); };
  // Multi-column tables are filled once here. Single-column values are rewritten by ChangeBet on
  // each bet change.
  if (Has(fMultiColumnPays)) FillPayValues();

  ShowLumioNumber();
  ShowLumioBonusValue();
  ShowLumioMeter(false, false);
  ShowMiniBonus();
  ShowJackpot();
  ResetTable();
  SetDealStage(0);
  if (Players && Players->CurrentPlayer && Players->CurrentPlayer->Bank >= 100) OpenCredit(false);
  Demo = std::make_unique<TPokerDemo>(this);
  Demo->Start();
  // The machine becomes idle only after the demonstration has started.
  State = GameStateIdle;
}

TPoker::~TPoker() {
  // What works on the scene goes before it, the data last.
  Demo.reset();
  Trainer.reset();
  Anims.reset();
  DoubleUp.reset();
  // The scene is detached from the base before it is deleted.
  SetScene(nullptr);
  delete Scene;
  Data.reset();
}

TLxGameData* TPoker::GetGameData() const {
  return Data.get();
}

TLxCard* TPoker::MainCard(int32_t position) const {
  return Scene->MainCard(position);
}

void TPoker::Pause(uint32_t ms) {
  WaitMs(ms);
}

void TPoker::Play(const char* sound) {
  if (Sounds) Sounds->PlaySound(sound);
}

// Either control may be null. Both blink for ms milliseconds, then stop.
void TPoker::BlinkFor(TLxControl* a, TLxControl* b, uint32_t ms) {
  if (a) a->SetBlink(true);
  if (b) b->SetBlink(true);
  Pause(ms);
  if (a) a->SetBlink(false);
  if (b) b->SetBlink(false);
}

namespace {

// The machine keys; a key is added here and nowhere else.
constexpr TLxKeyCommand<TPoker> kPokerKeys[] = {
    {'M', 0, false, [](TPoker& p) { p.DealCommand(); }},
    {'A', 0, false, [](TPoker& p) { p.BetCommand(); }},
    {'N', 0, false, [](TPoker& p) { p.CollectOrClear(); }},
    {'Z', 0, false, [](TPoker& p) { p.HoldOrChoose(1); }},
    {'X', 0, false, [](TPoker& p) { p.HoldOrChoose(2); }},
    {'C', 0, false, [](TPoker& p) { p.HoldOrChoose(3); }},
    {'V', 0, false, [](TPoker& p) { p.HoldOrChoose(4); }},
    {'B', 0, false, [](TPoker& p) { p.HoldOrChoose(5); }},
    {'O', 0, false, [](TPoker& p) { ShowBestHold(p); }},
    {'K', 0, false, [](TPoker& p) { ShowHandAnalysis(p); }},
    {'H', 0, true, [](TPoker& p) { p.Scene->SetNormalView(!p.Scene->NormalView); }},
    {'J', 0, true,
     [](TPoker& p) {
       for (int32_t i = 1; i <= 5; ++i) {
         Log("CardIndex " + IntToStr(i) + " " + IntToStr(p.MainCard(i)->Value()));
       }
     }},
};

}  // namespace

// The machine's commands: buttons and card clicks call them, keys through the key table.
void TPoker::ConnectCommands() {
  // Each HOLD button and its card share one handler, so clicking a card is the same as pressing
  // its button.
  Scene->btnDeal->OnClick = [this](TLxCustomControl*) { DealCommand(); };
  Scene->btnBet->OnClick = [this](TLxCustomControl*) { BetCommand(); };
  Scene->btnCashAll->OnClick = [this](TLxCustomControl*) { CollectOrClear(); };
  for (int32_t i = 1; i <= 5; ++i) {
    auto hold = [this, i](TLxCustomControl*) { HoldOrChoose(i); };
    Scene->btnHold[static_cast<size_t>(i - 1)]->OnClick = hold;
    MainCard(i)->OnClick = hold;
  }
  Scene->OnKeyDown = [this](TLxCustomControl*, uint16_t& key, uint8_t shift) {
    // A key the table handled is zeroed through the reference.
    if (KeyDown(key, shift)) key = 0;
  };
}

bool TPoker::KeyDown(uint16_t key, uint8_t shift) {
  // With a modifier held the letters belong to the window (Ctrl+F, the developer keys).
  if (shift != 0) return false;
  return RunKeyCommand(kPokerKeys, *this, key, shift, DevMode());
}

void TPoker::DealCommand() {
  // In BEAT THE DEALER, while it is asking, DEAL turns the dealer's card. Otherwise DEAL deals or
  // draws.
  if (State == PokerStateDoubleUp && BeatTheDealerAsking()) {
    DoubleUp->DealDealer();
    ShowCashLive();
  } else {
    DealOrDraw();
  }
}

void TPoker::BetCommand() {
  Play("SND_BET");
  ChangeBet(false);
}

bool TPoker::WaitingForPick() const {
  // This is true once the dealer's card is out (Asking is false) and a pick is awaited.
  return State == PokerStateDoubleUp && Data->DoubleUpKind == DupBeatTheDealer && !DoubleUp->Asking;
}

void TPoker::ShowCashLive() {
  SetCommandLive(Scene->btnCashAll, !WaitingForPick());
}

bool TPoker::BeatTheDealerAsking() const {
  return Data->DoubleUpKind == DupBeatTheDealer && DoubleUp->Asking;
}

void TPoker::ShowCredit() {
  // After the credit changes, the bet is normalised so it stays affordable.
  TLxGame::ShowCredit();
  ChangeBet(true);
}

void TPoker::ShowMessage(const std::string& text) {
  Scene->ShowMessage(text);
}

// --- the deck and the cards on the table ---

void TPoker::DrawCards(int32_t count, bool forDoubleUp, int32_t preset) {
  // Index 0 of DealCards and DoubleUpCards is not written, and cards beyond a vector's end are
  // dropped. Fifteen deal cards fill indexes 1..15.
  const std::vector<int32_t> cards = DrawPokerCards(count, Features, forDoubleUp, preset);
  for (size_t i = 0; i < cards.size(); ++i) {
    if (forDoubleUp) {
      if (i + 1 < Data->DoubleUpCards.size()) Data->DoubleUpCards[i + 1] = cards[i];
    } else if (i + 1 < Data->DealCards.size()) {
      Data->DealCards[i + 1] = cards[i];
    }
  }
}

void TPoker::LiftDealCards(bool together) {
  const uint32_t pause = CardEffects() ? 100 : 70;
  for (TLxCard* card : Scene->MainCards) {
    // Held cards stay face up and untouched, so only the cards to be replaced turn down.
    if (card->Held) continue;
    card->SetVisible(true);
    card->FaceDown = true;
    card->UpdateImage();
    if (!together) Pause(pause);
  }
  // Together means one render for all cards instead of a pause after each.
  if (together) RenderNow();
}

void TPoker::RevealDealCards(int32_t offset, bool together) {
  const uint32_t pause = CardEffects() ? 100 : 70;
  for (int32_t i = 1; i <= 5; ++i) {
    TLxCard* card = MainCard(i);
    if (card->Held) continue;
    // A card takes offset + its position whether or not cards before it are held. In the draw,
    // position 3 takes DealCards[8].
    card->SetValue(Data->DealCards[static_cast<size_t>(offset) + static_cast<size_t>(i)]);
    card->FaceDown = false;
    Play("SND_DEAL");
    card->UpdateImage();
    if (!together) Pause(pause);
  }
}

void TPoker::EvaluateTable() {
  std::array<int32_t, 5> ranks{};
  std::array<int32_t, 5> suits{};
  for (size_t i = 0; i < 5; ++i) {
    ranks[i] = Scene->MainCards[i]->Rank();
    suits[i] = Scene->MainCards[i]->Suit();
  }
  THandDetails details;
  // -1 tells EvaluateHand there is no lumio number when the feature is off.
  const int32_t lumio = Has(fLumioBonus) ? Data->LumioNumber : -1;
  Data->Hand = std::string(EvaluateHand(ranks, suits, Data->WildRank, lumio, details));
  MainRank = details.MainRank;
  SecondRank = details.SecondRank;
  Data->LumioThree = details.LumioThree;
  Data->LumioFour = details.LumioFour;
  Data->PairRank = details.PairRank;
}

uint32_t TPoker::PriceHand() const {
  // Example: bet 5 on a hand paying 4 gives 20. Nothing, a hand not in the pay table, or a zero
  // bet gives 0.
  if (HandCode() == hcNothing) return 0;
  const int32_t pay = GameInfo->PayOf(Data->Hand);
  if (pay <= 0 || Data->GetBet() <= 0) return 0;
  return static_cast<uint32_t>(Data->GetBet()) * static_cast<uint32_t>(pay);
}

void TPoker::ShowHeld(TLxCard* card, bool noToggle) {
  if (!card) return;
  // With noToggle, only the HELD label is brought in line with card->Held.
  if (!noToggle) {
    Play("SND_HOLD");
    card->Held = !card->Held;
  }
  if (TLxLabel* held = Scene->HeldLabel(card->Tag)) held->SetVisible(card->Held);
}

void TPoker::ClearHolds() {
  for (TLxCard* card : Scene->MainCards) card->Held = false;
  for (TLxLabel* held : Scene->HeldLabels) held->SetVisible(false);
}

int32_t TPoker::HandCode() const {
  return HandCodeOf(Data->Hand);
}

int32_t TPoker::HeldCount() const {
  return static_cast<int32_t>(std::count_if(Scene->MainCards.begin(), Scene->MainCards.end(),
                                            [](const TLxCard* c) { return c->Held; }));
}

void TPoker::AutoHold(bool withSound) {
  std::array<int32_t, 5> cards{};
  for (size_t i = 0; i < 5; ++i) cards[i] = Scene->MainCards[i]->Value();
  THandDetails details;
  details.MainRank = MainRank;
  details.SecondRank = SecondRank;
  const THoldMask mask = AutoHoldMask(cards, HandCode(), details, Data->WildRank, Features);
  for (size_t i = 0; i < 5; ++i) {
    TLxCard* card = Scene->MainCards[i];
    // Bit i of the mask holds position i + 1, so mask 0b00101 holds positions 1 and 3. ShowHeld is
    // then told not to toggle again.
    card->Held = (mask >> i) & 1u;
    ShowHeld(card, true);
    if (card->Held && withSound) {
      Play("SND_AUTOHOLD");
      Pause(100);
    }
  }
}

void TPoker::SetDealStage(int32_t stage) {
  // What the player may do at each stage of the round; stage 2 (the 3-deal second draw) keeps
  // the flags of the stage before it.
  struct TStageFlags {
    int32_t Stage;
    bool CanDeal, HoldPhase, CanTakeHalf, CanCollect;
  };
  static constexpr TStageFlags kStages[] = {
      {0, true, false, false, false},
      {1, true, true, false, false},
      {3, true, false, true, true},
  };
  // Stage 2 is absent from kStages, so it keeps the current flags. OfferDoubleUp sets them through
  // SetDealMode right after.
  const bool changed = stage != Data->DealStage;
  Data->DealStage = stage;
  // The lamps are redrawn only when the stage changes.
  if (Has(fThreeDeal) && changed) ShowDealStageLamps();
  for (const TStageFlags& flags : kStages) {
    if (flags.Stage != stage) continue;
    Data->CanDeal = flags.CanDeal;
    Data->HoldPhase = flags.HoldPhase;
    Data->CanTakeHalf = flags.CanTakeHalf;
    Data->CanCollect = flags.CanCollect;
  }
}

void TPoker::ShowDealStageLamps() {
  for (int32_t n = 1; n <= 3; ++n) {
    SetLamp(Scene->DealStageLamp(true, n), false);
    SetLamp(Scene->DealStageLamp(false, n), false);
  }
  // Lamps 1..stage are lit on both sides, so stage 2 lights two and stage 3 or more lights all
  // three.
  for (int32_t n = 1; n <= std::min(Data->DealStage, 3); ++n) {
    SetLamp(Scene->DealStageLamp(true, n), true);
    SetLamp(Scene->DealStageLamp(false, n), true);
  }
}

void TPoker::RefreshMarks() {
  if (Has(fThreeDeal)) ShowDealStageLamps();
  MarkBetColumn();
  if (Has(fLumioBonus)) {
    // The first LumioCount(bet) of the ten stage lamps are lit and the rest are put out.
    const int32_t lit = Data->LumioCount(Data->GetBet());
    for (int32_t i = 1; i <= 10; ++i)
      SetLamp(Scene->imgLumioStage[static_cast<size_t>(i - 1)], i <= lit);
  }
}

void TPoker::SetDealMode(int32_t mode) {
  // Modes other than 1 and 2 only record the mode and leave the flags as they are.
  Data->DealMode = mode;
  if (mode == 1) {
    Data->CanDeal = true;
    Data->HoldPhase = false;
    Data->CanTakeHalf = true;
    Data->CanCollect = true;
  } else if (mode == 2) {
    Data->CanDeal = true;
    Data->HoldPhase = true;
    Data->CanTakeHalf = false;
    Data->CanCollect = false;
  }
}

// --- the bet ---

int32_t TPoker::ChangeBet(bool normalise) {
  // Outside idle the bet cannot change, and the current one is returned.
  if (State != GameStateIdle) return Data->GetBet();
  const int32_t bet = Data->GetBet();
  int32_t candidate = 0;
  if (normalise) {
    // Normalising turns a zero bet into MinBet and raises any bet below MinBet to it.
    candidate = bet == 0 ? Data->MinBet : std::max(bet, Data->MinBet);
  } else if (!Data->BetFromList) {
    candidate = bet + Data->BetStep;
  } else {
    const std::vector<int32_t>& levels = Data->BetLevels;
    int32_t k = -1;
    // The search runs from the end, so a repeated level matches its last copy. After the last
    // level the cycle wraps to index 1. Example: for levels {_, 1, 2, 5}, bet 2 goes to 5 and bet
    // 5 goes to 1. A bet not in the list gives levels[0], and an empty list gives MinBet.
    for (int32_t i = static_cast<int32_t>(levels.size()) - 1; i >= 0; --i) {
      if (levels[static_cast<size_t>(i)] == bet) {
        k = i;
        break;
      }
    }
    const int32_t last = static_cast<int32_t>(levels.size()) - 1;
    const int32_t next = k == last ? 1 : k + 1;
    candidate = next <= last ? levels[static_cast<size_t>(next)] : Data->MinBet;
  }
  const uint32_t credit = Data->Credit;
  int32_t newBet = 0;
  // An unaffordable candidate falls back to min(MinBet, credit). Example: credit 3, MinBet 5,
  // candidate 10 gives 3.
  if (candidate >= 0 && credit >= static_cast<uint32_t>(candidate)) {
    newBet = candidate;
  } else {
    newBet = static_cast<int32_t>(std::min<int64_t>(Data->MinBet, credit));
  }
  // These overrides run in order: above MaxBet goes to MinBet, and with no credit at all the bet
  // is 1.
  if (newBet > Data->MaxBet) newBet = Data->MinBet;
  if (credit == 0) newBet = 1;
  Data->SetBet(newBet);

  Scene->lblBetV->SetCaption(IntToStr(newBet));
  if (Has(fMultiColumnPays)) {
    MarkBetColumn();
  } else {
    FillPayValues();
  }
  ShowLumioBonusValue();
  ShowLumioMeter(false, false);
  ShowMiniBonus();
  TLxGame::ShowCredit();
  return newBet;
}

// --- the pay table ---

void TPoker::FillPayValues() {
  TPayoutList& list = *Scene->PayoutList;
  for (int32_t k = 1; k <= list.Columns; ++k) {
    int64_t amount = Data->GetBet();
    // Single-column tables use the bet. Column k of a multi-column table uses BetLevels[k], or 0
    // past the end. Example: bet 5 and row value 250 show 1250.
    if (Has(fMultiColumnPays)) {
      amount = k < static_cast<int32_t>(Data->BetLevels.size())
                   ? Data->BetLevels[static_cast<size_t>(k)]
                   : 0;
    }
    for (int32_t r = 1; r <= list.RowCount; ++r) {
      const int64_t value = GameInfo->PayTable.Items(r - 1)->Value;
      list.PayLabel(k, r)->SetCaption(IntToStr(value * amount));
    }
  }
}

void TPoker::MarkBetColumn() {
  if (!Has(fMultiColumnPays)) return;
  TPayoutList& list = *Scene->PayoutList;
  for (int32_t k = 1; k <= list.Columns; ++k) {
    // Effect 2 is stopped on every label and restarted only in the columns whose level equals the
    // bet.
    const bool marked = k < static_cast<int32_t>(Data->BetLevels.size()) &&
                        Data->BetLevels[static_cast<size_t>(k)] == Data->GetBet();
    for (int32_t r = 1; r <= list.RowCount; ++r) {
      TLxLabel* label = list.PayLabel(k, r);
      label->StopCustomEffect(2, true);
      if (marked) label->StartCustomEffect(2);
    }
  }
}

void TPoker::ClearPayRow() {
  TPayoutList& list = *Scene->PayoutList;
  for (int32_t r = 1; r <= list.RowCount; ++r) {
    // Multi-column tables mark with effect 2 on the title and borders on the values. Single-column
    // tables use effect 1 on columns 0 and 1.
    if (Has(fMultiColumnPays)) {
      list.PayLabel(0, r)->StopCustomEffect(2, true);
      for (int32_t k = 1; k <= list.Columns; ++k) list.PayLabel(k, r)->Border = false;
    } else {
      list.PayLabel(0, r)->StopCustomEffect(1, true);
      list.PayLabel(1, r)->StopCustomEffect(1, true);
    }
  }
}

void TPoker::MarkPayRow(bool final) {
  ClearPayRow();
  if (HandCode() == hcNothing) return;
  const int32_t index = GameInfo->IndexOfHand(Data->Hand);
  if (index < 0) return;
  // A provisional result plays SND_WINPRE. A final one plays SND_WINBIG for the first four rows of
  // the table and SND_WIN for the others.
  Play(!final ? "SND_WINPRE" : index < 4 ? "SND_WINBIG" : "SND_WIN");
  TPayoutList& list = *Scene->PayoutList;
  // Pay row r shows pay-table index r - 1.
  const int32_t row = index + 1;
  if (Has(fMultiColumnPays)) {
    list.PayLabel(0, row)->StartCustomEffect(2);
    for (int32_t k = 1; k <= list.Columns; ++k) {
      if (k < static_cast<int32_t>(Data->BetLevels.size()) &&
          Data->BetLevels[static_cast<size_t>(k)] == Data->GetBet()) {
        list.PayLabel(k, row)->Border = true;
      }
    }
    return;
  }
  // A lumio four blinks the lumio labels for 3 s before the row is marked.
  if (Has(fLumioBonus) && Data->LumioFour) {
    BlinkFor(Scene->lblLumioV, Scene->lblLumioCard, 3000);
  }
  TLxLabel* title = list.PayLabel(0, row);
  TLxLabel* value = list.PayLabel(1, row);
  // A 100 ms blink, then the steady effect 1 stays until ClearPayRow.
  title->SetBlink(true);
  value->SetBlink(true);
  Pause(100);
  title->SetBlink(false);
  value->SetBlink(false);
  title->StartCustomEffect(1);
  value->StartCustomEffect(1);
}

// --- the table between rounds ---

void TPoker::ResetTable() {
  Scene->imgAdv->SetVisible(false);
  for (TLxLabel* held : Scene->HeldLabels) held->SetVisible(false);
  ShowMessage("TESSARO");
  // HAND_NOTHING resets the hand, and Win and the win label go back to 0.
  Data->Hand = "HAND_NOTHING";
  Data->Win = 0;
  ProvisionalWin = false;
  Scene->lblWinV->SetCaption("0");
  ClearPayRow();
  Scene->ShowDoubleUpView(false);
  Data->DoubleUpStarted = false;
}

void TPoker::DemoDeal(int32_t preset) {
  // Busy while the demonstration hand is dealt, so that a DEAL pressed during its pauses waits
  // for the table instead of dealing under it.
  if (State != GameStateIdle) return;
  State = GameStateBusy;
  ResetTable();
  for (TLxCard* card : Scene->MainCards) {
    card->SetVisible(true);
    card->Held = false;
  }
  // Fifteen cards are drawn as in a real deal, using the given preset, but only the first five are
  // shown.
  DrawCards(15, false, preset);
  RevealDealCards(0, false);
  EvaluateTable();
  // The demonstration hand's price is shown, never kept as the machine's win: nothing of it
  // can be paid, and the machine at rest shows its own win again.
  Scene->lblWinV->SetCaption(IntToStr(PriceHand()));
  MarkPayRow(true);
  AutoHold(true);
  State = GameStateIdle;
}

// --- the round ---

void TPoker::DealOrDraw() {
  // DEAL is taken only at rest, while holding, or at a three-deal win. The state before is kept so
  // that paths which do nothing can restore it.
  if (State != GameStateIdle && State != PokerStateHolding && State != PokerStateThreeDealWin) {
    return;
  }
  if (!Data->CanDeal) return;
  const uint8_t before = State;
  State = GameStateBusy;
  switch (Data->DealStage) {
    case 0:
      Deal();
      break;
    case 1:
      // training: a draw that is not the best waits for a second DRAW
      if (!Trainer->ConfirmDraw()) {
        State = before;
        return;
      }
      FirstDraw();
      break;
    case 2:
      // The trainer checks the second draw only in its hold phase, which is deal mode 2 before the
      // double-up has begun.
      if (Data->DealMode == 2 && !Data->DoubleUpStarted && !Trainer->ConfirmDraw()) {
        State = before;
        return;
      }
      ThreeDealStage(before);
      break;
    // Stage 3 and unknown stages deal nothing.
    default:
      State = before;
      break;
  }
}

void TPoker::Deal() {
  // A bet that cannot be taken leaves the machine idle with nothing dealt.
  if (!TakeBet()) {
    State = GameStateIdle;
    return;
  }
  if (Demo) Demo->Stop();
  ResetTable();
  for (TLxCard* card : Scene->MainCards) {
    card->SetVisible(true);
    card->Held = false;
  }
  // All fifteen cards for the deal and both draws are drawn at once. The draws then read offsets 5
  // and 10.
  DrawCards(15, false, -1);
  LiftDealCards(true);
  if (CardEffects()) Nested([this] { Anims->SlideCards(); });
  RevealDealCards(0, false);
  EvaluateTable();
  Data->Win = PriceHand();
  ProvisionalWin = true;  // the draw decides what is paid
  ShowWin();
  // Lumio is counted for the dealt hand. DrawAndReveal undoes it before the draw counts again.
  CountLumio();
  MarkPayRow(false);
  AutoHold(true);
  ShowMessage("HOLD AND DRAW CARDS");
  Trainer->Dealt();
  // Stage 1 with Holding makes the next DEAL the draw.
  SetDealStage(1);
  State = PokerStateHolding;
}

// Stage 1 step 2 and its twin of the second draw: clear the provisional result, replace the
// cards that are not held from the given offset and name the new hand.
void TPoker::DrawAndReveal(int32_t offset) {
  ShowMessage("");
  // The provisional win and lumio count from before the draw are taken back, so the new hand is
  // priced from nothing.
  UndoLumio();
  ClearPayRow();
  Data->Win = 0;
  ProvisionalWin = false;
  ShowWin();
  ShowLumioBonusValue();
  for (TLxLabel* held : Scene->HeldLabels) held->SetVisible(false);
  LiftDealCards(false);
  RevealDealCards(offset, false);
  EvaluateTable();
}

void TPoker::FirstDraw() {
  if (Has(fDrawCostsBet)) {
    const int32_t held = HeldCount();
    // With no hand and nothing held, the draw becomes a new deal. State goes back to idle first so
    // DealOrDraw accepts it, and Deal takes a fresh bet.
    if (HandCode() == hcNothing && held == 0) {
      SetDealStage(0);
      ClearPayRow();
      State = GameStateIdle;
      DealOrDraw();
      return;
    }
    // A made hand with no holds is held whole, so the draw replaces nothing. Since HeldCount is
    // then 5, no bet is taken.
    if (HandCode() != hcNothing && held == 0) {
      for (TLxCard* card : Scene->MainCards) card->Held = true;
    }
    // The draw costs another bet. If it cannot be paid, the player stays at the holds.
    if (HeldCount() < 5 && !TakeBet()) {
      State = PokerStateHolding;
      return;
    }
  }
  DrawAndReveal(5);
  bool miniPaid = false;
  // With no hand, the mini bonus may still pay, and that keeps the round from ending here.
  if (Has(fAmericanJackpot) && HandCode() == hcNothing) miniPaid = CheckMiniBonus();
  if (HandCode() == hcNothing && !miniPaid) {
    ShowMessage("GAME OVER");
    EndRound();
    return;
  }
  if (HandCode() != hcNothing) {
    // The final hand's price is the player's at once, before the jackpot's pauses.
    Data->Win = PriceHand();
    const int32_t index = GameInfo->IndexOfHand(Data->Hand);
    // Pay-table indexes 0..2 also pay the jackpot.
    if (Has(fAmericanJackpot) && index >= 0 && index < 3) PayAmericanJackpot();
    ShowWin();
    CountLumio();
    MarkPayRow(true);
    AutoHold(true);
  }
  Pause(1000);
  // Without double-up, the win waits on the table for COLLECT.
  if (Has(fDoubleUp)) {
    OfferDoubleUp(Has(fThreeDeal));
  } else {
    State = PokerStateWinShown;
    Data->CanCollect = true;
  }
  ShowMessage("WIN");
}

void TPoker::OfferDoubleUp(bool threeDeal) {
  Scene->ShowDoubleUpView(true);
  // The row starts empty: BEAT THE DEALER shows five of its ten places, the other games turn
  // their cards up one by one.
  for (int32_t i = 1; i <= DoubleUpCardCount; ++i) Scene->DupCard(i)->SetVisible(false);
  // Ten double-up cards fill DoubleUpCards[1..10].
  DrawCards(10, true, -1);
  DoubleUp->StartDoubleUp(HandCode(), Has(fAmericanJackpot));
  SetDealStage(2);
  SetDealMode(1);
  // In the three-deal game, DoubleUpStarted stays false, so the next DEAL goes to ThreeDealStage
  // for the second draw instead of gambling.
  if (threeDeal) {
    State = PokerStateThreeDealWin;
    Data->DoubleUpStarted = false;
  } else {
    State = PokerStateDoubleUp;
    Data->DoubleUpStarted = true;
  }
}

void TPoker::ThreeDealStage(uint8_t before) {
  // Once the double-up runs, DEAL does nothing here.
  if (Data->DoubleUpStarted) {
    State = before;
    return;
  }
  // The first DEAL after the win leaves the double-up view and opens the holds for the second
  // draw. No cards move.
  if (Data->DealMode == 1) {
    ShowMessage("");
    Scene->ShowDoubleUpView(false);
    DoubleUp->ShowActive(false);
    SetDealMode(2);
    ShowMessage("HOLD AND DRAW CARDS");
    State = PokerStateHolding;
    return;
  }
  if (HeldCount() < 5 && !TakeBet()) {
    State = PokerStateHolding;
    return;
  }
  // The second draw reads DealCards[11..15].
  DrawAndReveal(10);
  Data->Win = PriceHand();
  ShowWin();
  CountLumio();
  MarkPayRow(true);
  if (HandCode() == hcNothing) {
    ShowMessage("GAME OVER");
    EndRound();
    return;
  }
  AutoHold(true);
  Pause(1000);
  Scene->ShowDoubleUpView(true);
  DoubleUp->StartDoubleUp(HandCode(), Has(fAmericanJackpot));
  Data->DoubleUpStarted = true;
  // Stage 3 lets DEAL no longer draw and enables take-half and collect.
  SetDealStage(3);
  ShowMessage("WIN");
  State = PokerStateDoubleUp;
}

void TPoker::HoldOrChoose(int32_t position) {
  if (position < 1 || position > 5) return;
  if (State == PokerStateHolding) {
    ShowHeld(MainCard(position), false);
    return;
  }
  if (State != PokerStateThreeDealWin && State != PokerStateDoubleUp) return;
  // The same position means a different call in each double-up kind.
  switch (DoubleUpCallOf(Data->DoubleUpKind, Features, position)) {
    case dcPickCard:
      DoubleUp->PickCard(position);
      ShowCashLive();
      break;
    case dcSmallOrRed:
      DoubleUp->CallCard(0);
      break;
    case dcBigOrBlack:
      DoubleUp->CallCard(1);
      break;
    case dcTakeHalf:
      TakeHalf();
      break;
    case dcNone:
      // As the machine always did: in developer mode HOLD 3 makes the winning call.
      if (position == 3 && Data->DoubleUpKind != DupBeatTheDealer && DevMode()) {
        DoubleUp->CallCard(DoubleUp->RightChoice());
      }
      break;
  }
}

void TPoker::CollectOrClear() {
  // Nothing is taken while the machine is busy.
  if (State == GameStateBusy) return;
  // Once the dealer's card is out, BEAT THE DEALER waits for a pick.
  if (WaitingForPick()) return;
  if (Data->CanCollect) TakeWin();
  // In the hold phase, COLLECT also clears every hold, without the hold sound.
  if (Data->HoldPhase) {
    for (TLxCard* card : Scene->MainCards) card->Held = false;
    for (TLxLabel* held : Scene->HeldLabels) held->SetVisible(false);
  }
}

void TPoker::TakeWin() {
  if (!Data->CanCollect) return;
  State = GameStateBusy;
  DoubleUp->ShowActive(false);
  const uint32_t win = Data->Win;
  // The win is added to the credit and zeroed before the count-up. Only the labels are animated.
  Data->Credit += win;
  Data->Win = 0;
  CountUp(Scene->lblWinV, Scene->lblCreditV, -1);
  LeaveWinShown();
  EndRound();
}

void TPoker::LeaveWinShown() {
  // The win is in the credit: the double-up's cards, arrows and "WIN" go with it, and the
  // table shows again.
  Scene->ShowDoubleUpView(false);
  ShowMessage("GAME OVER");
}

void TPoker::TakeHalf() {
  // Not offered while busy, in jackpot games, or when the stage forbids it.
  if (State == GameStateBusy || Has(fAmericanJackpot) || !Data->CanTakeHalf) return;
  State = GameStateBusy;
  Data->DoubleUpStarted = true;
  DoubleUp->ShowActive(false);
  // Example: a win of 7 sends 4 to the credit and keeps 3 in play. A win of 1 sends 1, and the
  // round ends.
  const uint32_t half = Data->Win / 2 + Data->Win % 2;  // half rounded up
  Data->Win -= half;
  Data->Credit += half;
  CountUp(Scene->lblWinV, Scene->lblCreditV, half);
  if (Data->Win > 0) {
    DoubleUp->ShowActive(true);
    State = PokerStateDoubleUp;
  } else {
    LeaveWinShown();
    EndRound();
  }
}

void TPoker::Close() {
  TLxGame::Close();
  // The demonstration is stopped after the base close.
  if (Demo) Demo->Stop();
}

void TPoker::EndRound() {
  SetDealStage(0);
  // The hand is counted before it is reset to HAND_NOTHING. Reversing the order would count
  // nothing.
  Data->CountHand(Data->Hand);
  Data->Hand = "HAND_NOTHING";
  AdvanceLumio();
  ShowLumioBonusValue();
  ShowMiniBonus();
  if (Demo) Demo->Start();
  State = GameStateIdle;
}

}  // namespace lx
