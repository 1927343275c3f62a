/*
 * Formats the slot-machine part of the odds report: a header and one table row per machine, then a
 * detailed page for one machine. Rows and the page show the exact base-game return and, when spins
 * were simulated, the whole-machine return with its 95 % interval; a Spins count of zero turns
 * every simulated figure into "-" or a "not simulated" line. The header pads to the widths
 * PrintSlotLine uses. PrintSlotMachine also looks up the machine's grid setup, bonus values and
 * notes itself and recomputes the base return at one coin on BET1.
 */
#include "slotreport.h"

#include <cmath>
#include <string>

#include "gamecore/lxgamemanager.h"
#include "oddsreport.h"

namespace lx {

namespace {

std::string Interval(const TSlotSimulation& sim) {
  // Return and half-width as percentages, e.g. 0.9512 and 0.0031 print as "  95.12 +- 0.31".
  return Fixed(100 * sim.Return, 2, 7) + " +- " + Fixed(100 * sim.HalfWidth, 2);
}

std::string GridText(const TSlotSetup& setup) {
  // The line count is the number of entries GridLines gives for the layout.
  const int32_t lines = static_cast<int32_t>(GridLines(setup.Layout).size());
  return std::to_string(GridRows(setup.Layout)) + " x " +
         std::to_string(GridColumns(setup.Layout)) + " grid, " + std::to_string(lines) + " lines";
}

}  // namespace

void PrintSlotHeader(std::ostream& out, int64_t spins, uint32_t seed) {
  out << "\nslot machines: the base game exactly; the whole machine (bonus games, pots and pools, "
         "every win taken)\n";
  if (spins > 0) {
    out << "simulated for " << spins << " spins (seed " << seed
        << ") at one coin per line, with its 95 % confidence interval\n";
  } else {
    out << "not simulated (--spins 0)\n";
  }
  out << Pad("type", 5) << Pad("identifier", 23) << Pad("base %", 11) << Pad("machine %", 20)
      << "bonus spins\n";
}

void PrintSlotLine(std::ostream& out, const TGameInfo& game, const TSlotBaseReturn& base,
                   const TSlotSimulation& sim) {
  out << Pad(std::to_string(game.GameType), 5) << Pad(game.IDStr, 23);
  // A machine that cannot spin ends its row here, with no return, interval or bonus-spin column.
  if (!base.CanSpin) {
    out << "cannot spin: no symbol can be placed on its strips\n";
    return;
  }
  out << Pad(Fixed(100 * base.Return, 4, 9), 11);
  const std::string bonusSpins = sim.Spins > 0 ? std::to_string(sim.BonusSpins) : "-";
  out << Pad(sim.Spins > 0 ? Interval(sim) : "-", 20);
  // The bonus-spin column is padded only when the empty-pay-table remark follows it.
  if (game.PayTable.Count() == 0) {
    out << Pad(bonusSpins, 12) << "empty pay table\n";
  } else {
    out << bonusSpins << "\n";
  }
}

void PrintSlotMachine(std::ostream& out, const TGameInfo& game, TSlotBet bet,
                      const TSlotBaseReturn& base, const TSlotSimulation& sim, uint32_t seed,
                      double seconds) {
  // The game type must have a slot setup; the returned pointer is dereferenced directly.
  const TSlotSetup& setup = *SlotSetupOf(game.GameType);
  out << game.Title << " (type " << game.GameType << ", " << game.IDStr << ")\n"
      << GridText(setup) << "; one coin per line is " << bet.Bet1 << " on BET1 and " << bet.Bet2
      << " on BET2\n";
  if (!base.CanSpin) {
    out << "this machine cannot spin: no symbol can be placed on its strips\n";
    return;
  }
  out << "every cell shows a symbol with the chance of one accepted draw of its strip:\n";
  const auto chances = CellDistribution(setup, 0);
  const auto& symbols = ReelSymbolTable();
  // Index 0 is skipped and symbols with zero chance are left out; index n names entry n of the
  // reel symbol table.
  for (size_t n = 1; n < chances.size(); ++n) {
    if (chances[n] > 0)
      out << "  " << Pad(symbols[n].TextureName, 20) << Fixed(chances[n], 6) << "\n";
  }
  out << "\n"
      << Pad("win of a normal spin", 30) << Pad("pays", 7) << Pad("paid", 14)
      << Pad("probability", 14) << "return %\n";
  for (const TSlotHandOdds& h : base.Hands) {
    out << Pad(HandTitle(h.HandIDStr), 30) << Pad(std::to_string(h.Value), 7);
    // Hands that cannot occur print "never" instead of a probability and return.
    if (h.Probability <= 0) {
      out << Pad("-", 14) << "never\n";
      continue;
    }
    out << Pad(h.Screen ? "on the bet" : "on a line", 14) << Pad(Fixed(h.Probability, 10), 14)
        << Fixed(100 * h.Return, 4, 8) << "\n";
  }
  if (game.PayTable.Count() == 0) out << "(the pay table is empty)\n";
  out << "\nbase return (exact): " << Fixed(100 * base.Return, 4) << " % of coins wagered (lines "
      << Fixed(100 * base.LineReturn, 4) << " %, screens " << Fixed(100 * base.ScreenReturn, 4)
      << " %)";
  // The base return is recomputed at a bet of {1, 0}; if it agrees with this bet's return within
  // 1e-12, the page states it is the same at every bet.
  if (std::abs(SlotBaseReturn(game, {1, 0}).Return - base.Return) < 1e-12) {
    out << "; every line has the same odds, so it is the same at every bet";
  }
  out << "\n";
  const std::vector<TSlotBonusValue> bonuses = SlotBonusValues(game, bet);
  // The heading appears only when there is at least one bonus game; each game's value is its free
  // spins times the per-spin return, e.g. 10 spins at 0.5 give 5.
  if (!bonuses.empty()) out << "bonus games (exact pay per coin of the bet at this bet):\n";
  for (const TSlotBonusValue& b : bonuses) {
    out << "  " << Pad(b.Name, 20) << b.Def.FreeSpins << " free spin(s) of kind " << b.Def.SpinKind
        << ", each " << Fixed(b.SpinReturn, 4) << ": the game "
        << Fixed(b.Def.FreeSpins * b.SpinReturn, 4) << "\n";
  }
  if (sim.Spins > 0) {
    out << "whole machine (simulated, every win taken): " << Fixed(100 * sim.Return, 2) << " % +- "
        << Fixed(100 * sim.HalfWidth, 2) << " % (95 % confidence) from " << sim.Spins
        << " spins and " << sim.BonusSpins << " bonus spins, seed " << seed << ", in "
        << Fixed(seconds, 1) << " s\n";
  } else {
    out << "whole machine: not simulated (--spins 0)\n";
  }
  for (const std::string& note : SlotReturnNotes(setup)) out << "note: " << note << "\n";
  // The batch note is printed only when a simulation ran, after the setup's own notes.
  if (sim.Spins > 0) {
    out << "note: the simulation counts the spins in 50 batches after one that only fills the "
           "pots; its interval is that of the batches' mean, and rare pool wins widen it\n";
  }
}

}  // namespace lx
