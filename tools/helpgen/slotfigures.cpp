/*
 * Writes each game's simulated slot figures as one line (identifier, spins, bonus spins, return,
 * half width) and reads that text back into a map.
 */
#include "slotfigures.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

namespace helpgen {

std::string SlotFiguresText(const TSlotFigures& figures) {
  std::string out;
  for (const auto& [id, sim] : figures) {
    char line[160];
    // %.17g prints each double with enough digits to read back the same value.
    std::snprintf(line, sizeof line, " %" PRId64 " %" PRId64 " %.17g %.17g\n", sim.Spins,
                  sim.BonusSpins, sim.Return, sim.HalfWidth);
    out += id + line;
  }
  return out;
}

std::optional<TSlotFigures> ReadSlotFigures(const std::string& text) {
  TSlotFigures figures;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string id;
    lx::TSlotSimulation sim;
    std::string rest;
    // An empty line, a missing field or an extra field rejects the whole text.
    if (!(fields >> id >> sim.Spins >> sim.BonusSpins >> sim.Return >> sim.HalfWidth) ||
        fields >> rest)
      return std::nullopt;
    figures[id] = sim;
  }
  return figures;
}

}  // namespace helpgen
