#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "gamecore/lxpokerrules.h"
#include "poker/pokerdeck.h"
#include "poker_fixture.h"

namespace lx::test {

namespace {

class PokerLook : public PokerFixture {
 protected:
  // Every second pixel of every second row of a control's rectangle.
  std::vector<TLxColor> PixelsOf(const TLxCustomControl& c) {
    std::vector<TLxColor> out;
    for (int32_t y = c.Top(); y < c.Top() + c.Height(); y += 2)
      for (int32_t x = c.Left(); x < c.Left() + c.Width(); x += 2) out.push_back(App.Pixel(x, y));
    return out;
  }
};

// Share of the pixels of a rectangle that differ between two pictures.
double ShareChanged(const std::vector<TLxColor>& a, const std::vector<TLxColor>& b) {
  size_t changed = 0;
  for (size_t i = 0; i < a.size(); ++i) changed += a[i] != b[i] ? 1 : 0;
  return a.empty() ? 0.0 : static_cast<double>(changed) / static_cast<double>(a.size());
}

struct TShot {
  const char* Scene;
  int32_t Type;
  int32_t Preset;  // the dealt hand
};

// Every poker scene with a dealt hand, as a player sees it after DEAL; the pictures are written
// under build/test-output/poker/ for a person to look at.
TEST_F(PokerLook, EveryPokerSceneWithADealtHand) {
  const TShot shots[] = {
      {"VP01", 1, 17},  {"VP02", 3, 2},   {"VP03", 5, 16},  {"VPFRUIT", 60, 18},
      {"VPC01", 10, 9}, {"VPC02", 12, 7}, {"VPC03", 14, 3}, {"VPC04", 17, 8},
  };
  for (const TShot& shot : shots) {
    SCOPED_TRACE(shot.Scene);
    TPoker& game = Open(shot.Type);
    ASSERT_EQ(Scene().SceneName(), shot.Scene);
    std::vector<std::vector<TLxColor>> backs;
    for (int32_t i = 1; i <= 5; ++i) backs.push_back(PixelsOf(Card(i)));
    const int32_t preset = shot.Preset;
    PokerForcedHand = [preset] { return preset; };
    Key('M');
    PokerForcedHand = nullptr;
    EXPECT_EQ(game.State, PokerStateHolding);
    App.Frames(2);
    const std::string path = App.SavePng(std::string("poker/") + shot.Scene + ".png");
    EXPECT_TRUE(std::filesystem::exists(path));
    // The cards turned face up on screen: most of each card's picture changed from its back.
    for (int32_t i = 1; i <= 5; ++i) {
      SCOPED_TRACE(i);
      EXPECT_FALSE(Card(i).FaceDown);
      EXPECT_GT(ShareChanged(backs[i - 1], PixelsOf(Card(i))), 0.3);
    }
  }
}

// Every poker machine shows a marquee of its own in the logo slot, drawn at the slot's size;
// the machines sharing a cabinet tell themselves apart by it. The pictures are written under
// build/test-output/logo/.
TEST_F(PokerLook, EveryMachineShowsItsOwnLogoAtTheSlotSize) {
  std::set<std::vector<TLxColor>> logos;
  for (const TPokerConfig& config : PokerConfigs()) {
    const std::string id = Catalog->FindByType(config.GameType)->IDStr;
    SCOPED_TRACE(id);
    Open(config.GameType);
    App.SavePng("logo/" + id + ".png");
    EXPECT_TRUE(logos.insert(CheckGameLogo(App, Scene(), id)).second) << "the same logo again";
  }
}

// Every poker type's double-up view after a royal flush: the first card of the row and the
// title are on screen (taking the double-up panel away changes their pixels: nothing of the
// machine is drawn over them), and where the double-up covers the main cards it lies on their
// place. The pictures are written under build/test-output/poker/.
TEST_F(PokerLook, EveryDoubleUpViewShowsItsRowAndTitle) {
  for (const TPokerConfig& config : PokerConfigs()) {
    SCOPED_TRACE(config.GameType);
    TPoker& game = Open(config.GameType);
    DealRoyalIntoDoubleUp();
    ASSERT_TRUE(game.State == PokerStateDoubleUp || game.State == PokerStateThreeDealWin);
    App.Frames(4);
    App.SavePng("poker/doubleup_type" + std::to_string(config.GameType) + ".png");
    TLxCustomControl* panel = Scene().FindControl("PNL_DOUBLEUP");
    ASSERT_NE(panel, nullptr);
    auto pixelsOf = [&](const char* name) {
      const TLxCustomControl* c = Scene().FindControl(name);
      return c ? PixelsOf(*c) : std::vector<TLxColor>();
    };
    const auto card = pixelsOf("CARD_DUP_1"), title = pixelsOf("LBL_DUPTITLE");
    panel->SetVisible(false);
    App.Frames(4);
    EXPECT_GT(ShareChanged(card, pixelsOf("CARD_DUP_1")), 0.5);
    EXPECT_GT(ShareChanged(title, pixelsOf("LBL_DUPTITLE")), 0.02);
    panel->SetVisible(true);
    if (config.Has(fDupOverCards)) {
      const TLxCustomControl* dup = Scene().FindControl("CARD_DUP_1");
      const TLxCustomControl* main = Scene().FindControl("CARD_MAIN_1");
      EXPECT_GE(dup->Top(), main->Top());
      EXPECT_LE(dup->Top() + dup->Height(), main->Top() + main->Height());
    }
  }
}

}  // namespace

}  // namespace lx::test
