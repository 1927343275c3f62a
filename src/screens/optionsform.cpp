/*
 * Implements the options window. Each control writes its setting immediately, the volume buttons
 * move the levels in steps of ten within 0 to 100, and music changes act on the piece now playing.
 * The constructor loads the theme and then copies the current settings into the controls; the
 * Close button saves the settings before closing. ShowOptionsWindow opens the window modally and
 * frees it.
 */
#include "screens/optionsform.h"

#include "gui/lxappservices.h"
#include "gui/lxcheckbox.h"
#include "gui/lxcontrols.h"
#include "gui/lxmessageframe.h"
#include "gui/lxprogressbar.h"
#include "persistence/lxsettings.h"
#include "persistence/lxtraining.h"
#include "persistence/playersunit.h"
#include "screens/modalwindow.h"
#include "shell/lxaudio.h"
#include "shell/lxcore.h"

namespace lx {

// Steps of ten, held within 0 to 100. Going up, 80 gives 90, and 90 or 95 gives 100. Going down,
// 15 gives 5, and 10 or 8 gives 0.
int32_t VolumeStep(int32_t value, bool up) {
  if (up) return value > 89 ? 100 : value + 10;
  return value < 11 ? 0 : value - 10;
}

namespace {

// The music piece playing now, given its volume again or stopped.
// The current piece stops and takes the new level; it plays again only while music is switched
// on, so a volume step never starts music the player has switched off.
void RestartMusic(int32_t volume, bool enabled) {
  // Without a current piece or a sound engine nothing changes, not even the stored volume on the
  // piece.
  if (!Sounds || !Sounds->CurrentMusic || !Sounds->SoundEngine) return;
  Sounds->SoundEngine->Stop(Sounds->CurrentMusic);
  Sounds->CurrentMusic->Volume = volume;
  if (enabled) Sounds->SoundEngine->Play(Sounds->CurrentMusic);
}

}  // namespace

TfrmOptions::TfrmOptions(TLxComponent* mainScene) : TLxFrame(mainScene) {
  SetSceneName("OPTIONS");
  UseOwnWindowPicture();
  Caption->SetCaption("OPTIONS");
  // The gauges span 0 to 100, the same range VolumeStep keeps.
  auto gauge = [this](const char* name) {
    auto* p = Add<TLxProgressBar>(name);
    p->SetMin(0);
    p->SetMax(100);
    return p;
  };
  BtnClose = Add<TLxButton>("BTN_CLOSE", "Close");
  BtnClose->OnClick = [this](TLxCustomControl*) {
    // Settings reach disk only here; the handlers below change them in memory.
    if (Settings) Settings->Save();
    Close();
  };
  CbFullScreen = Add<TLxCheckBox>("CB_FULLSCREEN", "Fullscreen");
  CbFullScreen->OnClick = [this](TLxCustomControl*) { FullScreenClicked(); };
  LblSound = Add<TLxLabel>("LBL_SOUND", "SOUND");
  CbSoundEnabled = Add<TLxCheckBox>("CB_SOUNDENABLED", "Enable");
  CbSoundEnabled->OnClick = [this](TLxCustomControl*) { SoundEnabledClicked(); };
  PbSoundVolume = gauge("PB_SOUNDVOLUME");
  BtnSoundUp = Add<TLxButton>("BTN_SOUNDUP", "+");
  BtnSoundUp->OnClick = [this](TLxCustomControl*) { SoundVolume(true); };
  BtnSoundDown = Add<TLxButton>("BTN_SOUNDDOWN", "-");
  BtnSoundDown->OnClick = [this](TLxCustomControl*) { SoundVolume(false); };
  LblMusic = Add<TLxLabel>("LBL_MUSIC", "MUSIC");
  CbMusicEnabled = Add<TLxCheckBox>("CB_MUSICENABLED", "Enable");
  CbMusicEnabled->OnClick = [this](TLxCustomControl*) { MusicEnabledClicked(); };
  PbMusicVolume = gauge("PB_MUSICVOLUME");
  BtnMusicUp = Add<TLxButton>("BTN_MUSICUP", "+");
  BtnMusicUp->OnClick = [this](TLxCustomControl*) { MusicVolume(true); };
  BtnMusicDown = Add<TLxButton>("BTN_MUSICDOWN", "-");
  BtnMusicDown->OnClick = [this](TLxCustomControl*) { MusicVolume(false); };
  CbCardsEffects = Add<TLxCheckBox>("CB_CARDSEFFECTS", "Fast Play");
  CbCardsEffects->OnClick = [this](TLxCustomControl*) { CardEffectsClicked(); };
  CbTraining = Add<TLxCheckBox>("CB_TRAINING", "Training mode");
  CbTraining->OnClick = [this](TLxCustomControl*) { TrainingClicked(); };

  LoadTheme(Settings ? Settings->ThemeName : std::string());

  if (Settings) {
    CbFullScreen->SetChecked(Settings->optFullScreen);
    CbSoundEnabled->SetChecked(Settings->optSoundEnabled);
    PbSoundVolume->SetPosition(Settings->optSoundVolume);
    CbMusicEnabled->SetChecked(Settings->optMusicEnabled);
    PbMusicVolume->SetPosition(Settings->optMusicVolume);
    // Fast Play is the inverse of the card effects setting: the box is checked when effects are
    // off.
    CbCardsEffects->SetChecked(!Settings->optCardEffects);
  }
  const TTrainingStore* training = TrainingStore();
  // The training box is shown only with a current player and a training store; otherwise it is
  // hidden and unchecked.
  const bool player = Players && Players->CurrentPlayer && training;
  CbTraining->SetVisible(player);
  CbTraining->SetChecked(player && training->Training(Players->CurrentPlayer->PlayerName));
}

void TfrmOptions::FullScreenClicked() {
  // The engine's actual mode picks the question, and the box's checked state is taken as the
  // player's choice.
  const bool fullScreen = Engine && Engine->IsFullScreen();
  const int32_t answer =
      AskUser(fullScreen ? "Go to windowed mode ?" : "Go to fullscreen mode ?", mbYes | mbNo);
  if (answer == mrYes) {
    if (Settings) Settings->optFullScreen = CbFullScreen->Checked();
    if (Engine) Engine->SetFullScreen(CbFullScreen->Checked());
  } else {
    // On any answer but Yes, the box goes back to the engine's actual mode and the setting is left
    // alone.
    CbFullScreen->SetChecked(fullScreen);
  }
}

void TfrmOptions::SoundEnabledClicked() {
  if (Settings) Settings->optSoundEnabled = CbSoundEnabled->Checked();
}

void TfrmOptions::MusicEnabledClicked() {
  if (Settings) Settings->optMusicEnabled = CbMusicEnabled->Checked();
  if (!Sounds || !Sounds->CurrentMusic || !Sounds->SoundEngine) return;
  // The music setting is stored first, then the current piece is played or stopped to match.
  if (CbMusicEnabled->Checked())
    Sounds->SoundEngine->Play(Sounds->CurrentMusic);
  else
    Sounds->SoundEngine->Stop(Sounds->CurrentMusic);
}

void TfrmOptions::SoundVolume(bool up) {
  if (!Settings) return;
  // The new level is stored, shown on the gauge, and followed by a sound so the step is heard.
  Settings->optSoundVolume = VolumeStep(Settings->optSoundVolume, up);
  PbSoundVolume->SetPosition(Settings->optSoundVolume);
  if (Sounds) Sounds->PlaySound("SND_DEAL");
}

void TfrmOptions::MusicVolume(bool up) {
  if (!Settings) return;
  Settings->optMusicVolume = VolumeStep(Settings->optMusicVolume, up);
  PbMusicVolume->SetPosition(Settings->optMusicVolume);
  // The piece takes the new level, but plays again only if music is switched on.
  RestartMusic(Settings->optMusicVolume, Settings->optMusicEnabled);
}

void TfrmOptions::CardEffectsClicked() {
  if (Settings) Settings->optCardEffects = !CbCardsEffects->Checked();
}

void TfrmOptions::TrainingClicked() {
  TTrainingStore* training = TrainingStore();
  if (!training || !Players || !Players->CurrentPlayer) return;
  // The training flag is stored for the current player's name and saved at once, not when the
  // window closes.
  training->SetTraining(Players->CurrentPlayer->PlayerName, CbTraining->Checked());
  training->Save();
}

int32_t ShowOptionsWindow() {
  // Returns the window's modal result, or mrNone when there is no main scene.
  return ShowModalWindow<TfrmOptions>();
}

}  // namespace lx
