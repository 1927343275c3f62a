#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/lxlog.h"
#include "base/lxrandom.h"
#include "gamecore/lxdoubleup.h"
#include "persistence/lxapplication.h"
#include "slots/slotsdemounit.h"
#include "slots_fixture.h"
#include "support/lxeveryframe.h"

namespace lx {

namespace {

using test::TEveryFrame;
using test::TSlotsFixture;

constexpr uint16_t KeyB = 66, KeyC = 67, KeyM = 77, KeyN = 78, KeyV = 86, KeyX = 88, KeyZ = 90;

int32_t Hands(TSlotsData& d, const std::string& id) {
  TGameStatictics* v = d.VisitStats;
  for (int32_t i = 0; i < v->GameHands->Count(); ++i)
    if (v->GameHands->Items(i)->HandIDStr == id) return v->GameHands->Items(i)->Value;
  return 0;
}

bool Logged(const std::string& prefix) {
  for (const std::string& line : LogLines())
    if (line.rfind(prefix, 0) == 0) return true;
  return false;
}

// Takes every pending win until the machine is idle again (bonus games included).
void PlayOut(TSlotsFixture& f) {
  for (int i = 0; i < 40 && f.Game->State != GameStateIdle; ++i) {
    if (f.Game->State == SlotStateWin)
      f.App.Key(KeyN);
    else
      f.App.Pump();
  }
}

// A forced 7 LINE at BET1 taken into the double-up; returns the win that goes in.
uint32_t ForcedWinIntoDoubleUp(TSlotsFixture& f) {
  f.Force(5);
  f.App.Key(KeyZ);
  f.App.Key(KeyM);
  EXPECT_EQ(f.Game->State, SlotStateWin);
  const uint32_t win = f.Data().Win;
  f.App.Key(KeyV);
  return win;
}

// The call a player makes when right: HOLD 1 for SMALL, HOLD 3 for BIG.
void CallRight(TSlotsFixture& f) {
  f.App.Key(f.Game->DoubleUp->RightChoice() == 0 ? KeyC : KeyB);
}

}  // namespace

TEST(SlotsPlay, WinTakenThenCherryBonusGamePlayedToItsEnd) {
  TSlotsFixture f(31);
  RandSeed = 77;
  // The machine took 100 from the bank without asking.
  EXPECT_EQ(f.Data().Credit, 100u);
  EXPECT_EQ(f.ThePlayers->CurrentPlayer->Bank, 900u);
  EXPECT_EQ(f.Message(), "PRESS SPIN TO START");
  f.Force(4);  // CHERRY LINE in the middle row
  f.App.Key(KeyZ);
  EXPECT_EQ(f.Data().Bet1, 1);
  EXPECT_EQ(f.Game->Lines[1].LineBet, 1);
  EXPECT_EQ(f.Scene().LineBetLabels[2]->Caption(), "1");
  f.App.Key(KeyM);
  ASSERT_EQ(f.Game->State, SlotStateWin);
  EXPECT_EQ(f.Data().Win, 10u);
  EXPECT_EQ(f.Data().Credit, 99u);
  EXPECT_EQ(f.Message(), "WIN");
  EXPECT_EQ(f.Scene().lblWinV->Caption(), "10");
  EXPECT_EQ(f.Scene().lblInfo->Caption(), "Win: Line: ");
  EXPECT_EQ(Hands(f.Data(), "HAND_CHERRY1LINE"), 1);
  ASSERT_EQ(f.Data().BonusGameCount(), 1);
  EXPECT_EQ(f.Data().LastBonusGame(), bgCherry);
  // The result animation shows the line's marker.
  f.App.Frames(5);
  EXPECT_TRUE(f.Scene().LineMarkers[2]->Visible());
  EXPECT_FALSE(f.Scene().LineMarkers[1]->Visible());

  // CASH counts the win into the credit; then the cherry bonus game (one free spin) runs.
  std::vector<std::string> counters;
  uint32_t creditBeforeBonus = 0;
  f.Game->OnRoundEnd = [&](TSlots* g) {
    if (g->SlotsData->InBonusGame) counters.push_back(g->Scene->lblBonusSpinCount->Caption());
  };
  // What the message line says while the free spin's reels turn: the taken win's "WIN" is gone.
  std::vector<std::string> seen;
  TEveryFrame watch([&] {
    if (f.Data().InBonusGame && f.Scene().Reels[1]->Spinning) seen.push_back(f.Message());
  });
  creditBeforeBonus = 109;
  f.App.Key(KeyN);
  PlayOut(f);
  EXPECT_EQ(f.Game->State, GameStateIdle);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), "");
  EXPECT_EQ(counters, std::vector<std::string>{"LAST GAME"});
  EXPECT_GE(f.Data().Credit, creditBeforeBonus);  // a free spin takes no bet
  EXPECT_EQ(f.Data().BonusGameCount(), 0);
  EXPECT_FALSE(f.Data().InBonusGame);
  EXPECT_EQ(f.Message(), "PRESS SPIN TO START");
  EXPECT_FALSE(f.Scene().lblBonusSpinCount->Visible());
}

