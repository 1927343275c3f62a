#include "gamecore/lxgamescene.h"

#include "base/lxutils.h"
#include "gamecore/lxcard.h"
#include "gui/lxparticles.h"
#include "persistence/lxsettings.h"

namespace lx {

void SetLamp(TLxControl* lamp, bool on) {
  if (!lamp) return;
  if (on) {
    lamp->StartCustomEffect(1);
  } else {
    lamp->StopCustomEffect(1, true);
  }
}

void SetCommandLive(TLxLabel* button, bool live) {
  if (!button || button->Enabled == live) return;
  constexpr int32_t kFaintPicture = 90, kFaintCaption = 110;
  button->Enabled = live;
  button->SetAlpha(live ? 255 : kFaintPicture);
  button->Font.Alpha = live ? 255 : kFaintCaption;
}

TLxGameScene::TLxGameScene(TLxComponent* owner, const std::string& sceneName)
    : TLxScene(owner, sceneName) {
  // The star field exists either way, but only a scene created with particle effects on
  // lists it, so that switching the option on later never draws it here.
  psCustom1 = new TLxParticleSystem(this);
  psCustom1->SetName("PS_CUSTOM1");
  ParticlesOn = Settings && Settings->optParticleEffects;
  if (ParticlesOn) {
    psCustom1->SetKind(ParticleStarField);
    AddControl(psCustom1);
  }

  imgCustom1 = Add<TLxImage>("IMG_CUSTOM1");
  imgCustom2 = Add<TLxImage>("IMG_CUSTOM2");
  imgCustom3 = Add<TLxImage>("IMG_CUSTOM3");
  lblMessage = Add<TLxLabel>("LBL_MESSAGE", "***");

  pnlDoubleUp = Add<TLxPanel>("PNL_DOUBLEUP");
  // Shown by the subclass in its double-up view.
  pnlDoubleUp->SetVisible(false);
  lblDupTitle = Add<TLxLabel>("LBL_DUPTITLE", pnlDoubleUp);
  DupCards[0] = lblDupTitle;
  for (int32_t i = 1; i <= 10; ++i) {
    auto* card = Add<TLxCard>("CARD_DUP_" + IntToStr(i), pnlDoubleUp);
    card->Tag = i;
    card->UpdateImage();
    DupCards[static_cast<size_t>(i)] = card;
  }
  lblDupHit = Add<TLxLabel>("LBL_DUPHIT", pnlDoubleUp);
  imgDupHitDown = Add<TLxImage>("IMG_DUPHITDOWN", pnlDoubleUp);
  imgDupHitUp = Add<TLxImage>("IMG_DUPHITUP", pnlDoubleUp);

  // The hit marker is not themed: the double-up shows the part of its picture under the current
  // card's line of the row (clipped, at the picture's own size); its pictures mark each card in
  // turn.
  imgDupHit = new TLxImage(this);
  imgDupHit->SetName("IMG_DUPHIT");
  imgDupHit->SetParent(pnlDoubleUp);
  imgDupHit->SetTextureScaleMode(0);
  imgDupHit->Clip = true;
  imgDupHit->HitTest = false;
  imgDupHit->Texture.SetGroup("SERIES\\S_3");
  imgDupHit->Texture.SetFileName("IMG");
}

TLxGameScene::~TLxGameScene() = default;

TLxCard* TLxGameScene::DupCard(int32_t index) const {
  if (index < 1 || index > 10) return nullptr;
  return static_cast<TLxCard*>(DupCards[static_cast<size_t>(index)]);
}

void TLxGameScene::SetCardSet(const std::string& cardSet) {
  for (int32_t i = 1; i <= 10; ++i) {
    TLxCard* card = DupCard(i);
    card->Texture.SetGroup(cardSet);
    card->UpdateImage();
  }
}

void TLxGameScene::SetWildRank(int32_t wildRank) {
  for (int32_t i = 1; i <= 10; ++i) DupCard(i)->WildRank = wildRank;
}

void TLxGameScene::AddGameLogo(const std::string& gameId) {
  imgGameLogo = Add<TLxImage>("IMG_GAMELOGO");
  imgGameLogo->Texture.SetGroup("LOGO");
  imgGameLogo->Texture.SetFileName("IMG_GAMELOGO_" + gameId);
}

void TLxGameScene::ShowMessage(const std::string& text) {
  lblMessage->SetCaption(text);
}

}  // namespace lx
