/*
 * Keeps the debug console. The constructor copies the log so far into mDebug and adds a listener
 * that appends each new log line and repaints the native window when it exists. It also clears the
 * forced hand and reels and turns forcing on only in developer mode. Show creates that window on
 * first use, sharing mDebug and both cheat lists, and routes its selections to SelectCheatHand and
 * SelectCheatReels, which check the index and pass it to the forcing code. The other methods write
 * reports to the log or to files, and the destructor undoes the hooks, then saves the lines in
 * developer mode.
 */
#include "screens/debugform.h"

#include <functional>

#include "base/lxerror.h"
#include "base/lxfiles.h"
#include "base/lxforcing.h"
#include "base/lxlog.h"
#include "base/lxutils.h"
#include "gui/lxclasses.h"
#include "platform/lxdebugwindow.h"
#include "platform/lxprocess.h"
#include "shell/lxcore.h"
#include "shell/lxtextures.h"

namespace lx {

TfrmDebug* frmDebug = nullptr;

namespace {

// Every line ends with a newline, the last one too, and an empty list gives empty text.
std::string LinesText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Turns a failed write into an ELxError that names the file.
void WriteOrThrow(const std::string& fileName, const std::string& text) {
  if (!WriteFileAtomic(fileName, text)) throw ELxError("Cannot create file " + fileName);
}

}  // namespace

// Lists root's descendants depth first, one per line, each with its child count and indented six
// spaces per level from its first children on. For example, a child "PANEL" with two children
// shows "      PANEL (2)". Root itself is not listed, and a null root gives empty text.
std::string ControlTreeText(TLxCustomControl* root) {
  std::string text;
  // A std::function lets the lambda call itself for each child.
  std::function<void(TLxCustomControl*, int32_t)> walk = [&](TLxCustomControl* parent,
                                                             int32_t depth) {
    for (int32_t i = 0; i < parent->ControlCount(); ++i) {
      TLxCustomControl* child = parent->Controls(i);
      text += std::string(static_cast<size_t>(6 * depth), ' ') + child->Name() + " (" +
              std::to_string(child->ControlCount()) + ")\n";
      walk(child, depth + 1);
    }
  };
  if (root) walk(root, 1);
  return text;
}

TfrmDebug::TfrmDebug(bool devMode) : DevMode(devMode) {
  lbCheatHand.Items = CheatHandEntries();
  lbCheatReels.Items = CheatReelsEntries();
  LogFileName = ProgramPath() + "_debug.log";
  mDebug = LogLines();
  SetLogListener([this](const std::string& line) {
    mDebug.push_back(line);
    if (FWindow) FWindow->Invalidate();
  });
  // -1 is the index with no entry chosen, the same value the select methods pass for an index out
  // of range.
  SetForcedHand(-1);
  SetForcedReels(-1);
  SetForcingEnabled(devMode);
}

TfrmDebug::~TfrmDebug() {
  // The listener is removed first, so no log line reaches mDebug or the window during teardown.
  SetLogListener(nullptr);
  SetForcingEnabled(false);
  // The window holds a pointer to mDebug, so it goes while mDebug still exists.
  FWindow.reset();
  // A log file that cannot be written is lost.
  if (DevMode) WriteFileAtomic(LogFileName, LinesText(mDebug));
}

void TfrmDebug::Show() {
  FVisible = true;
  // FVisible is recorded even when no real window is used.
  if (!UseRealWindow) return;
  if (!FWindow) {
    std::string error;
    FWindow = TLxDebugWindow::Create(WindowLeft, WindowTop, WindowWidth, WindowHeight, PanelHeight,
                                     lbCheatHand.Items, lbCheatReels.Items, error);
    // A failed creation is only logged; FWindow stays empty, so the next Show tries again.
    if (!FWindow) {
      lx::Log("ERROR: " + error);
      return;
    }
    FWindow->SetLines(&mDebug);
    // List 0 is the hand list; any other number selects reels.
    FWindow->OnSelect = [this](int32_t list, int32_t index) {
      if (list == 0)
        SelectCheatHand(index);
      else
        SelectCheatReels(index);
    };
  }
  FWindow->Show();
}

void TfrmDebug::Hide() {
  FVisible = false;
  if (FWindow) FWindow->Hide();
}

void TfrmDebug::Log(const std::string& text) {
  lx::Log(text);
}

void TfrmDebug::DumpControlTree(TLxCustomControl* root, const std::string& fileName) {
  WriteOrThrow(fileName, ControlTreeText(root));
  Log("INFO: ControlTree Dump Finished.");
}

void TfrmDebug::MemoryReport() {
  const TLxMemoryCounters c = ReadMemoryCounters();
  auto line = [this](const char* label, const std::string& value) {
    Log(std::string(" ") + label + ": " + value);
  };
  auto number = [](uint64_t v) { return std::to_string(v); };
  Log("INFO: PROCESS MEMORY INFO");
  Log(">>");
  line("PageFaultCount", number(c.PageFaultCount));
  line("PeakWorkingSetSize", number(c.PeakWorkingSetSize));
  // Only the working set is rounded up to kilobytes (1025 bytes shows as 2 K); the other counters
  // are printed raw.
  line("WorkingSetSize", number((c.WorkingSetSize + 1023) / 1024) + " K");
  line("QuotaPeakPagedPoolUsage", number(c.QuotaPeakPagedPoolUsage));
  line("QuotaPagedPoolUsage", number(c.QuotaPagedPoolUsage));
  line("QuotaPeakNonPagedPoolUsage", number(c.QuotaPeakNonPagedPoolUsage));
  line("QuotaNonPagedPoolUsage", number(c.QuotaNonPagedPoolUsage));
  line("PagefileUsage", number(c.PagefileUsage));
  line("PeakPagefileUsage", number(c.PeakPagefileUsage));
  Log("<<");
}

void TfrmDebug::DumpTextures(const std::string& fileName) {
  const TLxTextureList* list = Engine ? Engine->Textures.get() : nullptr;
  const int32_t count = list ? list->Count() : 0;
  std::string text = "TextureCount: " + std::to_string(count) + "\n";
  for (int32_t i = 0; i < count; ++i)
    text += std::to_string(i + 1) + " : " + list->Texture(i)->Name + "\n";
  WriteOrThrow(fileName, text);
  Log("INFO: DUDTextureList Dump Finished.");
}

void TfrmDebug::LogTextureCount() {
  // Without an engine or a texture list the count is 0.
  const int32_t count = Engine && Engine->Textures ? Engine->Textures->Count() : 0;
  Log("INFO: TextureCount: " + std::to_string(count));
}

void TfrmDebug::SelectCheatHand(int32_t index) {
  // An index out of range, such as -5 or the list's size, becomes -1. The window's selection is
  // then set to match, also when the call came from the window.
  lbCheatHand.ItemIndex =
      index >= 0 && index < static_cast<int32_t>(lbCheatHand.Items.size()) ? index : -1;
  SetForcedHand(lbCheatHand.ItemIndex);
  if (FWindow) FWindow->SetSelected(0, lbCheatHand.ItemIndex);
}

void TfrmDebug::SelectCheatReels(int32_t index) {
  lbCheatReels.ItemIndex =
      index >= 0 && index < static_cast<int32_t>(lbCheatReels.Items.size()) ? index : -1;
  SetForcedReels(lbCheatReels.ItemIndex);
  if (FWindow) FWindow->SetSelected(1, lbCheatReels.ItemIndex);
}

}  // namespace lx
