/*
 * Draws the engine's quads, lines and textured quads through an SDL renderer, either one given by
 * the caller or a software one drawing into its own surface. Textured quads that are not upright
 * rectangles are collected as triangles into one batch per texture and draw operation. Every other
 * drawing or state call flushes that batch first, so the order on screen is kept. Upright
 * rectangles use SDL's fill and copy paths; gradients on them go to DrawBands, which splits them
 * into single-colour bands, whenever DrawTinted declines. When the output size differs from the
 * logical W×H, frames are drawn into a Canvas texture that Present scales into a viewport on
 * black.
 */
#include "platform/lxdevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/lxquadcolors.h"
#include "platform/lxwindowfit.h"

namespace lx {

namespace {

// TLxColor holds red in the low byte and alpha in the top byte: 0x80FF0000 gives r 0, g 0, b 255,
// a 128.
SDL_Color SdlColor(TLxColor c) {
  return SDL_Color{static_cast<Uint8>(c & 0xFF), static_cast<Uint8>((c >> 8) & 0xFF),
                   static_cast<Uint8>((c >> 16) & 0xFF), static_cast<Uint8>(c >> 24)};
}

// An opaque operation writes pixels as they are; every other operation blends by alpha.
SDL_BlendMode BlendOf(int32_t drawOp) {
  return drawOp == DrawOpOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// Untextured vertices leave u and v at 0.
SDL_Vertex Vertex(float x, float y, TLxColor c, float u = 0, float v = 0) {
  return SDL_Vertex{SDL_FPoint{x, y}, SdlColor(c), SDL_FPoint{u, v}};
}

// Colour at t in [0, 1] between two colours, channel by channel.
TLxColor Lerp(TLxColor a, TLxColor b, double t) {
  TLxColor r = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    // The +0.5 rounds to nearest: a channel going from 0 to 255 at t = 0.5 gives 128. Alpha, in
    // the top byte, is blended like the other channels.
    r |= static_cast<TLxColor>(ca + (cb - ca) * t + 0.5) << shift;
  }
  return r;
}

bool Uniform(const TLxColor4 c) {
  return c[0] == c[1] && c[1] == c[2] && c[2] == c[3];
}

// Only a blended draw with zero alpha in all four corners is skipped; an opaque draw still writes
// zero alpha.
bool Invisible(const TLxColor4 c, int32_t drawOp) {
  return drawOp != DrawOpOpaque && ((c[0] | c[1] | c[2] | c[3]) >> 24) == 0;
}

// Left, top, right and bottom of an upright quad with positive size; false for any other quad.
bool UprightRect(const TLxQuad q, TLxRect& r) {
  // Corners must run top-left, top-right, bottom-right, bottom-left:
  // (10,20),(30,20),(30,50),(10,50) gives {10,20,30,50}, while a mirrored or flat quad goes to the
  // triangle path.
  if (q[0].Y != q[1].Y || q[1].X != q[2].X || q[2].Y != q[3].Y || q[3].X != q[0].X ||
      q[1].X <= q[0].X || q[3].Y <= q[0].Y)
    return false;
  r = {q[0].X, q[0].Y, q[1].X, q[3].Y};
  return true;
}

// The texel a pixel of a stretched span samples: the nearest one to the pixel's centre.
int32_t NearestTexel(int32_t sourceStart, int32_t sourceLength, int32_t pixel, int32_t length) {
  // Maps the pixel centre, pixel + 0.5, into the source and truncates: 4 texels over 10 pixels put
  // pixel 7 at 15 × 4 / 20 = 3. 64-bit math keeps the product from overflowing.
  const int64_t t = (2 * static_cast<int64_t>(pixel) + 1) * sourceLength / (2 * int64_t{length});
  return sourceStart + static_cast<int32_t>(t);
}

}  // namespace

// Rows are width pixels apart; each pixel of the area must have alpha 0xFF, and an empty area
// counts as opaque.
bool IsOpaqueArea(const TLxColor* pixels, int32_t width, const TLxRect& area) {
  for (int32_t y = area.Top; y < area.Bottom; ++y) {
    const TLxColor* row = pixels + static_cast<ptrdiff_t>(y) * width;
    for (int32_t x = area.Left; x < area.Right; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

// One counter for all textures, starting at 1, so a new serial never equals an earlier one.
uint64_t TLxDeviceTexture::NextSerial() {
  static uint64_t last = 0;
  return ++last;
}

TLxDeviceTexture::~TLxDeviceTexture() {
  if (Texture) SDL_DestroyTexture(Texture);
}

// SoftwareRenderer is false when the renderer's info cannot be read; the reserves hold 1024
// batched quads of four vertices and six indices each.
TLxRenderDevice::TLxRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, int32_t width,
                                 int32_t height)
    : SdlRenderer(renderer),
      Surface(surface),
      W(width),
      H(height),
      ClipRect{0, 0, width, height},
      Viewport{0, 0, width, height} {
  Batch.reserve(4096);
  BatchIndices.reserve(6144);
  SDL_RendererInfo info;
  SoftwareRenderer =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The device takes over the renderer, which its destructor destroys, but has no surface of its
// own.
std::unique_ptr<TLxRenderDevice> TLxRenderDevice::ForRenderer(SDL_Renderer* renderer, int32_t width,
                                                              int32_t height) {
  if (!renderer) return nullptr;
  return std::unique_ptr<TLxRenderDevice>(new TLxRenderDevice(renderer, nullptr, width, height));
}

// The surface uses the same ARGB8888 order as the device's textures; the device owns both it and
// the renderer.
std::unique_ptr<TLxRenderDevice> TLxRenderDevice::Software(int32_t width, int32_t height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<TLxRenderDevice>(new TLxRenderDevice(renderer, surface, width, height));
}

// Textures belong to the renderer, so the device's own are released before the renderer is
// destroyed, and the surface is freed after the renderer that draws into it.
TLxRenderDevice::~TLxRenderDevice() {
  Canvas.reset();
  Scratch.reset();
  Tinted.clear();
  SDL_DestroyRenderer(SdlRenderer);
  if (Surface) SDL_FreeSurface(Surface);
}

void TLxRenderDevice::SetBlend(int32_t drawOp) {
  SDL_SetRenderDrawBlendMode(SdlRenderer, BlendOf(drawOp));
}

// Colour and alpha mods are reset because DrawBands and TexQuad leave them set on the same
// textures; in a batch the tint rides on each vertex instead. State is cleared even when nothing
// was drawn, and BatchOp -1 makes the next batched quad start a fresh batch.
void TLxRenderDevice::FlushBatch() {
  if (BatchTexture && !Batch.empty()) {
    SDL_SetTextureBlendMode(BatchTexture->Texture, BlendOf(BatchOp));
    SDL_SetTextureColorMod(BatchTexture->Texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(BatchTexture->Texture, 255);
    SDL_RenderGeometry(SdlRenderer, BatchTexture->Texture, Batch.data(),
                       static_cast<int>(Batch.size()), BatchIndices.data(),
                       static_cast<int>(BatchIndices.size()));
  }
  Batch.clear();
  BatchIndices.clear();
  BatchTexture = nullptr;
  BatchOp = -1;
}

void TLxRenderDevice::Flush() {
  FlushBatch();
}

// A surface device's output is always W×H, and a failed size query counts as W×H too. A matching
// output drops Canvas and draws straight to the back buffer. Otherwise the canvas stays W×H across
// frames and only the viewport follows the output; its blending is off, so Present copies it over
// unchanged.
void TLxRenderDevice::FitOutput() {
  int ow = W, oh = H;
  if (!Surface && SDL_GetRendererOutputSize(SdlRenderer, &ow, &oh) != 0) ow = W, oh = H;
  if (ow == W && oh == H) {
    Canvas.reset();
    Viewport = {0, 0, W, H};
    return;
  }
  Viewport = PictureViewport(ow, oh, W, H);
  if (!Canvas) Canvas = CreateTargetTexture(W, H);
  if (Canvas) SDL_SetTextureBlendMode(Canvas->Texture, SDL_BLENDMODE_NONE);
}

void TLxRenderDevice::Clear(TLxColor color) {
  FlushBatch();
  if (!Target) {
    // A new frame on the back buffer: the output may have changed size since the last one.
    FitOutput();
    SDL_SetRenderTarget(SdlRenderer, Canvas ? Canvas->Texture : nullptr);
  }
  const SDL_Color c = SdlColor(color);
  SDL_SetRenderDrawColor(SdlRenderer, c.r, c.g, c.b, c.a);
  // Clearing ignores the clip rectangle: it is the whole back buffer.
  SDL_RenderSetClipRect(SdlRenderer, nullptr);
  // The recorded clip becomes the whole target, or the logical screen, matching the SDL clip just
  // removed.
  ClipRect = Target ? TLxRect{0, 0, Target->W, Target->H} : TLxRect{0, 0, W, H};
  SDL_RenderClear(SdlRenderer);
}

void TLxRenderDevice::SetClip(const TLxRect& rect) {
  FlushBatch();
  // Right and bottom are exclusive, so {5,5,5,9} gives w = 0 and takes the empty case.
  const SDL_Rect r{rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top};
  if (r.w <= 0 || r.h <= 0) {
    // An empty clip must clip everything; SDL treats an empty rectangle as "no clipping".
    const SDL_Rect none{-1, -1, 1, 1};
    SDL_RenderSetClipRect(SdlRenderer, &none);
    // An empty ClipRect makes DrawBands return before drawing anything.
    ClipRect = {0, 0, 0, 0};
    return;
  }
  SDL_RenderSetClipRect(SdlRenderer, &r);
  ClipRect = rect;
}

void TLxRenderDevice::ResetClip() {
  FlushBatch();
  SDL_RenderSetClipRect(SdlRenderer, nullptr);
  ClipRect = Target ? TLxRect{0, 0, Target->W, Target->H} : TLxRect{0, 0, W, H};
}

// Skewed quads go to triangles. Upright gradients try DrawTinted with no texture, then fall back
// to DrawBands. A single colour becomes one SDL fill.
void TLxRenderDevice::FillQuad(const TLxQuad quad, const TLxColor4 colors, int32_t drawOp) {
  if (Invisible(colors, drawOp)) return;
  TLxRect r;
  if (!UprightRect(quad, r)) {
    FillQuadTriangles(quad, colors, drawOp);
    return;
  }
  FlushBatch();
  if (!Uniform(colors)) {
    if (!DrawTinted(nullptr, TLxRect{}, r, colors, drawOp))
      DrawBands(nullptr, TLxRect{}, r, colors, drawOp);
    return;
  }
  SetBlend(drawOp);
  const SDL_Color c = SdlColor(colors[0]);
  SDL_SetRenderDrawColor(SdlRenderer, c.r, c.g, c.b, c.a);
  const SDL_Rect sr{r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top};
  SDL_RenderFillRect(SdlRenderer, &sr);
}

void TLxRenderDevice::FillQuadTriangles(const TLxQuad quad, const TLxColor4 colors,
                                        int32_t drawOp) {
  FlushBatch();
  SetBlend(drawOp);
  // The centre is the average of the four corners; the fan of four triangles around it treats
  // every corner alike, instead of depending on which diagonal splits the quad.
  float cx = 0, cy = 0;
  for (int i = 0; i < 4; ++i) {
    cx += static_cast<float>(quad[i].X) / 4;
    cy += static_cast<float>(quad[i].Y) / 4;
  }
  SDL_Vertex v[5];
  for (int i = 0; i < 4; ++i)
    v[i] = Vertex(static_cast<float>(quad[i].X), static_cast<float>(quad[i].Y), colors[i]);
  v[4] = Vertex(cx, cy, QuadCentreColor(colors));
  const int indices[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
  SDL_RenderGeometry(SdlRenderer, nullptr, v, 5, indices, 12);
}

// Approximates a colour gradient on an upright rectangle with single-colour rectangles: each row
// is split into runs of equal colour, and neighbouring rows with the same runs merge into one
// band. Span and band offsets are relative to dest.
void TLxRenderDevice::DrawBands(TLxDeviceTexture* texture, const TLxRect& source,
                                const TLxRect& dest, const TLxColor4 colors, int32_t drawOp) {
  const int32_t w = dest.Right - dest.Left, h = dest.Bottom - dest.Top;
  const int32_t sw = source.Right - source.Left, sh = source.Bottom - source.Top;
  // Only the rows and columns inside the clip rectangle are worked out.
  const int32_t y0 = std::max(dest.Top, ClipRect.Top) - dest.Top;
  const int32_t y1 = std::min(dest.Bottom, ClipRect.Bottom) - dest.Top;
  const int32_t x0 = std::max(dest.Left, ClipRect.Left) - dest.Left;
  const int32_t x1 = std::min(dest.Right, ClipRect.Right) - dest.Left;
  // For dest {10,10,110,60} and clip {0,0,50,40} this works out rows 0 to 30 and columns 0 to 40.
  if (y0 >= y1 || x0 >= x1) return;
  const bool fan = texture == nullptr;
  // fan is passed to QuadColorAt to tell untextured fills from textured ones.
  const TLxColor centre = QuadCentreColor(colors);
  // Colours that change along a row: without them each row is one colour.
  const bool across = !(colors[0] == colors[1] && colors[3] == colors[2]);
  // A stretched texture cut into pieces samples each piece's own texels: such pieces are one
  // pixel wide (or high) so that every pixel takes its nearest texel, as the whole quad does.
  const bool stretchedX = texture && sw != w, stretchedY = texture && sh != h;
  if (texture) {
    SDL_SetTextureBlendMode(texture->Texture, BlendOf(drawOp));
  } else {
    SetBlend(drawOp);
  }
  struct TSpan {
    int32_t Left, Right;
    TLxColor Color;
  };
  std::vector<TSpan> spans, next;
  // Colours are taken at pixel centres; when a row has one colour, a single span covers the full
  // width and SDL's clip trims it.
  auto rowSpans = [&](int32_t y, std::vector<TSpan>& out) {
    out.clear();
    const double v = (y + 0.5) / h;
    if (!across) {
      out.push_back({0, w, QuadColorAt(colors, centre, fan, 0.5, v)});
      return;
    }
    for (int32_t x = x0; x < x1; ++x) {
      const TLxColor c = QuadColorAt(colors, centre, fan, (x + 0.5) / w, v);
      // Neighbouring pixels of one colour merge, except when the texture is stretched across.
      if (!out.empty() && out.back().Color == c && !stretchedX && out.back().Right == x) {
        out.back().Right = x + 1;
      } else {
        out.push_back({x, x + 1, c});
      }
    }
  };
  auto same = [](const std::vector<TSpan>& a, const std::vector<TSpan>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i].Left != b[i].Left || a[i].Right != b[i].Right || a[i].Color != b[i].Color)
        return false;
    return true;
  };
  auto emit = [&](int32_t top, int32_t bottom, const std::vector<TSpan>& row) {
    for (const TSpan& s : row) {
      // Fully transparent spans are skipped, except in an opaque draw, where zero alpha is still
      // written.
      if (drawOp != DrawOpOpaque && (s.Color >> 24) == 0) continue;
      const SDL_Color c = SdlColor(s.Color);
      const SDL_Rect d{dest.Left + s.Left, dest.Top + top, s.Right - s.Left, bottom - top};
      if (!texture) {
        SDL_SetRenderDrawColor(SdlRenderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(SdlRenderer, &d);
        continue;
      }
      SDL_Rect src;
      // A full-width span takes the whole source and keeps SDL's own scaling. An unstretched part
      // takes the texels under it. A stretched span is one pixel wide and takes its nearest texel.
      if (s.Left == 0 && s.Right == w) {
        src.x = source.Left;
        src.w = sw;
      } else if (!stretchedX) {
        src.x = source.Left + s.Left;
        src.w = s.Right - s.Left;
      } else {
        src.x = NearestTexel(source.Left, sw, s.Left, w);
        src.w = 1;
      }
      if (top == 0 && bottom == h) {
        src.y = source.Top;
        src.h = sh;
      } else if (!stretchedY) {
        src.y = source.Top + top;
        src.h = bottom - top;
      } else {
        src.y = NearestTexel(source.Top, sh, top, h);
        src.h = 1;
      }
      // The span's colour tints the texture through its colour and alpha mods.
      SDL_SetTextureColorMod(texture->Texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(texture->Texture, c.a);
      SDL_RenderCopy(SdlRenderer, texture->Texture, &src, &d);
    }
  };
  // Rows of the same spans are drawn as one band, unless the texture is stretched vertically.
  int32_t bandTop = y0;
  rowSpans(y0, spans);
  // y runs one past the last row so the final band is emitted: with rows 0 to 2 alike, row 3
  // different and y1 = 4, the bands are [0,3) and [3,4).
  for (int32_t y = y0 + 1; y <= y1; ++y) {
    if (y < y1) {
      rowSpans(y, next);
      if (!stretchedY && same(spans, next)) continue;
    }
    emit(bandTop, y, spans);
    bandTop = y;
    spans.swap(next);
  }
}

void TLxRenderDevice::DrawLine(TLxPoint p1, TLxPoint p2, TLxColor c1, TLxColor c2, int32_t drawOp) {
  FlushBatch();
  SetBlend(drawOp);
  if (c1 == c2) {
    const SDL_Color c = SdlColor(c1);
    SDL_SetRenderDrawColor(SdlRenderer, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLine(SdlRenderer, p1.X, p1.Y, p2.X, p2.Y);
    return;
  }
  // A gradient line: Bresenham, one point per pixel with its interpolated colour.
  const int dx = std::abs(p2.X - p1.X), dy = -std::abs(p2.Y - p1.Y);
  const int sx = p1.X < p2.X ? 1 : -1, sy = p1.Y < p2.Y ? 1 : -1;
  // Colour steps along the longer axis: (0,0) to (4,2) plots five points at t = 0, 0.25, 0.5, 0.75
  // and 1. A single point has steps 0 and takes c1.
  const int steps = dx > -dy ? dx : -dy;
  int x = p1.X, y = p1.Y, err = dx + dy;
  for (int i = 0;; ++i) {
    const SDL_Color c = SdlColor(Lerp(c1, c2, steps ? static_cast<double>(i) / steps : 0));
    SDL_SetRenderDrawColor(SdlRenderer, c.r, c.g, c.b, c.a);
    SDL_RenderDrawPoint(SdlRenderer, x, y);
    if (x == p2.X && y == p2.Y) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// Splits shapes as FillQuad does. All-white corners become one plain SDL copy, and so does any
// single colour that DrawTinted declines, with the colour in the texture's mods. Gradients
// DrawTinted declines go to DrawBands.
void TLxRenderDevice::TexQuad(TLxDeviceTexture* texture, const TLxRect& source, const TLxQuad quad,
                              const TLxColor4 colors, int32_t drawOp, bool opaqueSource) {
  if (!texture || Invisible(colors, drawOp)) return;
  TLxRect r;
  if (!UprightRect(quad, r)) {
    TexQuadTriangles(texture, source, quad, colors, drawOp);
    return;
  }
  FlushBatch();
  if (!Uniform(colors) || colors[0] != 0xFFFFFFFFu) {
    if (DrawTinted(texture, source, r, colors, drawOp)) return;
    if (!Uniform(colors)) {
      DrawBands(texture, source, r, colors, drawOp);
      return;
    }
  }
  // An upright rectangle in one colour: a plain copy, which both renderers do much faster
  // than triangles (the software one with its scaled blitters).
  const SDL_Color c = SdlColor(colors[0]);
  SDL_SetTextureColorMod(texture->Texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture->Texture, c.a);
  // Blending is turned off only for a source known to be opaque, drawn at full alpha.
  SDL_SetTextureBlendMode(texture->Texture,
                          opaqueSource && c.a == 255 ? SDL_BLENDMODE_NONE : BlendOf(drawOp));
  const SDL_Rect src{source.Left, source.Top, source.Right - source.Left,
                     source.Bottom - source.Top};
  const SDL_Rect dst{r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top};
  SDL_RenderCopy(SdlRenderer, texture->Texture, &src, &dst);
}

void TLxRenderDevice::TexQuadTriangles(TLxDeviceTexture* texture, const TLxRect& source,
                                       const TLxQuad quad, const TLxColor4 colors, int32_t drawOp) {
  if (!texture) return;
  // A new texture or draw operation flushes the batch so far; quads with the same pair pile up
  // until something else flushes.
  if (texture != BatchTexture || drawOp != BatchOp) {
    FlushBatch();
    BatchTexture = texture;
    BatchOp = drawOp;
  }
  const float tw = static_cast<float>(texture->W), th = static_cast<float>(texture->H);
  // Texture coordinates are normalised: source columns 16 to 32 of a 64-wide texture give u from
  // 0.25 to 0.5.
  const float u0 = static_cast<float>(source.Left) / tw, u1 = static_cast<float>(source.Right) / tw;
  const float v0 = static_cast<float>(source.Top) / th, v1 = static_cast<float>(source.Bottom) / th;
  const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
  const int base = static_cast<int>(Batch.size());
  for (int i = 0; i < 4; ++i)
    Batch.push_back(Vertex(static_cast<float>(quad[i].X), static_cast<float>(quad[i].Y), colors[i],
                           us[i], vs[i]));
  // Two triangles, 0-1-2 and 0-2-3, sharing the diagonal from corner 0 to corner 2.
  for (int i : {0, 1, 2, 0, 2, 3}) BatchIndices.push_back(base + i);
}

// A render-target texture in the back buffer's pixel order, blending by default; a zero or
// negative size gives nothing.
std::unique_ptr<TLxDeviceTexture> TLxRenderDevice::CreateTargetTexture(int32_t width,
                                                                       int32_t height) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(SdlRenderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<TLxDeviceTexture>(new TLxDeviceTexture(t, width, height));
}

// Draws source stretched to width×height into a new texture, then restores the previous target and
// clip. The copy is cleared to 0, which is transparent, and drawn with no blending and neutral
// mods, so it holds the source texels as they are.
std::unique_ptr<TLxDeviceTexture> TLxRenderDevice::ScaledCopy(TLxDeviceTexture* texture,
                                                              const TLxRect& source, int32_t width,
                                                              int32_t height) {
  if (!texture) return nullptr;
  auto copy = CreateTargetTexture(width, height);
  if (!copy) return nullptr;
  FlushBatch();
  TLxDeviceTexture* const target = Target;
  const TLxRect clip = ClipRect;
  SetTarget(copy.get());
  Clear(0);
  // Exactly what a stretched copy puts on the screen, before modulation and blending.
  SDL_SetTextureColorMod(texture->Texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture->Texture, 255);
  SDL_SetTextureBlendMode(texture->Texture, SDL_BLENDMODE_NONE);
  const SDL_Rect src{source.Left, source.Top, source.Right - source.Left,
                     source.Bottom - source.Top};
  SDL_RenderCopy(SdlRenderer, texture->Texture, &src, nullptr);
  SetTarget(target);
  // SetTarget resets the clip to the full target, so a narrower clip that was in force is put
  // back.
  if (clip.Left != ClipRect.Left || clip.Top != ClipRect.Top || clip.Right != ClipRect.Right ||
      clip.Bottom != ClipRect.Bottom)
    SetClip(clip);
  return copy;
}

// A null target means the back buffer, or Canvas when one is in use.
void TLxRenderDevice::SetTarget(TLxDeviceTexture* target) {
  FlushBatch();
  if (target) {
    // Its pictures change: tinted copies of the old ones must not be taken for the new.
    target->Serial = TLxDeviceTexture::NextSerial();
    target->Texels.clear();
  }
  SDL_SetRenderTarget(SdlRenderer, target ? target->Texture : Canvas ? Canvas->Texture : nullptr);
  Target = target;
  ResetClip();
}

// With a canvas, the frame is scaled into Viewport on black bars, then the canvas becomes the
// target again so drawing goes on there. Presenting while a texture target is set skips that copy.
void TLxRenderDevice::Present() {
  FlushBatch();
  if (Canvas && !Target) {
    SDL_SetRenderTarget(SdlRenderer, nullptr);
    SDL_RenderSetClipRect(SdlRenderer, nullptr);
    SDL_SetRenderDrawColor(SdlRenderer, 0, 0, 0, 255);
    SDL_RenderClear(SdlRenderer);
    const SDL_Rect to{Viewport.Left, Viewport.Top, Viewport.Right - Viewport.Left,
                      Viewport.Bottom - Viewport.Top};
    SDL_RenderCopy(SdlRenderer, Canvas->Texture, nullptr, &to);
    SDL_RenderPresent(SdlRenderer);
    SDL_SetRenderTarget(SdlRenderer, Canvas->Texture);
    SDL_RenderSetClipRect(SdlRenderer, nullptr);
    ClipRect = {0, 0, W, H};
    return;
  }
  SDL_RenderPresent(SdlRenderer);
}

std::unique_ptr<TLxDeviceTexture> TLxRenderDevice::CreateTexture(int32_t width, int32_t height,
                                                                 const TLxColor* pixels) {
  if (width <= 0 || height <= 0) return nullptr;
  // Textures keep the back buffer's own pixel order, so that copies need no conversion.
  SDL_Texture* t = SDL_CreateTexture(SdlRenderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) return nullptr;
  std::vector<uint32_t> argb;
  if (pixels) {
    argb.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (size_t i = 0; i < argb.size(); ++i) {
      const TLxColor c = pixels[i];
      // TLxColor keeps red in the low byte and ARGB8888 keeps it in bits 16 to 23, so red and blue
      // swap: 0x80112233 becomes 0x80332211.
      argb[i] = (c & 0xFF00FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu);
    }
  }
  // Without pixels the texture is created but not filled.
  if (pixels && SDL_UpdateTexture(t, nullptr, argb.data(), width * 4) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<TLxDeviceTexture>(new TLxDeviceTexture(t, width, height));
}

// Reads W×H of the current target in RGBA32 byte order, TLxColor's layout on little-endian
// machines, and forces every alpha to 0xFF.
bool TLxRenderDevice::ReadPixels(std::vector<TLxColor>& pixels) {
  FlushBatch();
  pixels.assign(static_cast<size_t>(W) * static_cast<size_t>(H), 0);
  if (SDL_RenderReadPixels(SdlRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), W * 4) != 0)
    return false;
  for (TLxColor& p : pixels) p |= 0xFF000000u;
  return true;
}

// Returns 0 on failure; no successful read can give 0, since alpha is forced to 0xFF.
TLxColor TLxRenderDevice::PixelAt(int32_t x, int32_t y) {
  FlushBatch();
  TLxColor pixel = 0;
  const SDL_Rect r{x, y, 1, 1};
  if (SDL_RenderReadPixels(SdlRenderer, &r, SDL_PIXELFORMAT_RGBA32, &pixel, 4) != 0) return 0;
  return pixel | 0xFF000000u;
}

// SDL's message for the last SDL call that failed on this thread.
std::string TLxRenderDevice::LastError() const {
  return SDL_GetError();
}

}  // namespace lx
