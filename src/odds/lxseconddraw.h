// The second stage of a three-deal round, one hand at a time: after a winning first draw the
// player collects the win or draws once more from the cards not yet seen, the first draw's
// discards being out of the deck.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "odds/lxholdadvisor.h"

namespace lx {

// Calls term(size, colexRank, odd) for every set of the `held` elements (ascending) and some of
// the `out` elements (ascending, disjoint from them, at most ten) that still fits into a hand,
// odd when it takes an odd number of them: the terms of inclusion and exclusion over the hands
// that contain the held elements and none of the out ones. Depth first over the elements in
// ascending order, each adding its term of the colex rank as it joins.
template <typename Term>
void ForEachHeldSet(const int32_t* held, int32_t heldCount, const int32_t* out, int32_t outCount,
                    Term&& term) {
  std::array<int32_t, 15> elements{};
  std::array<bool, 15> isHeld{};
  std::array<int32_t, 16> heldFrom{};  // held elements from each place on
  const int32_t count = heldCount + outCount;
  for (int32_t i = 0, h = 0, o = 0; i < count; ++i) {
    const bool inHeld = o == outCount || (h < heldCount && held[h] < out[o]);
    elements[static_cast<size_t>(i)] = inHeld ? held[h++] : out[o++];
    isHeld[static_cast<size_t>(i)] = inHeld;
  }
  for (int32_t i = count; i > 0; --i) {
    heldFrom[static_cast<size_t>(i - 1)] =
        heldFrom[static_cast<size_t>(i)] + (isHeld[static_cast<size_t>(i - 1)] ? 1 : 0);
  }
  const auto visit = [&](const auto& self, int32_t at, int32_t size, int64_t rank,
                         bool odd) -> void {
    if (size + heldFrom[static_cast<size_t>(at)] > 5) return;
    if (at == count) {
      term(size, rank, odd);
      return;
    }
    const int32_t e = elements[static_cast<size_t>(at)];
    const bool h = isHeld[static_cast<size_t>(at)];
    self(self, at + 1, size + 1, rank + TCardSets::C(e, size + 1), odd != !h);
    if (!h) self(self, at + 1, size, rank, odd);
  };
  visit(visit, 0, 0, 0, false);
}

// The total pay of the five-card hands that contain the `held` elements and none of the `out`
// elements (both ascending, disjoint): inclusion and exclusion over the sets of `out` that still
// fit into a hand.
int64_t HeldTotal(const TDrawTable& single, const int32_t* held, int32_t heldCount,
                  const int32_t* out, int32_t outCount);

// The total pay of the draws to the cards of f (ascending) at the sorted positions of `held`
// when f's other cards and the cards `dead` (ascending, not in f) are out of the deck.
int64_t DrawTotalWithDead(const TDrawTable& single, const std::array<int32_t, 5>& f, uint32_t held,
                          const std::vector<int32_t>& dead);

// Collecting a hand that pays `pay`: all five cards held, nothing drawn.
inline THoldValue Collected(double pay) {
  THoldValue v;
  v.Mask = 31;
  v.Kind = THoldKind::Stand;
  v.Pay = pay;
  return v;
}

// A draw of the second stage: its held cards (mask of the hand's sorted positions), its expected
// pay over every card but the hand's, and the least pay of any hand that contains its held cards.
// Kept small for the many of a game's hands: the pay rounded up, the least pay rounded down,
// which only loosens the bound.
struct TSecondDraw {
  float Pay = 0;
  uint16_t LeastPay = 0;
  uint8_t Mask = 0;
  static TSecondDraw Of(double pay, int32_t leastPay, uint32_t mask);
};

// The number of a second stage's draws once `discards` first-draw discards are out of the deck
// besides the hand, by cards held, and how much fewer they are than over every card but the
// hand's.
struct TAfterDiscards {
  TAfterDiscards(const TDrawTable& single, int32_t discards);
  std::array<double, 5> Draws;
  std::array<double, 5> Fewer;  // draws over every card but the hand's / Draws
};

// For 0 to 5 discards.
std::vector<TAfterDiscards> AfterEachDiscards(const TDrawTable& single);

// Taking cards out of the deck cannot add draws: the draws left after the discards are some of
// the draws over every card but the hand's, and the ones gone paid at least LeastPay each. So
// this is the most the draw's expected pay can be then.
inline double DrawBound(const TSecondDraw& draw, const TAfterDiscards& after) {
  const double least = draw.LeastPay;
  return least + (draw.Pay - least) * after.Fewer[static_cast<size_t>(kHeldCount[draw.Mask])];
}

// The better of collecting (collect, a hand that pays) and the draws after the discards, each
// draw taking drawCost bets, a bet counted at betWorth coins. The draws whose bound beats
// collecting are valued exactly, by exactTotal(mask) over the cards left, best bound first,
// until no bound is left above the best value found. Draws is a sequence of TSecondDraw (size()
// and operator[]).
template <typename Draws, typename ExactTotal>
THoldValue BestSecondStage(const THoldValue& collect, const Draws& draws, double drawCost,
                           const TAfterDiscards& after, double betWorth, ExactTotal&& exactTotal) {
  struct TBound {
    double Bound;
    uint32_t Mask;
  };
  std::array<TBound, 31> bounds;
  size_t candidates = 0;
  const double bet = betWorth * drawCost;
  for (size_t i = 0; i < draws.size(); ++i) {
    const double bound = DrawBound(draws[i], after);
    if (bound - bet <= collect.Pay) continue;
    // best bound first (a hand has few)
    size_t at = candidates++;
    for (; at > 0 && bounds[at - 1].Bound < bound; --at) bounds[at] = bounds[at - 1];
    bounds[at] = {bound, draws[i].Mask};
  }
  THoldValue best = collect;
  for (size_t i = 0; i < candidates; ++i) {
    if (bounds[i].Bound - bet <= best.Worth(betWorth)) break;
    THoldValue v;
    v.Mask = bounds[i].Mask;
    v.Kind = THoldKind::Draw;
    v.Cost = drawCost;
    v.Pay = static_cast<double>(exactTotal(v.Mask)) /
            after.Draws[static_cast<size_t>(kHeldCount[v.Mask])];
    if (BetterHold(v, best, betWorth)) best = v;
  }
  return best;
}

// The second stage of the hand f (elements ascending) after a first draw that discarded `dead`
// (elements ascending, not in f), a bet counted at betWorth coins: the best draw (mask of sorted
// positions) or collecting (Stand, mask 31; worth 0 when f pays nothing).
THoldValue SecondStage(const TDrawTable& single, const std::array<int32_t, 5>& f,
                       const std::vector<int32_t>& dead, double betWorth);

// The paying hands of a game where drawing again may beat collecting after some number of
// first-draw discards (by DrawBound, a bet counted at betWorth coins), with the draws that may:
// every other paying hand is collected whatever the discards. It depends on what each hand pays
// and nothing else, so it serves every draw table of the same game.
class TSecondDrawCandidates {
 public:
  // Built on a worker thread, it stops early when asked, throwing ELxError.
  TSecondDrawCandidates(const TDrawTable& single, double betWorth, std::stop_token stop = {});

