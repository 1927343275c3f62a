// The program in a real SDL window (run under Xvfb by the suite): it starts, draws the screen a
// player first sees, and ends cleanly when the desktop asks it to close.
#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/mainform.h"
#include "base/lxfiles.h"
#include "persistence/lxsettings.h"
#include "persistence/playersunit.h"
#include "platform/lxplatform.h"
#include "shell/lxbitmap.h"
#include "shell/lxcore.h"
#include "support/lxeveryframe.h"
#include "support/lxpng.h"
#include "support/lxtestprogram.h"

namespace lx {
namespace {

TEST(RealWindow, StartsShowsTheLoginWindowAndClosesOnRequest) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the suite runs this under Xvfb)";
  test::TLxScratchInstall install;
  {
    TLxSetting settings(install.Root, install.Root + "systmp");
    settings.Save();
    install.Put("Players/.keep", "");
    TLxPlayers players;
    players.FileName = settings.PlayersFile;
    players.AddPlayer("Xavier", "", "", "", 0);
  }
  TLxStartupOptions options;
  options.AppFolder = install.Root;
  options.SystemTempFolder = install.Root + "systmp";
  options.WorkingFolder = install.Root;
  options.DummyAudio = true;
  options.OpenWindow = [](const std::string& caption, bool vsync, bool centred,
                          std::string& error) {
    return CreateSdlWindow(caption, vsync, error, centred);
  };
  TLxStartup program(std::move(options));
  program.RunIntro = [] {};
  InstallTerminationSignals();
  ClearTerminationRequest();
  program.Create();
  ASSERT_TRUE(program.Show());
  const std::string shot = install.Root + "first.bmp";
  bool requested = false;
  // The program draws on its own; once the login window is up, one frame is written out before
  // it is presented, and then the desktop asks the program to end.
  int frames = 0, loginFrames = 0;
  test::TEveryFrame watch([&] {
    ++frames;
    if (frmMain && frmMain->GetInputRoot() != frmMain->GetMainScene()) ++loginFrames;
    if (!requested && loginFrames > 60) {
      Engine->PendingScreenShot = shot;
      requested = true;
    } else if (requested && FileExists(shot)) {
      std::raise(SIGTERM);
    } else if (frames > 3000) {
      frmMain->Terminate();
    }
  });
  program.Main()->Run();
  watch.Stop();
  program.Destroy();
  ClearTerminationRequest();

  TLxBitmap picture;
  const auto bytes = ReadWholeFile(shot);
  ASSERT_TRUE(bytes && DecodeBmp(*bytes, picture));
  ASSERT_EQ(picture.Width, 800);
  // The login window in the middle of the screen, drawn over a darkened picture: many distinct
  // colours there, not a black or blank window.
  std::set<TLxColor> colours;
  for (int y = 200; y < 400; y += 3)
    for (int x = 250; x < 550; x += 3)
      colours.insert(picture.Pixels[static_cast<size_t>(y) * 800 + x]);
  EXPECT_GT(colours.size(), 50u);
  const std::string out = std::string(TESSARO_BUILD_DIR) + "/test-output/game/";
  ForceDirectories(out);
  test::WritePng(out + "realwindow_login.png", 800, 600, picture.Pixels);
  // The clean end saved the players and the settings.
  EXPECT_NE(install.Read("Players/players.xml").find("Xavier"), std::string::npos);
  EXPECT_TRUE(install.Exists("settings.xml"));
}

// When the window draws with SDL's software renderer, its frames reach the window directly, not
// through an OpenGL texture that SDL would keep behind it (on a software rasteriser that copy
// cost three times the frame). SDL names that texture in the window's data.
TEST(RealWindow, SoftwareFramesGoStraightToTheWindow) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the suite runs this under Xvfb)";
  std::string error;
  auto window = CreateSdlWindow("frames", false, error);
  ASSERT_TRUE(window) << error;
  for (int i = 0; i < 3; ++i) {
    window->Device().Clear(0xFF204060);
    window->Device().Present();
  }
  SDL_Window* sdlWindow = nullptr;
  for (Uint32 id = 1; id < 100 && !sdlWindow; ++id) sdlWindow = SDL_GetWindowFromID(id);
  ASSERT_NE(sdlWindow, nullptr);
  SDL_Renderer* renderer = SDL_GetRenderer(sdlWindow);
  ASSERT_NE(renderer, nullptr);
  SDL_RendererInfo info{};
  ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0);
  if (std::string(info.name) != "software") GTEST_SKIP() << "drawn by " << info.name;
  EXPECT_EQ(SDL_GetWindowData(sdlWindow, "_SDL_WindowTextureData"), nullptr);
}

// With no display the program must not run on unseen: the start-up's failure path names the
// reason on standard error and the program ends with a failure status.
TEST(NoDisplay, TheProgramSaysSoAndEnds) {
  test::TLxScratchInstall install;
  const std::string program = install.Root + "tessaro";
  std::filesystem::copy_file(TESSARO_PROGRAM, program);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
        entry.rfind("SDL_VIDEODRIVER=", 0) == 0 || entry.rfind("ASAN_OPTIONS=", 0) == 0)
      continue;
    env.push_back(entry);
  }
  // SDL's libraries keep allocations until exit under the leak check.
  env.push_back("ASAN_OPTIONS=detect_leaks=0");
  env.push_back("SDL_AUDIODRIVER=dummy");
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string errors = install.Root + "stderr.txt";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::string arg0 = program;
  char* argv[] = {arg0.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), &files, nullptr, argv, envp.data()), 0);
  posix_spawn_file_actions_destroy(&files);
  int status = 0;
  bool ended = false;
  for (int i = 0; i < 600 && !ended; ++i) {
    ended = waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  EXPECT_TRUE(ended) << "the program ran on without a window";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
  EXPECT_NE(install.Read("stderr.txt").find("Cannot initialize DirectX."), std::string::npos)
      << install.Read("stderr.txt");
}

}  // namespace
}  // namespace lx
