// The text tessaro-odds prints: the table of every machine, one machine's final hands, the
// ranked holds of one deal.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "odds/lxgamereturn.h"
#include "odds/lxholdadvisor.h"
#include "odds/lxstrategy.h"
#include "odds/lxthreedealcheck.h"

namespace lx {

// A number with that many decimals, right-aligned in width; text padded to width (at least one
// blank after it).
std::string Fixed(double v, int digits, int width = 0);
std::string Pad(const std::string& s, size_t width);

void PrintTableHeader(std::ostream& out);
// exactThreeDeal: the figures of a three-deal game come from the exact analysis, not the
// whole-table approximation.
void PrintTableLine(std::ostream& out, const TOddsGame& game, const TGameReturn& r,
                    const TGameReturn& autoHold, bool exactThreeDeal);
void PrintMachine(std::ostream& out, const TOddsGame& game, const TGameReturn& r,
                  const TGameReturn& autoHold, double seconds, bool exactThreeDeal);
// The three-deal check below a machine's figures.
void PrintThreeDealCheck(std::ostream& out, const TThreeDealCheck& check, uint32_t seed,
                         double seconds);
void PrintHolds(std::ostream& out, const TOddsGame& game, const std::array<int32_t, 5>& cards,
                const std::array<THoldValue, 32>& ranked);

void PrintStrategy(std::ostream& out, const TOddsGame& game, const TStrategyCard& card);

}  // namespace lx