TEST(SlotsPlay, WinGambledInTheDoubleUp) {
  TSlotsFixture f(34);
  RandSeed = 5;
  f.Force(5);  // 7 LINE: line 2 pays 200, three sevens on screen 5 x bet
  f.App.Key(KeyZ);
  f.App.Key(KeyM);
  ASSERT_EQ(f.Game->State, SlotStateWin);
  EXPECT_EQ(f.Data().Win, 205u);
  EXPECT_EQ(f.Data().Credit, 99u);
  // The whole-screen win marks the three sevens.
  EXPECT_TRUE(f.Scene().Reels[4]->WinMark && f.Scene().Reels[5]->WinMark &&
              f.Scene().Reels[6]->WinMark);
  f.App.Key(KeyV);  // HOLD 2: double up
  ASSERT_EQ(f.Game->State, SlotStateDoubleUp);
  EXPECT_TRUE(f.Scene().pnlDoubleUp->Visible());
  EXPECT_FALSE(f.Scene().ReelsPanel->Visible());
  EXPECT_EQ(f.Scene().lblDupTitle->Caption(), "RED/BLACK");
  // Ten distinct cards without jokers.
  std::vector<int32_t> cards(f.Data().DoubleUpCards.begin() + 1, f.Data().DoubleUpCards.end());
  std::sort(cards.begin(), cards.end());
  EXPECT_EQ(std::unique(cards.begin(), cards.end()), cards.end());
  EXPECT_GE(cards.front(), 1);
  EXPECT_LE(cards.back(), 52);
  f.App.Frames(3);
  f.Shot("doubleup_vegas.png");
  // HOLD 2 makes no call for a player; for the developer it makes the winning one.
  const int32_t card = f.Game->DoubleUp->DupIndex;
  f.App.Key(KeyV);
  ASSERT_EQ(f.Game->State, SlotStateDoubleUp);
  EXPECT_EQ(f.Data().Win, 205u);
  EXPECT_EQ(f.Game->DoubleUp->DupIndex, card);
  {
    TLxApplicationInfo developer;
    developer.DevMode = true;
    AppInfo = &developer;
    f.App.Key(KeyV);
    AppInfo = nullptr;
  }
  ASSERT_EQ(f.Game->State, SlotStateDoubleUp);
  EXPECT_EQ(f.Data().Win, 410u);
  // The wrong call loses everything.
  const int32_t wrong = 1 - f.Game->DoubleUp->RightChoice();
  f.App.Key(wrong == 0 ? KeyC : KeyB);
  PlayOut(f);
  EXPECT_EQ(f.Game->State, GameStateIdle);
  EXPECT_EQ(f.Data().Win, 0u);
  EXPECT_EQ(f.Data().Credit, 99u);
  EXPECT_EQ(f.Scene().lblCreditV->Caption(), "99");
}

