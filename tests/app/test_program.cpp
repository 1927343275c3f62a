// The whole program over the real installation data on the headless window: start-up with and
// without a player, the main room, the navigation bar, the stored files and the shut-down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/lxforcing.h"
#include "base/lxlog.h"

#include "app/mainform.h"
#include "gamecore/lxgame.h"
#include "gamecore/lxgamedata.h"
#include "gamecore/lxhandeval.h"
#include "gui/lxcontrols.h"
#include "gui/lxmenus.h"
#include "persistence/lxcasinomanager.h"
#include "persistence/lxsettings.h"
#include "persistence/playersunit.h"
#include "poker/poker.h"
#include "poker/pokerdata.h"
#include "screens/debugform.h"
#include "screens/mainroomscene.h"
#include "screens/mainroomunit.h"
#include "slots/lxreel.h"
#include "slots/slots.h"
#include "slots/slotsscene.h"
#include "support/lxtestprogram.h"

namespace lx {
namespace {

using test::BankOf;
using test::PrepareAutoLogin;
using test::TLxScratchInstall;
using test::TLxTestProgram;

// Returns the caption of the main room label with this name, or an empty string when there is no
// main room, no control of that name, or the control is not a TLxLabel, so a missing label fails
// the comparison instead of crashing.
std::string Caption(const std::string& name) {
  auto* label = MainRoom ? dynamic_cast<TLxLabel*>(MainRoom->Scene->FindControl(name)) : nullptr;
  return label ? label->Caption() : std::string();
}

TEST(Program, AutoLoginGoesStraightToTheMainRoom) {
  TLxScratchInstall install;
  PrepareAutoLogin(install, "Alice", 2500);
  TLxTestProgram test(install);
  // Holds the frame count from the moment a step's condition first held, so the step after it can
  // wait a fixed number of frames for a fade; each fade reuses it.
  int64_t roomFrame = 0;
  test.Then(
          "the main room shows", [&] { return test.Showing("IMG_GAME_LXG_VP_JACKSORBETTER"); },
          [&] { roomFrame = test.Frames; })
      .Then(
          "the room has faded in", [&] { return test.Frames > roomFrame + 40; },
          [&] {
            // These values come from PrepareAutoLogin above: the name Alice and a bank of 2500,
            // shown as plain digits.
            EXPECT_EQ(Caption("LBL_FULLNAME"), "Alice");
            EXPECT_EQ(Caption("LBL_BANKV"), "2500");
            EXPECT_EQ(frmMain->CurrentCasino->CasinoID, "ZodazAreroDozada");
            EXPECT_EQ(Settings->ThemeName, "ZodazAreroDozada");
            // the third game of the casino
            test.ClickControl("IMG_CUSTOM1");
            // at(2) throws instead of reading past the list if the room shows fewer than three
            // game pictures.
            auto* third = MainRoom->Scene->GameImages.at(2);
            // Ten pixels inside the top-left corner places the pointer over the picture itself.
            test.MoveTo(third->Left() + 10, third->Top() + 10);
          })
      .Then(
          "the preview shows", [&] { return test.Showing("PNL_GAMEPREVIEW"); },
          [&] { roomFrame = test.Frames; })
      .Then(
          "the preview has scrolled", [&] { return test.Frames > roomFrame + 40; },
          [&] {
            // The preview strip is checked only after its 40-frame wait, once it has stopped on
            // the hovered game.
            EXPECT_EQ(MainRoom->Scene->imgGamePreview->ItemIndex(), 4);
            EXPECT_EQ(Caption("LBL_GAMETITLE"), "DOUBLE DOUBLE BONUS POKER");
            test.SavePng("game/mainroom_preview.png");
            // The next step waits for one of this menu's entries to show before it saves the
            // picture.
            test.ClickControl("MENU_VIDEOPOKER");
          })
      .Then(
          "the video poker menu opens", [&] { return test.Showing("MENU_LXG_VP_FRUITPOKER"); },
          [&] { roomFrame = test.Frames; })
      .Then(
          "the menu has faded in", [&] { return test.Frames > roomFrame + 30; },
          [&] {
            test.SavePng("game/mainroom_menu_videopoker.png");
            test.ClickControl("MENU_FILE");
          })
      .Then(
          "the FILE menu opens", [&] { return test.Showing("MENU_EXITGAME"); },
          [&] { roomFrame = test.Frames; })
      .Then(
          "the FILE menu has faded in", [&] { return test.Frames > roomFrame + 30; },
          [&] {
            test.SavePng("game/navigation_file.png");
            // Choosing exit ends the program, so Run returns once this last step's action has run.
            test.ClickControl("MENU_EXITGAME");
          });
  // Run drives frames until the program ends; 0 is the exit result a normal shut-down gives.
  EXPECT_EQ(test.Run(), 0);
  // Stuck names a step whose condition never held; an empty value means every wait was met.
  EXPECT_EQ(test.Stuck, "");
  // Only on a stuck run is the whole log printed, to show where the program stopped.
  if (!test.Stuck.empty())
    for (const auto& l : LogLines()) std::printf("%s\n", l.c_str());
  // Done counts the steps whose actions ran, so equality with Steps.size() proves the chain
  // reached its end.
  EXPECT_EQ(test.Done, test.Steps.size());
  // The shut-down saved the players and the casino with the player's record.
  EXPECT_NE(install.Read("Players/players.xml").find("<PlayerName>Alice</PlayerName>"),
            std::string::npos);
  // Only the opening of the tag is matched here, so the test does not depend on what follows the
  // name in the casino's record.
  EXPECT_NE(install.Read("Casinos/ZodazAreroDozada/casino.xml").find("<PlayerName>Alice<"),
            std::string::npos);
  EXPECT_TRUE(install.Exists("settings.xml"));
}

}  // namespace
}  // namespace lx

