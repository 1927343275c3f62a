// The message dialog as a player meets it over a lit screen: the darkening layer behind it, and
// a button pressed while the window is still fading in.
#include <gtest/gtest.h>

#include "gui/lxappservices.h"
#include "gui/lxcontrols.h"
#include "gui/lxmessageframe.h"
#include "gui/lxscene.h"
#include "screens_fixture.h"

namespace lx::test {
namespace {

// Brightness (the sum of the three channels) of a pixel.
int32_t Light(const TShot& shot, int32_t x, int32_t y) {
  const TLxColor c = shot.At(x, y);
  return static_cast<int32_t>((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF));
}

// A white screen under the dialogs, so that the darkening shows.
void LightTheScreen(TScreensApp& app) {
  auto* scene = new TLxScene(app.Main->MainScene);
  auto* white = new TLxPanel(scene);
  white->SetName("PANEL");
  white->SetLeft(0);
  white->SetTop(0);
  white->SetWidth(800);
  white->SetHeight(600);
  white->SetColor(0xFFFFFFFFu);
  white->SetAlpha(255);
  scene->AddControl(white);
  scene->Background->NoRender = true;
  scene->Show();
}

// The darkening layer fades in to its own level and stays there however long the dialog is
// open; a dialog opened over another adds no second layer.
TEST(MessageDialog, DimsTheScreenOnceToItsLevel) {
  TScreensApp app;
  LightTheScreen(app);
  TShot settled, later, stacked;
  int32_t second = 0;
  auto script = app.Script(6000);
  script->At(400, [&] { app.Shoot("dim_one_dialog"); })
      .At(401, [&] { settled = app.Developed(); })
      .At(1400, [&] { app.Shoot("dim_one_dialog_later"); })
      .At(1401, [&] { later = app.Developed(); })
      .At(1402, [&] { second = AppServices->MessageBox("And one more?", 3, mbOk); })
      .At(1900, [&] { app.Shoot("dim_two_dialogs"); })
      .At(1901,
          [&] {
            stacked = app.Developed();
            app.ClickOn(app.Find<TframeMessage>()->BtnOk);
          })
      .At(1950, [&] { app.ClickOn(app.Find<TframeMessage>()->BtnYes); });
  script->Start();
  const int32_t first = AppServices->MessageBox("Cash out 100?", 3, mbYes | mbNo);
  EXPECT_FALSE(script->Overran);
  EXPECT_EQ(first, mrYes);
  EXPECT_EQ(second, mrOk);
  for (auto [x, y] : {std::pair{20, 20}, std::pair{400, 100}, std::pair{780, 580}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    const int32_t one = Light(settled, x, y);
    EXPECT_LT(one, 3 * 255 * 3 / 4);  // dimmed
    EXPECT_GT(one, 3 * 255 / 8);      // not black
    EXPECT_NEAR(Light(later, x, y), one, 6);
    EXPECT_NEAR(Light(stacked, x, y), one, 6);
  }
}

// A press on a button's place while the window still fades in is that button's click as soon
// as the window is in; a press elsewhere answers nothing.
TEST(MessageDialog, AButtonPressedWhileTheWindowFadesInAnswersOnceItIsIn) {
  struct TCase {
    const char* Pressed;
    int32_t Result;
  };
  for (const TCase& c : {TCase{"BTN_YES", mrYes}, TCase{"BTN_NO", mrNo}, TCase{"", mrNo}}) {
    SCOPED_TRACE(c.Pressed);
    TScreensApp app;
    LightTheScreen(app);
    auto script = app.Script(600);
    bool answeredEarly = false;
    script->At(5, [&] {
      TframeMessage* m = app.Find<TframeMessage>();
      ASSERT_FALSE(m->Window->Visible());  // still fading in
      if (*c.Pressed) {
        app.ClickOn(m->FindControl(c.Pressed));
      } else {
        app.Window.PushClick(60, 60);  // on the darkened screen
      }
    });
    script->At(12, [&] { answeredEarly = app.Find<TframeMessage>()->Closed; });
    script->At(120, [&] { app.ClickOn(app.Find<TframeMessage>()->BtnNo); });
    script->Start();
    const int32_t result = AppServices->MessageBox("Cash out 100?", 3, mbYes | mbNo);
    EXPECT_EQ(result, c.Result);
    EXPECT_FALSE(answeredEarly);
    EXPECT_LT(script->Frame, *c.Pressed ? 60 : 200);
    EXPECT_FALSE(script->Overran);
  }
}

}  // namespace
}  // namespace lx::test
