// The picture of the game that ships with it (the software centre's screenshot): the whole
// program on the headless renderer over a scratch copy of build/dist, a player signed in
// automatically, the main room of the default casino once it has faded in, at 800 x 600.
//
//   tessaro-mainroom-shot OUT.png
#include <cstdio>
#include <string>

#include "app/mainform.h"
#include "base/lxfiles.h"
#include "persistence/lxsettings.h"
#include "persistence/playersunit.h"
#include "support/lxtestprogram.h"

int main(int argc, char** argv) {
  using namespace lx;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  test::TLxScratchInstall install;
  TLxSetting settings(install.Root, install.Root + "systmp");
  settings.optAutoLoginPlayerName = "LUCKY";
  settings.Save();
  ForceDirectories(install.Root + "Players/");
  TLxPlayers players;
  players.FileName = settings.PlayersFile;
  players.AddPlayer("LUCKY", "", "Lucky", "Seven", 0);
  players.Items(0)->Bank = 2500;
  players.Save();

  test::TLxTestProgram shot(install);
  shot.Program.RunIntro = [] {};
  bool written = false;
  shot.Then("the main room has faded in", shot.ShownFor("IMG_GAME_LXG_VP_JACKSORBETTER", 60), [&] {
    written = shot.WritePicture(argv[1]);
    frmMain->Terminate();
  });
  shot.Run(2000);
  if (!written) {
    std::fprintf(stderr, "no picture of the main room (waited for %s)\n", shot.Stuck.c_str());
    return 1;
  }
  return 0;
}
