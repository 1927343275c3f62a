// The first start of an installed game: run from the bin/ folder of a read-only installation
// with a fresh user's data folder, the real start-up finds the installation data in the prefix,
// the help shows the installed pages, and a player created through the profile window, signed
// in and playing a machine leaves every file it stores in the user's data folder.
#include <gtest/gtest.h>

#include <string>

#include "app/mainform.h"
#include "base/lxfiles.h"
#include "gamecore/lxgame.h"
#include "gui/lxcontrols.h"
#include "persistence/lxapplication.h"
#include "persistence/lxsettings.h"
#include "persistence/playersunit.h"
#include "platform/lxhtmlview.h"
#include "screens/helpform.h"
#include "screens/mainroomunit.h"
#include "support/lxtestprogram.h"

namespace lx {
namespace {

using test::TLxTestProgram;

// The open help window, the owner of its page panel.
TfrmHelp* HelpWindow(const TLxTestProgram& test) {
  TLxCustomControl* panel = test.Find("PNL_HTMLVIEW");
  return panel ? dynamic_cast<TfrmHelp*>(panel->Owner()) : nullptr;
}

std::string Stored(const std::string& path) {
  return ReadWholeFile(path).value_or(std::string());
}

TEST(InstalledGame, FirstStartKeepsEveryPlayerFileInTheUsersDataFolder) {
  const std::string installData = RealFolder(ProgramFolder() + TLxSetting::InstallDataFromProgram);
  ASSERT_FALSE(installData.empty())
      << "run this program from the bin/ folder of an installation (packaging/test_install.sh)";
  ASSERT_FALSE(UserDataHome().empty());
  const std::string user = UserDataHome() + "tessaro/";
  ASSERT_FALSE(FileExists(user + "Players/players.xml")) << "not a first start";

  TLxTestProgram test;
  TfrmHelp* help = nullptr;
  auto typeInto = [&](const std::string& field, const std::string& text) {
    test.ClickControl(field);
    for (char ch : text) test.Key(static_cast<uint16_t>(static_cast<unsigned char>(ch)));
  };
  // The intro runs as for a player: an installed game is never in developer mode.
  test.Then("the profile window shows", test.ShownFor("EDT_USERNAME"),
            [&] {
              EXPECT_TRUE(Settings->Installed);
              EXPECT_EQ(Settings->InstallFolder, installData);
              EXPECT_EQ(Settings->UserFolder, user);
              EXPECT_EQ(Settings->OutputFolder, user);
              typeInto("EDT_FISTNAME", "MAX");
              typeInto("EDT_USERNAME", "MAX");
              typeInto("EDT_PASSWORD", "PW9");
              typeInto("EDT_PASSWORD2", "PW9");
              test.ClickControl("BTN_CLOSE");
            })
      .Then(
          "the player is created", [&] { return test.Showing("BTN_OK"); },
          [&] { test.ClickControl("BTN_OK"); })
      .Then("the login window shows", test.ShownFor("BTN_LOGIN"),
            [&] { test.ClickControl("BTN_LOGIN"); })
      .Then("the main room shows", test.ShownFor("IMG_GAME_LXG_VP_JACKSORBETTER"),
            [&] {
              ASSERT_NE(Players->CurrentPlayer, nullptr);
              EXPECT_EQ(Players->CurrentPlayer->PlayerName, "MAX");
              test.ClickControl("BTN_HELP");
            })
      // The help reads the installed pages: its index, and a game page through its link.
      .Then("the help shows its index", test.ShownFor("PNL_HTMLVIEW"),
            [&] {
              help = HelpWindow(test);
              ASSERT_NE(help, nullptr);
              EXPECT_EQ(help->Viewer->CurrentFile(), installData + "Help/index.html");
              EXPECT_FALSE(help->Viewer->PageMissing());
              int32_t x = 0, y = 0, w = 0, h = 0;
              ASSERT_TRUE(help->Viewer->FindLink("lxg_vp_jacksorbetter.html", x, y, w, h));
              test.Click(help->PnlHtmlView->Left() + x + w / 2,
                         help->PnlHtmlView->Top() + y + h / 2);
            })
      .Then(
          "the help shows a game page",
          [&] { return help->Viewer->Title() == "JACKS OR BETTER 9/6"; },
          [&] {
            EXPECT_FALSE(help->Viewer->PageMissing());
            EXPECT_EQ(AppInfo->HomePage, "file://" + installData + "Help/index.html");
            test.ClickControl("BTN_CLOSE");
          })
      .Then("the main room shows again", test.ShownFor("IMG_GAME_LXG_VP_JACKSORBETTER"),
            [&] { test.ClickControl("IMG_GAME_LXG_VP_JACKSORBETTER"); })
      .Then(
          "the poker machine is open",
          [&] {
            return MainRoom && MainRoom->CurrentGame() &&
                   MainRoom->CurrentGame()->State == GameStateIdle && test.Showing("BTN_DEAL");
          },
          // Closing the window with the machine open stores the machine, the casino's record
          // of the visit, the players and the settings.
          [&] { test.Close(); });
  EXPECT_EQ(test.Run(), 0);
  EXPECT_EQ(test.Stuck, "");
  EXPECT_EQ(test.Done, test.Steps.size());

  EXPECT_NE(Stored(user + "Players/players.xml").find("<PlayerName>MAX</PlayerName>"),
            std::string::npos);
  EXPECT_NE(Stored(user + "settings.xml").find("<optMusicEnabled>"), std::string::npos);
  const std::string casino = user + "Casinos/ZodazAreroDozada/";
  EXPECT_NE(Stored(casino + "casino.xml").find("<GameIDStr>LXG_VP_JACKSORBETTER</GameIDStr>"),
            std::string::npos);
  EXPECT_TRUE(FileExists(casino + "LXG_VP_JACKSORBETTER.dat"));
}

}  // namespace
}  // namespace lx
