#include <cstdio>
#include <vector>

#include "odds/lxadvisor.h"
#include "odds/lxcardtext.h"
#include "odds/lxoddsgame.h"
#include "poker/pokerdeck.h"
#include "poker_fixture.h"
#include "support/lxeveryframe.h"

namespace lx::test {

namespace {

using PokerHint = PokerFixture;

TEST_F(PokerHint, HintKeyShowsTheBestHoldAndChangesNoHold) {
  TPoker& game = Open(10);
  Key('O');  // outside the holding phase: nothing
  EXPECT_EQ(game.State, GameStateIdle);
  EXPECT_EQ(Caption("LBL_MESSAGE"), "TESSARO");
  PokerForcedHand = [] { return 16; };  // jacks of hearts and spades, ace, deuce, three of clubs
  Key('M');
  PokerForcedHand = nullptr;
  ASSERT_EQ(game.State, PokerStateHolding);
  Key('X');  // the player lets go of the second jack
  std::array<bool, 5> held{};
  for (int32_t i = 1; i <= 5; ++i) held[static_cast<size_t>(i - 1)] = Card(i).Held;
  const uint32_t credit = Data().Credit;
  Key('O');
  EXPECT_EQ(Caption("LBL_MESSAGE").rfind("BEST: HOLD J\x8F J\x90: 1.", 0), 0u)
      << Caption("LBL_MESSAGE");
  EXPECT_EQ(game.State, PokerStateHolding);
  EXPECT_EQ(Data().Credit, credit);
  for (int32_t i = 1; i <= 5; ++i) {
    EXPECT_EQ(Card(i).Held, held[static_cast<size_t>(i - 1)]) << i;
    EXPECT_FALSE(Card(i).Blink()) << i;
  }
}

// Where the best play keeps every card (a draw is not worth its bet), all five cards blink: the
// player sees which cards to hold.
TEST_F(PokerHint, KeepingEveryCardBlinksAllFive) {
  TPoker& game = Open(5);
  PokerForcedHand = [] { return 16; };
  Key('M');
  PokerForcedHand = nullptr;
  ASSERT_EQ(game.State, PokerStateHolding);
  const char* cards[] = {"KS", "6D", "5C", "9C", "3H"};
  for (int32_t i = 1; i <= 5; ++i) {
    Card(i).SetValue(ParseCard(cards[i - 1]));
    Card(i).Held = false;
  }
  uint32_t blinking = 0;
  // The blink runs inside the key; a check in every frame sees it.
  TEveryFrame watch([&] {
    for (int32_t i = 1; i <= 5; ++i)
      if (Card(i).Blink()) blinking |= 1u << (i - 1);
  });
  Key('O');
  watch.Stop();
  EXPECT_EQ(Caption("LBL_MESSAGE").rfind("BEST: HOLD ALL FIVE", 0), 0u) << Caption("LBL_MESSAGE");
  EXPECT_EQ(blinking, 0b11111u);
}

// At the second draw of a three-deal round the first draw's discards are out of the deck and no
// draw follows: the hint gives that draw's own best hold.
TEST_F(PokerHint, TheSecondDrawOfAThreeDealRoundIsAdvisedAsTheLastDraw) {
  TPoker& game = Open(1);
  PokerForcedHand = [] { return 16; };  // J J A 2 3
  Key('M');
  PokerForcedHand = nullptr;
  Key('N');  // no holds
  Key('Z');
  Key('X');  // the jacks
  // Four to a royal in hearts with the second jack: better to draw one than to keep the pair,
  // and the discarded ace of clubs is no longer there to make a straight.
  const std::array<int32_t, 5> replacements = {0, 0, 38, 39, 36};  // QH KH TH
  for (size_t i = 0; i < 5; ++i)
    if (replacements[i] != 0) Data().DealCards[6 + i] = replacements[i];
  std::vector<int32_t> discards(Data().DealCards.begin() + 3, Data().DealCards.begin() + 6);
  Key('M');
  ASSERT_EQ(game.State, PokerStateThreeDealWin);
  Key('M');  // deal again
  ASSERT_EQ(game.State, PokerStateHolding);
  const std::array<int32_t, 5> cards = TableCards();
  Key('O');

  const TOddsGame odds(*game.GameInfo, Data().LumioNumber);
  const TDrawTable table(odds);
  const THoldValue second = AdviseSecondDraw(table, cards, discards)[0];
  const THoldValue fresh = AdviseHolds(table, cards)[0];
  EXPECT_EQ(second.Mask, 0b11101u);  // JH QH KH TH
  char value[32];
  std::snprintf(value, sizeof value, "%.4f", second.Value());
  const std::string message = Caption("LBL_MESSAGE");
  EXPECT_NE(message.find(value), std::string::npos) << message;
  std::snprintf(value, sizeof value, "%.4f", fresh.Value());
  EXPECT_EQ(message.find(value), std::string::npos) << message;  // not a fresh deal's value
  EXPECT_EQ(game.State, PokerStateHolding);
}

// A machine makes its odds on a worker thread as it opens. Left before they are made (at once,
// here), it stops the worker, and the next machine's advice is that machine's own.
TEST_F(PokerHint, AMachineLeftWhileItsOddsAreMadeLeavesTheNextOneItsOwn) {
  Open(2);
  TPoker& game = Open(1);
  PokerForcedHand = [] { return 16; };  // J J A 2 3
  Key('M');
  PokerForcedHand = nullptr;
  ASSERT_EQ(game.State, PokerStateHolding);
  const std::array<int32_t, 5> cards = TableCards();
  Key('O');

  const TOddsGame odds(*game.GameInfo, Data().LumioNumber);
  const TDrawTable table(odds);
  char value[32];
  std::snprintf(value, sizeof value, ": %.4f PER COIN", AdviseHolds(table, cards)[0].Value());
  EXPECT_NE(Caption("LBL_MESSAGE").find(value), std::string::npos) << Caption("LBL_MESSAGE");
}

}  // namespace

}  // namespace lx::test
