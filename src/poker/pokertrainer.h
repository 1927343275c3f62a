// The training mode of the poker machines: a player who trains (a check box of the options
// window, kept in the training records) cannot draw with a hold that is not the best one without
// being told. The first DRAW with such a hold draws nothing: the message line names the best hold
// and what it is worth more, and its cards blink; a second DRAW draws as held. Every draw judged
// goes into the player's training scores. The double-up is not judged.
#pragma once

#include <array>
#include <cstdint>

namespace lx {

class TPoker;

// Whether the signed-in player trains.
bool TrainingOn();

class TPokerTrainer {
 public:
  // The machine opens: the visit's scores start from nothing, and the odds of its game are made
  // from now on beside it, so that the first judgement hardly takes longer than the others.
  explicit TPokerTrainer(TPoker& poker);

  // At DRAW, holds chosen: false when the draw is to wait for a second DRAW (the warning is
  // shown); otherwise the draw is judged and scored, and goes ahead. A draw already judged
  // (refused afterwards for want of credit, say) goes ahead unjudged.
  bool ConfirmDraw();
  // A new deal: its draws are judged afresh even when the cards repeat.
  void Dealt();

 private:
  TPoker& Poker;
  // The deal whose draw was stopped: the same cards at the same draw are drawn as held.
  bool Warned = false;
  std::array<int32_t, 5> WarnedCards{};
  int32_t WarnedStage = 0;
  // The draw judged last.
  bool Judged = false;
  std::array<int32_t, 5> JudgedCards{};
  int32_t JudgedStage = 0;
};

}  // namespace lx
