#include <gtest/gtest.h>

#include <algorithm>

#include "base/lxrandom.h"
#include "odds/lxgamereturn.h"
#include "odds/lxsuitclasses.h"
#include "odds/lxthreedealcheck.h"
#include "oddsfixture.h"

namespace lx {

namespace {

TEST(SuitClasses, CoverEveryDealOnce) {
  struct TCase {
    int32_t Jokers;
    size_t Classes;
    int64_t Deals;
  };
  // 134,459 classes of five natural cards; with jokers the classes of four and three join
  for (const TCase& c : {TCase{0, 134459, 2598960}, TCase{1, 134459 + 16432, 2869685},
                         TCase{2, 134459 + 16432 + 1755, 3162510}}) {
    const auto classes = DealClasses(c.Jokers);
    int64_t deals = 0;
    for (const TDealClass& d : classes) deals += d.Count;
    EXPECT_EQ(classes.size(), c.Classes) << c.Jokers;
    EXPECT_EQ(deals, c.Deals) << c.Jokers;
  }
}

TEST(GameReturn, PublishedReturns) {
  TLxGameManager manager;
  struct TCase {
    int32_t Type;
    const char* Pays;
    double Return;
  };
  const TCase cases[] = {
      {10,
       "ROYALFLUSH=800,STREETFLUSH=50,POKER=25,FULLHOUSE=9,FLUSH=6,STREET=4,THREEOFAKIND=3,"
       "TWOPAIRS=2,HIGHPAIR=1",
       0.995439},
      {12,
       "ROYALFLUSH_N=800,POKER_D=200,ROYALFLUSH=25,FIVEOFAKIND=15,STREETFLUSH=9,POKER=5,"
       "FULLHOUSE=3,FLUSH=2,STREET=2,THREEOFAKIND=1",
       1.007620},
  };
  for (const TCase& c : cases) {
    const TOddsGame game(*manager.FindByType(c.Type), ParsePays(c.Pays));
    const TDrawTable table(game);
    const TGameReturn r = OptimalReturn(table);
    EXPECT_NEAR(r.Return(), c.Return, 0.5e-6) << c.Type;
    double sum = 0;
    for (double p : r.RowProbability) sum += p;
    EXPECT_NEAR(sum, r.HitFrequency, 1e-12);
  }
}

TEST(GameReturn, FinalHandsOfBlindHolds) {
  // Holding all five, none or the first card whatever it is leaves a final hand that is a
  // uniform five of the deck: each row ends a deal as often as it is among all hands.
  const TOddsFixture f(10, nullptr);
  const std::array<double, 9> hands = {4, 36, 624, 3744, 5108, 10200, 54912, 123552, 337920};
  for (const uint32_t hold : {31u, 0u, 1u}) {
    const TGameReturn r =
        PolicyReturn(*f.Table, [hold](const std::array<int32_t, 5>&) { return hold; });
    ASSERT_EQ(r.RowProbability.size(), hands.size());
    for (size_t row = 0; row < hands.size(); ++row) {
      EXPECT_NEAR(r.RowProbability[row], hands[row] / 2598960, 1e-12) << hold << " row " << row;
    }
  }
}

TEST(ThreeDealCheck, BoundsAreAboveTheExactWorth) {
  const TOddsFixture f(2, nullptr);  // deuces wild, a draw takes a bet
  const double betWorth = 1.7;
  const TThreeDealTable table(*f.Table, betWorth);
  const TThreeDealBound bound(*f.Table, betWorth);
  RandSeed = 4;
  for (int k = 0; k < 4; ++k) {
    // four to a straight flush with a deuce, and random deals
    const auto cards = k == 0 ? Cards("2C 5H 6H 7H KD") : RandomCards();
    std::array<int32_t, 5> sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    std::array<int32_t, 5> elements{};
    for (size_t i = 0; i < 5; ++i) elements[i] = sorted[i] - 1;
    TSubsets subsets{};
    f.Table->Subsets(elements, subsets);
    std::array<THoldValue, 32> approx{};
    table.HoldValuesOf(subsets, approx);
    const auto bounds = bound.Bounds(subsets, approx);
    const auto exact = ExactThreeDealValues(*f.Table, sorted, betWorth);
    for (uint32_t m = 0; m < 32; ++m) {
      EXPECT_LE(exact[m].Worth(betWorth), bounds[m] + 1e-9) << k << " mask " << m;
    }
  }
}

TEST(ThreeDealCheck, NoGapWhereASecondDrawNeverPays) {
  // Only a royal flush pays: a second draw would give it up for less, so the discards never
  // matter and the table is exact.
  const TOddsFixture f(1, "ROYALFLUSH=500");
  const TGameReturn r = OptimalReturn(*f.Table);
  const TThreeDealCheck c = CheckThreeDeal(*f.Table, r, 20, 1);
  EXPECT_EQ(c.Gap, 0.0);
  EXPECT_EQ(c.ExactReturn, r.Return());
  const TOddsFixture single(10, nullptr);
  EXPECT_THROW(CheckThreeDeal(*single.Table, OptimalReturn(*single.Table), 20, 1), ELxError);
}

}  // namespace

}  // namespace lx
