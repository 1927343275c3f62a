// The three-deal round: after a first draw that wins, the player may collect the win or draw once
// more, giving up the first win for what the second hand pays (another bet unless all five cards
// are held). The second draw comes from the cards not yet seen in the round.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "odds/lxholdadvisor.h"
#include "odds/lxseconddraw.h"

namespace lx {

// The second stage of every paying hand of a game, for any worth of a bet: every draw costs the
// same, so the best draw is the one that pays most, and only the choice between it and collecting
// depends on what a bet is worth.
class TSecondStages {
 public:
  explicit TSecondStages(const TDrawTable& single);
  const TDrawTable& Single() const { return SingleOf; }
  // The best draw of the hand with that set index: a Draw worth 0 for a hand that does not pay.
  THoldValue BestDraw(int64_t index) const;
  // The hand itself, collected.
  THoldValue Collect(int64_t index) const;

 private:
  const TDrawTable& SingleOf;
  double DrawCost = 0;
  std::vector<double> DrawPay;    // by colex rank of the hand
  std::vector<uint8_t> DrawMask;  // by colex rank of the hand
};

// First-draw values of every hold for the whole-table analysis. Here the second draw comes from
// every card not in the hand after the first draw, as if the first draw's discards went back into
// the deck: that makes the value of a hand after the first draw depend on those five cards alone,
// which the subset counting needs. Holds that draw nothing are valued exactly.
class TThreeDealTable {
 public:
  // The second stage is chosen counting a bet at betWorth coins (see BetterHold).
  explicit TThreeDealTable(const TDrawTable& single, double betWorth = 1);
  TThreeDealTable(const TSecondStages& stages, double betWorth);
  const TDrawTable& Single() const { return SingleOf; }
  // The second hold (mask of sorted positions) of the hand after the first draw with that set
  // index; 31 collects.
  uint8_t SecondHold(int64_t index) const {
    return Second[static_cast<size_t>(index - SingleOf.HandOffset())];
  }
  void HoldValuesOf(const TSubsets& subsets, std::array<THoldValue, 32>& out) const;

 private:
  const TDrawTable& SingleOf;
  double BetWorth;
  std::vector<uint8_t> Second;    // by colex rank of the hand
  std::vector<double> PayTotals;  // by set index, sets of up to four: pay after the second stage
  std::vector<double> BetTotals;  // the same for the second stage's bets
};

// The places of a game's second-draw candidates by the cards they hold: the hands after a first
// draw that keep some dealt cards are found among those that contain them, not among all.
class TCandidateIndex {
 public:
  explicit TCandidateIndex(const TSecondDrawCandidates& candidates);
  const TSecondDrawCandidates& Candidates() const { return Of; }
  // The places of the hands that contain the `count` elements (ascending) and possibly some of
  // the others: all hands for none, those with the element for one, those with the two lowest
  // for more.
  const std::vector<uint32_t>& Containing(const int32_t* sorted, int32_t count) const;

 private:
  const TSecondDrawCandidates& Of;
  std::vector<uint32_t> All;
  std::vector<std::vector<uint32_t>> ByElement;
  std::vector<std::vector<uint32_t>> ByPair;  // by colex rank of the pair
};

// A hand after a first draw that the second stage draws to again: the hold it came from (mask of
// the dealt hand's sorted positions), its elements ascending, and the second draw's hold (mask of
// their positions).
struct TDrawnAgainHand {
  uint32_t Kept;
  std::array<int32_t, 5> Cards;
  uint32_t Second;
};

// Exact values of the holds of five dealt cards in position order: the second draw comes from
// the cards really left, without the first draw's discards. A hand after the first draw is
// collected unless the candidates list it as one where drawing again may be better; so only
// those hands are looked at one by one, and the pay of all others, collected, is counted with
// the subsets of the dealt hand.
class TExactThreeDeal {
 public:
  // The second stage is chosen counting a bet at betWorth coins. Throws ELxError for cards that
  // are not five distinct cards of the game's deck.
  TExactThreeDeal(const TDrawTable& single, const std::array<int32_t, 5>& cards,
                  double betWorth = 1);
  // The same with the candidates of the game at their bet worth, valuing only the holds whose
  // bits are set in `holds` (bit m: the hold of mask m).
  TExactThreeDeal(const TSecondDrawCandidates& candidates, const TDrawTable& single,
                  const std::array<int32_t, 5>& cards, uint32_t holds = ~0u);
  // The same through the index; when asked, every hand drawn to again (for the holds asked) is
  // added to `drawnAgain`.
  TExactThreeDeal(const TCandidateIndex& index, const TDrawTable& single,
                  const std::array<int32_t, 5>& cards, uint32_t holds,
                  std::vector<TDrawnAgainHand>* drawnAgain = nullptr);
  // The hold of the cards at the positions of the mask; throws ELxError for a hold not valued.
  THoldValue Value(uint32_t mask) const;

 private:
  // Walks the candidates, all of them or through the index.
  TExactThreeDeal(const TSecondDrawCandidates& candidates, const TCandidateIndex* index,
                  const TDrawTable& single, const std::array<int32_t, 5>& cards, uint32_t holds,
                  std::vector<TDrawnAgainHand>* drawnAgain);

  std::array<THoldValue, 32> Values;  // by mask of positions
  uint32_t Valued;
};

// The 32 holds of the second draw of a three-deal round, by mask of positions: the five cards
// in position order after a winning first draw, and the first draw's discards, which are out of
// the deck. Holding all five keeps the win; every other hold, none included, draws from the cards
// not seen for another bet. Throws ELxError for cards that are not distinct cards of the deck
// and for more than five discards.
std::array<THoldValue, 32> SecondDrawValues(const TDrawTable& single,
                                            const std::array<int32_t, 5>& cards,
                                            const std::vector<int32_t>& discards);

// All 32 holds, by mask of positions.
std::array<THoldValue, 32> ExactThreeDealValues(const TDrawTable& single,
                                                const std::array<int32_t, 5>& cards,
                                                double betWorth = 1);

}  // namespace lx
