#include "engine/grid_effect.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/node.h"

namespace engine {
namespace {

/// `share` says how much of a cell's height is left when the tiles have vanished to that degree.
Action tiles(float seconds, Tiles way, Grid grid, std::function<float(const GridCell&, float gone)> share) {
    return tween(seconds, [=](Node& node, float t) {
        const float gone = way == Tiles::Vanish ? t : 1 - t;
        if (gone <= 0) return node.clearGridEffect();
        node.setGridEffect(std::make_unique<GridEffect>(grid, [=](const GridCell& cell) {
            const float left = std::clamp(share(cell, gone), 0.0f, 1.0f);
            return cornersOf(Rect::around(cell.area.center(), {cell.area.width, cell.area.height * left}));
        }));
    });
}

}  // namespace

Action scatterTiles(float seconds, Tiles way, Grid grid, int seed) {
    const int count = grid.columns * grid.rows;
    const auto turns = std::make_shared<std::vector<int>>(count);
    std::iota(turns->begin(), turns->end(), 0);
    std::ranges::shuffle(*turns, std::minstd_rand(static_cast<unsigned>(seed)));

    return tiles(seconds, way, grid, [=](const GridCell& cell, float gone) {
        const int turn = (*turns)[cell.row * grid.columns + cell.column];
        return static_cast<float>(turn) < gone * static_cast<float>(count) ? 0.0f : 1.0f;
    });
}

Action sweepTiles(float seconds, Tiles way, Grid grid) {
    constexpr float kFringe = 6;  // Rows that are shrinking at a time.
    return tiles(seconds, way, grid, [=](const GridCell& cell, float gone) {
        const float front = gone * (static_cast<float>(grid.rows) + kFringe);
        return 1 - (front - static_cast<float>(cell.row)) / kFringe;
    });
}

Action waves(float seconds, Grid grid, int count, float amplitude) {
    constexpr float kEyeDistance = 550;
    constexpr float kWaveLength = 630;
    constexpr float kSettling = 0.1f;  // The share of the time in which the waves rise, and die down.
    return tween(seconds, [=](Node& node, float t) {
        if (t >= 1) return node.clearGridEffect();
        const float height = amplitude * std::min({t / kSettling, (1 - t) / kSettling, 1.0f});
        node.setGridEffect(std::make_unique<GridEffect>(grid, [=](const GridCell& cell) {
            Corners corners = cornersOf(cell.area);
            for (Point& corner : corners) {
                const float phase = t * static_cast<float>(count) + (corner.x + corner.y) / kWaveLength;
                // Never away from the viewer, which would uncover the screen's edges.
                const float lift = height * (1 + std::sin(2 * kPi * phase));
                corner = kScreenCenter + (corner - kScreenCenter) * (kEyeDistance / (kEyeDistance - lift));
            }
            return corners;
        }));
    });
}

}  // namespace engine
