/*
 * Builds the program's managers in a fixed order, publishes each through its global pointer and
 * tears them down in reverse. Run drives the sequence Create, Show, the main window's message
 * loop, then Destroy. When the engine fails to initialize, creation stops early, and Show reports
 * the failure and returns false, so the loop is skipped. The callbacks wired here reach other
 * objects only through the globals and check them for null, because Destroy clears those globals
 * one by one. The start timer armed last fires once from the message loop to run the intro and the
 * sign-in.
 */
#include "app/startup.h"

#include <chrono>
#include <exception>
#include <utility>

#include "app/mainform.h"
#include "base/lxerror.h"
#include "base/lxfiles.h"
#include "base/lxforcing.h"
#include "base/lxlog.h"
#include "base/lxrandom.h"
#include "gamecore/lxgamemanager.h"
#include "gui/lxpopup.h"
#include "gui/lxscene.h"
#include "persistence/lxapplication.h"
#include "persistence/lxcasinomanager.h"
#include "persistence/lxcityunit.h"
#include "persistence/lxsettings.h"
#include "persistence/playersunit.h"
#include "platform/lxplatform.h"
#include "poker/poker.h"
#include "poker/pokerdeck.h"
#include "screens/aboutform.h"
#include "screens/analysisform.h"
#include "screens/creditform.h"
#include "screens/debugform.h"
#include "screens/highscoreform.h"
#include "screens/loaderunit.h"
#include "screens/mainroomunit.h"
#include "screens/modalwindow.h"
#include "screens/navigationscene.h"
#include "screens/navigationunit.h"
#include "screens/optionsform.h"
#include "screens/profileform.h"
#include "screens/statisticsform.h"
#include "shell/lxaudio.h"
#include "shell/lxcore.h"
#include "shell/lxresources.h"
#include "slots/lxreel.h"
#include "slots/slots.h"
#include "slots/slotsetup.h"

namespace lx {

namespace {

// The statistics of the casino entered and of the machine open, as the window shows them.
void ShowCurrentStatistics() {
  // Each argument is null when no main window exists, for example before creation or after the
  // shut-down.
  ShowStatisticsWindow(frmMain ? frmMain->CurrentCasino : nullptr,
                       frmMain ? frmMain->CurrentGame : nullptr);
}

// The profile window; the lobby shows a new name or bank at once.
void EditProfile() {
  // Only an OK result refreshes the lobby; a cancelled dialog or a missing main room leaves it as
  // it is.
  if (ShowProfileWindow() == mrOk && MainRoom) MainRoom->ShowPlayer();
}

}  // namespace

namespace {

// Milliseconds from the end of creation until StartTimer runs; until then the message loop keeps
// handling events and rendering frames.
constexpr uint32_t StartTimerMs = 200;

// Runs one step of the shut-down; an exception ends the handler there, as in the create handler.
void LogError(const std::exception& e) {
  Log(std::string("ERROR: ") + e.what());
}

}  // namespace

std::string MainCaption(const std::string& title, bool devMode) {
  // Outside developer mode the caption is the title unchanged.
  if (!devMode) return title;
  return title + " BETA - X$%^@*(@^%{}@<>?@# - Fear and Loathing in Las Vegas" + " (" +
         "2005/05/06 01:00:05" + ")";
}

TLxStartup::TLxStartup(TLxStartupOptions options) : FOptions(std::move(options)) {}

TLxStartup::~TLxStartup() {
  // Nothing to free when Create never ran; after Run's own Destroy, FDestroyed prevents a second
  // pass.
  if (FCreated && !FDestroyed) Destroy();
}

int TLxStartup::Run() {
  Create();
  const bool shown = Show();
  // The loop runs only when Show succeeded and the main window exists; Destroy runs in every case,
  // and a failed Show gives exit code 1.
  if (shown && FMain) FMain->Run();
  Destroy();
  return shown ? 0 : 1;
}

void TLxStartup::Create() {
  // Set before any manager exists, so the destructor shuts down whatever was built even when
  // creation is cut short.
  FCreated = true;
  try {
    CreateManagers();
  } catch (const std::exception& e) {
    // Logged and swallowed: the managers made so far stay, the later globals stay null, and Show
    // decides whether the program goes on.
    LogError(e);
  } catch (const ELxTerminated&) {
    // A termination request while starting: the loop ends at once and the shut-down runs.
  }
}

void TLxStartup::CreateManagers() {
  // Settings come first because the folders and options of every later manager are read from them.
  FSettings = FOptions.AppFolder.empty()
                  ? std::make_unique<TLxSetting>()
                  : std::make_unique<TLxSetting>(FOptions.AppFolder, FOptions.SystemTempFolder);
  Settings = FSettings.get();
  // The players file's folder is not part of the installation: a first start makes it.
  ForceDirectories(Settings->PlayersFile.substr(0, Settings->PlayersFile.find_last_of('/') + 1));

  FAppInfo = FOptions.WorkingFolder.empty()
                 ? std::make_unique<TLxApplicationInfo>()
                 : std::make_unique<TLxApplicationInfo>(FOptions.WorkingFolder);
  AppInfo = FAppInfo.get();
  FCaption = MainCaption(AppInfo->Title, AppInfo->DevMode);
  FDebug = std::make_unique<TfrmDebug>(AppInfo->DevMode);
  frmDebug = FDebug.get();
  // The debug window's forcing lists reach the deal and the reels in developer mode only.
  if (AppInfo->DevMode) {
    PokerForcedHand = [] { return ForcedHand(); };
    ForcedReelPattern = [] { return ForcedReels(); };
  }

  // One seeding for the whole run, from the high-resolution clock.
  RandSeed =
      static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());

