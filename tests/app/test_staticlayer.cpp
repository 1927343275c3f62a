// The static layer in the real game: the main room, a poker machine and a slot machine look the
// same whether their unchanging part is copied from the composed picture or painted, and a
// change in that part shows in the very next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/mainform.h"
#include "gamecore/lxgame.h"
#include "gui/lxcontrols.h"
#include "gui/lxscene.h"
#include "screens/mainroomscene.h"
#include "screens/mainroomunit.h"
#include "support/lxtestprogram.h"

namespace lx {
namespace {

using test::TLxScratchInstall;
using test::TLxTestProgram;

struct TFrame {
  std::vector<TLxColor> Pixels;
  int32_t Use = 0;  // what the layer did in it
};

// Renders one frame with or without the layer.
TFrame Render(TLxTestProgram& test, bool layer) {
  frmMain->Layer.Enabled = layer;
  TFrame frame;
  frame.Pixels = test.RenderPicture();
  frame.Use = frmMain->Layer.LastUse();
  frmMain->Layer.Enabled = true;
  return frame;
}

// Frames with the layer, each between two painted ones, must look like those wherever all the
// painted frames agree (what moves meanwhile is left out), and the layer must have done what is
// expected in each.
void ExpectLayerLooksPainted(TLxTestProgram& test, const std::string& where,
                             const std::vector<int32_t>& expectedUses) {
  SCOPED_TRACE(where);
  std::vector<TFrame> painted, layered;
  painted.push_back(Render(test, false));
  for (size_t i = 0; i < expectedUses.size(); ++i) {
    layered.push_back(Render(test, true));
    painted.push_back(Render(test, false));
  }
  const std::vector<TLxColor>& first = painted.front().Pixels;
  ASSERT_FALSE(first.empty());
  for (size_t f = 0; f < layered.size(); ++f) EXPECT_EQ(layered[f].Use, expectedUses[f]) << f;
  // Pixels that change between the painted frames, and their neighbours (moving text can land
  // on the same colour at one pixel in every painted frame by chance).
  const int32_t w = 800, h = static_cast<int32_t>(first.size()) / w;
  std::vector<bool> moving(first.size(), false);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y * w + x);
      if (std::all_of(painted.begin(), painted.end(),
                      [&](const TFrame& frame) { return frame.Pixels[i] == first[i]; }))
        continue;
      for (int32_t ny = std::max(y - 2, 0); ny <= std::min(y + 2, h - 1); ++ny)
        for (int32_t nx = std::max(x - 2, 0); nx <= std::min(x + 2, w - 1); ++nx)
          moving[static_cast<size_t>(ny * w + nx)] = true;
    }
  size_t still = 0, differing = 0;
  for (size_t i = 0; i < first.size(); ++i) {
    if (moving[i]) continue;
    ++still;
    for (const TFrame& frame : layered) differing += frame.Pixels[i] != first[i];
  }
  EXPECT_GT(still, first.size() * 9 / 10);  // the comparison covers most of the screen
  EXPECT_EQ(differing, 0u);
}

// Painted while a changed layer settles, then composed, then copied.
const std::vector<int32_t> SettledThenCopied = {0, 0, 1, 2};
// Copied: the layer of a screen that has been showing for a while.
const std::vector<int32_t> Copied = {2, 2};

TEST(StaticLayer, RoomAndMachinesLookTheSameCopiedOrPainted) {
  TLxScratchInstall install;
  test::PrepareAutoLogin(install, "Layla", 5000);
  install.Put("dev.id", "");  // leaving a machine asks no question
  TLxTestProgram test(install);
  test.Program.RunIntro = [] {};
  auto settled = [&](const std::string& name) { return test.ShownFor(name, 60); };
  auto machineIdle = [&](const std::string& button) {
    return [&test, button, ready = settled(button)] {
      return MainRoom->CurrentGame() && MainRoom->CurrentGame()->State == GameStateIdle && ready();
    };
  };
  test.Then("the main room has settled", settled("IMG_GAME_LXG_VP_JACKSORBETTER"),
            [&] {
              ExpectLayerLooksPainted(test, "main room", Copied);
              // A change in the copied layer: the next frame paints (and shows) it, the one
              // after composes the new picture.
              TLxImage* background = MainRoom->Scene->Background;
              const std::vector<TLxColor> bright = Render(test, true).Pixels;
              background->SetColor({0xFF404040u});
              const TFrame dimmed = Render(test, true);
              EXPECT_EQ(dimmed.Use, 0);
              size_t changed = 0;
              for (size_t i = 0; i < bright.size(); ++i) changed += bright[i] != dimmed.Pixels[i];
              EXPECT_GT(changed, bright.size() / 4);
              ExpectLayerLooksPainted(test, "main room dimmed", SettledThenCopied);
              background->SetColor(0xFFFFFFFFu);
              ExpectLayerLooksPainted(test, "main room bright again", {0, 0, 0, 1, 2});
              test.ClickControl("IMG_GAME_LXG_VP_JACKSORBETTER");
            })
      .Then("the poker machine has settled", machineIdle("BTN_DEAL"),
            [&] {
              ExpectLayerLooksPainted(test, "poker machine", Copied);
              test.ClickControl("BTN_EXITGAME");
            })
      .Then("the room is back", settled("IMG_GAME_LXG_SLOT_3X3FRUITS"),
            [&] { test.ClickControl("IMG_GAME_LXG_SLOT_3X3FRUITS"); })
      .Then("the slot machine has settled", machineIdle("BTN_SPIN"), [&] {
        ExpectLayerLooksPainted(test, "slot machine", Copied);
        frmMain->Terminate();
      });
  EXPECT_EQ(test.Run(6000), 0);
  EXPECT_EQ(test.Stuck, "");
}

}  // namespace
}  // namespace lx
