#include "odds/lxthreedeal.h"

#include <algorithm>

#include "base/lxerror.h"

namespace lx {

namespace {

// The elements of `all` selected by mask, ascending (all is ascending).
int32_t Pick(const std::array<int32_t, 5>& all, uint32_t mask, int32_t* out) {
  int32_t n = 0;
  for (size_t i = 0; i < 5; ++i) {
    if (mask & (1u << i)) out[n++] = all[i];
  }
  return n;
}

// The total pay of the draws to the cards of f (sorted) selected by `held` when the hand's other
// cards and the cards `dead` (sorted, not in f) are out of the deck: inclusion and exclusion over
// both.
double DrawTotalWithDead(const TDrawTable& single, const std::array<int32_t, 5>& f, uint32_t held,
                         const std::vector<int32_t>& dead) {
  int64_t total = 0;
  const uint32_t deadSets = 1u << dead.size();
  for (uint32_t b = 0; b < deadSets; ++b) {
    std::array<int32_t, 5> bset{};
    int32_t nb = 0;
    for (size_t i = 0; i < dead.size(); ++i) {
      if (b & (1u << i)) bset[static_cast<size_t>(nb++)] = dead[i];
    }
    for (uint32_t t = held; t < 32; t = (t + 1) | held) {
      const int32_t nt = kHeldCount[t];
      if (nt + nb > 5) continue;
      std::array<int32_t, 5> tset{};
      Pick(f, t, tset.data());
      std::array<int32_t, 10> merged{};
      std::merge(tset.begin(), tset.begin() + nt, bset.begin(), bset.begin() + nb, merged.begin());
      const int64_t term = single.Total(merged.data(), nt + nb);
      total += (kHeldCount[t ^ held] + nb) % 2 ? -term : term;
    }
  }
  return static_cast<double>(total);
}

// The better of collecting and drawing again for the hand f (sorted) after a first draw that
// discarded `dead`, a bet counted at betWorth coins; a Stand worth 0 when f pays nothing.
THoldValue SecondStage(const TDrawTable& single, const std::array<int32_t, 5>& f,
                       const std::vector<int32_t>& dead, double betWorth) {
  THoldValue collect;
  collect.Mask = 31;
  collect.Kind = THoldKind::Stand;
  collect.Pay = single.Game().PayOfRow(single.RowOfHand(f));
  if (collect.Pay <= 0) return collect;
  TSubsets subsets{};
  single.Subsets(f, subsets);
  std::array<THoldValue, 32> values{};
  HoldValuesOf(single, subsets, values);
  if (dead.empty()) return values[BestHold(values, betWorth)];
  // Taking cards out of the deck cannot raise a draw's total pay, only shrink its divisor: that
  // bounds each draw from above. Draws are valued exactly, best bound first, until no bound is
  // left above the best value found.
  const int32_t leftDead = single.DeckSize() - 5 - static_cast<int32_t>(dead.size());
  std::array<std::pair<double, uint32_t>, 32> bounds{};
  size_t candidates = 0;
  for (uint32_t s = 0; s < 31; ++s) {
    const THoldValue& v = values[s];
    if (v.Kind != THoldKind::Draw) continue;
    const double draws = static_cast<double>(TCardSets::Choose(leftDead, 5 - kHeldCount[s]));
    const double bound = v.Pay * single.Draws(kHeldCount[s]) / draws;
    if (bound - betWorth * v.Cost > collect.Pay) bounds[candidates++] = {bound, s};
  }
  std::sort(bounds.begin(), bounds.begin() + static_cast<std::ptrdiff_t>(candidates),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  THoldValue best = collect;
  for (size_t i = 0; i < candidates; ++i) {
    const auto [bound, s] = bounds[i];
    THoldValue v = values[s];
    if (bound - betWorth * v.Cost <= best.Worth(betWorth)) break;
    const double draws = static_cast<double>(TCardSets::Choose(leftDead, 5 - kHeldCount[s]));
    v.Pay = DrawTotalWithDead(single, f, s, dead) / draws;
    if (BetterHold(v, best, betWorth)) best = v;
  }
  return best;
}

// Holds that draw nothing go to the second stage with the dealt hand itself.
bool TakeDealtSecondStage(THoldValue& v, const THoldValue& dealt) {
  if (v.Kind == THoldKind::Redeal) return true;
  if (v.Kind != THoldKind::Stand) return false;
  v.Pay = dealt.Pay;
  v.Cost = dealt.Cost;
  return true;
}

}  // namespace

TSecondStages::TSecondStages(const TDrawTable& single)
    : SingleOf(single),
      DrawCost(single.Game().Rules().DrawCostsBet ? 1 : 0),
      DrawPay(static_cast<size_t>(TCardSets::Choose(single.DeckSize(), 5)), 0.0),
      DrawMask(DrawPay.size(), 0) {
  std::array<THoldValue, 32> values{};
  single.ForEachPayingHand([&](int32_t, const TSubsets& subsets) {
    lx::HoldValuesOf(single, subsets, values);
    uint32_t best = 32;
    for (uint32_t m = 0; m < 31; ++m) {
      if (values[m].Kind == THoldKind::Draw && (best == 32 || BetterHold(values[m], values[best])))
        best = m;
    }
    const size_t rank = static_cast<size_t>(subsets[31] - single.HandOffset());
    DrawPay[rank] = values[best].Pay;
    DrawMask[rank] = static_cast<uint8_t>(best);
  });
}

THoldValue TSecondStages::BestDraw(int64_t index) const {
  const size_t rank = static_cast<size_t>(index - SingleOf.HandOffset());
  THoldValue v;
  v.Mask = DrawMask[rank];
  v.Pay = DrawPay[rank];
  v.Cost = DrawCost;
  return v;
}

THoldValue TSecondStages::Collect(int64_t index) const {
  THoldValue v;
  v.Mask = 31;
  v.Kind = THoldKind::Stand;
  v.Pay = SingleOf.Game().PayOfRow(SingleOf.RowOfIndex(index));
  return v;
}

TThreeDealTable::TThreeDealTable(const TDrawTable& single, double betWorth)
    : TThreeDealTable(TSecondStages(single), betWorth) {}

TThreeDealTable::TThreeDealTable(const TSecondStages& stages, double betWorth)
    : SingleOf(stages.Single()), BetWorth(betWorth) {
  const TDrawTable& single = stages.Single();
  Second.assign(static_cast<size_t>(TCardSets::Choose(single.DeckSize(), 5)), 31);
  PayTotals.assign(static_cast<size_t>(single.SetCount(4)), 0.0);
  BetTotals.assign(static_cast<size_t>(single.SetCount(4)), 0.0);
  single.ForEachPayingHand([&](int32_t, const TSubsets& subsets) {
    const THoldValue collect = stages.Collect(subsets[31]);
    const THoldValue draw = stages.BestDraw(subsets[31]);
    const bool drawn = BetterHold(draw, collect, betWorth);
    const THoldValue& v = drawn ? draw : collect;
    Second[static_cast<size_t>(subsets[31] - single.HandOffset())] =
        static_cast<uint8_t>(drawn ? draw.Mask : 31);
    for (size_t m = 0; m < 31; ++m) {
      PayTotals[static_cast<size_t>(subsets[m])] += v.Pay;
      BetTotals[static_cast<size_t>(subsets[m])] += v.Cost;
    }
  });
}

void TThreeDealTable::HoldValuesOf(const TSubsets& subsets, std::array<THoldValue, 32>& out) const {
  lx::HoldValuesOf(SingleOf, subsets, out);
  const THoldValue dealt = out[31].Pay > 0 ? out[BestHold(out, BetWorth)] : out[31];
  std::array<double, 32> pay{};
  std::array<double, 32> bets{};
  for (size_t m = 0; m < 31; ++m) {
    pay[m] = PayTotals[static_cast<size_t>(subsets[m])];
    bets[m] = BetTotals[static_cast<size_t>(subsets[m])];
  }
  pay[31] = dealt.Pay;
  bets[31] = dealt.Cost;
  TDrawTable::Exclude(pay);
  TDrawTable::Exclude(bets);
  for (uint32_t m = 0; m < 32; ++m) {
    THoldValue& v = out[m];
    if (TakeDealtSecondStage(v, dealt)) continue;
    const double draws = SingleOf.Draws(kHeldCount[m]);
    v.Pay = pay[m] / draws;
    v.Cost += bets[m] / draws;
  }
}

TExactThreeDeal::TExactThreeDeal(const TDrawTable& single, const std::array<int32_t, 5>& cards,
                                 double betWorth)
    : SingleOf(single),
      Cards(cards),
      BetWorth(betWorth),
      Single(HoldValues(single, cards)) {  // checks the cards too
  std::array<int32_t, 5> sorted{};
  for (size_t i = 0; i < 5; ++i) sorted[i] = cards[i] - 1;
  std::sort(sorted.begin(), sorted.end());
  Dealt = SecondStage(single, sorted, {}, betWorth);
  for (int32_t e = 0; e < single.DeckSize(); ++e) {
    if (std::find(sorted.begin(), sorted.end(), e) == sorted.end()) Rest.push_back(e);
  }
}

THoldValue TExactThreeDeal::Value(uint32_t mask) const {
  THoldValue v = Single[mask & 31u];
  if (TakeDealtSecondStage(v, Dealt)) return v;
  std::vector<int32_t> held;
  std::vector<int32_t> dead;
  for (size_t i = 0; i < 5; ++i) (mask & (1u << i) ? held : dead).push_back(Cards[i] - 1);
  std::sort(dead.begin(), dead.end());
  const int32_t n = static_cast<int32_t>(Rest.size());
  const int32_t k = 5 - static_cast<int32_t>(held.size());
  double pay = 0;
  double bets = 0;
  int64_t draws = 0;
  // every k of the rest, in lexicographic order
  std::array<int32_t, 5> pick{};
  for (int32_t i = 0; i < k; ++i) pick[static_cast<size_t>(i)] = i;
  while (true) {
    std::array<int32_t, 5> f{};
    size_t j = 0;
    for (int32_t h : held) f[j++] = h;
    for (int32_t i = 0; i < k; ++i)
      f[j++] = Rest[static_cast<size_t>(pick[static_cast<size_t>(i)])];
    std::sort(f.begin(), f.end());
    const THoldValue second = SecondStage(SingleOf, f, dead, BetWorth);
    pay += second.Pay;
    bets += second.Cost;
    ++draws;
    int32_t i = k - 1;
    while (i >= 0 && pick[static_cast<size_t>(i)] == n - k + i) --i;
    if (i < 0) break;
    ++pick[static_cast<size_t>(i)];
    for (int32_t q = i + 1; q < k; ++q) {
      pick[static_cast<size_t>(q)] = pick[static_cast<size_t>(q - 1)] + 1;
    }
  }
  v.Pay = pay / static_cast<double>(draws);
  v.Cost += bets / static_cast<double>(draws);
  return v;
}

std::array<THoldValue, 32> SecondDrawValues(const TDrawTable& single,
                                            const std::array<int32_t, 5>& cards,
                                            const std::vector<int32_t>& discards) {
  std::array<THoldValue, 32> out = HoldValues(single, cards);  // checks the cards too
  std::vector<int32_t> dead;
  for (int32_t card : discards) {
    const bool inHand = std::find(cards.begin(), cards.end(), card) != cards.end();
    if (card < 1 || card > single.DeckSize() || inHand ||
        std::find(dead.begin(), dead.end(), card - 1) != dead.end()) {
      throw ELxError("a discard must be a card of the deck not seen twice");
    }
    dead.push_back(card - 1);
  }
  std::sort(dead.begin(), dead.end());
  std::array<int32_t, 5> sorted{};
  std::array<size_t, 5> position{};  // of each sorted element
  for (size_t i = 0; i < 5; ++i) sorted[i] = cards[i] - 1;
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 0; i < 5; ++i) {
    position[i] =
        static_cast<size_t>(std::find(cards.begin(), cards.end(), sorted[i] + 1) - cards.begin());
  }
  const int32_t unseen = single.DeckSize() - 5 - static_cast<int32_t>(dead.size());
  for (uint32_t s = 0; s < 32; ++s) {
    uint32_t mask = 0;
    for (size_t i = 0; i < 5; ++i) {
      if (s & (1u << i)) mask |= 1u << position[i];
    }
    THoldValue& v = out[mask];
    v.Mask = mask;
    if (s == 31) {
      v.Kind = THoldKind::Stand;
      v.Pay = single.Game().PayOfRow(single.RowOfHand(sorted));
      v.Cost = 0;
      continue;
    }
    v.Kind = THoldKind::Draw;
    v.Pay = DrawTotalWithDead(single, sorted, s, dead) /
            static_cast<double>(TCardSets::Choose(unseen, 5 - kHeldCount[s]));
    v.Cost = 1;
  }
  return out;
}

std::array<THoldValue, 32> ExactThreeDealValues(const TDrawTable& single,
                                                const std::array<int32_t, 5>& cards,
                                                double betWorth) {
  const TExactThreeDeal exact(single, cards, betWorth);
  std::array<THoldValue, 32> out{};
  for (uint32_t m = 0; m < 32; ++m) out[m] = exact.Value(m);
  return out;
}

}  // namespace lx
