// Finds room for pictures in a sheet, around those whose place is fixed.
#pragma once

#include <optional>

#include "bake/art/image.h"

namespace bake {

struct Piece {
    std::string name;
    Image image;
    std::optional<std::pair<int, int>> pin;
};

struct PackedSheet {
    Image image;
    std::vector<Rectangle> places;  ///< one for each piece; equal pictures share theirs
};

/// Throws if pinned pieces overlap, or if the pieces need more than the largest sheet.
[[nodiscard]] PackedSheet pack(const std::vector<Piece>& pieces);

}  // namespace bake
