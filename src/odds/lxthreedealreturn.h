// The exact return of a three-deal game over every deal: every deal held the exactly best way,
// with the second draw of each hand after the first draw chosen from the cards really left (the
// first draw's discards out of the deck).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "odds/lxgamereturn.h"
#include "odds/lxsuitclasses.h"

namespace lx {

// The deals of the classes played by the hold of the most pay less bets, a bet counted at
// betWorth coins, each valued exactly: the return of that play over those deals, with its final
// hands when asked (else no row probabilities and no hit frequency). Threads: 0 for as many as
// the machine has. Throws ELxError for a game without three deals.
TGameReturn ExactThreeDealPlay(const TDrawTable& single, double betWorth,
                               const std::vector<TDealClass>& classes, int32_t threads = 0,
                               bool finalHands = true);

// Told after each step of the search: the bet worth the step played at and the return reached.
using TSearchStep = std::function<void(int32_t step, double betWorth, double reached)>;

// Optimal play over every deal: the play that gives the most pay per coin wagered, searched from
// the whole-table figures by setting the bet worth to the return of the play it gives until that
// no longer rises.
TGameReturn ExactThreeDealReturn(const TDrawTable& single, int32_t threads = 0,
                                 const TSearchStep& onStep = {});

}  // namespace lx
