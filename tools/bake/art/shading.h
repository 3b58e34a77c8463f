// The game's look, applied to elements by class: "ink", "line", "lettering" and "cel".
//
// Cel shading is built of shifted copies of a shape rather than a filter: it stays crisp, uses the palette's own
// tones, and costs no more on a large map than on a small sprite.
#pragma once

#include <pugixml.hpp>

#include "bake/art/palette.h"

namespace bake {

void applyHouseStyle(pugi::xml_node picture, const Palette& palette);

}  // namespace bake
