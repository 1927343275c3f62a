/*
 * Describes the running program: DevMode follows whether "dev.id" exists in the chosen folder, and
 * HomePage points at the installed help index.
 */
#include "persistence/lxapplication.h"

#include "base/lxfiles.h"
#include "persistence/lxsettings.h"

namespace lx {

TLxApplicationInfo* AppInfo = nullptr;

TLxApplicationInfo::TLxApplicationInfo() : TLxApplicationInfo(WorkingFolder()) {}

TLxApplicationInfo::TLxApplicationInfo(const std::string& workingFolder) {
  std::string folder = workingFolder;
  // An empty folder stays empty, so "dev.id" is then looked up as a relative name.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  DevMode = FileExists(folder + "dev.id");
  HomePage =
      "file://" + (Settings ? Settings->HelpFolder : ProgramFolder() + "Help/") + "index.html";
}

}  // namespace lx