  FGameManager = std::make_unique<TLxGameManager>();
  GameManager = FGameManager.get();
  // The game manager must exist before the casinos load, since the lookup resolves game ids
  // through the global GameManager.
  FCasinoManager = std::make_unique<TLxCasinoManager>(
      Settings->CasinosFolder, Settings->UserCasinosFolder,
      [](const std::string& id) { return GameManager ? GameManager->FindByIDStr(id) : nullptr; });
  CasinoManager = FCasinoManager.get();
  FResourceManager = std::make_unique<TLxResourceManager>();
  ResourceManager = FResourceManager.get();

  // The window keeps its designed position in developer mode and full screen.
  const bool centred = !AppInfo->DevMode && !Settings->optFullScreen;
  std::string error;
  if (FOptions.OpenWindow)
    FWindow = FOptions.OpenWindow(FCaption, Settings->optVSync, centred, error);
  // Creation continues without a window; the engine's initialization then decides whether the
  // program can run.
  if (!FWindow && !error.empty()) Log("ERROR: " + error);
  if (FWindow) FWindow->SetCaption(FCaption);

  FEngine = std::make_unique<TLxEngine>(FWindow.get(), Settings->optVSync);
  Engine = FEngine.get();
  // The drawing size is fixed at 800 by 600, and the full-screen mode is chosen before Initialize.
  Engine->Width = 800;
  Engine->Height = 600;
  Engine->SetFullScreen(Settings->optFullScreen);
  Engine->ResourceManager = ResourceManager;
  Engine->Initialize();
  // On failure there are no sounds, main window, players or navigation; Show reports it.
  if (!Engine->Initialized) return;

  try {
    FSounds = std::make_unique<TLxSounds>(FOptions.DummyAudio);
  } catch (const ELxError& e) {
    // No audio device: the game goes on silent rather than without a screen.
    LogError(e);
    FSounds = std::make_unique<TLxSounds>(true);
  }
  Sounds = FSounds.get();

  // The main window needs the window and the engine, so it is built after both; it then serves as
  // Host and AppServices for everything created below.
  FMain = std::make_unique<TfrmMain>(FWindow.get());
  frmMain = FMain.get();
  Host = frmMain;
  AppServices = frmMain;
  frmMain->DevMode = AppInfo->DevMode;
  InstallCreditWindow();
  InstallAnalysisWindow();
  frmMain->MainScene->SetName("MAINSCENE");

