/*
 * Gates the DRAW of a training player. It judges the holds on the table against the best hold from
 * the shared odds. It warns once for each set of cards and draw stage whose holds fall short, and
 * records each judged draw in the training store. Dealt clears what was warned and judged; the
 * constructor starts the visit and begins making the odds.
 */
#include "poker/pokertrainer.h"

#include <cstdio>

#include "odds/lxdrawtable.h"
#include "persistence/lxtraining.h"
#include "persistence/playersunit.h"
#include "poker/poker.h"
#include "poker/pokerdata.h"
#include "poker/pokerhint.h"

namespace lx {

namespace {

std::string PlayerName() {
  // Empty when there is no player list or no signed-in player, which makes TrainingOn false.
  return Players && Players->CurrentPlayer ? Players->CurrentPlayer->PlayerName : std::string();
}

}  // namespace

bool TrainingOn() {
  TTrainingStore* store = TrainingStore();
  const std::string player = PlayerName();
  return store && !player.empty() && store->Training(player);
}

TPokerTrainer::TPokerTrainer(TPoker& poker) : Poker(poker) {
  if (TTrainingStore* store = TrainingStore())
    store->StartVisit(PlayerName(), poker.GameInfo->IDStr);
  PreparePokerOdds(poker);
}

void TPokerTrainer::Dealt() {
  Warned = false;
  Judged = false;
}

bool TPokerTrainer::ConfirmDraw() {
  if (!TrainingOn()) return true;
  TTableAdvice advice;
  // ConfirmDraw runs inside DRAW, which has set the machine busy: judge as while holding
  const uint8_t state = Poker.State;
  Poker.State = PokerStateHolding;
  const bool advised = AdviseTable(Poker, advice);
  Poker.State = state;
  if (!advised) return true;
  const int32_t stage = advice.SecondDraw ? 2 : 1;
  // These cards at this stage were already judged and scored, so the draw goes ahead without a
  // second score.
  if (Judged && JudgedStage == stage && JudgedCards == advice.Cards) return true;
  const bool best = advice.HeldIsBest();
  // A second DRAW on the cards just warned about passes and is scored as not best.
  const bool again = Warned && WarnedStage == stage && WarnedCards == advice.Cards;
  if (!best && !again) {
    Warned = true;
    WarnedStage = stage;
    WarnedCards = advice.Cards;
    // With a best hold worth 1.20 per coin, a held one worth 0.80 and a bet of 5, this shows
    // "+2.00 COINS".
    const double coins =
        (advice.Best().Value() - advice.Held().Value()) * static_cast<double>(Poker.Data->GetBet());
    char more[48];
    std::snprintf(more, sizeof more, ": +%.2f COINS", coins);
    BlinkHold(Poker, advice.Best(), HoldText(advice, advice.Best()) + more);
    return false;
  }
  Warned = false;
  Judged = true;
  JudgedStage = stage;
  JudgedCards = advice.Cards;
  const THoldValue& held = advice.Held();
  const THoldValue& top = advice.Best();
  if (TTrainingStore* store = TrainingStore()) {
    // stage == 1 marks a first draw; the last argument marks a draw made with a hold that is not
    // the best.
    store->Add(PlayerName(), Poker.GameInfo->IDStr, held.Pay, held.Cost, top.Pay, top.Cost,
               Poker.Data->GetBet(), stage == 1, !best);
    store->Save();
  }
  return true;
}

}  // namespace lx
