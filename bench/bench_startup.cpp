// Start-up of the whole program over the real installation data on the headless window: to its
// first frame, to the main room with a player signed in automatically, and the main room's frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/mainform.h"
#include "persistence/lxsettings.h"
#include "persistence/playersunit.h"
#include "screens/mainroomscene.h"
#include "screens/mainroomunit.h"
#include "support/lxtestprogram.h"

namespace lx {
namespace {

using Clock = std::chrono::steady_clock;

// One stored player; signed in automatically when autoLogin is set.
void PreparePlayer(const test::TLxScratchInstall& install, bool autoLogin) {
  TLxSetting settings(install.Root, install.Root + "systmp");
  if (autoLogin) settings.optAutoLoginPlayerName = "Bench";
  settings.Save();
  install.Put("Players/.keep", "");
  TLxPlayers players;
  players.FileName = settings.PlayersFile;
  players.AddPlayer("Bench", "", "", "", 0);
  players.Save();
}

// Seconds from the start of the create handler until the first frame that shows the login
// window (no automatic sign-in) or the main room (automatic sign-in); then the program ends.
// With room frames > 0, the mean time of that many main room frames instead.
double Measure(bool autoLogin, int roomFrames) {
  test::TLxScratchInstall install;
  PreparePlayer(install, autoLogin);
  test::TLxTestProgram run(install);
  run.Program.RunIntro = [] {};
  const Clock::time_point start = Clock::now();
  double seconds = -1;
  auto ready = [&] {
    if (!autoLogin) return run.Showing("BTN_LOGIN");
    return MainRoom && !MainRoom->Scene->Hidden && run.Showing("IMG_GAME_LXG_VP_JACKSORBETTER");
  };
  run.Then("ready", ready, [&] {
    if (roomFrames == 0) {
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
    } else {
      const Clock::time_point from = Clock::now();
      for (int i = 0; i < roomFrames; ++i) frmMain->RenderNow();
      seconds = std::chrono::duration<double>(Clock::now() - from).count() / roomFrames;
    }
    frmMain->Terminate();
  });
  run.Run();
  return seconds;
}

// A run that never got there is an error, not a fast start.
void Record(benchmark::State& state, double seconds) {
  if (seconds < 0) {
    state.SkipWithError("the screen never showed");
    return;
  }
  state.SetIterationTime(seconds);
}

void BM_StartToLoginWindow(benchmark::State& state) {
  for (auto _ : state) Record(state, Measure(false, 0));
}
BENCHMARK(BM_StartToLoginWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StartToMainRoomWithAutoLogin(benchmark::State& state) {
  for (auto _ : state) Record(state, Measure(true, 0));
}
BENCHMARK(BM_StartToMainRoomWithAutoLogin)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_MainRoomFrame(benchmark::State& state) {
  for (auto _ : state) Record(state, Measure(true, 200));
}
BENCHMARK(BM_MainRoomFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace lx

BENCHMARK_MAIN();
