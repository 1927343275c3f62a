#include "odds/lxthreedealcheck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "base/lxerror.h"
#include "base/lxrandom.h"
#include "odds/lxthreedeal.h"

namespace lx {

namespace {

// Five distinct cards of the deck, sorted.
std::array<int32_t, 5> RandomDeal(int32_t deckSize) {
  std::vector<int32_t> deck(static_cast<size_t>(deckSize));
  std::iota(deck.begin(), deck.end(), 1);
  std::array<int32_t, 5> cards{};
  for (size_t i = 0; i < 5; ++i) {
    const size_t j = i + Random(static_cast<uint32_t>(deck.size() - i));
    std::swap(deck[i], deck[j]);
    cards[i] = deck[i];
  }
  std::sort(cards.begin(), cards.end());
  return cards;
}

double BestWorth(const std::array<THoldValue, 32>& values, double betWorth) {
  return values[BestHold(values, betWorth)].Worth(betWorth);
}

// The exact worth of the best hold: the hold of the highest bound valued exactly first, then the
// holds whose bounds are above its worth.
double ExactBestWorth(const TSecondDrawCandidates& candidates, const TDrawTable& single,
                      const std::array<int32_t, 5>& cards, const std::array<double, 32>& bounds) {
  const double betWorth = candidates.BetWorth();
  const auto top =
      static_cast<uint32_t>(std::max_element(bounds.begin(), bounds.end()) - bounds.begin());
  double best = TExactThreeDeal(candidates, single, cards, 1u << top).Value(top).Worth(betWorth);
  uint32_t rest = 0;
  for (uint32_t m = 0; m < 32; ++m) {
    // sums along other paths may differ in the last bits
    if (m != top && bounds[m] + 1e-9 * (1 + std::abs(bounds[m])) >= best) rest |= 1u << m;
  }
  if (rest == 0) return best;
  const TExactThreeDeal exact(candidates, single, cards, rest);
  for (uint32_t m = 0; m < 32; ++m) {
    if ((rest >> m) & 1) best = std::max(best, exact.Value(m).Worth(betWorth));
  }
  return best;
}

}  // namespace

TThreeDealBound::TThreeDealBound(const TDrawTable& single, double betWorth)
    : Single(single), BetWorth(betWorth) {
  for (size_t d = 1; d <= 5; ++d) Totals[d].assign(static_cast<size_t>(single.SetCount(4)), 0);
  std::array<THoldValue, 32> values{};
  single.ForEachPayingHand([&](int32_t, const TSubsets& subsets) {
    HoldValuesOf(single, subsets, values);
    const std::array<double, 32> least = LeastPays(values, subsets);
    for (int32_t d = 1; d <= 5; ++d) {
      const double bound = SecondStage(values, least, d);
      for (size_t m = 0; m < 31; ++m) Totals[static_cast<size_t>(d)][subsets[m]] += bound;
    }
  });
}

std::array<double, 32> TThreeDealBound::Bounds(const TSubsets& subsets,
                                               const std::array<THoldValue, 32>& table) const {
  std::array<THoldValue, 32> dealt{};
  HoldValuesOf(Single, subsets, dealt);
  const std::array<double, 32> least = LeastPays(dealt, subsets);
  std::array<double, 32> out{};
  for (int32_t d = 1; d <= 5; ++d) {
    std::array<double, 32> totals{};
    for (size_t m = 0; m < 31; ++m) totals[m] = Totals[static_cast<size_t>(d)][subsets[m]];
    totals[31] = SecondStage(dealt, least, d);
    TDrawTable::Exclude(totals);
    for (uint32_t m = 0; m < 32; ++m) {
      if (kHeldCount[m] != 5 - d) continue;
      const THoldValue& v = dealt[m];
      out[m] = v.Kind == THoldKind::Draw
                   ? totals[m] / Single.Draws(kHeldCount[m]) - BetWorth * v.Cost
                   : table[m].Worth(BetWorth);
    }
  }
  out[31] = table[31].Worth(BetWorth);
  return out;
}

std::array<double, 32> TThreeDealBound::LeastPays(const std::array<THoldValue, 32>& values,
                                                  const TSubsets& subsets) const {
  std::array<double, 32> least{};
  if (values[31].Pay <= 0) return least;
  for (uint32_t s = 0; s < 31; ++s) {
    if (values[s].Kind == THoldKind::Draw) least[s] = Single.LeastPay(subsets[s], kHeldCount[s]);
  }
  return least;
}

double TThreeDealBound::SecondStage(const std::array<THoldValue, 32>& values,
                                    const std::array<double, 32>& least, int32_t d) const {
  double best = values[31].Pay;  // collect; 0 for a hand that does not pay
  if (best <= 0) return 0;
  for (uint32_t s = 0; s < 31; ++s) {
    const THoldValue& v = values[s];
    if (v.Kind != THoldKind::Draw) continue;
    const int32_t held = kHeldCount[s];
    const double draws =
        static_cast<double>(TCardSets::Choose(Single.DeckSize() - 5 - d, 5 - held));
    // every draw lost to the discards paid at least least[s] (see DrawBound)
    best = std::max(best,
                    least[s] + (v.Pay - least[s]) * Single.Draws(held) / draws - BetWorth * v.Cost);
  }
  return best;
}

TThreeDealCheck CheckThreeDeal(const TDrawTable& single, const TGameReturn& optimal, int32_t deals,
                               uint32_t seed) {
  if (!single.Game().Rules().ThreeDeal) throw ELxError("not a three-deal game");
  if (deals < 2) throw ELxError("the check needs at least two deals");
  TThreeDealCheck c;
  c.Deals = deals;
  c.TableReturn = optimal.Return();
  // At the table's return the table's own play has worth 0 beyond the deal's bet; a play worth
  // more raises the return by that worth per bet.
  const double betWorth = c.TableReturn;
  const TThreeDealTable table(single, betWorth);
  const TThreeDealBound bound(single, betWorth);
  const TSecondDrawCandidates candidates(single, betWorth);
  RandSeed = seed;
  double sum = 0;
  double squares = 0;
  for (int32_t k = 0; k < deals; ++k) {
    const std::array<int32_t, 5> cards = RandomDeal(single.DeckSize());
    std::array<int32_t, 5> elements{};
    for (size_t i = 0; i < 5; ++i) elements[i] = cards[i] - 1;
    TSubsets subsets{};
    single.Subsets(elements, subsets);
    std::array<THoldValue, 32> approx{};
    table.HoldValuesOf(subsets, approx);
    const double gap = ExactBestWorth(candidates, single, cards, bound.Bounds(subsets, approx)) -
                       BestWorth(approx, betWorth);
    sum += gap;
    squares += gap * gap;
  }
  const double n = deals;
  c.Gap = sum / n;
  // the normal quantile: the sample is hundreds of deals
  c.GapHalfWidth = 1.96 * std::sqrt(std::max(0.0, squares - n * c.Gap * c.Gap) / (n - 1) / n);
  c.ExactReturn = c.TableReturn + c.Gap / optimal.Bets;
  c.ExactHalfWidth = c.GapHalfWidth / optimal.Bets;
  return c;
}

}  // namespace lx
