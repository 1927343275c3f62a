#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gamecore/lxdoubleup.h"
#include "poker/pokerdeck.h"
#include "poker_fixture.h"
#include "support/lxeveryframe.h"

namespace lx::test {

namespace {

class PokerRound : public PokerFixture {};

TEST_F(PokerRound, OpeningMovesOneHundredFromTheBankAndNormalisesTheBet) {
  TPoker& game = Open(10);
  EXPECT_EQ(Data().Credit, 100u);
  EXPECT_EQ(Player()->Bank, 900u);
  EXPECT_EQ(Caption("LBL_CREDITV"), "100");
  EXPECT_EQ(Data().GetBet(), 10);
  EXPECT_EQ(Caption("LBL_BETV"), "10");
  EXPECT_EQ(game.State, GameStateIdle);
  EXPECT_EQ(Caption("LBL_PAYOFF_1"), "ROYAL FLUSH");
  EXPECT_EQ(Caption("LBL_PAYOFFV3_1"), "7500");  // 250 x 30
}

TEST_F(PokerRound, TheBetColumnOfTheClassicPayTableFollowsTheBet) {
  TPoker& game = Open(10);
  auto marked = [&](int32_t column) {
    App.Frames(2);
    return Scene().PayoutList->PayLabel(column, 4)->Font.Color() == 0xFFFFFFu;
  };
  Data().SetBet(20);
  Key('A');  // 30
  EXPECT_TRUE(marked(3));
  EXPECT_FALSE(marked(2));
  Key('A');  // 40
  EXPECT_TRUE(marked(4));
  EXPECT_FALSE(marked(3));
  EXPECT_EQ(Scene().PayoutList->PayLabel(4, 1)->Caption(), "10000");
  EXPECT_EQ(Scene().PayoutList->PayLabel(0, 9)->Caption(), "JACKS OR BETTER");
  (void)game;
}

TEST_F(PokerRound, TheWidestPayTableHasThirteenRowsInFiveColumns) {
  TPoker& game = Open(17);
  TPayoutList& list = *Scene().PayoutList;
  EXPECT_EQ(list.Columns, 5);
  EXPECT_EQ(list.RowCount, 13);
  for (int32_t k = 0; k <= 5; ++k) {
    const TLxLabel* first = list.PayLabel(k, 1);
    const TLxLabel* last = list.PayLabel(k, 13);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Top(), first->Top() + 12 * first->Height());
    // Inside the pay table panel.
    EXPECT_LE(last->Top() + last->Height(), list.Panel->Top() + list.Panel->Height());
    EXPECT_LE(last->Left() + last->Width(), list.Panel->Left() + list.Panel->Width());
  }
  EXPECT_EQ(Scene().FindControl("LBL_PAYOFFV5_13")->Name(), "LBL_PAYOFFV5_13");
  EXPECT_EQ(list.PayLabel(1, 1)->Caption(), "8000");
  (void)game;
}

struct TBetCase {
  int32_t Type;
  uint32_t Credit;
  int32_t Bet;
  int32_t Expected;
};

TEST_F(PokerRound, BetLadder) {
  const TBetCase cases[] = {
      {10, 35, 30, 10},    // 40 is more than the credit: back to the smallest bet
      {10, 100, 50, 10},   // the last level wraps
      {1, 500, 100, 5},    // the last level wraps
      {1, 500, 5, 7},      //
      {3, 500, 100, 5},    // step 1 wraps from 100
      {3, 500, 41, 42},    //
      {60, 500, 99, 100},  //
      {5, 3, 3, 1},        // 4 is more than the credit: the smaller of the minimum and the credit
      {10, 0, 10, 1},      // no credit: bet 1
  };
  for (const TBetCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.Type << " bet " << c.Bet);
    TPoker& game = Open(c.Type, 0);
    Data().Credit = c.Credit;
    Data().SetBet(c.Bet);
    Key('A');
    EXPECT_EQ(Data().GetBet(), c.Expected);
    EXPECT_EQ(Caption("LBL_BETV"), std::to_string(c.Expected));
    (void)game;
  }
}

TEST_F(PokerRound, FifteenDistinctCardsForEveryDeck) {
  RandSeed = 12345;
  for (const TPokerConfig& config : PokerConfigs()) {
    SCOPED_TRACE(config.GameType);
    for (int round = 0; round < 200; ++round) {
      const std::vector<int32_t> deal = DrawPokerCards(15, config.Features, false, -1);
      ASSERT_EQ(deal.size(), 15u);
      EXPECT_EQ(std::set<int32_t>(deal.begin(), deal.end()).size(), 15u);
      for (int32_t card : deal) EXPECT_TRUE(PokerCardAllowed(card, config.Features, false));
      const std::vector<int32_t> dup = DrawPokerCards(10, config.Features, true, -1);
      EXPECT_EQ(std::set<int32_t>(dup.begin(), dup.end()).size(), 10u);
      for (int32_t card : dup) EXPECT_TRUE(PokerCardAllowed(card, config.Features, true));
    }
  }
}

