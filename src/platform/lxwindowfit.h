// How the 800 x 600 picture fits a window of any size: the whole multiple a new window opens
// at, the letterboxed place of the picture in the window, the way back from a window pixel to a
// picture pixel, and the small file that remembers the window's size.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/lxdevice.h"

namespace lx {

// The largest whole multiple (at least 1) of the picture that fits comfortably in the usable
// area of the display (room is left for the window's title bar).
int32_t OpeningScale(int32_t usableWidth, int32_t usableHeight, int32_t pictureWidth = 800,
                     int32_t pictureHeight = 600);

// The largest rectangle of the picture's aspect that fits the output, centred: the rest are
// black bars. Right and bottom exclusive.
TLxRect PictureViewport(int32_t outputWidth, int32_t outputHeight, int32_t pictureWidth = 800,
                        int32_t pictureHeight = 600);

// The picture pixel under output pixel (x, y); outside the viewport the result lies outside
// 0..pictureWidth-1 / 0..pictureHeight-1 too, so that nothing is hit there.
TLxPoint PicturePoint(const TLxRect& viewport, int32_t x, int32_t y, int32_t pictureWidth = 800,
                      int32_t pictureHeight = 600);

// The stored window size: "Width=..." and "Height=..." lines. Nothing for text that does not
// hold a size of at least minimum x minimum * 3/4 pixels.
std::string WindowSizeText(int32_t width, int32_t height);
struct TLxWindowSize {
  int32_t Width = 0;
  int32_t Height = 0;
};
std::optional<TLxWindowSize> ParseWindowSize(const std::string& text, int32_t minimumWidth = 400);

}  // namespace lx
