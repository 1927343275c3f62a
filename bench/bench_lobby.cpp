// The idle main room over the real installation data on the headless window: the player signed
// in automatically, nothing moving but what the room itself animates, one frame per iteration.
#include <benchmark/benchmark.h>

#include "app/mainform.h"
#include "screens/mainroomscene.h"
#include "screens/mainroomunit.h"
#include "support/lxtestprogram.h"

namespace lx {
namespace {

void BM_IdleLobbyFrame(benchmark::State& state) {
  test::TLxScratchInstall install;
  install.PutAutoLoginPlayer("Bench", 0);
  test::TLxTestProgram run(install);
  run.Program.RunIntro = [] {};
  bool measured = false;
  run.Then(
      "the main room shows",
      [&] {
        return MainRoom && !MainRoom->Scene->Hidden && run.Showing("IMG_GAME_LXG_VP_JACKSORBETTER");
      },
      [&] {
        frmMain->RenderNow();  // the main room's first frame: its textures are loaded
        for (auto _ : state) frmMain->RenderNow();
        measured = true;
        frmMain->Terminate();
      });
  run.Run();
  if (!measured) state.SkipWithError("the main room never showed");
}
BENCHMARK(BM_IdleLobbyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lx

BENCHMARK_MAIN();
