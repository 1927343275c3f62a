/*
 * Builds the headless app for the screen tests, installing the global AppInfo and Players pointers
 * on objects it owns and clearing them when it goes. Pictures come two ways: SavePng reads the
 * back buffer at once, while Shoot only names a .bmp for the engine to write when it next presents
 * a frame, and a later Developed call reads that file back, rewrites it as PNG and deletes it.
 * ShareUnlike compares a rectangle of a picture against one colour.
 */
#include "screens_fixture.h"

#include <cstdlib>

#include "base/lxfiles.h"
#include "shell/lxbitmap.h"
#include "support/lxpng.h"

namespace lx::test {

namespace {

// Created on every call, so the first picture of a run finds its folder.
std::string OutputFolder(TLxTestApp& app) {
  const std::string dir = app.OutputPath("windows/");
  ForceDirectories(dir);
  return dir;
}

}  // namespace

// The globals point into this object's unique_ptrs, so the destructor nulls them before those
// members free their objects.
TScreensApp::TScreensApp() {
  TheAppInfo = std::make_unique<TLxApplicationInfo>(Root);
  AppInfo = TheAppInfo.get();
  ThePlayers = std::make_unique<TLxPlayers>();
  ThePlayers->FileName = Settings->PlayersFile;
  Players = ThePlayers.get();
}

TScreensApp::~TScreensApp() {
  Players = nullptr;
  AppInfo = nullptr;
}

// The player only joins the in-memory collection and becomes current; nothing is written to the
// players file.
TLxPlayer* TScreensApp::SignIn(const std::string& name, uint32_t bank) {
  auto* player = ThePlayers->Add();
  player->PlayerName = name;
  player->Bank = bank;
  ThePlayers->CurrentPlayer = player;
  return player;
}

TShot TScreensApp::SavePng(const std::string& name) {
  TShot shot;
  Window.Device().ReadPixels(shot.Pixels);
  shot.Width = Window.Device().Width();
  shot.Height = Window.Device().Height();
  WritePng(OutputFolder(*this) + name + ".png", shot.Width, shot.Height, shot.Pixels);
  return shot;
}

void TScreensApp::Shoot(const std::string& name) {
  FShotName = name;
  Engine->PendingScreenShot = OutputFolder(*this) + name + ".bmp";
}

// Needs an earlier Shoot for FShotName; if the .bmp is missing or will not decode, the result is
// an empty shot (width 0, no pixels) and the file stays.
TShot TScreensApp::Developed() {
  TShot shot;
  const std::string bmp = OutputFolder(*this) + FShotName + ".bmp";
  const auto bytes = ReadWholeFile(bmp);
  TLxBitmap bitmap;
  if (!bytes || !DecodeBmp(*bytes, bitmap)) return shot;
  shot.Width = bitmap.Width;
  shot.Height = bitmap.Height;
  shot.Pixels = bitmap.Pixels;
  WritePng(OutputFolder(*this) + FShotName + ".png", shot.Width, shot.Height, shot.Pixels);
  DeleteFile(bmp);
  return shot;
}

void TScreensApp::ClickOn(const TLxCustomControl* control) {
  Window.PushClick(control->Left() + control->Width() / 2, control->Top() + control->Height() / 2);
}

double ShareUnlike(const TShot& shot, int32_t left, int32_t top, int32_t width, int32_t height,
                   TLxColor c) {
  int32_t unlike = 0;
  // With red in the low byte, shifts 0, 8 and 16 take red, green and blue; alpha is never
  // compared.
  auto channel = [](TLxColor v, int shift) { return static_cast<int32_t>((v >> shift) & 0xFF); };
  for (int32_t y = top; y < top + height; ++y)
    for (int32_t x = left; x < left + width; ++x) {
      const TLxColor p = shot.At(x, y);
      for (int shift : {0, 8, 16})
        if (std::abs(channel(p, shift) - channel(c, shift)) > 24) {
          ++unlike;
          break;
        }
    }
  // A 10 by 10 rectangle with 25 unlike pixels gives 0.25.
  return static_cast<double>(unlike) / (static_cast<double>(width) * height);
}

}  // namespace lx::test
