// The exact return of a slot machine's base game: what the pay table pays on a spin, per coin
// wagered. A cell at rest shows one entry of its reel's strip, and every entry is one independent
// accepted draw, so every cell shows each symbol with the chance of the strip distribution,
// independently of the other cells. A line's pay then follows from the symbols of its own cells,
// and the lines add up; a screen win depends only on how many cells show each kind of symbol,
// which a count over the ways to share the cells among the kinds gives. Both go through the
// machine's own evaluation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "slots/slotsdata.h"
#include "slots/slotsetup.h"

namespace lx {

class TGameInfo;

struct TSlotHandOdds {
  std::string HandIDStr;
  int32_t Value = 0;       // pay per coin
  bool Screen = false;     // paid once per spin on the whole bet; otherwise on a line's coins
  double Probability = 0;  // per spin (screen), or per line with coins (line)
  double Return = 0;       // share of the return per coin wagered
};

struct TSlotBaseReturn {
  bool CanSpin = false;  // false: no symbol can be placed on a strip, and nothing else is set
  double Return = 0;     // pay-table pay per coin wagered
  double LineReturn = 0;
  double ScreenReturn = 0;
  std::vector<TSlotHandOdds> Hands;  // every pay-table row, in its order
};

// The chance of each symbol slot (1..60) at rest in a cell after a spin of the kind (0 normal,
// 1..4 the bonus spins); all 0 when the kind cannot fill a strip.
std::array<double, SymbolSlotCount + 1> CellDistribution(const TSlotSetup& setup, int32_t kind);

// The coins on the two BET buttons.
struct TSlotBet {
  int32_t Bet1 = 0;
  int32_t Bet2 = 0;
  int32_t Total() const { return Bet1 + Bet2; }
};

// One coin on every line: the bet of the figures the program and the help pages show.
TSlotBet OneCoinPerLine(const TSlotSetup& setup);

// The pays of a spin of the kind at the bet, its coins dealt to the lines as the machine deals
// them (a bonus spin pays with the coins of the last bet), under the game's pay table and the
// set-up of its type, or the given set-up. Throws ELxError for a type that is not a slot machine
// or a bet of no coins.
TSlotBaseReturn SlotBaseReturn(const TGameInfo& game, TSlotBet bet, int32_t kind = 0);
TSlotBaseReturn SlotBaseReturn(const TGameInfo& game, const TSlotSetup& setup, TSlotBet bet,
                               int32_t kind = 0);

// A bonus game a machine can start, with the exact pay of one of its free spins per coin of the
// bet (a free spin pays by the pay table with the coins of the last bet).
struct TSlotBonusValue {
  TBonusGame Game = bgBar;
  std::string Name;
  TBonusGameDef Def;
  double SpinReturn = 0;
};
std::vector<TSlotBonusValue> SlotBonusValues(const TGameInfo& game, TSlotBet bet);

// What the base return leaves out at a machine of the set-up, one line each.
std::vector<std::string> SlotReturnNotes(const TSlotSetup& setup);

}  // namespace lx
