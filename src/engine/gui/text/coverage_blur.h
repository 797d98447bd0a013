// Softens a glyph bitmap for drop shadows.
#pragma once

#include "engine/gui/text/font.h"

namespace plumerin {

// Spreads coverage by about `radius` pixels (two box passes each way, close to a Gaussian), growing the
// bitmap so that nothing is clipped and moving its origin to match.
GlyphBitmap Blurred(const GlyphBitmap& bitmap, int radius);

}  // namespace plumerin
