// The baked maps against what the battle takes for granted about them.
#include "rules/maps.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using rules::MapLayout;
using rules::Path;
using rules::Place;

// Room that a hero or a soul needs around its centre when isFree looks for obstacles.
constexpr float kHeroRadius = 45;
constexpr float kSoulRadius = 28;
constexpr float kSoulRange = 125;  // of the plain wisps
// More than two soul radii, 56, so neighbouring posts never overlap.
constexpr float kSoulSpacing = 80;

float distance(Place a, Place b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Measures to the road's points, not to the line between them: 50 beside the middle of a 20 step
// gives about 51. Jump markers are no places and are passed over; a road without points is
// infinitely far away.
float distance(Place place, const Path& road) {
    float nearest = INFINITY;
    for (const Place point : road) {
        if (point != rules::kJumpMarker) nearest = std::min(nearest, distance(place, point));
    }
    return nearest;
}

// Zero inside the box. Outside, each axis counts just the part beyond the edge: 30 past the side
// and 40 past the top make 50.
float distance(Place place, const rules::Box& box) {
    return std::hypot(std::max(0.f, std::abs(place.x - box.centre.x) - box.halfWidth),
                      std::max(0.f, std::abs(place.y - box.centre.y) - box.halfHeight));
}

// The assets lie beside the test program itself, so the tests do not depend on the working
// directory. The link that is resolved here exists on Linux.
std::filesystem::path baked(const std::string& name) {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "assets" / name;
}

using Colour = std::array<float, 3>;

// Straight distance between two colours, from 0 to about 442 for black against white.
float difference(Colour a, Colour b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

/// A baked picture, centred on the screen as the field places it.
class Picture {
public:
    // Throws if the picture cannot be loaded. The conversion guarantees three bytes per pixel in
    // the order red, green, blue, which colourAt relies on.
    explicit Picture(const std::string& name) {
        const Surface loaded(IMG_Load(baked(name).c_str()), SDL_FreeSurface);
        if (!loaded) throw std::runtime_error(IMG_GetError());
        surface.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
        width = static_cast<float>(surface->w);
        height = static_cast<float>(surface->h);
        margin = rules::mapMargin(width, height);
    }

    /// How far a place in the field is from the nearest edge; negative beyond it.
    [[nodiscard]] float depthOf(Place place) const {
        // The picture's centre lies on the screen's, (480, 320). For one of 1160 by 840, the place
        // (0, 320) is 100 from the side and 420 from top and bottom, so its depth is 100.
        return std::min(width / 2 - std::abs(place.x - 480), height / 2 - std::abs(place.y - 320));
    }

    /// The mean colour around those of the places that lie on the picture.
    [[nodiscard]] Colour colourAt(std::span<const Place> places) const {
        // Averages a square of 20 by 20 pixels around each place, so that a single odd pixel
        // hardly matters.
        constexpr int kReach = 10;
        Colour sum{};
        float count = 0;
        for (const Place place : places) {
            // The square reaches 10 to each side, so places nearer to the edge are left out;
            // reading them would run past the pixels.
            if (place == rules::kJumpMarker || depthOf(place) <= kReach + 1) continue;
            const int left = static_cast<int>(place.x + margin.x) - kReach;
            // The field counts y upwards and the picture counts rows downwards, hence 640 - y.
            const int top = static_cast<int>(margin.y + 640 - place.y) - kReach;
            for (int y = top; y < top + 2 * kReach; ++y) {
                // Rows are pitch bytes apart, which may be more than three times the width because
                // of padding.
                const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + 3 * left;
                for (int i = 0; i < 3 * 2 * kReach; ++i) sum[i % 3] += row[i];
                count += 2 * kReach;
            }
        }
        // If no place lies on the picture this is 0 / 0, not a number, and the greater-than checks
        // of the callers then fail.
        return {sum[0] / count, sum[1] / count, sum[2] / count};
    }

    // The picture's margin goes into the reading, because the points are compared with places in
    // the field afterwards. A road therefore has to be read through the picture it belongs to.
    [[nodiscard]] Path readRoad(const std::string& name) const {
        std::ifstream file(baked(name), std::ios::binary);
        return rules::readPath(std::string(std::istreambuf_iterator<char>(file), {}), margin);
    }

    float width = 0;
    float height = 0;
    Place margin;

private:
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // A function pointer as deleter has no default, so it is named here even while there is no
    // surface.
    Surface surface{nullptr, SDL_FreeSurface};
};

/// The places `offset` to the left of a road; to the right if negative.
Path alongside(const Path& road, float offset) {
    Path places;
    for (size_t i = 1; i < road.size(); ++i) {
        const Place from = road[i - 1];
        const Place to = road[i];
        if (from == rules::kJumpMarker || to == rules::kJumpMarker) continue;
        const float scale = offset / distance(from, to);
        // Turns each step a quarter to the left and stretches it to the offset. From (0, 0) to
        // (20, 0) with offset 75 the scale is 3.75 and the place (20, 75). Neighbouring points
        // must differ, since their distance is a divisor.
        places.push_back({to.x - (to.y - from.y) * scale, to.y + (to.x - from.x) * scale});
    }
    return places;
}

void expectPainted(const Path& road, const Picture& picture) {
    // Each side is compared on its own, so ground that differs on one side cannot hide a road that
    // blends into the other.
    for (const float side : {-1.f, 1.f}) {
        EXPECT_GT(difference(picture.colourAt(road), picture.colourAt(alongside(road, 75 * side))), 40)
            << "the road does not stand out from the ground";
    }
}

// Runs once for each map, with its index as the parameter. The members at the end are set up in
// the order of their declaration, before the constructor body: the map, its picture, then the foot
// of the castle, which needs the picture's margin.
class MapTest : public testing::TestWithParam<size_t> {
protected:
    MapTest() {
        roads.push_back(picture.readRoad(map.pathFile(1)));
        if (map.roads != rules::Roads::One) roads.push_back(picture.readRoad(map.pathFile(2)));
        // The gate has no castle picture, so its obstacles are the map's circles alone. Elsewhere
        // a circle for the castle, sized by its picture, is added to them.
        if (isGate()) return;
        const Picture castle(castlePicture("body"));
        obstacles.push_back(rules::castleCircle(map.castle, castleFoot, castle.width, castle.height));
    }

    [[nodiscard]] bool isGate() const { return map.land == rules::kGateChapter + 1; }

    [[nodiscard]] std::string castlePicture(const std::string& piece) const {
        return "map_" + std::to_string(map.land) + "_" + piece + ".png";
    }

    // Where just one of two roads is used, the first stands for both here. The unused one is still
    // loaded, and isFree keeps its ground clear as well.
    [[nodiscard]] std::span<const Path> walkedRoads() const {
        return std::span(roads).first(map.roads == rules::Roads::OneOfTwo ? 1 : roads.size());
    }

    // Distances are to the centre of the hero or soul, so its radius is added to each obstacle's.
    // Towards the picture's edge it needs twice the radius, 56 for a soul.
    [[nodiscard]] bool isFree(Place place, float radius) const {
        const auto onRoad = [&](const Path& road) { return distance(place, road) < rules::kRoadRadius + radius; };
        const auto inCircle = [&](rules::Circle it) { return distance(place, it.centre) < it.radius + radius; };
        return picture.depthOf(place) > 2 * radius && std::ranges::none_of(roads, onRoad) &&
               std::ranges::none_of(obstacles, inCircle) && (!map.box || distance(place, *map.box) > radius);
    }

    /// How many souls fit near a start and can shoot at the road.
    [[nodiscard]] size_t postsAround(Place start, const Path& road) const {
        // The start counts as the first post, so souls keep their spacing from the hero too; it is
        // subtracted again at the end. Posts are taken greedily from a grid of 10, row by row from
        // below, so the result is a number that surely fits, not necessarily the most.
        Path posts{start};
        for (int y = -380; y <= 380; y += 10) {
            for (int x = -380; x <= 380; x += 10) {
                const Place place{start.x + static_cast<float>(x), start.y + static_cast<float>(y)};
                if (distance(place, start) > 380 || distance(place, posts) < kSoulSpacing) continue;
                if (distance(place, road) < kSoulRange && isFree(place, kSoulRadius)) posts.push_back(place);
            }
        }
        return posts.size() - 1;
    }

    const MapLayout& map = rules::allMaps()[GetParam()];
    const Picture picture{map.picture()};
    const Place castleFoot = rules::mapToField(map.castle.foot, picture.margin);
    std::vector<Path> roads;
    // A copy of the map's circles, which the constructor may extend without touching the map.
    std::vector<rules::Circle> obstacles = map.circles;
};

TEST_P(MapTest, RoadsRunInEvenStepsFromTheEdgeToTheCastle) {
    for (const Path& road : roads) {
        ASSERT_GE(road.size(), 150U);
        EXPECT_LE(road.size(), 250U);
        // A depth of zero or less puts the first point on or beyond the edge of the picture.
        EXPECT_LE(picture.depthOf(road.front()), 0);
        EXPECT_LT(distance(road.back(), castleFoot), isGate() ? 125 : 70);
        for (size_t i = 1; i < road.size(); ++i) {
            if (road[i] == rules::kJumpMarker) {
                EXPECT_EQ(&road, &roads.front()) << "only the first road may jump";
                // Together with the loop's own step this skips the marker and the leap across it.
                // With a marker at 80, the next distance measured is from 81 to 82.
                ++i;
            } else {
                EXPECT_NEAR(distance(road[i - 1], road[i]), 20, 1.5) << "at point " << i;
            }
        }
    }
}

TEST_P(MapTest, RoadsKeepOutOfObstaclesAndAreUnguardedOnlyInsideTheBox) {
    for (const rules::Circle& circle : map.circles) {
        for (const Path& road : roads) EXPECT_GT(distance(circle.centre, road), circle.radius + 30);
    }
    // A map with such points must have a box, since it is read without asking. Distance 0 means
    // that the point lies inside.
    for (int i = 0; i < map.firstBlockingPoint; ++i) EXPECT_EQ(distance(roads[0].at(i), *map.box), 0) << i;
}

TEST_P(MapTest, EveryStartIsFreeAndInReachOfTheRoadWithRoomForADozenSouls) {
    for (const Place start : map.heroStarts) {
        SCOPED_TRACE(testing::Message() << "start " << start.x << ", " << start.y);
        EXPECT_TRUE(isFree(start, kHeroRadius));
        // Each walked road must pass by itself, so a dozen posts along one cannot make up for too
        // few along the other.
        for (const Path& road : walkedRoads()) {
            EXPECT_LT(distance(start, road), 130) << "a new hero cannot reach the road";
            EXPECT_GE(postsAround(start, road), 12U);
        }
    }
}

TEST_P(MapTest, TheCastleStandsOnThePictureAndHoldsItsFace) {
    if (isGate()) return;
    const Picture castle(castlePicture("body"));
    // The foot is the middle of the castle's lower edge. The lower left and upper right corners
    // are enough, as they bound the whole rectangle.
    EXPECT_GE(picture.depthOf({castleFoot.x - castle.width / 2, castleFoot.y}), 0);
    EXPECT_GE(picture.depthOf({castleFoot.x + castle.width / 2, castleFoot.y + castle.height}), 0);

    const Picture face(castlePicture("act1"));
    EXPECT_LE(map.castle.decoration.x + face.width / 2, castle.width + 1);
    EXPECT_LE(map.castle.decoration.y + face.height / 2, castle.height);
}

TEST_P(MapTest, RoadsAndSpecialGroundCanBeSeen) {
    // On such a map the overlay shows the first road and the base picture the second. Their
    // margins must agree, or the same place would mean different spots on the two.
    if (map.roads == rules::Roads::Swapping) {
        const Picture overlay(map.overlayPicture());
        EXPECT_EQ(overlay.margin, picture.margin);
        expectPainted(roads[0], overlay);
        expectPainted(roads[1], picture);
        EXPECT_GT(difference(overlay.colourAt(roads[0]), picture.colourAt(roads[0])), 20) << "the pictures are alike";
    } else {
        for (const Path& road : roads) expectPainted(road, picture);
    }

    const std::span<const Place> road = roads[0];
    // Fifteen points of ordinary road to compare with, leaving out the last ten before the castle.
    // On a road of 200 points these are 175 to 189.
    const Colour plain = picture.colourAt(road.last(25).first(15));
    for (const rules::Stretch& stretch : map.stretches) {
        // Each stretch is sampled at both ends, three points at a time, so its ground must be
        // visible over the full length and last must be at least 2.
        for (const int point : {stretch.first, stretch.last - 2}) {
            EXPECT_GT(difference(picture.colourAt(road.subspan(point, 3)), plain), 35) << "at point " << point;
        }
    }
}

// Tests are named after the map's picture without folder and ending. These names must be unique
// and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Campaign, MapTest, testing::Range<size_t>(0, rules::allMaps().size()), [](const auto& test) {
    return std::filesystem::path(rules::allMaps()[test.param].picture()).stem().string();
});

