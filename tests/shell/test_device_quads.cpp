// Quads with four corner colours are drawn as bands of one colour: the picture must stay what the
// device's interpolating triangles draw, within one step of each channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/lxdevice.h"

namespace lx {
namespace {

struct TQuadCase {
  std::string Name;
  TLxRect Dest;
  TLxRect Source;  // empty: a fill
  TLxColor4 Colors;
  int32_t DrawOp;
};

// A texture with hard edges, soft alpha and a gradient, so that a texel out of place shows.
std::vector<TLxColor> Art(int32_t w, int32_t h, bool flat = false) {
  if (flat) return std::vector<TLxColor>(static_cast<size_t>(w) * h, ColorOf(200, 180, 160, 220));
  std::vector<TLxColor> p(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      p[static_cast<size_t>(y * w + x)] =
          ColorOf(static_cast<uint8_t>(x * 2), static_cast<uint8_t>(((x / 8 + y / 8) % 2) * 200),
                  static_cast<uint8_t>(y * 2), static_cast<uint8_t>(255 - (x + y) % 96));
  return p;
}

// What one way of drawing leaves on a patterned background.
std::vector<TLxColor> Draw(const TQuadCase& c, bool triangles, bool flat = true) {
  auto device = TLxRenderDevice::Software(320, 240);
  const auto art = Art(128, 128, flat);
  auto texture = device->CreateTexture(128, 128, art.data());
  device->Clear(ColorOf(20, 60, 100));
  const TLxColor4 stripe = {ColorOf(200, 40, 40), ColorOf(200, 40, 40), ColorOf(200, 40, 40),
                            ColorOf(200, 40, 40)};
  for (int32_t x = 0; x < 320; x += 40) {
    const TLxQuad q = {{x, 0}, {x + 20, 0}, {x + 20, 240}, {x, 240}};
    device->FillQuad(q, stripe, DrawOpOpaque);
  }
  const TLxRect& d = c.Dest;
  const TLxQuad quad = {{d.Left, d.Top}, {d.Right, d.Top}, {d.Right, d.Bottom}, {d.Left, d.Bottom}};
  const bool fill = c.Source.Right == c.Source.Left;
  if (fill && triangles) device->FillQuadTriangles(quad, c.Colors, c.DrawOp);
  if (fill && !triangles) device->FillQuad(quad, c.Colors, c.DrawOp);
  if (!fill && triangles)
    device->TexQuadTriangles(texture.get(), c.Source, quad, c.Colors, c.DrawOp);
  if (!fill && !triangles) device->TexQuad(texture.get(), c.Source, quad, c.Colors, c.DrawOp);
  std::vector<TLxColor> pixels;
  device->ReadPixels(pixels);
  return pixels;
}

int WorstStep(const std::vector<TLxColor>& a, const std::vector<TLxColor>& b, size_t& at) {
  int worst = 0;
  for (size_t i = 0; i < a.size(); ++i)
    for (int shift = 0; shift < 24; shift += 8) {
      const int diff = std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                static_cast<int>((b[i] >> shift) & 0xFF));
      if (diff > worst) {
        worst = diff;
        at = i;
      }
    }
  return worst;
}

// The colours: textures of one colour, so that only the interpolation, modulation and blending
// are compared (the triangles place some texels one pixel off; copies place them exactly).
TEST(DeviceQuads, BandsDrawWhatTheTrianglesDrawWithinOneStep) {
  const TLxColor grey1 = ColorOf(0xA0, 0xA0, 0xA0), grey2 = ColorOf(0x80, 0x80, 0x80);
  const TLxColor a = ColorOf(0x3C, 0xB8, 0x2A), b = ColorOf(0xF5, 0xDC, 0x3A),
                 cc = ColorOf(0xC8, 0x90, 0x1A), dd = ColorOf(0x28, 0x7A, 0x1A);
  const TLxColor opaque = 0xFFFFFFFFu, faint = ColorOf(255, 255, 255, 230);
  const TLxColor tint1 = ColorOf(0x40, 0xC0, 0xFF, 160), tint2 = ColorOf(0x20, 0x80, 0xFF, 160);
  const TQuadCase cases[] = {
      {"fill, top to bottom", {10, 10, 210, 111}, {}, {grey1, grey1, grey2, grey2}, DrawOpBlend},
      {"fill, left to right", {5, 20, 300, 60}, {}, {a, b, b, a}, DrawOpBlend},
      {"fill, four corners", {30, 30, 230, 170}, {}, {a, b, cc, dd}, DrawOpBlend},
      {"fill, translucent", {0, 0, 320, 240}, {}, {tint1, tint1, tint2, tint2}, DrawOpBlend},
      {"texture, fading down",
       {40, 50, 160, 140},
       {0, 0, 120, 90},
       {opaque, opaque, faint, faint},
       DrawOpBlendModulate},
      {"texture, tinted",
       {100, 20, 200, 92},
       {0, 0, 100, 72},
       {tint1, tint1, tint2, tint2},
       DrawOpBlendModulate},
      {"texture, four corners",
       {20, 20, 148, 148},
       {0, 0, 128, 128},
       {a, b, cc, dd},
       DrawOpBlendModulate},
      {"texture stretched, fading down",
       {10, 30, 110, 102},
       {0, 0, 120, 90},
       {opaque, opaque, faint, faint},
       DrawOpBlendModulate},
      {"texture clipped by the screen",
       {250, 200, 378, 328},
       {0, 0, 128, 128},
       {tint1, tint1, tint2, tint2},
       DrawOpBlendModulate},
  };
  for (const TQuadCase& c : cases) {
    const auto bands = Draw(c, false), triangles = Draw(c, true);
    size_t worstAt = 0;
    EXPECT_LE(WorstStep(bands, triangles, worstAt), 1)
        << c.Name << " at " << worstAt % 320 << "," << worstAt / 320 << ": " << std::hex
        << bands[worstAt] << " vs " << triangles[worstAt];
  }
}

// The texels: a nearly uniform gradient cut into bands puts every texel where one plain copy
// of the texture puts it, stretched or not (a texel out of place differs by up to 200 steps; the
// blitters with and without modulation round blending apart by up to 2).
TEST(DeviceQuads, BandsPlaceTheTexelsOfAPlainCopy) {
  const TLxColor white = 0xFFFFFFFFu, almost = ColorOf(255, 255, 254);
  for (const TLxRect dest :
       {TLxRect{40, 50, 160, 140}, TLxRect{10, 30, 110, 102}, TLxRect{10, 10, 250, 190}}) {
    const TQuadCase plain{
        "", dest, {0, 0, 120, 90}, {white, white, white, white}, DrawOpBlendModulate};
    TQuadCase bands = plain;
    bands.Colors[2] = bands.Colors[3] = almost;
    size_t at = 0;
    EXPECT_LE(WorstStep(Draw(plain, false, false), Draw(bands, false, false), at), 2)
        << dest.Right - dest.Left << " x " << dest.Bottom - dest.Top << " at " << at % 320 << ","
        << at / 320;
  }
}

// A quad of one colour other than white is worked out by the device on the software renderer:
// its pixels must be exactly those of SDL's own modulating copy, the first time and when drawn
// again from the kept tinted pixels, over translucent texels and the clip's edge.
TEST(DeviceQuads, TintedQuadsAreExactlySdlsModulatedCopies) {
  const TLxColor tints[] = {ColorOf(0x40, 0xC0, 0xFF, 160), ColorOf(255, 128, 0),
                            ColorOf(9, 200, 77, 3)};
  for (const TLxColor tint : tints) {
    auto device = TLxRenderDevice::Software(200, 150);
    const auto art = Art(128, 128);
    auto texture = device->CreateTexture(128, 128, art.data());
    std::vector<TLxColor> sdl, ours, again;
    const TLxQuad quad = {{30, 20}, {130, 20}, {130, 110}, {30, 110}};
    const TLxColor4 colors = {tint, tint, tint, tint};
    for (int pass = 0; pass < 3; ++pass) {
      device->Clear(ColorOf(20, 60, 100, 90));
      device->SetClip({0, 0, 120, 150});
      if (pass == 0) {
        const SDL_Color c = {static_cast<Uint8>(tint & 0xFF), static_cast<Uint8>(tint >> 8),
                             static_cast<Uint8>(tint >> 16), static_cast<Uint8>(tint >> 24)};
        SDL_Texture* t = SDL_CreateTexture(device->Renderer(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, 128, 128);
        std::vector<uint32_t> argb(art.size());
        for (size_t i = 0; i < art.size(); ++i)
          argb[i] = (art[i] & 0xFF00FF00u) | ((art[i] & 0xFFu) << 16) | ((art[i] >> 16) & 0xFFu);
        SDL_UpdateTexture(t, nullptr, argb.data(), 128 * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t, c.a);
        const SDL_Rect src{4, 6, 100, 90}, dst{30, 20, 100, 90};
        SDL_RenderCopy(device->Renderer(), t, &src, &dst);
        device->ReadPixels(sdl);
        SDL_DestroyTexture(t);
        continue;
      }
      device->TexQuad(texture.get(), {4, 6, 104, 96}, quad, colors, DrawOpBlendModulate);
      device->ReadPixels(pass == 1 ? ours : again);
    }
    size_t at = 0;
    EXPECT_EQ(WorstStep(ours, sdl, at), 0)
        << std::hex << tint << " at " << std::dec << at % 200 << "," << at / 200;
    EXPECT_EQ(WorstStep(again, sdl, at), 0) << std::hex << tint << " drawn again";
  }
}

// A texture drawn into after it was tinted shows its new pictures when tinted again.
TEST(DeviceQuads, TintingFollowsATextureDrawnInto) {
  auto device = TLxRenderDevice::Software(64, 64);
  auto picture = device->CreateTargetTexture(32, 32);
  const TLxQuad onScreen = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
  const TLxColor4 half = {ColorOf(128, 128, 128), ColorOf(128, 128, 128), ColorOf(128, 128, 128),
                          ColorOf(128, 128, 128)};
  for (const TLxColor inside : {ColorOf(200, 0, 0), ColorOf(0, 0, 200)}) {
    device->SetTarget(picture.get());
    const TLxColor4 fill = {inside, inside, inside, inside};
    const TLxQuad square = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
    device->FillQuad(square, fill, DrawOpOpaque);
    device->SetTarget(nullptr);
    for (int twice = 0; twice < 2; ++twice) {
      device->Clear(0);
      device->TexQuad(picture.get(), {0, 0, 32, 32}, onScreen, half, DrawOpBlendModulate);
    }
    const TLxColor seen = device->PixelAt(10, 10);
    EXPECT_EQ(seen, inside == ColorOf(200, 0, 0) ? ColorOf(100, 0, 0) : ColorOf(0, 0, 100))
        << std::hex << seen;
  }
}

TEST(DeviceQuads, InvisibleQuadsLeaveThePictureAlone) {
  auto device = TLxRenderDevice::Software(64, 64);
  const auto art = Art(32, 32);
  auto texture = device->CreateTexture(32, 32, art.data());
  device->Clear(ColorOf(1, 2, 3));
  const TLxQuad q = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
  const TLxColor4 clear = {0x00FFFFFFu, 0x00FF00FFu, 0x00FFFFFFu, 0x0000FFFFu};
  device->FillQuad(q, clear, DrawOpBlend);
  device->TexQuad(texture.get(), {0, 0, 32, 32}, q, clear, DrawOpBlendModulate);
  EXPECT_EQ(device->PixelAt(10, 10), ColorOf(1, 2, 3));
  // In opaque mode alpha means nothing: the quad is drawn.
  const TLxColor4 white = {0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu};
  device->FillQuad(q, white, DrawOpOpaque);
  EXPECT_EQ(device->PixelAt(10, 10), ColorOf(255, 255, 255));
}

}  // namespace
}  // namespace lx
