// The simulated figures of the slot machines, as slotfigures writes them and helpgen reads them:
// a text file, one machine a line ("<identifier> <spins> <bonus spins> <return> <half width>"),
// the numbers written so that reading gives back the very same values.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "odds/slotsimulation.h"

namespace helpgen {

// Spins of the simulation behind each page: a few seconds of the build per machine.
constexpr int64_t kSlotSpins = 50000;
constexpr uint32_t kSlotSeed = 1;

// By the game's identifier.
using TSlotFigures = std::map<std::string, lx::TSlotSimulation>;

std::string SlotFiguresText(const TSlotFigures& figures);
// Nothing for text that is not such a file.
std::optional<TSlotFigures> ReadSlotFigures(const std::string& text);

}  // namespace helpgen
