// Training mode: a draw with a hold that is not the best waits for a second DRAW, and every draw
// judged is scored; the analysis window over the machine.
#include <cmath>

#include "odds/lxadvisor.h"
#include "odds/lxcardtext.h"
#include "odds/lxoddsgame.h"
#include "persistence/lxtraining.h"
#include "poker/pokerdeck.h"
#include "poker/pokerhint.h"
#include "poker/pokertrainer.h"
#include "poker_fixture.h"

namespace lx::test {

namespace {

class PokerTrainer : public PokerFixture {
 protected:
  void SetUp() override { TrainingStore()->SetTraining("Tester", true); }
  void TearDown() override { TrainingStore()->SetTraining("Tester", false); }
  // Deals the preset hand and sets the holds (bit i: card i + 1).
  void DealWithHolds(int32_t preset, uint32_t mask) {
    PokerForcedHand = [preset] { return preset; };
    Key('M');
    PokerForcedHand = nullptr;
    ASSERT_EQ(Game->State, PokerStateHolding);
    for (int32_t i = 1; i <= 5; ++i) {
      Card(i).Held = (mask >> (i - 1)) & 1u;
      Game->ShowHeld(&Card(i), true);
    }
  }
  // Ends a round that drew: collects what it won.
  void Finish() {
    for (int32_t i = 0; i < 3 && Game->State != GameStateIdle; ++i) Key('N');
    ASSERT_EQ(Game->State, GameStateIdle);
  }
};

TEST_F(PokerTrainer, ANotBestHoldWaitsForASecondDrawAndEveryDrawIsScored) {
  TPoker& game = Open(10);
  const TOddsGame odds(*game.GameInfo, Data().LumioNumber);
  const TDrawTable table(odds);
  const int32_t bet = Data().GetBet();
  // J J A 2 3: holding one jack throws away the pair
  DealWithHolds(16, 0b00001);
  const std::array<int32_t, 5> dealt = TableCards();
  const auto holds = AdviseHolds(table, dealt);
  const uint32_t credit = Data().Credit;
  Key('M');
  EXPECT_EQ(game.State, PokerStateHolding);
  EXPECT_EQ(TableCards(), dealt);
  EXPECT_EQ(Data().Credit, credit);
  double oneJack = 0;
  for (const THoldValue& h : holds)
    if (h.Mask == 0b00001) oneJack = h.Value();
  char coins[32];
  std::snprintf(coins, sizeof coins, ": +%.2f COINS", (holds[0].Value() - oneJack) * bet);
  EXPECT_EQ(Caption("LBL_MESSAGE"), HoldWords(dealt, holds[0].Mask, false) + coins);
  EXPECT_EQ(Caption("LBL_MESSAGE").rfind("HOLD J", 0), 0u);
  App.SavePng("poker/training_warning.png");
  Key('M');  // drawn as held
  EXPECT_NE(TableCards(), dealt);
  Finish();

  // the best hold draws at once
  DealWithHolds(16, holds[0].Mask);
  Key('M');
  EXPECT_NE(TableCards(), dealt);
  Finish();

  const TTrainingCounters visit = TrainingStore()->Visit("Tester", game.GameInfo->IDStr);
  EXPECT_EQ(visit.Hands, 2);
  EXPECT_EQ(visit.Decisions, 2);
  EXPECT_EQ(visit.Errors, 1);
  EXPECT_NEAR(visit.Lost, (holds[0].Value() - oneJack) * bet, 1e-9);
  double oneJackPay = 0;
  for (const THoldValue& h : holds)
    if (h.Mask == 0b00001) oneJackPay = h.Pay;
  EXPECT_NEAR(visit.HeldReturn(), (oneJackPay + holds[0].Pay) / 2, 1e-9);
  EXPECT_NEAR(visit.BestReturn(), holds[0].Pay, 1e-9);
  EXPECT_NEAR(visit.LostPer100(), 50 * visit.Lost, 1e-9);
  // kept in the file of its own, read back as stored
  const TTrainingStore reread(TrainingStore()->FileName());
  EXPECT_TRUE(reread.Training("TESTER"));
  EXPECT_EQ(reread.Total("Tester", game.GameInfo->IDStr).Errors,
            TrainingStore()->Total("Tester", game.GameInfo->IDStr).Errors);
}

// A draw refused for want of credit after it was judged is not judged again at the next DRAW.
// Fruit poker's joker is the cherry on its cards: the machine's words name it so.
TEST_F(PokerTrainer, FruitPokerNamesItsJokerACherry) {
  Open(60);
  DealWithHolds(3, 0);  // A T J Q of hearts and the joker
  TTableAdvice advice;
  ASSERT_TRUE(AdviseTable(*Game, advice));
  THoldValue joker;
  joker.Mask = 0b10000;
  EXPECT_EQ(HoldText(advice, joker), "HOLD CHERRY");
}

TEST_F(PokerTrainer, ADrawRefusedForCreditIsScoredOnce) {
  TPoker& game = Open(1);
  for (const bool bestHold : {true, false}) {
    DealWithHolds(16, 0);
    // four to a royal flush: the best hold draws, and the draw takes a bet
    const char* cards[] = {"TS", "JS", "QS", "KS", "4H"};
    for (int32_t i = 1; i <= 5; ++i) Card(i).SetValue(ParseCard(cards[i - 1]));
    TTableAdvice advice;
    ASSERT_TRUE(AdviseTable(game, advice));
    const uint32_t best = advice.Best().Mask;
    ASSERT_EQ(best, 0b01111u);
    for (int32_t i = 1; i <= 5; ++i) {
      Card(i).Held = ((bestHold ? best : best ^ 0b00001u) >> (i - 1)) & 1u;
      game.ShowHeld(&Card(i), true);
    }
    const TTrainingCounters before = TrainingStore()->Visit("Tester", game.GameInfo->IDStr);
    SetCredit(0);
    Player()->Bank = 0;
    if (!bestHold) Key('M');  // the warning
    Key('M');                 // judged, then refused: no credit for the draw's bet
    ASSERT_EQ(game.State, PokerStateHolding);
    ASSERT_EQ(Data().DealStage, 1);
    Key('M');  // refused again, with no second judgement and no second warning
    const TTrainingCounters after = TrainingStore()->Visit("Tester", game.GameInfo->IDStr);
    EXPECT_EQ(after.Decisions - before.Decisions, 1) << bestHold;
    EXPECT_EQ(after.Errors - before.Errors, bestHold ? 0 : 1);
    SetCredit(100);
    Key('M');  // draws at once: no warning again
    EXPECT_NE(game.State, PokerStateHolding);
    EXPECT_EQ(TrainingStore()->Visit("Tester", game.GameInfo->IDStr).Decisions, after.Decisions);
    Finish();
  }
}

// The warning fires exactly when the hold is not the best one.
TEST_F(PokerTrainer, WarnsExactlyWhenTheHoldIsNotTheBest) {
  TPoker& game = Open(10);
  struct TCase {
    const char* Cards;
    uint32_t Held;
    bool Warn;
  } cases[] = {
      {"JH JS AC 2C 3C", 0b00011, false},  // the pair of jacks
      {"JH JS AC 2C 3C", 0b00111, true},   // with an ace kicker
      {"TS JS QS KS KH", 0b01111, false},  // four to the royal flush breaks the pair of kings
      {"TS JS QS KS KH", 0b11000, true},
      {"2C 5D 8H TS KC", 0b10000, false},  // the king alone
      {"2C 5D 8H TS KC", 0b00000, true},
      {"5S 6S 7S 8S 9S", 0b11111, false},  // a straight flush dealt
      {"5S 6S 7S 8S 9S", 0b01111, true},
  };
  for (const TCase& c : cases) {
    PokerForcedHand = [] { return 16; };
    Key('M');
    PokerForcedHand = nullptr;
    ASSERT_EQ(game.State, PokerStateHolding);
    std::array<int32_t, 5> cards{};
    std::string rest = c.Cards;
    for (size_t i = 0; i < 5; ++i) {
      const size_t end = rest.find(' ');
      cards[i] = ParseCard(rest.substr(0, end));
      rest = end == std::string::npos ? "" : rest.substr(end + 1);
      Card(static_cast<int32_t>(i) + 1).SetValue(cards[i]);
      Card(static_cast<int32_t>(i) + 1).Held = (c.Held >> i) & 1u;
    }
    EXPECT_EQ(game.Trainer->ConfirmDraw(), !c.Warn) << c.Cards << " " << c.Held;
    if (c.Warn) {
      EXPECT_TRUE(game.Trainer->ConfirmDraw()) << "second DRAW: " << c.Cards;
    }
    TrainingStore()->SetTraining("Tester", false);
    Key('M');
    Finish();
    TrainingStore()->SetTraining("Tester", true);
  }
}

}  // namespace

}  // namespace lx::test
