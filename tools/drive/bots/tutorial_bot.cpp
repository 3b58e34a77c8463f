/*
 * Leaves the turn to the campaign bot once the field is no longer scripted. Until then it closes
 * windows, waits for the current line to be complete, and answers the tutorial step or, where the
 * step asks for nothing, the line itself.
 */
#include "drive/bots/tutorial_bot.h"

#include "app/ui/dialogue_box.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"
#include "modes/tutorial_field_layer.h"
#include "modes/tutorial_text_layer.h"

namespace drive {

using namespace game;
using namespace game::tutorial;

void TutorialBot::takeTurn() {
    if (!static_cast<TutorialFieldLayer&>(*field).isScripted) return CampaignBot::takeTurn();
    if (!closeWindow()) followScript();
}

void TutorialBot::followScript() {
    const TutorialTextLayer* dialogue = driver.find<TutorialTextLayer>();
    if (!dialogue || !dialogue->isLineComplete) return;

    switch (static_cast<TutorialFieldLayer&>(*field).tutorialStep()) {
        case AwaitSummon:
        case AwaitSecondSummon:
        case AwaitChart:
        case AwaitItem: return driver.tap(*dialogue->pointer);
        case AwaitPickUp:
        case AwaitPutDown: return carryToPost();
        case AwaitMixPanel:
        // front() needs an open mix with a soul in it, which these two steps are taken to
        // guarantee.
        case AwaitMix: return mix(field->openSouls.front().front());
        case AwaitSkill:
            if (controls->isSkillReady && reveal(TutorialFieldLayer::kSkillSpot))
                aimSkillAt(TutorialFieldLayer::kSkillSpot);
            return;
    }
    if (dialogue->lineIndex == CollectLine) return collectLoot();
    if (dialogue->isTouchEnabled()) driver.tap(*dialogue->box->typewriter);
}

void TutorialBot::carryToPost() {
    // The soul last in the list is the one carried, so the list must not be empty here.
    const Soul& soul = *field->souls.back();
    if (reveal(soul.position()) && reveal(TutorialFieldLayer::kSoulPost)) carry(soul, TutorialFieldLayer::kSoulPost);
}

}  // namespace drive
