// The odds of the hand on a poker machine's table, shared by the hint key, the training mode and
// the analysis window: the draw table of the machine's game (built once per game and Lumio
// number, as the machine opens), the exact value of every hold of the cards on the table, and the
// blinking of a hold.
//
// The hint key: while the player chooses holds, the cards of the hold with the best expected
// value blink for a moment and the message line names that hold and its value. It changes no
// hold and nothing stored.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "odds/lxholdadvisor.h"

namespace lx {

class TDrawTable;
class TPoker;

// The holds of the cards on the table, best first.
struct TTableAdvice {
  const TDrawTable* Table = nullptr;
  std::array<int32_t, 5> Cards{};
  // The second draw of a three-deal round: the first draw's discards are out of the deck and no
  // draw follows.
  bool SecondDraw = false;
  std::vector<int32_t> Discards;
  std::array<THoldValue, 32> Holds{};  // ranked, best first
  uint32_t HeldMask = 0;               // the holds on the table now
  bool CherryJoker = false;            // the deck's joker is a cherry (named so)

  const THoldValue& Best() const { return Holds[0]; }
  const THoldValue& Held() const;
  // Whether the holds on the table are as good as the best (a hold of equal value counts).
  bool HeldIsBest() const;
};

// Starts making the odds of the machine's game on a worker thread (the draw table, and at a
// three-deal machine what its advice needs besides): it takes a moment, so the machine asks for
// them when it opens.
void PreparePokerOdds(const TPoker& poker);
// False unless the machine waits for the player's holds with five cards of its deck.
bool AdviseTable(const TPoker& poker, TTableAdvice& advice);
// "HOLD K Q J T" (with suit symbols) for a hold of the advice's cards.
std::string HoldText(const TTableAdvice& advice, const THoldValue& hold);
// Busy while the cards of the hold blink for a moment under the message; holds stay as they are.
void BlinkHold(TPoker& poker, const THoldValue& hold, const std::string& message);

// Does nothing unless the machine is waiting for the player's holds.
void ShowBestHold(TPoker& poker);

}  // namespace lx
