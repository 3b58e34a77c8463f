// Paints a map: the ground, each shape with its brush, then the scenery from back to front.
#pragma once

#include "bake/maps/parts.h"

namespace bake::maps {

/// `picture` is one of the map's pictures.
[[nodiscard]] Image paintMap(const Map& map, const std::string& picture, const Parts& parts);

/// Marks the path points, the starts and the clearings on a painted map, for contact sheets.
void markMap(const Map& map, Image& image);

}  // namespace bake::maps
