/*
 * Values every way to hold a hand from the draw table's pay totals per subset of its cards.
 * HoldValuesOf works on cards in ascending order. HoldValues checks a hand in dealt order, sorts
 * it and maps the masks back. BestHold and RankHolds pick and order the results by BetterHold.
 */
#include "odds/lxholdadvisor.h"

#include <algorithm>
#include <numeric>

#include "base/lxerror.h"

namespace lx {

void HoldValuesOf(const TDrawTable& table, const TSubsets& subsets,
                  std::array<THoldValue, 32>& out) {
  // totals[m] sums the pay over every draw after hold m; entry 31 keeps all five cards, so it is
  // the pay of the dealt hand itself.
  const std::array<int64_t, 32> totals = table.DrawTotals(subsets);
  const bool costs = table.Game().Rules().DrawCostsBet;
  const int64_t dealtPay = totals[31];
  for (uint32_t m = 0; m < 32; ++m) {
    THoldValue& v = out[m];
    v.Mask = m;
    const int32_t held = kHeldCount[m];
    v.Pay = static_cast<double>(totals[m]) / table.Draws(held);
    v.Cost = 0;
    v.Kind = held == 5 ? THoldKind::Stand : THoldKind::Draw;
    // Without a charge, each hold keeps its averaged pay. With one, only a partial hold takes a
    // bet. Holding none means not drawing: a paying deal is collected as dealt, otherwise the bet
    // is lost and a new deal starts.
    if (!costs || held == 5) continue;
    if (held == 0) {
      v.Kind = dealtPay > 0 ? THoldKind::Stand : THoldKind::Redeal;
      v.Pay = static_cast<double>(dealtPay);
    } else {
      v.Cost = 1;
    }
  }
}

std::array<THoldValue, 32> HoldValues(const TDrawTable& table,
                                      const std::array<int32_t, 5>& cards) {
  std::array<int32_t, 5> order{};
  std::iota(order.begin(), order.end(), 0);
  for (size_t i = 0; i < 5; ++i) {
    if (cards[i] < 1 || cards[i] > table.DeckSize()) throw ELxError("card not in the deck");
    for (size_t j = 0; j < i; ++j) {
      if (cards[i] == cards[j]) throw ELxError("a card is dealt twice");
    }
  }
  std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    return cards[static_cast<size_t>(a)] < cards[static_cast<size_t>(b)];
  });
  std::array<int32_t, 5> sorted{};
  // Cards become 0-based and ascending for Subsets; order[i] is the dealt position of the i-th
  // smallest card.
  for (size_t i = 0; i < 5; ++i) sorted[i] = cards[static_cast<size_t>(order[i])] - 1;
  TSubsets subsets{};
  table.Subsets(sorted, subsets);
  std::array<THoldValue, 32> bySorted{};
  HoldValuesOf(table, subsets, bySorted);
  std::array<THoldValue, 32> out{};
  for (uint32_t m = 0; m < 32; ++m) {
    uint32_t mask = 0;
    // Sorted bit i moves to bit order[i]: for cards {40, 3, 17, 25, 9}, order is {1, 4, 2, 3, 0},
    // so sorted bit 0 becomes dealt bit 1.
    for (size_t i = 0; i < 5; ++i) {
      if (m & (1u << i)) mask |= 1u << order[i];
    }
    out[mask] = bySorted[m];
    out[mask].Mask = mask;
  }
  return out;
}

uint32_t BestHold(const std::array<THoldValue, 32>& holds, double betWorth) {
  // Starts from standing on all five cards and switches only where BetterHold ranks a mask
  // strictly above the current choice.
  uint32_t best = 31;
  for (uint32_t m = 0; m < 31; ++m) {
    if (BetterHold(holds[m], holds[best], betWorth)) best = m;
  }
  return best;
}

void RankHolds(std::array<THoldValue, 32>& holds) {
  // After sorting, the array is no longer indexed by mask, so each entry's Mask tells which hold
  // it is; bets count at one coin.
  std::sort(holds.begin(), holds.end(),
            [](const THoldValue& a, const THoldValue& b) { return BetterHold(a, b); });
}

}  // namespace lx
