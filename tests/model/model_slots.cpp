/*
 * Simulates a slot-machine round: it fills reel strips from one generator, reads every cell at a
 * single strip position, pays lines and screen patterns, grows and pays the bonus pots, runs
 * queued bonus games and plays the double-up. A round flows from Spin to Evaluate (EvaluateLine
 * for each bet line, then EvaluateScreen) to CheckStages; a win waits in state 5 for Cash or Hold,
 * and both TakeWin and the end of a double-up go through EndRound into PlayBonusGames while the
 * Queue holds games. Every draw advances the same generator, so the order of the FillStrips, Hold
 * and Reopen calls decides which numbers each later draw sees.
 */
#include "model/model_slots.h"

#include <algorithm>
#include <tuple>

namespace lx::model {

namespace {

// One bit per symbol family, so a mask can combine families: 30 is normal, cherry, bar and seven.
constexpr int32_t kNormal = 2, kCherry = 4, kBar = 8, kSeven = 16, kEmpty = 32, kBonus = 64;
// Option bits.
constexpr int32_t kPools = 6, kBar1 = 7, kBar2 = 8, kBar3 = 9, kBellBonus = 10, kCherryBonus = 11,
                  kBarSum = 12, kCollect = 13;
// Every strip is filled to exactly this length, and the rest position wraps from 0 to 99.
constexpr int32_t kStripLength = 100;
constexpr int32_t kCherrySymbol = 11;
enum { bgBar = 0, bgBell = 1, bgCherry = 2, bgCollect = 3 };

struct TSymbol {
  int32_t Id = 0, Group = 0, Code = 0, Weight = 100;
};

// The symbol of a slot, before the machine's counts decide which groups it uses.
TSymbol SymbolOfSlot(int32_t n) {
  // Slot numbers run 1..59 in blocks of ten per family, and Code is the hand code for three in a
  // line; e.g. slot 23 is bar code 73 (HAND_BAR3LINE) with weight 30. The bonus slot 51 shows Id
  // 50, and any number outside the blocks gets group 0, which no mask accepts.
  if (n >= 1 && n <= 6) return {n, kNormal, 30 + n, 100};
  if (n >= 11 && n <= 13) return {n, kCherry, 30 + n, 100};
  if (n >= 21 && n <= 26) return {n, kBar, 50 + n, n <= 22 ? 100 : 30};
  if (n >= 31 && n <= 33) return {n, kSeven, 20 + n, 10};
  if (n >= 41 && n <= 43) return {n, kEmpty, 0, 100};
  if (n == 51) return {50, kBonus, 91, 100};
  return {};
}

struct TLineDef {
  std::vector<int32_t> Cells;
  int32_t Group;
};

// Cells are numbered row by row, 1..9 on the 3 x 3 grid and 1..15 on the 3 x 5 screen. Group-1
// lines run left to right, top to bottom or corner to corner, and group 2 repeats them reversed.
// Layout 0 is the grid, 1 the single row, and any other value the wide screen.
const std::vector<TLineDef>& LinesOf(int32_t layout) {
  static const std::vector<TLineDef> grid = {
      {{1, 2, 3}, 1}, {{4, 5, 6}, 1}, {{7, 8, 9}, 1}, {{1, 4, 7}, 1},
      {{2, 5, 8}, 1}, {{3, 6, 9}, 1}, {{1, 5, 9}, 1}, {{7, 5, 3}, 1},
      {{3, 2, 1}, 2}, {{6, 5, 4}, 2}, {{9, 8, 7}, 2}, {{7, 4, 1}, 2},
      {{8, 5, 2}, 2}, {{9, 6, 3}, 2}, {{3, 5, 7}, 2}, {{9, 5, 1}, 2}};
  static const std::vector<TLineDef> row = {{{1, 2, 3}, 1}, {{3, 2, 1}, 2}};
  static const std::vector<TLineDef> wide = {
      {{1, 2, 3, 4, 5}, 1},      {{6, 7, 8, 9, 10}, 1},   {{11, 12, 13, 14, 15}, 1},
      {{1, 2, 8, 14, 15}, 1},    {{11, 12, 8, 4, 5}, 1},  {{1, 2, 8, 4, 5}, 1},
      {{11, 12, 8, 14, 15}, 1},  {{5, 4, 3, 2, 1}, 2},    {{10, 9, 8, 7, 6}, 2},
      {{15, 14, 13, 12, 11}, 2}, {{15, 14, 8, 2, 1}, 2},  {{5, 4, 8, 12, 11}, 2},
      {{5, 4, 8, 2, 1}, 2},      {{15, 14, 8, 12, 11}, 2}};
  return layout == 0 ? grid : layout == 1 ? row : wide;
}

std::vector<int32_t> BetOrder(int32_t layout, int32_t button) {
  if (layout == 0)
    return button == 1 ? std::vector<int32_t>{2, 1, 3, 7, 8, 4, 5, 6}
                       : std::vector<int32_t>{10, 9, 11, 15, 16, 12, 13, 14};
  if (layout == 1) return {button};
  return button == 1 ? std::vector<int32_t>{2, 1, 3, 4, 5, 6, 7}
                     : std::vector<int32_t>{9, 8, 10, 12, 11, 13, 14};
}

}  // namespace

// Each known type sets the whole configuration at once, an unknown type keeps the defaults, and
// every result gets the given pay table.
TSlotGame SlotGameOf(int32_t type, TPays pays) {
  TSlotGame g;
  switch (type) {
    case 31:
      g = {31, 0, 98, 0, 4, 0, {6, 1, 3, 3, 1}, {30, 120, 120, 52, 0}, 0x0F82, {}};
      break;
    case 32:
      g = {32, 0, 128, 0, 4, 5, {6, 1, 3, 3, 1}, {30, 120, 120, 52, 0}, 0x0CC2, {}};
      break;
    case 33:
      g = {33, 0, 98, 0, 4, 0, {5, 1, 3, 1, 1}, {22, 0, 0, 0, 120}, 0x2002, {}};
      break;
    case 34:
      g = {34, 0, 98, 1, 5, 0, {5, 1, 6, 1, 1}, {30, 120, 120, 52, 0}, 0x1C02, {}};
      break;
    case 41:
      g = {41, 1, 98, 1, 0, 0, {6, 1, 0, 0, 0}, {30, 0, 0, 0, 0}, 0x0004, {}};
      break;
    case 51:
      g = {51, 2, 98, 0, 0, 0, {0, 0, 0, 0, 0}, {30, 0, 0, 0, 0}, 0x0008, {}};
      break;
    case 52:
      g = {52, 2, 98, 0, 0, 0, {0, 0, 0, 0, 0}, {30, 0, 0, 0, 0}, 0x0008, {}};
      break;
    default:
      break;
  }
  g.Pays = std::move(pays);
  return g;
}

// LineBets gets one entry per line of the layout and Strips one empty strip per cell, so SymbolAt
// reads 0 until the first fill. The motion below draws no random numbers.
TSlotModel::TSlotModel(TSlotGame game, int32_t reelHeight, uint32_t bank, uint32_t seed)
    : G(std::move(game)), Bank(bank) {
  Rng.Seed = seed;
  LineBets.assign(LinesOf(G.Layout).size(), 0);
  Strips.assign(static_cast<size_t>(Cells()), {});
  // The fixed motion of a reel from rest at position 0: 80 pixels a frame, slowing by one each
  // frame, then creeping at up to 4 until the symbol is centred; a symbol passes each time the
  // offset runs past half the reel.
  const int32_t item = reelHeight - 60, target = (reelHeight - item) / 2,
                threshold = reelHeight / 2;
  // E.g. a reel height of 120 gives an item of 60, a centred target offset of 30 and a threshold
  // of 60.
  int32_t position = 0, offset = target, speed = 80;
  bool spinning = true, settling = false;
  // The frame cap bounds the loop whatever the height.
  for (int32_t frame = 0; spinning && frame < 100000; ++frame) {
    if (speed > 0) {
      if (!settling) --speed;
      if (spinning && speed < 1) settling = true;
      if (settling) {
        if (offset == target) {
          spinning = settling = false;
          speed = 0;
        } else {
          const int32_t gap = target - offset;
          // Gaps of 1..3 are closed in one step; any other gap, a negative one included, moves the
          // offset by 4.
          speed = gap >= 1 && gap <= 3 ? gap : 4;
        }
      }
      offset += speed;
    }
    if (offset > threshold) {
      // Each passing symbol steps the position back by one, wrapping from 0 to 99, and pulls the
      // offset back by one item height.
      position = position == 0 ? kStripLength - 1 : position - 1;
      offset -= item;
    }
  }
  // Every spin sets the reels to this one position, so what a spin shows depends only on its
  // freshly filled strips.
  RestPosition = position;
  OpenCredit();
}

// True when at least one slot number 1..59 belongs to a family in the main mask; with every count
// at zero no slot qualifies.
bool TSlotModel::CanSpin() const {
  for (int32_t n = 1; n < 60; ++n)
    if (Group(n) & G.Masks[0]) return true;
  return false;
}

// A family's slot counts only among its first Counts entries: with a cherry count of 1, slot 11 is
// a cherry and slot 12 is group 0. The bonus slot is never limited.
int32_t TSlotModel::Group(int32_t n) const {
  const TSymbol s = SymbolOfSlot(n);
  const int32_t first[] = {1, 11, 21, 31, 41};
  const int32_t groups[] = {kNormal, kCherry, kBar, kSeven, kEmpty};
  if (s.Group == kBonus) return kBonus;
  for (size_t g = 0; g < 5; ++g)
    if (s.Group == groups[g]) return n < first[g] + G.Counts[g] ? s.Group : 0;
  return 0;
}

void TSlotModel::OpenCredit() {
  // With less than 100 in the bank nothing moves; otherwise exactly 100 goes to credit and is
  // counted in.
  if (Bank < 100) return;
  Bank -= 100;
  Credit += 100;
  CreditIn += 100;
}

void TSlotModel::Reopen() {
  Bank += Credit;
  CreditOut += Credit;
  Credit = 0;
  // The pots, the cherry and bell stages and the rest position are kept as they are; CollectStage
  // is only clamped into 1..5, while bets, the queue and the statistics are cleared.
  CollectStage = std::clamp(CollectStage, 1, 5);
  Bet1 = Bet2 = 0;
  BetStarted = false;
  std::fill(LineBets.begin(), LineBets.end(), 0);
  Queue.clear();
  InBonusGame = false;
  GamesLeft = 0;
  Hands.clear();
  CreditIn = CreditOut = 0;
  DupCards.fill(0);
  DupIndex = 0;
  State = 0;
  Win = 0;
  // The new machine makes its reels ready: fresh strips, every reel at position 0.
  if (CanSpin()) FillStrips(0);
  Position = 0;
  OpenCredit();
}

// Works only between rounds. The first press after a spin starts a new bet of one coin on the
// pressed button and clears the other; later presses add one coin each, up to MaxCoins per button.
void TSlotModel::AddBet(int32_t button) {
  if (State != 0) return;
  int32_t& coins = button == 1 ? Bet1 : Bet2;
  if (coins == G.MaxCoins) return;
  if (!BetStarted) {
    BetStarted = true;
    Bet1 = button == 1 ? 1 : 0;
    Bet2 = button == 2 ? 1 : 0;
  } else {
    ++coins;
  }
  std::fill(LineBets.begin(), LineBets.end(), 0);
  for (int32_t b = 1; b <= 2; ++b) {
    const std::vector<int32_t> order = BetOrder(G.Layout, b);
    for (int32_t i = 0; i < (b == 1 ? Bet1 : Bet2); ++i)
      ++LineBets[static_cast<size_t>(order[static_cast<size_t>(i) % order.size()] - 1)];
  }
  // A full bet on both buttons spins at once.
  if (Bet() == 2 * G.MaxCoins) Spin();
}

// kind indexes Masks: 0 for a normal spin, 1..4 for the bonus games. Range(1, 60) gives 1..59, and
// a number outside the mask is drawn again. A weight below 100 keeps a number only when Range(1,
// 99), which gives 1..98, is below the weight, so weight 10 keeps 9 draws in 98; each rejection
// still uses up draws.
void TSlotModel::FillStrips(int32_t kind) {
  const int32_t mask = G.Masks[static_cast<size_t>(kind)];
  for (auto& strip : Strips) {
    strip.clear();
    while (static_cast<int32_t>(strip.size()) < kStripLength) {
      const int32_t n = Rng.Range(1, 60);
      if (!(Group(n) & mask)) continue;
      // Bonus strips weigh every symbol 10, except the empty slot 41, which keeps its normal
      // weight, and, in kind 3, the cherry slot and the sevens, which get 30.
      int32_t w = 10;
      if (kind == 0 || n == 41)
        w = SymbolOfSlot(n).Weight;
      else if (kind == 3 && (n == 11 || (n >= 31 && n <= 33)))
        w = 30;
      if (w < 100 && Rng.Range(1, 99) >= w) continue;
      strip.push_back(n);
    }
  }
}

// Cells are 1-based, and all of them read the same Position, each in its own strip.
int32_t TSlotModel::SymbolAt(int32_t cell) const {
  const auto& strip = Strips[static_cast<size_t>(cell - 1)];
  return strip.empty() ? 0 : SymbolOfSlot(strip[static_cast<size_t>(Position)]).Id;
}

int32_t TSlotModel::GroupAt(int32_t cell) const {
  const auto& strip = Strips[static_cast<size_t>(cell - 1)];
  return strip.empty() ? 0 : Group(strip[static_cast<size_t>(Position)]);
}

void TSlotModel::Spin() {
  // Ignored outside state 0, with no bet, with too little credit or while a win is waiting.
  if (State != 0 || !CanSpin()) return;  // the 3 x 5 machines use no symbol: no spin
  if (Bet() == 0 || Credit < static_cast<uint32_t>(Bet()) || Win != 0) return;
  State = 4;
  FillStrips(0);  // the reels are made ready before the round's own strips
  Queue.clear();
  BetStarted = false;
  // The whole bet leaves credit before any pot pays, and the pot payouts below go straight to
  // credit, not to Win.
  Credit -= static_cast<uint32_t>(Bet());
  InBonusGame = false;
  FillStrips(0);
  Position = RestPosition;
  Spun = true;
  // The pots grow from the new screen before it is evaluated, so a pool paid on this spin already
  // includes this spin's growth.
  GrowBonuses();
  if (On(kPools)) PayPools();
  Win = static_cast<uint32_t>(Evaluate());
  // Stage bonuses are checked after all lines, so several cherry or bell lines in one spin are all
  // counted before the threshold test.
  CheckStages();
  if (Win > 0) {
    State = 5;
  } else {
    CountHand("HAND_NOTHING");
    State = 0;
  }
}

// Names are matched without regard to case, and a new name is appended, so rows keep the order in
// which hands first occurred.
void TSlotModel::CountHand(const std::string& hand) {
  for (auto& row : Hands)
    if (Upper(row.first) == Upper(hand)) {
      ++row.second;
      return;
    }
  Hands.emplace_back(hand, 1);
}

// Each bet line pays its code's pay times the coins on it, e.g. a pay of 5 with 2 coins adds 10;
// screen wins are added after the lines.
int32_t TSlotModel::Evaluate() {
  int32_t win = 0;
  for (size_t k = 0; k < LineBets.size(); ++k) {
    if (LineBets[k] <= 0) continue;
    const int32_t code = EvaluateLine(k);
    if (code == 0) continue;
    CountHand(G.Pays.HandOfCode(code));
    win += G.Pays.PayOfCode(code) * LineBets[k];
  }
  return win + EvaluateScreen();
}

int32_t TSlotModel::EvaluateLine(size_t line) {
  const TLineDef& def = LinesOf(G.Layout)[line];
  std::vector<int32_t> id, group;
  for (int32_t cell : def.Cells) {
    id.push_back(SymbolAt(cell));
    group.push_back(GroupAt(cell));
  }
  int32_t code = 0;
  const bool equal = std::all_of(id.begin(), id.end(), [&](int32_t s) { return s == id[0]; });
  // A line of one symbol takes its code from the slot table by Id and keeps it only if the table
  // pays it; the bonus triggers below fire even on an unpaid line.
  if (equal) {
    int32_t lineCode = 0;
    for (int32_t n = 1; n < 60; ++n)
      if (SymbolOfSlot(n).Id == id[0]) lineCode = SymbolOfSlot(n).Code;
    if (G.Pays.HasCode(lineCode)) code = lineCode;
    // Only group-1 lines in a normal spin queue bonus games; a collect line must show the normal
    // symbol whose number equals the current stage, and each such line moves the stage on by one.
    if (def.Group == 1 && !InBonusGame) {
      if (On(kCherryBonus) && id[0] == kCherrySymbol) Queue.push_back(bgCherry);
      if ((On(kBar1) && id[0] == 21) || (On(kBar2) && id[0] == 22) || (On(kBar3) && id[0] == 23))
        Queue.push_back(bgBar);
      if (On(kCollect) && CollectStage >= 1 && CollectStage <= 5 && id[0] == CollectStage) {
        Queue.push_back(bgCollect);
        ++CollectStage;
      }
    }
    // Bell lines count in both directions.
    if (!InBonusGame && On(kBellBonus) && id[0] == G.Bell) --BellStage;
    return code;
  }
  // A mixed line starting with a cherry gives CHERRYLINEF2 when the second symbol matches the
  // first, else CHERRYLINEF1, each only when paid; only an F2 line of the cherry symbol counts
  // down the cherry stage.
  if (group[0] == kCherry) {
    if (id[0] == id[1] && G.Pays.HasCode(44)) {
      if (On(kCherryBonus) && !InBonusGame && id[0] == kCherrySymbol) --CherryStage;
      return 44;
    }
    if (G.Pays.HasCode(45)) return 45;
  }
  // Any mix of bars in the first three cells pays the bar row. The bar-sum pot needs their symbol
  // numbers to add up to 67, e.g. 21 + 22 + 24; it then pays straight into credit and restarts at
  // 7.
  if (group[0] == kBar && group[1] == kBar && group[2] == kBar) {
    if (On(kBarSum) && def.Group == 1 && !InBonusGame && id[0] + id[1] + id[2] - 60 == 7) {
      Queue.push_back(bgBar);
      ++Seen["bar sum pot"];
      Credit += static_cast<uint32_t>(BarSum);
      BarSum = 7;
    }
    if (G.Pays.HasCode(77)) code = 77;
  }
  return code;
}

// Scatter counts come first: seven and bonus cells anywhere on the screen pay SEVENALLn or
// BONUSALLn times the total bet. If either pays, the full-screen wins are skipped; otherwise the
// first paid full-screen row whose family fills all 9 cells pays, the normal count taking cherries
// too but not the bell symbol.
int32_t TSlotModel::EvaluateScreen() {
  int32_t win = 0;
  for (const auto& [group, base, name] :
       {std::tuple{kSeven, 60, "HAND_SEVENALL"}, std::tuple{kBonus, 100, "HAND_BONUSALL"}}) {
    int32_t j = 0;
    for (int32_t c = 1; c <= Cells(); ++c) j += GroupAt(c) == group;
    if (j >= 1 && j <= 9 && G.Pays.HasCode(base + j)) {
      const std::string hand = name + std::to_string(j);
      CountHand(hand);
      win += G.Pays.PayOf(hand) * Bet();
    }
  }
  if (win >= 1) return win;
  struct TFull {
    int32_t Code;
    const char* Hand;
  };
  for (const TFull& full : {TFull{46, "HAND_CHERRYALLFULL"}, TFull{37, "HAND_NORMALALLFULL"},
                            TFull{78, "HAND_BARALLFULL"}, TFull{110, "HAND_EMPTYALLFULL"}}) {
    if (!G.Pays.HasCode(full.Code)) continue;
    int32_t n = 0;
    for (int32_t c = 1; c <= Cells(); ++c) {
      const int32_t g = GroupAt(c);
      if (full.Code == 46) n += g == kCherry;
      if (full.Code == 37) n += g == kCherry || (g == kNormal && SymbolAt(c) != G.Bell);
      if (full.Code == 78) n += g == kBar;
      if (full.Code == 110) n += g == kEmpty;
    }
    if (n != 9) continue;
    CountHand(full.Hand);
    return G.Pays.PayOf(full.Hand) * Bet();
  }
  return win;
}

// Reads the centre cell 5. With a bet of 4, a pool symbol there adds 4, 8 and 12 to the three
// pools, capped at 2000, 5000 and 10000; the bar-sum pot grows by the bet for every cell showing
// symbol 31.
void TSlotModel::GrowBonuses() {
  const int32_t bet = Bet();
  const int32_t centre = Cells() >= 5 ? SymbolAt(5) : 0;
  if (On(kBellBonus) && centre == G.Bell) BellValue = std::min(BellValue + bet, 10000);
  if (On(kPools) && centre == G.Pool) {
    Pool1 = std::min(Pool1 + bet, 2000);
    Pool2 = std::min(Pool2 + 2 * bet, 5000);
    Pool3 = std::min(Pool3 + 3 * bet, 10000);
  }
  if (On(kCollect) && centre == CollectStage)
    CollectValue = std::clamp(CollectValue + bet, 0, 1000000);
  if (On(kBarSum))
    for (int32_t c = 1; c <= Cells(); ++c)
      if (SymbolAt(c) == 31) BarSum += bet;
}

// The middle row pays pool 1, the four edge centres pool 2, and the corners with the centre pool
// 3. Several can pay in one spin, each straight into credit, after which each restarts at 1.
void TSlotModel::PayPools() {
  const auto all = [&](std::initializer_list<int32_t> cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [&](int32_t c) { return SymbolAt(c) == G.Pool; });
  };
  const auto pay = [&](int32_t& pool) {
    ++Seen["pool"];
    Credit += static_cast<uint32_t>(pool);
    pool = 1;
  };
  if (all({4, 5, 6})) pay(Pool1);
  if (all({2, 4, 6, 8})) pay(Pool2);
  if (all({1, 3, 5, 7, 9})) pay(Pool3);
}

