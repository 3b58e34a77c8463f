// What the four items of a survival run do. Each can be used once.
#include "app/screen.h"
#include "battle/enemy.h"
#include "modes/survival_field_layer.h"
#include "modes/survival_menu_layer.h"

namespace game {
namespace {

constexpr float kMeteorWay = 1260;
constexpr float kMeteorSeconds = 0.8f;

std::string itemFrame(int slot) {
    return formatted("item1_%d.png", slot);
}

Ref<ParticleSystem> makeMeteor() {
    ParticleSettings fire = ParticleSettings::sun("fire.png");
    fire.startSize.value = fire.endSize.value = 320;
    fire.count = 40;
    return make<ParticleSystem>(std::move(fire));
}

void toss(Enemy& enemy) {
    // The tilt follows the side the enemy faces. It hops 30 high and then 10, lies tilted for half
    // a second and is set upright again.
    const Action tilt = rotateTo(0.3f, enemy.isMirrored() ? -20 : 20);
    enemy.body->run(
        sequence(together(tilt, jumpBy(0.3f, {0, 0}, 30)), jumpBy(0.1f, {0, 0}, 10), wait(0.5f), rotateTo(0.1f, 0)));
}

}  // namespace

SurvivalFieldLayer& SurvivalMenuLayer::field() const {
    return static_cast<SurvivalFieldLayer&>(*fieldLayer);
}

void SurvivalMenuLayer::menuItemCallback(int slot) {
    if (isBattleHalted() || !hasItem[slot]) return;
    // The slot is emptied before the effect starts, so a second tap stops at the check above. Only
    // returnCopyItem fills a slot again during the run.
    emptyItemSlot(slot);
    --player().survivalItems[slot];

    // Each handler has to see to the removal of its badge: three let a timed sequence do it, while
    // the copy badge stays until removeCopyBadge.
    Node& badge = *addItemBadge(slot, itemFrame(slot));
    switch (slot) {
        case rules::ItemTimeStop: stopTime(badge); break;
        case rules::ItemCopy: armCopy(badge); break;
        case rules::ItemMeteor: dropMeteors(badge); break;
        case rules::ItemDragon: callDragon(badge); break;
    }
    afterItemUsed();
}

void SurvivalMenuLayer::stopTime(Node& badge) {
    playEffectIfEnabled("snd_move_ok.mp3");
    isTimeStopped = true;
    // The badge's own sequence lets time go on again, so the badge shows for as long as the effect
    // lasts. Removing it earlier would leave the enemies standing.
    const auto restoreTime = [this] { isTimeStopped = false; };
    badge.run(sequence(wait(5), runningOut(1), call(restoreTime), removeSelf()));
}

void SurvivalMenuLayer::armCopy(Node& badge) {
    playClick();
    field().isCopyMode = true;
    copyBadge = &badge;
}

void SurvivalMenuLayer::removeCopyBadge() {
    // Call this only while a copy is armed, since the pointer is used unchecked. copySoul, reached
    // only in copy mode, keeps to that.
    std::exchange(copyBadge, nullptr)->removeFromParent();
}

void SurvivalMenuLayer::returnCopyItem() {
    ++player().survivalItems[rules::ItemCopy];
    player().saveGameData();
    fillItemSlot(rules::ItemCopy, itemFrame(rules::ItemCopy));
}

void SurvivalMenuLayer::dropMeteors(Node& badge) {
    playEffectIfEnabled("snd_atk_102.mp3");
    // A touch under way is given up first, because the flag in the next line makes the field stand
    // still and refuse new ones.
    field().abandonTouch();
    field().isMeteorFalling = true;
    badge.run(sequence(wait(1), fadeOut(1), removeSelf()));

    const auto endEnemyAttacked = [this] { field().isMeteorFalling = false; };
    add(makeMeteor(), {.at = {kScreen.width, 480}, .z = 2})
        ->run(sequence(moveBy(kMeteorSeconds, {-kMeteorWay, 0}), wait(0.8f), removeSelf()));
    // This second meteor carries the consequences. It crosses in 0.8 seconds, the blow falls at
    // 1.45, and at 2.5 the flag is cleared and the run goes on.
    add(makeMeteor(), {.at = {0, 160}, .z = 2})
        ->run(sequence(moveBy(kMeteorSeconds, {kMeteorWay, 0}), wait(0.65f), call([this] { enemyAttacked(); }),
                       wait(1.05f), call(endEnemyAttacked), removeSelf()));
}

void SurvivalMenuLayer::enemyAttacked() {
    // The loop walks a copy, so it stays valid if a blow that kills changes the field's list. The
    // blow is half of the full hit points, not of those left.
    for (Enemy* enemy : std::vector(field().enemies)) {
        enemy->hit(enemy->maxHP / 2, HitKind::Plain);
        if (enemy->isAlive) toss(*enemy);
    }
}

void SurvivalMenuLayer::callDragon(Node& badge) {
    playEffectIfEnabled("snd_atk_46.mp3");
    field().spawnSouls(rules::kDragonSoul, true);
    badge.run(sequence(wait(7), runningOut(1), removeSelf()));
}

}  // namespace game
