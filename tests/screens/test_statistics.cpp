// The statistics window over a casino's statistics tree: the players, their games and hands,
// the records it makes for a player who never played, the current visit of an open machine, and
// counters far past what 32 bits can multiply.
#include <gtest/gtest.h>

#include "gamecore/lxgamemanager.h"
#include "gui/lxcheckbox.h"
#include "gui/lxlistbox.h"
#include "persistence/lxcasinomanager.h"
#include "persistence/lxtraining.h"
#include "platform/lxplatform.h"
#include "screens/statisticsform.h"
#include "screens_fixture.h"

namespace lx::test {
namespace {

// Each script below makes its first click at this frame and steps on from it.
constexpr int32_t FadedIn = 40;

// Each case is credits in, credits out and the text shown. The text is out times 100 over in, cut
// to a whole number, so 3 and 1 give 33, and nothing in gives a dash. The products range from just
// under 2^32 (42949672 times 100 is 4294967200) to far past it (4294967295 times 100 gives
// 429496729500), and every result stays exact.
TEST(StatisticsPercent, SameAsBeforeWhereItFitsAndRightBeyond) {
  struct TCase {
    uint32_t In, Out;
    const char* Percent;
  };
  for (const TCase& c :
       {TCase{0, 500, "-"}, TCase{1000, 950, "95"}, TCase{3, 1, "33"},
        TCase{100, 42949672, "42949672"}, TCase{50000000, 45000000, "90"},
        TCase{4294967295u, 4294967295u, "100"}, TCase{1, 4294967295u, "429496729500"}})
    EXPECT_EQ(ReturnPercent(c.In, c.Out), c.Percent) << c.In << " " << c.Out;
  // Hands are a count over a total, and an empty total gives 0. 21474837 times 100 already passes
  // 2147483647, the largest signed 32-bit value, yet the result still reads 100.
  EXPECT_EQ(HandPercent(0, 0), "0");
  EXPECT_EQ(HandPercent(1, 3), "33");
  EXPECT_EQ(HandPercent(21474837, 21474837), "100");
  EXPECT_EQ(HandPercent(2147483647, 4294967294LL), "50");
}

// Two games, three players with Ben current, and Ben's stored Jacks or Better figures whose hand
// counts add up to 100, so each hand's percent equals its count.
class StatisticsWindow : public ::testing::Test {
 protected:
  StatisticsWindow()
      : Casino("ZodazAreroDozada", app.Root + "Casinos/",
               [this](const std::string& id) { return Catalog.FindByIDStr(id); }) {
    Casino.Games = {Catalog.FindByIDStr("LXG_VP_JACKSORBETTER"),
                    Catalog.FindByIDStr("LXG_VP_DEUCESWILD")};
    app.SignIn("ANNA", 100);
    Ben = app.SignIn("BEN", 2000);
    app.SignIn("CARL", 300);
    // Set after the sign-ins so that the window opens on Ben, who is listed first with a star.
    Players->CurrentPlayer = Ben;
    TGameStatictics* job = Casino.FindOrAddPlayer("BEN", true)->FindOrAddGame(JOB, true);
    job->CreditIn = 1000;
    job->CreditOut = 950;
    // HAND_HIGHPAIR is the hands list's JACKS OR BETTER row.
    job->FindOrAddHand("HAND_HIGHPAIR", true)->Value = 30;
    job->FindOrAddHand("HAND_FLUSH", true)->Value = 3;
    job->FindOrAddHand("HAND_NOTHING", true)->Value = 67;
  }

  // The rows of a list as "caption|sub0|sub1|...".
  static std::vector<std::string> Rows(const TLxListBox& list) {
    std::vector<std::string> rows;
    for (int32_t i = 0; i < list.Count(); ++i) {
      std::string row = list.Items[i]->Caption;
      for (const std::string& sub : list.Items[i]->SubItems) row += "|" + sub;
      rows.push_back(row);
    }
    return rows;
  }
  // The prefix test includes the bar, so a caption that merely begins a longer one does not match,
  // and "(none)" shows a missing row in the failure message.
  static std::string Row(const TLxListBox& list, const std::string& caption) {
    for (const std::string& row : Rows(list))
      if (row.rfind(caption + "|", 0) == 0) return row;
    return "(none)";
  }

