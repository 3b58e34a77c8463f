/*
 * Draws the speaker on one side of a dialogue from a story triple. Presenting first picks the
 * pictures, a body with a changing face for a lead or a single picture for others, and then sets
 * scale, place, tint and depth from the mode. A cut to a bust works on the result, so it has to
 * follow the present that it is meant for. The sheets must be loaded before that.
 */
#include "app/ui/portrait.h"

#include <algorithm>

namespace game {
namespace {

using rules::PortraitMode;

constexpr const char* kSheets[] = {"story_body.plist", "story_face.plist", "story_sub_1.plist"};

/// A character whose face changes.
struct Lead {
    int character;
    const char* name;
    /// The face's centre, from the body's top left corner.
    Point face;
};

constexpr Lead kLeads[] = {
    {rules::kPandarinCharacter, "panda", {172, 162}},
    {rules::kRobinCharacter, "robin", {136, 201}},
    {rules::kTotoCharacter, "toto", {201, 314}},
    {rules::kExileCharacter, "exile", {246, 196}},
};

/// Like the heroes, these are drawn at full length and shrink to sit beside the text. The others are drawn that small.
constexpr int kFullLengthCast[] = {41, 42, 47, 48, 49, 56, 59, 60, 65, 66, 67, 68, 77, 82, rules::kExileCharacter};
constexpr float kSmallScale = 0.6f;

/// Two giants, each in the one place where it looms.
constexpr int kHollow = 43;
constexpr int kDragon = 45;
constexpr float kGiantScale = 1.5f;

constexpr Color kDimmed{100, 100, 100};
constexpr int kBehindBand = 1;
constexpr int kBeforeBand = 3;

float scaleOf(const rules::StoryTriple& triple, bool onLeft) {
    const int who = triple.character;
    if (triple.mode == PortraitMode::Small) {
        return who < rules::kSupportingCast || std::ranges::count(kFullLengthCast, who) > 0 ? kSmallScale : 1;
    }
    // The side picks which giant can loom, and the mode must match as well: character 43 on the
    // right stays at scale 1.
    const bool looms = onLeft ? who == kHollow && triple.mode == PortraitMode::Centre
                              : who == kDragon && triple.mode == PortraitMode::Large;
    return looms ? kGiantScale : 1;
}

Point placeOf(PortraitMode mode, bool onLeft) {
    if (mode == PortraitMode::Small) return {onLeft ? 126 : 831, 86};
    if (mode == PortraitMode::Centre) return {480, 309};
    // Dimmed ends up in the same place as Large, so a speaker who is dimmed does not move.
    return {onLeft ? 234 : 727, 309};
}

}  // namespace

void loadPortraitSheets() {
    for (const char* sheet : kSheets) frames().addSheet(sheet);
}

void unloadPortraitSheets() {
    for (const char* sheet : kSheets) frames().removeSheet(sheet);
}

Portrait::Portrait(Side side) : side(side), face(add(make<Sprite>())) {
    setVisible(false);
}

void Portrait::present(const rules::StoryTriple& triple) {
    setVisible(triple.mode != PortraitMode::Hidden);
    // A hidden portrait keeps its old pictures and pose, since the next visible triple sets them
    // anew.
    if (!isVisible()) return;
    dress(triple);
    pose(triple);
}

void Portrait::cutToBust(float bustHeight) {
    // Positions count from the bottom edge, which the crop raises: cutting 400 to 250 moves the
    // face down by 150. This needs the old height, so it comes before the crop.
    face->setY(face->y() - (height() - bustHeight));
    crop({0, 0, width(), bustHeight});
    setY(bustHeight * scale() / 2);
}

void Portrait::dress(const rules::StoryTriple& triple) {
    const Lead* lead = std::ranges::find(kLeads, triple.character, &Lead::character);
    face->setVisible(lead != std::end(kLeads));
    // For anyone but a lead the search gave the table's end, which must not be read, so this
    // return has to come before lead is used.
    if (!face->isVisible()) return setPicture(formatted("sub_%d.png", triple.character - rules::kSupportingCast));

    setPicture(formatted("%s_body1.png", lead->name));
    face->setPicture(formatted("%s_%d.png", lead->name, triple.face));
    // The table measures down from the top while y counts up, so the body's picture must be set
    // first: 162 on a body 400 high gives 238.
    face->setPosition({lead->face.x, height() - lead->face.y});
}

void Portrait::pose(const rules::StoryTriple& triple) {
    setScale(scaleOf(triple, side == Side::Left));
    setPosition(placeOf(triple.mode, side == Side::Left));
    setColor(triple.mode == PortraitMode::Dimmed ? kDimmed : kWhite);
    setZ(triple.mode == PortraitMode::Small ? kBeforeBand : kBehindBand);
}

void Portrait::setOpacity(int opacity) {
    Sprite::setOpacity(opacity);
    for (const Ref<Node>& part : children()) part->setOpacity(opacity);
}

void Portrait::setColor(Color color) {
    Sprite::setColor(color);
    for (const Ref<Node>& part : children()) part->setColor(color);
}

}  // namespace game
