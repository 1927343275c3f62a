/*
 * Computes the colours the device's triangles give a quad with four corner colours, one 8-bit
 * channel at a time across all four bytes of a TLxColor. QuadCentreColor's rounded mean is the
 * fifth point that QuadColorAt blends in the fan layout. QuadColorAt weights the corners of the
 * triangle holding (u, v).
 */
#include "platform/lxquadcolors.h"

#include <algorithm>

namespace lx {

TLxColor QuadCentreColor(const TLxColor4 c) {
  TLxColor r = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    uint32_t sum = 0;
    for (int i = 0; i < 4; ++i) sum += (c[i] >> shift) & 0xFF;
    // Adding 2 before dividing by 4 rounds to nearest: channels 10, 11, 11, 11 sum to 43, and 45 /
    // 4 gives 11.
    r |= ((sum + 2) / 4) << shift;
  }
  return r;
}

// Weights are those of the corners (and the centre), channel by channel.
TLxColor QuadColorAt(const TLxColor4 c, TLxColor centre, bool fan, double u, double v) {
  double w[5] = {0, 0, 0, 0, 0};
  // The diagonal u = v splits the square. For u = 0.75, v = 0.25 the weights are 0.25, 0.5 and
  // 0.25, which sum to 1.
  if (!fan) {
    if (u >= v) {
      w[0] = 1 - u;
      w[1] = u - v;
      w[2] = v;
    } else {
      w[0] = 1 - v;
      w[2] = u;
      w[3] = v - u;
    }
  } else if (v <= u && v <= 1 - u) {
    w[0] = 1 - u - v;
    w[1] = u - v;
    w[4] = 2 * v;
  } else if (u >= v && u >= 1 - v) {
    w[1] = u - v;
    w[2] = u + v - 1;
    w[4] = 2 * (1 - u);
  } else if (v >= u && v >= 1 - u) {
    w[2] = u + v - 1;
    w[3] = v - u;
    w[4] = 2 * (1 - v);
  } else {
    w[3] = v - u;
    w[0] = 1 - u - v;
    w[4] = 2 * u;
  }
  const TLxColor points[5] = {c[0], c[1], c[2], c[3], centre};
  TLxColor r = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    double sum = 0;
    for (int i = 0; i < 5; ++i) sum += w[i] * static_cast<double>((points[i] >> shift) & 0xFF);
    // Rounds half up and clamps to 0..255 before shifting, so a channel cannot spill into its
    // neighbour.
    r |= static_cast<TLxColor>(std::clamp(static_cast<int>(sum + 0.5), 0, 255)) << shift;
  }
  return r;
}

}  // namespace lx
