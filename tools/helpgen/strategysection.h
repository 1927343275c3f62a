// The strategy card section of a poker machine's help page.
#pragma once

#include <string>

#include "strategycards.h"

namespace lx {
class TGameInfo;
}

namespace helpgen {

// The cards the pages show (made by strategycards).
void UseStrategyCards(TStrategyCards cards);

// HTML for the body of the section; "" for a game that is not a video poker game. Throws
// std::runtime_error for a machine that the cards lack.
std::string StrategyCardHtml(const lx::TGameInfo& game);

}  // namespace helpgen