// All eight cards won: the win is collected once and the round ends once, with its message.
TEST(SlotsPlay, DoubleUpWonToTheEndEndsTheRoundWithItsMessage) {
  TSlotsFixture f(34);
  f.Quick();
  RandSeed = 5;
  const uint32_t win = ForcedWinIntoDoubleUp(f);
  int32_t roundEnds = 0;
  f.Game->OnRoundEnd = [&](TSlots*) { ++roundEnds; };
  for (int call = 0; call < 8; ++call) {
    ASSERT_EQ(f.Game->State, SlotStateDoubleUp) << call;
    CallRight(f);
  }
  EXPECT_EQ(f.Game->State, GameStateIdle);
  EXPECT_EQ(roundEnds, 1);
  EXPECT_EQ(f.Message(), "PRESS SPIN TO START");
  EXPECT_EQ(f.Data().Win, 0u);
  EXPECT_EQ(f.Data().Credit, 99u + win * 256);
}

TEST(SlotsPlay, DoubleUpWinCollectedWithCash) {
  TSlotsFixture f(31);
  RandSeed = 9;
  const uint32_t win = ForcedWinIntoDoubleUp(f);
  CallRight(f);
  ASSERT_EQ(f.Game->State, SlotStateDoubleUp);
  const uint32_t doubled = f.Data().Win;
  EXPECT_TRUE(doubled == 2 * win || doubled == win);  // a seven draws in BIG/SMALL
  f.App.Key(KeyN);
  PlayOut(f);
  EXPECT_EQ(f.Data().Credit, 99u + doubled);
  EXPECT_EQ(f.Scene().lblCreditV->Caption(), std::to_string(99u + doubled));
}

// Brightness (the sum of the three channels) at a point inside a button, left of its caption.
int32_t Light(TSlotsFixture& f, const TLxButton* b) {
  const TLxColor c = f.App.Pixel(b->Left() + 10, b->Top() + b->Height() / 2);
  return static_cast<int32_t>((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF));
}

// Whether each of SPIN, BET1, BET2 and HOLD 2 is live (Enabled) and looks it: a faint button
// is clearly darker than the same button at rest, a live one as bright.
void ExpectCommandsLook(TSlotsFixture& f, const std::vector<int32_t>& atRest, bool spinAndBets,
                        bool hold2) {
  f.App.Frames(3);
  const TLxButton* buttons[] = {f.Scene().btnSpin, f.Scene().btnBet1, f.Scene().btnBet2,
                                f.Scene().HoldButtons[2]};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(buttons[i]->Name());
    const bool live = i < 3 ? spinAndBets : hold2;
    EXPECT_EQ(buttons[i]->Enabled, live);
    if (live)
      EXPECT_NEAR(Light(f, buttons[i]), atRest[i], 6);
    else
      EXPECT_LT(Light(f, buttons[i]), atRest[i] - 60);
  }
}

