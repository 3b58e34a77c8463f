/*
 * Paints a map in passes over one canvas. paintMap puts the ground and the picture's shapes in
 * order, groups neighbours that share a brush, and hands each group to a Brushwork that applies
 * the brush's strokes one after another. Strokes build on each other: an opaque coat records the
 * region that clips later ones, so their order matters. Standing trims are not stamped with their
 * brush but join the scattered and placed props, which are sorted by depth and stamped over all
 * shapes.
 */
#include "bake/maps/painter.h"

#include <algorithm>
#include <limits>

#include "bake/maps/scenery.h"

namespace bake::maps {
namespace {

constexpr double kForeshortening = 0.68;  ///< The ground is seen at a slant, so round things on it look flat.
// The part that is meant to show outside the fill; the line is traced twice as wide.
constexpr double kOutlineWidth = 2.5;
constexpr double kDepthStep = 4;
constexpr double kSharedRoad = 12;  ///< Curves nearer to each other than this count as one.

Region shifted(Region region, Vec by) {
    for (Polygon& polygon : region) {
        for (Vec& point : polygon) point = point + by;
    }
    return region;
}

Paint toned(Paint paint, double factor) {
    return {paint.red * factor, paint.green * factor, paint.blue * factor, paint.opacity};
}

// Each corner gives way to two points, a fifth of the way in from both ends of a side. A square
// with sides of 10 becomes an octagon with points at 2 and 8 on each side.
Polygon withCornersCut(const Polygon& polygon) {
    Polygon rounder;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec side = polygon[(i + 1) % polygon.size()] - polygon[i];
        rounder.insert(rounder.end(), {polygon[i] + side * 0.2, polygon[i] + side * 0.8});
    }
    return rounder;
}

/// A stone of an uneven bond in which each row is set off by half a stone. Neighbours share their corners.
Polygon cobbleAt(int column, int row, double size) {
    // Counts in half stones, so stone 0 spans 0 to 2 in row 0 and 1 to 3 in row 1. The bit test
    // also takes row -1 as odd.
    const int left = 2 * column + (row & 1);
    Polygon corners;
    Vec centre;
    for (const auto& [across, down] : {std::pair{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}) {
        const int x = left + across;
        const int y = row + down;
        // Lifts the middle corner of a stone's top and lowers that of its bottom, which makes it a
        // hexagon. This and the noise depend only on x and y, so neighbours work out the same
        // shared corner.
        const double zigzag = (x + y) & 1 ? -0.1 : 0.1;
        corners.push_back(
            Vec{x / 2.0 + 0.34 * cellNoise(x, y, 1), (y + zigzag + 0.3 * cellNoise(x, y, 2)) * kForeshortening} * size);
        centre = centre + corners.back() * (1.0 / 6);
    }
    // Draws the corners 1.8 towards the centre whatever the stone's size, which leaves a joint
    // between neighbours. It has to follow the loop above, as the centre is only complete then.
    for (Vec& corner : corners) corner = corner + (centre - corner).unit() * 1.8;
    return withCornersCut(withCornersCut(corners));
}

/// Applies one brush to several curves at once, stroke by stroke, so that they merge where they meet.
class Brushwork {
public:
    // The seed is one off from the scenery's, so the two don't draw the same numbers. Each group
    // starts its own sequence, so a change to one group's strokes leaves the chance in others
    // alone.
    Brushwork(Canvas& target, const Map& source, const Parts& stamps, std::vector<const Curve*> shapes)
        : canvas(target), map(source), parts(stamps), curves(std::move(shapes)), chance(source.seed + 1) {}

    void operator()(const Coat& coat) {
        Region face;
        for (const Curve* curve : curves) face.push_back(curve->outline(coat.edge));
        face = shifted(face, {0, coat.drop});

        const auto paint = [&] {
            const auto eachLayer = [&](const auto& draw) {
                // A depth of 10 gives copies at 0, 4 and 8, which together look like a solid side.
                for (double down = 0; down <= coat.depth; down += kDepthStep) draw(shifted(face, {0, down}));
            };
            // All layers are outlined before any is filled. Otherwise the outline of a lower layer
            // would run across the face above it.
            if (coat.outline) eachLayer([&](const Region& at) { canvas.trace(at, *coat.outline, 2 * kOutlineWidth); });
            eachLayer([&](const Region& at) { canvas.fill(at, coat.paint); });
        };
        coat.inside ? canvas.within(coated, paint) : paint();

        reach = coat.edge.reach;
        // A translucent coat changes the reach but not the clip. An opaque one starts the clip
        // afresh, unless it was itself painted inside the earlier coats; then it is added to them.
        // Only the face counts, so later strokes stay off the sides.
        if (coat.paint.opacity < 1) return;
        if (!coat.inside) coated.clear();
        coated.push_back(face);
    }

    void operator()(const Mottle& mottle) {
        strew(mottle.size * 1.3, [&](Vec place) { canvas.haze(place, radiiAbout(mottle.size), mottle.paint); });
    }

    void operator()(const Dapple& dapple) {
        strew(dapple.every, [&](Vec place) {
            // A size of 12 gives spots of 12, 6 and 4. The first sits on the place itself, and the
            // others stray further to the right and down.
            for (int spot = 0; spot < (dapple.size > 10 ? 3 : 1); ++spot) {
                const double size = dapple.size / (1 + spot);
                canvas.ellipse(place + chance.within({3, 1.5}) * (dapple.size * spot * 0.6), radiiAbout(size),
                               dapple.paint);
            }
        });
    }

    // With a reach of 30 and stones of 20, centres up to 50 away are laid and the coat cuts them
    // off; without a coat the limit is 25.
    void operator()(const Cobbles& cobbles) {
        // With no opaque coat to cut them off, only whole stones are laid and the border is ragged.
        const double limit = reach + (coated.empty() ? -cobbles.size / 4 : cobbles.size);
        canvas.within(coated, [&] {
            // Rows and columns start at -1 because odd rows are set off to the right and noise
            // pushes corners right and down, which would leave bare strips at the left and top.
            for (int row = -1; row * cobbles.size * kForeshortening < map.size.y; ++row) {
                for (int column = -1; column * cobbles.size < map.size.x; ++column) {
                    const Polygon stone = cobbleAt(column, row, cobbles.size);
                    // The 24 corners start on one side of the stone, and the one halfway round
                    // lies on the opposite side.
                    const Vec centre = (stone.front() + stone[stone.size() / 2]) * 0.5;
                    if (cellNoise(column, row, 3) < cobbles.cover && distanceTo(centre) < limit) lay(stone, cobbles);
                }
            }
        });
    }

    void operator()(const Trim& trim) {
        // An empty list lifts the clip. Standing trims are only noted here, so the clip has no
        // hold on them.
        canvas.within(trim.inside ? coated : std::vector<Region>{}, [&] {
            for (const Curve* curve : curves) {
                string(trim, *curve, 1);
                // A line is trimmed on both sides, an area on one. With no offset both sides would
                // fall on the same spots.
                if (trim.offset != 0 && !curve->isArea()) string(trim, *curve, -1);
            }
        });
    }

    std::vector<Prop> standing;  ///< Trims that are left to be drawn in the order of their depth.

private:
    // Negative inside an area, so the smallest value is right for overlapping curves too.
    [[nodiscard]] double distanceTo(Vec place) const {
        double nearest = std::numeric_limits<double>::max();
        for (const Curve* curve : curves) nearest = std::min(nearest, curve->distanceTo(place));
        return nearest;
    }

    // One draw serves both radii, so blots vary in size but keep the same slant.
    Vec radiiAbout(double size) { return Vec{1, kForeshortening} * (size * chance.between(0.55, 1.2)); }

    /// Dabs once in each cell of a grid over the map; only what falls on the coats shows.
    void strew(double cell, const std::function<void(Vec)>& dab) {
        canvas.within(coated, [&] {
            for (double y = 0; y < map.size.y; y += cell) {
                for (double x = 0; x < map.size.x; x += cell) dab(Vec{x, y} + chance.within({cell, cell}));
            }
        });
    }

    // A darker copy peeps out below and a lighter one above, which gives the stone its shaded and
    // lit rims.
    void lay(const Polygon& stone, const Cobbles& cobbles) {
        const Paint paint = toned(cobbles.paint, chance.between(0.93, 1.04));
        canvas.fill(shifted({stone}, {0.5, 1.2}), toned(paint, 0.82));
        canvas.fill(shifted({stone}, {-0.5, -1}), toned(paint, 1.1));
        canvas.fill({stone}, paint);
    }

    void string(const Trim& trim, const Curve& curve, double side) {
        // A part that sits on the edge stays out of the other curves, and a shared edge is trimmed only once.
        const auto isTaken = [&](Vec place) {
            return std::ranges::any_of(curves, [&](const Curve* other) {
                // Addresses stand for paint order, as the curves lie in one vector of shapes. With
                // an offset of 10, a place is dropped within 22 of an earlier curve but only
                // within 4 of a later one. So along a shared edge the earlier curve keeps its trim
                // and the later one gives way.
                const double slack = other < &curve ? kSharedRoad : -kSharedRoad / 2;
                return other != &curve && other->distanceTo(place) < trim.offset + slack;
            });
        };
        const bool isLoose = trim.wander > 2;
        // Loose trims are spaced unevenly, from half to one and a half times the step; tight ones
        // keep an exact rhythm.
        for (double along = 0; along < curve.length(); along += trim.every * (isLoose ? chance.between(0.5, 1.5) : 1)) {
            const Vec heading = curve.heading(along);
            const Vec place = curve.at(along) + heading.left() * (trim.offset * side);
            if (isTaken(place)) continue;
            const Prop prop{
                .part = chance.oneOf(trim.parts),
                .foot = place + heading.left() * chance.between(-trim.wander, trim.wander) + Vec{0, trim.drop},
                .size = trim.size,
                .angle = trim.turned ? std::atan2(heading.y, heading.x) : 0};
            const Stamp& stamp = parts.at(prop.part);
            trim.standing ? standing.push_back(prop) : canvas.stamp(stamp.image, stamp.bounds, prop);
        }
    }

    Canvas& canvas;
    const Map& map;
    const Parts& parts;
    // These point into paintMap's shapes, which must not grow or move meanwhile.
    std::vector<const Curve*> curves;
    Chance chance;
    std::vector<Region> coated;  ///< The opaque coats that later strokes stay within.
    double reach = 0;            ///< Of the latest coat.
};

/// Whether something that stands by one shape would be on top of a shape painted later, as reeds on a bridge.
bool isPaintedOver(const Prop& prop, std::span<const Shape> later) {
    return std::ranges::any_of(later, [&](const Shape& shape) {
        // Only the foot is tested: inside an area, or within a line's half width and 8 more.
        return shape.curve.distanceTo(prop.foot) < (shape.curve.isArea() ? 0 : kHalfLineWidth + 8);
    });
}

}  // namespace

Image paintMap(const Map& map, const std::string& picture, const Parts& parts) {
    Image image(static_cast<int>(map.size.x), static_cast<int>(map.size.y));
    Canvas canvas(image);

    std::vector<Shape> shapes{*map.ground};
    std::ranges::copy_if(map.shapes, std::back_inserter(shapes),
                         [&](const Shape& shape) { return shape.only.empty() || shape.only == picture; });
    // Planned from all of the map's shapes, even those that this picture leaves out, so the
    // scenery is the same in each picture.
    std::vector<Prop> props = scatterScenery(map, parts);
    props.insert(props.end(), map.props.begin(), map.props.end());

    // Only shapes next to each other are grouped, which keeps the paint order: brushes A, A, B, A
    // make three groups.
    for (auto next = shapes.begin(); next != shapes.end();) {
        const std::string brush = next->brush;
        std::vector<const Curve*> curves;
        for (; next != shapes.end() && next->brush == brush; ++next) curves.push_back(&next->curve);

        Brushwork work(canvas, map, parts, curves);
        // The visitor is passed as an lvalue, so the coats, reach and standing trims carry over
        // from stroke to stroke.
        for (const Stroke& stroke : map.brushes.at(brush)) std::visit(work, stroke);
        std::ranges::copy_if(work.standing, std::back_inserter(props), [&](const Prop& prop) {
            return !isPaintedOver(prop, {next, shapes.end()});
        });
    }

    // False sorts before true, so flat props come first wherever they are: a flat one at y 300 is
    // stamped before a standing one at y 100. Within each kind, those higher up the picture are
    // further back.
    std::ranges::stable_sort(props, {}, [](const Prop& prop) { return std::pair{!prop.flat, prop.foot.y}; });
    for (const Prop& prop : props) canvas.stamp(parts.at(prop.part).image, parts.at(prop.part).bounds, prop);
    canvas.vignette(map.vignette);
    return image;
}

void markMap(const Map& map, Image& image) {
    constexpr Paint kRouteColours[] = {{1, 0, 0}, {0, 0.3, 1}};
    constexpr Paint kWhite{1, 1, 1};
    Canvas canvas(image);
    // Routes take turns with the two colours, so the first and third are both red.
    for (size_t i = 0; i < map.routes.size(); ++i) {
        for (const Vec point : map.routes[i].points(map.size)) canvas.ellipse(point, {4, 4}, kRouteColours[i % 2]);
    }
    for (const Vec start : map.starts) {
        canvas.ellipse(start, {45, 45}, {1, 1, 1, 0.5});
        canvas.ellipse(start, {8, 8}, kRouteColours[0]);
    }
    for (const auto& [corner, size] : map.clearings) {
        canvas.trace({{corner, corner + Vec{size.x, 0}, corner + size, corner + Vec{0, size.y}}}, kWhite, 3);
    }
}

}  // namespace bake::maps
