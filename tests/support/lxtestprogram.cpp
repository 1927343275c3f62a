/*
 * Runs the whole program headless as a scripted scenario. TLxScratchInstall copies dist into a
 * temp folder, and PrepareAutoLogin and BankOf write and read its settings and players file.
 * TLxTestProgram opens a headless window through the startup options, queues steps with Then, and
 * in Run steps a TScenarioAnim once per frame. Each frame runs at most one ready step, in order,
 * and the program is terminated after the frame limit, with Stuck naming what never came. Input
 * helpers only push events, and Find searches the showing controls.
 */
#include "support/lxtestprogram.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/mainform.h"
#include "base/lxfiles.h"
#include "gui/lxanims.h"
#include "gui/lxclasses.h"
#include "gui/lxscene.h"
#include "persistence/lxsettings.h"
#include "persistence/playersunit.h"
#include "screens/debugform.h"
#include "support/lxpng.h"

namespace lx::test {

namespace {

// The scenario's hook into the frame loop: stepped once per rendered frame, in every nested
// loop too.
class TScenarioAnim : public TLxAnim {
 public:
  // Limit is the number of counted frames after which the program is forced to end.
  TScenarioAnim(TLxTestProgram& test, int32_t limit) : Test(test), Limit(limit) {
    WaitForEnd = false;
  }
  void Process() override {
    // Frames drawn by RenderPicture are not counted and run no steps.
    if (Test.Rendering) return;  // the frame SavePng draws
    ++Test.Frames;
    if (Test.EveryFrame) Test.EveryFrame();
    // Done is advanced before Act runs, so frames rendered inside Act's nested loops move on to
    // the next step instead of repeating this one.
    if (Test.Done < Test.Steps.size() && Test.Steps[Test.Done].Ready()) {
      const size_t step = Test.Done++;
      Test.Steps[step].Act();
    }
    // A scenario that is through but leaves the program running is stuck as well.
    if (Test.Frames >= Limit && frmMain && !frmMain->Terminated()) {
      Test.Stuck = Test.Done < Test.Steps.size() ? Test.Steps[Test.Done].What
                                                 : std::string("the end of the program");
      frmMain->Terminate();
    }
  }
  TLxTestProgram& Test;
  int32_t Limit;
};

// Searches depth first and returns the first showing control with the name. A hidden match is
// skipped, but its children are still searched.
TLxCustomControl* FindShowing(TLxCustomControl* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->Name() == name && root->IsShowing()) return root;
  for (int32_t i = 0; i < root->ControlCount(); ++i)
    if (TLxCustomControl* found = FindShowing(root->Controls(i), name)) return found;
  return nullptr;
}

}  // namespace

TLxScratchInstall::TLxScratchInstall() {
  char pattern[] = "/tmp/lxprogram-XXXXXX";
  const char* made = mkdtemp(pattern);
  Root = std::string(made ? made : "/tmp/lxprogram-failed") + "/";
  ForceDirectories(Root + "systmp/");
  namespace fs = std::filesystem;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(TESSARO_DIST_DIR), ec))
    if (entry.is_directory())
      fs::copy(entry.path(), Root + entry.path().filename().string(), fs::copy_options::recursive,
               ec);
}

TLxScratchInstall::~TLxScratchInstall() {
  std::error_code ec;
  std::filesystem::remove_all(Root, ec);
}

void TLxScratchInstall::Put(const std::string& relativePath, const std::string& bytes) const {
  const std::string path = Root + relativePath;
  ForceDirectories(path.substr(0, path.find_last_of('/') + 1));
  // Writes directly, not atomically, after creating the parent folders.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string TLxScratchInstall::Read(const std::string& relativePath) const {
  // A missing file reads as an empty string.
  return ReadWholeFile(Root + relativePath).value_or(std::string());
}

bool TLxScratchInstall::Exists(const std::string& relativePath) const {
  return FileExists(Root + relativePath);
}

// Saves settings that log the named player in automatically, creates the Players folder with a
// placeholder file, then saves a players file holding just this player with the given bank.
void PrepareAutoLogin(const TLxScratchInstall& install, const std::string& name, uint32_t bank) {
  TLxSetting settings(install.Root, install.Root + "systmp");
  settings.optAutoLoginPlayerName = name;
  settings.Save();
  install.Put("Players/.keep", "");
  TLxPlayers players;
  players.FileName = settings.PlayersFile;
  players.AddPlayer(name, "", "Ada", "Lovelace", 0);
  // Item 0 is the player just added to the fresh list.
  players.Items(0)->Bank = bank;
  players.Save();
}

uint32_t BankOf(const TLxScratchInstall& install, const std::string& name) {
  TLxPlayers players;
  // A missing player gives 0, the same as a real bank of 0.
  players.FileName = install.Root + "Players/players.xml";
  players.Load();
  const TLxPlayer* player = players.FindPlayer(name);
  return player ? player->Bank : 0;
}