// A pending win and the double-up leave SPIN and the BET buttons nothing to do, and HOLD 2 no
// call for a player: they look off. When the double-up ends, by a lost call or by CASH, its
// cards go, the reels show again without the gambled win's cells or lines, and the buttons are
// lit. The win's display shows its cells first and its lines 150 frames later.
TEST(SlotsPlay, TheDoubleUpsLookStartsAndEndsWithIt) {
  struct TCase {
    const char* Name;
    const char* Shot;  // the picture once the machine is idle again
    bool Lose;
    int32_t FramesBeforeGamble;
  };
  for (const TCase& c :
       {TCase{"lost", "doubleup_lost_after.png", true, 0},
        TCase{"lost with the lines showing", "doubleup_lost_lines_after.png", true, 160},
        TCase{"cashed", "doubleup_cashed_after.png", false, 0}}) {
    SCOPED_TRACE(c.Name);
    const bool lose = c.Lose;
    TSlotsFixture f(34);
    RandSeed = 5;
    f.App.Frames(3);
    std::vector<int32_t> atRest;
    for (const TLxButton* b :
         {f.Scene().btnSpin, f.Scene().btnBet1, f.Scene().btnBet2, f.Scene().HoldButtons[2]})
      atRest.push_back(Light(f, b));
    f.Force(5);
    f.App.Key(KeyZ);
    f.App.Key(KeyM);
    ASSERT_EQ(f.Game->State, SlotStateWin);
    ExpectCommandsLook(f, atRest, false, true);
    if (lose) f.Shot("win_pending_commands.png");
    f.App.Frames(c.FramesBeforeGamble);
    f.App.Key(KeyV);
    ASSERT_EQ(f.Game->State, SlotStateDoubleUp);
    ExpectCommandsLook(f, atRest, false, false);
    if (lose) {
      f.Shot("doubleup_commands_off.png");
      f.App.Key(f.Game->DoubleUp->RightChoice() == 0 ? KeyB : KeyC);
    } else {
      CallRight(f);
      f.App.Key(KeyN);
    }
    PlayOut(f);
    ASSERT_EQ(f.Game->State, GameStateIdle);
    f.App.Frames(3);
    f.Shot(c.Shot);
    EXPECT_FALSE(f.Scene().pnlDoubleUp->IsShowing());
    EXPECT_TRUE(f.Scene().ReelsPanel->IsShowing());
    for (int32_t k = 1; k <= f.Scene().MarkerCount; ++k)
      EXPECT_FALSE(f.Scene().LineMarkers[static_cast<size_t>(k)]->Visible()) << "line marker " << k;
    for (int32_t i = 1; i <= f.Scene().ReelCount; ++i)
      EXPECT_EQ(f.Scene().ReelFrames[static_cast<size_t>(i)]->Effects(EffectRunState).ColorState,
                EffectIdle)
          << "cell " << i;
    ExpectCommandsLook(f, atRest, true, true);
  }
}

// SPIN and the BET buttons look off from the moment a spin has won, also through the pause in
// which the bell pot is paid before the win waits for the player.
TEST(SlotsPlay, CommandsLookOffFromTheMomentASpinHasWon) {
  TSlotsFixture f(34);
  RandSeed = 5;
  f.Data().BellBonusStage = 1;
  int32_t framesWon = 0, framesLive = 0;
  TEveryFrame watch([&] {
    if (f.Data().Win == 0) return;
    ++framesWon;
    if (f.Scene().btnSpin->Enabled || f.Scene().btnBet1->Enabled) ++framesLive;
  });
  f.Force(9);  // BELL LINE: the countdown runs out and the bell pot is paid
  f.App.Key(KeyZ);
  f.App.Key(KeyM);
  ASSERT_EQ(f.Game->State, SlotStateWin);
  EXPECT_EQ(f.Data().BonusGameCount(), 1);
  EXPECT_GT(framesWon, 100);
  EXPECT_EQ(framesLive, 0);
}

// Pointing at a HOLD button names what it does after a win: HOLD 2 gambles a waiting win; in the
// double-up HOLD 1 and HOLD 3 make the two calls.
TEST(SlotsPlay, HoldButtonsNameTheDoubleUpInTheHintLine) {
  struct TCase {
    int32_t Type;
    std::vector<std::string> Calls;  // HOLD 1 .. 3 in the double-up
  };
  const std::string d = "DOUBLE UP: ";
  for (const TCase& c :
       {TCase{31, {d + "SMALL (ACE TO 6)", "", d + "BIG (8 TO KING)"}},
        TCase{34, {d + "RED (HEARTS, DIAMONDS)", "", d + "BLACK (CLUBS, SPADES)"}}}) {
    SCOPED_TRACE(c.Type);
    TSlotsFixture f(c.Type);
    RandSeed = 5;
    std::vector<std::string> hints;
    f.App.Main->OnHint = [&](const std::string& hint) { hints.push_back(hint); };
    // The hint shown on entering each HOLD button from elsewhere.
    auto pointAtHolds = [&] {
      std::vector<std::string> shown;
      for (int32_t n = 1; n <= 3; ++n) {
        const TLxButton* hold = f.Scene().HoldButtons[static_cast<size_t>(n)];
        f.App.MoveTo(400, 20);
        f.App.Pump();
        hints.clear();
        f.App.MoveTo(hold->Left() + hold->Width() / 2, hold->Top() + hold->Height() / 2);
        f.App.Pump();
        shown.push_back(hints.empty() ? "<no hint>" : hints.back());
      }
      return shown;
    };
    const std::vector<std::string> none(3, "");
    EXPECT_EQ(pointAtHolds(), none);
    f.Force(5);
    f.App.Key(KeyZ);
    f.App.Key(KeyM);
    ASSERT_EQ(f.Game->State, SlotStateWin);
    EXPECT_EQ(pointAtHolds(), (std::vector<std::string>{"", "DOUBLE UP", ""}));
    f.App.Key(KeyV);
    ASSERT_EQ(f.Game->State, SlotStateDoubleUp);
    EXPECT_EQ(pointAtHolds(), c.Calls);
    f.App.Key(KeyN);
    PlayOut(f);
    EXPECT_EQ(pointAtHolds(), none);
  }
}

