// Bitmap fonts: one drawing, rendered once for each printable ASCII character.
#pragma once

#include "bake/art/manifest.h"

namespace bake {

[[nodiscard]] Job bitmapFontJob(const Library& library, const Frame& font);

}  // namespace bake
