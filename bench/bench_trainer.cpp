// What a player waits for on a poker machine that trains: the judgement of the holds behind the
// warning and the analysis window's figures (every hold of the table, and the final hands of the
// best one), for one dealt hand after the machine opened. Counters: the machine's opening (the
// draw table is built then) and, on the three-deal types, the preparation that the first
// judgement does once for the game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "base/lxrandom.h"
#include "gamecore/lxcard.h"
#include "gamecore/lxgamemanager.h"
#include "odds/lxdrawodds.h"
#include "persistence/lxsettings.h"
#include "persistence/playersunit.h"
#include "poker/poker.h"
#include "poker/pokerdata.h"
#include "poker/pokerdeck.h"
#include "poker/pokerhint.h"
#include "poker/pokerscene.h"
#include "support/lxtestgame.h"

namespace lx {
namespace {

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void BM_TrainerJudgement(benchmark::State& state) {
  test::TLxGameTestApp app;
  TLxGameManager catalog;
  GameManager = &catalog;
  TLxPlayers players;
  players.AddPlayer("Bench", "pw", "B", "M", 1);
  players.CurrentPlayer = players.FindPlayer("Bench");
  Players = &players;
  {
    const auto opening = std::chrono::steady_clock::now();
    TPoker game(catalog.FindByType(static_cast<int32_t>(state.range(0))));
    state.counters["open_ms"] = MsSince(opening);
    // deals of the machine's own deck, set on the table as the holds wait
    RandSeed = 20261213;
    std::vector<std::array<int32_t, 5>> deals(64);
    for (auto& deal : deals) {
      const std::vector<int32_t> cards = DrawPokerCards(5, game.Features, false, -1);
      std::copy(cards.begin(), cards.begin() + 5, deal.begin());
    }
    game.State = PokerStateHolding;
    auto judge = [&](const std::array<int32_t, 5>& deal) {
      for (int32_t i = 1; i <= 5; ++i) game.MainCard(i)->SetValue(deal[static_cast<size_t>(i - 1)]);
      TTableAdvice advice;
      if (!AdviseTable(game, advice)) state.SkipWithError("no advice");
      const THoldValue& best = advice.Best();
      benchmark::DoNotOptimize(
          DrawRowOdds(*advice.Table, advice.Cards, best.Kind == THoldKind::Draw ? best.Mask : 31u));
    };
    const auto preparing = std::chrono::steady_clock::now();
    judge(deals.back());
    state.counters["first_ms"] = MsSince(preparing);
    size_t i = 0;
    for (auto _ : state) {
      judge(deals[i]);
      i = (i + 1) % deals.size();
    }
    game.State = GameStateIdle;
  }
  Players = nullptr;
  GameManager = nullptr;
}
BENCHMARK(BM_TrainerJudgement)
    ->Arg(10)
    ->Arg(12)
    ->Arg(3)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(64);

}  // namespace
}  // namespace lx

BENCHMARK_MAIN();