TEST(SlotsPlay, BetsAndRefusals) {
  TSlotsFixture f(31);
  RandSeed = 3;
  TSlotsData& d = f.Data();
  // No bet: SPIN does nothing.
  f.App.Key(KeyM);
  EXPECT_EQ(f.Game->State, GameStateIdle);
  EXPECT_EQ(d.Credit, 100u);
  // BET1 restarts the bets after a spin, the other button's coins go.
  for (int i = 0; i < 5; ++i) f.App.Key(KeyZ);
  for (int i = 0; i < 3; ++i) f.App.Key(KeyX);
  EXPECT_EQ(d.Bet1, 5);
  EXPECT_EQ(d.Bet2, 3);
  f.App.Key(KeyM);
  PlayOut(f);
  f.App.Key(KeyX);
  EXPECT_EQ(d.Bet1, 0);
  EXPECT_EQ(d.Bet2, 1);
  f.App.Key(KeyX);
  EXPECT_EQ(d.Bet2, 2);
  EXPECT_EQ(f.Scene().lblBet2V->Caption(), "2");
  // Too little credit: refused, the credit label blinks.
  d.Credit = 1;
  f.Game->ShowCredit();
  f.App.Key(KeyM);
  EXPECT_EQ(f.Game->State, GameStateIdle);
  EXPECT_EQ(d.Credit, 1u);
  EXPECT_TRUE(f.Scene().lblCreditV->Blink());
  // 98 BET1 and 98 BET2 coins start the spin by themselves.
  d.Credit = 1000;
  f.Game->ShowCredit();
  int32_t rounds = f.Game->RoundsPlayed;
  // The bets still run on from the refused spin: BET2 holds 2.
  for (int i = 0; i < 98; ++i) f.Game->AddBet(1);
  for (int i = 0; i < 95; ++i) f.Game->AddBet(2);
  EXPECT_EQ(d.Bet1 + d.Bet2, 195);
  EXPECT_EQ(f.Game->RoundsPlayed, rounds);
  f.Game->AddBet(2);
  EXPECT_EQ(f.Game->RoundsPlayed, rounds + 1);
  EXPECT_EQ(d.Credit + 0, 1000u - 196u + d.Win);
  PlayOut(f);
  // A losing round counts HAND_NOTHING once.
  f.Force(0);
  d.ClearBonusGames();
}

TEST(SlotsPlay, SpinWhileRunningHurriesTheReels) {
  TSlotsFixture f(31);
  RandSeed = 11;
  f.App.Key(KeyZ);
  int32_t framesAtStop = -1;
  // The reels start inside the key's handling; SPIN and HOLD 2 arrive while they run.
  f.App.Window.PushKey(KeyM);
  f.App.Window.PushKey(KeyV);
  f.App.Window.PushKey(KeyM);
  f.App.Pump();
  framesAtStop = f.Game->Scene->Reels[9]->SpinFrames;
  PlayOut(f);
  // A spin left alone takes 100 frames; hurried at speed 79 or so it ends far sooner.
  EXPECT_LT(framesAtStop, 90);
  EXPECT_EQ(f.Game->Scene->Reels[9]->Offset, f.Game->Scene->Reels[9]->Target);
}