  FPlayers = std::make_unique<TLxPlayers>();
  Players = FPlayers.get();
  Players->FileName = Settings->PlayersFile;
  // The players file's folder was made near the start, so a first run can save into it later.
  Players->Load();

  FCity = std::make_unique<TLxCity>();
  City = FCity.get();
  City->OnSetCurrentCasino = [](TLxCasino* casino) {
    if (frmMain) frmMain->CurrentCasino = casino;
  };
  // Captures this; Destroy frees the city before the startup object goes, so the capture is never
  // used afterwards.
  City->OnShowMainRoom = [this] { ShowMainRoom(); };

  FNavigation = std::make_unique<TNavigation>();
  Navigation = FNavigation.get();
  TNavigation::TServices& bar = Navigation->Services;
  bar.CurrentGame = [] { return MainRoom ? MainRoom->CurrentGame() : nullptr; };
  bar.LeaveGame = [] {
    if (MainRoom) MainRoom->LeaveGame();
  };
  bar.ShowAbout = [] { ShowModalWindow<TfrmAbout>(); };
  bar.ShowProfile = [] { EditProfile(); };
  bar.ShowOptions = [] { ShowOptionsWindow(); };
  bar.ShowAnalysis = [] { ShowAnalysisOf(MainRoom ? MainRoom->CurrentGame() : nullptr); };
  bar.ShowHallOfFame = [] { ShowHighScoreWindow(); };
  bar.ShowStatistics = [] { ShowCurrentStatistics(); };
  // Menus and drop-down lists close through their own pop-up interface.
  frmMain->OnClosePopup = [](TLxCustomControl* popup) { ClosePopup(popup); };
  bar.CloseProgram = [] {
    if (frmMain) frmMain->Terminate();
  };
  frmMain->OnHint = [](const std::string& hint) {
    if (Navigation) Navigation->ShowHint(hint);
  };
  Navigation->Scene->LoadTheme(Settings->ThemeName);
  Navigation->Show();

  // When a handler or animation step is abandoned, the games left behind are freed through the
  // main room.
  frmMain->OnAbandoned = [] {
    if (MainRoom) MainRoom->FreeLeftGames();
  };
  // Armed last, after every hook that the intro and the sign-in may use has been set.
  frmMain->EnableStartTimer(StartTimerMs, [this] { StartTimer(); });
}

bool TLxStartup::Show() {
  // Both a creation stopped before the engine and a failed initialization end here.
  if (!Engine || !Engine->Initialized) {
    const std::string text = "Cannot initialize DirectX.";
    if (FWindow) {
      FWindow->ShowError(FCaption, text);
    } else if (FOptions.ShowError) {
      // Uses a fixed fallback title when no caption was built.
      FOptions.ShowError(FCaption.empty() ? std::string("Tessaro Casino") : FCaption, text);
    }
    return false;
  }
  // The debug window opens only in windowed developer mode.
  if (AppInfo && AppInfo->DevMode && !Engine->IsFullScreen() && FDebug) FDebug->Show();
  // False when the engine works but creation stopped before the main window.
  return FMain != nullptr;
}

void TLxStartup::StartTimer() {
  // Developer mode skips the intro; the RunIntro member, when set, replaces the installed intro.
  if (AppInfo && !AppInfo->DevMode) {
    if (RunIntro) {
      RunIntro();
    } else {
      lx::RunIntro();
    }
  }
  // Auto-login is tried only when nobody is signed in yet.
  if (Players && !Players->CurrentPlayer && frmMain) frmMain->SignIn(true);
}

