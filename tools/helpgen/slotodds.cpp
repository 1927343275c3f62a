/*
 * Builds the HTML odds section of a slot machine's help page. UseSlotFigures stores simulated
 * figures in the file-wide map TheFigures, and SlotOdds looks them up by the game's identifier, so
 * UseSlotFigures has to run before SlotOdds reaches any machine that can spin and has pays.
 * SlotOdds works out the exact base return, the chance of each win and the bonus worths itself, at
 * one coin per line. From the stored figures it takes only the spin count and the whole machine's
 * return with its half width.
 */
#include "slotodds.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "gamecore/lxgamemanager.h"
#include "helpsections.h"

namespace helpgen {

namespace {

// Empty until UseSlotFigures fills it; until then, every machine that gets past the early returns
// in SlotOdds throws.
TSlotFigures TheFigures;

// Formats one double with a printf format; snprintf cuts off anything beyond the 48-byte buffer,
// and the result always ends with a terminator.
std::string Number(const char* format, double v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

std::string Row(const std::string& label, const std::string& value) {
  return "<tr><td>" + label + "</td><td class=\"num\">" + value + "</td></tr>";
}

}  // namespace

void UseSlotFigures(TSlotFigures figures) {
  TheFigures = std::move(figures);
}

std::string SlotOdds(const lx::TGameInfo& game) {
  const lx::TSlotSetup* setup = lx::SlotSetupOf(game.GameType);
  // These three early returns come before the lookup, so a machine that is not a slot, cannot spin
  // or has no pays needs no simulated entry.
  if (!setup) return "";
  const lx::TSlotBet bet = lx::OneCoinPerLine(*setup);
  const lx::TSlotBaseReturn base = lx::SlotBaseReturn(game, bet);
  if (!base.CanSpin) return "<p>This machine has no symbols on its reels and cannot spin.</p>";
  if (game.PayTable.Count() == 0) return "<p>This machine has no pays: its return is 0 %.</p>";
  const auto found = TheFigures.find(game.IDStr);
  if (found == TheFigures.end()) throw std::runtime_error("no simulated figures for " + game.IDStr);
  const lx::TSlotSimulation& sim = found->second;
  std::string out =
      "<p>Every cell of the reels shows each symbol with a fixed chance, independently of the "
      "other cells, so the pays of a spin are exact. The bonus games, pots and pools come on top; "
      "the whole machine's return is estimated from " +
      std::to_string(sim.Spins) +
      " spins of the machine playing by itself at one coin per line, every win taken.</p>";
  // For example, Return 0.9512 and HalfWidth 0.004 print as "95.1 % &plusmn; 0.4 %"; the exact
  // return keeps four decimals.
  out += "<table class=\"odds\">" +
         Row("Return of the pays of a spin (exact)", Number("%.4f %%", 100 * base.Return)) +
         Row("Return of the whole machine (simulated)",
             Number("%.1f %%", 100 * sim.Return) + " &plusmn; " +
                 Number("%.1f %%", 100 * sim.HalfWidth)) +
         "</table>";
  out +=
      "<table class=\"odds\"><tr><th>WIN</th><th>PAID ON</th><th>COMES</th><th>SHARE OF THE "
      "RETURN</th></tr>";
  // Wins that never come are skipped, which also keeps 1 / Probability finite; Probability 0.0025
  // prints as "1 in 400 lines", or "spins" for a win paid on the whole screen.
  for (const lx::TSlotHandOdds& h : base.Hands) {
    if (h.Probability <= 0) continue;
    out += "<tr><td>" + Html(PayTitle(game, h.HandIDStr)) + "</td><td>" +
           (h.Screen ? "the bet" : "a line") + "</td><td class=\"num\">" +
           Number(h.Screen ? "1 in %.0f spins" : "1 in %.0f lines", 1 / h.Probability) +
           "</td><td class=\"num\">" + Number("%.2f %%", 100 * h.Return) + "</td></tr>";
  }
  out += "</table><ul>";
  // A bonus is worth its free spins times the return of one spin: 10 free spins at SpinReturn 0.95
  // print as "9.50 times the bet".
  for (const lx::TSlotBonusValue& b : lx::SlotBonusValues(game, bet)) {
    out += "<li>" + Html(b.Name) + ": " + std::to_string(b.Def.FreeSpins) +
           " free spin(s), worth " + Number("%.2f", b.Def.FreeSpins * b.SpinReturn) +
           " times the bet (exact)</li>";
  }
  // The setup's notes about the return go into the same list as the bonus games.
  for (const std::string& note : lx::SlotReturnNotes(*setup)) out += "<li>" + Html(note) + "</li>";
  return out + "</ul>";
}

}  // namespace helpgen
