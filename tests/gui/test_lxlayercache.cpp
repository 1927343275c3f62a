// The static layer over a small scene: a change to any control of the layer shows in the next
// frame exactly as painting shows it, and the new picture composed afterwards shows it too.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_lxcontrols_fixture.h"

namespace lx::test {
namespace {

class LayerCacheTest : public ControlsTest {
 protected:
  LayerCacheTest() {
    PutSolidTexture("back", 800, 600, 0xFF203040u);
    PutSolidTexture("panel", 200, 100, 0xFF808000u);
    Background = Make<TLxImage>(0, 0, 800, 600);
    UseTexture(Background, "back");
    Panel = Make<TLxPanel>(100, 100, 200, 100);
    UseTexture(Panel, "panel");
    Caption = Make<TLxLabel>(100, 300, 300, 30);
    Caption->SetCaption("STATIC");
    Caption->Font.SetColor(0xFFFFFF);
    Hidden = Make<TLxPanel>(500, 100, 100, 100);
    Hidden->SetColor(0xFF0000FFu);
    Hidden->SetVisible(false);
  }

  std::vector<TLxColor> Frame(bool layer) {
    App.Main->Layer.Enabled = layer;
    App.Frames(1);
    App.Main->Layer.Enabled = true;
    std::vector<TLxColor> pixels;
    App.Window.Device().ReadPixels(pixels);
    return pixels;
  }

  TLxImage* Background = nullptr;
  TLxPanel* Panel = nullptr;
  TLxLabel* Caption = nullptr;
  TLxPanel* Hidden = nullptr;
};

TEST_F(LayerCacheTest, AChangeInTheLayerShowsInTheNextFrameAndInTheNewPicture) {
  const struct {
    const char* What;
    std::function<void()> Change;
  } cases[] = {
      {"moved", [this] { Panel->SetLeft(140); }},
      {"recoloured", [this] { Panel->SetColor(0xFF8080FFu); }},
      {"caption", [this] { Caption->SetCaption("CHANGED"); }},
      {"pictures replaced",
       [this] {
         Engine->LoadTextureFromBitmap(Panel->Texture.Texture, SolidBitmap(200, 100, 0xFF00C0C0u),
                                       "panel");
       }},
      {"other texture", [this] { UseTexture(Panel, "back"); }},
      {"effect started",
       [this] {
         Panel->Effects(EffectNormal).ColorEnabled = true;
         Panel->Effects(EffectNormal).ColorContinuous = false;
         Panel->Effects(EffectNormal).Color = {0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu};
         Panel->StartEffect(EffectNormal);
       }},
      {"hidden", [this] { Panel->SetVisible(false); }},
      {"shown", [this] { Hidden->SetVisible(true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    App.Frames(TLxLayerCache::PaintsBeforeCompose + 2);
    const std::vector<TLxColor> before = Frame(true);
    ASSERT_EQ(App.Main->Layer.LastUse(), 2);  // the picture is being copied
    c.Change();
    const std::vector<TLxColor> next = Frame(true);
    EXPECT_NE(next, before);
    // Settled again (an effect ends at its target): the composed picture looks painted.
    App.Frames(TLxLayerCache::PaintsBeforeCompose + 40);
    EXPECT_EQ(App.Main->Layer.LastUse(), 2);
    const std::vector<TLxColor> copied = Frame(true);
    EXPECT_EQ(copied, Frame(false));
  }
}

}  // namespace
}  // namespace lx::test
