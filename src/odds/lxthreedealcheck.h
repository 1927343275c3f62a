// How far the whole-table figures of a three-deal game are from exact play. The table values the
// second draw as if the first draw's discards were back in the deck; the exact analysis
// (ExactThreeDealReturn) takes minutes, so here the difference is estimated in seconds from a
// random sample of deals, each analysed exactly. The bounds serve both.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "odds/lxgamereturn.h"
#include "odds/lxthreedeal.h"

namespace lx {

// Upper bounds of the exact worth of the holds of a three-deal game. A first draw's discards, out
// of the deck, take draws away from a second draw, each paying at least the least pay of the
// hands with its held cards; so after d discards a hand is worth at most its best second stage
// with what the other draws pay above that least pay spread over the draws from d cards fewer.
// Those bounds add up over the first draws by the same subset counting as the table. They let the
// check value exactly only the holds that can be best.
class TThreeDealBound {
 public:
  // Worth is pay less bets, a bet counted at betWorth coins.
  TThreeDealBound(const TDrawTable& single, double betWorth);
  // By mask of the sorted hand's positions, with the table's values of the hand's holds: the
  // bound of each hold's worth (holds that draw nothing discard nothing: their table worth).
  std::array<double, 32> Bounds(const TSubsets& subsets,
                                const std::array<THoldValue, 32>& table) const;

 private:
  // The least pay of the hands that contain each draw's held cards, for a hand that pays.
  std::array<double, 32> LeastPays(const std::array<THoldValue, 32>& values,
                                   const TSubsets& subsets) const;
  // The bound of a hand's second stage after d discards, from its single-draw values.
  double SecondStage(const std::array<THoldValue, 32>& values, const std::array<double, 32>& least,
                     int32_t d) const;

  const TDrawTable& Single;
  double BetWorth;
  std::array<std::vector<double>, 6> Totals;  // by discards 1..5, by set index of sets up to four
};

// The exactly best hold of five dealt cards in ascending order (so masks of positions are masks
// of sorted places), a bet counted at the candidates' bet worth, from the table's values of its
// holds (exact for the holds that draw nothing) and their bounds: the hold of the highest bound
// is valued exactly first, then every hold whose bound is not below the best worth found. When
// asked, the hands the chosen hold draws to again are left in drawnAgain.
THoldValue BestExactHold(const TCandidateIndex& index, const TDrawTable& single,
                         const std::array<int32_t, 5>& sorted, std::array<THoldValue, 32> values,
                         const std::array<double, 32>& bounds,
                         std::vector<TDrawnAgainHand>* drawnAgain = nullptr);

struct TThreeDealCheck {
  int32_t Deals = 0;
  // Per deal, the exact value of the exactly best hold less the table's value of its own best
  // hold, both as pay less bets with a bet counted at the table's return (the mean and the half
  // width of its 95 % confidence interval).
  double Gap = 0;
  double GapHalfWidth = 0;
  // The table's return, and the return of exact play estimated from it and the gap.
  double TableReturn = 0;
  double ExactReturn = 0;
  double ExactHalfWidth = 0;
};

// For a three-deal game, with the table's result under optimal play; deals drawn with the
// program's generator from the seed. Throws ELxError for a game without three deals or no deals.
TThreeDealCheck CheckThreeDeal(const TDrawTable& single, const TGameReturn& optimal, int32_t deals,
                               uint32_t seed);

}  // namespace lx