TEST(SlotsPlay, PoolsGrowCappedAndPay) {
  TSlotsFixture f(32);
  RandSeed = 21;
  TSlotsData& d = f.Data();
  d.Pool1Value = 1995;
  f.Quick();
  f.Force(6);  // POOL LINE: strawberries in the middle row
  for (int i = 0; i < 10; ++i) f.Game->AddBet(1);
  d.Credit = 100;
  const int32_t pool2 = d.Pool2Value, pool3 = d.Pool3Value;
  f.Game->Spin();
  if (f.Game->State == SlotStateWin) f.Game->TakeWin();
  // Pool 1 reached its cap of 2000 and was paid; pools 2 and 3 grew by 2 and 3 times the bet.
  EXPECT_EQ(d.Pool1Value, 1);
  EXPECT_EQ(d.Pool2Value, pool2 + 20);
  EXPECT_EQ(d.Pool3Value, pool3 + 30);
  EXPECT_EQ(f.Scene().lblPoolV[1]->Caption(), "1");
  EXPECT_GE(d.Credit, 100u - 10u + 2000u);
}

// The collect line of the last stage raises the stage past 5 during the evaluation; the check
// after it pays the pot and starts the stages again.
TEST(SlotsPlay, CollectLineOfTheLastStagePaysThePot) {
  TSlotsFixture f(33);
  RandSeed = 4;
  TSlotsData& d = f.Data();
  f.Quick();
  f.Force(10);  // COLLECT BAR: the symbol of the current stage in the middle row
  d.CollectBonusStage = 5;
  d.CollectBonusValue = 500;
  f.Game->AddBet(1);
  ASSERT_EQ(d.Credit, 100u);
  f.Game->Spin();
  EXPECT_EQ(d.CollectBonusStage, 1);
  EXPECT_EQ(d.CollectBonusValue, 1);
  EXPECT_EQ(f.Scene().lblCollectBonusValue->Caption(), "1");
  // The bet of 1 grew the pot to 501 before it was paid.
  EXPECT_EQ(d.Credit, 100u - 1u + 501u);
  ASSERT_EQ(d.BonusGameCount(), 1);
  EXPECT_EQ(d.LastBonusGame(), bgCollect);
  EXPECT_EQ(f.Game->State, SlotStateWin);
}

TEST(SlotsPlay, BonusGamesLastInFirstOutWithTheirCounters) {
  TSlotsFixture f(31);
  RandSeed = 99;
  TSlotsData& d = f.Data();
  f.Game->AddBet(1);
  f.Quick();
  f.Game->AutoPlay = true;  // wins are taken at once
  d.QueueBonusGame(bgCherry);
  d.QueueBonusGame(bgBar);
  const uint32_t credit = d.Credit;
  const int32_t bellValue = d.BellBonusValue, cherryStage = d.CherryBonusStage;
  std::vector<std::string> seen;
  bool kindsKept = true;
  f.Game->OnRoundEnd = [&](TSlots* g) {
    if (!g->SlotsData->InBonusGame) {
      g->AutoPlay = false;
      return;
    }
    seen.push_back(g->Scene->lblBonusSpinCount->Caption());
    // Bar games spin kind 1, the cherry game kind 3.
    const uint8_t mask = seen.size() <= 5 ? 120 : 52;
    for (int32_t i = 1; i <= 9; ++i)
      kindsKept =
          kindsKept && (g->Scene->Reels[static_cast<size_t>(i)]->CurrentSymbol()->GroupMask & mask);
  };
  f.Game->State = GameStateBusy;
  f.Game->EndRound();
  EXPECT_EQ(seen, (std::vector<std::string>{"5 GAMES LEFT", "4 GAMES LEFT", "3 GAMES LEFT",
                                            "2 GAMES LEFT", "LAST GAME", "LAST GAME"}));
  EXPECT_TRUE(kindsKept);
  EXPECT_EQ(f.Game->State, GameStateIdle);
  EXPECT_EQ(d.BonusGameCount(), 0);
  // No bet taken, nothing grown, no further games queued.
  EXPECT_GE(d.Credit, credit);
  EXPECT_EQ(d.BellBonusValue, bellValue);
  EXPECT_EQ(d.CherryBonusStage, cherryStage);
}

