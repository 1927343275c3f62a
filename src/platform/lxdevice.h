// The render device: textured quads, filled quads, lines and clipping over an SDL renderer,
// either on a window or on an 800 x 600 software surface whose pixels can be read back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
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
  TLxDeviceTexture(SDL_Texture* texture, int32_t w, int32_t h)
      : Texture(texture), W(w), H(h), Serial(NextSerial()) {}
  static uint64_t NextSerial();
  SDL_Texture* Texture;
  int32_t W;
  int32_t H;
  // Names these pictures for the tinted copies made from them; unlike the address, never
  // reused, and renewed when the texture is drawn into.
  uint64_t Serial;
  // The texels in the device's order, read back once the texture is first tinted.
  std::vector<uint32_t> Texels;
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
  // On the software renderer a quad of other colours than white is worked out here instead:
  // each texel (or the fill's white) modulated by the colour the triangles give its pixel and
  // blended with what lies under it by the very arithmetic of SDL's modulating blitters, then
  // written with one opaque copy. That costs a fraction of those blitters, which are called
  // once a band and choose their blitter anew each time. The tinted pixels of a quad drawn
  // again with the same texels, size and colours are kept. False when the quad must be drawn
  // another way: a source stretched to another size, or another renderer.
  bool DrawTinted(TLxDeviceTexture* texture, const TLxRect& source, const TLxRect& dest,
                  const TLxColor4 colors, int32_t drawOp);
  // Writes the tinted pixels of the part [x0, x1) x [y0, y1) of the quad, pitch pixels a row.
  void Tint(TLxDeviceTexture* texture, const TLxRect& source, const TLxRect& dest,
            const TLxColor4 colors, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t* out,
            int32_t pitch);
  const std::vector<uint32_t>& TexelsOf(TLxDeviceTexture& texture);
  struct TTintKey {
    uint64_t Serial;  // 0: a fill
    TLxRect Source;
    int32_t Width, Height;
    TLxColor Colors[4];
    bool operator==(const TTintKey& o) const;
  };
  struct TTintKeyHash {
    size_t operator()(const TTintKey& k) const;
  };
  struct TTinted {
    int32_t Requests = 0;
    uint64_t LastUse = 0;
    std::vector<uint32_t> Pixels;  // the whole quad, once it has been asked for before
  };
  // The kept tinted pixels of the key's quad, made on its second request; nullptr until then.
  const std::vector<uint32_t>* TintedPixelsOf(const TTintKey& key, TLxDeviceTexture* texture,
                                              const TLxRect& dest);
  bool SoftwareRenderer = false;
  std::unique_ptr<TLxDeviceTexture> Scratch;  // streaming: the finished pixels of one quad
  std::unordered_map<TTintKey, TTinted, TTintKeyHash> Tinted;
  uint64_t TintClock = 0;
  int64_t TintedPixels = 0;           // kept in all
  std::vector<uint32_t> Under, Work;  // what lies under a quad, its tinted pixels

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
