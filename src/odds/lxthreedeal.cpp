#include "odds/lxthreedeal.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "base/lxerror.h"

namespace lx {

namespace {

// Holds that draw nothing go to the second stage with the dealt hand itself.
bool TakeDealtSecondStage(THoldValue& v, const THoldValue& dealt) {
  if (v.Kind == THoldKind::Redeal) return true;
  if (v.Kind != THoldKind::Stand) return false;
  v.Pay = dealt.Pay;
  v.Cost = dealt.Cost;
  return true;
}

// Five dealt cards (numbers, in position order, checked by the caller): their elements ascending
// and as bits, and from masks of sorted places to masks of positions.
struct TDealt {
  explicit TDealt(const std::array<int32_t, 5>& cards) {
    for (size_t i = 0; i < 5; ++i) Sorted[i] = cards[i] - 1;
    std::sort(Sorted.begin(), Sorted.end());
    for (size_t i = 0; i < 5; ++i) {
      const auto position = std::find(cards.begin(), cards.end(), Sorted[i] + 1) - cards.begin();
      for (uint32_t s = 0; s < 32; ++s) {
        if (s & (1u << i)) MaskOf[s] |= 1u << position;
      }
      Cards |= uint64_t{1} << Sorted[i];
      Place[static_cast<size_t>(Sorted[i])] = static_cast<uint8_t>(i);
    }
  }
  // The sorted places of the dealt cards among `cards` (bits).
  uint32_t Kept(uint64_t cards) const {
    uint32_t kept = 0;
    for (uint64_t m = cards & Cards; m != 0; m &= m - 1) {
      kept |= 1u << Place[static_cast<size_t>(std::countr_zero(m))];
    }
    return kept;
  }

  std::array<int32_t, 5> Sorted{};
  uint64_t Cards = 0;
  std::array<uint32_t, 32> MaskOf{};
  std::array<uint8_t, 64> Place{};  // of each dealt element in Sorted
};

// The total pay of the hands that contain a set and none of the dealt cards outside it, by set
// index, made as sets are asked for. The second draw after a first draw excludes every dealt
// card it does not hold: those the first draw discarded and those the second discards.
// The whole-table analysis makes one per deal by the hundred thousand: the totals live in one
// array per thread (so one at a time in a thread), and only the entries made are cleared again.
class TDealtOutTotals {
 public:
  TDealtOutTotals(const TDrawTable& single, const std::array<int32_t, 5>& dealt)
      : Single(single), Dealt(dealt), Totals(Scratch()) {
    Totals.resize(std::max(Totals.size(), static_cast<size_t>(single.SetCount(4))), kUnknown);
  }
  ~TDealtOutTotals() {
    for (const size_t i : Made) Totals[i] = kUnknown;
  }
  TDealtOutTotals(const TDealtOutTotals&) = delete;
  TDealtOutTotals& operator=(const TDealtOutTotals&) = delete;

  // Of the cards of f (ascending) at the sorted positions of the mask, at most four.
  int64_t Of(const std::array<int32_t, 5>& f, uint32_t mask) {
    int32_t nHeld = 0;
    int64_t rank = 0;
    for (uint32_t m = mask; m != 0; m &= m - 1) {
      rank += TCardSets::C(f[static_cast<size_t>(std::countr_zero(m))], ++nHeld);
    }
    const auto at = static_cast<size_t>(Single.SetIndex(nHeld, rank));
    int64_t& total = Totals[at];
    if (total != kUnknown) return total;
    Made.push_back(at);
    std::array<int32_t, 4> held;
    std::array<int32_t, 5> out;
    int32_t nOut = 0;
    nHeld = 0;
    for (uint32_t m = mask; m != 0; m &= m - 1) {
      held[static_cast<size_t>(nHeld++)] = f[static_cast<size_t>(std::countr_zero(m))];
    }
    for (int32_t e : Dealt) {
      if (std::find(held.begin(), held.begin() + nHeld, e) == held.begin() + nHeld)
        out[static_cast<size_t>(nOut++)] = e;
    }
    return total = HeldTotal(Single, held.data(), nHeld, out.data(), nOut);
  }

