#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "odds/lxseconddraw.h"
#include "odds/lxthreedeal.h"
#include "odds/lxthreedealreturn.h"
#include "oddsfixture.h"

namespace lx {

namespace {

struct TCase {
  int32_t Type;
  double BetWorth;
};

// Lumio bonus poker and its deuces wild version, each near its return
constexpr TCase kGames[] = {{1, 0.67}, {2, 1.75}};

double PayOfRows(const TOddsGame& game, const TGameReturn& r) {
  double pay = 0;
  for (size_t row = 0; row < r.RowProbability.size(); ++row) {
    pay += r.RowProbability[row] * game.PayOfRow(static_cast<int32_t>(row));
  }
  return pay;
}

TEST(ThreeDealReturn, PlaysEachDealByItsExactlyBestHold) {
  for (const TCase& c : kGames) {
    const TOddsFixture f(c.Type, nullptr);
    const auto& all = KeptDealClasses(0);
    std::vector<TDealClass> sample;
    for (size_t i = 17; i < all.size(); i += 2111) sample.push_back(all[i]);
    const TGameReturn r = ExactThreeDealPlay(*f.Table, c.BetWorth, sample, 2);
    // each deal on its own: all 32 holds valued exactly, every candidate looked at
    double pay = 0;
    double bets = 0;
    int64_t deals = 0;
    for (const TDealClass& d : sample) {
      const auto values = ExactThreeDealValues(*f.Table, d.Cards, c.BetWorth);
      const THoldValue& best = values[BestHold(values, c.BetWorth)];
      pay += static_cast<double>(d.Count) * best.Pay;
      bets += static_cast<double>(d.Count) * best.Cost;
      deals += d.Count;
    }
    EXPECT_EQ(r.Deals, deals);
    EXPECT_NEAR(r.Pay, pay / static_cast<double>(deals), 1e-12) << c.Type;
    EXPECT_NEAR(r.Bets, 1 + bets / static_cast<double>(deals), 1e-12) << c.Type;
    // the final hands pay what the play pays
    EXPECT_NEAR(PayOfRows(*f.Game, r), r.Pay, 1e-12) << c.Type;
  }
}

// The final hands of one deal the long way: every first draw of the best hold, each hand after
// it collected or drawn to again by its own second stage, every second draw counted.
std::vector<double> FinalHandsByEveryDraw(const TDrawTable& table,
                                          const std::array<int32_t, 5>& cards, double betWorth) {
  const auto values = ExactThreeDealValues(table, cards, betWorth);
  const uint32_t hold = BestHold(values, betWorth);
  EXPECT_EQ(values[hold].Kind, THoldKind::Draw);
  std::vector<double> rows(table.Game().Rows().size(), 0.0);
  std::vector<int32_t> held;
  std::vector<int32_t> discarded;
  for (size_t i = 0; i < 5; ++i) ((hold >> i) & 1 ? held : discarded).push_back(cards[i] - 1);
  std::sort(discarded.begin(), discarded.end());
  const auto unseen = [&](const std::vector<int32_t>& seen) {
    std::vector<int32_t> rest;
    for (int32_t e = 0; e < table.DeckSize(); ++e) {
      if (std::find(seen.begin(), seen.end(), e) == seen.end()) rest.push_back(e);
    }
    return rest;
  };
  // calls f(hand) for each hand of the kept cards and draws from rest, and gives their number
  const auto eachDraw = [](const std::vector<int32_t>& kept, const std::vector<int32_t>& rest,
                           auto&& f) {
    std::vector<size_t> pick(5 - kept.size());
    for (size_t i = 0; i < pick.size(); ++i) pick[i] = i;
    double n = 0;
    do {
      std::array<int32_t, 5> hand{};
      std::copy(kept.begin(), kept.end(), hand.begin());
      for (size_t i = 0; i < pick.size(); ++i) hand[kept.size() + i] = rest[pick[i]];
      std::sort(hand.begin(), hand.end());
      f(hand);
      ++n;
    } while (NextPick(pick, rest.size()));
    return n;
  };
  std::vector<int32_t> dealt(held);
  dealt.insert(dealt.end(), discarded.begin(), discarded.end());
  const double n = eachDraw(held, unseen(dealt), [&](const std::array<int32_t, 5>& first) {
    std::vector<double> own(rows.size(), 0.0);
    const int32_t row = table.RowOfHand(first);
    const THoldValue second =
        row >= 0 ? SecondStage(table, first, discarded, betWorth) : Collected(0);
    if (second.Kind != THoldKind::Draw) {
      if (row >= 0) own[static_cast<size_t>(row)] = 1;
    } else {
      std::vector<int32_t> keep;
      for (size_t i = 0; i < 5; ++i) {
        if ((second.Mask >> i) & 1) keep.push_back(first[i]);
      }
      std::vector<int32_t> seen(dealt);
      seen.insert(seen.end(), first.begin(), first.end());
      std::vector<double> count(rows.size(), 0.0);
      const double m = eachDraw(keep, unseen(seen), [&](const std::array<int32_t, 5>& last) {
        const int32_t r = table.RowOfHand(last);
        if (r >= 0) count[static_cast<size_t>(r)] += 1;
      });
      for (size_t r = 0; r < rows.size(); ++r) own[r] = count[r] / m;
    }
    for (size_t r = 0; r < rows.size(); ++r) rows[r] += own[r];
  });
  for (double& p : rows) p /= n;
  return rows;
}

TEST(ThreeDealReturn, FinalHandsOfADealCountedDrawByDraw) {
  struct TDeal {
    int32_t Type;
    double BetWorth;
    const char* Cards;
  };
  // two pair drawn to again for a full house; three to a royal; a deuce and a pair
  for (const TDeal& d : {TDeal{1, 0.67, "JS JH 4C 4D 9S"}, TDeal{1, 0.67, "AS KS QS 4D 7C"},
                         TDeal{2, 1.75, "2C 8H 8S 5D KC"}}) {
    const TOddsFixture f(d.Type, nullptr);
    std::array<int32_t, 5> cards = Cards(d.Cards);
    std::sort(cards.begin(), cards.end());
    const TGameReturn r = ExactThreeDealPlay(*f.Table, d.BetWorth, {TDealClass{cards, 1}}, 1);
    const std::vector<double> want = FinalHandsByEveryDraw(*f.Table, cards, d.BetWorth);
    for (size_t row = 0; row < want.size(); ++row) {
      EXPECT_NEAR(r.RowProbability[row], want[row], 1e-12) << d.Cards << " row " << row;
    }
  }
}

}  // namespace

}  // namespace lx
