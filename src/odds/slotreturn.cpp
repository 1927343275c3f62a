/*
 * Computes a slot machine's base-game return exactly, without sampling. Each cell's symbol chances
 * come from the strip of one spin kind. TBaseReturnCounter walks every symbol choice on every line
 * that carries coins, and every multiset of screen cell kinds with its multinomial chance. It
 * passes each one to the game's evaluator and weights the pay, while the hand rows gather
 * probability and return. The free functions find the machine's setup, value the bonus features it
 * has by their spin return, and write notes on what the base figure leaves out.
 */
#include "odds/slotreturn.h"

#include "base/lxerror.h"
#include "gamecore/lxgamemanager.h"
#include "slots/sloteval.h"
#include "slots/slotsdata.h"

namespace lx {

namespace {

// A symbol a cell can show, and its chance.
struct TCellChance {
  TSlotCell Cell;
  double P = 0;
};

// Entry 0 is skipped and symbols without chance are dropped, so a kind whose distribution is all
// zeros gives an empty list and no spin (see Count).
std::vector<TCellChance> CellChances(const TSlotSetup& setup, int32_t kind) {
  const auto p = CellDistribution(setup, kind);
  const auto masks = SymbolGroupMasks(setup.Counts);
  const auto& table = ReelSymbolTable();
  std::vector<TCellChance> out;
  for (size_t n = 1; n < p.size(); ++n) {
    if (p[n] > 0) out.push_back({{table[n].SymbolID, masks[n], table[n].LineHandCode}, p[n]});
  }
  return out;
}

// The hands the evaluation counts.
class THandRecorder : public TSlotEvalEvents {
 public:
  // Appends rather than replaces, so Screen clears Hands before each evaluation.
  void CountHand(const std::string& handId) override { Hands.push_back(handId); }
  std::vector<std::string> Hands;
};

// What a screen win looks at in a cell: its group, and whether it is the machine's bell symbol
// (the whole screen of fruits leaves the bell out). Cells alike in both are interchangeable.
std::vector<TCellChance> ScreenKinds(const std::vector<TCellChance>& chances, int32_t bell) {
  // Merges cells that share a group mask and bell-or-not into one kind and adds their chances; the
  // first cell met stands for the kind. Fewer kinds means fewer shares to visit.
  std::vector<TCellChance> kinds;
  for (const TCellChance& c : chances) {
    bool found = false;
    for (TCellChance& k : kinds) {
      if (k.Cell.GroupMask == c.Cell.GroupMask &&
          (k.Cell.SymbolID == bell) == (c.Cell.SymbolID == bell)) {
        k.P += c.P;
        found = true;
        break;
      }
    }
    if (!found) kinds.push_back(c);
  }
  return kinds;
}

class TBaseReturnCounter {
 public:
  // Eval is built from Data and Recorder, so those members must stay declared before it; Data's
  // symbol fields are set afterwards, before any evaluation.
  TBaseReturnCounter(const TGameInfo& game, const TSlotSetup& setup, TSlotBet bet, int32_t kind)
      : Game(game),
        Setup(setup),
        Bet(bet),
        Chances(CellChances(setup, kind)),
        Data(setup.GameType),
        Eval(game, setup, Data, &Recorder),
        Cells(static_cast<size_t>(GridCellCount(setup.Layout))) {
    Data.BellSymbol = setup.BellSymbol;
    Data.PoolSymbol = setup.PoolSymbol;
    Data.CherryBonusSymbol = setup.CherryBonusSymbol;
    // Lines and screens pay in a bonus spin as in a normal one; evaluating as one keeps the
    // bonus triggers from changing this scratch state.
    Data.InBonusGame = true;
    // Screen wins come per coin of the whole bet.
    Data.Bet1 = 1;
    Data.Bet2 = 0;
    // Rows follow pay-table order, because Row indexes Result.Hands by the game's index of the
    // hand.
    for (int32_t i = 0; i < game.PayTable.Count(); ++i) {
      const TGameHand* row = game.PayTable.Items(i);
      Result.Hands.push_back({row->HandIDStr, row->Value, false, 0, 0});
    }
  }

  TSlotBaseReturn Count() {
    Result.CanSpin = !Chances.empty();
    if (!Result.CanSpin) return Result;
    CountLines();
    CountScreens();
    Result.Return = Result.LineReturn + Result.ScreenReturn;
    return Result;
  }

