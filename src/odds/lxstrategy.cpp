#include "odds/lxstrategy.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <unordered_map>

#include "odds/lxgamereturn.h"
#include "odds/lxholdpattern.h"
#include "odds/lxsuitclasses.h"
#include "odds/lxthreedeal.h"

namespace lx {

namespace {

constexpr int32_t kMaxSweeps = 40;

// The holds of every deal class as patterns: each pattern a deal offers once, with the worth of
// its best hold there.
struct TDealPatterns {
  struct TEntry {
    uint32_t Pattern;
    float Worth;
  };
  std::vector<THoldPattern> Patterns;
  std::vector<double> Weight;   // by deal class: deals it stands for
  std::vector<uint32_t> Start;  // by deal class, and one past the last: its first entry
  std::vector<TEntry> Entries;
  size_t Deals() const { return Weight.size(); }
};

// Walks the deal classes with every hold's value, from the table or with the three-deal table.
class THoldWalk {
 public:
  THoldWalk(const TDrawTable& table, double betWorth)
      : Table(table),
        Classes(KeptDealClasses(table.Game().Rules().Jokers)),
        ThreeDeal(table.Game().Rules().ThreeDeal
                      ? std::make_unique<TThreeDealTable>(table, betWorth)
                      : nullptr) {}
  template <typename F>
  void ForEachDeal(F&& f) const {
    std::array<THoldValue, 32> values{};
    TSubsets idx{};
    for (const TDealClass& c : Classes) {
      std::array<int32_t, 5> e{};
      for (size_t i = 0; i < 5; ++i) e[i] = c.Cards[i] - 1;
      Table.Subsets(e, idx);
      if (ThreeDeal) {
        ThreeDeal->HoldValuesOf(idx, values);
      } else {
        HoldValuesOf(Table, idx, values);
      }
      f(c, values);
    }
  }

 private:
  const TDrawTable& Table;
  const std::vector<TDealClass>& Classes;
  std::unique_ptr<TThreeDealTable> ThreeDeal;
};

TDealPatterns CollectPatterns(const THoldWalk& walk, const TPatternNamer& namer, double betWorth) {
  TDealPatterns d;
  std::unordered_map<uint64_t, uint32_t> ids;
  walk.ForEachDeal([&](const TDealClass& c, const std::array<THoldValue, 32>& values) {
    d.Weight.push_back(static_cast<double>(c.Count));
    const size_t first = d.Entries.size();
    d.Start.push_back(static_cast<uint32_t>(first));
    for (uint32_t m = 0; m < 32; ++m) {
      const THoldPattern p = namer.Name(c.Cards, m, values[m].Kind);
      const auto [it, added] = ids.try_emplace(p.Key(), static_cast<uint32_t>(d.Patterns.size()));
      if (added) d.Patterns.push_back(p);
      const uint32_t id = it->second;
      const float worth = static_cast<float>(values[m].Worth(betWorth));
      auto same =
          std::find_if(d.Entries.begin() + static_cast<std::ptrdiff_t>(first), d.Entries.end(),
                       [&](const TDealPatterns::TEntry& e) { return e.Pattern == id; });
      if (same == d.Entries.end()) {
        d.Entries.push_back({id, worth});
      } else {
        same->Worth = std::max(same->Worth, worth);
      }
    }
  });
  d.Start.push_back(static_cast<uint32_t>(d.Entries.size()));
  return d;
}

// The first order: patterns by their mean worth where they are the best hold, then the others
// by their mean worth where they can be held.
std::vector<uint32_t> FirstOrder(const TDealPatterns& d, const TPatternNamer& namer) {
  const size_t n = d.Patterns.size();
  std::vector<double> bestSum(n, 0), bestWeight(n, 0), anySum(n, 0), anyWeight(n, 0);
  for (size_t deal = 0; deal < d.Deals(); ++deal) {
    const double w = d.Weight[deal];
    const TDealPatterns::TEntry* best = nullptr;
    for (uint32_t i = d.Start[deal]; i < d.Start[deal + 1]; ++i) {
      const TDealPatterns::TEntry& e = d.Entries[i];
      anySum[e.Pattern] += w * e.Worth;
      anyWeight[e.Pattern] += w;
      if (!best || e.Worth > best->Worth) best = &e;
    }
    bestSum[best->Pattern] += w * best->Worth;
    bestWeight[best->Pattern] += w;
  }
  std::vector<double> score(n);
  for (size_t p = 0; p < n; ++p) {
    score[p] = bestWeight[p] > 0 ? bestSum[p] / bestWeight[p]
                                 : anySum[p] / std::max(anyWeight[p], 1.0) - 1e6;
  }
  // patterns of equal value (four of a kind of any rank) stay together, to share a line
  std::vector<std::string> family(n);
  for (size_t p = 0; p < n; ++p) family[p] = namer.FamilyText(d.Patterns[p]);
  std::vector<uint32_t> order(n);
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    const double eps = 1e-6 * std::max(1.0, std::abs(score[a]));
    if (std::abs(score[a] - score[b]) > eps) return score[a] > score[b];
    return family[a] < family[b];
  });
  return order;
}

