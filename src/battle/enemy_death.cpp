// How an enemy leaves: killed, with its loot; escaped into the castle; or not quite yet, when it revives.
#include <algorithm>

#include "app/player.h"
#include "app/ui/sounds.h"
#include "battle/enemy.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/unit_effects.h"

namespace game {
namespace {

/// How long the faded body stays on the field, so that the last shots at it still find their place.
constexpr float kLingerSeconds = 4;
constexpr float kRevivalSeconds = 5;
constexpr float kBossBlastRadius = 200;
constexpr int kBossCoins = 6;

bool isSurvival() {
    return rules::isOnSurvivalMap(player().gameMode);
}

}  // namespace

void Enemy::dead(bool escaped) {
    if (!isAlive) return;
    // Decided before any state changes. A death during the revival, or after it, is final.
    const bool revives =
        !escaped && rules::enemySkillOf(kind) == rules::EnemySkill::Revive && !isReviving && !hasRevived;
    // Stopping the actions below would also cancel the pull's own return, so the enemy is put back
    // on the road first.
    if (revives && isPulled()) restoreEnemy();
    isAlive = false;
    stopAllActions();
    body->stopAllActions();
    clearIcons();

    // A reviving enemy leaves here and so keeps its sheet, its place in enemyCount and its loot
    // for the final death.
    if (revives) {
        startRevival();
        return;
    }

    // Gives back the use of the sheet that generate took.
    fieldLayer->removeTextureEnemy(kind);
    if (fieldLayer->focusEnemy == this) fieldLayer->clearFocus();
    hpBarBack->setVisible(false);
    hpBar->setVisible(false);
    // An escaped boss stays counted, so that the lost stage cannot pass for a won one.
    if (!escaped || !isBoss) fieldLayer->menuLayer->updateEnemy(--fieldLayer->enemyCount);

    if (escaped) {
        escape();
        return;
    }
    playEffectIfEnabled("snd_enemy_dead.mp3");
    if (inHeroAura && player().auraEffects.manaBonus > 0) fieldLayer->absorbAnimation(position(), false);
    if (isBoss) explode();
    dropLoot();
    fall();
}

void Enemy::slay() {
    hasRevived = true;
    dead(false);
}

// isReviving has to be set first, or endWeak would repaint the body and spoil the fade to black.
// isEntangled is cleared by hand because dead has stopped the timer that would have done it.
void Enemy::startRevival() {
    isReviving = true;
    isEntangled = false;
    color = kBlack;
    endWeak();
    endSlow();
    body->setRotation(0);
    body->run(tintTo(0.5f, kBlack));
    run(sequence(wait(0.5f), call([this] { subRevival(); }), wait(kRevivalSeconds), call([this] { fullRevival(); })));
}

// From here it can be hit again, with a fifth of its hit points: 100 of 500. Killing it now goes
// through dead, which stops the pending fullRevival.
void Enemy::subRevival() {
    isAlive = true;
    isHeld = true;
    hp = maxHP / 5;
    updateHP();
}

void Enemy::fullRevival() {
    hasRevived = true;
    isReviving = false;
    // A pull may still be running; its restoreEnemy then lets the enemy go.
    isHeld = isPulled();
    hp = maxHP;
    updateHP();
    // isReviving must already be false here, or the resting color would still be black.
    paint(restingColor());
    startWalking();
}

void Enemy::escape() {
    MenuLayer& menu = *fieldLayer->menuLayer;
    // A boss takes all remaining lives, any other enemy takes one.
    menu.life = isBoss ? 0 : std::max(0, menu.life - 1);
    menu.updateDamage();

    shadow->run(fadeOut(0.5f));
    body->run(sequence(fadeOut(0.5f), wait(kLingerSeconds), call([this] { removeEnemy(); })));
}

void Enemy::explode() {
    burstOfLight(*fieldLayer, {.at = position(), .z = depth::kEffects}, 3);
    if (!isSurvival()) return;
    // The damage equals the victim's hit points, so it kills unless dodged. A boss caught in the
    // blast explodes in turn; this ends because dead clears isAlive before the explosion.
    for (Enemy* enemy : enemiesWithin(*fieldLayer, position(), kBossBlastRadius)) enemy->hit(enemy->hp, HitKind::Plain);
}

void Enemy::dropLoot() {
    // Each coin makes its own one-in-twenty roll.
    const auto coin = [this] { return rules::coinOf(kind, randomBelow(20) == 0); };
    if (!isBoss) {
        if (kind != rules::kMinion && randomBelow(100) < fieldLayer->menuLayer->dropChance) drop(coin());
    } else if (isSurvival() && randomBelow(5) == 0) {
        drop(rules::kGemLoot);
    } else {
        for (int i = 0; i < kBossCoins; ++i) drop(coin());
    }
}

void Enemy::drop(rules::Loot loot) {
    fieldLayer->addDrop(loot, position() + randomOffset({2 * halfWidth, 2 * halfHeight}));
}

void Enemy::fall() {
    // Unmirrored enemies face left, so backwards is to the right for them.
    const float backwards = isMirrored() ? -1 : 1;
    body->setRotation(20 * backwards);
    shadow->run(sequence(moveBy(0.4f, {25 * backwards, 0}), fadeOut(0.3f)));
    body->run(sequence(jumpBy(0.3f, {20 * backwards, 0}, 30), jumpBy(0.1f, {5 * backwards, 0}, 10), fadeOut(0.3f),
                       wait(kLingerSeconds), call([this] { removeEnemy(); })));
}

void Enemy::removeEnemy() {
    isRemovable = true;
    // The shadow sits in the field's batch and wouldn't go away with the enemy.
    shadow->removeFromParent();
}

}  // namespace game
