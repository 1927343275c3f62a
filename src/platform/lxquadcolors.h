// The colours of a quad with four corner colours, as the device's triangles interpolate them:
// shared by the bands and the tinted copies that stand in for the triangles.
#pragma once

#include "platform/lxdevice.h"

namespace lx {

// Mean of four colours channel by channel: the centre of a quad drawn as four triangles, which
// keeps four-corner gradients symmetric.
TLxColor QuadCentreColor(const TLxColor4 c);

// The colour the device's triangles give the point (u, v) of the unit square of a quad: a
// textured quad is the triangles 0-1-2 and 0-2-3, a filled one (fan) four triangles around its
// centre in the mean colour.
TLxColor QuadColorAt(const TLxColor4 c, TLxColor centre, bool fan, double u, double v);

}  // namespace lx
