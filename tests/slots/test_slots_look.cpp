// Pictures of every slot scene as a player sees it, written to test-output/slots/ to be looked
// at, with a few pixels checked: the winning line's marker runs through its cells.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/lxrandom.h"
#include "gamecore/lxcard.h"
#include "gamecore/lxdoubleup.h"
#include "slots_fixture.h"

namespace lx {

namespace {

using test::TSlotsFixture;

constexpr uint16_t KeyM = 77, KeyN = 78, KeyX = 88, KeyZ = 90;

struct TLookCase {
  int32_t Type;
  const char* Name;
  int32_t Forced;  // forcing entry of the winning screen
  int32_t Coins;   // presses of each BET button
};

}  // namespace

TEST(SlotsLook, EveryScenesAtRestWithAWinMarked) {
  const TLookCase cases[] = {{31, "slots3x3v1", 5, 8},
                             {32, "slots3x3v2", 5, 8},
                             {33, "slots3x3music", 5, 8},
                             {34, "slots3x3vegas", 5, 8},
                             {41, "slots1x3", 0, 1}};
  for (const TLookCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSlotsFixture f(c.Type);
    RandSeed = 1234;
    f.App.Frames(3);
    f.Shot(std::string(c.Name) + "_idle.png");
    f.Force(c.Forced);
    for (int i = 0; i < c.Coins; ++i) f.App.Key(KeyZ);
    for (int i = 0; i < c.Coins; ++i) f.App.Key(KeyX);
    f.App.Key(KeyM);
    if (c.Type == 41) {
      // No pay table: the round is lost; a click on the line's bet shows its marker.
      EXPECT_EQ(f.Message(), "GAME OVER");
      f.ClickOn(f.Scene().LineBetLabels[1]);
      f.App.Frames(2);
      EXPECT_TRUE(f.Scene().LineMarkers[1]->Visible());
      f.Shot(std::string(c.Name) + "_line.png");
      continue;
    }
    ASSERT_EQ(f.Game->State, SlotStateWin);
    // First the whole-screen win (the three sevens), then the winning lines.
    f.App.Frames(20);
    f.Shot(std::string(c.Name) + "_screenwin.png");
    f.App.Frames(150);
    ASSERT_TRUE(f.Scene().LineMarkers[2]->Visible());
    f.Shot(std::string(c.Name) + "_win.png");
    // The middle row's marker crosses the gap between cells 4 and 5 at their centre height.
    TLxReel* r4 = f.Scene().Reels[4];
    TLxReel* r5 = f.Scene().Reels[5];
    const int32_t x = (r4->Left() + r4->Width() + r5->Left()) / 2;
    const int32_t y = r4->Top() + r4->Height() / 2;
    EXPECT_EQ(f.App.Pixel(x, y) & 0xFFFFFFu, f.Scene().LineMarkers[2]->Color4()[0] & 0xFFFFFFu);
  }
}

// Every slot machine shows a marquee of its own in the logo slot, drawn at the slot's size.
// The pictures are written under build/test-output/logo/.
TEST(SlotsLook, EveryMachineShowsItsOwnLogoAtTheSlotSize) {
  std::set<std::vector<TLxColor>> logos;
  for (int32_t type : {31, 32, 33, 34, 41}) {
    TSlotsFixture f(type);
    const std::string id = f.Game->GameInfo->IDStr;
    SCOPED_TRACE(id);
    f.App.SavePng("logo/" + id + ".png");
    EXPECT_TRUE(logos.insert(test::CheckGameLogo(f.App, f.Scene(), id)).second)
        << "the same logo again";
  }
}

TEST(SlotsLook, DuringABarBonusGame) {
  TSlotsFixture f(31);
  RandSeed = 42;
  f.Force(1);  // 1 BAR in the middle row: a bar bonus game
  f.App.Key(KeyZ);
  f.App.Key(KeyM);
  ASSERT_EQ(f.Game->State, SlotStateWin);
  f.Force(0);
  bool shot = false;
  f.Game->OnRoundEnd = [&](TSlots* g) {
    if (!shot && g->SlotsData->InBonusGame && g->SlotsData->GamesLeft == 3) {
      f.App.Frames(20);
      f.Shot("slots3x3v1_bonusgame.png");
      shot = true;
    }
  };
  f.App.Key(KeyN);
  for (int i = 0; i < 40 && f.Game->State != GameStateIdle; ++i) {
    if (f.Game->State == SlotStateWin)
      f.App.Key(KeyN);
    else
      f.App.Pump();
  }
  EXPECT_TRUE(shot);
  EXPECT_EQ(f.Game->State, GameStateIdle);
}

}  // namespace lx

