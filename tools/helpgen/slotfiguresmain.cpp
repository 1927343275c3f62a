// slotfigures --out <file> --cache <folder>
// Lets every slot machine of the catalog play by itself and writes the figures of the help
// pages. The simulation takes tens of seconds of the build, so its figures are kept in the cache
// folder under the fingerprint of this program: the figures follow from the program alone (the
// machines' code, the catalog, the spins and the seed are all compiled in, and nothing is read),
// so the same fingerprint gives the same figures, and a change that reaches the machines gives a
// new fingerprint and a new simulation.
#include <cstdio>
#include <string>

#include "gamecore/lxgamemanager.h"
#include "platform/lxfiles.h"
#include "programfingerprint.h"
#include "slotfigures.h"

namespace {

helpgen::TSlotFigures Simulate() {
  const lx::TLxGameManager catalog;
  helpgen::TSlotFigures figures;
  for (const auto& game : catalog.Games) {
    const lx::TSlotSetup* setup = lx::SlotSetupOf(game->GameType);
    if (!setup) continue;
    figures[game->IDStr] = lx::SimulateSlotMachine(*game, lx::OneCoinPerLine(*setup),
                                                   helpgen::kSlotSpins, helpgen::kSlotSeed);
  }
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, cache;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--out") out = argv[i + 1];
    if (key == "--cache") cache = argv[i + 1];
  }
  if (out.empty() || cache.empty()) {
    std::fprintf(stderr, "usage: slotfigures --out <file> --cache <folder>\n");
    return 2;
  }
  const std::string fingerprint = helpgen::ProgramFingerprint();
  const std::string cached = cache + "/" + fingerprint + ".txt";
  std::optional<std::string> text;
  if (!fingerprint.empty()) {
    text = lx::ReadWholeFile(cached);
    if (text && !helpgen::ReadSlotFigures(*text)) text.reset();
  }
  if (!text) {
    text = helpgen::SlotFiguresText(Simulate());
    // A cache that cannot be written costs the next build time, not this one its figures.
    if (!fingerprint.empty() &&
        !(lx::ForceDirectories(cache) && lx::WriteFileAtomic(cached, *text)))
      std::fprintf(stderr, "slotfigures: cannot keep the figures in %s\n", cached.c_str());
  }
  if (!lx::WriteFileAtomic(out, *text)) {
    std::fprintf(stderr, "slotfigures: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
