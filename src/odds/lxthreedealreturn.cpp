#include "odds/lxthreedealreturn.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <thread>

#include "base/lxerror.h"
#include "odds/lxthreedeal.h"
#include "odds/lxthreedealcheck.h"

namespace lx {

namespace {

// What every thread reads: the game's tables at one bet worth.
struct TPlayTables {
  TPlayTables(const TDrawTable& single, double betWorth)
      : Single(single),
        BetWorth(betWorth),
        Table(single, betWorth),
        Bound(single, betWorth),
        Candidates(single, betWorth),
        Index(Candidates),
        After(AfterEachDiscards(single)) {}
  const TDrawTable& Single;
  double BetWorth;
  TThreeDealTable Table;  // exact for the holds that draw nothing
  TThreeDealBound Bound;
  TSecondDrawCandidates Candidates;
  TCandidateIndex Index;
  std::vector<TAfterDiscards> After;
};

// The final hands of a deal's second draws. A second draw's hands are those that contain its
// held cards and none of the dealt cards it does not hold, less (by inclusion and exclusion)
// those with some of the first draw's cards it does not hold: each such set of cards gets its
// weight here, and the hands of each row of every set are counted once per deal.
class TSecondDrawRows {
 public:
  explicit TSecondDrawRows(const TDrawTable& single)
      : Single(single), Place(static_cast<size_t>(single.SetCount(4)), -1) {}

  void StartDeal(const std::array<int32_t, 5>& dealt) {
    for (const TSet& set : Sets) Place[static_cast<size_t>(set.Index)] = -1;
    Sets.clear();
    Dealt = dealt;
  }
  // A set of up to four elements, ascending.
  void Add(const int32_t* elements, int32_t count, double weight) {
    const int64_t index = Single.SetIndex(elements, count);
    int32_t& place = Place[static_cast<size_t>(index)];
    if (place < 0) {
      place = static_cast<int32_t>(Sets.size());
      TSet set{index, {}, count, 0};
      std::copy(elements, elements + count, set.Elements.begin());
      Sets.push_back(set);
    }
    Sets[static_cast<size_t>(place)].Weight += weight;
  }
  // Adds the hands of every set, weighted, to the rows.
  void AddTo(std::vector<double>& rows) const {
    for (const TSet& set : Sets) {
      const int32_t* first = set.Elements.data();
      std::array<int32_t, 5> out{};
      int32_t nOut = 0;
      for (const int32_t e : Dealt) {
        if (std::find(first, first + set.Count, e) == first + set.Count) {
          out[static_cast<size_t>(nOut++)] = e;
        }
      }
      ForEachHeldSet(first, set.Count, out.data(), nOut, [&](int32_t size, int64_t rank, bool odd) {
        Single.ForEachRowOfRank(size, rank, [&](int32_t row, int32_t hands) {
          rows[static_cast<size_t>(row)] += (odd ? -set.Weight : set.Weight) * hands;
        });
      });
    }
  }

