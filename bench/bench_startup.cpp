// Start-up of the whole program over the real installation data on the headless window: to its
// first frame, to the main room with a player signed in automatically, and the main room's frame.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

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

// Processor seconds of the whole process, every thread counted.
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct TMeasured {
  double Seconds = -1;     // wall clock
  double CpuSeconds = -1;  // the process's processor time over the same span
};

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
TMeasured Measure(bool autoLogin, int roomFrames) {
  test::TLxScratchInstall install;
  PreparePlayer(install, autoLogin);
  test::TLxTestProgram run(install);
  run.Program.RunIntro = [] {};
  const Clock::time_point start = Clock::now();
  const double startCpu = ProcessCpuSeconds();
  TMeasured measured;
  auto ready = [&] {
    if (!autoLogin) return run.Showing("BTN_LOGIN");
    return MainRoom && !MainRoom->Scene->Hidden && run.Showing("IMG_GAME_LXG_VP_JACKSORBETTER");
  };
  run.Then("ready", ready, [&] {
    if (roomFrames == 0) {
      measured.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
      measured.CpuSeconds = ProcessCpuSeconds() - startCpu;
    } else {
      const Clock::time_point from = Clock::now();
      const double fromCpu = ProcessCpuSeconds();
      for (int i = 0; i < roomFrames; ++i) frmMain->RenderNow();
      measured.Seconds = std::chrono::duration<double>(Clock::now() - from).count() / roomFrames;
      measured.CpuSeconds = (ProcessCpuSeconds() - fromCpu) / roomFrames;
    }
    frmMain->Terminate();
  });
  run.Run();
  return measured;
}

// A run that never got there is an error, not a fast start. The counter "cpu_ms" is the
// process's processor time (all threads) over the measured span, a mean over the iterations.
void Record(benchmark::State& state, const TMeasured& measured) {
  if (measured.Seconds < 0) {
    state.SkipWithError("the screen never showed");
    return;
  }
  state.SetIterationTime(measured.Seconds);
  benchmark::Counter& cpu = state.counters["cpu_ms"];
  cpu.flags = benchmark::Counter::kAvgIterations;
  cpu.value += measured.CpuSeconds * 1000;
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
