// The card sprite and the controls every game scene builds.
#include <gtest/gtest.h>

#include "gamecore/game_fixture.h"
#include "gui/lxparticles.h"

namespace lx::test {
namespace {

// A new card is face down with value 0, and a face-down card always shows the back picture; once
// face up, its picture is CARD_ plus its value, with _WILD added when its rank equals WildRank.
TEST(CardTest, ValueSuitRankAndThePictureAskedFor) {
  TFakeHost host;
  TLxCard card(nullptr);
  EXPECT_TRUE(card.FaceDown);
  EXPECT_FALSE(card.Held);
  EXPECT_EQ(card.Value(), 0);
  EXPECT_EQ(card.ImageName(), "CARD_BACK_1");

  // Value 15 is read as suit 2, rank 2, and value 28 is also rank 2, in suit 3.
  card.SetValue(15);
  EXPECT_EQ(card.Suit(), 2);
  EXPECT_EQ(card.Rank(), 2);
  EXPECT_EQ(card.ImageName(), "CARD_BACK_1");  // still face down
  card.FaceDown = false;
  EXPECT_EQ(card.ImageName(), "CARD_15");
  card.WildRank = 2;
  EXPECT_EQ(card.ImageName(), "CARD_15_WILD");
  // ImageName only works out the name; UpdateImage is what loads that name into the Texture.
  card.UpdateImage();
  EXPECT_EQ(card.Texture.Name(), "CARD_15_WILD");

  card.SetValue(28);  // rank 2 of suit 3, no wild rank
  card.WildRank = 0;
  EXPECT_EQ(card.ImageName(), "CARD_28");
  // Value 53 has suit 0 and rank 99, so a WildRank of 99 marks it wild.
  card.SetValue(53);
  EXPECT_EQ(card.Suit(), 0);
  EXPECT_EQ(card.Rank(), 99);
  card.WildRank = 99;
  EXPECT_EQ(card.ImageName(), "CARD_53_WILD");

  // Outside 1..54 the value changes, suit and rank stay.
  card.SetValue(55);
  EXPECT_EQ(card.Value(), 55);
  EXPECT_EQ(card.Suit(), 0);
  EXPECT_EQ(card.Rank(), 99);
  card.SetValue(0);
  EXPECT_EQ(card.Rank(), 99);
}

// The themed list has a fixed order: background, three custom images, message, double-up panel and
// its title, the ten double-up cards, then the hit labels, logo and credit and win labels.
TEST_F(GameTest, SceneBuildsItsControlsInOrder) {
  TTestGameScene* scene = Game->TestScene();
  std::vector<std::string> names;
  for (TLxCustomControl* c : scene->ThemedControls()) names.push_back(c->Name());
  std::vector<std::string> expected = {"IMG_BACKGROUND", "IMG_CUSTOM1", "IMG_CUSTOM2",
                                       "IMG_CUSTOM3",    "LBL_MESSAGE", "PNL_DOUBLEUP",
                                       "LBL_DUPTITLE"};
  for (int i = 1; i <= 10; ++i) expected.push_back("CARD_DUP_" + std::to_string(i));
  for (const char* n : {"LBL_DUPHIT", "IMG_DUPHITDOWN", "IMG_DUPHITUP", "IMG_GAMELOGO",
                        "LBL_CREDIT", "LBL_CREDITV", "LBL_WIN", "LBL_WINV"})
    expected.push_back(n);
  EXPECT_EQ(names, expected);  // particle effects are off: no PS_CUSTOM1

  EXPECT_EQ(scene->lblMessage->Caption(), "***");
  EXPECT_FALSE(scene->pnlDoubleUp->Visible());
  // Slot 0 of DupCards holds the title label, so cards are numbered 1..10, each card's Tag equals
  // its number, and DupCard returns nullptr for 0 and 11.
  EXPECT_EQ(scene->DupCards[0], scene->lblDupTitle);
  for (int32_t i = 1; i <= 10; ++i) {
    TLxCard* card = scene->DupCard(i);
    EXPECT_EQ(card->Parent(), scene->pnlDoubleUp);
    EXPECT_EQ(card->Tag, i);
    EXPECT_TRUE(card->FaceDown);
    EXPECT_EQ(card->Texture.Name(), "CARD_BACK_1");
  }
  EXPECT_EQ(scene->DupCard(0), nullptr);
  EXPECT_EQ(scene->DupCard(11), nullptr);
  // The hit marker sits on the panel, outside the themed list.
  EXPECT_EQ(scene->imgDupHit->Parent(), scene->pnlDoubleUp);
  EXPECT_EQ(scene->FindControl("IMG_DUPHIT"), nullptr);
  EXPECT_EQ(scene->imgDupHit->Texture.Group(), "SERIES\\S_3");
  EXPECT_EQ(scene->imgDupHit->Texture.Name(), "IMG");

  // The star field exists but is neither configured nor in the tree.
  EXPECT_FALSE(scene->ParticlesOn);
  EXPECT_EQ(scene->psCustom1->Parent(), nullptr);
  EXPECT_TRUE(scene->psCustom1->Particles().empty());

  // The card set and the wild rank are passed on to every double-up card; card 4 is checked here.
  scene->SetCardSet("CardSet2");
  scene->SetWildRank(2);
  EXPECT_EQ(scene->DupCard(4)->Texture.Group(), "CardSet2");
  EXPECT_EQ(scene->DupCard(4)->WildRank, 2);
}

TEST_F(GameTest, WithParticleEffectsTheStarFieldIsListedFirstAfterTheBackground) {
  // The particle setting is read only while the scene is being built.
  Settings->optParticleEffects = true;
  TTestGameScene scene(nullptr);
  Settings->optParticleEffects = false;  // switching off later changes nothing
  ASSERT_GE(scene.ThemedCount(), 2);
  EXPECT_EQ(scene.ThemedControls()[1], scene.psCustom1);
  EXPECT_TRUE(scene.ParticlesOn);
  EXPECT_EQ(scene.psCustom1->Parent(), &scene);
  EXPECT_EQ(scene.psCustom1->Kind(), ParticleStarField);
  // The star field starts with 10 particles and has HitTest off.
  EXPECT_EQ(scene.psCustom1->Particles().size(), 10u);
  EXPECT_FALSE(scene.psCustom1->HitTest);
}

// Lighting a lamp moves its run state away from idle, and switching it off returns it to idle; the
// last call passes a null lamp, which SetLamp must accept.
TEST(LampTest, ALampLightsWithItsFirstCustomEffect) {
  TFakeHost host;
  TLxImage lamp(nullptr);
  lamp.Effects(EffectCustom1).ColorEnabled = true;
  SetLamp(&lamp, true);
  EXPECT_NE(lamp.Effects(EffectRunState).ColorState, EffectIdle);
  SetLamp(&lamp, false);
  EXPECT_EQ(lamp.Effects(EffectRunState).ColorState, EffectIdle);
  SetLamp(nullptr, true);
}

}  // namespace
}  // namespace lx::test