 private:
  TSlotHandOdds* Row(const std::string& handId) {
    const int32_t row = Game.IndexOfHand(handId);
    return row < 0 ? nullptr : &Result.Hands[static_cast<size_t>(row)];
  }

  // Every choice of symbols for the cells of every line with coins; a line's cells are distinct,
  // so the chance of a choice is the product of the cells' chances.
  void CountLines() {
    const auto& lines = GridLines(Setup.Layout);
    const std::vector<int32_t> coins = DistributeCoins(Setup.Layout, Bet.Bet1, Bet.Bet2);
    const double total = Bet.Total();
    for (size_t i = 0; i < lines.size(); ++i) {
      if (coins[i] <= 0) continue;
      // Each line weighs its pays by its share of the whole bet: a line with 2 of 10 coins weighs
      // them by 0.2.
      const double share = coins[i] / total;
      const std::vector<int32_t>& lineCells = lines[i].Cells;
      // pick is an odometer of chance indexes with one digit per line cell: a three-cell line over
      // four symbols visits 64 choices.
      std::vector<size_t> pick(lineCells.size(), 0);
      for (;;) {
        double p = share;
        for (size_t k = 0; k < pick.size(); ++k) {
          // Line cells are numbered from 1.
          Cells[static_cast<size_t>(lineCells[k] - 1)] = Chances[pick[k]].Cell;
          p *= Chances[pick[k]].P;
        }
        Eval.EvaluateLine(Cells, static_cast<int32_t>(i));
        const int32_t code = Eval.WinCodes[i];
        if (code != 0) {
          const int32_t pay = Game.PayOfCode(code);
          Result.LineReturn += p * pay;
          if (TSlotHandOdds* row = Row(Game.HandIDOfCode(code))) {
            row->Probability += p;
            row->Return += p * pay;
          }
        }
        size_t k = 0;
        while (k < pick.size() && ++pick[k] == Chances.size()) pick[k++] = 0;
        if (k == pick.size()) break;
      }
    }
  }

  // Every way to share the cells among the kinds of screen cells, with its multinomial chance.
  void CountScreens() {
    const std::vector<TCellChance> kinds = ScreenKinds(Chances, Setup.BellSymbol);
    std::vector<int32_t> counts(kinds.size(), 0);
    const int32_t n = static_cast<int32_t>(Cells.size());
    // q carries p * P^c / c! for the current kind, and the last kind takes every cell left with
    // P^left / left!. Starting from n!, each leaf therefore gets n! / (c1!...ck!) times the
    // product of P^c. Example: two kinds of chance 0.5 on two cells give 0.25, 0.5 and 0.25 for 0,
    // 1 and 2 cells of the first kind.
    const auto visit = [&](auto&& self, size_t kind, int32_t left, double p) -> void {
      if (kind + 1 == kinds.size()) {
        counts[kind] = left;
        for (int32_t c = 1; c <= left; ++c) p *= kinds[kind].P / c;
        Screen(kinds, counts, p);
        return;
      }
      double q = p;
      for (int32_t c = 0; c <= left; ++c) {
        counts[kind] = c;
        self(self, kind + 1, left - c, q);
        q *= kinds[kind].P / (c + 1);
      }
    };
    double factorial = 1;
    for (int32_t c = 2; c <= n; ++c) factorial *= c;
    visit(visit, 0, n, factorial);
  }

  void Screen(const std::vector<TCellChance>& kinds, const std::vector<int32_t>& counts, double p) {
    // Cells are laid out kind by kind; that one arrangement stands for all of them, since screen
    // wins look only at group and bell.
    size_t cell = 0;
    for (size_t k = 0; k < kinds.size(); ++k) {
      for (int32_t c = 0; c < counts[k]; ++c) Cells[cell++] = kinds[k].Cell;
    }
    Recorder.Hands.clear();
    Result.ScreenReturn += p * Eval.EvaluateScreen(Cells);
    for (const std::string& hand : Recorder.Hands) {
      // Each hand the screen counted adds this share's chance, and its pay-table value as return.
      if (TSlotHandOdds* row = Row(hand)) {
        row->Screen = true;
        row->Probability += p;
        row->Return += p * row->Value;
      }
    }
  }

