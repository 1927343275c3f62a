// The default casino's main room and the navigation bar over it, as a player meets them: every
// game of both menus can be pointed at, the slot row holds the machines that can pay, and every
// caption, hint and description fits the control that shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamecore/lxgamemanager.h"
#include "gui/lxcontrols.h"
#include "gui/lxmenus.h"
#include "persistence/lxcasinomanager.h"
#include "screens/mainroomscene.h"
#include "screens/mainroomunit.h"
#include "screens/navigationscene.h"
#include "screens/navigationunit.h"
#include "screens_fixture.h"

namespace lx::test {
namespace {

class MainRoomScreen : public ::testing::Test {
 protected:
  MainRoomScreen()
      : Casino("ZodazAreroDozada", app.Root + "Casinos/",
               [this](const std::string& id) { return Catalog.FindByIDStr(id); }) {
    GameManager = &Catalog;
    app.SignIn("TESTER", 1000);
    Bar = std::make_unique<TNavigation>();
    Bar->Scene->LoadTheme("ZodazAreroDozada");
    Bar->Show();
    Room = std::make_unique<TMainRoom>(&Casino);
    Room->EnterRoom();
    Bar->UpdateButtons();
    app.Main->OnHint = [this](const std::string& hint) { Bar->ShowHint(hint); };
    app.Frames(60);
  }
  ~MainRoomScreen() override {
    Room.reset();
    Bar.reset();
    GameManager = nullptr;
  }

  TMainRoomScene& Scene() { return *Room->Scene; }
  // Moves the pointer onto the control's centre and lets a few frames pass.
  TLxCustomControl* PointAt(const TLxCustomControl* control) {
    const int32_t x = control->Left() + control->Width() / 2;
    const int32_t y = control->Top() + control->Height() / 2;
    app.MoveTo(x, y);
    app.Frames(3);
    return app.Main->InputRoot->ControlAt(x, y);
  }

  TScreensApp app;
  TLxGameManager Catalog;
  TLxCasino Casino;
  std::unique_ptr<TNavigation> Bar;
  std::unique_ptr<TMainRoom> Room;
};

TEST_F(MainRoomScreen, EveryGameOfBothMenusCanBePointedAtAndShowsItsPreview) {
  std::vector<std::string> slots;
  for (TLxMenu* menu : {Scene().mnuVideoPoker, Scene().mnuSlots}) {
    SCOPED_TRACE(menu->Caption());
    app.Click(menu->Left() + menu->Width() / 2, menu->Top() + menu->Height() / 2);
    app.Frames(30);
    EXPECT_GT(menu->OpenLevel, 0);
    app.SavePng(menu == Scene().mnuSlots ? "mainroom_menu_slots" : "mainroom_menu_videopoker");
    for (int32_t i = 0; i < menu->ControlCount(); ++i) {
      auto* item = dynamic_cast<TLxMenuItem*>(menu->Controls(i));
      if (!item) continue;
      SCOPED_TRACE(item->Caption());
      if (menu == Scene().mnuSlots) slots.push_back(item->Caption());
      EXPECT_TRUE(item->Visible());
      EXPECT_EQ(PointAt(item), item);
      // The menu stays open: no other header lies over its items.
      EXPECT_GT(menu->OpenLevel, 0);
      EXPECT_EQ(Scene().lblGameTitle->Caption(), item->Caption());
    }
    app.Click(700, 590);  // closes the menu
    app.Frames(5);
  }
  // The slot row offers the four machines that pay; CHERRY MASTER 1X3 never could.
  EXPECT_EQ(slots, (std::vector<std::string>{"RERID OVOZA 3X3", "RERID OVOZA II 3X3",
                                             "VAZIR ORIRE 3D3", "ROVIV ODIVA 3D3"}));
  EXPECT_EQ(Scene().FindControl("IMG_GAME_LXG_SLOT_1X3FRUITS"), nullptr);
}

// Whether the label's text, laid out, lies inside it: "" when it does, else what sticks out.
std::string Overflow(const TLxLabel& label) {
  if (label.ScrollMode() == 2 || label.Caption().empty()) return "";  // marquees run past
  if (label.MaxLineWidth() <= label.Width() && label.TextBlockHeight() <= label.Height()) return "";
  return label.Name() + " \"" + label.Caption() + "\": " + std::to_string(label.MaxLineWidth()) +
         "x" + std::to_string(label.TextBlockHeight()) + " in " + std::to_string(label.Width()) +
         "x" + std::to_string(label.Height());
}

void ExpectEveryCaptionFits(TLxCustomControl* root) {
  for (int32_t i = 0; i < root->ControlCount(); ++i) {
    TLxCustomControl* c = root->Controls(i);
    if (const auto* label = dynamic_cast<const TLxLabel*>(c)) {
      EXPECT_EQ(Overflow(*label), "");
    }
    ExpectEveryCaptionFits(c);
  }
}

TEST_F(MainRoomScreen, EveryCaptionHintAndDescriptionFitsItsControl) {
  // At rest, before the pointer has entered a control, the hint line is empty.
  EXPECT_FALSE(Bar->Scene->lblHint->Visible());
  ExpectEveryCaptionFits(&Scene());
  ExpectEveryCaptionFits(Bar->Scene);
  // Each game's title and description in the preview.
  for (TGameInfo* game : Scene().Games) {
    Scene().lblGameTitle->SetCaption(game->Title);
    Scene().lblGameDescription->SetCaption(game->Description);
    EXPECT_EQ(Overflow(*Scene().lblGameTitle), "");
    EXPECT_EQ(Overflow(*Scene().lblGameDescription), "");
  }
  // Every hint of the lobby and the bar in the hint line.
  std::vector<const TLxControl*> hinted;
  auto collect = [&](auto&& self, TLxCustomControl* root) -> void {
    for (int32_t i = 0; i < root->ControlCount(); ++i) {
      auto* c = dynamic_cast<const TLxControl*>(root->Controls(i));
      if (c && !c->Hint.empty()) hinted.push_back(c);
      self(self, root->Controls(i));
    }
  };
  collect(collect, &Scene());
  collect(collect, Bar->Scene);
  EXPECT_GT(hinted.size(), 5u);
  app.MoveTo(790, 300);  // onto the room's background first: entering it empties the line
  for (const TLxControl* c : hinted) {
    const TLxCustomControl* under = PointAt(c);
    EXPECT_EQ(Bar->Scene->lblHint->Caption(), c->Hint) << (under ? under->Name() : "nothing");
    EXPECT_EQ(Overflow(*Bar->Scene->lblHint), "");
  }
  PointAt(Scene().btnProfile);
  app.Frames(5);
  app.SavePng("mainroom_hint_profile");
}

}  // namespace
}  // namespace lx::test