namespace lx {

// The double-up row wraps after five cards: the hit marker follows the current card onto the
// second line and its dashed line stays on the panel; the result word sits beside the card (or,
// at the end of a line, on the next card's place), never on the panel's lettering below.
TEST(SlotsLook, DoubleUpMarkerAndResultFollowTheWrappedRow) {
  constexpr uint16_t KeyB = 66, KeyC = 67, KeyV = 86;
  TSlotsFixture f(34);
  RandSeed = 5;
  f.Force(5);
  f.App.Key(90);  // BET1
  f.App.Key(77);  // SPIN
  ASSERT_EQ(f.Game->State, SlotStateWin);
  f.App.Key(KeyV);
  ASSERT_EQ(f.Game->State, SlotStateDoubleUp);
  const TLxPanel* panel = f.Scene().pnlDoubleUp;
  const TLxImage* marker = f.Scene().imgDupHit;
  const TLxLabel* result = f.Scene().lblDupHit;
  for (int32_t index = 1; index <= 7; ++index) {
    SCOPED_TRACE(index);
    ASSERT_EQ(f.Game->DoubleUp->DupIndex, index);
    const TLxCard* card = f.Game->DoubleUp->CurrentCard();
    const int32_t centre = card->Left() + card->Width() / 2;
    f.App.Frames(2);
    EXPECT_TRUE(marker->Visible());
    EXPECT_GE(marker->Left(), panel->Left());
    EXPECT_LE(marker->Left() + marker->Width(), panel->Left() + panel->Width());
    EXPECT_EQ(marker->Top(), card->Top() + card->Height() + 2);
    EXPECT_EQ(marker->DrawLeft + (index - 1) * HitMarkerPlace + HitMarkerPlace / 2, centre);
    // The marked place's bar, golden, under the card's middle.
    const TLxColor bar = f.App.Pixel(centre, marker->Top() + 20);
    EXPECT_GT(bar & 0xFF, 180u);
    EXPECT_LT((bar >> 16) & 0xFF, 140u);
    if (index == 6) f.Shot("doubleup_vegas_secondline.png");
    f.App.Key(f.Game->DoubleUp->RightChoice() == 0 ? KeyC : KeyB);  // the right call
    // The word of the call just made: on the panel, within the line of this card or the next.
    const TLxCard* next = f.Scene().DupCard(index + 1);
    const TLxCard* line = next->Top() == card->Top() ? card : next;
    EXPECT_GE(result->Left(), panel->Left());
    EXPECT_LE(result->Left() + result->Width(), panel->Left() + panel->Width());
    EXPECT_GE(result->Top(), line->Top());
    EXPECT_LE(result->Top() + result->Height(), line->Top() + line->Height());
  }
}

}  // namespace lx

namespace lx {

// Each line-bet badge lies over the reel frames it touches: hiding the frames changes none of
// its pixels, and a click anywhere on it shows its line.
TEST(SlotsLook, LineBetBadgesLieOverTheReelFrames) {
  for (int32_t type : {31, 32, 33, 34, 41}) {
    SCOPED_TRACE(type);
    TSlotsFixture f(type);
    f.App.Frames(3);
    if (type == 31) f.Shot("slots3x3v1_badges.png");
    TSlotsScene& s = f.Scene();
    auto insetCorners = [&](const TLxLabel* l) {
      std::vector<TLxColor> pixels;
      for (int32_t x : {l->Left() + 3, l->Left() + l->Width() - 4})
        for (int32_t y : {l->Top() + 3, l->Top() + l->Height() - 4})
          pixels.push_back(f.App.Pixel(x, y));
      return pixels;
    };
    std::vector<std::vector<TLxColor>> withFrames;
    for (int32_t k = 1; k <= s.LineBetLabelCount; ++k)
      withFrames.push_back(insetCorners(s.LineBetLabels[static_cast<size_t>(k)]));
    for (int32_t i = 1; i <= s.ReelCount; ++i)
      s.ReelFrames[static_cast<size_t>(i)]->SetVisible(false);
    f.App.Frames(1);
    for (int32_t k = 1; k <= s.LineBetLabelCount; ++k)
      EXPECT_EQ(insetCorners(s.LineBetLabels[static_cast<size_t>(k)]),
                withFrames[static_cast<size_t>(k - 1)])
          << "LBL_LINEBET_" << k;
    for (int32_t i = 1; i <= s.ReelCount; ++i)
      s.ReelFrames[static_cast<size_t>(i)]->SetVisible(true);
    // The badge's far corner takes the click.
    const TLxLabel* badge = s.LineBetLabels[1];
    f.App.Click(badge->Left() + badge->Width() - 3, badge->Top() + badge->Height() - 3);
    f.App.Frames(2);
    bool shown = false;
    for (const TLxLine* marker : f.Game->Lines[0].Markers) shown = shown || marker->Visible();
    EXPECT_TRUE(shown);
  }
}

}  // namespace lx
