#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/lxerror.h"
#include "gamecore/lxgamemanager.h"
#include "odds/slotsimulation.h"

namespace lx {

namespace {

// A pay table of the given rows on the catalog entry of a type.
std::unique_ptr<TGameInfo> PayTable(int32_t type,
                                    std::initializer_list<std::pair<const char*, int32_t>> rows) {
  auto game = std::make_unique<TGameInfo>();
  game->GameType = type;
  game->IDStr = "TEST";
  for (const auto& [hand, value] : rows) game->AddPay(hand, value);
  return game;
}

const TSlotHandOdds& Hand(const TSlotBaseReturn& r, const std::string& id) {
  for (const TSlotHandOdds& h : r.Hands) {
    if (h.HandIDStr == id) return h;
  }
  throw ELxError("no row " + id);
}

TEST(SlotReturn, HandMadeSetUps) {
  // 3 x 3 with NORMAL_1 and CHERRY_1 alone, each shown with chance 1/2. A line pays 2 for two
  // cherries first (1/8) and 1 for one cherry first (1/4); three cherries have no row. Nine
  // cherries pay 300 on the whole bet (1/512).
  TSlotSetup cherries = *SlotSetupOf(31);
  cherries.Counts = {1, 1, 0, 0, 0};
  cherries.BellSymbol = 0;
  const auto cherryPays = PayTable(
      31, {{"HAND_CHERRYLINEF2", 2}, {"HAND_CHERRYLINEF1", 1}, {"HAND_CHERRYALLFULL", 300}});
  for (const TSlotBet bet : {TSlotBet{1, 0}, TSlotBet{8, 8}, TSlotBet{3, 98}}) {
    const TSlotBaseReturn r = SlotBaseReturn(*cherryPays, cherries, bet);
    ASSERT_TRUE(r.CanSpin);
    EXPECT_DOUBLE_EQ(r.LineReturn, 2.0 / 8 + 1.0 / 4) << bet.Bet1 << "/" << bet.Bet2;
    EXPECT_DOUBLE_EQ(r.ScreenReturn, 300.0 / 512);
    EXPECT_DOUBLE_EQ(r.Return, r.LineReturn + r.ScreenReturn);
    EXPECT_DOUBLE_EQ(Hand(r, "HAND_CHERRYLINEF2").Probability, 1.0 / 8);
    EXPECT_DOUBLE_EQ(Hand(r, "HAND_CHERRYLINEF1").Probability, 1.0 / 4);
    EXPECT_FALSE(Hand(r, "HAND_CHERRYLINEF1").Screen);
    EXPECT_DOUBLE_EQ(Hand(r, "HAND_CHERRYALLFULL").Probability, 1.0 / 512);
    EXPECT_TRUE(Hand(r, "HAND_CHERRYALLFULL").Screen);
  }

  // NORMAL_1 and SEVEN_1, a seven accepted with chance 9/98: a cell shows it with chance 9/107.
  // Three sevens anywhere pay 5 on the whole bet; lines of three sevens 40 per coin.
  TSlotSetup sevens = cherries;
  sevens.Counts = {1, 0, 0, 1, 0};
  const auto sevenPays = PayTable(31, {{"HAND_SEVENALL3", 5}, {"HAND_SEVEN1LINE", 40}});
  const TSlotBaseReturn r = SlotBaseReturn(*sevenPays, sevens, {8, 0});
  const double p = 9.0 / 107;
  const double three = 84 * std::pow(p, 3) * std::pow(1 - p, 6);
  EXPECT_NEAR(Hand(r, "HAND_SEVENALL3").Probability, three, 1e-15);
  EXPECT_NEAR(Hand(r, "HAND_SEVEN1LINE").Probability, p * p * p, 1e-15);
  EXPECT_NEAR(r.Return, 5 * three + 40 * p * p * p, 1e-14);
}

TEST(SlotReturn, MachinesThatCannotPay) {
  TLxGameManager catalog;
  // no symbol can be placed on the 3 x 5 machines' strips
  for (int32_t type : {51, 52}) {
    EXPECT_FALSE(SlotBaseReturn(*catalog.FindByType(type), {7, 7}).CanSpin) << type;
    EXPECT_EQ(SimulateSlotMachine(*catalog.FindByType(type), {7, 7}, 100, 1).Spins, 0) << type;
  }
  // the 1 x 3 machine spins on an empty pay table
  const TGameInfo& single = *catalog.FindByType(41);
  const TSlotBaseReturn r = SlotBaseReturn(single, {1, 1});
  EXPECT_TRUE(r.CanSpin);
  EXPECT_EQ(r.Return, 0.0);
  const TSlotSimulation s = SimulateSlotMachine(single, {1, 1}, 1000, 1);
  EXPECT_EQ(s.Spins, 1000);
  EXPECT_EQ(s.Return, 0.0);
  EXPECT_THROW(SlotBaseReturn(*catalog.FindByType(10), {1, 1}), ELxError);
  EXPECT_THROW(SlotBaseReturn(single, {0, 0}), ELxError);
  EXPECT_THROW(SimulateSlotMachine(single, {1, 1}, 10, 1), ELxError);
}

TEST(SlotReturn, ExactBaseReturnAgreesWithTheMachinesSpins) {
  TLxGameManager catalog;
  const TGameInfo& game = *catalog.FindByType(31);
  const TSlotBet bet = OneCoinPerLine(*SlotSetupOf(31));
  const TSlotBaseReturn exact = SlotBaseReturn(game, bet);
  double shares = 0;
  for (const TSlotHandOdds& h : exact.Hands) shares += h.Return;
  EXPECT_NEAR(shares, exact.Return, 1e-12);
  // every line has the same odds, so the return does not depend on the bet
  EXPECT_NEAR(SlotBaseReturn(game, {5, 0}).Return, exact.Return, 1e-12);
  const TSlotSimulation s = SimulateSlotBase(game, bet, 100000, 17);
  EXPECT_EQ(s.Spins, 100000);
  EXPECT_NEAR(s.Return, exact.Return, s.HalfWidth) << exact.Return;
}

TEST(SlotReturn, MachineWithoutBonusesPlaysItsBaseReturn) {
  // The 1 x 3 machine has no bonus feature: with a pay table, the whole machine's return is its
  // base return, so the simulation's accounting of bets and taken wins must find it.
  const auto game = PayTable(41, {{"HAND_CHERRY1LINE", 100},
                                  {"HAND_CHERRYLINEF2", 10},
                                  {"HAND_CHERRYLINEF1", 2},
                                  {"HAND_REELNORMAL1LINE", 50}});
  const TSlotBet bet{1, 1};
  const TSlotBaseReturn exact = SlotBaseReturn(*game, bet);
  const TSlotSimulation s = SimulateSlotMachine(*game, bet, 50000, 5);
  EXPECT_EQ(s.Spins, 50000);
  EXPECT_EQ(s.BonusSpins, 0);
  EXPECT_NEAR(s.Return, exact.Return, s.HalfWidth) << exact.Return;
}

TEST(SlotReturn, BonusGamesAndPotsAddToTheBaseReturn) {
  TLxGameManager catalog;
  const TGameInfo& game = *catalog.FindByType(34);
  const TSlotBet bet = OneCoinPerLine(*SlotSetupOf(34));
  const TSlotSimulation s = SimulateSlotMachine(game, bet, 20000, 3);
  EXPECT_EQ(s.Spins, 20000);
  EXPECT_GT(s.BonusSpins, 0);
  EXPECT_GT(s.Return - s.HalfWidth, SlotBaseReturn(game, bet).Return);
}

}  // namespace

}  // namespace lx
