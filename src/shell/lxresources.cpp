/*
 * Answers for record names from two archives and from loose files. A constructor opens the font
 * archive and the main archive, from folders it is given or from the settings. Each lookup first
 * asks OverridePath for a loose file of that name in the override folder and reads the main
 * archive only when there is none. ExtractFile gives the caller a path, copying a record into the
 * temporary folder when needed, while LoadBitmap decodes the bytes in memory.
 */
#include "shell/lxresources.h"

#include <algorithm>

#include "base/lxfiles.h"
#include "base/lxlog.h"
#include "persistence/lxsettings.h"
#include "shell/lxbitmap.h"

namespace lx {

// The shared manager; TLxEngine::LoadTexture uses it when the engine has none of its own.
TLxResourceManager* ResourceManager = nullptr;

TLxResourceManager::TLxResourceManager() {
  if (Settings) {
    TempFolder = Settings->TempFolder;
    OpenArchives(Settings->DataFolder, Settings->PakFolder);
  } else {
    // With no settings, both archive names stay relative: "fonts.lxr" and "default.lxr".
    OpenArchives(std::string(), std::string());
  }
}

TLxResourceManager::TLxResourceManager(const std::string& dataFolder, const std::string& pakFolder,
                                       const std::string& tempFolder)
    : TempFolder(tempFolder) {
  OpenArchives(dataFolder, pakFolder);
}

TLxResourceManager::~TLxResourceManager() {
  Archive.Close();
  FontArchive.Close();
}

void TLxResourceManager::OpenArchives(const std::string& dataFolder, const std::string& pakFolder) {
  FontArchive.SetFileName(dataFolder + "fonts.lxr");
  // A failed Open is only logged; the archive then has no records, so every lookup in it reports a
  // missing record.
  if (FontArchive.Open() != arcOk) Log("RARO: FATAL ERROR");
  // When the pak folder does not exist, OverrideFolder stays empty and OverridePath never finds a
  // loose file.
  OverrideFolder = DirectoryExists(pakFolder) ? pakFolder : std::string();
  Archive.SetFileName(pakFolder + "default.lxr");
  if (Archive.Open() != arcOk) Log("RARO: FATAL ERROR");
}

std::string TLxResourceManager::OverridePath(const std::string& name) const {
  if (OverrideFolder.empty() || !IsSafeRecordName(name)) return std::string();
  std::string relative = name;
  // Backslashes become '/', so "MAINROOM\theme.scn" is looked for as MAINROOM/theme.scn under the
  // override folder.
  std::replace(relative.begin(), relative.end(), '\\', '/');
  const std::string path = OverrideFolder + relative;
  return lx::FileExists(path) ? path : std::string();
}

bool TLxResourceManager::FileExists(const std::string& name) const {
  // A loose file counts as present even when the archive has no record of that name.
  if (!OverridePath(name).empty()) return true;
  return Archive.Find(name) >= 0;
}

std::string TLxResourceManager::ExtractFile(const std::string& name) const {
  std::string loose = OverridePath(name);
  if (!loose.empty()) return loose;
  // The record's name becomes one file name in the temporary folder; a name that could point
  // anywhere else is treated as a missing record.
  if (TempFolder.empty() || !IsSafeRecordName(name)) return std::string();
  std::string data;
  if (Archive.Read(name, data) != arcOk) return std::string();
  std::string fileName = name;
  // Backslashes become '_', so the record lands directly in the temporary folder:
  // "MAINROOM\theme.scn" is written as MAINROOM_theme.scn.
  std::replace(fileName.begin(), fileName.end(), '\\', '_');
  std::string path = TempFolder + fileName;
  if (!WriteFileAtomic(path, data)) return std::string();
  return path;
}

bool TLxResourceManager::LoadBitmap(const std::string& name, TLxBitmap& bitmap) const {
  const std::string loose = OverridePath(name);
  if (!loose.empty()) {
    const auto bytes = ReadWholeFile(loose);
    // An unreadable or undecodable loose file fails the load; the archive is not tried after it.
    return bytes && DecodeBmp(*bytes, bitmap);
  }
  std::string data;
  if (Archive.Read(name, data) != arcOk) return false;
  return DecodeBmp(data, bitmap);
}

}  // namespace lx
