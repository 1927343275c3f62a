#include "odds/lxgamereturn.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "gamecore/lxpokerrules.h"
#include "odds/lxholdadvisor.h"
#include "odds/lxsuitclasses.h"
#include "odds/lxthreedeal.h"

namespace lx {

namespace {

struct TShare {
  uint32_t SortedMask;
  double Fraction;
};

double SumOver(const std::vector<double>& weight, const std::array<int64_t, 32>& subsets) {
  double s = 0;
  for (int64_t i : subsets) s += weight[static_cast<size_t>(i)];
  return s;
}

// The probability of each pay table row ending a deal, from the weights of the hands after the
// first draw spread over the subsets (see SpreadOverDraws); with a three-deal table, after the
// second draw it chooses.
void FinalHands(const TDrawTable& table, const TThreeDealTable* threeDeal,
                const std::vector<double>& weight, TGameReturn& r) {
  if (!threeDeal) {
    table.AddRowProbabilities(weight, r.RowProbability);
    return;
  }
  std::vector<double> second(weight.size(), 0.0);
  table.ForEachPayingHand([&](int32_t, const std::array<int64_t, 32>& subsets) {
    const double s = SumOver(weight, subsets);
    const uint8_t hold = threeDeal->SecondHold(subsets[31]);
    if (hold == 31) {
      second[static_cast<size_t>(subsets[31])] += s;
      return;
    }
    SpreadOverDraws(subsets, hold, s / table.Draws(kHeldCount[hold]), second);
  });
  table.AddRowProbabilities(second, r.RowProbability);
}

// Adds the deals of every class, played as choose() says, into the return and, when asked, the
// final hands. With a three-deal table, holds are valued with the second draw and the final hands
// are those after it.
template <typename Choose>
TGameReturn Analyse(const TDrawTable& table, const std::vector<TDealClass>& classes,
                    const TThreeDealTable* threeDeal, bool finalHands, Choose&& choose) {
  const TOddsGame& game = table.Game();
  TGameReturn r;
  r.RowProbability.assign(game.Rows().size(), 0.0);
  r.Classes = static_cast<int64_t>(classes.size());
  std::vector<double> weight;
  if (finalHands) weight.assign(static_cast<size_t>(table.SetCount(5)), 0.0);
  double pay = 0;
  double bets = 0;
  std::array<THoldValue, 32> values{};
  std::array<int64_t, 32> idx{};
  std::vector<TShare> shares;
  for (const TDealClass& c : classes) {
    std::array<int32_t, 5> e{};
    for (size_t i = 0; i < 5; ++i) e[i] = c.Cards[i] - 1;
    table.Subsets(e, idx);
    if (threeDeal) {
      threeDeal->HoldValuesOf(idx, values);
    } else {
      HoldValuesOf(table, idx, values);
    }
    shares.clear();
    choose(c, values, shares);
    const double w = static_cast<double>(c.Count);
    r.Deals += c.Count;
    for (const TShare& s : shares) {
      const THoldValue& v = values[s.SortedMask];
      const double ws = w * s.Fraction;
      pay += ws * v.Pay;
      bets += ws * v.Cost;
      if (!finalHands || v.Kind == THoldKind::Redeal) continue;
      if (v.Kind == THoldKind::Stand) {
        weight[static_cast<size_t>(idx[31])] += ws;
        continue;
      }
      SpreadOverDraws(idx, s.SortedMask, ws / table.Draws(kHeldCount[s.SortedMask]), weight);
    }
  }
  const double deals = static_cast<double>(r.Deals);
  if (finalHands) {
    FinalHands(table, threeDeal, weight, r);
    for (double& p : r.RowProbability) {
      p /= deals;
      r.HitFrequency += p;
    }
  }
  r.Pay = pay / deals;
  r.Bets = 1 + bets / deals;
  return r;
}

}  // namespace

TGameReturn OptimalReturn(const TDrawTable& table) {
  // The most pay per coin wagered, where a draw may cost a bet: the play that maximises pay
  // less bets counted at the return it reaches, found by raising that worth to the return of
  // the play it gives until it no longer changes (from the second step on it rises every time
  // and ends in a few steps). The final hands are counted once, for the play found.
  const TOddsRules& rules = table.Game().Rules();
  const std::vector<TDealClass>& classes = KeptDealClasses(rules.Jokers);
  const auto best = [](double betWorth) {
    return [betWorth](const TDealClass&, const std::array<THoldValue, 32>& values,
                      std::vector<TShare>& shares) {
      shares.push_back({BestHold(values, betWorth), 1.0});
    };
  };
  const std::unique_ptr<TSecondStages> stages =
      rules.ThreeDeal ? std::make_unique<TSecondStages>(table) : nullptr;
  const auto threeDealAt = [&](double betWorth) {
    return stages ? std::make_unique<TThreeDealTable>(*stages, betWorth)
                  : std::unique_ptr<TThreeDealTable>();
  };
  // every deal takes one bet: nothing to trade
  if (!rules.DrawCostsBet) return Analyse(table, classes, threeDealAt(1).get(), true, best(1));
  double betWorth = 1;
  double bestWorth = 1;
  double bestReturn = 0;
  std::unique_ptr<TThreeDealTable> bestThreeDeal;
  for (int32_t step = 0; step < 20; ++step) {
    auto threeDeal = threeDealAt(betWorth);
    const double r = Analyse(table, classes, threeDeal.get(), false, best(betWorth)).Return();
    if (step > 0 && r <= bestReturn + 1e-13) break;
    bestReturn = r;
    bestWorth = betWorth;
    bestThreeDeal = std::move(threeDeal);
    betWorth = r;
  }
  return Analyse(table, classes, bestThreeDeal.get(), true, best(bestWorth));
}

// The shares of the holds a policy makes for a class, over every order in which the machine can
// deal its cards. relevant(a, b) says whether the policy may hold differently as card a comes
// before or after card b; cards linked that way form groups, the order within each group is
// uniform and independent of the others, and the policy is asked once per order of the groups.
template <typename Relevant, typename Policy>
void SharesByOrder(const TDealClass& c, Relevant&& relevant, Policy&& policy,
                   std::vector<TShare>& shares) {
  std::array<int32_t, 5> group = {0, 1, 2, 3, 4};  // each position's group: its lowest member
  for (size_t i = 0; i < 5; ++i) {
    for (size_t j = i + 1; j < 5; ++j) {
      if (!relevant(c.Cards[i], c.Cards[j])) continue;
      const int32_t from = group[j];
      const int32_t to = group[i];
      for (int32_t& g : group) {
        if (g == from) g = to;
      }
    }
  }
  std::vector<std::vector<int32_t>> groups;  // positions of each group of two or more
  for (int32_t g = 0; g < 5; ++g) {
    std::vector<int32_t> members;
    for (int32_t p = 0; p < 5; ++p) {
      if (group[static_cast<size_t>(p)] == g) members.push_back(p);
    }
    if (members.size() > 1) groups.push_back(members);
  }
  std::vector<std::vector<int32_t>> order(groups.size());
  double orders = 1;
  for (size_t g = 0; g < groups.size(); ++g) {
    for (size_t k = 0; k < groups[g].size(); ++k) {
      order[g].push_back(static_cast<int32_t>(k));
      orders *= static_cast<double>(k + 1);
    }
  }
  std::array<double, 32> share{};
  while (true) {
    std::array<int32_t, 5> from = {0, 1, 2, 3, 4};  // the sorted position dealt at each place
    for (size_t g = 0; g < groups.size(); ++g) {
      for (size_t k = 0; k < groups[g].size(); ++k) {
        from[static_cast<size_t>(groups[g][k])] = groups[g][static_cast<size_t>(order[g][k])];
      }
    }
    std::array<int32_t, 5> cards{};
    for (size_t p = 0; p < 5; ++p) cards[p] = c.Cards[static_cast<size_t>(from[p])];
    const uint32_t mask = policy(cards) & 31u;
    uint32_t sorted = 0;
    for (size_t p = 0; p < 5; ++p) {
      if (mask & (1u << p)) sorted |= 1u << from[p];
    }
    share[sorted] += 1 / orders;
    size_t g = 0;
    while (g < groups.size() && !std::next_permutation(order[g].begin(), order[g].end())) ++g;
    if (g == groups.size()) break;
  }
  for (uint32_t m = 0; m < 32; ++m) {
    if (share[m] > 0) shares.push_back({m, share[m]});
  }
}

TGameReturn PolicyReturn(const TDrawTable& table, const THoldPolicy& policy) {
  return Analyse(
      table, KeptDealClasses(table.Game().Rules().Jokers), nullptr, true,
      [&](const TDealClass& c, const std::array<THoldValue, 32>&, std::vector<TShare>& shares) {
        SharesByOrder(
            c, [](int32_t, int32_t) { return true; }, policy, shares);
      });
}

TGameReturn AutoHoldReturn(const TDrawTable& table) {
  const TOddsGame& game = table.Game();
  const TPokerConfig& config = *PokerConfigOf(game.Rules().GameType);
  const auto policy = [&](const std::array<int32_t, 5>& cards) -> uint32_t {
    THandDetails details;
    const int32_t code = game.Evaluate(cards, details);
    return AutoHoldMask(cards, code, details, config.WildRank, config.Features);
  };
  // The automatic hold tells cards apart by their order only where it keeps the first card of a
  // face rank, or, beside a joker, the first ace or face card.
  return Analyse(
      table, KeptDealClasses(game.Rules().Jokers), nullptr, true,
      [&](const TDealClass& c, const std::array<THoldValue, 32>&, std::vector<TShare>& shares) {
        const bool joker = c.Cards[4] >= 53;
        const auto relevant = [&](int32_t a, int32_t b) {
          const int32_t ra = RankOfCard(a);
          const int32_t rb = RankOfCard(b);
          const auto high = [](int32_t r) { return r == 1 || (r >= 11 && r <= 13); };
          return ra == rb || (joker && high(ra) && high(rb));
        };
        SharesByOrder(c, relevant, policy, shares);
      });
}

std::vector<std::string> ReturnNotes(const TOddsGame& game, bool exactThreeDeal) {
  std::vector<std::string> notes;
  const TOddsRules& r = game.Rules();
  notes.push_back("base game only: the double-up is left out (a player's choice after a win)");
  if (r.DrawCostsBet) {
    notes.push_back(
        "a draw that replaces a card takes another bet: the return is pay per coin wagered, "
        "under the play that makes it highest (the hold command ranks holds by pay less bets)");
  }
  if (r.ThreeDeal && exactThreeDeal) {
    notes.push_back(
        "three deals: after a winning first draw the player collects or draws once more, giving "
        "up the first win; every deal's hold and every second draw are chosen from the cards "
        "really left, the first draw's discards out of the deck (exact two-stage optimum)");
  } else if (r.ThreeDeal) {
    notes.push_back(
        "three deals: after a winning first draw the player collects or draws once more, giving "
        "up the first win; the figures value that second draw as if the first draw's discards "
        "were back in the deck, an approximation; tessaro-odds table TYPE --exact gives the "
        "exact figures, the hold command and the hint key value each hand exactly");
  }
  if (r.LumioBonus) {
    notes.push_back("Lumio number " + std::to_string(game.LumioNumber()) +
                    ": three of it pay the 3 X LUMIO row; the Lumio bonus (four natural " +
                    std::to_string(game.LumioNumber()) + "s pay " +
                    std::to_string(game.LumioNumber() * 100) +
                    " per coin at this number, the ten-lamp meter pays the same) is left out");
  }
  if (r.AmericanJackpot) {
    notes.push_back(
        "the mini bonus (a final pair of jacks or better feeds a pool) and the jackpot are "
        "progressive and left out");
  }
  return notes;
}

}  // namespace lx
