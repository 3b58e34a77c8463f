/*
 * Turns a few points into dense polylines by sampling cubic Béziers, and stores the running length
 * at each point. Lookup by distance rests on those lengths, and headings, pieces and outlines are
 * in turn built on that lookup. Areas are kept clockwise so that the left of the heading is
 * outside them. The raggedness of outlines comes from noise computed from grid cells, so the same
 * place gives the same value again.
 */
#include "bake/maps/curve.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numbers>

namespace bake::maps {
namespace {

constexpr double kSampleSpacing = 10;
constexpr double kOutlineSpacing = 3;
constexpr double kHandleShare = 0.36;  ///< Of a span's length; with this much, four points make a circle.
constexpr double kCornerRadius = 56;

// Leaves out `from`, which the caller must already have added. A chord of 47 pixels gives 4 steps;
// the last has t = 1 and lands exactly on `to`.
void appendBezier(Polygon& line, Vec from, Vec handle1, Vec handle2, Vec to) {
    const int steps = std::max(2, static_cast<int>((to - from).length() / kSampleSpacing));
    for (int step = 1; step <= steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        const double u = 1 - t;
        line.push_back(from * (u * u * u) + handle1 * (3 * u * u * t) + handle2 * (3 * u * t * t) + to * (t * t * t));
    }
}

bool runsClockwise(const Polygon& ring) {
    double area = 0;
    // Sums the cross products of neighbouring points, which is positive for clockwise rings as y
    // points down. The ring must end where it began, or its last side is not counted.
    for (size_t i = 1; i < ring.size(); ++i) area += ring[i - 1].dot(ring[i].left());
    return area > 0;
}

/// The noise depends on the place alone, so the edges of roads that run together agree.
Vec edgePoint(Vec centre, Vec outwards, double travelled, Edge edge) {
    const Vec plain = centre + outwards * edge.reach;
    // The weights add up to 2, so after taking off 1 the stray lies between -rough and +rough.
    double stray = edge.rough * (1.4 * smoothNoise(plain, 70, 1) + 0.6 * smoothNoise(plain, 19, 2) - 1);
    if (edge.puff != 0) {
        // A scallop is 3.5 times as long as `puff`, so 28 pixels for a puff of 8; the noise shifts
        // the phase to make the lengths uneven.
        const double scallops = travelled / (3.5 * std::abs(edge.puff)) + smoothNoise(plain, 60, 3) * 0.8;
        // With a puff of 10 this runs from about 4.8 pixels inwards, in the notches, to 3.2
        // outwards; a negative puff swaps the two.
        stray += edge.puff * (std::sqrt(std::abs(std::sin(scallops * std::numbers::pi)) + 0.05) - 0.7);
    }
    return plain + outwards * stray;
}

}  // namespace

double cellNoise(int column, int row, int salt) {
    // Unsigned arithmetic wraps around, so negative cells and large products are well defined.
    uint32_t bits = static_cast<uint32_t>(column) * 0x9E3779B1U ^ static_cast<uint32_t>(row) * 0x7F4A7C15U ^
                    static_cast<uint32_t>(salt) * 0x2C1B3C6DU;
    for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 15) * 0x5BD1A3E5U + 1;
    // Keeps the upper 24 bits, so the result can be 0 but stays below 1.
    return (bits >> 8) / static_cast<double>(1 << 24);
}

double smoothNoise(Vec place, double wavelength, int salt) {
    const Vec cell = place * (1 / wavelength);
    // Rounding down matters left of and above the origin: x = -35 with a wavelength of 70 belongs
    // to column -1, at share 0.5. A bare cast would give column 0 and a negative share.
    const int column = static_cast<int>(std::floor(cell.x));
    const int row = static_cast<int>(std::floor(cell.y));
    // Flat at both ends, so the slope does not break where two cells meet.
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    const auto along = [&](int y) {
        return std::lerp(cellNoise(column, y, salt), cellNoise(column + 1, y, salt), ease(cell.x - column));
    };
    return std::lerp(along(row), along(row + 1), ease(cell.y - row));
}

Curve::Curve(Polygon corners, Form kind) : points(std::move(corners)), distances{0}, form(kind) {
    // Has to come before the distances are measured, as they follow the order of the points.
    if (isArea() && !runsClockwise(points)) std::ranges::reverse(points);
    for (size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + (points[i] - points[i - 1]).length());
    }
}