  const std::string JOB = "LXG_VP_JACKSORBETTER";
  // app and Catalog are declared before Casino so that both exist when its initializer reads
  // app.Root and its lambda may call Catalog.
  TScreensApp app;
  TLxGameManager Catalog;
  TLxCasino Casino;
  TLxPlayer* Ben = nullptr;
};

TEST_F(StatisticsWindow, InTheMainRoomListsEveryPlayerAndMakesRecordsForOneWhoNeverPlayed) {
  // Without a game the current-visit box is hidden and unticked, and every player is listed.
  auto* stats = new TfrmStatistics(app.Main->MainScene, &Casino, nullptr);
  EXPECT_FALSE(stats->CbCurrentSession->Visible());
  EXPECT_FALSE(stats->CbCurrentSession->Checked());
  EXPECT_EQ(Rows(*stats->LbPlayers), (std::vector<std::string>{"* BEN", "ANNA", "CARL"}));
  EXPECT_EQ(stats->SelectedPlayer, Ben);
  // Rows are name, credits in, credits out and return; the unplayed Deuces Wild shows the dash of
  // zero credits in.
  EXPECT_EQ(Rows(*stats->LbGames),
            (std::vector<std::string>{"JACKS OR BETTER 9/6|1000|950|95", "DEUCES WILD|0|0|-"}));
  EXPECT_EQ(stats->SelectedGame, Catalog.FindByIDStr(JOB));
  const TGameInfo& job = *Catalog.FindByIDStr(JOB);
  // The pay table's rows come first, then three more: an empty separator at PayTable.Count() + 1
  // and the ALL HANDS total last.
  ASSERT_EQ(stats->LbHands->Count(), job.PayTable.Count() + 3);
  EXPECT_EQ(Row(*stats->LbHands, "JACKS OR BETTER"), "JACKS OR BETTER|30|30");
  EXPECT_EQ(Row(*stats->LbHands, "FLUSH"), "FLUSH|3|3");
  EXPECT_EQ(Row(*stats->LbHands, "NOTHING"), "NOTHING|67|67");
  EXPECT_EQ(Rows(*stats->LbHands).at(static_cast<size_t>(job.PayTable.Count()) + 1),
            "------------------||");
  EXPECT_EQ(Rows(*stats->LbHands).back(), "ALL HANDS|100|100");
  // Opening the window on Ben has made no record for Anna yet.
  EXPECT_EQ(Casino.FindOrAddPlayer("ANNA", false), nullptr);

  int32_t handIndex = 0;
  std::vector<std::string> annasGames;
  std::string dwHandsTotal;
  auto script = app.Script();
  script->At(FadedIn, [&] { app.Shoot("statistics"); })
      .At(FadedIn + 1,
          [&] {
            app.Developed();
            app.ClickOn(stats->LbHands->Items[0]);
          })
      .At(FadedIn + 8,
          [&] {
            handIndex = stats->LbHands->ItemIndex();
            app.ClickOn(stats->LbGames->Items[1]);
          })
      .At(FadedIn + 16,
          [&] {
            // No hands have been played here, yet the total row reads 100 percent.
            dwHandsTotal = Rows(*stats->LbHands).back();
            // Items[1] is Anna, the first name after the starred current player.
            app.ClickOn(stats->LbPlayers->Items[1]);
          })
      .At(FadedIn + 24, [&] {
        annasGames = Rows(*stats->LbGames);
        app.ClickOn(stats->BtnClose);
      });
  script->Start();
  EXPECT_EQ(stats->ShowModal(), mrNone);
  EXPECT_FALSE(script->Overran);
  delete stats;

  EXPECT_EQ(handIndex, -1);  // the hands list cannot be selected
  EXPECT_EQ(dwHandsTotal, "ALL HANDS|0|100");
  EXPECT_EQ(annasGames,
            (std::vector<std::string>{"JACKS OR BETTER 9/6|0|0|-", "DEUCES WILD|0|0|-"}));
  // Looking made Anna's empty records, one per game of the casino.
  TPlayerStatistics* anna = Casino.FindOrAddPlayer("ANNA", false);
  ASSERT_NE(anna, nullptr);
  ASSERT_NE(anna->FindOrAddGame(JOB, false), nullptr);
  ASSERT_NE(anna->FindOrAddGame("LXG_VP_DEUCESWILD", false), nullptr);
  // Her records are empty, yet each game already holds its hand entries.
  EXPECT_EQ(anna->FindOrAddGame(JOB, false)->CreditIn, 0u);
  EXPECT_NE(anna->FindOrAddGame(JOB, false)->FindOrAddHand("HAND_NOTHING", false), nullptr);
}

// With a machine open the box starts ticked and shows this visit only: 120 out of 300 in is 40
// percent, and 2 of 8 hands is 25.
TEST_F(StatisticsWindow, AtAnOpenMachineShowsThisVisitUntilTheBoxIsUnticked) {
  TPlainGame game(Catalog.FindByIDStr(JOB));
  game.Data->VisitStats->CreditIn = 300;
  game.Data->VisitStats->CreditOut = 120;
  game.Data->VisitStats->FindOrAddHand("HAND_TWOPAIRS", true)->Value = 2;
  game.Data->VisitStats->FindOrAddHand("HAND_NOTHING", true)->Value = 6;
  auto* stats = new TfrmStatistics(app.Main->MainScene, &Casino, &game);
  EXPECT_TRUE(stats->CbCurrentSession->Visible());
  EXPECT_TRUE(stats->CbCurrentSession->Checked());
  EXPECT_EQ(Rows(*stats->LbPlayers), (std::vector<std::string>{"* BEN"}));
  EXPECT_EQ(Rows(*stats->LbGames), (std::vector<std::string>{"JACKS OR BETTER 9/6|300|120|40"}));
  EXPECT_EQ(Row(*stats->LbHands, "2 PAIRS"), "2 PAIRS|2|25");
  EXPECT_EQ(Rows(*stats->LbHands).back(), "ALL HANDS|8|100");

  std::vector<std::string> players, games;
  auto script = app.Script();
  script->At(FadedIn, [&] { app.Shoot("statistics_visit"); })
      .At(FadedIn + 1,
          [&] {
            app.Developed();
            // Unticking lists every player and shows Ben's stored figures in place of the visit.
            app.ClickOn(stats->CbCurrentSession);
          })
      .At(FadedIn + 8, [&] {
        players = Rows(*stats->LbPlayers);
        games = Rows(*stats->LbGames);
        app.ClickOn(stats->BtnClose);
      });
  script->Start();
  stats->ShowModal();
  EXPECT_FALSE(script->Overran);
  delete stats;
  EXPECT_EQ(players, (std::vector<std::string>{"* BEN", "ANNA", "CARL"}));
  // The stored statistics, which do not hold this visit yet.
  EXPECT_EQ(games,
            (std::vector<std::string>{"JACKS OR BETTER 9/6|1000|950|95", "DEUCES WILD|0|0|-"}));
}

// The wheel scrolls a list by a row per notch, between its first and last row; a list whose
// content changes (the box ticked again) shows its top.
TEST_F(StatisticsWindow, TheWheelScrollsAListAndNewContentShowsFromTheTop) {
  // Fifty more players make the list taller than its view, and Ben is made current again after
  // them.
  for (int i = 0; i < 50; ++i) app.SignIn("PLAYER" + std::to_string(i), 10);
  Players->CurrentPlayer = Ben;
  TPlainGame game(Catalog.FindByIDStr(JOB));
  // Opened with a game, so the first click below unticks the box to list all 53 players.
  auto* stats = new TfrmStatistics(app.Main->MainScene, &Casino, &game);
  TLxListBox& list = *stats->LbPlayers;
  const int32_t home = list.ContentHomeTop();
  // Puts the pointer 20 and 40 pixels into the list first, as the wheel event carries no position.
  // Negative notches move ClientPanel up, which scrolls down.
  auto wheel = [&](int32_t notches) {
    app.Window.PushMouse(TLxEventKind::MouseMove, list.Left() + 20, list.Top() + 40);
    TLxEvent e;
    e.Kind = TLxEventKind::MouseWheel;
    e.Wheel = notches;
    app.Window.Push(e);
  };
  std::vector<int32_t> tops;
  int32_t end = 0;
  auto script = app.Script();
  script->At(FadedIn, [&] { app.ClickOn(stats->CbCurrentSession); })
      .At(FadedIn + 5, [&] { wheel(-2); })
      .At(FadedIn + 8,
          [&] {
            tops.push_back(list.ClientPanel->Top());
            // Five notches up from two rows down stop at home, not three rows above it.
            wheel(5);
          })
      .At(FadedIn + 11,
          [&] {
            tops.push_back(list.ClientPanel->Top());
            // A hundred notches down stop at ContentEndTop.
            wheel(-100);
          })
      .At(FadedIn + 14,
          [&] {
            tops.push_back(list.ClientPanel->Top());
            end = list.ContentEndTop();
            app.ClickOn(stats->CbCurrentSession);
          })
      .At(FadedIn + 20, [&] {
        tops.push_back(list.ClientPanel->Top());
        app.ClickOn(stats->BtnClose);
      });
  script->Start();
  stats->ShowModal();
  EXPECT_FALSE(script->Overran);
  ASSERT_EQ(tops.size(), 4u);
  EXPECT_EQ(tops[0], home - 2 * list.ItemHeight());
  EXPECT_EQ(tops[1], home);
  EXPECT_EQ(tops[2], end);
  // The end lies beyond the two-row position, so the hundred notches were stopped by the end and
  // not by their count.
  EXPECT_LT(tops[2], home - 2 * list.ItemHeight());
  EXPECT_EQ(tops[3], home);  // ticked again: "* BEN" alone, at the top
  delete stats;
}

// The training page of a game: this visit's judged draws next to all of them.
TEST_F(StatisticsWindow, TrainingPageShowsTheVisitAndTheTotal) {
  // Ben gets two visits at Jacks or Better in the shared training store, with one judged draw in
  // the first visit and two in the second.
  TTrainingStore& store = *TrainingStore();
  store.StartVisit("BEN", JOB);
  store.Add("BEN", JOB, 2, 0, 2, 0, 5, true, false);  // an earlier visit: one right draw
  store.StartVisit("BEN", JOB);
  store.Add("BEN", JOB, 1, 0, 1, 0, 5, true, false);
  store.Add("BEN", JOB, 0.5, 0, 0.8, 0, 5, true, true);  // an error of 0.3 coin per coin of 5
  auto* stats = new TfrmStatistics(app.Main->MainScene, &Casino, nullptr);
  std::vector<std::string> training, hands;
  auto script = app.Script();
  // Ticking the training box fills the hands list with training rows, each giving this visit's
  // value and then the total.
  script->At(FadedIn, [&] { app.ClickOn(stats->CbTraining); })
      .At(FadedIn + 8,
          [&] {
            training = Rows(*stats->LbHands);
            app.Shoot("statistics_training");
          })
      .At(FadedIn + 9,
          [&] {
            app.Developed();
            app.ClickOn(stats->CbTraining);
          })
      .At(FadedIn + 16, [&] {
        hands = Rows(*stats->LbHands);
        app.ClickOn(stats->BtnClose);
      });
  script->Start();
  stats->ShowModal();
  EXPECT_FALSE(script->Overran);
  delete stats;
  // 75.00 coins per 100 hands over the visit's two hands is 1.5 coins lost, and the same 1.5 over
  // all three hands is 50.00.
  EXPECT_EQ(training, (std::vector<std::string>{"HANDS JUDGED|2|3", "DECISIONS|2|3", "ERRORS|1|1",
                                                "COINS LOST BY ERRORS PER 100 HANDS|75.00|50.00",
                                                "RETURN OF YOUR PLAY %|75.00|116.67",
                                                "RETURN OF THE BEST PLAY %|90.00|126.67"}));
  ASSERT_FALSE(hands.empty());
  EXPECT_EQ(hands.back(), "ALL HANDS|100|100");
}

// 3000000000 times 100 and the 4000000000 hands of the two 2000000000 counts all pass 32 bits.
// Even so, 3 of 4 billion must still read 75 and each hand half the total.
TEST_F(StatisticsWindow, OpensWithCountersPastTheThirtyTwoBitProducts) {
  TGameStatictics* job = Casino.FindOrAddPlayer("BEN", true)->FindOrAddGame(JOB, true);
  job->CreditIn = 4000000000u;
  job->CreditOut = 3000000000u;
  job->FindOrAddHand("HAND_HIGHPAIR", true)->Value = 2000000000;
  job->FindOrAddHand("HAND_NOTHING", true)->Value = 2000000000;
  job->FindOrAddHand("HAND_FLUSH", true)->Value = 0;
  // Built on the stack and never shown: the constructor already fills the lists.
  TfrmStatistics stats(app.Main->MainScene, &Casino, nullptr);
  EXPECT_EQ(Rows(*stats.LbGames).front(), "JACKS OR BETTER 9/6|4000000000|3000000000|75");
  EXPECT_EQ(Row(*stats.LbHands, "JACKS OR BETTER"), "JACKS OR BETTER|2000000000|50");
  EXPECT_EQ(Row(*stats.LbHands, "NOTHING"), "NOTHING|2000000000|50");
  EXPECT_EQ(Rows(*stats.LbHands).back(), "ALL HANDS|4000000000|100");
}

// With no casino there are no games or hands, but the players are still listed.
TEST_F(StatisticsWindow, WithoutACasinoListsOnlyThePlayers) {
  TfrmStatistics stats(app.Main->MainScene, nullptr, nullptr);
  EXPECT_EQ(stats.LbPlayers->Count(), 3);
  EXPECT_EQ(stats.LbGames->Count(), 0);
  EXPECT_EQ(stats.LbHands->Count(), 0);
}

}  // namespace
}  // namespace lx::test
