/*
 * Sets up the battle controls for the tutorial and links them with its script. The field sets the
 * mana, the blinking, the chart button and the cover from outside; in return, opening the chart
 * and using an item are reported to the field, which moves its steps on.
 */
#include "modes/tutorial_menu_layer.h"

#include "app/player.h"
#include "modes/tutorial_field_layer.h"
#include "modes/tutorial_text_layer.h"

namespace game {

TutorialMenuLayer::TutorialMenuLayer() : MenuLayer(kWhite) {
    player().spawnLineStages = rules::spawnLineStagesAt(0);
    skillCooldown = rules::tutorialSkillCooldown(player().heroKind());

    addStatPanel(560, false);
    addItemSlots({}, "item0_%d.png");
    addSoulPanel();
    addSkillButton();
    addTopButtons();
    addReadouts();
    addSkipButton("Reward");
    setChartEnabled(false);
    speedButton->setVisible(false);
    cover = add(make<ColorLayer>(kBlack, 150), {.at = {0, 190}, .visible = false});
}

TutorialFieldLayer& TutorialMenuLayer::field() const {
    return static_cast<TutorialFieldLayer&>(*fieldLayer);
}

void TutorialMenuLayer::setMana(float amount) {
    mana = amount;
    updateMana();
}

void TutorialMenuLayer::setManaBlinking(bool blinks) {
    std::vector<Node*> parts{manaBar, manaLabel};
    for (const SummonSlot& slot : summonSlots)
        if (slot.price) parts.push_back(slot.price);

    for (Node* part : parts) {
        part->stopAllActions();
        // Blinking may have been stopped in its unseen half, which would leave the part invisible.
        part->setOpacity(kOpaque);
        if (blinks) part->run(blinking());
    }
}

void TutorialMenuLayer::setChartEnabled(bool enabled) {
    chartButton->setEnabled(enabled);
    chartButton->setColor(enabled ? kWhite : Color{100, 100, 100});
}

void TutorialMenuLayer::menuSlotInfoCallback() {
    // Told first, so that the dialogue is hidden and the step moved on before the base class opens
    // the chart.
    field().chartOpened();
    MenuLayer::menuSlotInfoCallback();
}

void TutorialMenuLayer::afterItemUsed() {
    field().itemUsed();
}

}  // namespace game
