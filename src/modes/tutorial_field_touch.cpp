// What the script allows the finger on the field, and the gestures that it waits for.
#include "app/ui/sounds.h"
#include "battle/soul.h"
#include "battle/upgrade_layer.h"
#include "modes/tutorial_field_layer.h"
#include "modes/tutorial_menu_layer.h"
#include "modes/tutorial_text_layer.h"

namespace game {

using namespace tutorial;

namespace {

/// How far from the arrow a soul may be put down, and the skill let go along either axis.
constexpr float kPostReach = 70;
constexpr float kSkillReach = 60;

}  // namespace

bool TutorialFieldLayer::wantsTouch(const Touch& touch) {
    return !controls().cover->isVisible() && FieldLayer::wantsTouch(touch);
}

void TutorialFieldLayer::pressSoul(Soul& soul, Point point) {
    if (!isAt(AwaitSkill)) FieldLayer::pressSoul(soul, point);
}

void TutorialFieldLayer::tapSoul() {
    FieldLayer::tapSoul();
    if (isScripted && line() < MixLine) menuLayer->hideStats();
}

void TutorialFieldLayer::menuTreeCallback() {
    if (isScripted && !isAt(AwaitMixPanel) && !isAt(AwaitMix)) return;
    FieldLayer::menuTreeCallback();
    if (!isScripted || !upgradeLayer) return;

    if (isAt(AwaitMixPanel)) advance();
    targetArrow->setVisible(false);
    upgradeLayer->add(makePointer(), {.at = {80, 570}, .z = 5});
}

/// Where it is ignored, the press ends as a tap, however long it took.
void TutorialFieldLayer::longClickSchedule() {
    if (isScripted && (line() < PickUpLine || line() == RingLine || line() == MixLine)) return;
    FieldLayer::longClickSchedule();
    if (!isAt(AwaitPickUp) || movingSoul->isHero()) return;
    completeTask();
    showArrow(kSoulPost, depth::kShadows);
}

void TutorialFieldLayer::putDownSoul() {
    if (!isAt(AwaitPutDown) || movingSoul->isHero()) return FieldLayer::putDownSoul();
    if (distance(moveGhost->position(), kSoulPost) >= kPostReach) {
        playRefusal();
        return abandonTouch();
    }
    FieldLayer::putDownSoul();
    dialogue().setTouchEnabled(true);
    completeTask();
}

void TutorialFieldLayer::releaseSkill(Point point) {
    if (isAt(AwaitSkill)) {
        const Point miss = point - kSkillSpot;
        if (std::abs(miss.x) >= kSkillReach || std::abs(miss.y) >= kSkillReach) return playRefusal();
        skillUsed();
    }
    FieldLayer::releaseSkill(point);
}

}  // namespace game
