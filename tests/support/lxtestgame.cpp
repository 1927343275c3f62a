/*
 * Makes a scratch installation by copying each top-level folder of the built distribution into a
 * fresh temp folder. It then installs settings for the theme, a resource manager and sounds as
 * globals, and the destructor clears them in reverse and deletes the folder. TLxGameTestApp lists
 * TLxGameInstall as its first base, so the install exists before the test app builds the engine.
 * CheckGameLogo verifies a scene's logo and returns its on-screen pixels.
 */
#include "support/lxtestgame.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "base/lxfiles.h"

namespace lx::test {

TLxGameInstall::TLxGameInstall(const std::string& theme) {
  // mkdtemp fills in the X's in place. If it fails, a fixed fallback path is used.
  char pattern[] = "/tmp/lxgame-XXXXXX";
  const char* made = mkdtemp(pattern);
  Root = std::string(made ? made : "/tmp/lxgame-failed") + "/";
  ForceDirectories(Root + "systmp/");
  namespace fs = std::filesystem;
  const fs::path dist = TESSARO_DIST_DIR;
  std::error_code ec;
  // Everything the build installed but the program itself.
  for (const auto& entry : fs::directory_iterator(dist, ec))
    if (entry.is_directory())
      fs::copy(entry.path(), Root + entry.path().filename().string(), fs::copy_options::recursive,
               ec);
  TheSettings = std::make_unique<TLxSetting>(Root, Root + "systmp");
  TheSettings->SetTheme(theme);
  Settings = TheSettings.get();
  TheResources = std::make_unique<TLxResourceManager>();
  ResourceManager = TheResources.get();
  TheSounds = std::make_unique<TLxSounds>(true);
  Sounds = TheSounds.get();
}

// Globals are cleared before their objects are freed, in the reverse of the construction order.
TLxGameInstall::~TLxGameInstall() {
  Sounds = nullptr;
  TheSounds.reset();
  ResourceManager = nullptr;
  TheResources.reset();
  Settings = nullptr;
  TheSettings.reset();
  std::error_code ec;
  std::filesystem::remove_all(Root, ec);
}

TLxGameTestApp::TLxGameTestApp(const std::string& theme) : TLxGameInstall(theme) {
  // The engine loaded the installation's fonts (the resources came first); the test app then
  // added its solid test font last, which only stands in when there are none.
  if (Engine->FontList.size() > 1) Engine->FontList.pop_back();
}

std::vector<TLxColor> CheckGameLogo(TLxGameTestApp& app, const TLxGameScene& scene,
                                    const std::string& gameId) {
  std::vector<TLxColor> shown;
  const TLxImage* logo = scene.imgGameLogo;
  if (!logo) {
    ADD_FAILURE() << gameId << ": no logo";
    return shown;
  }
  // The logo must not use the picture the main room shows for the game.
  EXPECT_NE(logo->Texture.Name(), "IMG_GAME_" + gameId) << "the main room's picture";
  const TLxDUDTexture* texture = logo->Texture.Texture;
  EXPECT_NE(texture, nullptr) << gameId << ": " << logo->Texture.ArchiveName() << " not loaded";
  // A missing texture has already been reported, and an empty result is returned.
  if (!texture) return shown;
  EXPECT_EQ(texture->ImageWidth, logo->Width()) << gameId;
  EXPECT_EQ(texture->ImageHeight, logo->Height()) << gameId;
  // Collects the slot's pixels row by row from its top-left corner, Width * Height colours in all.
  for (int32_t y = logo->Top(); y < logo->Top() + logo->Height(); ++y)
    for (int32_t x = logo->Left(); x < logo->Left() + logo->Width(); ++x)
      shown.push_back(app.Pixel(x, y));
  return shown;
}

}  // namespace lx::test
