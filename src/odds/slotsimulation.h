// The return of a whole slot machine, its bonus games, pots and pools included, estimated by
// letting the machine itself play automatically without a window: every win is taken, never
// gambled. The pots carry over from spin to spin, so the spins are counted in batches and the
// confidence interval comes from the spread of the batches' returns.
#pragma once

#include <cstdint>

#include "odds/slotreturn.h"

namespace lx {

struct TSlotSimulation {
  int64_t Spins = 0;       // spins that took the bet
  int64_t BonusSpins = 0;  // free spins of the bonus games they started
  double Return = 0;       // coins paid per coin wagered
  double HalfWidth = 0;    // of the 95 % confidence interval of Return
};

// The machine of the game's type with the game's pay table, played for that many spins at the
// bet from the seed, after a batch of 1/50 as many that is not counted: the pots start empty.
// Its data object is the one the machine loads (nothing is read where no settings are installed,
// as in the tools). Spins 0 when the machine cannot spin. Throws ELxError for a type that is not
// a slot machine, a bet of no coins or of both buttons' full coins (which spins by itself), or
// fewer than 50 spins.
TSlotSimulation SimulateSlotMachine(const TGameInfo& game, TSlotBet bet, int64_t spins,
                                    uint32_t seed);

// Spins through the machine's own strips, reels and evaluation, counting only what the pay table
// pays (the bonus features are left aside): a check of the exact base return.
TSlotSimulation SimulateSlotBase(const TGameInfo& game, TSlotBet bet, int64_t spins, uint32_t seed);

}  // namespace lx
