/*
 * Chooses how hold values are computed from the game's rules. A three-deal machine gets exact
 * values that include the second draw, any other machine the single-draw values, and each path
 * ranks the 32 holds best first.
 */
#include "odds/lxadvisor.h"

#include "odds/lxthreedeal.h"

namespace lx {

std::array<THoldValue, 32> AdviseHolds(const TDrawTable& table,
                                       const std::array<int32_t, 5>& cards) {
  // The overload called here takes its three-deal branch, so the two overloads never call each
  // other more than once.
  if (table.Game().Rules().ThreeDeal)
    return AdviseHolds(table, cards, *SecondDrawCandidatesFor(table, 1));
  std::array<THoldValue, 32> holds = HoldValues(table, cards);
  RankHolds(holds);
  return holds;
}

std::array<THoldValue, 32> AdviseHolds(const TDrawTable& table, const std::array<int32_t, 5>& cards,
                                       const TSecondDrawCandidates& candidates) {
  if (!table.Game().Rules().ThreeDeal) return AdviseHolds(table, cards);
  const TExactThreeDeal exact(candidates, table, cards);
  std::array<THoldValue, 32> holds{};
  for (uint32_t m = 0; m < 32; ++m) holds[m] = exact.Value(m);
  RankHolds(holds);
  return holds;
}

std::array<THoldValue, 32> AdviseSecondDraw(const TDrawTable& table,
                                            const std::array<int32_t, 5>& cards,
                                            const std::vector<int32_t>& discards) {
  std::array<THoldValue, 32> holds = SecondDrawValues(table, cards, discards);
  RankHolds(holds);
  return holds;
}

}  // namespace lx
