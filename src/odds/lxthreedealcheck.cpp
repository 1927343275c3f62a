/*
 * Estimates how far whole-table play falls short of exact three-deal play by valuing a random
 * sample of deals exactly. TThreeDealBound sums, for each count of discards, a second-stage bound
 * of every paying hand onto each set of up to four of its cards, and Bounds turns those sums into
 * an upper bound per hold of one dealt hand. BestExactHold values holds exactly in falling order
 * of bound, and stops once no bound left can beat the best exact worth.
 */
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
  // A partial Fisher–Yates shuffle: place i swaps with a random place from i on, so the first five
  // places hold distinct cards numbered from 1.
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

}  // namespace

TThreeDealBound::TThreeDealBound(const TDrawTable& single, double betWorth)
    : Single(single), BetWorth(betWorth) {
  // Totals[0] stays empty, because a hold that discards nothing never reads it.
  for (size_t d = 1; d <= 5; ++d) Totals[d].assign(static_cast<size_t>(single.SetCount(4)), 0);
  std::array<THoldValue, 32> values{};
  single.ForEachPayingHand([&](int32_t, const TSubsets& subsets) {
    HoldValuesOf(single, subsets, values);
    const std::array<double, 32> least = LeastPays(values, subsets);
    for (int32_t d = 1; d <= 5; ++d) {
      const double bound = SecondStage(values, least, d);
      // Only proper subsets (m < 31) get the bound; the whole hand's own bound is added per deal
      // in Bounds.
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
      // The totals for d serve only the holds that discard d cards: a hold keeping two cards is
      // done when d is 3.
      if (kHeldCount[m] != 5 - d) continue;
      const THoldValue& v = dealt[m];
      out[m] = v.Kind == THoldKind::Draw
                   ? totals[m] / Single.Draws(kHeldCount[m]) - BetWorth * v.Cost
                   : table[m].Worth(BetWorth);
    }
  }
  // Standing discards nothing, so the loop above never reaches mask 31.
  out[31] = table[31].Worth(BetWorth);
  return out;
}

std::array<double, 32> TThreeDealBound::LeastPays(const std::array<THoldValue, 32>& values,
                                                  const TSubsets& subsets) const {
  std::array<double, 32> least{};
  // A hand that does not pay has a second stage of 0 anyway, so its least pays stay 0.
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
    // Example: 10 draws averaging 2 pay 20 in all. With d discards out, only 6 draws remain, and
    // the 4 lost draws paid at least least[s] = 1 each. So the 6 pay at most 16, and 16 / 6 = 1 +
    // (2 - 1) * 10 / 6.
    const double draws =
        static_cast<double>(TCardSets::Choose(Single.DeckSize() - 5 - d, 5 - held));
    // every draw lost to the discards paid at least least[s] (see DrawBound)
    best = std::max(best,
                    least[s] + (v.Pay - least[s]) * Single.Draws(held) / draws - BetWorth * v.Cost);
  }
  return best;
}

THoldValue BestExactHold(const TCandidateIndex& index, const TDrawTable& single,
                         const std::array<int32_t, 5>& sorted, std::array<THoldValue, 32> values,
                         const std::array<double, 32>& bounds,
                         std::vector<TDrawnAgainHand>* drawnAgain) {
  const double worth = index.Candidates().BetWorth();
  std::array<uint32_t, 32> order{};
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    return bounds[a] != bounds[b] ? bounds[a] > bounds[b] : a < b;
  });
  if (drawnAgain) drawnAgain->clear();
  THoldValue best;
  bool found = false;
  // values is a copy, so writing exact values into it leaves the caller's alone; holds that draw
  // nothing keep their table value, which is already exact.
  const auto exact = [&](uint32_t holds) {
    uint32_t drawing = 0;
    for (uint32_t m = 0; m < 32; ++m) {
      if (((holds >> m) & 1) && values[m].Kind == THoldKind::Draw) drawing |= 1u << m;
    }
    if (drawing != 0) {
      const TExactThreeDeal e(index, single, sorted, drawing, drawnAgain);
      for (uint32_t m = 0; m < 32; ++m) {
        if ((drawing >> m) & 1) values[m] = e.Value(m);
      }
    }
    for (uint32_t m = 0; m < 32; ++m) {
      if (!((holds >> m) & 1)) continue;
      if (!found || BetterHold(values[m], best, worth)) best = values[m];
      found = true;
    }
  };
  // The top-bound hold is valued alone first, so its exact worth can prune the rest.
  exact(1u << order[0]);
  uint32_t rest = 0;
  for (size_t i = 1; i < 32; ++i) {
    // Bounds fall along order, so the first bound below the best worth found ends the scan.
    const double b = bounds[order[i]];
    // sums along other paths may differ in the last bits
    if (b + 1e-9 * (1 + std::abs(b)) < best.Worth(worth)) break;
    rest |= 1u << order[i];
  }
  if (rest != 0) exact(rest);
  if (drawnAgain) {
    // Both exact calls add hands; only the chosen hold's hands are kept.
    std::erase_if(*drawnAgain, [&](const TDrawnAgainHand& h) { return h.Kept != best.Mask; });
  }
  return best;
}

TThreeDealCheck CheckThreeDeal(const TDrawTable& single, const TGameReturn& optimal, int32_t deals,
                               uint32_t seed) {
  if (!single.Game().Rules().ThreeDeal) throw ELxError("not a three-deal game");
  // The variance below divides by n - 1.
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
  const TCandidateIndex index(candidates);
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
    const THoldValue best =
        BestExactHold(index, single, cards, approx, bound.Bounds(subsets, approx));
    const double gap = best.Worth(betWorth) - BestWorth(approx, betWorth);
    sum += gap;
    squares += gap * gap;
  }
  const double n = deals;
  c.Gap = sum / n;
  // the normal quantile: the sample is hundreds of deals
  c.GapHalfWidth = 1.96 * std::sqrt(std::max(0.0, squares - n * c.Gap * c.Gap) / (n - 1) / n);
  // Gap is in coins per deal; divided by the bets per deal it becomes return, so a gap of 0.02
  // with 1.25 bets per deal adds 0.016.
  c.ExactReturn = c.TableReturn + c.Gap / optimal.Bets;
  c.ExactHalfWidth = c.GapHalfWidth / optimal.Bets;
  return c;
}

}  // namespace lx