// Moves each pattern to the place where the card's play gains most, sweep after sweep.
void ImproveOrder(const TDealPatterns& d, std::vector<uint32_t>& order) {
  const size_t n = order.size();
  std::vector<std::vector<uint32_t>> dealsOf(n);
  for (uint32_t deal = 0; deal < d.Deals(); ++deal) {
    for (uint32_t i = d.Start[deal]; i < d.Start[deal + 1]; ++i)
      dealsOf[d.Entries[i].Pattern].push_back(deal);
  }
  std::vector<uint32_t> pos(n);
  const auto place = [&] {
    for (size_t i = 0; i < n; ++i) pos[order[i]] = static_cast<uint32_t>(i);
  };
  place();
  std::vector<double> gain(n + 1);
  for (int32_t sweep = 0; sweep < kMaxSweeps; ++sweep) {
    bool moved = false;
    for (uint32_t p = 0; p < n; ++p) {
      // the other patterns keep their order: p goes in before the one at `k` of them
      std::fill(gain.begin(), gain.end(), 0.0);
      const uint32_t own = pos[p];
      for (const uint32_t deal : dealsOf[p]) {
        uint32_t first = std::numeric_limits<uint32_t>::max();
        double firstWorth = 0;
        double mine = 0;
        for (uint32_t i = d.Start[deal]; i < d.Start[deal + 1]; ++i) {
          const TDealPatterns::TEntry& e = d.Entries[i];
          if (e.Pattern == p) {
            mine = e.Worth;
            continue;
          }
          const uint32_t at = pos[e.Pattern] - (pos[e.Pattern] > own ? 1 : 0);
          if (at < first) {
            first = at;
            firstWorth = e.Worth;
          }
        }
        gain[first] += d.Weight[deal] * (mine - firstWorth);
      }
      // taken while k <= first: the gain of place k is the sum from k on
      double sum = 0;
      double best = -std::numeric_limits<double>::infinity();
      double current = 0;
      uint32_t bestAt = own;
      for (size_t k = n; k-- > 0;) {
        sum += gain[k];
        if (k == own) current = sum;
        if (sum > best) {
          best = sum;
          bestAt = static_cast<uint32_t>(k);
        }
      }
      if (best <= current + 1e-9 * std::max(1.0, std::abs(current))) continue;
      order.erase(order.begin() + own);
      order.insert(order.begin() + bestAt, p);
      place();
      moved = true;
    }
    if (!moved) break;
  }
}

// "OPEN, 2 HIGH" and "OPEN, 1 HIGH" read "OPEN, 2/1 HIGH"; details of two parts are set apart by
// semicolons, single ones by commas.
std::string JoinDetails(const std::vector<std::string>& details) {
  std::vector<std::pair<std::string, std::string>> groups;
  bool twoParts = false;
  for (const std::string& s : details) {
    const size_t comma = s.find(", ");
    const std::string head = comma == std::string::npos ? s : s.substr(0, comma);
    const std::string tail = comma == std::string::npos ? "" : s.substr(comma + 2);
    twoParts = twoParts || !tail.empty();
    auto g =
        std::find_if(groups.begin(), groups.end(), [&](const auto& x) { return x.first == head; });
    if (g == groups.end() || tail.empty()) {
      groups.emplace_back(head, tail);
    } else {
      // "2 HIGH" + "1 HIGH": the counts share the word
      const size_t space = tail.find(' ');
      g->second.insert(g->second.find(' '), "/" + tail.substr(0, space));
    }
  }
  std::string out;
  for (const auto& [head, tail] : groups) {
    if (!out.empty()) out += twoParts ? "; " : ", ";
    out += head;
    if (!tail.empty()) out.append(", ").append(tail);
  }
  return out;
}

}  // namespace

