/*
 * Runs a slot machine round by round on top of the shared game, scene and double-up code. The
 * constructor builds one symbol per reel-table slot and the lines of the layout, then wires up the
 * buttons and keys. A round goes through Spin and PlayRound: stake, strips, spin, pot growth, pool
 * payout, evaluation and stage checks. A win then waits for CASH, handled by TakeWin, or for HOLD
 * 2, which starts the double-up. EndRound plays any queued bonus games, each a run of free spins
 * of its own spin kind, before the machine returns to idle. State decides which commands act, and
 * FSpinDepth keeps automatic spins from nesting.
 */
#include "slots/slots.h"

#include <algorithm>

#include "base/lxlog.h"
#include "base/lxrandom.h"
#include "base/lxutils.h"
#include "gamecore/lxcard.h"
#include "gamecore/lxdoubleup.h"
#include "gamecore/lxpokerrules.h"
#include "gui/lxhost.h"
#include "gui/lxkeycommand.h"
#include "persistence/lxapplication.h"
#include "persistence/lxsettings.h"
#include "shell/lxaudio.h"
#include "slots/slotanims.h"
#include "slots/slotsdemounit.h"
#include "slots/slotsscene.h"

namespace lx {

namespace {

// True only when application info exists and has DevMode set. It adds the starting bets, lets HOLD
// 2 make the winning double-up call, and is passed to RunKeyCommand.
bool DevMode() {
  return AppInfo && AppInfo->DevMode;
}

}  // namespace

TSlots::TSlots(TGameInfo* gameInfo) : TLxGame(gameInfo) {
  // Without game info the type is 0. A type with no setup falls back to a default-constructed one,
  // so Setup is not null below.
  const int32_t type = gameInfo ? gameInfo->GameType : 0;
  Setup = SlotSetupOf(type);
  static const TSlotSetup none;
  if (!Setup) Setup = &none;

  SlotsData = std::make_unique<TSlotsData>(type);
  if (Settings && gameInfo)
    SlotsData->FileName =
        Settings->UserCasinosFolder + Settings->ThemeName + "/" + gameInfo->IDStr + ".dat";
  SlotsData->Load();

  // These values are written after Load, so for these fields the machine's setup wins over what
  // the stored file held.
  Options = Setup->Options;
  Layout = Setup->Layout;
  KindMasks = Setup->KindMasks;
  SlotsData->ReelSet = Setup->ReelSet;
  SlotsData->MaxBet = Setup->MaxCoins;
  SlotsData->DoubleUpKind = Setup->DoubleUpKind;
  SlotsData->DoubleUpLimit = SlotDoubleUpLimit;
  SlotsData->MinBet = 5;
  SlotsData->BetStep = 1;
  SlotsData->BetFromList = false;
  SlotsData->BellSymbol = Setup->BellSymbol;
  SlotsData->PoolSymbol = Setup->PoolSymbol;
  SlotsData->CherryBonusSymbol = Setup->CherryBonusSymbol;

  CardSet = "CardSetFruit";
  Scene = new TSlotsScene(nullptr, Setup->SceneName, gameInfo, Options);
  Scene->Game = this;
  SetScene(Scene);
  Scene->ShowMusic = Setup->MusicTheme;
  if (!Setup->Background.empty()) Scene->Background->Texture.SetName(Setup->Background);
  Scene->SetCardSet(CardSet);

  DoubleUp = std::make_unique<TLxDoubleUp>(this);
  // A lost call has ended the round already; a row won to its end collected the win and ends
  // the round here, after its "GAME OVER" pause, so that the idle message follows it.
  DoubleUp->OnFinished = [this](TLxDoubleUp*) {
    if (!FRoundEnded) EndRound();
  };

  // One symbol object per slot, from 1 to SymbolSlotCount, owned by FSymbolStore. Symbols and
  // every reel strip hold plain pointers into that store.
  FMasks = SymbolGroupMasks(Setup->Counts);
  const auto& table = ReelSymbolTable();
  for (int32_t n = 1; n <= SymbolSlotCount; ++n) {
    const auto i = static_cast<size_t>(n);
    auto symbol = std::make_unique<TLxReelItemInfo>(nullptr);
    symbol->SetName("REELITEMINFO_" + IntToStr(n));
    symbol->Texture.SetGroup(Setup->ReelSet);
    symbol->SymbolID = table[i].SymbolID;
    symbol->GroupMask = FMasks[i];
    symbol->TextureName = table[i].TextureName;
    symbol->LineHandCode = table[i].LineHandCode;
    symbol->Weight = table[i].Weight;
    Symbols[i] = symbol.get();
    FSymbolStore.push_back(std::move(symbol));
  }

  // Each line's cells become reel pointers. Markers outside 1 to MarkerCount are dropped, and line
  // k (0-based) takes bet label k + 1 when the scene has that many.
  const auto& defs = GridLines(Layout);
  Lines.resize(defs.size());
  for (size_t k = 0; k < defs.size(); ++k) {
    TSlotLine& line = Lines[k];
    line.BetGroup = defs[k].BetGroup;
    for (int32_t cell : defs[k].Cells) line.Cells.push_back(Reel(cell));
    for (int32_t m : defs[k].Markers)
      if (m >= 1 && m <= Scene->MarkerCount)
        line.Markers.push_back(Scene->LineMarkers[static_cast<size_t>(m)]);
    if (static_cast<int32_t>(k) + 1 <= Scene->LineBetLabelCount)
      line.BetLabel = Scene->LineBetLabels[k + 1];
  }
  // Both bet orders list 1-based line numbers.
  for (int32_t n : Bet1Order(Layout)) Bet1Lines.push_back(&Lines[static_cast<size_t>(n - 1)]);
  for (int32_t n : Bet2Order(Layout)) Bet2Lines.push_back(&Lines[static_cast<size_t>(n - 1)]);

  Connect();
  ShowBonusDisplays();
  if (Scene->lblBonusSpinCount) Scene->lblBonusSpinCount->SetVisible(false);
  PrepareReels();
  ShowMessage("PRESS SPIN TO START");

  Results = std::make_unique<TAnimSlotResults>(this);
  Demo = std::make_unique<TSlotsDemo>(this);
  if (CanSpin()) Demo->Start();
  // Idle is set before the developer bets below because AddBet ignores presses in any other state.
  State = GameStateIdle;

  OpenCredit(false);
  if (DevMode()) {
    // The developer starts with 1 or 8 presses per bet button. If that fills both bets to
    // MaxCoins, AddBet spins by itself.
    const int32_t presses = Layout == Layout1x3 ? 1 : 8;
    for (int32_t i = 0; i < presses; ++i) AddBet(1);
    for (int32_t i = 0; i < presses; ++i) AddBet(2);
  }
}

TSlots::~TSlots() {
  // Reels are brought to rest and the demo and result animations released before the scene is
  // deleted. The symbol store, which the reels' strips point into, is cleared only after that.
  for (int32_t i = 1; i <= Scene->ReelCount; ++i) Reel(i)->ResetReel();
  Demo.reset();
  Results.reset();
  Scene->Game = nullptr;
  delete Scene;
  Scene = nullptr;
  SetScene(nullptr);
  FSymbolStore.clear();
  Lines.clear();
  DoubleUp.reset();
  SlotsData.reset();
}

TLxGameData* TSlots::GetGameData() const {
  return SlotsData.get();
}

void TSlots::Connect() {
  Scene->btnSpin->OnClick = [this](TLxCustomControl*) { Spin(); };
  Scene->btnBet1->OnClick = [this](TLxCustomControl*) { AddBet(1); };
  Scene->btnBet2->OnClick = [this](TLxCustomControl*) { AddBet(2); };
  Scene->btnCashAll->OnClick = [this](TLxCustomControl*) { Cash(); };
  for (int32_t n = 1; n <= Scene->HoldButtonCount; ++n)
    Scene->HoldButtons[static_cast<size_t>(n)]->OnClick = [this, n](TLxCustomControl*) {
      HoldPressed(n);
    };
  for (size_t k = 0; k < Lines.size(); ++k)
    if (Lines[k].BetLabel)
      Lines[k].BetLabel->OnClick = [this, k](TLxCustomControl*) {
        // Label k reports line k + 1, the 1-based number that LineBetClicked expects.
        LineBetClicked(static_cast<int32_t>(k) + 1);
      };
  Scene->OnKeyDown = [this](TLxCustomControl*, uint16_t& key, uint8_t shift) {
    // A handled key is zeroed so that nothing else acts on it.
    if (KeyDown(key, shift)) key = 0;
  };
}

TLxReel* TSlots::Reel(int32_t cell) const {
  return cell >= 1 && cell <= Scene->ReelCount ? Scene->Reels[static_cast<size_t>(cell)] : nullptr;
}

int32_t TSlots::CellSymbol(int32_t cell) const {
  TLxReel* reel = Reel(cell);
  TLxReelItemInfo* symbol = reel ? reel->CurrentSymbol() : nullptr;
  return symbol ? symbol->SymbolID : 0;
}

// Kind 0 is the paid spin; the machine can spin only when a strip for that kind can be drawn.
bool TSlots::CanSpin() const {
  return StripCanFill(FMasks, KindMasks[0]);
}

void TSlots::Wait(uint32_t ms) {
  // With NoPauses set, every timed pause through Wait is skipped.
  if (!NoPauses) WaitMs(ms);
}

void TSlots::PlaySound(const std::string& name) {
  if (Sounds) Sounds->PlaySound(name);
}

// ---- commands ----

namespace {

// The machine keys; a key is added here and nowhere else.
constexpr TLxKeyCommand<TSlots> kSlotKeys[] = {
    {'M', 0, false, [](TSlots& s) { s.Spin(); }},
    {'Z', 0, false, [](TSlots& s) { s.AddBet(1); }},
    {'X', 0, false, [](TSlots& s) { s.AddBet(2); }},
    {'N', 0, false, [](TSlots& s) { s.Cash(); }},
    {'C', 0, false, [](TSlots& s) { s.HoldPressed(1); }},
    {'V', 0, false, [](TSlots& s) { s.HoldPressed(2); }},
    {'B', 0, false, [](TSlots& s) { s.HoldPressed(3); }},
    {'1', 0, true, [](TSlots& s) { s.ShowLineMarkers(); }},
    {'E', 0, true, [](TSlots& s) { s.LogLines(); }},
    {'G', 0, true, [](TSlots& s) { s.Evaluate(); }},
    {'P', 0, true,
     [](TSlots& s) {
       s.AutoPlay = !s.AutoPlay;
       if (Sounds) Sounds->PlaySound("SND_SLOTNOWIN");
     }},
};

}  // namespace

bool TSlots::KeyDown(uint16_t key, uint8_t shift) {
  return RunKeyCommand(kSlotKeys, *this, key, shift, DevMode());
}

void TSlots::ShowLineMarkers() {
  for (int32_t k = 1; k <= Scene->MarkerCount; ++k)
    Scene->LineMarkers[static_cast<size_t>(k)]->ShowFor(100);
}

void TSlots::LogLines() const {
  Log("SLOTLINES");
  for (const TSlotLine& line : Lines) {
    std::string names;
    for (TLxReel* reel : line.Cells) {
      TLxReelItemInfo* symbol = reel ? reel->CurrentSymbol() : nullptr;
      names += (names.empty() ? "" : " ") + (symbol ? symbol->TextureName : std::string("-"));
    }
    Log(names);
  }
}

void TSlots::Cash() {
  // CASH acts only while a win is pending or being gambled.
  if (State == SlotStateWin || State == SlotStateDoubleUp) TakeWin();
}

void TSlots::LineBetClicked(int32_t line) {
  if (State != GameStateIdle || line < 1 || line > static_cast<int32_t>(Lines.size())) return;
  // In the idle state the result display only runs on after a lost round, where it shows
  // nothing but would clear the markers again in the next frame.
  Results->Stop();
  for (TLxLine* marker : Lines[static_cast<size_t>(line - 1)].Markers)
    if (marker && !marker->Visible()) marker->ShowFor(100);
}

void TSlots::AddBet(int32_t button) {
  // Bets change only while idle. Each press adds one coin to that button's bet, up to MaxCoins,
  // and per-line bets are recomputed from both totals after every press. When both bets are full,
  // the machine spins by itself.
  if (State != GameStateIdle || (button != 1 && button != 2)) return;
  TSlotsData& d = *SlotsData;
  const int32_t max = Setup->MaxCoins;
  int32_t& coins = button == 1 ? d.Bet1 : d.Bet2;
  if (coins == max) return;
  // PlayRound clears BetStarted, so the first press after a round restarts both bets. After a 5 +
  // 3 round, pressing BET 2 leaves Bet1 at 0 and Bet2 at 1.
  if (!d.BetStarted) {
    d.BetStarted = true;
    d.Bet1 = button == 1 ? 1 : 0;
    d.Bet2 = button == 2 ? 1 : 0;
  } else {
    ++coins;
  }
  const std::vector<int32_t> coinsPerLine = DistributeCoins(Layout, d.Bet1, d.Bet2);
  for (size_t k = 0; k < Lines.size(); ++k) Lines[k].LineBet = coinsPerLine[k];
  ShowBets();
  ShowCredit();
  if (d.Bet1 + d.Bet2 == 2 * max) Spin();
}

void TSlots::HoldPressed(int32_t n) {
  switch (State) {
    case SlotStateSpinning:
      // During a spin, HOLD n hurries column n to a stop.
      StopColumn(n);
      break;
    case SlotStateWin:
      if (n == 2) StartSlotDoubleUp();
      break;
    case SlotStateDoubleUp:
      // Cleared before each call so that OnFinished can tell whether this call has already ended
      // the round.
      FRoundEnded = false;
      if (n == 1) DoubleUp->CallCard(0);
      if (n == 3) DoubleUp->CallCard(1);
      // The middle button makes the winning call for the developer only: for a player it
      // would turn the gamble into a sure doubling.
      if (n == 2 && DevMode()) DoubleUp->CallCard(DoubleUp->RightChoice());
      break;
    default:
      break;
  }
}

void TSlots::Spin() {
  if (State == SlotStateSpinning) {
    // A second SPIN during a spin stops every column and waits for the reels.
    StopAll();
    return;
  }
  if (State != GameStateIdle) return;
  // An automatic next spin asked for inside a round runs when that round has returned, so that
  // a long automatic session does not nest one round inside the other.
  if (FSpinDepth > 0) {
    FAutoSpinPending = true;
    return;
  }
  ++FSpinDepth;
  do {
    FAutoSpinPending = false;
    PlayRound();
  } while (FAutoSpinPending && AutoPlay && State == GameStateIdle && !(Host && Host->Terminated()));
  FAutoSpinPending = false;
  --FSpinDepth;
}

void TSlots::PlayRound() {
  TSlotsData& d = *SlotsData;
  // When no symbol matches kind 0 there is no strip to spin, so the round is refused before
  // anything is taken.
  if (!CanSpin()) {
    Log("ERROR: " + (GameInfo ? GameInfo->IDStr : std::string("slot machine")) +
        ": no symbol can be placed on a strip; the spin is refused");
    return;
  }
  const int32_t bet = d.Bet1 + d.Bet2;
  // No bet, too little credit, or a win not yet taken or gambled: the machine stays as it is.
  if (bet == 0 || d.Credit < static_cast<uint32_t>(bet) || d.Win != 0) {
    ShowCredit();
    return;
  }
  State = SlotStateSpinning;
  ShowBets();
  Results->Stop();
  Demo->Stop();
  ShowMessage("");
  PrepareReels();
  for (TSlotLine& line : Lines) line.WinCode = 0;
  for (int32_t i = 1; i <= Scene->ReelCount; ++i) {
    Reel(i)->WinMark = false;
    Reel(i)->PoolMark = false;
  }
  ClearHighlights();
  d.ClearBonusGames();
  d.BetStarted = false;
  TakeBet();
  d.InBonusGame = false;
  // Fresh strips are drawn for this spin; the reels start from the rest position that PrepareReels
  // set above.
  FillStrips(0);
  SpinAll(0);

  // Pots grow from the shown symbols before pools are paid and the lines evaluated. CheckStages
  // runs after Evaluate because the evaluation can raise the collect stage past 5.
  GrowBonuses();
  if (Options & optPools) PayPools();
  // A negative result from the evaluator counts as no win.
  d.Win = static_cast<uint32_t>(std::max(0, Evaluate()));
  ShowWin();
  ShowCommands();
  CheckStages();
  Results->Start();
  ++RoundsPlayed;
  if (d.Win > 0) {
    ShowMessage("WIN");
    State = SlotStateWin;
    ShowCommands();
    // Autoplay takes each win at once, so it does not gamble.
    if (AutoPlay) TakeWin();
  } else {
    d.CountHand("HAND_NOTHING");
    PlaySound("SND_SLOTNOWIN");
    ShowMessage("GAME OVER");
    State = GameStateIdle;
    if (OnRoundEnd) OnRoundEnd(this);
    // PlayRound runs inside Spin's loop, so this call only sets FAutoSpinPending; the next round
    // starts after this one has returned.
    if (AutoPlay) Spin();
  }
}

void TSlots::StartSlotDoubleUp() {
  // Deals DoubleUpCardCount distinct card values into entries 1 onward of DoubleUpCards, redrawing
  // any value already dealt. It then swaps the reels panel for the double-up panel. The busy state
  // during the deal stops the commands that check State from acting.
  if (State != SlotStateWin) return;
  State = GameStateBusy;
  Results->Stop();
  TSlotsData& d = *SlotsData;
  for (int32_t i = 1; i <= DoubleUpCardCount; ++i) {
    int32_t card = 0;
    bool repeat = true;
    while (repeat) {
      card = static_cast<int32_t>(Random(52)) + 1;
      repeat = false;
      for (int32_t j = 1; j < i; ++j)
        repeat = repeat || d.DoubleUpCards[static_cast<size_t>(j)] == card;
    }
    d.DoubleUpCards[static_cast<size_t>(i)] = card;
    if (TLxCard* c = Scene->DupCard(i)) c->SetValue(card);
  }
  FRoundEnded = false;
  DoubleUp->StartDoubleUp(0, false);
  Scene->pnlDoubleUp->SetVisible(true);
  Scene->ReelsPanel->SetVisible(false);
  State = SlotStateDoubleUp;
  ShowCommands();
}

void TSlots::TakeWin() {
  // Only the double-up collects while the machine is busy (CASH and the automatic take come in
  // states 5 and 7); its OnFinished ends that round once its last pause is over.
  const bool doubleUpCollects = State == GameStateBusy;
  // Busy while the win counts over: AddBet, Spin, Cash and HoldPressed all do nothing in this
  // state.
  State = GameStateBusy;
  Results->Stop();
  DoubleUp->ShowActive(false);
  TSlotsData& d = *SlotsData;
  // The win is the credit's the moment it starts counting over.
  d.Credit += d.Win;
  d.Win = 0;
  if (!AutoPlay && !NoPauses) CountUp(Scene->lblWinV, Scene->lblCreditV, -1);
  ShowCredit();
  ShowWin();
  ShowCommands();
  ClearHighlights();
  if (!doubleUpCollects) EndRound();
}

void TSlots::Close() {
  TLxGame::Close();
  Demo->Stop();
  Results->Stop();
}

void TSlots::EndRound() {
  // Set first; the double-up's OnFinished checks this flag and then does not end the round again.
  FRoundEnded = true;
  LeaveDoubleUp();
  TSlotsData& d = *SlotsData;
  // Queued bonus games run before the machine goes idle. Each finished game comes back through
  // EndRound, which starts the next queued one or, with none left, goes on below.
  if (d.BonusGameCount() > 0) {
    PlayBonusGames();
    return;
  }
  d.InBonusGame = false;
  if (Scene->lblBonusSpinCount) Scene->lblBonusSpinCount->SetVisible(false);
  for (int32_t i = 1; i <= Scene->ReelCount; ++i)
    for (int32_t e = 1; e <= 3; ++e) Reel(i)->StopCustomEffect(e, true);
  if (!NoPauses) RenderNow();
  if (CanSpin() && !AutoPlay) Demo->Start();
  ShowMessage("PRESS SPIN TO START");
  State = GameStateIdle;
  ShowCommands();
  if (OnRoundEnd) OnRoundEnd(this);
  if (AutoPlay) Spin();
}

void TSlots::ShowCommands() {
  // SPIN and the BET buttons wait while a win is pending or gambled; HOLD 2 makes no call for a
  // player in the double-up (see HoldPressed).
  const bool doubleUp = Scene->pnlDoubleUp->Visible();
  const bool roundOpen = SlotsData->Win != 0 || doubleUp;
  for (TLxButton* button : {Scene->btnSpin, Scene->btnBet1, Scene->btnBet2})
    SetCommandLive(button, !roundOpen);
  SetCommandLive(Scene->HoldButtons[2], !doubleUp || DevMode());
  // The hint line names what a HOLD button does after a win. Its calls are those the poker
  // machines make with HOLD 2 and HOLD 4.
  const auto call = [&](int32_t pokerPosition) {
    return doubleUp ? "DOUBLE UP: " + DoubleUpCallText(SlotsData->DoubleUpKind, 0, pokerPosition)
                    : std::string();
  };
  Scene->HoldButtons[1]->Hint = call(2);
  Scene->HoldButtons[2]->Hint = State == SlotStateWin ? "DOUBLE UP" : "";
  Scene->HoldButtons[3]->Hint = call(4);
}

void TSlots::LeaveDoubleUp() {
  if (!Scene->pnlDoubleUp->Visible()) return;
  // A lost call's card and word stay a moment (a won row and CASH have shown theirs during
  // their own pauses); then the reels, as the last spin left them, take the panel's place.
  if (Scene->lblDupHit->Visible()) Wait(LostCallShownMs);
  Scene->pnlDoubleUp->SetVisible(false);
  Scene->ReelsPanel->SetVisible(true);
  // The gambled win's lines and cells are no longer a win.
  ClearHighlights();
  ShowCommands();
}

// ---- reels ----

void TSlots::FillStrip(int32_t kind, TLxReel* reel) {
  // Kinds 0 to 4 index KindMasks; any other kind leaves the strip untouched.
  if (!reel || kind < 0 || kind > 4) return;
  reel->Strip.clear();
  const uint8_t mask = KindMasks[static_cast<size_t>(kind)];
  // Weights and masks are read back from the symbol objects on every fill, so the draws follow
  // those objects' current values.
  for (int32_t n = 1; n <= SymbolSlotCount; ++n) {
    FWeights[static_cast<size_t>(n)] = Symbols[static_cast<size_t>(n)]->Weight;
    FMasks[static_cast<size_t>(n)] = Symbols[static_cast<size_t>(n)]->GroupMask;
  }
  if (!StripCanFill(FMasks, mask)) {
    Log("ERROR: spin kind " + IntToStr(kind) + " cannot fill a strip of " +
        (GameInfo ? GameInfo->IDStr : std::string("this machine")));
    return;
  }
  // Forced patterns apply only to paid spins, which are kind 0.
  const int32_t forced = kind == 0 ? CurrentForcedPattern() : 0;
  for (int32_t i = 1; i <= StripLength; ++i) {
    int32_t n = DrawStripSlot(kind, mask, FMasks, FWeights);
    // Only the strip's first entry is forced, and the reel's Tag is passed as the pattern's cell.
    // A result outside 1 to SymbolSlotCount, such as 0 for a cell the pattern does not cover,
    // keeps the drawn slot.
    if (i == 1 && forced > 0) {
      const int32_t f = ForcedPatternSlot(forced, reel->Tag, SlotsData->PoolSymbol,
                                          SlotsData->BellSymbol, SlotsData->CollectBonusStage);
      if (f >= 1 && f <= SymbolSlotCount) n = f;
    }
    reel->Strip.push_back(Symbols[static_cast<size_t>(n)]);
  }
}

void TSlots::FillStrips(int32_t kind) {
  for (int32_t i = 1; i <= Scene->ReelCount; ++i) FillStrip(kind, Reel(i));
}

void TSlots::WaitForLastRow() {
  // Index of the first reel in the last row. With 9 reels in 3 columns that is 7, so reels 7 to 9
  // are waited for; a 1x3 layout waits for every reel from 1.
  const int32_t last = Layout == Layout1x3 ? 1 : Scene->ReelCount - GridColumns(Layout) + 1;
  const auto lastRowSpinning = [&] {
    for (int32_t i = last; i <= Scene->ReelCount; ++i)
      if (Reel(i)->Spinning) return true;
    return false;
  };
  // Reels move as they are painted; without a window (or a scene that is not shown) they are
  // stepped here, so that no spin waits for frames that never come.
  int32_t passes = 0;
  // Leaves when HandleMessage returns false. Every reel is forced to rest once the last row has
  // spun more than MaxSpinFrames frames, or the loop has made 50 times that many passes, so a reel
  // that never settles cannot hold the round.
  while (lastRowSpinning()) {
    const bool painted = Host && Scene->IsShowing();
    if (painted) {
      if (!HandleMessage()) break;
    } else {
      for (int32_t i = 1; i <= Scene->ReelCount; ++i) Reel(i)->StepMotion();
    }
    int32_t frames = 0;
    for (int32_t i = last; i <= Scene->ReelCount; ++i)
      frames = std::max(frames, Reel(i)->SpinFrames);
    if (frames > MaxSpinFrames || ++passes > 50 * MaxSpinFrames) {
      Log("ERROR: the reels did not come to rest; they stop where they are");
      for (int32_t i = 1; i <= Scene->ReelCount; ++i) Reel(i)->ForceRest();
      break;
    }
  }
}

void TSlots::SpinAll(int32_t kind) {
  PlaySound("SND_SLOTSPIN");
  for (int32_t i = 1; i <= Scene->ReelCount; ++i) Reel(i)->StartSpin();
  WaitForLastRow();
  // After a forced spin the reels return to Position 0, where FillStrip placed the forced symbols.
  if (kind == 0 && CurrentForcedPattern() > 0) ResetReels();
  PlaySound("SND_SLOTSPINEND");
}

void TSlots::StopColumn(int32_t column) {
  // Column c covers reels c, c + columns, c + 2 × columns and so on: with 3 columns, column 2 is
  // reels 2, 5 and 8. A 5 ms pause separates the rows, with none after row 3.
  const int32_t columns = GridColumns(Layout), rows = GridRows(Layout);
  if (column < 1 || column > columns) return;
  for (int32_t row = 1; row <= rows; ++row) {
    TLxReel* reel = Reel(column + (row - 1) * columns);
    if (!reel) continue;
    reel->HurryStop();
    if (row != 3) Wait(5);
  }
}

void TSlots::StopAll() {
  for (int32_t c = 1; c <= GridColumns(Layout); ++c) StopColumn(c);
  WaitForLastRow();
}

void TSlots::ResetReels() {
  for (int32_t i = 1; i <= Scene->ReelCount; ++i) Reel(i)->ResetReel();
}

// ---- displays ----

void TSlots::ShowMessage(const std::string& text) {
  Scene->ShowMessage(text);
}

void TSlots::SetLabel(TLxLabel* label, int32_t value) {
  if (label) label->SetCaption(IntToStr(value));
}

void TSlots::ShowBets() {
  SetLabel(Scene->lblBet1V, SlotsData->Bet1);
  SetLabel(Scene->lblBet2V, SlotsData->Bet2);
  for (TSlotLine& line : Lines) SetLabel(line.BetLabel, line.LineBet);
}

void TSlots::ClearHighlights() {
  if (Scene->lblMessage) Scene->lblMessage->SetBlink(false);
  for (int32_t k = 1; k <= Scene->MarkerCount; ++k) {
    TLxLine* marker = Scene->LineMarkers[static_cast<size_t>(k)];
    marker->HideCountdown = -1;
    marker->SetVisible(false);
  }
  for (int32_t i = 1; i <= Scene->ReelCount; ++i) {
    Scene->ReelFrames[static_cast<size_t>(i)]->StopCustomEffect(1, true);
    Scene->ReelFrames[static_cast<size_t>(i)]->StopCustomEffect(2, true);
    Reel(i)->SetSymbolBlink(false);
  }
}

void TSlots::PrepareReels() {
  Scene->ReelsPanel->SetVisible(true);
  Scene->pnlDoubleUp->SetVisible(false);
  for (int32_t k = 1; k <= Scene->MarkerCount; ++k) {
    Scene->LineMarkers[static_cast<size_t>(k)]->HideCountdown = -1;
    Scene->LineMarkers[static_cast<size_t>(k)]->SetVisible(false);
  }
  FillStrips(0);
  ResetReels();
}

void TSlots::ShowCollectDisplay() {
  if (!(Options & optCollectBonus) || !Scene) return;
  const TSlotsData& d = *SlotsData;
  // Only the picture is limited: a collect line raises the stored stage past 5 during the
  // evaluation, and the stage check after it must still see that to pay the pot.
  const int32_t stage = std::clamp(d.CollectBonusStage, 1, 5);
  SetLabel(Scene->lblCollectBonusValue, d.CollectBonusValue);
  for (int32_t k = 1; k <= 5; ++k) {
    TLxImage* image = Scene->imgCollectBonus[static_cast<size_t>(k)];
    if (!image) continue;
    // Every stage up to the current one is lit, and only the current one gets a border.
    if (k <= stage)
      image->StartCustomEffect(1);
    else
      image->StopCustomEffect(1, true);
    image->Border = k == stage;
  }
}

void TSlots::ShowBonusDisplays() {
  TSlotsData& d = *SlotsData;
  if (Options & optCherryBonus) SetLabel(Scene->lblCherryBonusStage, d.CherryBonusStage);
  if (Options & optBellBonus) {
    SetLabel(Scene->lblBellBonusStage, d.BellBonusStage);
    SetLabel(Scene->lblBellBonusValue, d.BellBonusValue);
  }
  if (Options & optBarSumBonus) SetLabel(Scene->lblBarSumBonusValue, d.BarSumBonusValue);
  if (Options & optPools) {
    SetLabel(Scene->lblPoolV[1], d.Pool1Value);
    SetLabel(Scene->lblPoolV[2], d.Pool2Value);
    SetLabel(Scene->lblPoolV[3], d.Pool3Value);
  }
  ShowCollectDisplay();
}

// Returns how many reels carry a win mark; the message blinks even when none do.
int32_t TSlots::ShowScreenWin() {
  ClearHighlights();
  if (Scene->lblMessage) Scene->lblMessage->SetBlink(true);
  int32_t count = 0;
  for (int32_t i = 1; i <= Scene->ReelCount; ++i) {
    if (!Reel(i)->WinMark) continue;
    Scene->ReelFrames[static_cast<size_t>(i)]->StartCustomEffect(1);
    ++count;
  }
  return count;
}

// Returns how many lines carry a win code, after showing their markers.
int32_t TSlots::ShowWinningLines() {
  ClearHighlights();
  int32_t count = 0;
  for (TSlotLine& line : Lines) {
    if (line.WinCode == 0) continue;
    for (TLxLine* marker : line.Markers)
      if (marker) marker->SetVisible(true);
    ++count;
  }
  return count;
}

// ---- evaluation ----

void TSlots::BlinkImage(const std::string& name, uint32_t ms) {
  TLxCustomControl* image = Scene->FindControl(name);
  if (image) image->SetBlink(true);
  Wait(ms);
  if (image) image->SetBlink(false);
}

// line is a 0-based index into Lines; an index outside it blinks the image alone.
void TSlots::BlinkWithLine(const std::string& name, int32_t line, uint32_t ms) {
  TLxCustomControl* image = Scene->FindControl(name);
  std::vector<TLxReel*> cells;
  if (line >= 0 && line < static_cast<int32_t>(Lines.size()))
    cells = Lines[static_cast<size_t>(line)].Cells;
  if (image) image->SetBlink(true);
  for (TLxReel* reel : cells)
    if (reel) reel->SetSymbolBlink(true);
  Wait(ms);
  if (image) image->SetBlink(false);
  for (TLxReel* reel : cells)
    if (reel) reel->SetSymbolBlink(false);
}

void TSlots::CountHand(const std::string& handId) {
  SlotsData->CountHand(handId);
}

void TSlots::SetInfo(const std::string& text) {
  if (Scene->lblInfo) Scene->lblInfo->SetCaption(text);
}

void TSlots::PayPot(TLxLabel* label, int32_t& value, int32_t resetTo) {
  ShowMessage("POOL");
  // Paid and reset before the count-up, which only shows what has moved.
  if (value > 0) SlotsData->Credit += static_cast<uint32_t>(value);
  value = resetTo;
  if (label && !NoPauses) CountUp(label, Scene->lblCreditV, -1);
  SetLabel(label, resetTo);
  ShowCredit();
}

void TSlots::PayBarSum(int32_t line) {
  BlinkWithLine("IMG_BARSUMBONUS", line, 2000);
  // Once paid, the bar-sum pot restarts at 7.
  PayPot(Scene->lblBarSumBonusValue, SlotsData->BarSumBonusValue, 7);
}

// Cells go to the evaluator in reel order, with an empty cell where a reel has no symbol. Win
// codes are copied back by line index, and lines beyond the evaluator's codes keep their previous
// code. Reel i takes WinMarks[i - 1], or false where there is no such entry.
int32_t TSlots::Evaluate() {
  std::vector<TSlotCell> cells;
  for (int32_t i = 1; i <= Scene->ReelCount; ++i) {
    TLxReelItemInfo* s = Reel(i)->CurrentSymbol();
    cells.push_back(s ? TSlotCell{s->SymbolID, s->GroupMask, s->LineHandCode} : TSlotCell{});
  }
  std::vector<int32_t> lineBets;
  for (const TSlotLine& line : Lines) lineBets.push_back(line.LineBet);
  // Without game info, the machine is evaluated against a default-constructed one.
  static const TGameInfo emptyInfo;
  TSlotEvaluator eval(GameInfo ? *GameInfo : emptyInfo, *Setup, *SlotsData, this);
  const int32_t win = eval.Evaluate(cells, lineBets);
  for (size_t k = 0; k < Lines.size() && k < eval.WinCodes.size(); ++k)
    Lines[k].WinCode = eval.WinCodes[k];
  for (int32_t i = 1; i <= Scene->ReelCount; ++i)
    Reel(i)->WinMark = static_cast<size_t>(i - 1) < eval.WinMarks.size() &&
                       eval.WinMarks[static_cast<size_t>(i - 1)];
  ShowBonusDisplays();
  return win;
}

void TSlots::FlashFrame(int32_t cell) {
  if (cell < 1 || cell > Scene->ReelCount) return;
  TLxImage* frame = Scene->ReelFrames[static_cast<size_t>(cell)];
  frame->StartCustomEffect(1);
  Wait(500);
  frame->StopCustomEffect(1, true);
}

// Pots grow by the round's total bet when cell 5, the centre of a 3x3 grid, shows the matching
// symbol. The bell value grows by the bet, and the pools by bet, 2 × bet and 3 × bet (a 10-coin
// bet adds 10, 20 and 30), each held at its cap. The collect value grows when that cell shows the
// identifier equal to the current collect stage.
void TSlots::GrowBonuses() {
  TSlotsData& d = *SlotsData;
  const int32_t bet = d.Bet1 + d.Bet2;
  const int32_t centre = CellSymbol(5);
  bool grown = false;
  if ((Options & optBellBonus) && Reel(5) && centre == d.BellSymbol) {
    d.BellBonusValue = std::min(d.BellBonusValue + bet, d.BellValueCap);
    grown = true;
  }
  if ((Options & optPools) && Reel(5) && centre == d.PoolSymbol) {
    d.Pool1Value = std::min(d.Pool1Value + bet, d.Pool1Cap);
    d.Pool2Value = std::min(d.Pool2Value + 2 * bet, d.Pool2Cap);
    d.Pool3Value = std::min(d.Pool3Value + 3 * bet, d.Pool3Cap);
    grown = true;
  }
  if ((Options & optCollectBonus) && Reel(5) && centre == d.CollectBonusStage) {
    d.CollectBonusValue = std::clamp(d.CollectBonusValue + bet, 0, 1000000);
    grown = true;
  }
  if (Options & optBarSumBonus) {
    // Each cell showing identifier 31 adds the bet once and flashes on its own, so three such
    // cells add three bets.
    for (int32_t i = 1; i <= Scene->ReelCount; ++i) {
      if (CellSymbol(i) != 31) continue;
      d.BarSumBonusValue += bet;
      SetLabel(Scene->lblBarSumBonusValue, d.BarSumBonusValue);
      PlaySound("SND_SLOTPOOLADD");
      FlashFrame(i);
    }
  }
  ShowBonusDisplays();
  if (grown) {
    PlaySound("SND_SLOTPOOLADD");
    FlashFrame(5);
  }
}

// Marks and blinks the pool's cells, pays the whole pool into the credit, and restarts the pool at
// 1.
void TSlots::PayPool(int32_t pool, const std::vector<int32_t>& cells) {
  TSlotsData& d = *SlotsData;
  for (int32_t c : cells) Reel(c)->PoolMark = true;
  ShowMessage("POOL");
  ClearHighlights();
  if (Scene->lblMessage) Scene->lblMessage->SetBlink(true);
  for (int32_t i = 1; i <= Scene->ReelCount; ++i) {
    if (!Reel(i)->PoolMark) continue;
    Reel(i)->SetSymbolBlink(true);
    Scene->ReelFrames[static_cast<size_t>(i)]->StartCustomEffect(2);
  }
  PlaySound("SND_SLOTBAR");
  // Pools 1 and 2 pick their own value; any other number takes pool 3.
  int32_t& value = pool == 1 ? d.Pool1Value : pool == 2 ? d.Pool2Value : d.Pool3Value;
  TLxLabel* label = Scene->lblPoolV[static_cast<size_t>(pool)];
  if (value > 0) d.Credit += static_cast<uint32_t>(value);
  value = 1;
  if (label && !NoPauses) CountUp(label, Scene->lblCreditV, -1);
  SetLabel(label, 1);
  ShowCredit();
  ClearHighlights();
}

void TSlots::PayPools() {
  for (int32_t i = 1; i <= Scene->ReelCount; ++i) Reel(i)->PoolMark = false;
  const int32_t pool = SlotsData->PoolSymbol;
  // Pools pay only on a 3x3 grid with a pool symbol set.
  if (pool == 0 || Layout != Layout3x3) return;
  const auto all = [&](std::initializer_list<int32_t> cells) {
    for (int32_t c : cells)
      if (CellSymbol(c) != pool) return false;
    return true;
  };
  // Each shape is checked on its own: row 4-5-6, the diamond 2-4-6-8 and the cross 1-3-5-7-9. A
  // grid full of the pool symbol therefore pays all three pools.
  if (all({4, 5, 6})) PayPool(1, {4, 5, 6});
  if (all({2, 4, 6, 8})) PayPool(2, {2, 4, 6, 8});
  if (all({1, 3, 5, 7, 9})) PayPool(3, {1, 3, 5, 7, 9});
}

void TSlots::CheckStages() {
  // A cherry or bell stage that has fallen below 1 queues its bonus game and is refilled by its
  // refill amount, and the bell also pays its pot and restarts it at 1. A collect stage past 5
  // pays the collect pot and returns to stage 1.
  TSlotsData& d = *SlotsData;
  if (Options & optCherryBonus) {
    if (d.CherryBonusStage < 1) {
      d.QueueBonusGame(bgCherry);
      d.CherryBonusStage += d.CherryStageRefill;
      SetLabel(Scene->lblCherryBonusStage, d.CherryBonusStage);
      PlaySound("SND_SLOTBAR");
      BlinkImage("IMG_CHERRYBONUS", 2000);
    }
    SetLabel(Scene->lblCherryBonusStage, d.CherryBonusStage);
  }
  if (Options & optBellBonus) {
    if (d.BellBonusStage < 1) {
      d.QueueBonusGame(bgBell);
      d.BellBonusStage += d.BellStageRefill;
      SetLabel(Scene->lblBellBonusStage, d.BellBonusStage);
      PlaySound("SND_SLOTBAR");
      if (Scene->imgBellBonus) Scene->imgBellBonus->SetBlink(true);
      Wait(2000);
      PayPot(Scene->lblBellBonusValue, d.BellBonusValue, 1);
      ClearHighlights();
      if (Scene->imgBellBonus) Scene->imgBellBonus->SetBlink(false);
    }
    SetLabel(Scene->lblBellBonusStage, d.BellBonusStage);
  }
  if (Options & optCollectBonus) {
    if (d.CollectBonusStage > 5) {
      PlaySound("SND_SLOTBAR");
      if (Scene->lblCollectBonusValue) Scene->lblCollectBonusValue->SetBlink(true);
      Wait(2000);
      PayPot(Scene->lblCollectBonusValue, d.CollectBonusValue, 1);
      d.CollectBonusStage = 1;
      if (Scene->lblCollectBonusValue) Scene->lblCollectBonusValue->SetBlink(false);
    }
    ShowCollectDisplay();
  }
}

// ---- bonus games ----

void TSlots::PlayBonusGames() {
  // Plays the free spins of the last queued game one at a time, by recursion. With GamesLeft above
  // 0 it spins once, counts down, and on no win either goes on or ends the round. With GamesLeft
  // at 0 it pauses, and StartBonusGame loads the game's spin count. A win halts the chain until
  // TakeWin, whose EndRound resumes it.
  TSlotsData& d = *SlotsData;
  if (d.BonusGameCount() == 0) {
    d.InBonusGame = false;
    return;
  }
  State = SlotStateSpinning;
  d.InBonusGame = true;
  if (d.GamesLeft > 0) {
    if (TLxLabel* counter = Scene->lblBonusSpinCount) {
      // One game left reads LAST GAME; three read 3 GAMES LEFT.
      counter->SetCaption(d.GamesLeft == 1 ? std::string("LAST GAME")
                                           : IntToStr(d.GamesLeft) + " GAMES LEFT");
      counter->SetVisible(true);
    }
    BonusSpin(d.LastBonusGame());
    d.GamesLeft -= 1;
    // A game leaves the queue once its last spin is played, so LastBonusGame then names the next
    // one.
    if (d.GamesLeft <= 0) d.RemoveLastBonusGame();
    ++RoundsPlayed;
    if (OnRoundEnd) OnRoundEnd(this);
    if (d.Win == 0) {
      if (d.GamesLeft <= 0)
        EndRound();
      else
        PlayBonusGames();
    } else if (AutoPlay) {
      TakeWin();
    }
    return;
  }
  Wait(1000);
  StartBonusGame(d.LastBonusGame());
}

void TSlots::StartBonusGame(int32_t game) {
  TBonusGameDef def;
  // An unknown game only logs an error.
  if (!BonusGameDefOf(game, def)) {
    Log("ERROR : Unknown bonus game");
    return;
  }
  for (int32_t i = 1; i <= Scene->ReelCount; ++i) {
    for (int32_t e = 1; e <= 3; ++e) Reel(i)->StopCustomEffect(e, true);
    // Each reel shows the game's effect for the whole run; EndRound clears effects 1 to 3 again.
    Reel(i)->StartCustomEffect(def.ReelEffect);
  }
  SlotsData->GamesLeft = def.FreeSpins;
  PlayBonusGames();
}

// A free spin: no stake is taken, and both the strips and the spin use the game's spin kind.
void TSlots::BonusSpin(TBonusGame game) {
  TBonusGameDef def;
  if (!BonusGameDefOf(game, def)) return;
  // After a gambled win the double-up panel is still up; it stays for two seconds before the reels
  // return.
  if (Scene->pnlDoubleUp->Visible()) {
    Wait(2000);
    Scene->ReelsPanel->SetVisible(true);
    Scene->pnlDoubleUp->SetVisible(false);
  }
  // The last win's word goes with the free spin, as it does with a paid one.
  ShowMessage("");
  for (TSlotLine& line : Lines) line.WinCode = 0;
  for (int32_t i = 1; i <= Scene->ReelCount; ++i) {
    Reel(i)->WinMark = false;
    Reel(i)->PoolMark = false;
  }
  ClearHighlights();
  FillStrips(def.SpinKind);
  SpinAll(def.SpinKind);
  TSlotsData& d = *SlotsData;
  d.Win = static_cast<uint32_t>(std::max(0, Evaluate()));
  ShowWin();
  ShowCommands();
  Results->Start();
  if (d.Win > 0) {
    ShowMessage("WIN");
    State = SlotStateWin;
    ShowCommands();
  } else {
    ShowMessage("GAME OVER");
    // A lost free spin pauses so that its word is seen before the next spin.
    Wait(2000);
  }
}

}  // namespace lx
