// The chance of every final hand of one draw: for the held cards of a dealt hand, how often each
// pay table row ends the draw, counted exactly over the cards left in the deck.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "odds/lxdrawtable.h"

namespace lx {

// By pay table row, for five distinct cards of the game's deck in position order, the held
// positions (bit i: cards[i]) and the cards already out of the deck besides them (the first
// draw's discards at the second draw of a three-deal round). Throws ELxError for cards that are
// not five distinct cards of the deck.
std::vector<double> DrawRowOdds(const TDrawTable& table, const std::array<int32_t, 5>& cards,
                                uint32_t mask, const std::vector<int32_t>& discards = {});

}  // namespace lx
