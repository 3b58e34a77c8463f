/*
 * Scatters scenery by trial: random spots are drawn for each scatter in turn, and those that pass
 * every test become props. Landmarks are turned into clearings first. Props that are kept take
 * room from later ones, so the order of the scatters matters. All draws come from one seeded
 * sequence, so an added or dropped draw changes what comes after it.
 */
#include "bake/maps/scenery.h"

#include <algorithm>

namespace bake::maps {
namespace {

constexpr double kTriesPerSpot = 6;
constexpr double kClumpSize = 210;
constexpr Vec kOverhang{20, 70};  ///< Scenery just beyond the edge still reaches into the picture.

/// How far below its border an area's paint hangs.
double hangOf(const Brush& brush) {
    // Coats painted inside others don't hang. Of the rest the deepest counts: a drop of 5 and a
    // depth of 20 make 25.
    double hang = 0;
    for (const Stroke& stroke : brush) {
        const auto* coat = std::get_if<Coat>(&stroke);
        if (coat && !coat->inside) hang = std::max(hang, coat->drop + coat->depth);
    }
    return hang;
}

/// The room that a prop needs, thought of as a foot on the ground and a round crown above it.
struct Figure {
    Vec foot;
    Vec crown;
    double radius;
};

class Planter {
public:
    Planter(const Map& source, const Parts& stamps)
        : map(source), parts(stamps), clearings(source.clearings), chance(source.seed) {
        for (const Prop& landmark : map.props) {
            // The box is relative to the foot, so it is scaled before it is moved. A corner of
            // -20,-60 at size 1.5 and foot 200,300 lands on 170,210.
            const Plot box = parts.at(landmark.part).bounds;
            clearings.push_back({landmark.foot + box.corner * landmark.size, box.size * landmark.size});
        }
    }

    void strew(const Scatter& scatter) {
        const Vec ground = map.size + kOverhang;
        // Many tries fail, so there are more than would fit. A ground of 1020 by 670 with a
        // spacing of 50 gets 1640.
        const int tries = static_cast<int>(kTriesPerSpot * ground.x * ground.y / (scatter.spacing * scatter.spacing));
        // Drawn once for each scatter, so that each has clumps of its own.
        const int clumping = static_cast<int>(chance.between(0, 1000));
        for (int i = 0; i < tries; ++i) {
            // Braces are evaluated from left to right, so the order of the fields is the order of
            // the draws. All are made before any test, so a rejected try uses as many as a kept
            // one.
            const Prop prop{.part = chance.oneOf(scatter.parts),
                            .foot = chance.within(ground),
                            .size = scatter.size * chance.between(0.82, 1.12),
                            .flat = scatter.flat};
            if (smoothNoise(prop.foot, kClumpSize, clumping) > scatter.cover || isCrowded(prop, scatter)) continue;
            const Figure figure = figureOf(prop);
            if (!isOnItsGround(figure, scatter) || !isOffTheLines(figure, scatter)) continue;
            // Flat props may lie in clearings and around starts, as they hide nothing.
            if (!scatter.flat && isInTheWay(figure, scatter)) continue;
            props.push_back(prop);
            spacings.push_back(scatter.spacing);
        }
    }

    std::vector<Prop> props;

private:
    // The box's top is above the foot and so negative. For a part 100 wide that rises 200, the
    // crown is 130 up with a radius of 40.
    [[nodiscard]] Figure figureOf(const Prop& prop) const {
        const Plot box = parts.at(prop.part).bounds;
        return {prop.foot, prop.foot + Vec{0, box.corner.y * 0.65 * prop.size}, box.size.x * 0.4 * prop.size};
    }

    [[nodiscard]] bool isCrowded(const Prop& prop, const Scatter& scatter) const {
        for (size_t i = 0; i < props.size(); ++i) {
            const Vec apart = props[i].foot - prop.foot;
            // The smaller spacing wins, so a scatter of 30 may come within 30 of props spaced at
            // 80. Flat and standing props ignore each other.
            const double room = std::min(spacings[i], scatter.spacing);
            if (props[i].flat == prop.flat && apart.dot(apart) < room * room) return true;
        }
        return false;
    }

    /// The topmost area at the foot decides, and nothing sits on a border or a cliff's face.
    [[nodiscard]] bool isOnItsGround(const Figure& figure, const Scatter& scatter) const {
        const double margin = std::max(figure.radius * (scatter.flat ? 1.2 : 0.9), scatter.on.empty() ? 14.0 : 30.0);
        // Goes backwards, as later shapes lie on top. The foot is also tested raised by the hang,
        // so an area is found from the face below its border; the test of depth inside it then
        // turns the prop down.
        const auto topmost = std::find_if(map.shapes.rbegin(), map.shapes.rend(), [&](const Shape& shape) {
            if (!shape.curve.isArea()) return false;
            const Vec above = figure.foot - Vec{0, hangOf(map.brushes.at(shape.brush))};
            return shape.curve.distanceTo(figure.foot) < margin || shape.curve.distanceTo(above) < margin;
        });
        // Far from every area there is only the ground, which is for scatters that name no brush.
        if (topmost == map.shapes.rend()) return scatter.on.empty();
        return topmost->curve.distanceTo(figure.foot) < -margin && topmost->brush == scatter.on;
    }

    [[nodiscard]] bool isOffTheLines(const Figure& figure, const Scatter& scatter) const {
        return std::ranges::none_of(map.shapes, [&](const Shape& shape) {
            if (shape.curve.isArea()) return false;
            const double touching = kHalfLineWidth + figure.radius;
            const double distance = shape.curve.distanceTo(figure.foot);
            if (!shape.isRoad) return distance < touching;
            // A road keeps its clearance from the foot, and the crown must not reach over it
            // either. Other lines only need the foot's own room.
            return distance < scatter.clear || shape.curve.distanceTo(figure.crown) < touching;
        });
    }

    [[nodiscard]] bool isInTheWay(const Figure& figure, const Scatter& scatter) const {
        const auto crowds = [&](Vec start) { return (start - figure.crown).length() < scatter.clear; };
        const auto covers = [&](Plot box) {
            // A radius of 20 widens the box by 20 on both sides and 10 at the bottom, where a
            // crown would rise in front of it.
            const Plot widened{box.corner - Vec{figure.radius, 0},
                               box.size + Vec{2 * figure.radius, figure.radius / 2}};
            return widened.contains(figure.foot) || widened.contains(figure.crown);
        };
        return std::ranges::any_of(map.starts, crowds) || std::ranges::any_of(clearings, covers);
    }

    const Map& map;
    const Parts& parts;
    std::vector<Plot> clearings;
    std::vector<double> spacings;  ///< Of each prop.
    Chance chance;
};

}  // namespace

std::vector<Prop> scatterScenery(const Map& map, const Parts& parts) {
    Planter planter(map, parts);
    for (const Scatter& scatter : map.scatters) planter.strew(scatter);
    // A member of a local object is not moved on return by itself; without this the props would be
    // copied.
    return std::move(planter.props);
}

}  // namespace bake::maps
