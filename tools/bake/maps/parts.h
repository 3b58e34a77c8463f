// The drawings that a map is furnished with. Each is rendered once, and then stamped as often as needed.
#pragma once

#include "bake/art/library.h"
#include "bake/maps/canvas.h"
#include "bake/maps/map.h"

namespace bake::maps {

struct Stamp {
    Image image;
    Plot bounds;  ///< What it covers when its foot is on 0,0.
};

using Parts = std::map<std::string, Stamp>;

[[nodiscard]] Parts renderParts(const Map& map, const Library& library);
/// Changes whenever one of the map's parts would look different.
[[nodiscard]] std::string partsKey(const Map& map, const Library& library);

}  // namespace bake::maps
