// The advice for one dealt hand at any poker machine: the exact value of every hold, best first.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "odds/lxholdadvisor.h"

namespace lx {

class TSecondDrawCandidates;

// Five distinct cards of the game's deck in position order; throws ELxError otherwise. At a
// three-deal machine the values include the second draw after a win.
std::array<THoldValue, 32> AdviseHolds(const TDrawTable& table,
                                       const std::array<int32_t, 5>& cards);
// The same with the game's second-draw candidates made beforehand (at a bet worth 1), which a
// three-deal machine uses; a single-draw one does not.
std::array<THoldValue, 32> AdviseHolds(const TDrawTable& table, const std::array<int32_t, 5>& cards,
                                       const TSecondDrawCandidates& candidates);
// The second draw of a three-deal round: the hand after the first draw and that draw's
// discards (see SecondDrawValues).
std::array<THoldValue, 32> AdviseSecondDraw(const TDrawTable& table,
                                            const std::array<int32_t, 5>& cards,
                                            const std::vector<int32_t>& discards);

}  // namespace lx
