// What a player waits for on a poker machine that trains: the judgement of the holds behind the
// warning and the analysis window's figures (every hold of the table, and the final hands of the
// best one), for one dealt hand after the machine opened. Counters: the machine's opening, and
// the first judgement, which waits for what the odds made beside the opening still lack: pressed
// at once (first_ms) and as a player presses it, after a deal of about a second (dealt_ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "base/lxrandom.h"
#include "gamecore/lxcard.h"
#include "gamecore/lxgamemanager.h"
#include "gamecore/lxpokerrules.h"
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

// About the time a deal takes before a player can press K or DRAW.
constexpr auto kDealTime = std::chrono::milliseconds(1000);

// Sets the deal on the table as the holds wait, and judges it as the warning and the window do.
bool Judge(TPoker& game, const std::array<int32_t, 5>& deal) {
  for (int32_t i = 1; i <= 5; ++i) game.MainCard(i)->SetValue(deal[static_cast<size_t>(i - 1)]);
  game.State = PokerStateHolding;
  TTableAdvice advice;
  const bool advised = AdviseTable(game, advice);
  game.State = GameStateIdle;
  if (!advised) return false;
  const THoldValue& best = advice.Best();
  benchmark::DoNotOptimize(
      DrawRowOdds(*advice.Table, advice.Cards, best.Kind == THoldKind::Draw ? best.Mask : 31u));
  return true;
}

void BM_TrainerJudgement(benchmark::State& state) {
  test::TLxGameTestApp app;
  TLxGameManager catalog;
  GameManager = &catalog;
  TLxPlayers players;
  players.AddPlayer("Bench", "pw", "B", "M", 1);
  players.CurrentPlayer = players.FindPlayer("Bench");
  Players = &players;
  TGameInfo* info = catalog.FindByType(static_cast<int32_t>(state.range(0)));
  TGameInfo* other = catalog.FindByType(state.range(0) == 10 ? 11 : 10);
  // deals of the machine's own deck
  RandSeed = 20261213;
  std::vector<std::array<int32_t, 5>> deals(64);
  for (auto& deal : deals) {
    const std::vector<int32_t> cards =
        DrawPokerCards(5, PokerConfigOf(info->GameType)->Features, false, -1);
    std::copy(cards.begin(), cards.begin() + 5, deal.begin());
  }
  {
    const auto opening = std::chrono::steady_clock::now();
    TPoker game(info);
    state.counters["open_ms"] = MsSince(opening);
    const auto pressing = std::chrono::steady_clock::now();
    if (!Judge(game, deals.back())) state.SkipWithError("no advice");
    state.counters["first_ms"] = MsSince(pressing);
    size_t i = 0;
    for (auto _ : state) {
      if (!Judge(game, deals[i])) state.SkipWithError("no advice");
      i = (i + 1) % deals.size();
    }
  }
  {
    TPoker elsewhere(other);  // the odds made last are another game's
  }
  {
    TPoker game(info);
    std::this_thread::sleep_for(kDealTime);
    const auto pressing = std::chrono::steady_clock::now();
    if (!Judge(game, deals.front())) state.SkipWithError("no advice");
    state.counters["dealt_ms"] = MsSince(pressing);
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