// A preset replaces the first five cards of the deal the seed gives; the later cards stay as
// drawn, and only one that repeats a preset card is drawn again (so the generator moves on).
TEST_F(PokerRound, PresetHandsReplaceTheFirstFiveOfTheSameDeal) {
  int32_t repeats = 0;
  for (int32_t preset : {1, 2, 3, 4, 5, 7, 8, 9, 10, 16, 17, 18}) {
    const std::vector<int32_t> cards = PokerPresetCards(preset);
    ASSERT_EQ(cards.size(), 5u);
    for (uint32_t seed = 1; seed <= 100; ++seed) {
      RandSeed = seed;
      const std::vector<int32_t> plain = DrawPokerCards(15, 0x880C, false, -1);
      const uint32_t plainEnd = RandSeed;
      RandSeed = seed;
      const std::vector<int32_t> deal = DrawPokerCards(15, 0x880C, false, preset);
      ASSERT_EQ(deal.size(), 15u);
      EXPECT_TRUE(std::equal(cards.begin(), cards.end(), deal.begin())) << preset;
      EXPECT_EQ(std::set<int32_t>(deal.begin(), deal.end()).size(), 15u) << preset;
      bool repeated = false;
      for (size_t i = 5; i < 15; ++i) {
        const bool repeat = std::count(cards.begin(), cards.end(), plain[i]) > 0;
        repeated = repeated || repeat;
        if (!repeat) {
          EXPECT_EQ(deal[i], plain[i]) << preset << " seed " << seed << " card " << i;
        }
      }
      if (repeated) {
        ++repeats;
        EXPECT_NE(RandSeed, plainEnd) << preset << " seed " << seed;
      } else {
        EXPECT_EQ(RandSeed, plainEnd) << preset << " seed " << seed;
      }
    }
  }
  EXPECT_GT(repeats, 0);  // the table of seeds reaches the redraw
  EXPECT_TRUE(PokerPresetCards(6).empty());
  EXPECT_TRUE(PokerPresetCards(-1).empty());
}

// A complete round of a natural game by keys: deal, auto-hold, draw, double-up declined by CASH.
TEST_F(PokerRound, NaturalGameRoundByKeysPaysTheWinIntoTheCredit) {
  TPoker& game = Open(10);
  PokerForcedHand = [] { return 4; };  // a royal flush of hearts
  Key('M');
  PokerForcedHand = nullptr;
  EXPECT_EQ(game.State, PokerStateHolding);
  EXPECT_EQ(Data().Credit, 90u);
  EXPECT_EQ(Data().Hand, "HAND_ROYALFLUSH");
  EXPECT_EQ(Caption("LBL_MESSAGE"), "HOLD AND DRAW CARDS");
  EXPECT_EQ(Caption("LBL_WINV"), "2500");
  for (int32_t i = 1; i <= 5; ++i) {
    EXPECT_TRUE(Card(i).Held);
    EXPECT_FALSE(Card(i).FaceDown);
    EXPECT_TRUE(Scene().HeldLabel(i)->Visible());
  }
  EXPECT_EQ(Card(1).ImageName(), "CARD_27");
  Key('M');  // draw: every card held, nothing replaced
  EXPECT_EQ(game.State, PokerStateDoubleUp);
  EXPECT_EQ(Caption("LBL_MESSAGE"), "WIN");
  EXPECT_FALSE(Scene().NormalView);
  EXPECT_TRUE(Scene().pnlDoubleUp->Visible());
  EXPECT_FALSE(Card(1).Visible());  // the double-up covers the cards in the classic games
  EXPECT_FALSE(Scene().HeldLabel(1)->Visible());
  EXPECT_TRUE(Scene().PayoutList->Panel->Visible());
  EXPECT_EQ(Caption("LBL_DUPTITLE"), "BIG/SMALL");
  Key('N');
  EXPECT_EQ(game.State, GameStateIdle);
  EXPECT_EQ(Data().Credit, 2590u);
  EXPECT_EQ(Caption("LBL_CREDITV"), "2590");
  EXPECT_EQ(Caption("LBL_WINV"), "0");
  EXPECT_EQ(Data().VisitStats->FindOrAddHand("HAND_ROYALFLUSH", false)->Value, 1);
}

