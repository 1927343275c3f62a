// The options, credit, hall of fame and about windows, driven by clicks on the headless game,
// and the intro and the loading screen.
#include <gtest/gtest.h>

#include "base/lxfiles.h"
#include "base/lxlog.h"
#include "gamecore/lxgamemanager.h"
#include "gui/lxcheckbox.h"
#include "gui/lxcontrols.h"
#include "gui/lxlistbox.h"
#include "gui/lxmessageframe.h"
#include "gui/lxprogressbar.h"
#include "persistence/lxtraining.h"
#include "screens/aboutform.h"
#include "screens/creditform.h"
#include "screens/highscoreform.h"
#include "screens/loaderscene.h"
#include "screens/loaderunit.h"
#include "screens/optionsform.h"
#include "screens_fixture.h"
#include "shell/lxaudio.h"

namespace lx::test {
namespace {

// Frames for a window to fade in before its controls can be clicked.
constexpr int32_t FadedIn = 40;

// Steps a volume by ten and clamps it to 0..100 without rounding to tens: 89 up gives 99, 95 up
// stops at 100, 11 down gives 1 and 5 down stops at 0.
TEST(VolumeStep, StopsAtTheEndsAndMovesByTen) {
  struct TCase {
    int32_t Value;
    bool Up;
    int32_t Result;
  };
  for (const TCase& c :
       {TCase{95, true, 100}, TCase{100, true, 100}, TCase{50, true, 60}, TCase{89, true, 99},
        TCase{5, false, 0}, TCase{11, false, 1}, TCase{10, false, 0}, TCase{0, false, 0}})
    EXPECT_EQ(VolumeStep(c.Value, c.Up), c.Result) << c.Value << (c.Up ? " up" : " down");
}

// Starts from known settings, changes every option by clicks, and checks both the moments in
// between and what Close saves.
TEST(OptionsWindow, EveryOptionChangedByClicksIsWrittenToSettings) {
  TScreensApp app;
  Settings->optSoundEnabled = false;
  Settings->optSoundVolume = 95;
  Settings->optMusicEnabled = true;
  Settings->optMusicVolume = 50;
  Settings->optCardEffects = true;
  Settings->optFullScreen = false;
  auto* options = new TfrmOptions(app.Main->MainScene);
  EXPECT_FALSE(options->CbSoundEnabled->Checked());
  EXPECT_TRUE(options->CbMusicEnabled->Checked());
  EXPECT_FALSE(options->CbCardsEffects->Checked());  // Fast Play is the opposite of the effects
  EXPECT_EQ(options->PbSoundVolume->Position(), 95);
  EXPECT_EQ(options->PbMusicVolume->Position(), 50);

  std::vector<std::string> asked;
  // These start at true and zero so that a step that never ran fails the checks below.
  bool boxAfterNo = true, fullAfterNo = true;
  int32_t soundAfterTwoUps = 0, soundVolumePlayed = 0;
  auto script = app.Script();
  // Sound goes on, then two steps up take 95 to 100 and hold it there, and one step down leaves
  // 90.
  script->At(FadedIn, [&] { app.ClickOn(options->CbSoundEnabled); })
      .At(FadedIn + 8, [&] { app.ClickOn(options->BtnSoundUp); })
      .At(FadedIn + 16, [&] { app.ClickOn(options->BtnSoundUp); })
      .At(FadedIn + 24,
          [&] {
            soundAfterTwoUps = Settings->optSoundVolume;
            const auto& history = Sounds->SoundEngine->History();
            // An empty history leaves 0, so the check fails instead of reading from an empty
            // vector.
            if (!history.empty()) soundVolumePlayed = history.back().Volume;
            app.ClickOn(options->BtnSoundDown);
          })
      .At(FadedIn + 32, [&] { app.ClickOn(options->BtnMusicUp); })
      .At(FadedIn + 40, [&] { app.ClickOn(options->CbCardsEffects); })
      .At(FadedIn + 48, [&] { app.ClickOn(options->CbMusicEnabled); })
      .At(FadedIn + 56, [&] { app.ClickOn(options->CbFullScreen); })
      .At(FadedIn + 120,
          [&] {
            // Music up takes 50 to 60, the cards box ticks Fast Play and so turns the effects off,
            // music goes off, and ticking full screen asks for confirmation. This step comes well
            // after the eight-frame rhythm and answers No.
            auto* box = app.Find<TframeMessage>();
            ASSERT_NE(box, nullptr);
            asked.push_back(box->MessageLabel->Caption());
            app.ClickOn(box->BtnNo);
          })
      .At(FadedIn + 128,
          [&] {
            // After No the box is unticked again and the engine stays windowed; the next click
            // asks once more and is answered Yes.
            boxAfterNo = options->CbFullScreen->Checked();
            fullAfterNo = Engine->IsFullScreen();
            app.ClickOn(options->CbFullScreen);
          })
      .At(FadedIn + 190,
          [&] {
            auto* box = app.Find<TframeMessage>();
            ASSERT_NE(box, nullptr);
            asked.push_back(box->MessageLabel->Caption());
            app.ClickOn(box->BtnYes);
          })
      .At(FadedIn + 198, [&] { app.Shoot("options"); })
      .At(FadedIn + 199, [&] {
        app.Developed();
        app.ClickOn(options->BtnClose);
      });
  script->Start();
  // Closing with the close button returns mrNone.
  EXPECT_EQ(options->ShowModal(), mrNone);
  EXPECT_FALSE(script->Overran);
  delete options;

  EXPECT_EQ(soundAfterTwoUps, 100);
  EXPECT_EQ(soundVolumePlayed, 100);  // the test sound at the new volume
  EXPECT_EQ(asked,
            (std::vector<std::string>{"Go to fullscreen mode ?", "Go to fullscreen mode ?"}));
  EXPECT_FALSE(boxAfterNo);
  EXPECT_FALSE(fullAfterNo);
  EXPECT_TRUE(Engine->IsFullScreen());

  // What Close wrote.
  TLxSetting stored(app.Root, app.Root + "systmp");
  // Loaded apart from the live Settings, so the values checked are the ones Close stored.
  stored.Load();
  EXPECT_TRUE(stored.optSoundEnabled);
  // 90 and 60 are the volumes after the clicks: 100 down one step, and 50 up one.
  EXPECT_EQ(stored.optSoundVolume, 90);
  EXPECT_EQ(stored.optMusicVolume, 60);
  EXPECT_FALSE(stored.optMusicEnabled);
  EXPECT_FALSE(stored.optCardEffects);
  EXPECT_TRUE(stored.optFullScreen);
}

// A music volume step stops the current piece, gives it the new volume and plays it again, also
// when the music is switched off.
TEST(OptionsWindow, MusicVolumeStepsReplayTheCurrentPieceAtTheNewVolumeOnlyWhileMusicIsOn) {
  // Music is on at 50 with a piece playing, so CurrentMusic is set before the window opens.
  TScreensApp app;
  Settings->optMusicEnabled = true;
  Settings->optMusicVolume = 50;
  Sounds->PlayMusic(1);
  TLxSoundItem* music = Sounds->CurrentMusic;
  ASSERT_NE(music, nullptr);
  auto* options = new TfrmOptions(app.Main->MainScene);
  std::vector<int32_t> volumes, voices;
  // Records the volume of the last play in the engine's history and how many voices still play the
  // piece. When nothing new has been played, the last entry stays the one from the previous step.
  auto played = [&] {
    volumes.push_back(Sounds->SoundEngine->History().back().Volume);
    voices.push_back(Sounds->SoundEngine->PlayingVoices(music));
  };
  auto script = app.Script();
  script->At(FadedIn, [&] { app.ClickOn(options->BtnMusicUp); })
      .At(FadedIn + 8,
          [&] {
            played();
            app.ClickOn(options->CbMusicEnabled);  // off: the piece stops
          })
      .At(FadedIn + 16, [&] { app.ClickOn(options->BtnMusicDown); })
      .At(FadedIn + 24, [&] {
        played();
        // Closes the window directly, without its close button, so that ShowModal returns.
        options->Close();
      });
  script->Start();
  options->ShowModal();
  EXPECT_FALSE(script->Overran);
  delete options;
  // On: the piece plays again at 60. Off: it takes the new level and stays silent.
  EXPECT_EQ(volumes, (std::vector<int32_t>{60, 60}));
  // The second 60 is still the replay from the first step, as no play was added while the music
  // was off, yet the piece's own volume has taken the new 50.
  EXPECT_EQ(voices, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(music->Volume, 50);
}

// Anna's bank of 1500 covers one transfer of 1000 but not a second.
TEST(CreditWindow, MovesTheBankIntoTheMachineAndRefusesWhatTheBankLacks) {
  TScreensApp app;
  TLxGameManager catalog;
  TPlainGame game(catalog.FindByIDStr("LXG_VP_JACKSORBETTER"));
  TLxPlayer* player = app.SignIn("ANNA", 1500);
  // AddCredit does not return until the credit window is closed, so the script reaches the window
  // through app.Find. The window is installed before AddCredit and removed after it returns.
  InstallCreditWindow();
  std::string refusal;
  std::string bankShown, creditShown, title;
  auto script = app.Script();
  script
      ->At(FadedIn,
           [&] {
             auto* credit = app.Find<TfrmCredit>();
             ASSERT_NE(credit, nullptr);
             title = credit->LblGameTitle->Caption();
             app.ClickOn(credit->BtnAdd1000);
           })
      .At(FadedIn + 8,
          [&] {
            auto* credit = app.Find<TfrmCredit>();
            bankShown = credit->LblBankV->Caption();
            creditShown = credit->LblCreditV->Caption();
            // This second transfer would need 1000 from a bank of 500, so the refusal box opens
            // and is answered with Ok.
            app.ClickOn(credit->BtnAdd1000);
          })
      .At(FadedIn + 70, [&] { app.Shoot("credit_refused"); })
      .At(FadedIn + 71,
          [&] {
            app.Developed();
            auto* box = app.Find<TframeMessage>();
            ASSERT_NE(box, nullptr);
            refusal = box->MessageLabel->Caption();
            app.ClickOn(box->BtnOk);
          })
      .At(FadedIn + 80, [&] { app.Shoot("credit"); })
      .At(FadedIn + 81, [&] {
        app.Developed();
        app.ClickOn(app.Find<TfrmCredit>()->BtnClose);
      });
  script->Start();
  game.AddCredit();
  EXPECT_FALSE(script->Overran);
  RemoveCreditWindow();

  EXPECT_EQ(title, "JACKS OR BETTER 9/6");
  EXPECT_EQ(bankShown, "500");
  EXPECT_EQ(creditShown, "1000");
  EXPECT_EQ(refusal, "You don't have enought money to add 1000!");
  // Only the first transfer moved money: the bank is 1500 - 1000, and the machine holds 1000,
  // which is also counted as credit in.
  EXPECT_EQ(player->Bank, 500u);
  EXPECT_EQ(game.Data->Credit, 1000u);
  EXPECT_EQ(game.Data->CreditIn(), 1000u);
  EXPECT_EQ(app.Find<TfrmCredit>(), nullptr);  // freed by its opener
}

// Players are listed in creation order, not bank order, and ADAM's bank, the largest unsigned
// 32-bit value, is shown in full.
TEST(HallOfFame, ListsThePlayersInCreationOrderWithTheirBanks) {
  TScreensApp app;
  app.SignIn("ZOE", 250);
  app.SignIn("ADAM", 4294967295u);
  app.SignIn("MIA", 1000);
  auto* fame = new TfrmHighScore(app.Main->MainScene);
  ASSERT_EQ(fame->LbHighScore->Count(), 3);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"ZOE", "250"}, {"ADAM", "4294967295"}, {"MIA", "1000"}};
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(fame->LbHighScore->Items[i]->Caption, expected[static_cast<size_t>(i)].first);
    EXPECT_EQ(fame->LbHighScore->Items[i]->SubItems.at(0), expected[static_cast<size_t>(i)].second);
  }
  EXPECT_EQ(fame->LbHighScore->Column(0)->Caption, "PLAYER");
  EXPECT_EQ(fame->LbHighScore->Column(1)->Caption, "BANK");
  EXPECT_EQ(fame->Caption->Caption(), "HALL OF FAME");
  auto script = app.Script();
  script->At(FadedIn, [&] { app.Shoot("halloffame"); }).At(FadedIn + 4, [&] {
    app.Developed();
    app.ClickOn(fame->BtnClose);
  });
  script->Start();
  // This window's close button returns mrCancel.
  EXPECT_EQ(fame->ShowModal(), mrCancel);
  delete fame;
}