TEST(TutorialMapTest, ThePlacesThatTheLessonPointsAtSuitTheRoad) {
    const MapLayout& map = rules::allMaps().front();
    const Path road = Picture(map.picture()).readRoad(map.pathFile(1));
    constexpr Place kHero{550, 135};
    constexpr Place kSoulPost{270, 150};
    constexpr Place kSkillTarget{330, 200};
    // An index into the road: the enemy is taken to be around this point when the lesson asks for
    // the skill, so the target must lie within 60 of it.
    constexpr size_t kWalkedBySkillLesson = 33;

    EXPECT_GT(distance(kHero, road), rules::kRoadRadius + kHeroRadius);
    EXPECT_GT(distance(kSoulPost, road), rules::kRoadRadius + kSoulRadius);
    EXPECT_LT(distance(kSoulPost, road), kSoulRange);
    EXPECT_LT(distance(kSkillTarget, road.at(kWalkedBySkillLesson)), 60);
}

TEST(SurvivalMapTest, EveryArenaShowsTheLane) {
    Path lane;
    // The lane is a rectangle walked anticlockwise from its lower left corner. Each loop stops
    // short of the corner where the next begins, so no point comes twice in a row, which alongside
    // could not divide by.
    for (float x = 140; x < 820; x += 20) lane.push_back({x, 25});
    for (float y = 25; y < 600; y += 20) lane.push_back({820, y});
    for (float x = 820; x > 140; x -= 20) lane.push_back({x, 600});
    for (float y = 600; y > 25; y -= 20) lane.push_back({140, y});

    for (const char* name : {"map_sur_1.jpg", "map_sur_2.jpg", "map_sur_3.jpg"}) {
        SCOPED_TRACE(name);
        const Picture arena(name);
        // The ground is sampled 75 beside the lane in squares that reach 10 further, so a depth of
        // 100 keeps all samples on the picture.
        for (const Place place : lane) ASSERT_GT(arena.depthOf(place), 100);
        expectPainted(lane, arena);
    }
}

}  // namespace