 private:
  static constexpr int64_t kUnknown = INT64_MIN;
  static std::vector<int64_t>& Scratch() {
    thread_local std::vector<int64_t> totals;
    return totals;
  }
  const TDrawTable& Single;
  std::array<int32_t, 5> Dealt;
  std::vector<int64_t>& Totals;
  std::vector<size_t> Made;
};

// Per hold of the dealt hand (mask of its sorted positions): the hands after the first draw that
// are drawn to again rather than collected.
struct TDrawnAgain {
  int64_t Collected = 0;            // what they pay, given up
  std::array<int64_t, 5> Totals{};  // the total pay of their second draws, by cards held
  double Bets = 0;
};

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
  return Collected(SingleOf.Game().PayOfRow(SingleOf.RowOfIndex(index)));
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
    : TExactThreeDeal(*SecondDrawCandidatesFor(single, betWorth), single, cards) {}

TCandidateIndex::TCandidateIndex(const TSecondDrawCandidates& candidates)
    : Of(candidates),
      ByElement(TCardSets::kMaxDeck),
      ByPair(static_cast<size_t>(TCardSets::C(TCardSets::kMaxDeck, 2))) {
  candidates.ForEachPlace([&](uint32_t place) {
    All.push_back(place);
    candidates.ForHandAt(place, [&](const TSecondDrawCandidates::THand& hand, const auto&) {
      std::array<int32_t, 5> e{};
      uint64_t bits = hand.Cards;
      for (size_t i = 0; i < 5; ++i, bits &= bits - 1) e[i] = std::countr_zero(bits);
      for (size_t i = 0; i < 5; ++i) {
        ByElement[static_cast<size_t>(e[i])].push_back(place);
        for (size_t j = i + 1; j < 5; ++j) {
          const std::array<int32_t, 2> pair = {e[i], e[j]};
          ByPair[static_cast<size_t>(TCardSets::Rank(pair.begin(), pair.end()))].push_back(place);
        }
      }
    });
  });
}

const std::vector<uint32_t>& TCandidateIndex::Containing(const int32_t* sorted,
                                                         int32_t count) const {
  if (count == 0) return All;
  if (count == 1) return ByElement[static_cast<size_t>(sorted[0])];
  return ByPair[static_cast<size_t>(TCardSets::Rank(sorted, sorted + 2))];
}

TExactThreeDeal::TExactThreeDeal(const TSecondDrawCandidates& candidates, const TDrawTable& single,
                                 const std::array<int32_t, 5>& cards, uint32_t holds)
    : TExactThreeDeal(candidates, nullptr, single, cards, holds, nullptr) {}

TExactThreeDeal::TExactThreeDeal(const TCandidateIndex& index, const TDrawTable& single,
                                 const std::array<int32_t, 5>& cards, uint32_t holds,
                                 std::vector<TDrawnAgainHand>* drawnAgain)
    : TExactThreeDeal(index.Candidates(), &index, single, cards, holds, drawnAgain) {}

TExactThreeDeal::TExactThreeDeal(const TSecondDrawCandidates& candidates,
                                 const TCandidateIndex* index, const TDrawTable& single,
                                 const std::array<int32_t, 5>& cards, uint32_t holds,
                                 std::vector<TDrawnAgainHand>* drawnAgain)
    : Values(HoldValues(single, cards)), Valued(holds) {  // checks the cards too
  const double betWorth = candidates.BetWorth();
  const TDealt dealt(cards);
  // Every hand after a first draw is the dealt cards held and the cards drawn: it belongs to the
  // hold of the dealt cards it contains.
  TDealtOutTotals dealtOut(single, dealt.Sorted);
  const std::vector<TAfterDiscards> after = AfterEachDiscards(single);
  std::array<TDrawnAgain, 32> drawn{};
  std::array<int64_t, 32> exact;
  // the holds asked for that draw, by sorted places, and their numbers of discards
  uint32_t drawing = 0;
  uint32_t discarding = 0;
  for (uint32_t s = 0; s < 31; ++s) {
    const uint32_t mask = dealt.MaskOf[s];
    if (!((holds >> mask) & 1) || Values[mask].Kind != THoldKind::Draw) continue;
    drawing |= 1u << s;
    discarding |= 1u << (5 - kHeldCount[s]);
  }
  const auto second = [&](const TSecondDrawCandidates::THand& hand, const auto& draws,
                          uint32_t kept) {
    const int32_t discards = 5 - kHeldCount[kept];
    if (!(((hand.Discards & discarding) >> discards) & 1) || !((drawing >> kept) & 1)) return;
    std::array<int32_t, 5> f;
    uint32_t drawnCards = 0;  // sorted places in f of the cards the first draw brought
    uint64_t bits = hand.Cards;
    for (size_t i = 0; i < 5; ++i, bits &= bits - 1) {
      f[i] = std::countr_zero(bits);
      if (!((dealt.Cards >> f[i]) & 1)) drawnCards |= 1u << i;
    }
    // a second draw excludes the drawn cards it does not hold here, the dealt ones in dealtOut
    const auto exactTotal = [&](uint32_t s) {
      int64_t total = 0;
      const uint32_t free = drawnCards & ~s;
      for (uint32_t t = free;; t = (t - 1) & free) {
        const int64_t term = (s | t) == 31 ? hand.Pay : dealtOut.Of(f, s | t);
        total += kHeldCount[t] % 2 ? -term : term;
        if (t == 0) break;
      }
      return exact[s] = total;
    };
    const THoldValue best =
        BestSecondStage(Collected(hand.Pay), draws, candidates.DrawCost(),
                        after[static_cast<size_t>(discards)], betWorth, exactTotal);
    if (best.Kind != THoldKind::Draw) return;
    TDrawnAgain& d = drawn[kept];
    d.Collected += hand.Pay;
    d.Totals[static_cast<size_t>(kHeldCount[best.Mask])] += exact[best.Mask];
    d.Bets += best.Cost;
    if (drawnAgain) drawnAgain->push_back({kept, f, best.Mask});
  };
  if (!index) {
    candidates.ForEachHand([&](const TSecondDrawCandidates::THand& hand, const auto& draws) {
      second(hand, draws, dealt.Kept(hand.Cards));
    });
  }
  for (uint32_t s = 0; index && s < 31; ++s) {
    if (!((drawing >> s) & 1)) continue;
    std::array<int32_t, 5> held{};
    int32_t count = 0;
    for (uint32_t m = s; m != 0; m &= m - 1) {
      held[static_cast<size_t>(count++)] = dealt.Sorted[static_cast<size_t>(std::countr_zero(m))];
    }
    for (const uint32_t place : index->Containing(held.data(), count)) {
      candidates.ForHandAt(place, [&](const TSecondDrawCandidates::THand& hand, const auto& draws) {
        // each hand belongs to the one hold it keeps
        if (dealt.Kept(hand.Cards) == s) second(hand, draws, s);
      });
    }
  }
  const THoldValue dealtStage = SecondStage(single, dealt.Sorted, {}, betWorth);
  TSubsets subsets{};
  single.Subsets(dealt.Sorted, subsets);
  const std::array<int64_t, 32> totals = single.DrawTotals(subsets);
  for (uint32_t s = 0; s < 32; ++s) {
    THoldValue& v = Values[dealt.MaskOf[s]];
    if (TakeDealtSecondStage(v, dealtStage)) continue;
    // the hands not drawn to again are collected
    const TDrawnAgain& d = drawn[s];
    const TAfterDiscards& second = after[static_cast<size_t>(5 - kHeldCount[s])];
    double pay = static_cast<double>(totals[s] - d.Collected);
    for (size_t held = 0; held < 5; ++held) {
      pay += static_cast<double>(d.Totals[held]) / second.Draws[held];
    }
    const double firstDraws = single.Draws(kHeldCount[s]);
    v.Pay = pay / firstDraws;
    v.Cost += d.Bets / firstDraws;
  }
}

THoldValue TExactThreeDeal::Value(uint32_t mask) const {
  if (!((Valued >> (mask & 31u)) & 1)) throw ELxError("that hold was not valued");
  return Values[mask & 31u];
}

std::array<THoldValue, 32> SecondDrawValues(const TDrawTable& single,
                                            const std::array<int32_t, 5>& cards,
                                            const std::vector<int32_t>& discards) {
  std::array<THoldValue, 32> out = HoldValues(single, cards);  // checks the cards too
  if (discards.size() > 5) throw ELxError("a first draw discards at most five cards");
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
  const TDealt dealt(cards);
  const TAfterDiscards after(single, static_cast<int32_t>(dead.size()));
  for (uint32_t s = 0; s < 32; ++s) {
    const uint32_t mask = dealt.MaskOf[s];
    THoldValue& v = out[mask];
    v.Mask = mask;
    if (s == 31) {
      v.Kind = THoldKind::Stand;
      v.Pay = single.Game().PayOfRow(single.RowOfHand(dealt.Sorted));
      v.Cost = 0;
      continue;
    }
    v.Kind = THoldKind::Draw;
    v.Pay = static_cast<double>(DrawTotalWithDead(single, dealt.Sorted, s, dead)) /
            after.Draws[static_cast<size_t>(kHeldCount[s])];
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