TEST(AboutWindow, ShowsTitleVersionAndTheInstalledHomePage) {
  TScreensApp app;
  auto* about = new TfrmAbout(app.Main->MainScene);
  EXPECT_EQ(about->LblAppTitle->Caption(), "Tessaro 2005 - Video Slots Edition");
  EXPECT_EQ(about->LblAppVersion->Caption(), "1.0.0");
  // The home page label shows the installed help index as a file link.
  EXPECT_EQ(about->LblAppHomePage->Caption(), "file://" + app.Root + "Help/index.html");
  EXPECT_EQ(about->Caption->Caption(), "ABOUT...");
  auto script = app.Script();
  script->At(FadedIn, [&] { app.Shoot("about"); })
      .At(FadedIn + 4,
          [&] {
            app.Developed();
            app.ClickOn(about->LblAppHomePage);
          })
      .At(FadedIn + 12, [&] { app.ClickOn(about->BtnClose); });
  script->Start();
  EXPECT_EQ(about->ShowModal(), mrCancel);
  delete about;
  // Clicking the label passed exactly one document, AppInfo->HomePage, to the window to open.
  EXPECT_EQ(app.Window.OpenedDocuments, (std::vector<std::string>{AppInfo->HomePage}));
}

// The first run lets the intro fade in and hold, then ends it with a click; the second run clicks
// while the intro still fades in.
TEST(Intro, HoldsThePictureUntilAClickSkipsToTheFadeOut) {
  {
    TScreensApp app;
    TAnimIntro intro;
    TShot lit;
    int32_t phaseHeld = 0;
    auto script = app.Script(1000);
    script->At(100, [&] { app.Shoot("intro"); }).At(101, [&] {
      lit = app.Developed();
      phaseHeld = intro.Phase;
      app.Window.PushClick(400, 300);
    });
    script->Start();
    intro.Start();
    EXPECT_FALSE(script->Overran);
    EXPECT_EQ(phaseHeld, 2);  // faded in and holding
    // The picture: the gold title over the dark night sky.
    EXPECT_GT(ShareUnlike(lit, 200, 60, 400, 120, 0), 0.2);
    EXPECT_LT(ShareUnlike(lit, 0, 0, 800, 30, 0), 0.2);
  }
  {
    TScreensApp app;
    TAnimIntro intro;
    int32_t alphaAtClick = -1, alphaAfter = -1;
    auto script = app.Script(500);
    script->At(8, [&] {
      // Alpha is read at the click and again eight frames later.
      alphaAtClick = intro.Alpha;
      app.Window.PushClick(400, 300);
    });
    script->At(16, [&] { alphaAfter = intro.Alpha; });
    script->Start();
    // Counts only the frames the intro itself renders.
    const uint64_t before = app.Main->FramesRendered;
    intro.Start();
    EXPECT_FALSE(script->Overran);
    // Clicked while still fading in: the fade-out starts from that darkness.
    EXPECT_GT(alphaAtClick, 100);
    EXPECT_GT(alphaAfter, alphaAtClick);
    // Fewer than 40 frames in all shows that the click cut the intro short.
    EXPECT_LT(app.Main->FramesRendered - before, 40u);
  }
}

