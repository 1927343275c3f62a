/*
 * Integer geometry for fitting a fixed-size picture into a window, plus a key=value text record of
 * the window's size. OpeningScale picks the whole zoom a new window opens at. PictureViewport
 * places the picture centred in the output at its own aspect, and PicturePoint maps output pixels
 * back through that viewport. WindowSizeText and ParseWindowSize write and read the size record.
 */
#include "platform/lxwindowfit.h"

#include <algorithm>
#include <sstream>

namespace lx {

namespace {

// Room kept free around a new window for its frame, title bar and the desktop's panels.
constexpr int32_t frameAllowance = 48;

// a * b / c rounded down, for non-negative values, without overflow.
int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  // The product is formed in 64 bits, so 1920 × 600 cannot overflow before the division.
  return static_cast<int32_t>(static_cast<int64_t>(a) * b / c);
}

int32_t FloorDiv(int64_t a, int64_t b) {
  // Division that rounds toward minus infinity: a = -1, b = 2 gives -((1 + 1) / 2) = -1, where
  // plain C++ division would give 0.
  return static_cast<int32_t>(a >= 0 ? a / b : -((-a + b - 1) / b));
}

}  // namespace

int32_t OpeningScale(int32_t usableWidth, int32_t usableHeight, int32_t pictureWidth,
                     int32_t pictureHeight) {
  const int32_t across = usableWidth / pictureWidth;
  // Example: a 1920 × 1080 area gives 2 across, but (1080 - 48) / 600 = 1 down, so the scale is 1.
  const int32_t down = (usableHeight - frameAllowance) / pictureHeight;
  return std::max(1, std::min(across, down));
}

TLxRect PictureViewport(int32_t outputWidth, int32_t outputHeight, int32_t pictureWidth,
                        int32_t pictureHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return {0, 0, 0, 0};
  // Example: for 1920 × 1080, h = 1920 × 600 / 800 = 1440 is too tall. So h = 1080 and w = 1440,
  // giving left 240 and the viewport {240, 0, 1680, 1080}.
  int32_t w = outputWidth, h = MulDiv(outputWidth, pictureHeight, pictureWidth);
  if (h > outputHeight) {
    h = outputHeight;
    w = MulDiv(outputHeight, pictureWidth, pictureHeight);
  }
  const int32_t left = (outputWidth - w) / 2, top = (outputHeight - h) / 2;
  return {left, top, left + w, top + h};
}

TLxPoint PicturePoint(const TLxRect& viewport, int32_t x, int32_t y, int32_t pictureWidth,
                      int32_t pictureHeight) {
  const int64_t w = viewport.Right - viewport.Left, h = viewport.Bottom - viewport.Top;
  if (w <= 0 || h <= 0) return {-1, -1};
  // With that viewport, x = 240 gives 0 and x = 239 gives floor(-800 / 1440) = -1. Floor division
  // keeps points left of or above the viewport negative.
  return {FloorDiv((static_cast<int64_t>(x) - viewport.Left) * pictureWidth, w),
          FloorDiv((static_cast<int64_t>(y) - viewport.Top) * pictureHeight, h)};
}

std::string WindowSizeText(int32_t width, int32_t height) {
  return "Width=" + std::to_string(width) + "\nHeight=" + std::to_string(height) + "\n";
}

std::optional<TLxWindowSize> ParseWindowSize(const std::string& text, int32_t minimumWidth) {
  TLxWindowSize size;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    // Only the Width and Height keys are read. Other lines are skipped, and a repeated key keeps
    // its last value.
    int32_t* field = key == "Width" ? &size.Width : key == "Height" ? &size.Height : nullptr;
    if (!field) continue;
    try {
      size_t used = 0;
      // stol skips leading whitespace and stops at the first non-digit, so "Width=800px" reads as
      // 800.
      const long value = std::stol(line.substr(eq + 1), &used);
      // One bad or out-of-range value rejects the whole text.
      if (value < 0 || value > 100000) return std::nullopt;
      *field = static_cast<int32_t>(value);
    } catch (...) {
      return std::nullopt;
    }
  }
  // A key that never appeared stays 0 and fails here. With the default minimum of 400, the size
  // must be at least 400 × 300.
  if (size.Width < minimumWidth || size.Height < minimumWidth * 3 / 4) return std::nullopt;
  return size;
}

}  // namespace lx
