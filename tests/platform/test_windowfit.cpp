/*
 * Checks the window-fitting helpers for an 800x600 picture: the opening scale, the letterboxed
 * viewport, the mapping of window pixels back to picture pixels, and the stored size text. Each
 * table row prints its size when it fails.
 */
#include <gtest/gtest.h>

#include "platform/lxwindowfit.h"

namespace lx {
namespace {

TEST(WindowFit, OpensAtTheLargestWholeMultipleThatFits) {
  const struct {
    int32_t Width, Height, Scale;
  } cases[] = {{1920, 1040, 1}, {2560, 1400, 2}, {3840, 2100, 3}, {1024, 700, 1}, {640, 480, 1}};
  // 2560x1400 gives 2 because 1600x1200 fits and 2400x1800 does not; 640x480 still gives 1, so the
  // scale stays at least one.
  for (const auto& c : cases)
    EXPECT_EQ(OpeningScale(c.Width, c.Height), c.Scale) << c.Width << " x " << c.Height;
}

TEST(WindowFit, ThePictureKeepsItsAspectBetweenBlackBars) {
  const struct {
    int32_t Width, Height;
    TLxRect Viewport;
  } cases[] = {
      {800, 600, {0, 0, 800, 600}},
      {1600, 1200, {0, 0, 1600, 1200}},
      {1920, 1080, {240, 0, 1680, 1080}},  // bars left and right
      {1000, 1000, {0, 125, 1000, 875}},   // bars above and below
  };
  // At 1920x1080 the height limits the scale to 1.8, so the picture is 1440 wide with
  // (1920-1440)/2 = 240 on each side; 1000x1000 is width-limited at 1.25, leaving 750 rows and 125
  // above.
  for (const auto& c : cases) {
    const TLxRect v = PictureViewport(c.Width, c.Height);
    EXPECT_EQ(v.Left, c.Viewport.Left) << c.Width << " x " << c.Height;
    EXPECT_EQ(v.Top, c.Viewport.Top) << c.Width << " x " << c.Height;
    EXPECT_EQ(v.Right, c.Viewport.Right) << c.Width << " x " << c.Height;
    EXPECT_EQ(v.Bottom, c.Viewport.Bottom) << c.Width << " x " << c.Height;
  }
}

TEST(WindowFit, EveryOutputPixelMapsBackToThePicturePixelUnderIt) {
  // At twice the size each picture pixel covers two output pixels; in the bars nothing is hit.
  const TLxRect twice = PictureViewport(1600, 1200);
  EXPECT_EQ(PicturePoint(twice, 0, 0).X, 0);
  EXPECT_EQ(PicturePoint(twice, 1, 1).Y, 0);
  EXPECT_EQ(PicturePoint(twice, 2, 3).X, 1);
  EXPECT_EQ(PicturePoint(twice, 1599, 1199).X, 799);
  EXPECT_EQ(PicturePoint(twice, 1599, 1199).Y, 599);
  const TLxRect wide = PictureViewport(1920, 1080);
  EXPECT_EQ(PicturePoint(wide, 240, 0).X, 0);
  // Bar pixels map outside 0..799, below zero on the left and 800 or more on the right.
  EXPECT_LT(PicturePoint(wide, 239, 0).X, 0);
  EXPECT_GE(PicturePoint(wide, 1680, 0).X, 800);
  EXPECT_EQ(PicturePoint(wide, 1679, 1079).X, 799);
  EXPECT_EQ(PicturePoint(wide, 1679, 1079).Y, 599);
  // A fractional scale: every picture column is reached, none twice out of order.
  const TLxRect odd = PictureViewport(1234, 925);
  int32_t last = -1;
  // At about 1.54 output pixels per column, a mapped column may repeat but never skips or goes
  // back.
  for (int32_t x = odd.Left; x < odd.Right; ++x) {
    const int32_t px = PicturePoint(odd, x, odd.Top).X;
    EXPECT_TRUE(px == last || px == last + 1) << x;
    last = px;
  }
  EXPECT_EQ(last, 799);
}

TEST(WindowFit, TheStoredSizeIsReadBackAndNonsenseIsRefused) {
  const auto size = ParseWindowSize(WindowSizeText(1600, 1200));
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->Width, 1600);
  EXPECT_EQ(size->Height, 1200);
  // Refused: empty text, a missing height, letters, a negative width, a too-small size and a width
  // beyond 32 bits.
  for (const char* bad : {"", "Width=1600\n", "Width=abc\nHeight=600\n", "Width=-800\nHeight=600\n",
                          "Width=10\nHeight=10\n", "Width=99999999999\nHeight=600\n"})
    EXPECT_FALSE(ParseWindowSize(bad).has_value()) << bad;
}

}  // namespace
}  // namespace lx
