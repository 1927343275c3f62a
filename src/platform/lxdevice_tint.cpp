// Tinted quads on the software renderer: the pixels of a quad of other colours than white are
// worked out here and put on the target with one plain copy.
#include <SDL.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>

#include "platform/lxdevice.h"
#include "platform/lxquadcolors.h"

namespace lx {

namespace {

// x / 255 rounded down, for x up to 65534.
inline uint32_t Div255(uint32_t x) {
  return (x + 1 + (x >> 8)) >> 8;
}

// A colour (red in the low byte) in the order of the texels: alpha, red, green, blue from the
// top byte down.
inline uint32_t TexelOrder(TLxColor c) {
  return (c & 0xFF00FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu);
}

// SDL's colour modulation of a texel by a colour in texel order: each channel times the
// colour's over 255, rounded down.
inline uint32_t Modulate(uint32_t texel, uint32_t c) {
  uint32_t r = 0;
  for (int shift = 0; shift < 32; shift += 8)
    r |= Div255(((texel >> shift) & 0xFF) * ((c >> shift) & 0xFF)) << shift;
  return r;
}

// SDL's blending of a modulated texel: its colour times its alpha over 255 plus the
// destination's times the rest over 255, each rounded down; alpha is the texel's plus the
// destination's times the rest.
inline uint32_t Blend(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24, rest = 255 - a;
  uint32_t r = 0;
  for (int shift = 0; shift < 24; shift += 8)
    r |= (Div255(((s >> shift) & 0xFF) * a) + Div255(((d >> shift) & 0xFF) * rest)) << shift;
  return r | ((a + Div255((d >> 24) * rest)) << 24);
}

#if defined(__SSE2__)
inline __m128i Div255x8(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)),
                        8);
}

// Each byte of a times the same byte of b over 255, rounded down.
inline __m128i MulDiv255(__m128i a, __m128i b) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lo =
      Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)));
  const __m128i hi =
      Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero)));
  return _mm_packus_epi16(lo, hi);
}
#endif

void ModulateRow(const uint32_t* texels, uint32_t color, uint32_t* out, int32_t n) {
  int32_t i = 0;
#if defined(__SSE2__)
  const __m128i c = _mm_set1_epi32(static_cast<int>(color));
  for (; i + 4 <= n; i += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     MulDiv255(_mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i)), c));
#endif
  for (; i < n; ++i) out[i] = Modulate(texels[i], color);
}

void BlendRow(const uint32_t* source, const uint32_t* under, uint32_t* out, int32_t n) {
  int32_t i = 0;
#if defined(__SSE2__)
  const __m128i alphaByte = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under + i));
    __m128i a = _mm_srli_epi32(s, 24);
    a = _mm_or_si128(a, _mm_slli_epi32(a, 8));
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    // The texel's own alpha is added as it is: its multiplier is 255.
    const __m128i times = _mm_or_si128(a, alphaByte);
    const __m128i rest = _mm_sub_epi8(_mm_set1_epi8(static_cast<char>(0xFF)), a);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     _mm_add_epi8(MulDiv255(s, times), MulDiv255(d, rest)));
  }
#endif
  for (; i < n; ++i) out[i] = Blend(source[i], under[i]);
}

// Tinted pixels kept: at most this many in all, and this many quads followed.
constexpr int64_t KeptPixels = 4 << 20;
constexpr size_t FollowedQuads = 1024;

}  // namespace

bool TLxRenderDevice::TTintKey::operator==(const TTintKey& o) const {
  return Serial == o.Serial && Source.Left == o.Source.Left && Source.Top == o.Source.Top &&
         Source.Right == o.Source.Right && Source.Bottom == o.Source.Bottom && Width == o.Width &&
         Height == o.Height && std::equal(Colors, Colors + 4, o.Colors);
}

size_t TLxRenderDevice::TTintKeyHash::operator()(const TTintKey& k) const {
  uint64_t h = k.Serial * 0x9E3779B97F4A7C15ull;
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 0x100000001B3ull; };
  for (const int32_t v :
       {k.Source.Left, k.Source.Top, k.Source.Right, k.Source.Bottom, k.Width, k.Height})
    mix(static_cast<uint32_t>(v));
  for (const TLxColor c : k.Colors) mix(c);
  return static_cast<size_t>(h ^ (h >> 29));
}

