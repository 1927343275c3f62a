// The strategy card section of a poker machine's help page.
#pragma once

#include <string>

namespace lx {
class TGameInfo;
}

namespace helpgen {

// HTML for the body of the section; "" for a game that is not a video poker game.
std::string StrategyCardHtml(const lx::TGameInfo& game);

}  // namespace helpgen