  struct THand {
    uint64_t Cards;    // bit e: element e is in the hand
    int32_t Pay;       // the hand's own
    uint8_t Count;     // its draws
    uint8_t Discards;  // bit d: a draw may beat collecting after d discards
  };

 private:
  // A hand, then its draws two to a slot: the hands are read one after the other, the draws of
  // a few.
  union TSlot {
    THand Hand;
    std::array<TSecondDraw, 2> Draws;
    explicit TSlot(const THand& hand) : Hand(hand) {}
    explicit TSlot(const std::array<TSecondDraw, 2>& draws) : Draws(draws) {}
  };

 public:
  // The draws of a hand, as a sequence for BestSecondStage.
  class TDraws {
   public:
    TDraws(const TSlot* first, size_t count) : First(first), Count(count) {}
    size_t size() const { return Count; }
    const TSecondDraw& operator[](size_t i) const { return First[i / 2].Draws[i % 2]; }

   private:
    const TSlot* First;
    size_t Count;
  };

  double BetWorth() const { return BetWorthOf; }
  double DrawCost() const { return DrawCostOf; }
  // Calls f(hand, draws) for every hand, draws a TDraws.
  template <typename F>
  void ForEachHand(F&& f) const {
    ForEachPlace([&](uint32_t place) { ForHandAt(place, f); });
  }
  // Calls f(place) with the place of every hand, for ForHandAt.
  template <typename F>
  void ForEachPlace(F&& f) const {
    for (size_t i = 0; i < Slots.size(); i += size_t{1} + (Slots[i].Hand.Count + 1u) / 2) {
      f(static_cast<uint32_t>(i));
    }
  }
  // Calls f(hand, draws) for the hand at that place.
  template <typename F>
  void ForHandAt(uint32_t place, F&& f) const {
    f(Slots[place].Hand, TDraws(&Slots[place + 1], Slots[place].Hand.Count));
  }
  // Whether it was made for a game that pays the same for every hand, at that bet worth.
  bool Fits(const TOddsGame& game, double betWorth) const;

 private:
  double BetWorthOf;
  double DrawCostOf;
  int32_t GameType;
  int32_t Lumio;
  std::vector<std::pair<std::string, int32_t>> Pays;
  std::vector<TSlot> Slots;
};

// The candidates of the game of `single` at that bet worth: the last ones asked are kept, so
// that advice after advice at the same machine prepares them once.
std::shared_ptr<const TSecondDrawCandidates> SecondDrawCandidatesFor(const TDrawTable& single,
                                                                     double betWorth);

}  // namespace lx