const std::vector<uint32_t>& TLxRenderDevice::TexelsOf(TLxDeviceTexture& texture) {
  if (!texture.Texels.empty()) return texture.Texels;
  // Read back through a picture of its own: a texture's texels cannot be read directly.
  auto copy = CreateTargetTexture(texture.W, texture.H);
  if (!copy) return texture.Texels;
  TLxDeviceTexture* const target = Target;
  const TLxRect clip = ClipRect;
  SetTarget(copy.get());
  SDL_SetTextureColorMod(texture.Texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture.Texture, 255);
  SDL_SetTextureBlendMode(texture.Texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(SdlRenderer, texture.Texture, nullptr, nullptr);
  std::vector<uint32_t> texels(static_cast<size_t>(texture.W) * static_cast<size_t>(texture.H));
  const bool read = SDL_RenderReadPixels(SdlRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                         texels.data(), texture.W * 4) == 0;
  SetTarget(target);
  if (clip.Left != ClipRect.Left || clip.Top != ClipRect.Top || clip.Right != ClipRect.Right ||
      clip.Bottom != ClipRect.Bottom)
    SetClip(clip);
  if (read) texture.Texels = std::move(texels);
  return texture.Texels;
}

void TLxRenderDevice::Tint(TLxDeviceTexture* texture, const TLxRect& source, const TLxRect& dest,
                           const TLxColor4 colors, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                           uint32_t* out, int32_t pitch) {
  const int32_t w = dest.Right - dest.Left, h = dest.Bottom - dest.Top;
  const bool fan = texture == nullptr;
  const TLxColor centre = QuadCentreColor(colors);
  const bool uniform = colors[0] == colors[1] && colors[1] == colors[2] && colors[2] == colors[3];
  // Colours that change along a row: without them each row is one colour.
  const bool across = !(colors[0] == colors[1] && colors[3] == colors[2]);
  const uint32_t* texels = texture ? texture->Texels.data() : nullptr;
  std::vector<uint32_t> rowColors(across ? static_cast<size_t>(x1 - x0) : 0);
  for (int32_t y = y0; y < y1; ++y, out += pitch) {
    const double v = (y + 0.5) / h;
    const uint32_t rowColor =
        TexelOrder(uniform ? colors[0] : QuadColorAt(colors, centre, fan, 0.5, v));
    if (across)
      for (int32_t x = x0; x < x1; ++x)
        rowColors[static_cast<size_t>(x - x0)] =
            TexelOrder(QuadColorAt(colors, centre, fan, (x + 0.5) / w, v));
    const uint32_t* row =
        texels ? texels + static_cast<ptrdiff_t>(source.Top + y) * texture->W + source.Left + x0
               : nullptr;
    if (!across && !row) {
      std::fill(out, out + (x1 - x0), rowColor);  // white modulated: the colour itself
    } else if (!across) {
      ModulateRow(row, rowColor, out, x1 - x0);
    } else {
      for (int32_t x = x0; x < x1; ++x) {
        const uint32_t c = rowColors[static_cast<size_t>(x - x0)];
        out[x - x0] = row ? Modulate(row[x - x0], c) : c;
      }
    }
  }
}

const std::vector<uint32_t>* TLxRenderDevice::TintedPixelsOf(const TTintKey& key,
                                                             TLxDeviceTexture* texture,
                                                             const TLxRect& dest) {
  ++TintClock;
  TTinted& entry = Tinted[key];
  entry.LastUse = TintClock;
  // Quads whose colours keep changing (effects) are tinted as they are drawn: the pixels are
  // kept from the second request on.
  if (entry.Pixels.empty() && ++entry.Requests >= 2) {
    const int32_t w = dest.Right - dest.Left, h = dest.Bottom - dest.Top;
    entry.Pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    Tint(texture, key.Source, dest, key.Colors, 0, 0, w, h, entry.Pixels.data(), w);
    TintedPixels += int64_t{w} * h;
  }
  if (TintedPixels > KeptPixels || Tinted.size() > FollowedQuads) {
    // The older half goes, the quad in hand stays.
    std::vector<uint64_t> uses;
    uses.reserve(Tinted.size());
    for (const auto& [k, t] : Tinted) uses.push_back(t.LastUse);
    std::nth_element(uses.begin(), uses.begin() + static_cast<ptrdiff_t>(uses.size() / 2),
                     uses.end());
    const uint64_t oldest = uses[uses.size() / 2];
    for (auto it = Tinted.begin(); it != Tinted.end();) {
      if (it->second.LastUse < oldest && &it->second != &entry) {
        TintedPixels -= static_cast<int64_t>(it->second.Pixels.size());
        it = Tinted.erase(it);
      } else {
        ++it;
      }
    }
  }
  return entry.Pixels.empty() ? nullptr : &entry.Pixels;
}

bool TLxRenderDevice::DrawTinted(TLxDeviceTexture* texture, const TLxRect& source,
                                 const TLxRect& dest, const TLxColor4 colors, int32_t drawOp) {
  if (!SoftwareRenderer) return false;
  const int32_t w = dest.Right - dest.Left, h = dest.Bottom - dest.Top;
  if (texture) {
    if (source.Right - source.Left != w || source.Bottom - source.Top != h) return false;
    if (source.Left < 0 || source.Top < 0 || source.Right > texture->W ||
        source.Bottom > texture->H)
      return false;
    if (TexelsOf(*texture).empty()) return false;
  }
  // The part inside the clip rectangle.
  const int32_t x0 = std::max(dest.Left, ClipRect.Left) - dest.Left;
  const int32_t y0 = std::max(dest.Top, ClipRect.Top) - dest.Top;
  const int32_t x1 = std::min(dest.Right, ClipRect.Right) - dest.Left;
  const int32_t y1 = std::min(dest.Bottom, ClipRect.Bottom) - dest.Top;
  if (x0 >= x1 || y0 >= y1) return true;
  const int32_t vw = x1 - x0, vh = y1 - y0;
  if (!Scratch || Scratch->W < vw || Scratch->H < vh) {
    Scratch.reset();
    SDL_Texture* t =
        SDL_CreateTexture(SdlRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                          std::max(W, vw), std::max(H, vh));
    if (!t) return false;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    Scratch.reset(new TLxDeviceTexture(t, std::max(W, vw), std::max(H, vh)));
  }
  TTintKey key{texture ? texture->Serial : 0, texture ? source : TLxRect{}, w, h, {}};
  std::copy(colors, colors + 4, key.Colors);
  const uint32_t* tinted = nullptr;
  int32_t tintedPitch = 0;
  if (const std::vector<uint32_t>* kept = TintedPixelsOf(key, texture, dest)) {
    tinted = kept->data() + static_cast<ptrdiff_t>(y0) * w + x0;
    tintedPitch = w;
  } else {
    Work.resize(static_cast<size_t>(vw) * static_cast<size_t>(vh));
    Tint(texture, source, dest, colors, x0, y0, x1, y1, Work.data(), vw);
    tinted = Work.data();
    tintedPitch = vw;
  }
  const SDL_Rect dst{dest.Left + x0, dest.Top + y0, vw, vh};
  const bool blend = drawOp != DrawOpOpaque;
  if (blend) {
    Under.resize(static_cast<size_t>(vw) * static_cast<size_t>(vh));
    if (SDL_RenderReadPixels(SdlRenderer, &dst, SDL_PIXELFORMAT_ARGB8888, Under.data(), vw * 4) !=
        0)
      return false;
  }
  const SDL_Rect area{0, 0, vw, vh};
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(Scratch->Texture, &area, &locked, &pitch) != 0) return false;
  for (int32_t y = 0; y < vh; ++y) {
    const uint32_t* from = tinted + static_cast<ptrdiff_t>(y) * tintedPitch;
    uint32_t* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked) +
                                               static_cast<ptrdiff_t>(y) * pitch);
    if (!blend) {
      std::memcpy(to, from, static_cast<size_t>(vw) * 4);
    } else {
      BlendRow(from, Under.data() + static_cast<ptrdiff_t>(y) * vw, to, vw);
    }
  }
  SDL_UnlockTexture(Scratch->Texture);
  const SDL_Rect src{0, 0, vw, vh};
  SDL_RenderCopy(SdlRenderer, Scratch->Texture, &src, &dst);
  return true;
}

}  // namespace lx