namespace lx {
namespace {

using test::BankOf;
using test::PrepareAutoLogin;
using test::TLxScratchInstall;
using test::TLxTestProgram;

// Returns the data of the machine open in the main room, or null when there is no room or no open
// game; callers treat null as no machine open yet.
TLxGameData* OpenData() {
  return MainRoom && MainRoom->CurrentGame() ? MainRoom->CurrentGame()->GetGameData() : nullptr;
}

// Waits until the open machine is between rounds with its scene showing.
bool MachineReady(TLxTestProgram& test) {
  // All three checks are needed: the data exists only once a game is open, Idle means no round is
  // under way, and a shown BTN_DEAL means the machine's scene has replaced the room.
  return OpenData() && MainRoom->CurrentGame()->State == GameStateIdle && test.Showing("BTN_DEAL");
}

TEST(Program, PokerFromTheMainRoomAndBackKeepsTheBankRight) {
  TLxScratchInstall install;
  PrepareAutoLogin(install, "Bob", 1000);
  TLxTestProgram test(install);
  // An empty RunIntro skips the intro, so the run goes straight to the auto-login.
  test.Program.RunIntro = [] {};
  uint32_t creditAtLeave = 0;
  int64_t mark = 0;
  // What the loading screen named, in order, and how many frames it showed.
  std::vector<std::string> loading;
  int32_t loaderFrames = 0;
  // Runs once per frame; while the loading bar shows, it counts the frame and records the label's
  // caption only when it differs from the last one recorded, so each loading pass appears once in
  // the list.
  test.EveryFrame = [&] {
    auto* name = dynamic_cast<TLxLabel*>(test.Find("LBL_GAMENAME"));
    if (!name || !test.Showing("PB_LOAD")) return;
    ++loaderFrames;
    if (loading.empty() || loading.back() != name->Caption()) loading.push_back(name->Caption());
  };
  test.Then(
          "the main room shows", [&] { return test.Showing("IMG_GAME_LXG_VP_JACKSORBETTER"); },
          [&] { test.ClickControl("IMG_GAME_LXG_VP_JACKSORBETTER"); })
      .Then(
          "the poker machine is open", [&] { return MachineReady(test); },
          [&] {
            // Opening put 100 of the bank into the machine.
            EXPECT_EQ(Players->CurrentPlayer->Bank, 900u);
            EXPECT_EQ(OpenData()->Credit, 100u);
            EXPECT_TRUE(test.Showing("BTN_CREDIT"));
            EXPECT_TRUE(test.Showing("BTN_CASHOUT"));
            mark = test.Frames;
          })
      .Then(
          "the machine has faded in", [&] { return test.Frames > mark + 40; },
          [&] {
            test.SavePng("game/poker_from_mainroom.png");
            // The first 'M' starts the deal; the next step waits for the holding state and a
            // second 'M' then draws.
            test.Key('M');
          })
      .Then(
          "the cards are dealt",
          [&] { return MainRoom->CurrentGame()->State == PokerStateHolding; },
          [&] { test.Key('M'); })
      .Then(
          "the round is drawn",
          [&] {
            // The round counts as drawn once the state is neither busy nor holding, whatever hand
            // came out.
            const uint8_t s = MainRoom->CurrentGame()->State;
            return s != GameStateBusy && s != PokerStateHolding;
          },
          [&] { test.Key('N'); })
      .Then(
          "the win is collected", [&] { return MachineReady(test); },
          [&] {
            // Read before leaving, since leaving moves the machine's credit into the bank.
            creditAtLeave = OpenData()->Credit;
            test.ClickControl("BTN_EXITGAME");
          })
      .Then(
          "the leave question shows", [&] { return test.Showing("BTN_YES"); },
          [&] { test.ClickControl("BTN_YES"); })
      .Then(
          "the main room is back",
          [&] { return !MainRoom->CurrentGame() && test.Showing("IMG_GAME_LXG_VP_FRUITPOKER"); },
          [&] {
            // Example: a machine left with 120 credits gives a bank of 900 + 120 = 1020, and the
            // label must show "1020".
            EXPECT_EQ(Players->CurrentPlayer->Bank, 900u + creditAtLeave);
            EXPECT_EQ(Caption("LBL_BANKV"), std::to_string(900u + creditAtLeave));
            EXPECT_FALSE(test.Showing("BTN_CREDIT"));
            test.ClickControl("MENU_FILE");
          })
      .Then(
          "the FILE menu opens", [&] { return test.Showing("MENU_EXITGAME"); },
          [&] { test.ClickControl("MENU_EXITGAME"); });
  EXPECT_EQ(test.Run(), 0);
  EXPECT_EQ(test.Stuck, "");
  // BankOf reads the stored players after shut-down, so this proves the saved bank matches the one
  // in memory.
  EXPECT_EQ(BankOf(install, "Bob"), 900u + creditAtLeave);
  const std::string casino = install.Read("Casinos/ZodazAreroDozada/casino.xml");
  EXPECT_NE(casino.find("<GameIDStr>LXG_VP_JACKSORBETTER</GameIDStr>"), std::string::npos);
  // CreditIn is the 100 moved into the machine at opening; CreditOut must equal the credit read
  // just before leaving.
  EXPECT_NE(casino.find("<CreditIn>100</CreditIn>"), std::string::npos);
  EXPECT_NE(casino.find("<CreditOut>" + std::to_string(creditAtLeave) + "</CreditOut>"),
            std::string::npos);
  EXPECT_TRUE(install.Exists("Casinos/ZodazAreroDozada/LXG_VP_JACKSORBETTER.dat"));
  // The room, the machine and the room again each came up behind the loading screen, one frame
  // per themed control.
  const std::vector<std::string> expected = {"ZodazAreroDozada", "JACKS OR BETTER 9/6",
                                             "ZodazAreroDozada"};
  EXPECT_EQ(loading, expected);
  // Counted over all three passes, so the loading screen stayed up for many frames rather than
  // flashing once.
  EXPECT_GT(loaderFrames, 100);
}

TEST(Program, SlotMachineFromTheMainRoomAndBack) {
  TLxScratchInstall install;
  PrepareAutoLogin(install, "Dave", 1000);
  TLxTestProgram test(install);
  test.Program.RunIntro = [] {};
  uint32_t creditAtLeave = 0;
  int64_t mark = 0;
  // Same test as MachineReady, but a slot machine shows BTN_SPIN instead of BTN_DEAL.
  auto slotReady = [&] {
    return OpenData() && MainRoom->CurrentGame()->State == GameStateIdle &&
           test.Showing("BTN_SPIN");
  };
  test.Then(
          "the main room shows", [&] { return test.Showing("IMG_GAME_LXG_SLOT_3X3FRUITS"); },
          [&] { test.ClickControl("IMG_GAME_LXG_SLOT_3X3FRUITS"); })
      .Then("the slot machine is open", slotReady,
            [&] {
              EXPECT_EQ(Players->CurrentPlayer->Bank, 900u);
              EXPECT_EQ(OpenData()->Credit, 100u);
              mark = test.Frames;
            })
      .Then(
          "the machine has faded in", [&] { return test.Frames > mark + 40; },
          [&] {
            test.SavePng("game/slots_from_mainroom.png");
            // Both keys go in the same frame; the next step waits only for the state to leave
            // idle.
            test.Key('Z');
            test.Key('M');
          })
      .Then(
          "the reels spin", [&] { return MainRoom->CurrentGame()->State != GameStateIdle; }, [] {})
      .Then(
          "the spin has ended",
          [&] {
            const uint8_t s = MainRoom->CurrentGame()->State;
            return s != GameStateBusy && s != SlotStateSpinning;
          },
          [&] { test.Key('N'); })
      .Then("the win is taken", slotReady,
            [&] {
              creditAtLeave = OpenData()->Credit;
              test.ClickControl("BTN_EXITGAME");
            })
      .Then(
          "the leave question shows", [&] { return test.Showing("BTN_YES"); },
          [&] { test.ClickControl("BTN_YES"); })
      .Then(
          "the main room is back",
          [&] { return !MainRoom->CurrentGame() && test.Showing("IMG_GAME_LXG_SLOT_3X3FRUITS"); },
          [&] {
            EXPECT_EQ(Players->CurrentPlayer->Bank, 900u + creditAtLeave);
            // Ends the program from inside the step; the checks after Run read the files the
            // shut-down wrote.
            frmMain->Terminate();
          });
  EXPECT_EQ(test.Run(), 0);
  EXPECT_EQ(test.Stuck, "");
  EXPECT_EQ(BankOf(install, "Dave"), 900u + creditAtLeave);
  EXPECT_NE(install.Read("Casinos/ZodazAreroDozada/casino.xml").find("LXG_SLOT_3X3FRUITS"),
            std::string::npos);
  EXPECT_TRUE(install.Exists("Casinos/ZodazAreroDozada/LXG_SLOT_3X3FRUITS.dat"));
}

// Closing the program with a machine open leaves the machine first: its credit goes back to the
// bank and the visit is recorded; a round in progress keeps its stake and pays nothing more.
// Developer mode: the debug window's forcing lists reach the deal of a poker machine and the
// reels of a slot machine opened from the main room; leaving asks no question.
TEST(Program, DeveloperForcingListsDecideTheDealAndTheReels) {
  TLxScratchInstall install;
  PrepareAutoLogin(install, "Eve", 1000);
  // With a dev.id file in the install, the debug window is expected at the first step and leaving
  // a machine asks no question.
  install.Put("dev.id", "");
  TLxTestProgram test(install);
  // Positions in the forcing lists; the ASSERTs below stop the test at once if those positions
  // name other entries.
  const int32_t royalFlush = 3, allSevens = 14;
  ASSERT_EQ(CheatHandEntries().at(royalFlush), "ROYAL FLUSH");
  ASSERT_EQ(CheatReelsEntries().at(allSevens), "ALL 7");
  // Returns null when the open game is not a TSlots, so the slot conditions check it before
  // reading its state.
  auto slots = [] { return dynamic_cast<TSlots*>(MainRoom->CurrentGame()); };
  test.Then(
          "the main room shows", [&] { return test.Showing("IMG_GAME_LXG_VP_JACKSORBETTER"); },
          [&] {
            ASSERT_NE(frmDebug, nullptr);
            EXPECT_TRUE(frmDebug->Visible());
            // Chosen before the machine opens so it decides the machine's first deal.
            frmDebug->SelectCheatHand(royalFlush);
            test.ClickControl("IMG_GAME_LXG_VP_JACKSORBETTER");
          })
      .Then(
          "the poker machine is open", [&] { return MachineReady(test); }, [&] { test.Key('M'); })
      .Then(
          "the cards are dealt",
          [&] { return MainRoom->CurrentGame()->State == PokerStateHolding; },
          [&] {
            // Cards 1 to 5 of DealCards are read here and evaluated with the open game's own
            // rules.
            const auto& cards = dynamic_cast<TPoker*>(MainRoom->CurrentGame())->Data->DealCards;
            const TLxHandEvaluator evaluator(*MainRoom->CurrentGame()->GameInfo);
            EXPECT_EQ(
                evaluator.EvaluateCards(cards[1], cards[2], cards[3], cards[4], cards[5], 0, -1),
                "HAND_ROYALFLUSH");
            test.Key('M');
          })
      .Then(
          "the royal flush is drawn",
          [&] {
            const uint8_t s = MainRoom->CurrentGame()->State;
            return s != GameStateBusy && s != PokerStateHolding;
          },
          [&] { test.Key('N'); })
      .Then(
          "the royal flush is paid", [&] { return MachineReady(test); },
          [&] {
            // More than the 100 credited at opening, so the forced hand paid out.
            EXPECT_GT(OpenData()->Credit, 100u);
            test.ClickControl("BTN_EXITGAME");
          })
      .Then(
          "the main room is back without a question",
          [&] { return !MainRoom->CurrentGame() && test.Showing("IMG_GAME_LXG_SLOT_3X3FRUITS"); },
          [&] {
            // Chosen while the room shows, so it decides the first spin of the slot machine opened
            // next.
            frmDebug->SelectCheatReels(allSevens);
            test.ClickControl("IMG_GAME_LXG_SLOT_3X3FRUITS");
          })
      .Then(
          "the slot machine is open",
          [&] { return slots() && slots()->State == GameStateIdle && test.Showing("BTN_SPIN"); },
          [&] { test.Key('M'); })
      .Then(
          "the reels spin", [&] { return slots()->State != GameStateIdle; }, [] {})
      .Then(
          "the spin has ended",
          [&] {
            const uint8_t s = slots()->State;
            return s != GameStateBusy && s != SlotStateSpinning;
          },
          [&] {
            // Each of cells 1 to 9 is checked, and the cell number is streamed so a failure names
            // the reel.
            for (size_t cell = 1; cell <= 9; ++cell)
              EXPECT_EQ(slots()->Scene->Reels[cell]->CurrentSymbol()->SymbolID, 31) << cell;
            frmMain->Terminate();
          });
  EXPECT_EQ(test.Run(), 0);
  EXPECT_EQ(test.Stuck, "");
  // The bank started at 1000, so a larger stored bank shows the two forced results paid more than
  // their stakes.
  EXPECT_GT(BankOf(install, "Eve"), 1000u);  // a royal flush and all sevens won more than bet
}

// Every machine of the default casino opens from its picture in the main room, shows its scene
// (a picture of each), and goes back to the room; nothing on the way logs an error.
TEST(Program, EveryMachineOfTheCasinoOpensFromTheMainRoom) {
  TLxScratchInstall install;
  PrepareAutoLogin(install, "Flo", 5000);
  install.Put("dev.id", "");  // leaving asks no question
  TLxTestProgram test(install);
  std::vector<std::string> ids;
  size_t next = 0;
  int64_t mark = 0;
  // Clicks the picture of the game at index next, or ends the program once every id has been
  // visited; this is how the chain finishes.
  auto openNext = [&] {
    if (next == ids.size()) {
      frmMain->Terminate();
      return;
    }
    test.ClickControl("IMG_GAME_" + ids[next]);
  };
  test.Then(
      "the main room shows", [&] { return test.Showing("IMG_GAME_LXG_VP_JACKSORBETTER"); },
      [&] {
        // Cleared here so only messages from the machine visits are checked at the end.
        ClearLog();
        for (const TLxImage* image : MainRoom->Scene->GameImages)
          ids.push_back(image->Name().substr(std::string("IMG_GAME_").size()));
        openNext();
      });
  // The fifteen games of the default casino (CHERRY MASTER 1X3, which cannot pay, is not one).
  constexpr int32_t Offered = 15;
  // Three steps per machine are added before Run: 15 × 3 = 45 after the first; the lambdas read
  // next when they run, so each group handles whatever machine openNext clicked.
  for (int32_t i = 0; i < Offered; ++i) {
    test.Then(
            "machine " + std::to_string(i) + " is open",
            [&] {
              // Either button is accepted, so the same condition serves poker and slot machines.
              return OpenData() && MainRoom->CurrentGame()->State == GameStateIdle &&
                     (test.Showing("BTN_DEAL") || test.Showing("BTN_SPIN"));
            },
            [&] {
              EXPECT_EQ(MainRoom->CurrentGame()->GameInfo->IDStr, ids[next]);
              mark = test.Frames;
            })
        .Then(
            "machine " + std::to_string(i) + " has faded in",
            [&] { return test.Frames > mark + 40; },
            [&] {
              test.SavePng("game/from_mainroom_" + ids[next] + ".png");
              test.ClickControl("BTN_EXITGAME");
            })
        .Then(
            "the room is back after machine " + std::to_string(i),
            [&] { return !MainRoom->CurrentGame() && test.Showing("IMG_GAME_" + ids[next]); },
            [&] {
              ++next;
              openNext();
            });
  }
  EXPECT_EQ(test.Run(20000), 0);
  EXPECT_EQ(test.Stuck, "");
  EXPECT_EQ(ids.size(), static_cast<size_t>(Offered));
  // The room's list must not include LXG_SLOT_1X3FRUITS.
  EXPECT_EQ(std::find(ids.begin(), ids.end(), "LXG_SLOT_1X3FRUITS"), ids.end());
  EXPECT_EQ(next, ids.size());
  // Any log line containing ERROR fails the test, and the line itself is printed with the failure.
  for (const std::string& line : LogLines())
    EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
}

TEST(Program, ClosingWithAMachineOpenPutsTheCreditBackInTheBank) {
  // One run of the test: its label for SCOPED_TRACE and whether the close comes during a deal.
  struct TCase {
    const char* Name;
    bool MidRound;  // the close arrives while the cards are being dealt
  };
  // Each case builds its own install and program, so the two runs share no stored files.
  for (const TCase c : {TCase{"between rounds", false}, TCase{"while dealing", true}}) {
    SCOPED_TRACE(c.Name);
    TLxScratchInstall install;
    PrepareAutoLogin(install, "Carol", 1000);
    TLxTestProgram test(install);
    test.Program.RunIntro = [] {};
    int32_t bet = 0;
    bool dealtAfterClose = false;
    test.Then(
            "the main room shows", [&] { return test.Showing("IMG_GAME_LXG_VP_JACKSORBETTER"); },
            [&] { test.ClickControl("IMG_GAME_LXG_VP_JACKSORBETTER"); })
        .Then(
            "the poker machine is open", [&] { return MachineReady(test); },
            [&] {
              // Read before any deal, so the mid-round case knows the stake it loses.
              bet = OpenData()->GetBet();
              if (!c.MidRound) {
                // In this case the next step's condition stays false, and the run ends through the
                // close.
                test.Close();
              } else {
                test.Key('M');
              }
            })
        .Then(
            "the deal has begun",
            [&] { return c.MidRound && MainRoom->CurrentGame()->State == GameStateBusy; },
            [&] {
              // The window closes in the middle of the deal.
              test.Close();
            });
    // Set after the chain; flags any frame where the program is terminating yet the game has
    // reached holding, which would mean the deal finished after the close.
    test.EveryFrame = [&] {
      if (frmMain && frmMain->Terminated() && MainRoom && MainRoom->CurrentGame() &&
          MainRoom->CurrentGame()->State == PokerStateHolding)
        dealtAfterClose = true;
    };
    EXPECT_EQ(test.Run(), 0);
    EXPECT_FALSE(dealtAfterClose);
    // Example: with a bet of 5, the mid-round case expects 1000 − 5 = 995; between rounds the bank
    // stays 1000.
    const uint32_t expected = c.MidRound ? 1000u - static_cast<uint32_t>(bet) : 1000u;
    EXPECT_EQ(BankOf(install, "Carol"), expected);
    const std::string casino = install.Read("Casinos/ZodazAreroDozada/casino.xml");
    // The machine's CreditOut is 100 minus what the bank lost: 100 between rounds, and 95
    // mid-round with a bet of 5.
    EXPECT_NE(
        casino.find("<CreditOut>" + std::to_string(100u - (1000u - expected)) + "</CreditOut>"),
        std::string::npos);
    EXPECT_TRUE(install.Exists("Casinos/ZodazAreroDozada/LXG_VP_JACKSORBETTER.dat"));
  }
}

}  // namespace
}  // namespace lx

