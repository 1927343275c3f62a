// The render device: textured quads, filled quads, lines and clipping over an SDL renderer,
// either on a window or on an 800 x 600 software surface whose pixels can be read back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace lx {

// Red in bits 0-7, green 8-15, blue 16-23, alpha 24-31 (255 opaque).
using TLxColor = uint32_t;

constexpr TLxColor ColorOf(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  return static_cast<TLxColor>(r) | (static_cast<TLxColor>(g) << 8) |
         (static_cast<TLxColor>(b) << 16) | (static_cast<TLxColor>(a) << 24);
}

struct TLxPoint {
  int32_t X = 0;
  int32_t Y = 0;
};

// Left and top inclusive, right and bottom exclusive.
struct TLxRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
};

// Top-left, top-right, bottom-right, bottom-left.
using TLxQuad = TLxPoint[4];
using TLxColor4 = TLxColor[4];

// Drawing modes.
constexpr int32_t DrawOpOpaque = 0;
constexpr int32_t DrawOpBlend = 4;
constexpr int32_t DrawOpBlendModulate = 5;

class TLxDeviceTexture {
 public:
  ~TLxDeviceTexture();
  TLxDeviceTexture(const TLxDeviceTexture&) = delete;
  TLxDeviceTexture& operator=(const TLxDeviceTexture&) = delete;
  int32_t Width() const { return W; }
  int32_t Height() const { return H; }

 private:
  friend class TLxRenderDevice;
  TLxDeviceTexture(SDL_Texture* texture, int32_t w, int32_t h) : Texture(texture), W(w), H(h) {}
  SDL_Texture* Texture;
  int32_t W;
  int32_t H;
};

// Whether every pixel of the rectangle (texel coordinates) of an image of width columns is
// opaque; such a source may be copied without blending.
bool IsOpaqueArea(const TLxColor* pixels, int32_t width, const TLxRect& area);

class TLxRenderDevice {
 public:
  // Takes a renderer made on a window (owned), or creates a software renderer over an owned
  // 32-bit surface of the given size.
  static std::unique_ptr<TLxRenderDevice> ForRenderer(SDL_Renderer* renderer, int32_t width,
                                                      int32_t height);
  static std::unique_ptr<TLxRenderDevice> Software(int32_t width, int32_t height);
  ~TLxRenderDevice();
  TLxRenderDevice(const TLxRenderDevice&) = delete;
  TLxRenderDevice& operator=(const TLxRenderDevice&) = delete;

  int32_t Width() const { return W; }
  int32_t Height() const { return H; }

  void Clear(TLxColor color);
  // The rectangle must already lie on the screen.
  void SetClip(const TLxRect& rect);
  void ResetClip();
  void FillQuad(const TLxQuad quad, const TLxColor4 colors, int32_t drawOp);
  void DrawLine(TLxPoint p1, TLxPoint p2, TLxColor c1, TLxColor c2, int32_t drawOp);
  // Draws the source rectangle (texel coordinates) of the texture onto the quad. An opaque
  // source (every texel of the rectangle has alpha 255) under opaque colours is copied without
  // blending, which gives the same picture for less work.
  void TexQuad(TLxDeviceTexture* texture, const TLxRect& source, const TLxQuad quad,
               const TLxColor4 colors, int32_t drawOp, bool opaqueSource = false);
  // The picture of the quads above as the device's triangles would draw them, with colour and
  // texture coordinates interpolated per pixel. Kept to compare pictures with; slow in software.
  void TexQuadTriangles(TLxDeviceTexture* texture, const TLxRect& source, const TLxQuad quad,
                        const TLxColor4 colors, int32_t drawOp);
  void FillQuadTriangles(const TLxQuad quad, const TLxColor4 colors, int32_t drawOp);

  // A texture that can be drawn into: SetTarget(texture) sends later drawing to it (clip reset,
  // coordinates its own), SetTarget(nullptr) back to the back buffer.
  std::unique_ptr<TLxDeviceTexture> CreateTargetTexture(int32_t width, int32_t height);
  void SetTarget(TLxDeviceTexture* target);
  // The source rectangle stretched to width x height once, for art always drawn at that size;
  // the current target and clip stay as they were.
  std::unique_ptr<TLxDeviceTexture> ScaledCopy(TLxDeviceTexture* texture, const TLxRect& source,
                                               int32_t width, int32_t height);
  // Finishes pending drawing.
  void Flush();
  // Presents the frame. When the output is larger or smaller than the picture (a resized or full
  // screen window), the frame was drawn into a picture-sized canvas, which is copied once onto
  // the output with its aspect kept and black bars around it.
  void Present();
  // Where the picture lies on the output; the whole output when no canvas is used.
  TLxRect OutputViewport() const { return Viewport; }

  // pixels: width x height values in the colour order above, top row first.
  std::unique_ptr<TLxDeviceTexture> CreateTexture(int32_t width, int32_t height,
                                                  const TLxColor* pixels);
  // The back buffer as colours (alpha 255), top row first.
  bool ReadPixels(std::vector<TLxColor>& pixels);
  TLxColor PixelAt(int32_t x, int32_t y);

  std::string LastError() const;
  SDL_Renderer* Renderer() const { return SdlRenderer; }

 private:
  TLxRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, int32_t width, int32_t height);
  void SetBlend(int32_t drawOp);
  void FlushBatch();
  // A quad with four corner colours drawn as rectangles of one colour each (fills or
  // colour-modulated copies), cut where the interpolated colour changes.
  void DrawBands(TLxDeviceTexture* texture, const TLxRect& source, const TLxRect& dest,
                 const TLxColor4 colors, int32_t drawOp);

  SDL_Renderer* SdlRenderer;
  SDL_Surface* Surface;  // software backend only
  int32_t W;
  int32_t H;
  // Consecutive textured quads of one texture and mode are drawn in one call.
  std::vector<SDL_Vertex> Batch;
  std::vector<int> BatchIndices;
  TLxDeviceTexture* BatchTexture = nullptr;
  int32_t BatchOp = -1;
  TLxRect ClipRect;                    // in the coordinates of the current target
  TLxDeviceTexture* Target = nullptr;  // nullptr: the back buffer (the canvas when there is one)
  std::unique_ptr<TLxDeviceTexture> Canvas;
  TLxRect Viewport;
  // Chooses between drawing straight onto the output and drawing into the canvas.
  void FitOutput();
};

}  // namespace lx