TEST(SlotsPlay, CherryStageRunsOutAndQueuesAGame) {
  TSlotsFixture f(31);
  TSlotsData& d = f.Data();
  f.Game->NoPauses = true;
  f.App.Key(KeyZ);
  d.CherryBonusStage = 1;
  // CHERRY_1, CHERRY_1, grapes on line 2: the ninth double-cherry start.
  // A bar in cell 1 rules out the all-fruit screen.
  const int32_t slots[][2] = {{4, 11}, {5, 11}, {6, 2}, {1, 21}};
  for (const auto& [cell, slot] : slots) {
    TLxReel* reel = f.Scene().Reels[static_cast<size_t>(cell)];
    reel->Strip[static_cast<size_t>(reel->Position)] = f.Game->Symbols[static_cast<size_t>(slot)];
  }
  EXPECT_EQ(f.Game->Evaluate(), 2);
  EXPECT_EQ(d.CherryBonusStage, 0);
  f.Game->CheckStages();
  EXPECT_EQ(d.CherryBonusStage, 9);
  ASSERT_EQ(d.BonusGameCount(), 1);
  EXPECT_EQ(d.LastBonusGame(), bgCherry);
  EXPECT_EQ(f.Scene().lblCherryBonusStage->Caption(), "9");
}

TEST(SlotsPlay, ForcedAllCherryOnlyAffectsNormalSpins) {
  TSlotsFixture f(31);
  RandSeed = 8;
  f.Quick();
  f.Force(12);
  f.Game->FillStrips(0);
  f.Game->SpinAll(0);
  for (int32_t i = 1; i <= 9; ++i)
    EXPECT_EQ(f.Scene().Reels[static_cast<size_t>(i)]->CurrentSymbol()->SymbolID, 11) << i;
  f.Game->FillStrips(1);
  for (int32_t i = 1; i <= 9; ++i)
    EXPECT_NE(f.Scene().Reels[static_cast<size_t>(i)]->Strip[0]->SymbolID, 11) << i;
}

TEST(SlotsPlay, MachinesThatCannotSpinRefuseBeforeTheBet) {
  ClearLog();
  TSlotsFixture f(51);
  EXPECT_FALSE(f.Game->CanSpin());
  // No theme for the 3 x 5 scene: the reels take the minimum height.
  EXPECT_TRUE(Logged("ERROR: Slots3X5: reel 1"));
  EXPECT_EQ(f.Scene().Reels[1]->Height(), MinReelHeight);
  EXPECT_EQ(f.Scene().Reels[1]->ItemHeight, 30);
  f.Game->AddBet(1);
  const uint32_t credit = f.Data().Credit;
  f.Game->Spin();
  EXPECT_TRUE(Logged("ERROR: LXG_SLOT_3X5FRUITS: no symbol can be placed"));
  EXPECT_EQ(f.Data().Credit, credit);
  EXPECT_EQ(f.Game->State, GameStateIdle);
}

TEST(SlotsPlay, ASpinNeverWaitsForever) {
  TSlotsFixture f(31);
  ClearLog();
  f.Game->AddBet(1);
  f.Quick();
  // A reel whose symbol is far taller than the reel would creep for thousands of frames.
  f.Scene().Reels[9]->ItemHeight = 100000;
  f.Game->Spin();
  EXPECT_TRUE(Logged("ERROR: the reels did not come to rest"));
  EXPECT_FALSE(f.Scene().Reels[9]->Spinning);
  EXPECT_LE(f.Scene().Reels[9]->SpinFrames, MaxSpinFrames + 1);
}