namespace lx {
namespace {

// Damaged stored files never stop the game: with an unreadable players file and unreadable
// casino statistics it still reaches the first window (no player can be read: the profile
// window to create one), and the casino's statistics are written anew at the end.
TEST(Program, DamagedPlayersAndCasinoFilesStillStartTheGame) {
  TLxScratchInstall install;
  const std::string players("<?xml version = \"1.0\"?><LxPlayers><LxPl\x01");
  // The explicit length of 15 makes the string hold exactly these bytes instead of ending at a
  // terminator.
  const std::string casino("\x01<LxCasino><<<\xff", 15);
  install.Put("Players/players.xml", players);
  install.Put("Casinos/ZodazAreroDozada/casino.xml", casino);
  TLxTestProgram test(install);
  test.Program.RunIntro = [] {};
  // No player could be read, so the first window is the profile window with EDT_USERNAME.
  test.Then(
      "the first window shows", [&] { return test.Showing("EDT_USERNAME"); },
      [&] { frmMain->Terminate(); });
  EXPECT_EQ(test.Run(), 0);
  EXPECT_EQ(test.Stuck, "");
  // rfind with position 0 tests that the file now starts with <LxCasino>, i.e. it was written
  // anew.
  EXPECT_EQ(install.Read("Casinos/ZodazAreroDozada/casino.xml").rfind("<LxCasino>", 0), 0u);
  EXPECT_TRUE(install.Exists("settings.xml"));
  // The damaged bytes were kept before the files were written anew.
  EXPECT_EQ(install.Read("Players/players.xml.damaged"), players);
  EXPECT_EQ(install.Read("Casinos/ZodazAreroDozada/casino.xml.damaged"), casino);
}

}  // namespace
}  // namespace lx