  const TGameInfo& Game;
  const TSlotSetup& Setup;
  TSlotBet Bet;
  std::vector<TCellChance> Chances;
  TSlotsData Data;
  THandRecorder Recorder;
  TSlotEvaluator Eval;
  std::vector<TSlotCell> Cells;
  TSlotBaseReturn Result;
};

struct TBonusFeature {
  TBonusGame Game;
  uint16_t Options;  // any of these starts it
  const char* Name;
};

constexpr TBonusFeature kBonusGames[] = {
    {bgBar, optBarBonus1 | optBarBonus2 | optBarBonus3 | optBarSumBonus, "bar bonus game"},
    {bgBell, optBellBonus, "bell bonus game"},
    {bgCherry, optCherryBonus, "cherry bonus game"},
    {bgCollect, optCollectBonus, "collect bonus game"},
};

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    // Joins with commas and a final " and ": a, b, c gives "a, b and c", a single part stays as it
    // is, and no parts give an empty string.
    out += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
  }
  return out;
}

}  // namespace

std::array<double, SymbolSlotCount + 1> CellDistribution(const TSlotSetup& setup, int32_t kind) {
  // A kind out of range gets an all-zero distribution rather than an error.
  if (kind < 0 || kind > 4) return {};
  std::array<int32_t, SymbolSlotCount + 1> weights{};
  const auto& table = ReelSymbolTable();
  for (size_t n = 0; n < weights.size(); ++n) weights[n] = table[n].Weight;
  return StripDistribution(kind, setup.KindMasks[static_cast<size_t>(kind)],
                           SymbolGroupMasks(setup.Counts), weights);
}

std::vector<TSlotBonusValue> SlotBonusValues(const TGameInfo& game, TSlotBet bet) {
  const TSlotSetup* setup = SlotSetupOf(game.GameType);
  std::vector<TSlotBonusValue> out;
  if (!setup) return out;
  for (const TBonusFeature& f : kBonusGames) {
    // A feature counts if any of its option bits is set; its value is the base return of the spin
    // kind its definition names.
    if (!(setup->Options & f.Options)) continue;
    TSlotBonusValue v;
    v.Game = f.Game;
    v.Name = f.Name;
    BonusGameDefOf(f.Game, v.Def);
    v.SpinReturn = SlotBaseReturn(game, *setup, bet, v.Def.SpinKind).Return;
    out.push_back(v);
  }
  return out;
}

std::vector<std::string> SlotReturnNotes(const TSlotSetup& setup) {
  std::vector<std::string> notes = {
      "base game: what the pay table pays on a normal spin; the double-up is left out (a "
      "player's choice after a win)"};
  std::vector<std::string> games;
  for (const TBonusFeature& f : kBonusGames) {
    // The name is made plural, as in "bar bonus games".
    if (setup.Options & f.Options) games.push_back(f.Name + std::string("s"));
  }
  std::vector<std::string> pots;
  if (setup.Options & optBellBonus) pots.push_back("the bell pot");
  if (setup.Options & optBarSumBonus) pots.push_back("the bar sum pot");
  if (setup.Options & optCollectBonus) pots.push_back("the collect pot");
  if (setup.Options & optPools) pots.push_back("the three pools");
  if (!games.empty()) notes.push_back("left out of the base game: the " + Joined(games));
  if (!pots.empty()) notes.push_back("left out of the base game: " + Joined(pots));
  return notes;
}

TSlotBet OneCoinPerLine(const TSlotSetup& setup) {
  // One coin for each place in the two bet orders.
  return {static_cast<int32_t>(Bet1Order(setup.Layout).size()),
          static_cast<int32_t>(Bet2Order(setup.Layout).size())};
}

TSlotBaseReturn SlotBaseReturn(const TGameInfo& game, TSlotBet bet, int32_t kind) {
  const TSlotSetup* setup = SlotSetupOf(game.GameType);
  if (!setup) throw ELxError("not a slot machine: " + game.IDStr);
  return SlotBaseReturn(game, *setup, bet, kind);
}

TSlotBaseReturn SlotBaseReturn(const TGameInfo& game, const TSlotSetup& setup, TSlotBet bet,
                               int32_t kind) {
  // The total must be positive, because CountLines divides each line's coins by it.
  if (bet.Bet1 < 0 || bet.Bet2 < 0 || bet.Total() <= 0) throw ELxError("a bet needs coins");
  return TBaseReturnCounter(game, setup, bet, kind).Count();
}

}  // namespace lx
