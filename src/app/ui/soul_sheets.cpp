/*
 * Derives the names of a kind's frames and animations from a common stem, and registers or drops a
 * soul's sheet under those same names. Since a soul's stem is its sheet number, kinds with the
 * same sheet share everything loaded here.
 */
#include "app/ui/soul_sheets.h"

#include "app/game.h"
#include "rules/sheets.h"
#include "rules/stats.h"

namespace game {
namespace {

/// What the names of a kind's frames and animations begin with.
std::string stem(rules::SoulKind kind) {
    // Heroes are numbered from the first one, so kind 101 gives "h1".
    return rules::isHero(kind) ? formatted("h%d", kind - rules::kFirstHero) : std::to_string(rules::sheetOf(kind));
}

std::string sheetFile(rules::SoulKind kind) {
    if (rules::isHero(kind)) return formatted("%s.plist", rules::heroSheetName(kind - rules::kFirstHero));
    return formatted("soul_%d.plist", rules::sheetOf(kind));
}

}  // namespace

std::string idleAnimationName(rules::SoulKind kind) {
    return stem(kind) + "_act1";
}

std::string attackAnimationName(rules::SoulKind kind) {
    return stem(kind) + "_act2";
}

std::string spawnAnimationName(rules::SoulKind hero) {
    return stem(hero) + "_spawn";
}

std::string idleFrameName(rules::SoulKind kind) {
    return stem(kind) + "_act1_00000.png";
}

std::string readyFrameName(rules::SoulKind kind) {
    return rules::isHero(kind) ? idleFrameName(kind) : stem(kind) + "_act_ready.png";
}

void loadSoulSheet(rules::SoulKind kind) {
    const std::string idle = idleAnimationName(kind);
    // Both animations are added and removed together, so finding the idle one is proof enough for
    // the two.
    if (animations().contains(idle)) return;

    const std::string attack = attackAnimationName(kind);
    // Frames are numbered from 0, so 15 of them end at 14.
    const int lastAttackFrame = rules::attackFrameCount(rules::sheetOf(kind)) - 1;
    // The sheet goes in before the animations that are built from its frames.
    frames().addSheet(sheetFile(kind));
    animations().add(idle, {frameRange(idle + "_%05d.png", 0, 20, 4), 0.083f});
    animations().add(attack, {frameRange(attack + "_%05d.png", 0, lastAttackFrame, 2), 0.05f});
}

// One call drops the sheet for every user of it. With the idle animation gone, the next
// loadSoulSheet loads it afresh.
void unloadSoulSheet(rules::SoulKind kind) {
    animations().remove(idleAnimationName(kind));
    animations().remove(attackAnimationName(kind));
    frames().removeSheet(sheetFile(kind));
}

}  // namespace game
