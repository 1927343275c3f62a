// The analysis window of the poker machines in the whole program: opened by the key and from the
// TOOLS menu over a machine that waits for holds, the holds best first with the values of the
// odds code, the final hands of a chosen hold, and the machine as it was after closing.
#include <gtest/gtest.h>

#include "base/lxforcing.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/mainform.h"
#include "gamecore/lxcard.h"
#include "gui/lxlistbox.h"
#include "odds/lxadvisor.h"
#include "odds/lxdrawodds.h"
#include "poker/poker.h"
#include "poker/pokerdata.h"
#include "poker/pokerhint.h"
#include "screens/debugform.h"
#include "screens/mainroomunit.h"
#include "support/lxtestprogram.h"

namespace lx {
namespace {

using test::PrepareAutoLogin;
using test::TLxScratchInstall;
using test::TLxTestProgram;

// Returns the poker machine open in the main room, or nullptr when there is no room or its game is
// not poker.
TPoker* OpenPoker() {
  return MainRoom ? dynamic_cast<TPoker*>(MainRoom->CurrentGame()) : nullptr;
}

// The cards on the table and their holds, to see that the window changed nothing.
std::string TableState(const TPoker& poker) {
  // Builds a string of the state followed by the five card values, each marked H when held.
  std::string s = std::to_string(poker.State) + ":";
  for (int32_t i = 1; i <= 5; ++i)
    s += std::to_string(poker.MainCard(i)->Value()) + (poker.MainCard(i)->Held ? "H " : " ");
  return s;
}

double Number(const std::string& text) {
  // strtod reads the number at the start of a cell and ignores any text after it; a cell with no
  // number reads as 0.
  return std::strtod(text.c_str(), nullptr);
}

// The rows of the open window against the odds code; then a click on row `pick` and its final
// hands, which must add up to one.
void CheckWindow(TLxTestProgram& test, TPoker& poker, int32_t pick) {
  auto* holds = dynamic_cast<TLxListBox*>(test.Find("LB_HOLDS"));
  auto* final = dynamic_cast<TLxListBox*>(test.Find("LB_FINAL"));
  ASSERT_NE(holds, nullptr);
  ASSERT_NE(final, nullptr);
  TTableAdvice advice;
  const uint8_t state = poker.State;
  // AdviseTable is asked with the machine set back to waiting for holds, since the open window
  // leaves it busy. The state is restored at once, so the later table comparison sees no change.
  poker.State = PokerStateHolding;
  ASSERT_TRUE(AdviseTable(poker, advice));
  poker.State = state;
  // At the second draw of a three-deal machine, the expected rows come from the second-draw advice
  // with the discards. Otherwise they come from the first draw's holds.
  const auto want = advice.SecondDraw
                        ? AdviseSecondDraw(*advice.Table, advice.Cards, advice.Discards)
                        : AdviseHolds(*advice.Table, advice.Cards);
  // The rows are compared one for one, in order, with the advice. Each value must match within
  // 5e-5, each caption must contain the hold's text, and no value may exceed the one above it.
  ASSERT_EQ(holds->Count(), 32);
  for (int32_t i = 0; i < 32; ++i) {
    const TLxListBoxItem& row = *holds->Items[i];
    const THoldValue& h = want[static_cast<size_t>(i)];
    EXPECT_NEAR(Number(row.SubItems.at(0)), h.Value(), 5e-5) << i << " " << row.Caption;
    EXPECT_NE(row.Caption.find(HoldText(advice, h)), std::string::npos) << i << " " << row.Caption;
    if (i > 0) {
      EXPECT_GE(Number(holds->Items[i - 1]->SubItems[0]), Number(row.SubItems[0]));
    }
  }
  // The best hold is selected when the window opens.
  EXPECT_EQ(holds->ItemIndex(), 0);

  const TLxListBoxItem* item = holds->Items[pick];
  // Clicks the centre of row pick. CheckFinalHands checks the rows that click fills in, after the
  // caller waits ten frames.
  test.Click(item->Left() + item->Width() / 2, item->Top() + item->Height() / 2);
}

void CheckFinalHands(TLxTestProgram& test, TPoker& poker, int32_t pick) {
  auto* holds = dynamic_cast<TLxListBox*>(test.Find("LB_HOLDS"));
  auto* final = dynamic_cast<TLxListBox*>(test.Find("LB_FINAL"));
  ASSERT_NE(final, nullptr);
  EXPECT_EQ(holds->ItemIndex(), pick);
  TTableAdvice advice;
  const uint8_t state = poker.State;
  poker.State = PokerStateHolding;
  ASSERT_TRUE(AdviseTable(poker, advice));
  poker.State = state;
  // The advice is computed again in the same way, and the hold of the chosen row is taken from it.
  const THoldValue& h = advice.Holds[static_cast<size_t>(pick)];
  // A redeal hold shows a single row and no odds.
  if (h.Kind == THoldKind::Redeal) {
    ASSERT_EQ(final->Count(), 1);
    EXPECT_EQ(final->Items[0]->Caption, "A NEW DEAL: THE BET IS LOST");
    return;
  }
  // A stand hold passes mask 31, all five bits set, so every card is kept. The list must have one
  // row per odds entry plus a closing NO WIN row, each percentage being 100 times its probability,
  // and the rows must sum to 100 within 1e-3.
  const std::vector<double> odds = DrawRowOdds(
      *advice.Table, advice.Cards, h.Kind == THoldKind::Stand ? 31u : h.Mask, advice.Discards);
  ASSERT_EQ(final->Count(), static_cast<int32_t>(odds.size()) + 1);
  double sum = 0;
  for (int32_t i = 0; i < final->Count(); ++i) {
    const double p = Number(final->Items[i]->SubItems.at(0));
    if (i < static_cast<int32_t>(odds.size())) {
      EXPECT_NEAR(p, 100 * odds[static_cast<size_t>(i)], 5e-5) << final->Items[i]->Caption;
    }
    sum += p;
  }
  EXPECT_EQ(final->Items[final->Count() - 1]->Caption, "NO WIN");
  EXPECT_NEAR(sum, 100, 1e-3);
}

struct TMachineCase {
  const char* Id;
  const char* Picture;
  bool ThreeDeal;
  // PayingDeal names an entry of CheatHandEntries, and only the three-deal cases set it.
  const char* PayingDeal = nullptr;  // a forced deal that pays when held whole
};

class AnalysisWindow : public ::testing::TestWithParam<TMachineCase> {};

TEST_P(AnalysisWindow, OpensByKeyAndMenuOverTheHoldsAndClosesBackToThem) {
  const TMachineCase c = GetParam();
  TLxScratchInstall install;
  PrepareAutoLogin(install, "Alice", 5000);
  install.Put("dev.id", "");  // leaving asks no question
  TLxTestProgram test(install);
  // The intro is skipped, so the first step sees the main room.
  test.Program.RunIntro = [] {};
  std::string before;
  int64_t mark = 0;
  // holding is true while the open machine waits for holds. closedBack is true once the window has
  // gone and the machine waits for holds again.
  auto holding = [&] { return OpenPoker() && OpenPoker()->State == PokerStateHolding; };
  auto closedBack = [&] { return !test.Showing("LB_HOLDS") && holding(); };
  test.Then(
          "the main room shows", [&] { return test.Showing("IMG_GAME_LXG_VP_JACKSORBETTER"); },
          [&] {
            // four queens, held whole, reaches the second draw of a three-deal machine
            if (c.ThreeDeal) {
              // On three-deal machines the debug form forces the named deal before the machine
              // opens, so the held deal pays and leads to the second draw.
              const auto& entries = CheatHandEntries();
              const auto entry = std::find(entries.begin(), entries.end(), c.PayingDeal);
              ASSERT_NE(entry, entries.end());
              frmDebug->SelectCheatHand(static_cast<int32_t>(entry - entries.begin()));
            }
            test.ClickControl(std::string("IMG_GAME_") + c.Id);
          })
      .Then(
          "the machine is open",
          [&] {
            // 'M' deals once the idle machine shows its DEAL button.
            return OpenPoker() && OpenPoker()->State == GameStateIdle && test.Showing("BTN_DEAL");
          },
          [&] { test.Key('M'); })
      .Then("the cards are dealt", holding,
            [&] {
              test.Key('Z');  // hold the first card
              // Marks the frame count so that the next step waits five frames for the hold to
              // show.
              mark = test.Frames;
            })
      .Then(
          "the hold shows", [&] { return test.Frames > mark + 5; },
          [&] {
            // The table is captured after the hold, and every closing of the window is compared
            // against this capture.
            before = TableState(*OpenPoker());
            test.Key('K');
          })
      .Then("the window opens by the key", test.ShownFor("LB_HOLDS"),
            [&] {
              // The machine stays busy while the window is open.
              EXPECT_EQ(OpenPoker()->State, GameStateBusy);
              test.SavePng(std::string("windows/") + c.Picture + ".png");
              CheckWindow(test, *OpenPoker(), 3);
              mark = test.Frames;
            })
      .Then(
          "a hold is chosen", [&] { return test.Frames > mark + 10; },
          [&] {
            CheckFinalHands(test, *OpenPoker(), 3);
            test.SavePng(std::string("windows/") + c.Picture + "_row.png");
            test.ClickControl("BTN_CLOSE");
          })
      .Then("the window closes back to the holds", closedBack,
            [&] {
              EXPECT_EQ(TableState(*OpenPoker()), before);
              // The second opening goes through the TOOLS menu. Thirty frames are left for its
              // fade before the picture and the click.
              test.ClickControl("MENU_TOOLS");
            })
      .Then(
          "the TOOLS menu opens", [&] { return test.Showing("MENU_ANALYSIS"); },
          [&] { mark = test.Frames; })
      .Then(
          "the TOOLS menu has faded in", [&] { return test.Frames > mark + 30; },
          [&] {
            test.SavePng("game/navigation_tools.png");
            test.ClickControl("MENU_ANALYSIS");
          })
      .Then("the window opens from the menu", test.ShownFor("LB_HOLDS"),
            [&] {
              // Row 1 is picked this time, so the final hands of a different hold are checked.
              CheckWindow(test, *OpenPoker(), 1);
              mark = test.Frames;
            })
      .Then(
          "another hold is chosen", [&] { return test.Frames > mark + 10; },
          [&] {
            CheckFinalHands(test, *OpenPoker(), 1);
            test.ClickControl("BTN_CLOSE");
          })
      .Then("the window closes again", closedBack, [&] {
        EXPECT_EQ(TableState(*OpenPoker()), before);
        test.Key('M');  // draws as held
      });
  // A three-deal machine goes on from the paid win to the second draw (DealStage 2) and checks the
  // window there with row 2. The other machines end once the round is drawn.
  if (c.ThreeDeal) {
    test.Then(
            "the full house is paid", [&] { return OpenPoker()->State == PokerStateThreeDealWin; },
            [&] { test.Key('M'); })
        .Then(
            "the second draw waits for holds",
            [&] { return holding() && OpenPoker()->Data->DealStage == 2; },
            [&] {
              before = TableState(*OpenPoker());
              test.Key('K');
            })
        .Then("the window opens at the second draw", test.ShownFor("LB_HOLDS"),
              [&] {
                test.SavePng(std::string("windows/") + c.Picture + "_second.png");
                CheckWindow(test, *OpenPoker(), 2);
                mark = test.Frames;
              })
        .Then(
            "a second-draw hold is chosen", [&] { return test.Frames > mark + 10; },
            [&] {
              CheckFinalHands(test, *OpenPoker(), 2);
              test.ClickControl("BTN_CLOSE");
            })
        .Then("the window closes back to the second holds", closedBack, [&] {
          EXPECT_EQ(TableState(*OpenPoker()), before);
          frmMain->Terminate();
        });
  } else {
    test.Then(
        "the round is drawn", [&] { return OpenPoker()->State != GameStateBusy && !holding(); },
        [&] { frmMain->Terminate(); });
  }
  // The run is given at most 6000 frames, and it must return 0 and leave Stuck empty.
  EXPECT_EQ(test.Run(6000), 0);
  EXPECT_EQ(test.Stuck, "");
}

// Each case is named after its picture with the first nine characters, "analysis_", cut:
// jacksorbetter, lumiobonus and lumiobonus_deuces.
INSTANTIATE_TEST_SUITE_P(
    Machines, AnalysisWindow,
    ::testing::Values(TMachineCase{"LXG_VP_JACKSORBETTER", "analysis_jacksorbetter", false},
                      TMachineCase{"LXG_VP_LUMIOBONUS", "analysis_lumiobonus", true, "POKER J-Q-K"},
                      TMachineCase{"LXG_VP_LUMIOBONUS2", "analysis_lumiobonus_deuces", true,
                                   "POKER J-Q-K"}),
    [](const auto& info) { return std::string(info.param.Picture).substr(9); });

}  // namespace
}  // namespace lx