// A double-up win taken with CASH: the machine goes back to its table at once, with nothing of
// the double-up left on its panel, in the row games and in BEAT THE DEALER.
TEST_F(PokerRound, ADoubleUpWinTakenLeavesNoDoubleUpBehind) {
  struct TCase {
    int32_t Type;
    const char* Shot;
  };
  for (const TCase& c :
       {TCase{10, "poker/cashed_bigsmall.png"}, TCase{17, "poker/cashed_beatthedealer.png"}}) {
    SCOPED_TRACE(c.Type);
    TPoker& game = Open(c.Type);
    RandSeed = 7;
    DealRoyalIntoDoubleUp();
    ASSERT_EQ(game.State, PokerStateDoubleUp);
    if (c.Type == 17) {
      // The dealer's card, then picks until one wins.
      for (int32_t tries = 0; tries < 20 && Data().Win <= 2500; ++tries) {
        Key('M');
        Key('X');
        App.Frames(5);
        ASSERT_EQ(game.State, PokerStateDoubleUp);
      }
    } else {
      Key(game.DoubleUp->RightChoice() == 0 ? 'X' : 'V');
    }
    ASSERT_EQ(game.State, PokerStateDoubleUp);
    ASSERT_GT(Data().Win, 2500u);
    App.Frames(3);
    Key('N');
    ASSERT_EQ(game.State, GameStateIdle);
    App.Frames(20);
    App.SavePng(c.Shot);
    EXPECT_FALSE(Scene().pnlDoubleUp->IsShowing());
    EXPECT_FALSE(Scene().imgDupHitUp->Blink());
    EXPECT_NE(Caption("LBL_MESSAGE"), "WIN");
  }
}

// BEAT THE DEALER between the dealer's card and the pick: CASH takes nothing, and looks off.
TEST_F(PokerRound, CashLooksOffWhileBeatTheDealerWaitsForThePick) {
  TPoker& game = Open(17);
  RandSeed = 7;
  DealRoyalIntoDoubleUp();
  ASSERT_EQ(game.State, PokerStateDoubleUp);
  const TLxButton* cash = Scene().btnCashAll;
  auto light = [&] {
    const TLxColor c = App.Pixel(cash->Left() + 10, cash->Top() + cash->Height() / 2);
    return static_cast<int32_t>((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF));
  };
  App.Frames(2);
  const int32_t lit = light();
  Key('M');  // the dealer's card
  App.Frames(2);
  App.SavePng("poker/beatthedealer_cash_off.png");
  EXPECT_FALSE(cash->Enabled);
  EXPECT_LT(light(), lit - 60);
  const uint32_t credit = Data().Credit, win = Data().Win;
  Key('N');
  EXPECT_EQ(game.State, PokerStateDoubleUp);
  EXPECT_EQ(Data().Credit, credit);
  EXPECT_EQ(Data().Win, win);
  Key('X');  // the pick
  App.Frames(2);
  EXPECT_TRUE(cash->Enabled);
  EXPECT_NEAR(light(), lit, 6);
}

TEST_F(PokerRound, DrawCostsABetOnlyWhereTheGameSaysSo) {
  // Type 1: nothing held on a hand that pays nothing starts a new deal with a new bet.
  TPoker& game = Open(1);
  RandSeed = 99;
  PokerForcedHand = [] { return 16; };  // pair of jacks, ace, deuce, three: pays in type 1
  Key('M');
  PokerForcedHand = nullptr;
  EXPECT_EQ(Data().Hand, "HAND_HIGHPAIR");
  EXPECT_EQ(Data().Credit, 95u);
  // Clear the holds (CASH in the hold phase), hold four: the draw takes a second bet.
  Key('N');
  for (int32_t i = 1; i <= 5; ++i) EXPECT_FALSE(Card(i).Held);
  Key('Z');
  Key('X');
  Key('C');
  Key('V');
  Key('M');
  EXPECT_EQ(Data().Credit + Data().Win, 90u + game.PriceHand());
  EXPECT_NE(game.State, PokerStateHolding);
}

TEST_F(PokerRound, DealWithNothingHeldOnANothingHandDealsAgainInDrawCostsBetGames) {
  TPoker& game = Open(1);
  PokerForcedHand = [] { return 5; };
  Key('M');
  PokerForcedHand = nullptr;
  // A straight flush pays; force the table to show nothing held on a hand that pays nothing.
  Data().Hand = "HAND_NOTHING";
  game.ClearHolds();
  RandSeed = 5;
  Key('M');
  EXPECT_EQ(Data().Credit, 90u);  // two bets of 5, no draw
  EXPECT_EQ(game.State, PokerStateHolding);
  EXPECT_EQ(Data().DealStage, 1);
}

TEST_F(PokerRound, ClassicGameReplacesAllFiveWithoutANewBet) {
  TPoker& game = Open(10);
  RandSeed = 3;
  Key('M');
  Key('N');  // clear the holds
  const uint32_t credit = Data().Credit;
  Key('M');
  EXPECT_EQ(Data().Credit, credit);
  for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(Card(i).Value(), Data().DealCards[5 + i]);
  (void)game;
}

