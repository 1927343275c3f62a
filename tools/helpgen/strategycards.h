// The strategy cards of the poker machines, as strategycards writes them and helpgen reads them:
// a text file, per machine a line "<identifier> <three-deal 0/1> <card return> <optimal return>
// <deals> <lines>" followed by its lines "<value> <share> <text>", the numbers written so that
// reading gives back the very same values.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "odds/lxstrategy.h"

namespace helpgen {

// By the game's identifier.
using TStrategyCards = std::map<std::string, lx::TStrategyCard>;

std::string StrategyCardsText(const TStrategyCards& cards);
// Nothing for text that is not such a file.
std::optional<TStrategyCards> ReadStrategyCards(const std::string& text);

}  // namespace helpgen
