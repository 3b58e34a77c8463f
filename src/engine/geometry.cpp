/*
 * Finds where rectangles overlap, and the bounds and inverses of affine maps, from the given
 * values alone and without shared state.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(Rect other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Rect Transform::bounds(Rect rect) const {
    // Absolute values add up the reach of both sides, so a quarter turn makes a 4 by 2 rectangle 2
    // by 4.
    const Size size{std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                    std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)};
    return Rect::around(apply(rect.center()), size);
}

Transform Transform::inverse() const {
    constexpr float kFlat = 1e-12f;
    constexpr float kOutOfReach = 1e9f;
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (std::abs(determinant) < kFlat) return {{0, 0}, {0, 0}, {kOutOfReach, kOutOfReach}};

    Transform back{Point{yAxis.y, -xAxis.y} / determinant, Point{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the new axes: they already undo the turn, and this undoes the shift.
    back.origin = -back.turn(origin);
    return back;
}

}  // namespace engine