// The 39 labels make 40 themed controls in the scene, and loading must render one frame before
// them and one for each.
TEST(Loader, RendersAFrameBeforeAndOneForEveryThemedControl) {
  TScreensApp app;
  TLxScene target(app.Main->MainScene, "HELP");
  for (int32_t i = 0; i < 39; ++i) {
    auto* label = new TLxLabel(&target);
    label->SetName("LBL_" + std::to_string(i));
    target.AddControl(label);
  }
  ASSERT_EQ(target.ThemedCount(), 40);
  // What the loading screen shows in each frame.
  std::vector<std::string> names;
  auto script = app.Script();
  // Each frame records what the loading screen shows, while one exists.
  script->Every([&](int32_t) {
    if (auto* scene = app.Find<TLoaderScene>())
      names.push_back(scene->LblObjectName->Caption() + " " + scene->LblProgressV->Caption());
  });
  script->Start();
  const uint64_t before = app.Main->FramesRendered;
  LoadSceneWithLoader(target, "ZODAZ ARERO DOZADA");
  EXPECT_GE(app.Main->FramesRendered - before, 41u);
  ASSERT_GE(names.size(), 41u);
  // The first frame prepares the screen at 0 percent, the second the pictures, and the last the
  // displays at 100 percent.
  EXPECT_EQ(names.front(), "PREPARING THE SCREEN 0%");
  EXPECT_EQ(names[1], "PREPARING THE PICTURES 0%");
  EXPECT_EQ(names.back(), "PREPARING THE DISPLAYS 100%");
  // No control's own name reaches the player.
  for (const std::string& shown : names) EXPECT_EQ(shown.find('_'), std::string::npos) << shown;
  EXPECT_TRUE(target.Hidden);                    // showing it is the caller's
  EXPECT_EQ(app.Find<TLoaderScene>(), nullptr);  // freed with the loader
  // Stopped so that the frames drawn below add nothing to names.
  script->Stop();

  // The loading screen at work, as a picture.
  TLoader loader;
  // A second loader is shown, brought to the front and driven by hand for the saved picture. Its
  // caption names a kind of object rather than IMG_PAYTABLE.
  loader.Scene->Show();
  loader.Scene->BringToFront();
  loader.Scene->LblGameName->SetCaption("JACKS OR BETTER 9/6");
  loader.Scene->PbLoad->SetMax(40);
  loader.Progress(nullptr, 1, 26, "IMG_PAYTABLE");
  EXPECT_EQ(loader.Scene->LblObjectName->Caption(), "PREPARING THE PICTURES");
  EXPECT_EQ(loader.Scene->LblProgressV->Caption(), "66%");
  app.Frames(30);
  app.SavePng("loader");
}

}  // namespace
}  // namespace lx::test