namespace {

TLxStartupOptions HeadlessOptions(TLxHeadlessWindow*& window) {
  TLxStartupOptions options;
  options.DummyAudio = true;
  // The lambda writes the window it makes into the caller's pointer, so TLxTestProgram::Window is
  // set only when the program opens its window.
  options.OpenWindow = [&window](const std::string&, bool, bool, std::string&) {
    auto made = std::make_unique<TLxHeadlessWindow>();
    made->ActivateWhenIdle = true;
    window = made.get();
    return std::unique_ptr<TLxWindow>(std::move(made));
  };
  return options;
}

TLxStartupOptions OptionsFor(const TLxScratchInstall& install, TLxHeadlessWindow*& window) {
  TLxStartupOptions options = HeadlessOptions(window);
  options.AppFolder = install.Root;
  options.SystemTempFolder = install.Root + "systmp";
  options.WorkingFolder = install.Root;
  return options;
}

}  // namespace

TLxTestProgram::TLxTestProgram(const TLxScratchInstall& install)
    : Program(OptionsFor(install, Window)) {}

TLxTestProgram::TLxTestProgram() : Program(HeadlessOptions(Window)) {}

TLxTestProgram::~TLxTestProgram() = default;

TLxTestProgram& TLxTestProgram::Then(const std::string& what, std::function<bool()> ready,
                                     std::function<void()> act) {
  Steps.push_back({what, std::move(ready), std::move(act)});
  return *this;
}

// Runs the frame loop with the scenario hooked in, but only if the program showed its window.
// Returns 0 if it was shown and 1 if not.
int TLxTestProgram::Run(int32_t frameLimit) {
  Program.Create();
  // The headless game keeps the developer's debug window in memory.
  if (frmDebug) frmDebug->UseRealWindow = false;
  const bool shown = Program.Show();
  if (shown && Program.Main()) {
    TScenarioAnim scenario(*this, frameLimit);
    scenario.Start();
    Program.Main()->Run();
    scenario.Stop();
  }
  // The program owns the window, so the pointer is cleared once the program is destroyed.
  Program.Destroy();
  Window = nullptr;
  return shown ? 0 : 1;
}

// Input sent before the window opens, or after Run ends, is dropped.
void TLxTestProgram::Click(int32_t x, int32_t y) {
  if (Window) Window->PushClick(x, y);
}

void TLxTestProgram::MoveTo(int32_t x, int32_t y) {
  if (Window) Window->PushMouse(TLxEventKind::MouseMove, x, y);
}

void TLxTestProgram::Key(uint16_t key, uint8_t shift) {
  if (Window) Window->PushKey(key, shift);
}

void TLxTestProgram::Type(const std::string& text) {
  if (!Window) return;
  TLxEvent e;
  e.Kind = TLxEventKind::TextInput;
  e.Text = text;
  Window->Push(e);
}

void TLxTestProgram::Close() {
  if (!Window) return;
  TLxEvent e;
  e.Kind = TLxEventKind::Quit;
  Window->Push(e);
}

TLxCustomControl* TLxTestProgram::Find(const std::string& name) const {
  return FindShowing(frmMain ? frmMain->MainScene : nullptr, name);
}

bool TLxTestProgram::Showing(const std::string& name) const {
  return Find(name) != nullptr;
}

// The returned check turns true once the control has been showing for the given number of frames
// without a break. For example, first seen at frame 10 with frames = 3, it holds from frame 13.
// Hiding the control restarts the count, and the shared pointer keeps this state shared among
// copies of the check.
std::function<bool()> TLxTestProgram::ShownFor(const std::string& name, int64_t frames) {
  auto since = std::make_shared<int64_t>(-1);  // the frame it was first seen, -1 while hidden
  return [this, name, frames, since] {
    if (!Showing(name)) {
      *since = -1;
      return false;
    }
    if (*since < 0) *since = Frames;
    return Frames >= *since + frames;
  };
}

// Clicks the centre of the control's box. Nothing happens if no such control is showing.
void TLxTestProgram::ClickControl(const std::string& name) {
  if (TLxCustomControl* c = Find(name))
    Click(c->Left() + c->Width() / 2, c->Top() + c->Height() / 2);
}

std::string TLxTestProgram::SavePng(const std::string& name) {
  const std::string path = std::string(TESSARO_TEST_OUTPUT_DIR) + "/" + name;
  WritePicture(path);
  return path;
}

bool TLxTestProgram::WritePicture(const std::string& path) {
  ForceDirectories(path.substr(0, path.find_last_of('/') + 1));
  const std::vector<TLxColor> pixels = RenderPicture();
  // Returns false if no picture could be read or the PNG could not be written.
  return !pixels.empty() &&
         WritePng(path, Window->Device().Width(), Window->Device().Height(), pixels);
}

std::vector<TLxColor> TLxTestProgram::RenderPicture() {
  // This frame's picture is not drawn yet while the steps run: draw a whole frame now and read
  // it back once it is presented.
  Rendering = true;
  if (frmMain) frmMain->RenderNow();
  Rendering = false;
  std::vector<TLxColor> pixels;
  // An empty result means there was no window or its pixels could not be read.
  if (!Window || !Window->Device().ReadPixels(pixels)) pixels.clear();
  return pixels;
}

}  // namespace lx::test
