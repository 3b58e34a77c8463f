/*
 * Holds the layout of every battle map and turns stages, picture pixels and path files into places
 * on the field. `mapOf` picks the layout for a stage; `firstPathMode` chooses how its roads begin,
 * and `heroStart` takes that mode to place the hero. `mapMargin` measures how far a picture
 * reaches beyond the screen on each side, and the result is what `mapToField`, `readPath` and
 * `outerWalls` expect as their margin. The functions keep no state, and chance comes only from the
 * dice handed in.
 */
#include "rules/maps.h"

#include <cmath>

namespace rules {
namespace {

constexpr float kScreenWidth = 960;
constexpr float kScreenHeight = 640;
constexpr int kStagesPerMap = kStagesPerChapter / 2;
constexpr int kMarshChapter = 4;

// The order counts, as `mapOf` finds entries by position: two for each story chapter, then the
// citadel, then the endless gate. A new entry in between would shift all that follow.
const MapLayout kMaps[] = {
    // The forest
    {.land = 1,
     .variant = 0,
     .castle = {.foot = {838, 195.5}, .z = 0, .decoration = {166.5, 122.5}},
     .heroStarts = {{615, 0}, {255, 310}, {255, 670}}},
    {.land = 1,
     .variant = 1,
     .castle = {.foot = {673, 635.5}, .z = 541, .decoration = {166.5, 122.5}, .isCentral = true, .shrink = 3},
     .heroStarts = {{434, 187}, {784, 556}, {199, 556}},
     .stretches = {{40, 60, 0.7f}, {95, 115, 0.7f}}},
    // The desert
    {.land = 2,
     .variant = 0,
     .castle = {.foot = {1162, 634.5}, .z = 635, .decoration = {92.5, 61.5}},
     .heroStarts = {{606, 405}, {126, 261}, {876, 465}},
     .circles = {{{1100, 10}, 90}}},
    {.land = 2,
     .variant = 1,
     .castle = {.foot = {820, 955}, .z = 956, .decoration = {92.5, 61.5}},
     .heroStarts = {{690, 176}, {180, 426}, {710, 536}},
     .circles = {{{920, -150}, 90}},
     .box = Box{{110, 135}, 500, 175},
     .firstBlockingPoint = 68},
    // The frozen sea
    {.land = 3,
     .variant = 0,
     .castle = {.foot = {117, 1193}, .z = 0, .decoration = {203, 227}, .shrink = 1.8f, .shift = {-80, 40}},
     .heroStarts = {{438, 200}, {638, -30}, {678, 760}},
     .stretches = {{75, 120, 1.5f}},
     .circles = {{{470, 620}, 140}}},
    {.land = 3,
     .variant = 1,
     .castle = {.foot = {1106, 1115}, .decoration = {203, 227}, .isMirrored = true, .shrink = 2.2f, .shift = {30, 50}},
     .heroStarts = {{300, 708}, {580, 432}, {240, 8}},
     .stretches = {{64, 104, 1.5f}}},
    // The storm sky
    {.land = 4,
     .variant = 0,
     .castle = {.foot = {1181, 72}, .z = 1501, .decoration = {77.5, 51.5}, .floats = true, .shrink = 4},
     .heroStarts = {{430, 300}, {193, 398}, {675, 457}}},
    {.land = 4,
     .variant = 1,
     .castle = {.foot = {895, 1167.5}, .z = 1501, .decoration = {77.5, 51.5}, .floats = true, .shrink = 4},
     .heroStarts = {{471, 0}, {201, 200}, {741, 200}},
     .roads = Roads::Swapping},
    // The poison marsh
    {.land = 5,
     .variant = 0,
     .castle = {.foot = {962, 303}, .z = 184, .decoration = {130, 193}},
     .heroStarts = {{494, 3}, {194, 133}, {229, 575}},
     .roads = Roads::Alternating},
    {.land = 5,
     .variant = 1,
     .castle = {.foot = {1230, 1462}, .z = 1343, .decoration = {130, 193}},
     .heroStarts = {{767, 752}},
     .roads = Roads::OneOfTwo},
    // The volcano
    {.land = 6,
     .variant = 0,
     .castle = {.foot = {938, 297.5}, .z = 298, .decoration = {110.5, 185.5}},
     .heroStarts = {{702, 128}, {559, 684}, {184, 425}},
     .roads = Roads::Alternating},
    {.land = 6,
     .variant = 1,
     .castle = {.foot = {1043, 986.5}, .z = 987, .decoration = {110.5, 185.5}},
     .heroStarts = {{668, 593}, {330, 273}},
     .circles = {{{840, -140}, 40}, {{800, -140}, 40}}},
    // The citadel, where the hero starts by the road of the first wave
    {.land = 7,
     .variant = 0,
     .castle = {.foot = {597, 420}, .z = 421, .decoration = {45.5, 103.5}},
     .heroStarts = {{280, 150}, {630, 435}},
     .roads = Roads::Alternating},
    // The endless gate
    {.land = 8, .variant = 0, .castle = {.foot = {-100, 1090}, .z = 1091}, .heroStarts = {{568, 273}}},
};

std::string fileStem(const MapLayout& map) {
    return "map_" + std::to_string(map.land) + "_" + std::to_string(map.variant);
}

}  // namespace

std::string MapLayout::picture() const {
    return fileStem(*this) + ".jpg";
}

std::string MapLayout::overlayPicture() const {
    return fileStem(*this) + "_0.jpg";
}

// Road 1 has the plain name, and any other number the second file: `map_5_0.dat` and
// `map_5_0_1.dat`.
std::string MapLayout::pathFile(int road) const {
    return fileStem(*this) + (road == 1 ? ".dat" : "_1.dat");
}

// Both ends of a stretch belong to it, and the first match wins. On the forest's second map points
// 40 to 60 give 0.7, and point 61 gives 1.
float MapLayout::speedAt(int pathIndex) const {
    for (const Stretch& stretch : stretches)
        if (pathIndex >= stretch.first && pathIndex <= stretch.last) return stretch.speed;
    return 1;
}

std::span<const MapLayout> allMaps() {
    return kMaps;
}

const MapLayout& mapOf(Stage stage) {
    // The story chapters before it fill two entries each, so the final chapter's map lies at twice
    // `kFinalChapter`, and the gate's, one chapter on, right behind it.
    if (!stage.isStory()) return allMaps()[kFinalChapter + stage.chapter];
    return allMaps()[2 * stage.chapter + (stage.index >= kStagesPerMap ? 1 : 0)];
}

// Alternating roads begin with mode 1 or 2 by chance, swapping ones with 2. The others get 0,
// without a roll.
int firstPathMode(const MapLayout& map, const Dice& roll) {
    if (map.roads == Roads::Alternating) return 1 + roll(2);
    return map.roads == Roads::Swapping ? 2 : 0;
}

Place heroStart(Stage stage, int pathMode, const Dice& roll) {
    const std::vector<Place>& starts = mapOf(stage).heroStarts;
    if (stage.isFinal()) return starts[pathMode == 2 ? 1 : 0];
    // The first stage on each of a chapter's two maps has a fixed start and rolls no dice.
    if (stage.index % kStagesPerMap == 0) return starts.front();

    const int drawn = roll(static_cast<int>(starts.size()));
    if (stage.chapter == kMarshChapter && pathMode > 0) {
        // The first two starts each guard one road only; the third guards both.
        const int startByTheRoad = pathMode == 2 ? 0 : 1;
        // A draw of the start by the wrong road becomes the third start. In mode 2, a draw of 0
        // stays, while 1 and 2 both give the third, which is thus twice as likely.
        return drawn == startByTheRoad ? starts[drawn] : starts.back();
    }
    return starts[drawn];
}

// Half of what the picture has beyond the screen: 1200 by 800 gives a margin of 120 and 80.
Place mapMargin(float width, float height) {
    return {(width - kScreenWidth) / 2, (height - kScreenHeight) / 2};
}

// Pixels count down from the picture's top left corner, while the field counts up from the
// screen's bottom left. With a margin of 120 and 80, pixel (0, 0) lies at (-120, 720).
Place mapToField(Place pixel, Place margin) {
    return {pixel.x - margin.x, margin.y + kScreenHeight - pixel.y};
}

// A castle of 200 by 100 with `shrink` 4 and no shift gets a radius of 50, centred 25 above its
// foot. `shrink` divides, so it must not be 0.
Circle castleCircle(const Castle& castle, Place foot, float width, float height) {
    return {{foot.x + castle.shift.x, foot.y + height / castle.shrink + castle.shift.y}, width / castle.shrink};
}

// The inner faces lie 1 outside the picture at the left, right and top, but 30 inside it at the
// bottom. On the left, for instance, the centre at -301 and the half thickness of 300 put the face
// at -1, less the margin.
std::vector<Box> outerWalls(Place margin) {
    constexpr float kHalfThickness = 300;
    const float middleY = 595 + margin.y / 2;
    return {
        {{-margin.x - 301, middleY}, kHalfThickness, margin.y + 850},
        {{margin.x + 1261, middleY}, kHalfThickness, margin.y + 850},
        {{kScreenWidth / 2, margin.y + 941}, margin.x + 1080, kHalfThickness},
        {{kScreenWidth / 2, -margin.y - 270}, margin.x + 1080, kHalfThickness},
    };
}

Path readPath(std::string_view bytes, Place margin) {
    constexpr size_t kRecordSize = 4;
    const auto word = [bytes](size_t at) {
        // The high byte comes first: 0x01 0x2C is 300. Without the casts, a byte from 0x80 up
        // could turn negative where `char` is signed.
        return static_cast<float>(static_cast<unsigned char>(bytes[at]) << 8 |
                                  static_cast<unsigned char>(bytes[at + 1]));
    };
    Path path;
    // Each record is x, then y, of two bytes each. An incomplete record at the end is left out,
    // and empty input gives an empty path.
    for (size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize) {
        const Place point = mapToField({word(at), word(at + 2)}, margin);
        // Margins of odd-sized pictures end in a half, which is cut off towards zero: 9.5 becomes
        // 9, and -9.5 becomes -9.
        path.push_back({std::trunc(point.x), std::trunc(point.y)});
    }
    return path;
}

}  // namespace rules
