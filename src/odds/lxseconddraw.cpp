/*
 * Values the second stage of a three-deal round. HeldTotal and DrawTotalWithDead add up the pays
 * of the hands that contain the held cards and avoid the out cards, using the draw table's totals
 * by colex rank. SecondStage values one winning hand, valuing exactly only those draws whose
 * DrawBound can beat collecting. TSecondDrawCandidates lists, for every paying hand, the draws
 * that may beat collecting after 1 to 5 discards. SecondDrawCandidatesFor keeps the last list
 * built behind a mutex.
 */
#include "odds/lxseconddraw.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <span>

#include "base/lxerror.h"

namespace lx {

// With four held, a term with two out cards would need six cards, so inclusion and exclusion
// reduces to the four-card total minus each five-card hand that has one out card. For held
// {2,5,7,9} and out 6, j becomes 2, and the rank is C(2,1)+C(5,2)+C(6,3)+C(7,4)+C(9,5).
int64_t HeldTotal(const TDrawTable& single, const int32_t* held, int32_t heldCount,
                  const int32_t* out, int32_t outCount) {
  if (heldCount == 4) {
    // The hands of the four and one out card: that card takes the place of the held cards below
    // it, and moves the ones above it up one place in the rank.
    std::array<int64_t, 5> below{};  // rank terms of the first j held cards, at their places
    std::array<int64_t, 5> above{};  // of the held cards from j on, one place up
    for (size_t j = 0; j < 4; ++j) {
      below[j + 1] = below[j] + TCardSets::C(held[j], static_cast<int32_t>(j) + 1);
    }
    for (size_t j = 4; j > 0; --j) {
      above[j - 1] = above[j] + TCardSets::C(held[j - 1], static_cast<int32_t>(j) + 1);
    }
    int64_t total = single.TotalOfRank(4, below[4]);
    size_t j = 0;
    for (int32_t i = 0; i < outCount; ++i) {
      while (j < 4 && held[j] < out[i]) ++j;
      total -= single.TotalOfRank(
          5, below[j] + TCardSets::C(out[i], static_cast<int32_t>(j) + 1) + above[j]);
    }
    return total;
  }
  int64_t total = 0;
  // Terms that take an odd number of out cards are subtracted.
  ForEachHeldSet(held, heldCount, out, outCount, [&](int32_t size, int64_t rank, bool odd) {
    const int64_t t = single.TotalOfRank(size, rank);
    total += odd ? -t : t;
  });
  return total;
}

int64_t DrawTotalWithDead(const TDrawTable& single, const std::array<int32_t, 5>& f, uint32_t held,
                          const std::vector<int32_t>& dead) {
  std::array<int32_t, 5> in{};
  std::array<int32_t, 10> out{};
  int32_t nIn = 0;
  int32_t nOut = 0;
  for (size_t i = 0; i < 5; ++i) {
    if (held & (1u << i)) {
      in[static_cast<size_t>(nIn++)] = f[i];
    } else {
      out[static_cast<size_t>(nOut++)] = f[i];
    }
  }
  // f and dead are each ascending, so merging the two runs keeps out ascending, as HeldTotal
  // needs. out has room for ten: the unheld cards plus the dead ones.
  const auto end = std::copy(dead.begin(), dead.end(), out.begin() + nOut);
  std::inplace_merge(out.begin(), out.begin() + nOut, end);
  return HeldTotal(single, in.data(), nIn, out.data(), static_cast<int32_t>(end - out.begin()));
}

TSecondDraw TSecondDraw::Of(double pay, int32_t leastPay, uint32_t mask) {
  TSecondDraw draw;
  draw.Pay = static_cast<float>(pay);
  // The float is stepped up one ulp when the cast lands below the double, so the stored pay never
  // understates. The clamp can only lower LeastPay. Both keep DrawBound an upper bound.
  if (draw.Pay < pay) draw.Pay = std::nextafter(draw.Pay, std::numeric_limits<float>::infinity());
  draw.LeastPay = static_cast<uint16_t>(std::clamp(leastPay, 0, 65535));
  draw.Mask = static_cast<uint8_t>(mask);
  return draw;
}

TAfterDiscards::TAfterDiscards(const TDrawTable& single, int32_t discards) {
  for (int32_t held = 0; held < 5; ++held) {
    const size_t h = static_cast<size_t>(held);
    // For example, on a 52-card deck with 1 card held and 3 discards this is C(44,4) = 135751
    // draws.
    Draws[h] = static_cast<double>(TCardSets::Choose(single.DeckSize() - 5 - discards, 5 - held));
    Fewer[h] = single.Draws(held) / Draws[h];
  }
}

std::vector<TAfterDiscards> AfterEachDiscards(const TDrawTable& single) {
  std::vector<TAfterDiscards> after;
  // The vector's index is the number of discards, so after[d] describes d discards.
  for (int32_t discards = 0; discards <= 5; ++discards) after.emplace_back(single, discards);
  return after;
}

namespace {

double BetsPerDraw(const TDrawTable& single) {
  // A draw costs one more bet only where the rules say so; otherwise it costs nothing.
  return single.Game().Rules().DrawCostsBet ? 1 : 0;
}

// The draws of a hand (with the set indices of its subsets, and its values over every card but
// its own) that may beat collecting after the discards; returns how many. The least pays
// take a look-up each: only draws that the bound without them lets through get one.
size_t SecondDraws(const TDrawTable& single, const TSubsets& subsets,
                   const std::array<THoldValue, 32>& values, const TAfterDiscards& after,
                   double betWorth, std::array<TSecondDraw, 31>& out) {
  const double bet = betWorth * BetsPerDraw(single);
  size_t count = 0;
  for (uint32_t s = 0; s < 31; ++s) {
    if (values[s].Kind != THoldKind::Draw) continue;
    TSecondDraw& draw = out[count];
    draw = TSecondDraw::Of(values[s].Pay, 0, s);
    // This first test uses a least pay of 0, which skips the LeastPay look-up. A draw that fails
    // it is dropped. The ones that pass are stored with their real least pay but are not tested
    // again.
    if (DrawBound(draw, after) - bet <= values[31].Pay) continue;
    draw = TSecondDraw::Of(values[s].Pay, single.LeastPay(subsets[s], kHeldCount[s]), s);
    ++count;
  }
  return count;
}

}  // namespace

THoldValue SecondStage(const TDrawTable& single, const std::array<int32_t, 5>& f,
                       const std::vector<int32_t>& dead, double betWorth) {
  const THoldValue collect = Collected(single.Game().PayOfRow(single.RowOfHand(f)));
  // A hand that pays nothing gets no second draw and is returned as collecting it.
  if (collect.Pay <= 0) return collect;
  TSubsets subsets{};
  single.Subsets(f, subsets);
  std::array<THoldValue, 32> values{};
  HoldValuesOf(single, subsets, values);
  // With no discards out of the deck, the hold values over every card but the hand's are already
  // exact.
  if (dead.empty()) return values[BestHold(values, betWorth)];
  std::array<TSecondDraw, 31> draws;
  const TAfterDiscards after(single, static_cast<int32_t>(dead.size()));
  const size_t count = SecondDraws(single, subsets, values, after, betWorth, draws);
  return BestSecondStage(collect, std::span<const TSecondDraw>(draws.data(), count),
                         BetsPerDraw(single), after, betWorth,
                         [&](uint32_t s) { return DrawTotalWithDead(single, f, s, dead); });
}

TSecondDrawCandidates::TSecondDrawCandidates(const TDrawTable& single, double betWorth,
                                             std::stop_token stop)
    : BetWorthOf(betWorth),
      DrawCostOf(BetsPerDraw(single)),
      GameType(single.Game().Rules().GameType),
      Lumio(single.Game().LumioNumber()) {
  for (const TOddsRow& row : single.Game().Rows()) Pays.emplace_back(row.HandIDStr, row.Value);
  const std::vector<TAfterDiscards> after = AfterEachDiscards(single);
  std::array<THoldValue, 32> values{};
  std::array<TSecondDraw, 31> draws;
  single.ForEachPayingHand([&](int32_t, const TSubsets& subsets) {
    if (stop.stop_requested()) throw ELxError("second-draw candidates: stopped");
    HoldValuesOf(single, subsets, values);
    THand hand{0, static_cast<int32_t>(values[31].Pay), 0, 0};
    // The bound is loosest with five discards, so only draws that pass it are then tested for each
    // of 1 to 5 discards. No discards is left to SecondStage's exact path.
    const size_t count = SecondDraws(single, subsets, values, after[5], betWorth, draws);
    // When Count is odd, the last pair also reads this array's zero entry.
    std::array<TSecondDraw, 32> kept{};  // an even number, for slots of two
    for (size_t i = 0; i < count; ++i) {
      bool may = false;
      for (int32_t d = 1; d <= 5; ++d) {
        if (DrawBound(draws[i], after[static_cast<size_t>(d)]) - betWorth * DrawCostOf >
            values[31].Pay) {
          hand.Discards = static_cast<uint8_t>(hand.Discards | 1u << d);
          may = true;
        }
      }
      if (may) kept[hand.Count++] = draws[i];
    }
    if (hand.Count == 0) return;
    // the singletons' set indices are 1 + their element
    for (size_t i = 0; i < 5; ++i) hand.Cards |= uint64_t{1} << (subsets[size_t{1} << i] - 1);
    Slots.emplace_back(hand);
    // The hand is followed by ceil(Count/2) slots, which matches the stride of ForEachPlace.
    for (size_t i = 0; i < hand.Count; i += 2) Slots.emplace_back(std::array{kept[i], kept[i + 1]});
  });
  Slots.shrink_to_fit();  // kept as long as the game is advised: tens of megabytes at some
}

bool TSecondDrawCandidates::Fits(const TOddsGame& game, double betWorth) const {
  // betWorth is compared exactly, and the rows are compared in order, identifier and value.
  if (betWorth != BetWorthOf || game.Rules().GameType != GameType || game.LumioNumber() != Lumio ||
      game.Rows().size() != Pays.size()) {
    return false;
  }
  for (size_t i = 0; i < Pays.size(); ++i) {
    if (game.Rows()[i].HandIDStr != Pays[i].first || game.Rows()[i].Value != Pays[i].second)
      return false;
  }
  return true;
}

std::shared_ptr<const TSecondDrawCandidates> SecondDrawCandidatesFor(const TDrawTable& single,
                                                                     double betWorth) {
  // One entry is cached per process. A request for another game or bet worth rebuilds it while
  // holding the lock, so other callers wait, and holders of the old pointer keep it alive.
  static std::mutex guard;
  static std::shared_ptr<const TSecondDrawCandidates> last;
  const std::lock_guard<std::mutex> lock(guard);
  if (!last || !last->Fits(single.Game(), betWorth)) {
    last = std::make_shared<const TSecondDrawCandidates>(single, betWorth);
  }
  return last;
}

}  // namespace lx
