// What a .map file says, together with the .land file it names. content/README.md describes both.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bake/art/palette.h"
#include "bake/maps/curve.h"

namespace bake::maps {

constexpr double kPathStep = 20;       ///< Pixels between the points of a path file.
constexpr double kHalfLineWidth = 46;  ///< Of a road or stream, with its verge.

struct Paint {
    double red = 0;
    double green = 0;
    double blue = 0;
    double opacity = 1;
};

/// A flat layer of paint over the whole shape.
struct Coat {
    Paint paint;
    Edge edge;
    double drop = 0;   ///< How far it is moved down.
    double depth = 0;  ///< How far it is drawn out downwards, like a cliff.
    std::optional<Paint> outline;
    bool inside = false;  ///< It stays within the opaque coats before it.
};

/// Large, soft patches.
struct Mottle {
    Paint paint;
    double size = 0;
};

/// Small, sharp spots.
struct Dapple {
    Paint paint;
    double size = 0;
    double every = 0;
};

struct Cobbles {
    Paint paint;
    double size = 0;
    double cover = 1;  ///< The share of the stones that are still there.
};

/// Parts strung along the curve.
struct Trim {
    Words parts;
    double every = 0;
    double offset = 0;  ///< To both sides of a line; outwards from an area.
    double wander = 0;
    double drop = 0;
    double size = 1;
    bool turned = false;
    bool standing = false;
    bool inside = false;
};

using Stroke = std::variant<Coat, Mottle, Dapple, Cobbles, Trim>;
using Brush = std::vector<Stroke>;

struct Shape {
    std::string brush;
    Curve curve;
    bool isRoad = false;
    std::string only = {};  ///< The one picture that shows it; empty for all.
};

/// Parts strewn at random wherever there is room.
struct Scatter {
    Words parts;
    double spacing = 0;
    double clear = 0;  ///< The least distance from roads and starts.
    double cover = 1;  ///< Below 1 they gather in clumps with bare ground between.
    double size = 1;
    std::string on;  ///< The brush of the areas they lie on; empty for open ground.
    bool flat = false;
};

/// One part on the map.
struct Prop {
    std::string part;
    Vec foot;
    double size = 1;
    double angle = 0;
    bool flat = false;  ///< It lies on the ground, under all that stands.
};

struct Plot {
    Vec corner;  ///< Top left.
    Vec size;

    [[nodiscard]] bool contains(Vec place) const {
        const Vec within = place - corner;
        return within.x >= 0 && within.y >= 0 && within.x <= size.x && within.y <= size.y;
    }
};

struct Route {
    std::string name;
    std::vector<Curve> legs;  ///< Enemies jump from the end of one to the start of the next.

    /// The points of its path file on a map of that size, with a marker for each jump.
    [[nodiscard]] Polygon points(Vec mapSize) const;
};

struct Map {
    Path file;
    std::string text;  ///< All the lines that were read, for the cache's key.
    Words pictures;
    Vec size;
    int seed = 0;

    Words partFiles;
    std::map<std::string, Brush> brushes;
    std::vector<Scatter> scatters;
    Paint vignette = {.opacity = 0};

    std::optional<Shape> ground;
    std::vector<Shape> shapes;  ///< In the order they are painted.
    std::vector<Route> routes;
    std::vector<Prop> props;
    std::vector<Vec> starts;
    std::vector<Plot> clearings;  ///< Where no scenery may stand; the castle's place is one.
};

[[nodiscard]] Map readMap(const Path& file, const Palette& palette);

}  // namespace bake::maps
