/*
 * Wraps the render device for drawing. `TLxEngineTexture` cuts one or more device textures into a
 * grid of equal pattern cells, records which cells are fully opaque and caches scaled copies.
 * `TLxEngine` clears, clips, fills, frames, maps patterns onto quads, draws bitmap-font text with
 * inline colour codes and presents frames. `Initialize` takes the device from the owner window;
 * until it runs, most calls do nothing. `ScreenShot` only picks a file name; the next `Flip`
 * writes the file before presenting.
 */
#include "shell/lxcore.h"

#include <algorithm>
#include <cstring>

#include "base/lxfiles.h"
#include "base/lxlog.h"
#include "base/lxutils.h"
#include "persistence/lxsettings.h"
#include "platform/lxplatform.h"
#include "shell/lxtextures.h"

namespace lx {

TLxEngine* Engine = nullptr;

TLxEngineTexture::~TLxEngineTexture() = default;

uint64_t TLxEngineTexture::NextStamp() {
  // One counter for the whole program: each `Create`, including one that fails, gives `Stamp` a
  // new value.
  static uint64_t last = 0;
  return ++last;
}

bool TLxEngineTexture::Create(TLxRenderDevice& device, int32_t patternWidth, int32_t patternHeight,
                              int32_t visibleWidth, int32_t visibleHeight, int32_t patternCount,
                              int32_t textureWidth, int32_t textureHeight,
                              const std::vector<std::vector<TLxColor>>& textures) {
  // Old state is dropped first, so a failed `Create` leaves no surfaces and `PatternSource` then
  // refuses every pattern.
  Surfaces.clear();
  Scaled.clear();
  Opaque.clear();
  Stamp = NextStamp();
  if (patternWidth <= 0 || patternHeight <= 0 || textureWidth < patternWidth ||
      textureHeight < patternHeight)
    return false;
  for (const auto& pixels : textures) {
    // Each pixel array must hold exactly width x height entries, e.g. 256 x 128 = 32768.
    if (pixels.size() != static_cast<size_t>(textureWidth) * static_cast<size_t>(textureHeight)) {
      Surfaces.clear();
      return false;
    }
    auto surface = device.CreateTexture(textureWidth, textureHeight, pixels.data());
    if (!surface) {
      Surfaces.clear();
      return false;
    }
    Surfaces.push_back(std::move(surface));
  }
  PatternWidth = patternWidth;
  PatternHeight = patternHeight;
  VisibleWidth = visibleWidth;
  VisibleHeight = visibleHeight;
  PatternCount = patternCount;
  TextureWidth = textureWidth;
  TextureHeight = textureHeight;
  // One flag for each pattern, false by default; a negative count gives none.
  Opaque.assign(static_cast<size_t>(std::max(patternCount, 0)), false);
  for (int32_t p = 0; p < patternCount; ++p) {
    TLxDeviceTexture* surface = nullptr;
    TLxRect source;
    if (!PatternSource(p, surface, source)) continue;
    // The texture that holds pattern p: with 256 x 256 textures and 64 x 64 patterns each holds
    // 16, so pattern 17 lies in texture 1.
    const size_t index =
        static_cast<size_t>(p / ((textureWidth / patternWidth) * (textureHeight / patternHeight)));
    // The visible size may reach past the texture's edge; clamping keeps the opacity test inside
    // the pixel array.
    source.Right = std::min(source.Right, textureWidth);
    source.Bottom = std::min(source.Bottom, textureHeight);
    Opaque[static_cast<size_t>(p)] = IsOpaqueArea(textures[index].data(), textureWidth, source);
  }
  return !Surfaces.empty();
}

bool TLxEngineTexture::PatternOpaque(int32_t pattern) const {
  // A pattern outside the range counts as not opaque.
  return pattern >= 0 && static_cast<size_t>(pattern) < Opaque.size() &&
         Opaque[static_cast<size_t>(pattern)];
}

TLxDeviceTexture* TLxEngineTexture::ScaledPattern(TLxRenderDevice& device, int32_t pattern,
                                                  int32_t width, int32_t height) const {
  // Asked for this often at one size before a copy is made; a handful of sizes are kept.
  constexpr int32_t requestsBeforeCopy = 3;
  constexpr size_t kept = 16;
  ++ScaledClock;
  auto it = std::find_if(Scaled.begin(), Scaled.end(), [&](const TScaled& s) {
    return s.Pattern == pattern && s.Width == width && s.Height == height;
  });
  if (it == Scaled.end()) {
    // When all 16 slots are in use, the least recently used entry is dropped first.
    if (Scaled.size() >= kept)
      Scaled.erase(std::min_element(
          Scaled.begin(), Scaled.end(),
          [](const TScaled& a, const TScaled& b) { return a.LastUse < b.LastUse; }));
    Scaled.push_back({pattern, width, height, 0, 0, nullptr});
    it = Scaled.end() - 1;
  }
  it->LastUse = ScaledClock;
  // The first two requests for a size return nullptr, and `TexMap` then scales from the original;
  // the third makes the copy. A failed copy is tried again on later requests.
  if (!it->Surface && ++it->Requests >= requestsBeforeCopy) {
    TLxDeviceTexture* surface = nullptr;
    TLxRect source;
    if (PatternSource(pattern, surface, source))
      it->Surface = device.ScaledCopy(surface, source, width, height);
  }
  return it->Surface.get();
}

bool TLxEngineTexture::PatternSource(int32_t pattern, TLxDeviceTexture*& surface,
                                     TLxRect& source) const {
  if (Surfaces.empty() || pattern < 0 || pattern >= PatternCount) return false;
  const int32_t across = TextureWidth / PatternWidth;
  const int32_t perTexture = across * (TextureHeight / PatternHeight);
  // Example: 256 x 256 texture, 64 x 64 patterns: across 4, perTexture 16; pattern 21 is texture
  // 1, cell 5, so Left 64, Top 64.
  const size_t index = static_cast<size_t>(pattern / perTexture);
  if (index >= Surfaces.size()) return false;
  const int32_t cell = pattern % perTexture;
  surface = Surfaces[index].get();
  source.Left = (cell % across) * PatternWidth;
  source.Top = (cell / across) * PatternHeight;
  // The source covers the visible part of the cell, not the whole cell.
  source.Right = source.Left + VisibleWidth;
  source.Bottom = source.Top + VisibleHeight;
  return true;
}

TLxEngine::TLxEngine(TLxWindow* window, bool vsync)
    : VSync(vsync), Textures(std::make_unique<TLxTextureList>()), OwnerWindow(window) {
  Timer.MayRender = true;
  Timer.MayProcess = false;
  Timer.MayRealTime = false;
}

TLxEngine::~TLxEngine() {
  // Fonts and textures are released before the device pointer is dropped.
  FontList.clear();
  Textures.reset();
  RenderDevice = nullptr;
}

bool TLxEngine::Initialize() {
  if (!OwnerWindow) return false;
  // The device belongs to the window; the engine only keeps a pointer to it.
  RenderDevice = &OwnerWindow->Device();
  Initialized = true;
  LoadFonts();
  Log(std::to_string(FontList.size()) + " FONTS LOADED");
  if (!FontList.empty()) Log(FontList.front()->Name + " FONT");
  return true;
}

void TLxEngine::SetFullScreen(bool fullScreen) {
  // Rendering pauses during the switch and resumes even when the switch throws.
  Timer.MayRender = false;
  try {
    // `Windowed == fullScreen` means that a different mode is asked for; only then is the window
    // asked to switch, and `Windowed` changes only on success. In the other cases `Windowed` is
    // just set.
    if (Windowed == fullScreen && OwnerWindow) {
      if (OwnerWindow->SetFullScreen(fullScreen)) Windowed = !fullScreen;
    } else {
      Windowed = !fullScreen;
    }
  } catch (...) {
    // A failed switch leaves the mode as it was.
  }
  Timer.MayRender = true;
}

TLxEngineFont* TLxEngine::FindFont(const std::string& name) {
  if (!Initialized || FontList.empty()) return nullptr;
  // Names match "<name>.font" in any letter case; an unknown name falls back to the first font.
  const std::string wanted = name + ".font";
  for (const auto& f : FontList)
    if (SameText(f->Name, wanted)) return f.get();
  return FontList.front().get();
}

void TLxEngine::Clear(TLxColor color) {
  if (RenderDevice) RenderDevice->Clear(color);
}

void TLxEngine::BeginScene() {
  ResetClipRect();
}

void TLxEngine::EndScene() {
  if (RenderDevice) RenderDevice->Flush();
}

void TLxEngine::Flip() {
  if (!RenderDevice) return;
  if (!PendingScreenShot.empty()) {
    // Read before presenting: after a present the back buffer's content is undefined.
    SaveBackBuffer(PendingScreenShot);
    // The request is cleared even when saving failed, so it is tried once.
    PendingScreenShot.clear();
  }
  RenderDevice->Present();
  if (OwnerWindow) OwnerWindow->FramePresented();
}

void TLxEngine::SetClipRect(const TLxRect& rect) {
  if (!RenderDevice) return;
  TLxRect r = rect;
  // Clamped to the screen, e.g. {-5, 0, 900, 700} on 800 x 600 becomes {0, 0, 800, 600}.
  if (r.Left < 0) r.Left = 0;
  if (r.Top < 0) r.Top = 0;
  if (r.Right > Width) r.Right = Width;
  if (r.Bottom > Height) r.Bottom = Height;
  RenderDevice->SetClip(r);
}

void TLxEngine::ResetClipRect() {
  if (RenderDevice) RenderDevice->ResetClip();
}

void TLxEngine::FillRect(const TLxRect& rect, const TLxColor4 colors, int32_t drawOp) {
  // Empty or inverted rectangles draw nothing.
  if (!RenderDevice || rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
  const TLxQuad quad = {{rect.Left, rect.Top},
                        {rect.Right, rect.Top},
                        {rect.Right, rect.Bottom},
                        {rect.Left, rect.Bottom}};
  RenderDevice->FillQuad(quad, colors, drawOp);
}

void TLxEngine::FrameRect(const TLxRect& rect, const TLxColor4 colors, int32_t drawOp) {
  if (!RenderDevice || rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
  // The right and bottom edges are the last pixels inside: a 10-wide rectangle at 0 draws columns
  // 0 to 9.
  const int32_t r = rect.Right - 1, b = rect.Bottom - 1;
  // Each edge runs between the colours of its two corners.
  DrawLine({rect.Left, rect.Top}, {r, rect.Top}, colors[0], colors[1], drawOp);
  DrawLine({r, rect.Top}, {r, b}, colors[1], colors[2], drawOp);
  DrawLine({r, b}, {rect.Left, b}, colors[2], colors[3], drawOp);
  DrawLine({rect.Left, b}, {rect.Left, rect.Top}, colors[3], colors[0], drawOp);
}

void TLxEngine::DrawLine(TLxPoint p1, TLxPoint p2, TLxColor c1, TLxColor c2, int32_t drawOp) {
  if (RenderDevice) RenderDevice->DrawLine(p1, p2, c1, c2, drawOp);
}

void TLxEngine::TexMap(const TLxEngineTexture* texture, const TLxQuad quad, int32_t pattern,
                       const TLxColor4 colors, int32_t drawOp) {
  if (!RenderDevice || !texture) return;
  // The top byte is alpha; when all four corners are fully transparent nothing shows unless the
  // draw is opaque.
  if (drawOp != DrawOpOpaque && ((colors[0] | colors[1] | colors[2] | colors[3]) >> 24) == 0)
    return;  // nothing to see
  TLxDeviceTexture* surface = nullptr;
  TLxRect source;
  if (!texture->PatternSource(pattern, surface, source)) return;
  const int32_t w = quad[1].X - quad[0].X, h = quad[3].Y - quad[0].Y;
  // Only an axis-aligned quad with a positive size uses the scaled cache; other quads are drawn
  // straight from the pattern.
  const bool upright = quad[0].Y == quad[1].Y && quad[1].X == quad[2].X && quad[2].Y == quad[3].Y &&
                       quad[3].X == quad[0].X && w > 0 && h > 0;
  if (upright && (w != source.Right - source.Left || h != source.Bottom - source.Top)) {
    if (TLxDeviceTexture* scaled = texture->ScaledPattern(*RenderDevice, pattern, w, h)) {
      surface = scaled;
      // The scaled copy is exactly w x h, so all of it is used.
      source = {0, 0, w, h};
    }
  }
  RenderDevice->TexQuad(surface, source, quad, colors, drawOp, texture->PatternOpaque(pattern));
}

namespace {

// The inline colour code "#$AABBGGRR" at 0-based position i: only when at least two characters
// follow its ten. Returns true and the colour (which stays unchanged when the digits are not a
// number) when a code starts there.
bool ColorCodeAt(const std::string& text, size_t i, TLxColor& color) {
  if (text[i] != '#' || i + 1 >= text.size() || text[i + 1] != '$') return false;
  // 1-based position i + 1 must be less than length - 10.
  if (i + 1 + 10 >= text.size()) return false;
  uint32_t value = 0;
  // Eight hex digits in either case, e.g. "#$FF0000FF" gives 0xFF0000FF; eleven characters
  // "#$FF0000FFA" are drawn as text.
  for (size_t k = i + 2; k < i + 10; ++k) {
    const unsigned char c = AsciiLower(static_cast<unsigned char>(text[k]));
    uint32_t d;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else {
      return true;  // not a number: the colour stays, the code is still skipped
    }
    value = value * 16 + d;
  }
  color = value;
  return true;
}

// Walks the drawn characters of a text: fn(glyph index) for each, colour codes applied.
template <typename Fn>
void ForEachGlyph(const TLxBitmapFont* font, const std::string& text, TLxColor& color, Fn fn) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (ColorCodeAt(text, i, color)) {
      // Together with the loop's ++ this skips all ten characters of the code.
      i += 9;
      continue;
    }
    const int32_t glyph = static_cast<unsigned char>(text[i]) - (font->FirstChar & 0xFF);
    // Characters outside the font are neither drawn nor given width.
    if (glyph < 0 || glyph >= font->GlyphCount) continue;
    fn(glyph, color);
  }
}

}  // namespace

void TLxEngine::TextOut(const TLxBitmapFont* font, const std::string& text, int32_t x, int32_t y,
                        TLxColor color, int32_t drawOp) {
  if (!RenderDevice || !font || !font->Loaded() || text.empty()) return;
  int32_t pen = x;
  // Every glyph gets the same quad, from the cell's visible size scaled and rounded up; the pen
  // then moves by the glyph's own width plus spacing.
  const int32_t cellW = RoundUp(font->Image.VisibleWidth * font->Scale);
  const int32_t cellH = RoundUp(font->Image.VisibleHeight * font->Scale);
  ForEachGlyph(font, text, color, [&](int32_t glyph, TLxColor c) {
    const TLxQuad quad = {{pen, y}, {pen + cellW, y}, {pen + cellW, y + cellH}, {pen, y + cellH}};
    const TLxColor4 colors = {c, c, c, c};
    TexMap(&font->Image, quad, glyph, colors, drawOp);
    pen += RoundUp(font->GlyphWidths[static_cast<size_t>(glyph)] * font->Scale) + font->Spacing;
  });
}

int32_t TLxEngine::TextWidth(const TLxBitmapFont* font, const std::string& text) const {
  if (!font || !font->Loaded() || text.empty()) return 0;
  int32_t width = 0;
  TLxColor color = 0;
  // Walks the text exactly as `TextOut` does, so colour codes and skipped characters count the
  // same; the spacing after the last glyph is included.
  ForEachGlyph(font, text, color, [&](int32_t glyph, TLxColor) {
    width += RoundUp(font->GlyphWidths[static_cast<size_t>(glyph)] * font->Scale) + font->Spacing;
  });
  return width;
}

int32_t TLxEngine::TextHeight(const TLxBitmapFont* font, const std::string& text) const {
  if (!font || !font->Loaded() || text.empty()) return 0;
  int32_t height = 0;
  TLxColor color = 0;
  // The height is that of the tallest glyph, not of the cell.
  ForEachGlyph(font, text, color, [&](int32_t glyph, TLxColor) {
    const int32_t h = RoundUp(font->GlyphHeights[static_cast<size_t>(glyph)] * font->Scale);
    if (h > height) height = h;
  });
  return height;
}

namespace {
void PutLE(std::string& out, uint32_t value, int bytes) {
  // Low byte first, e.g. 54 in 4 bytes gives 0x36 0x00 0x00 0x00.
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}
}  // namespace

bool TLxEngine::SaveBackBuffer(const std::string& path) {
  std::vector<TLxColor> pixels;
  if (!RenderDevice || !RenderDevice->ReadPixels(pixels)) return false;
  const int32_t w = RenderDevice->Width(), h = RenderDevice->Height();
  // 4 bytes a pixel: 800 x 600 gives 1,920,000 bytes, and a file of 1,920,054 with the headers.
  const uint32_t imageSize = static_cast<uint32_t>(w) * static_cast<uint32_t>(h) * 4;
  std::string bmp;
  bmp.reserve(54 + imageSize);
  // A 14-byte file header and a 40-byte info header put the pixels at offset 54.
  bmp += "BM";
  PutLE(bmp, 54 + imageSize, 4);
  PutLE(bmp, 0, 4);
  PutLE(bmp, 54, 4);
  PutLE(bmp, 40, 4);
  PutLE(bmp, static_cast<uint32_t>(w), 4);
  PutLE(bmp, static_cast<uint32_t>(h), 4);  // bottom-up rows
  PutLE(bmp, 1, 2);
  PutLE(bmp, 32, 2);
  PutLE(bmp, 0, 4);  // BI_RGB
  PutLE(bmp, imageSize, 4);
  PutLE(bmp, 2835, 4);
  PutLE(bmp, 2835, 4);
  PutLE(bmp, 0, 4);
  PutLE(bmp, 0, 4);
  // Rows go last to first, because a positive height marks bottom-up storage.
  for (int32_t row = h - 1; row >= 0; --row) {
    for (int32_t x = 0; x < w; ++x) {
      const TLxColor c =
          pixels[static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(x)];
      bmp += static_cast<char>((c >> 16) & 0xFF);  // blue
      bmp += static_cast<char>((c >> 8) & 0xFF);   // green
      bmp += static_cast<char>(c & 0xFF);          // red
      bmp += static_cast<char>(c >> 24);           // alpha
    }
  }
  return WriteFileAtomic(path, bmp);
}

std::string TLxEngine::ScreenShot() {
  // Beside the developer's dev.id, or in the player's folder for an installed game.
  const std::string folder = Settings ? Settings->OutputFolder : WorkingFolder();
  std::string name;
  for (int i = 1;; ++i) {
    // Takes the first free number: screenshot_01.bmp to screenshot_09.bmp, then screenshot_10.bmp
    // with no padding.
    name = "screenshot_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".bmp";
    if (!FileExists(folder + name)) break;
  }
  // Only recorded here: the next `Flip` writes the file, so the name is returned before any file
  // exists.
  PendingScreenShot = folder + name;
  Log("INFO: ScreenShot : " + name);
  return name;
}

}  // namespace lx