TStrategyCard MakeStrategyCard(const TDrawTable& table) {
  const TOddsGame& game = table.Game();
  const TGameReturn optimal = OptimalReturn(table);
  // where a draw costs a bet, the best play counts a bet at the return it reaches
  const double betWorth = game.Rules().DrawCostsBet ? optimal.Return() : 1;
  const TPatternNamer namer(game);
  const THoldWalk walk(table, betWorth);
  const TDealPatterns d = CollectPatterns(walk, namer, betWorth);
  std::vector<uint32_t> order = FirstOrder(d, namer);
  ImproveOrder(d, order);
  std::vector<uint32_t> pos(order.size());
  for (size_t i = 0; i < order.size(); ++i) pos[order[i]] = static_cast<uint32_t>(i);

  // the card's play, counted once more with the pay and the bets of the holds it takes
  std::unordered_map<uint64_t, uint32_t> ids;
  for (uint32_t p = 0; p < d.Patterns.size(); ++p) ids[d.Patterns[p].Key()] = p;
  std::vector<double> weightOf(order.size(), 0), worthOf(order.size(), 0);
  double pay = 0, bets = 0, deals = 0;
  walk.ForEachDeal([&](const TDealClass& c, const std::array<THoldValue, 32>& values) {
    const THoldValue* chosen = nullptr;
    uint32_t chosenPos = std::numeric_limits<uint32_t>::max();
    for (uint32_t m = 0; m < 32; ++m) {
      const uint32_t at = pos[ids.at(namer.Name(c.Cards, m, values[m].Kind).Key())];
      if (at < chosenPos || (at == chosenPos && BetterHold(values[m], *chosen, betWorth))) {
        chosenPos = at;
        chosen = &values[m];
      }
    }
    const double w = static_cast<double>(c.Count);
    deals += w;
    pay += w * chosen->Pay;
    bets += w * chosen->Cost;
    weightOf[chosenPos] += w;
    worthOf[chosenPos] += w * chosen->Worth(betWorth);
  });

  TStrategyCard card;
  card.OptimalReturn = optimal.Return();
  card.CardReturn = pay / deals / (1 + bets / deals);
  card.Deals = static_cast<int64_t>(deals);
  card.ThreeDeal = game.Rules().ThreeDeal;
  // lines the play takes, a family split over several lines naming its details
  std::vector<uint32_t> used;
  std::unordered_map<std::string, int32_t> runs;
  std::string last;
  for (uint32_t i = 0; i < order.size(); ++i) {
    if (weightOf[i] <= 0) continue;
    const std::string family = namer.FamilyText(d.Patterns[order[i]]);
    if (family != last) ++runs[family];
    last = family;
    used.push_back(i);
  }
  last.clear();
  double lineWeight = 0, lineWorth = 0;
  std::vector<std::string> details;
  const auto close = [&] {
    if (card.Lines.empty() || lineWeight <= 0) return;
    TStrategyLine& line = card.Lines.back();
    if (runs[line.Text] > 1 && !details.empty()) line.Text += " (" + JoinDetails(details) + ")";
    line.Value = lineWorth / lineWeight;
    line.Share = lineWeight / deals;
  };
  for (const uint32_t i : used) {
    const THoldPattern& p = d.Patterns[order[i]];
    const std::string family = namer.FamilyText(p);
    if (family != last) {
      close();
      card.Lines.push_back({family, 0, 0});
      details.clear();
      lineWeight = lineWorth = 0;
      last = family;
    }
    const std::string detail = namer.DetailText(p);
    if (!detail.empty() && std::find(details.begin(), details.end(), detail) == details.end())
      details.push_back(detail);
    lineWeight += weightOf[i];
    lineWorth += worthOf[i];
  }
  close();
  return card;
}

}  // namespace lx
