// The odds of a slot machine as a section of its help page: the base game's exact return and the
// chance of each win, the exact worth of its bonus games, and the whole machine's return from a
// simulation of the machine playing by itself.
#pragma once

#include <string>

namespace lx {
class TGameInfo;
}

namespace helpgen {

// HTML for the body of the section; "" for a game that is not a slot machine.
std::string SlotOdds(const lx::TGameInfo& game);

}  // namespace helpgen
