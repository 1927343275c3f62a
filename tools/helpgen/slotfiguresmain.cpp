// slotfigures --out <file> --cache <folder>
// Lets every slot machine of the catalog play by itself and writes the figures of the help
// pages. The simulation takes tens of seconds of the build, so its figures are kept by this
// program's fingerprint (see figurecache.h): the machines' code, the catalog, the spins and the
// seed are all compiled in.
#include "figurecache.h"
#include "gamecore/lxgamemanager.h"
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
  return helpgen::RunCachedFigures(
      "slotfigures", argc, argv, [] { return helpgen::SlotFiguresText(Simulate()); },
      [](const std::string& text) { return helpgen::ReadSlotFigures(text).has_value(); });
}