namespace lx::test {
namespace {

// The training check box is the signed-in player's, kept in the training records.
TEST(OptionsWindow, TrainingModeIsKeptPerPlayerInTheTrainingRecords) {
  // Signs in Trainee and sets the stored mode to off, so the box opens unticked whatever was
  // stored before.
  TScreensApp app;
  app.SignIn("Trainee", 100);
  TrainingStore()->SetTraining("Trainee", false);
  auto* options = new TfrmOptions(app.Main->MainScene);
  ASSERT_TRUE(options->CbTraining->Visible());
  EXPECT_FALSE(options->CbTraining->Checked());
  auto script = app.Script();
  script->At(FadedIn, [&] { app.ClickOn(options->CbTraining); })
      .At(FadedIn + 8, [&] { app.Shoot("options_training"); })
      .At(FadedIn + 9, [&] {
        app.Developed();
        app.ClickOn(options->BtnClose);
      });
  script->Start();
  options->ShowModal();
  EXPECT_FALSE(script->Overran);
  delete options;
  // After Close, the live store holds the new mode.
  EXPECT_TRUE(TrainingStore()->Training("Trainee"));
  // A second store read from the same file shows the mode was written. It is found under the
  // lowercase name too, while another player's mode stays off.
  const TTrainingStore stored(TrainingStore()->FileName());
  EXPECT_TRUE(stored.Training("trainee"));
  EXPECT_FALSE(stored.Training("Someone else"));
  // Puts the mode back to off, as it was set at the start.
  TrainingStore()->SetTraining("Trainee", false);
}

}  // namespace
}  // namespace lx::test