Curve Curve::through(std::span<const Vec> points, Form form) {
    const int count = static_cast<int>(points.size());
    const bool closed = form == Form::Area;
    // Indices just outside the list wrap around for an area. For a line they stick to the end
    // point, so the tangent there aims straight along the first or last span.
    const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const auto tangent = [&](int i) { return (point(i + 1) - point(i - 1)).unit(); };

    Polygon line{points.front()};
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec from = point(i);
        const Vec to = point(i + 1);
        const double handle = (to - from).length() * kHandleShare;
        appendBezier(line, from, from + tangent(i) * handle, to - tangent(i + 1) * handle, to);
    }
    return {std::move(line), form};
}

Curve Curve::circuit(std::span<const Vec> corners) {
    const size_t count = corners.size();
    // Starts halfway along the side that leads to the first corner, so the seam falls on a
    // straight run rather than in a bend.
    Polygon line{(corners.back() + corners.front()) * 0.5};
    for (size_t i = 0; i < count; ++i) {
        const Vec corner = corners[i];
        // Each bend begins 56 pixels before its corner and ends 56 after it, so sides need at
        // least 112 pixels for their two bends to fit.
        const Vec in = (corner - corners[(i + count - 1) % count]).unit() * kCornerRadius;
        const Vec out = (corners[(i + 1) % count] - corner).unit() * kCornerRadius;
        line.push_back(corner - in);
        appendBezier(line, corner - in, corner - in * 0.45, corner + out * 0.45, corner + out);
    }
    line.push_back(line.front());
    return {std::move(line), Form::Line};
}

Vec Curve::at(double distance) const {
    // An area wraps around, for distances down to minus one length; a line stops at its ends.
    distance = isArea() ? std::fmod(distance + length(), length()) : std::clamp(distance, 0.0, length());
    // The first and last entries are left out of the search, so `i` has a point on either side
    // even at the very ends. With distances 0, 10, 25, a distance of 16 gives i = 2 and a share of
    // 6 / 15 = 0.4.
    const auto next = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
    const size_t i = next - distances.begin();
    const double share = (distance - distances[i - 1]) / (distances[i] - distances[i - 1]);
    return points[i - 1] + (points[i] - points[i - 1]) * share;
}

Vec Curve::heading(double distance) const {
    // Measured over 20 pixels, which evens out the small kinks between samples; at the ends of a
    // line `at` clamps, leaving a chord of 10.
    return (at(distance + kSampleSpacing) - at(distance - kSampleSpacing)).unit();
}

Curve Curve::piece(double from, double to) const {
    Polygon line;
    const int steps = std::max(1, static_cast<int>((to - from) / kSampleSpacing));
    for (int step = 0; step <= steps; ++step) line.push_back(at(from + (to - from) * step / steps));
    return {std::move(line), Form::Line};
}

double Curve::distanceTo(Vec place) const {
    double nearestSquared = std::numeric_limits<double>::max();
    bool inside = false;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec from = points[i - 1] - place;
        const Vec to = points[i] - place;
        const Vec span = to - from;
        const Vec closest = from + span * std::clamp(-from.dot(span) / span.dot(span), 0.0, 1.0);
        nearestSquared = std::min(nearestSquared, closest.dot(closest));
        // Counts the sides that a ray to the right of the place crosses; an odd count means
        // inside. The first test also makes sure that `span.y` is not zero before the division.
        if ((from.y > 0) != (to.y > 0) && from.x - from.y * span.x / span.y > 0) inside = !inside;
    }
    return std::sqrt(nearestSquared) * (isArea() && inside ? -1 : 1);
}

Polygon Curve::outline(Edge edge) const {
    Polygon ring;
    const auto add = [&](double distance, Vec outwards) {
        // The count of points stands in for the distance travelled, so scallops carry on around
        // the ends and back along the other side.
        ring.push_back(edgePoint(at(distance), outwards, static_cast<double>(ring.size()) * kOutlineSpacing, edge));
    };
    const auto addRoundEnd = [&](double distance, Vec forwards) {
        // Steps of about 3 pixels along the arc: a reach of 46 gives 49 points. The lower bound of
        // 1 avoids a division by zero when the reach is 0.
        for (double angle = 0; angle < std::numbers::pi; angle += kOutlineSpacing / std::max(edge.reach, 1.0)) {
            add(distance, forwards.left() * std::cos(angle) + forwards * std::sin(angle));
        }
    };

    for (double distance = 0; distance < length(); distance += kOutlineSpacing) add(distance, heading(distance).left());
    if (isArea()) return ring;
    addRoundEnd(length(), heading(length()));
    // Comes back along the right-hand side, so the ring of a line runs clockwise around both sides
    // and both ends.
    for (double distance = length(); distance > 0; distance -= kOutlineSpacing) {
        add(distance, heading(distance).left() * -1);
    }
    addRoundEnd(0, heading(0) * -1);
    return ring;
}

}  // namespace bake::maps