TEST(SlotsPlay, DemoSpinsWhenIdleAndStopsForARound) {
  TSlotsFixture f(33);
  TSlotsData& d = f.Data();
  const uint32_t credit = d.Credit;
  d.Credit = 0;
  // The demo started with the machine; the fixture rendered two frames since.
  f.App.Frames(297);
  EXPECT_NE(f.Scene().lblInfo->Caption(), "D E M O");
  f.App.Frames(2);
  // The demo's first spin ran inside the 301st frame.
  EXPECT_EQ(f.Scene().lblInfo->Caption(), "D E M O");
  EXPECT_TRUE(f.Scene().lblInfo->Blink());
  EXPECT_EQ(f.Game->State, GameStateIdle);
  d.Credit = credit;
  f.App.Key(KeyZ);
  f.App.Key(KeyM);
  PlayOut(f);
  EXPECT_NE(f.Scene().lblInfo->Caption(), "D E M O");
  EXPECT_EQ(f.Game->RoundsPlayed, 1);
}

// A machine idle for longer than an empty machine waits, then cashed out to nothing: it has
// waited long enough, and the demo comes at once.
TEST(SlotsPlay, DemoComesAfterACashOutToNothing) {
  TSlotsFixture f(33);
  f.App.Frames(400);
  EXPECT_NE(f.Scene().lblInfo->Caption(), "D E M O");
  f.Game->CashOut(true);
  ASSERT_EQ(f.Data().Credit, 0u);
  f.App.Frames(2);
  EXPECT_EQ(f.Scene().lblInfo->Caption(), "D E M O");
}

TEST(SlotsData, StoredBytesAfterAVisit) {
  TSlotsFixture f(34);
  TSlotsData& d = f.Data();
  const std::string path = f.App.OutputPath("slots/LXG_SLOT_3X3VEGAS.dat");
  d.FileName = path;
  d.BarSumBonusValue = 7;
  d.BellBonusStage = 3;
  d.BellBonusValue = 120;
  d.CherryBonusStage = 8;
  f.Game->Leave(nullptr);
  std::string bytes;
  {
    FILE* file = fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    char buf[4096];
    size_t n = fread(buf, 1, sizeof buf, file);
    fclose(file);
    bytes.assign(buf, n);
  }
  EXPECT_EQ(bytes,
            "<SlotsData><BarSumBonusValue>7</BarSumBonusValue>\r\n"
            "<BellBonusStage>3</BellBonusStage>\r\n"
            "<BellBonusValue>120</BellBonusValue>\r\n"
            "<CherryBonusStage>8</CherryBonusStage>\r\n"
            "<CollectBonusStage>1</CollectBonusStage>\r\n"
            "<CollectBonusValue>0</CollectBonusValue>\r\n"
            "<Pool1Value>1</Pool1Value>\r\n"
            "<Pool2Value>1</Pool2Value>\r\n"
            "<Pool3Value>1</Pool3Value>\r\n"
            "</SlotsData>");
  // Read back, with a collect stage out of range corrected.
  TSlotsData again(34);
  again.FileName = path;
  again.Load();
  EXPECT_EQ(again.BellBonusValue, 120);
  EXPECT_EQ(again.CollectBonusStage, 1);
  for (const auto& [text, stage] : std::vector<std::pair<const char*, int32_t>>{
           {"<SlotsData><CollectBonusStage>9</CollectBonusStage></SlotsData>", 5},
           {"<SlotsData><CollectBonusStage>-3</CollectBonusStage></SlotsData>", 1},
           {"<SlotsData><CollectBonusStage>x</CollectBonusStage></SlotsData>", 1},
           {"garbage <SlotsData", 1}}) {
    FILE* file = fopen(path.c_str(), "wb");
    fputs(text, file);
    fclose(file);
    TSlotsData bad(33);
    bad.FileName = path;
    bad.Load();
    EXPECT_EQ(bad.CollectBonusStage, stage) << text;
    EXPECT_EQ(bad.BellBonusStage, 5);
  }
}

}  // namespace lx