TEST_F(PokerRound, WithCardEffectsTheCardsSlideInFromTheLeftEdge) {
  Settings->optCardEffects = true;
  TPoker& game = Open(10);
  const int32_t home = Card(3).Left();
  int32_t leftmost = home;
  // The slide blocks inside DEAL; a check in every frame sees the cards on their way.
  TEveryFrame watch([&] { leftmost = std::min(leftmost, Card(3).Left()); });
  Key('M');
  watch.Stop();
  Settings->optCardEffects = false;
  EXPECT_LT(leftmost, home - 100);
  EXPECT_EQ(Card(3).Left(), home);
  EXPECT_EQ(game.State, PokerStateHolding);
}

// While a double-up waits, pointing at a HOLD button names its call in the hint line; the
// BIG/SMALL arrows show only where a row of cards is called.
TEST_F(PokerRound, DoubleUpHoldButtonsNameTheirCallsInTheHintLine) {
  struct TCase {
    int32_t Type;
    std::vector<std::string> Hints;  // HOLD 1 .. 5
  };
  const std::string d = "DOUBLE UP: ";
  const TCase cases[] = {
      {10, {"", d + "SMALL (ACE TO 6)", "", d + "BIG (8 TO KING)", d + "TAKE HALF"}},
      {12, {"", d + "RED (HEARTS, DIAMONDS)", "", d + "BLACK (CLUBS, SPADES)", d + "TAKE HALF"}},
      {5, {"", d + "RED (HEARTS, DIAMONDS)", "", d + "BLACK (CLUBS, SPADES)", ""}},
      {17, {"", d + "PICK CARD 2", d + "PICK CARD 3", d + "PICK CARD 4", d + "PICK CARD 5"}},
  };
  std::vector<std::string> hints;
  App.Main->OnHint = [&](const std::string& hint) { hints.push_back(hint); };
  // The hint shown on entering each HOLD button from elsewhere.
  auto pointAtHolds = [&] {
    std::vector<std::string> shown;
    for (TLxButton* hold : Scene().btnHold) {
      App.MoveTo(400, 20);
      App.Pump();
      hints.clear();
      App.MoveTo(hold->Left() + hold->Width() / 2, hold->Top() + hold->Height() / 2);
      App.Pump();
      shown.push_back(hints.empty() ? "<no hint>" : hints.back());
    }
    return shown;
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Type);
    TPoker& game = Open(c.Type);
    EXPECT_EQ(pointAtHolds(), std::vector<std::string>(5, ""));
    DealRoyalIntoDoubleUp();
    ASSERT_EQ(game.State, PokerStateDoubleUp);
    EXPECT_EQ(pointAtHolds(), c.Hints);
    const bool row = c.Type != 17;
    EXPECT_EQ(Scene().imgDupHitUp->Visible(), row);
    EXPECT_EQ(Scene().imgDupHitDown->Visible(), row);
  }
}

// A pointer that rests on a HOLD button while the double-up comes and goes: the hint line
// follows the button's call, and never names a call once the button holds cards again.
TEST_F(PokerRound, TheHintLineFollowsAHoldButtonUnderARestingPointer) {
  std::vector<std::string> hints;
  App.Main->OnHint = [&](const std::string& hint) { hints.push_back(hint); };
  TPoker& game = Open(10);
  const TLxButton* hold = Scene().btnHold[3];
  App.MoveTo(hold->Left() + hold->Width() / 2, hold->Top() + hold->Height() / 2);
  App.Pump();
  DealRoyalIntoDoubleUp();
  ASSERT_EQ(game.State, PokerStateDoubleUp);
  ASSERT_FALSE(hints.empty());
  EXPECT_EQ(hints.back(), "DOUBLE UP: BIG (8 TO KING)");
  Key('N');  // the win is taken: HOLD 4 holds the fourth card again
  ASSERT_EQ(game.State, GameStateIdle);
  EXPECT_EQ(hints.back(), "");
}

TEST_F(PokerRound, TakeHalfRoundsUp) {
  struct TCase {
    uint32_t Win, Credited, Left;
  };
  for (const TCase& c : {TCase{7, 4, 3}, TCase{8, 4, 4}, TCase{5, 3, 2}, TCase{1, 1, 0}}) {
    TPoker& game = Open(10);
    DealRoyalIntoDoubleUp();
    ASSERT_EQ(game.State, PokerStateDoubleUp);
    Data().Win = c.Win;
    game.ShowWin();
    const uint32_t credit = Data().Credit;
    Key('B');  // HOLD 5: take half
    EXPECT_EQ(Data().Credit, credit + c.Credited) << c.Win;
    EXPECT_EQ(Data().Win, c.Left);
    EXPECT_EQ(game.State, c.Left > 0 ? PokerStateDoubleUp : GameStateIdle);
  }
}

}  // namespace

}  // namespace lx::test