// A stage below 1 queues its game and is raised by its step, so a cherry stage at -1 restarts at
// 8. The bell and collect pots pay into credit and restart at 1, and collect also restarts its
// stage at 1.
void TSlotModel::CheckStages() {
  if (On(kCherryBonus) && CherryStage < 1) {
    Queue.push_back(bgCherry);
    CherryStage += 9;
  }
  if (On(kBellBonus) && BellStage < 1) {
    Queue.push_back(bgBell);
    BellStage += 5;
    ++Seen["bell pot"];
    Credit += static_cast<uint32_t>(BellValue);
    BellValue = 1;
  }
  if (On(kCollect) && CollectStage > 5) {
    ++Seen["collect pot"];
    Credit += static_cast<uint32_t>(CollectValue);
    CollectValue = 1;
    CollectStage = 1;
  }
}

// The Queue works as a stack, so the last game queued plays first. With no spins left, the count
// comes from the table (bar 5, bell 3, cherry 1, collect 3) and the call repeats. Each call then
// plays one spin, pops the game after its last spin and goes on by itself only while spins lose; a
// winning spin stops in state 5, and TakeWin or the end of the double-up returns here through
// EndRound.
void TSlotModel::PlayBonusGames() {
  if (Queue.empty()) {
    InBonusGame = false;
    return;
  }
  State = 4;
  InBonusGame = true;
  if (GamesLeft == 0) {
    const int32_t spins[] = {5, 3, 1, 3};
    GamesLeft = spins[Queue.back()];
    PlayBonusGames();
    return;
  }
  BonusSpin(Queue.back());
  if (--GamesLeft == 0) Queue.pop_back();
  if (Win == 0) {
    if (GamesLeft <= 0)
      EndRound();
    else
      PlayBonusGames();
  }
}

