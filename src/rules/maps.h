// The fourteen campaign maps as the battle sees them: where the castle and the hero stand, what blocks a soul,
// where the road is slow or fast, and how a path file reads. The pictures and roads are drawn around these facts.
//
// Two kinds of coordinates meet here. Map pixels count from the picture's top left corner. Field coordinates count
// upwards from the bottom left of the design screen, on which the picture is centred.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/dice.h"
#include "rules/stages.h"

namespace rules {

struct Place {
    float x = 0;
    float y = 0;

    bool operator==(const Place&) const = default;
};

struct Circle {
    Place centre;
    float radius = 0;
};

struct Box {
    Place centre;
    float halfWidth = 0;
    float halfHeight = 0;
};

/// Path points `first` to `last` are walked at `speed` times the usual pace.
struct Stretch {
    int first;
    int last;
    float speed;
};

enum class Roads {
    One,
    Alternating,  ///< Two roads take turns wave by wave; either may be first.
    Swapping,     ///< As before, but only the road in use exists, and the second one is first.
    OneOfTwo,     ///< Enemies keep to the first road; the second only blocks souls.
};

struct Castle {
    Place foot;  ///< In map pixels.
    int z = 0;
    Place decoration = {};  ///< Where its face sits, inside its picture.
    bool isMirrored = false;
    bool floats = false;
    bool isCentral = false;  ///< It stands amid the field, where it may hide souls.
    /// It blocks a circle of its width over `shrink`, raised by its height over `shrink` and moved by `shift`.
    float shrink = 2;
    Place shift = {};
};

/// Everything but the castle is in field coordinates.
struct MapLayout {
    int land;     ///< The chapter + 1, as in the file names.
    int variant;  ///< 1 for the second half of a story chapter.
    Castle castle;
    std::vector<Place> heroStarts;
    Roads roads = Roads::One;
    std::vector<Stretch> stretches = {};
    std::vector<Circle> circles = {};
    std::optional<Box> box = {};
    int firstBlockingPoint = 0;  ///< Earlier points of the first road lie inside `box`.

    [[nodiscard]] std::string picture() const;
    /// The picture laid over a map of swapping roads while the first road is in use.
    [[nodiscard]] std::string overlayPicture() const;
    /// The file of road 1 or 2.
    [[nodiscard]] std::string pathFile(int road) const;
    [[nodiscard]] float speedAt(int pathIndex) const;
};

constexpr float kRoadRadius = 40;  ///< Souls are kept this far from a road's points.

[[nodiscard]] std::span<const MapLayout> allMaps();
[[nodiscard]] const MapLayout& mapOf(Stage stage);

/// The road of the first wave, 1 or 2; 0 on a map where enemies know only one.
[[nodiscard]] int firstPathMode(const MapLayout& map, const Dice& roll);
[[nodiscard]] Place heroStart(Stage stage, int pathMode, const Dice& roll);

/// Half of what a picture of that size overhangs the design screen by.
[[nodiscard]] Place mapMargin(float width, float height);
[[nodiscard]] Place mapToField(Place pixel, Place margin);

/// The circle that a castle picture of that size blocks, standing at `foot`.
[[nodiscard]] Circle castleCircle(const Castle& castle, Place foot, float width, float height);
/// The four walls around a map.
[[nodiscard]] std::vector<Box> outerWalls(Place margin);

/// The points of a road in field coordinates, from where enemies enter to the castle.
using Path = std::vector<Place>;
/// An enemy that comes to this point skips it and reappears at the next.
constexpr Place kJumpMarker{-1, -1};

/// Reads a path file: x and y in map pixels, 16 bits each, most significant byte first.
[[nodiscard]] Path readPath(std::string_view bytes, Place margin);

}  // namespace rules
