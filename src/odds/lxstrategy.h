// The strategy card of a poker machine: the patterns of holds in the order a player should look
// for them, derived from the exact value of every hold of every deal. Each hold is named by its
// pattern; the card's play holds, of the patterns a deal offers, the one listed first (of two
// holds of one pattern, the better). The order is the one that gives that play the most return:
// it starts from each pattern's value where it is the best hold and moves one pattern at a time
// to the place that adds most, until no move adds anything.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "odds/lxdrawtable.h"

namespace lx {

struct TStrategyLine {
  std::string Text;  // "4 TO A ROYAL FLUSH", "A PAIR (A K Q J)"
  double Value = 0;  // mean value per coin of the holds the card's play takes on this line
  double Share = 0;  // of all deals, how many the card's play holds on this line
};

struct TStrategyCard {
  std::vector<TStrategyLine> Lines;  // first the one to look for first
  double CardReturn = 0;             // return of the card's play, per coin wagered
  double OptimalReturn = 0;          // return of the best hold of every deal
  int64_t Deals = 0;
  // Three-deal games: both returns value the second draw as the whole-table analysis does.
  bool ThreeDeal = false;
};

TStrategyCard MakeStrategyCard(const TDrawTable& table);

}  // namespace lx
