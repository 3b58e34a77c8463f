// The set-up of the survival controls, and their read-outs.
#include "modes/survival_menu_layer.h"

#include "app/screen.h"
#include "rules/survival.h"
#include "rules/text.h"

namespace game {
namespace {

constexpr int kReadyPosition = 2;
constexpr int kGoPosition = 3;
constexpr int kSoulRushBonus = 6;
/// From this many enemies on the screen blinks red.
constexpr int kWarningCount = 25;

}  // namespace

SurvivalMenuLayer::SurvivalMenuLayer() : MenuLayer(kBlack) {
    const Player& profile = player();
    skillCooldown = rules::survivalSkillCooldown(profile);
    dropChance = rules::survivalDropChance(profile);
    autoCollect = rules::owns(profile, rules::EquipAutoCollect);
    // Read before spendSoulRush lowers the count: with one item left the profile holds 0
    // afterwards, yet the banner had to know of it.
    const bool hasStartItem = profile.survivalItems[rules::ItemSoulRush] > 0;

    addStatPanel(585, true);
    addItemSlots(profile.survivalItems, "item1_%d.png");
    // Locked until countDownToStart on the field opens them, so no item can be used before the run
    // begins.
    setItemsEnabled(false);
    addManaBar(*this, {10, 18});
    addTopButtons();
    addSkillButton();
    chargeSkill(skillCooldown);
    addClock();
    addEnemyCounter();
    addStartBanner(hasStartItem ? 370 : 320);
    rollBonusElement();
    if (hasStartItem) spendSoulRush();
}

void SurvivalMenuLayer::addClock() {
    add(make<Sprite>("time.png"), {.at = {25, 615}, .z = 1});
    timeLabel = add(berlinBlackLabel(""), {.at = {50, 618}, .anchor = {0, 0.5f}, .scale = 0.6f, .z = 1});
    showTime(0);
}

void SurvivalMenuLayer::addEnemyCounter() {
    constexpr Size kBar{200, 20};
    // Each add returns the new child, so enemyBar ends up as the innermost, red layer. Black shows
    // as an edge of 5 above and below the white. The red is anchored at its left end, so that
    // scaling it in updateEnemy makes it grow to the right.
    enemyBar = add(make<ColorLayer>(kBlack, kOpaque, Size{kBar.width, 30}), {.at = {380, 600}, .z = 1})
                   ->add(make<ColorLayer>(kWhite, kOpaque, kBar), {.at = {0, 5}})
                   ->add(make<ColorLayer>(kRed, kOpaque, kBar), {.anchor = {0, 0.5f}});
    add(make<Sprite>("left.png"), {.at = {370, 590}, .anchor = {0.5f, 0}, .z = 1});
    add(make<Sprite>("right.png"), {.at = {590, 590}, .anchor = {0.5f, 0}, .z = 1});
    enemyLabel = add(berlinLabel(""), {.at = {480, 617}, .scale = 0.6f, .z = 1});
    enemyLabel->setOutline({2});  // It stands on white at first, and on red at the end.
    updateEnemy(0);
}

void SurvivalMenuLayer::addStartBanner(float y) {
    addOpeningBand(y, 4, 0.5f);
    const TextList words("strings_menu");
    const auto addCall = [&](int position) {
        return add(textLabel(words.atPosition(position), 58, {.color = Player::getAuraColor(2), .outline = 4}),
                   {.at = {kScreenCenter.x, y}, .z = 3, .opacity = 0});
    };
    // The two calls are timed to follow each other. This one waits a second and pulses three times
    // for a second each, up to 4 seconds; the next starts at 4 and is gone at 5. The field's
    // countdown lets the run begin at the same moment, so change them together.
    addCall(kReadyPosition)
        ->run(sequence(wait(1), repeat(3, sequence(fadeTo(0.5f, kOpaque), fadeTo(0.5f, 50))), removeSelf()));
    addCall(kGoPosition)
        ->run(sequence(wait(4), fadeIn(0), jumpBy(0.5f, {0, 0}, 60), wait(0.3f), fadeOut(0.2f), removeSelf()));
}

void SurvivalMenuLayer::spendSoulRush() {
    --player().survivalItems[rules::ItemSoulRush];
    // Saved straight away, so the item stays spent if the run is broken off. The bonus waits in
    // spawnBonus until the first summons takes it.
    player().saveGameData();
    showStartItem("item1_4.png", [this] { spawnBonus = kSoulRushBonus; });
}

void SurvivalMenuLayer::showTime(int hundredths) {
    timeLabel->setText(rules::survivalTimeText(hundredths));
}

void SurvivalMenuLayer::updateEnemy(int count) {
    // The clamp keeps the bar within its frame. With a limit of 30, 15 enemies scale it to 0.5,
    // and 31 are shown as 30.
    const int shown = std::clamp(count, 0, rules::kEnemyLimit);
    enemyLabel->setText(formatted("%2d/%d", shown, rules::kEnemyLimit));
    enemyBar->setScaleX(static_cast<float>(shown) / rules::kEnemyLimit);

    const bool isCrowded = shown >= kWarningCount;
    // The exchange stores the new state and gives back the old, so the blinking changes only when
    // the count crosses the mark: 24 to 25 starts it, 25 to 26 does nothing, 25 to 24 stops it.
    // Otherwise every further enemy would start another endless blink.
    if (std::exchange(isEnemyWarning, isCrowded) == isCrowded) return;
    if (isCrowded)
        warningLayer->run(forever(sequence(fadeTo(0.3f, 100), fadeTo(0.3f, 0))));
    else
        stopWarning();
}

void SurvivalMenuLayer::stopWarning() {
    warningLayer->stopAllActions();
    // Stopping can catch the blink halfway, which would leave the screen tinted.
    warningLayer->setOpacity(0);
}

void SurvivalMenuLayer::setInterrupted(bool interrupted) {
    mainMenu->setEnabled(!interrupted);
    setItemsEnabled(!interrupted);
    if (!interrupted) return;

    stopWarning();
    // A box that stayed would hold the input, out of reach under the result.
    for (const Ref<Node>& child : children()) {
        if (!dynamic_cast<ToastBox*>(child.get())) continue;
        child->removeFromParent();
        player().inputLocked = false;
    }
}

}  // namespace game
