// The text tessaro-odds prints for the slot machines: their section of the table, and one
// machine's pays, bonus games and simulation.
#pragma once

#include <cstdint>
#include <ostream>

#include "odds/slotsimulation.h"

namespace lx {

// Spins 0: no simulation.
void PrintSlotHeader(std::ostream& out, int64_t spins, uint32_t seed);
void PrintSlotLine(std::ostream& out, const TGameInfo& game, const TSlotBaseReturn& base,
                   const TSlotSimulation& sim);
void PrintSlotMachine(std::ostream& out, const TGameInfo& game, TSlotBet bet,
                      const TSlotBaseReturn& base, const TSlotSimulation& sim, uint32_t seed,
                      double seconds);

}  // namespace lx
