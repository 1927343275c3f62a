#include <gtest/gtest.h>

#include <algorithm>
#include <stop_token>
#include <vector>

#include "base/lxerror.h"
#include "odds/lxthreedeal.h"
#include "oddsfixture.h"

namespace lx {

namespace {

// The second stage of one hand after a first draw, on its own: every draw whose value over the
// cards unseen can beat the best so far (its total over every card but the hand's, divided by
// the draws left) is valued exactly.
THoldValue OwnSecondStage(const TDrawTable& table, const std::array<int32_t, 5>& f,
                          const std::vector<int32_t>& dead, double betWorth) {
  THoldValue best = Collected(table.Game().PayOfRow(table.RowOfHand(f)));
  if (best.Pay <= 0) return best;
  TSubsets subsets{};
  table.Subsets(f, subsets);
  std::array<THoldValue, 32> values{};
  HoldValuesOf(table, subsets, values);
  const int32_t left = table.DeckSize() - 5 - static_cast<int32_t>(dead.size());
  for (uint32_t s = 0; s < 31; ++s) {
    THoldValue v = values[s];
    if (v.Kind != THoldKind::Draw) continue;
    const double draws = static_cast<double>(TCardSets::Choose(left, 5 - kHeldCount[s]));
    if (v.Pay * table.Draws(kHeldCount[s]) / draws - betWorth * v.Cost <= best.Worth(betWorth))
      continue;
    v.Pay = static_cast<double>(DrawTotalWithDead(table, f, s, dead)) / draws;
    if (BetterHold(v, best, betWorth)) best = v;
  }
  return best;
}

// A hold's three-deal value the long way: every first draw in turn, each with its own second
// stage, summed. A hold that draws nothing goes to the second stage with the dealt hand.
THoldValue ByFirstDraws(const TDrawTable& table, const std::array<int32_t, 5>& cards, uint32_t mask,
                        double betWorth) {
  THoldValue v = HoldValues(table, cards)[mask];
  if (v.Kind == THoldKind::Redeal) return v;
  if (v.Kind == THoldKind::Stand) {
    std::array<int32_t, 5> dealt{};
    for (size_t i = 0; i < 5; ++i) dealt[i] = cards[i] - 1;
    std::sort(dealt.begin(), dealt.end());
    const THoldValue second = OwnSecondStage(table, dealt, {}, betWorth);
    v.Pay = second.Pay;
    v.Cost = second.Cost;
    return v;
  }
  std::vector<int32_t> held;
  std::vector<int32_t> dead;
  for (size_t i = 0; i < 5; ++i) (mask & (1u << i) ? held : dead).push_back(cards[i] - 1);
  std::sort(dead.begin(), dead.end());
  std::vector<int32_t> rest;
  for (int32_t e = 0; e < table.DeckSize(); ++e) {
    if (std::find(cards.begin(), cards.end(), e + 1) == cards.end()) rest.push_back(e);
  }
  const size_t k = 5 - held.size();
  std::vector<size_t> pick(k);
  for (size_t i = 0; i < k; ++i) pick[i] = i;
  double pay = 0;
  double bets = 0;
  double draws = 0;
  do {
    std::array<int32_t, 5> f{};
    std::copy(held.begin(), held.end(), f.begin());
    for (size_t i = 0; i < k; ++i) f[held.size() + i] = rest[pick[i]];
    std::sort(f.begin(), f.end());
    const THoldValue second = OwnSecondStage(table, f, dead, betWorth);
    pay += second.Pay;
    bets += second.Cost;
    ++draws;
  } while (NextPick(pick, rest.size()));
  v.Pay = pay / draws;
  v.Cost += bets / draws;
  return v;
}

TEST(ThreeDeal, ExactValuesAgreeWithEveryFirstDrawValuedOnItsOwn) {
  struct TCase {
    int32_t Type;
    double BetWorth;
  };
  // Lumio bonus poker, and its deuces wild version at a bet worth of a whole-table search
  for (const TCase& c : {TCase{1, 1.0}, TCase{2, 1.7}}) {
    const TOddsFixture f(c.Type, nullptr);
    RandSeed = static_cast<uint32_t>(c.Type);
    for (int32_t deal = 0; deal < 3; ++deal) {
      const auto cards = RandomCards();
      const TExactThreeDeal exact(*f.Table, cards, c.BetWorth);
      for (uint32_t m = 0; m < 32; ++m) {
        const THoldValue want = ByFirstDraws(*f.Table, cards, m, c.BetWorth);
        const THoldValue got = exact.Value(m);
        EXPECT_EQ(got.Kind, want.Kind);
        EXPECT_NEAR(got.Pay, want.Pay, 1e-9) << c.Type << " deal " << deal << " mask " << m;
        EXPECT_NEAR(got.Cost, want.Cost, 1e-9) << c.Type << " deal " << deal << " mask " << m;
      }
    }
  }
}

TEST(ThreeDeal, ValuesOnlyTheHoldsAskedFor) {
  const TOddsFixture f(1, nullptr);
  const auto candidates = SecondDrawCandidatesFor(*f.Table, 1);
  const auto cards = Cards("JS QS 3D KS AS");
  const TExactThreeDeal all(*candidates, *f.Table, cards);
  const uint32_t asked = 1u << 0b11011 | 1u << 0b00001 | 1u << 31;
  const TExactThreeDeal some(*candidates, *f.Table, cards, asked);
  for (uint32_t m = 0; m < 32; ++m) {
    if ((asked >> m) & 1) {
      EXPECT_EQ(some.Value(m).Pay, all.Value(m).Pay) << m;
      EXPECT_EQ(some.Value(m).Cost, all.Value(m).Cost) << m;
    } else {
      EXPECT_THROW(some.Value(m), ELxError) << m;
    }
  }
}

// The machines make these on a worker thread that a machine left early stops: asked to stop, the
// making ends with an error rather than a part-made table.
TEST(ThreeDeal, MakingTheOddsStopsWhenAsked) {
  const TOddsFixture f(1, nullptr);
  std::stop_source source;
  source.request_stop();
  EXPECT_THROW(TDrawTable(*f.Game, source.get_token()), ELxError);
  EXPECT_THROW(TSecondDrawCandidates(*f.Table, 1, source.get_token()), ELxError);
}

}  // namespace

}  // namespace lx