void TLxStartup::ShowMainRoom() {
  // The main room is built on first entry and kept; later calls only enter it again.
  if (!FMainRoom) {
    FMainRoom = std::make_unique<TMainRoom>(frmMain ? frmMain->CurrentCasino : nullptr);
    MainRoom = FMainRoom.get();
    TMainRoom::TServices& services = MainRoom->Services;
    // Video poker groups get TPoker, slot machine groups get TSlots, and any other group or none
    // gets null.
    services.CreateMachine = [](TGameInfo& info) -> std::unique_ptr<TLxGame> {
      if (info.Group && info.Group->GroupID == GroupVideoPoker)
        return std::make_unique<TPoker>(&info);
      if (info.Group && info.Group->GroupID == GroupSlotMachines)
        return std::make_unique<TSlots>(&info);
      return nullptr;
    };
    services.ShowAbout = [] { ShowModalWindow<TfrmAbout>(); };
    services.ShowProfile = [] { EditProfile(); };
    services.ShowOptions = [] { ShowOptionsWindow(); };
    services.ShowStatistics = [] { ShowCurrentStatistics(); };
    services.EnterDefaultCasino = [] {
      if (City) City->EnterDefaultCasino();
    };
    services.OnCurrentGame = [](TLxGame* game) {
      if (frmMain) frmMain->CurrentGame = game;
    };
    services.UpdateNavigation = [](bool reloadTheme) {
      if (!Navigation) return;
      if (reloadTheme && Settings) Navigation->Scene->LoadTheme(Settings->ThemeName);
      Navigation->UpdateButtons();
    };
  }
  MainRoom->EnterRoom();
}

void TLxStartup::Destroy() {
  if (FDestroyed) return;
  FDestroyed = true;
  try {
    // Without an initialized engine, creation stopped before these objects existed, so only the
    // earlier managers are freed below.
    if (Engine && Engine->Initialized) {
      if (MainRoom) {
        // Left first, so its credit and data are settled before the players and casinos are saved
        // further down.
        MainRoom->LeaveGameAtExit();
        MainRoom = nullptr;
        FMainRoom.reset();
      }
      FCity.reset();
      City = nullptr;
      // The hint handler is cleared before the navigation bar it forwards to is freed.
      if (frmMain) frmMain->OnHint = nullptr;
      Navigation = nullptr;
      FNavigation.reset();
      if (Players) {
        Players->Logout();
        Players->Save();
      }
      FPlayers.reset();
      Players = nullptr;
      FCasinoManager.reset();  // saves every casino
      CasinoManager = nullptr;
      FGameManager.reset();
      GameManager = nullptr;
      Host = nullptr;
      AppServices = nullptr;
      // The globals are cleared before the main window is freed, because its destructor tears down
      // the whole control tree.
      frmMain = nullptr;
      FMain.reset();  // the main scene, every scene and control, the animation list
      Sounds = nullptr;
      FSounds.reset();
    }
    Engine = nullptr;
    FEngine.reset();
    FWindow.reset();
    ResourceManager = nullptr;
    FResourceManager.reset();
    AppInfo = nullptr;
    FAppInfo.reset();
    frmDebug = nullptr;
    FDebug.reset();  // writes the log file in developer mode
    // Settings are saved last, after every manager that might still change them is gone.
    if (Settings) Settings->Save();
    Settings = nullptr;
    FSettings.reset();
  } catch (const std::exception& e) {
    // A failing step ends this ordered pass; the members still held are freed with the startup
    // object, and the globals are cleared below so none of them points at a freed object.
    LogError(e);
  }
  // Whatever a failed step left is freed in reverse creation order; the globals must not
  // outlive their objects.
  MainRoom = nullptr;
  Navigation = nullptr;
  City = nullptr;
  Players = nullptr;
  CasinoManager = nullptr;
  GameManager = nullptr;
  Host = nullptr;
  AppServices = nullptr;
  frmMain = nullptr;
  Sounds = nullptr;
  Engine = nullptr;
  ResourceManager = nullptr;
  AppInfo = nullptr;
  frmDebug = nullptr;
  Settings = nullptr;
}

}  // namespace lx