 private:
  struct TSet {
    int64_t Index;
    std::array<int32_t, 4> Elements;
    int32_t Count;
    double Weight;
  };
  const TDrawTable& Single;
  std::array<int32_t, 5> Dealt{};
  std::vector<int32_t> Place;  // by set index: its place in Sets, -1 none
  std::vector<TSet> Sets;
};

// One thread's sums.
struct TPlaySums {
  explicit TPlaySums(const TDrawTable& single) : SecondDraws(single) {}
  double Pay = 0;
  double Bets = 0;
  int64_t Deals = 0;
  std::vector<double> Weight;  // by set index, see SpreadOverDraws: the hands after the first draw
  std::vector<double> Rows;    // by row: what the second draws change
  std::vector<TDrawnAgainHand> DrawnAgain;
  TSecondDrawRows SecondDraws;
};

// Adds the final hands of a deal played by the hold v, w deals of the deck.
void AddFinalHands(const TPlayTables& t, const std::array<int32_t, 5>& dealt,
                   const TSubsets& subsets, const THoldValue& v, double w, TPlaySums& sums) {
  const TDrawTable& single = t.Single;
  if (v.Kind == THoldKind::Redeal) return;
  if (v.Kind == THoldKind::Stand) {
    // the dealt hand itself goes to the second stage, nothing discarded
    const THoldValue second = SecondStage(single, dealt, {}, t.BetWorth);
    if (second.Kind == THoldKind::Draw) {
      SpreadOverDraws(subsets, second.Mask, w / single.Draws(kHeldCount[second.Mask]), sums.Weight);
    } else {
      sums.Weight[static_cast<size_t>(subsets[31])] += w;
    }
    return;
  }
  // every hand after the first draw as if collected, then the ones drawn to again moved to the
  // hands of their second draw
  const double first = w / single.Draws(kHeldCount[v.Mask]);
  SpreadOverDraws(subsets, v.Mask, first, sums.Weight);
  const TAfterDiscards& after = t.After[static_cast<size_t>(5 - kHeldCount[v.Mask])];
  sums.SecondDraws.StartDeal(dealt);
  for (const TDrawnAgainHand& h : sums.DrawnAgain) {
    const int32_t row = single.RowOfHand(h.Cards);
    sums.Rows[static_cast<size_t>(row)] -= first;
    // inclusion and exclusion over the cards the first draw brought that the second does not
    // hold (see TSecondDrawRows)
    uint32_t free = 0;
    for (size_t i = 0; i < 5; ++i) {
      if (!((h.Second >> i) & 1) &&
          std::find(dealt.begin(), dealt.end(), h.Cards[i]) == dealt.end()) {
        free |= 1u << i;
      }
    }
    const double unit = first / after.Draws[static_cast<size_t>(kHeldCount[h.Second])];
    for (uint32_t part = free;; part = (part - 1) & free) {
      const double signedUnit = kHeldCount[part] % 2 ? -unit : unit;
      const uint32_t set = h.Second | part;
      if (set == 31) {
        sums.Rows[static_cast<size_t>(row)] += signedUnit;
      } else {
        std::array<int32_t, 4> elements{};
        int32_t count = 0;
        for (uint32_t m = set; m != 0; m &= m - 1) {
          elements[static_cast<size_t>(count++)] =
              h.Cards[static_cast<size_t>(std::countr_zero(m))];
        }
        sums.SecondDraws.Add(elements.data(), count, signedUnit);
      }
      if (part == 0) break;
    }
  }
  sums.SecondDraws.AddTo(sums.Rows);
}

void PlayClasses(const TPlayTables& t, const std::vector<TDealClass>& classes,
                 std::atomic<size_t>& next, TPlaySums& sums) {
  constexpr size_t kChunk = 64;
  TSubsets subsets{};
  for (size_t start = next.fetch_add(kChunk); start < classes.size();
       start = next.fetch_add(kChunk)) {
    for (size_t i = start; i < std::min(start + kChunk, classes.size()); ++i) {
      const TDealClass& c = classes[i];
      std::array<int32_t, 5> dealt{};
      for (size_t k = 0; k < 5; ++k) dealt[k] = c.Cards[k] - 1;
      t.Single.Subsets(dealt, subsets);
      std::array<THoldValue, 32> values{};
      t.Table.HoldValuesOf(subsets, values);
      const THoldValue v = BestExactHold(t.Index, t.Single, c.Cards, values,
                                         t.Bound.Bounds(subsets, values), &sums.DrawnAgain);
      const double w = static_cast<double>(c.Count);
      sums.Deals += c.Count;
      sums.Pay += w * v.Pay;
      sums.Bets += w * v.Cost;
      if (!sums.Weight.empty()) AddFinalHands(t, dealt, subsets, v, w, sums);
    }
  }
}

}  // namespace

TGameReturn ExactThreeDealPlay(const TDrawTable& single, double betWorth,
                               const std::vector<TDealClass>& classes, int32_t threads,
                               bool finalHands) {
  if (!single.Game().Rules().ThreeDeal) throw ELxError("not a three-deal game");
  const TPlayTables tables(single, betWorth);
  const size_t rowCount = single.Game().Rows().size();
  if (threads <= 0)
    threads = static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<TPlaySums> sums(static_cast<size_t>(threads), TPlaySums(single));
  std::atomic<size_t> next{0};
  std::vector<std::thread> running;
  for (TPlaySums& s : sums) {
    if (finalHands) s.Weight.assign(static_cast<size_t>(single.SetCount(5)), 0.0);
    s.Rows.assign(rowCount, 0.0);
    if (&s != &sums.front()) {
      running.emplace_back(
          [&tables, &classes, &next, &s] { PlayClasses(tables, classes, next, s); });
    }
  }
  PlayClasses(tables, classes, next, sums.front());
  for (std::thread& th : running) th.join();
  TGameReturn r;
  r.Classes = static_cast<int64_t>(classes.size());
  r.RowProbability.assign(rowCount, 0.0);
  double pay = 0;
  double bets = 0;
  TPlaySums& total = sums.front();
  for (size_t k = 0; k < sums.size(); ++k) {
    const TPlaySums& s = sums[k];
    r.Deals += s.Deals;
    pay += s.Pay;
    bets += s.Bets;
    if (k == 0) continue;
    for (size_t i = 0; i < s.Weight.size(); ++i) total.Weight[i] += s.Weight[i];
    for (size_t row = 0; row < rowCount; ++row) total.Rows[row] += s.Rows[row];
  }
  if (finalHands) single.AddRowProbabilities(total.Weight, r.RowProbability);
  const double deals = static_cast<double>(r.Deals);
  for (size_t row = 0; row < rowCount; ++row) {
    r.RowProbability[row] = (r.RowProbability[row] + total.Rows[row]) / deals;
    r.HitFrequency += r.RowProbability[row];
  }
  r.Pay = pay / deals;
  r.Bets = 1 + bets / deals;
  return r;
}

TGameReturn ExactThreeDealReturn(const TDrawTable& single, int32_t threads,
                                 const TSearchStep& onStep) {
  const std::vector<TDealClass>& classes = KeptDealClasses(single.Game().Rules().Jokers);
  // The play best at a bet worth has a return at least that worth when the worth is a return
  // reached; from the whole table's it rises to the optimum in a few steps.
  double betWorth = OptimalReturn(single).Return();
  const bool search = single.Game().Rules().DrawCostsBet;
  double rise = 1;
  TGameReturn best;
  int32_t step = 0;
  while (step < 20) {
    ++step;
    // the search closes in fast: a step after one that rose by little is likely the last, and
    // only then are the final hands counted
    const bool finalHands = !search || rise < 1e-4 * betWorth;
    best = ExactThreeDealPlay(single, betWorth, classes, threads, finalHands);
    const double reached = best.Return();
    if (onStep) onStep(step, betWorth, reached);
    // a play no better than the worth it was chosen at: that worth is the highest return, and
    // the play reaches it too
    if (!search || (step > 1 && reached <= betWorth + 1e-12 * std::max(1.0, betWorth))) {
      if (!finalHands) best = ExactThreeDealPlay(single, betWorth, classes, threads, true);
      break;
    }
    rise = std::abs(reached - betWorth);
    betWorth = reached;
  }
  return best;
}

}  // namespace lx
