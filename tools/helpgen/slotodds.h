// The odds of a slot machine as a section of its help page: the base game's exact return and the
// chance of each win, the exact worth of its bonus games, and the whole machine's return from a
// simulation of the machine playing by itself (made by slotfigures).
#pragma once

#include <string>

#include "slotfigures.h"

namespace lx {
class TGameInfo;
}

namespace helpgen {

// The simulated figures the pages show.
void UseSlotFigures(TSlotFigures figures);

// HTML for the body of the section; "" for a game that is not a slot machine. Throws
// std::runtime_error for a machine that the figures lack.
std::string SlotOdds(const lx::TGameInfo& game);

}  // namespace helpgen