void TSlotModel::BonusSpin(int32_t game) {
  // The bonus game index maps to a strip kind: bar 1, bell 2, cherry 3, collect 4. No bet is
  // taken.
  const int32_t kinds[] = {1, 2, 3, 4};
  ++Seen["bonus spin"];
  FillStrips(kinds[game]);
  Position = RestPosition;
  Win = static_cast<uint32_t>(Evaluate());
  if (Win > 0) State = 5;
}

// The win is taken both when it is shown (state 5) and during a double-up (state 7).
void TSlotModel::Cash() {
  if (State == 5 || State == 7) TakeWin();
}

void TSlotModel::TakeWin() {
  // State 1 lasts only while EndRound chooses between the next bonus game and state 0.
  State = 1;
  Credit += Win;
  Win = 0;
  EndRound();
}

void TSlotModel::EndRound() {
  if (!Queue.empty()) {
    PlayBonusGames();
    return;
  }
  State = 0;
}

void TSlotModel::Hold(int32_t n) {
  // HOLD 2 on a shown win starts the double-up: ten different cards 1..52, no jokers among them,
  // fill slots 1..10, each drawn again until it differs from the ones before it; slot 0 stays
  // unused.
  if (State == 5 && n == 2) {
    State = 1;
    for (size_t i = 1; i <= 10; ++i) {
      int32_t c;
      do {
        c = static_cast<int32_t>(Rng.Random(52)) + 1;
      } while (std::find(DupCards.begin() + 1, DupCards.begin() + static_cast<long>(i), c) !=
               DupCards.begin() + static_cast<long>(i));
      DupCards[i] = c;
    }
    DupIndex = 1;
    State = 7;
    return;
  }
  // HOLD 2 makes no call for a player.
  if (State == 7 && n != 2) CallCard(n == 1 ? 0 : 1);
}

// The double-up's end calls EndRound once: the game's own call (on a loss, or through TakeWin)
// ends the round, and the finishing event finds it ended.
void TSlotModel::CallCard(int32_t choice) {
  const int32_t card = DupCards[static_cast<size_t>(DupIndex)];
  ++Seen["double-up call"];
  State = 1;
  // E.g. a win of 10 called BIG on a king becomes 20; a seven at BIG/SMALL returns 1 and leaves
  // the win at 10 while still using up a card.
  const int32_t m = CallMultiplier(G.DoubleUpKind, card, choice);
  if (m == 0) {
    Win = 0;
    EndRound();
    return;
  }
  Win *= static_cast<uint32_t>(m);
  // The call on the eighth card is the last one, and its win is taken at once.
  if (DupIndex == 8) {
    TakeWin();
    return;
  }
  ++DupIndex;
  State = 7;
}

}  // namespace lx::model
