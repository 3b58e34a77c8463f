// A node's look, drawn to a texture and put back on the screen in pieces.
#pragma once

#include <array>
#include <functional>

#include "engine/action.h"

namespace engine {

/// Bottom left, bottom right, top left, top right.
using Corners = std::array<Point, 4>;

constexpr Corners cornersOf(Rect rect) {
    return {rect.origin(), {rect.right(), rect.y}, {rect.x, rect.top()}, {rect.right(), rect.top()}};
}

struct GridCell {
    int column;
    int row;
    Rect area;  ///< On the design screen.
};

class GridEffect {
public:
    GridEffect(Grid grid, std::function<Corners(const GridCell&)> placeCell)
        : grid(grid), placeCell(std::move(placeCell)) {}

    Grid grid;
    /// Where a cell's content goes.
    std::function<Corners(const GridCell&)> placeCell;
};

}  // namespace engine