namespace lx {
namespace {

// Clicks the field to focus it, then sends each character as a key code; the unsigned char cast
// keeps bytes above 127 from becoming negative before widening to uint16_t.
void TypeKeys(TLxTestProgram& test, const std::string& field, const std::string& text) {
  test.ClickControl(field);
  for (char ch : text) test.Key(static_cast<uint16_t>(static_cast<unsigned char>(ch)));
}

// A first start with no players: the profile window creates one, the login window signs in,
// the main room shows; signing out leads back to the login window, and leaving it ends the game.
TEST(Program, FirstStartCreatesAPlayerSignsInAndSignsOut) {
  TLxScratchInstall install;
  TLxTestProgram test(install);
  test.Program.RunIntro = [] {};
  // Returns test.ShownFor(name) for use as a step's condition.
  auto settled = [&](const std::string& name) { return test.ShownFor(name); };
  test.Then("the profile window shows", settled("EDT_USERNAME"),
            [&] {
              test.SavePng("game/first_start_profile.png");
              TypeKeys(test, "EDT_FISTNAME", "ZOE");
              TypeKeys(test, "EDT_USERNAME", "ZOE");
              TypeKeys(test, "EDT_PASSWORD", "PW7");
              TypeKeys(test, "EDT_PASSWORD2", "PW7");
              // BTN_CLOSE submits the profile here; the next step waits for the confirmation's OK
              // button.
              test.ClickControl("BTN_CLOSE");
            })
      .Then(
          "the player is created", [&] { return test.Showing("BTN_OK"); },
          [&] { test.ClickControl("BTN_OK"); })
      .Then("the login window shows", settled("BTN_LOGIN"),
            [&] {
              // The new player's name and password are filled in already.
              test.SavePng("game/first_start_login.png");
              test.ClickControl("BTN_LOGIN");
            })
      .Then("the main room shows", settled("IMG_GAME_LXG_VP_JACKSORBETTER"),
            [&] {
              EXPECT_EQ(Caption("LBL_FULLNAME"), "ZOE");
              // A newly created player starts with 1000, checked again in the stored file at the
              // end.
              EXPECT_EQ(Caption("LBL_BANKV"), "1000");
              test.ClickControl("MENU_FILE");
            })
      .Then(
          "the FILE menu opens", [&] { return test.Showing("MENU_SIGNOUT"); },
          [&] { test.ClickControl("MENU_SIGNOUT"); })
      .Then(
          "the sign-out question shows", [&] { return test.Showing("BTN_YES"); },
          [&] { test.ClickControl("BTN_YES"); })
      .Then("the login window shows again", settled("BTN_LOGIN"),
            [&] {
              // After signing out no player is current.
              EXPECT_EQ(Players->CurrentPlayer, nullptr);
              test.ClickControl("BTN_CLOSE");
            })
      .Then(
          "the exit question shows", [&] { return test.Showing("BTN_YES"); },
          [&] { test.ClickControl("BTN_YES"); });
  EXPECT_EQ(test.Run(), 0);
  EXPECT_EQ(test.Stuck, "");
  EXPECT_EQ(test.Done, test.Steps.size());
  // No game was played, so the stored bank is still the starting 1000.
  EXPECT_EQ(BankOf(install, "ZOE"), 1000u);
  EXPECT_NE(install.Read("Players/players.xml").find("<Password>PW7</Password>"),
            std::string::npos);
  EXPECT_TRUE(install.Exists("settings.xml"));
}

// Renaming oneself in the profile window keeps one's statistics (the casino's record follows the
// name) and the lobby shows the new name at once.
TEST(Program, ARenameInTheProfileKeepsTheStatisticsAndShowsInTheLobby) {
  TLxScratchInstall install;
  PrepareAutoLogin(install, "ADA", 2500);
  // Seeds a record for ADA with CreditIn 300, so the test can see those statistics survive the
  // rename.
  install.Put("Casinos/ZodazAreroDozada/casino.xml",
              "<LxCasino><PlayersStatistics><PlayerStatistics><GamesStatistics>"
              "<GameStatictics><CreditIn>300</CreditIn><CreditOut>0</CreditOut>"
              "<GameIDStr>LXG_VP_JACKSORBETTER</GameIDStr></GameStatictics></GamesStatistics>"
              "<PlayerName>ADA</PlayerName></PlayerStatistics></PlayersStatistics></LxCasino>");
  TLxTestProgram test(install);
  test.Program.RunIntro = [] {};
  test.Then("the main room shows", test.ShownFor("BTN_PROFILE"),
            [&] { test.ClickControl("BTN_PROFILE"); })
      .Then("the profile window shows", test.ShownFor("EDT_USERNAME"),
            [&] {
              test.ClickControl("EDT_USERNAME");
              // Three Right presses move the caret past the three letters of ADA and three Back
              // presses erase them, leaving the field empty before ADELE is typed.
              for (int i = 0; i < 3; ++i) test.Key(vk::Right);
              for (int i = 0; i < 3; ++i) test.Key(vk::Back);
              TypeKeys(test, "EDT_USERNAME", "ADELE");
              test.ClickControl("BTN_CLOSE");
            })
      .Then(
          "the profile window closed", [&] { return !test.Showing("EDT_USERNAME"); },
          [&] {
            EXPECT_EQ(Caption("LBL_FULLNAME"), "ADELE");
            // With false the lookup is expected to return null for a missing name, as the check
            // for ADA below shows, so this only finds the record.
            TPlayerStatistics* record = frmMain->CurrentCasino->FindOrAddPlayer("ADELE", false);
            ASSERT_NE(record, nullptr);
            // The player's CasinoStats must be the same record, renamed in place.
            EXPECT_EQ(record, Players->CurrentPlayer->CasinoStats);
            EXPECT_EQ(frmMain->CurrentCasino->FindOrAddPlayer("ADA", false), nullptr);
            frmMain->Terminate();
          });
  EXPECT_EQ(test.Run(), 0);
  EXPECT_EQ(test.Stuck, "");
  const std::string casino = install.Read("Casinos/ZodazAreroDozada/casino.xml");
  EXPECT_NE(casino.find("<PlayerName>ADELE</PlayerName>"), std::string::npos);
  EXPECT_EQ(casino.find("<PlayerName>ADA</PlayerName>"), std::string::npos);
  // The seeded 300 in the saved file shows the statistics were kept under the new name.
  EXPECT_NE(casino.find("<CreditIn>300</CreditIn>"), std::string::npos);
}

}  // namespace
}  // namespace lx
