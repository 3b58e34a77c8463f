// What a bullet does to the enemies that it reaches.
#include <algorithm>

#include "app/player.h"
#include "battle/bullet.h"
#include "battle/bullet_kinds.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/unit_effects.h"

namespace game {
namespace {

using Area = BulletKind::Area;
using Critical = BulletKind::Critical;

/// The living enemies whose middle lies within `radius` of the edge of `center`, which may itself have just died.
std::vector<Enemy*> enemiesAround(const Enemy& center, float radius) {
    std::vector<Enemy*> around;
    // A radius of 30 around a center of hitRadius 20 takes in enemies less than 50 away. The
    // center, at distance 0, is listed while it lives and left out once dead.
    for (Enemy* enemy : center.fieldLayer->enemies) {
        const float gap = distance(enemy->getRealPosition(), center.getRealPosition());
        if (enemy->isAlive && gap < radius + center.hitRadius) around.push_back(enemy);
    }
    return around;
}

}  // namespace

void Bullet::makeExplosion() {
    // The target is held weakly and may be gone when the shot arrives. Then nobody is hurt, but
    // the impact still plays and takes the bullet away.
    if (target) dealImpact(*target);
    playImpact();
}

void Bullet::dealImpact(Enemy& struck) {
    // The neighbours are gathered before any damage falls, so one that dies in a blast is still in
    // the list when the afflictions are handed out.
    const auto around = traits.radius > 0 ? enemiesAround(struck, traits.radius) : std::vector<Enemy*>{};

    if (traits.area == Area::Blast) {
        for (Enemy* enemy : around) hitDirectly(*enemy);
    } else {
        hitDirectly(struck);
    }
    if (traits.area == Area::Splash) splash(around, struck);

    if (traits.afflictsArea) {
        for (Enemy* enemy : around) afflict(*enemy);
    } else {
        afflict(struck);
    }
}

bool Bullet::rollsCritical() const {
    switch (traits.critical) {
        case Critical::ByElement: return randomBelow(100) < elementStats().criticalPercent;
        case Critical::OneInTen: return randomBelow(10) == 0;
        case Critical::EveryOther: return randomBelow(2) == 1;
        case Critical::Never: break;
    }
    return false;
}

void Bullet::hitDirectly(Enemy& enemy) {
    // This draw comes first and, when won, replaces the critical roll: the enemy is hit for
    // exactly the hp it has left.
    if (traits.mayKillOutright && !enemy.isBoss && randomBelow(100) == 0) {
        enemy.hit(enemy.hp, HitKind::Plain);
    } else if (rollsCritical()) {
        const double amount = damage * traits.damageFactor * traits.criticalFactor;
        // Damage 33 with factors 1 and 1.6 makes 52.8. A kind that rounds down deals 52, another
        // the full fraction.
        enemy.hit(static_cast<float>(traits.roundsCriticalDown ? std::trunc(amount) : amount), HitKind::Critical);
    } else {
        enemy.hit(static_cast<float>(damage * traits.damageFactor), HitKind::Plain);
    }
}

void Bullet::splash(const std::vector<Enemy*>& around, const Enemy& struck) {
    // Taken from the bare damage, without damageFactor, and cut to a whole number: 55 at a ratio
    // of 0.3 gives 16.
    const float share = std::trunc(damage * elementStats().splashRatio);
    int splashed = 0;
    for (Enemy* enemy : around) {
        if (enemy == &struck || !enemy->isAlive) continue;
        const bool isCritical = traits.splashCriticalFactor != 1 && rollsCritical();
        enemy->hit(isCritical ? share * traits.splashCriticalFactor : share, HitKind::Splash);
        ++splashed;
    }
    if (splashed > 0) field.menuLayer->countMission(rules::MissionSplashHits, splashed);
}

void Bullet::afflict(Enemy& enemy) {
    const Affliction source{.isPoisonVine = traits.entangleSeconds > 0 && traits.poisonShare > 0,
                            .isFusion = traits.isFusion};
    if (traits.slowRatio > 0)
        enemy.slow(traits.slowRatio, traits.slowSeconds > 0 ? traits.slowSeconds : elementStats().slowSeconds);
    if (traits.entangleSeconds > 0) enemy.intangle(traits.entangleSeconds, source);
    // Also reckoned from the bare damage: 100 at a share of 0.08 gives 8.
    if (traits.poisonShare > 0) enemy.poisoned(damage * traits.poisonShare, source);
}

void Bullet::playImpact() {
    const std::string impact = effectAnimation();
    projectile->stopAllActions();
    projectile->setScale(traits.impactScale);
    if (traits.isImpactUpright) projectile->setRotation(0);
    showFrame(*projectile, impact, traits.impactFrame);
    projectile->run(fadeTo(0.5f, traits.impactFadesTo));
    projectile->run(sequence(repeat(traits.impactPlays, animate(impact)), call([this] { removeBullet(); })));
}

void Bullet::strike(Enemy& enemy) {
    if (hitsLeft <= 0 || !enemy.isWithin(projectile->position(), hitRadius)) return;
    // The enemy remembers the ids of the bullets that have hit it, so a stone that stays over it
    // for many frames hurts it once.
    if (std::ranges::find(enemy.hitBullets, bulletId) != enemy.hitBullets.end()) return;

    enemy.hitBullets.push_back(bulletId);
    enemy.hit(static_cast<float>(damage), traits.rollingHit);
    if (extraHits > 0) {
        --extraHits;
        // Comes before the damage fades below, so poison goes by the strength of this very hit.
        afflict(enemy);
    }

    --hitsLeft;
    totalDamage += damage;
    const float fading = player().elementStats.rollingDamageFactor;
    // Starting from 100 with a factor of 0.8, the hits deal 100, 80, 64, 51 and then 50 each, as
    // half the initial damage is the floor.
    damage = std::max(static_cast<int>(damage * fading), initialDamage / 2);
    if (kind != kHeroStone) countCombo(enemy);
}

void Bullet::countCombo(const Enemy& enemy) {
    // strike has already taken this hit off: maxHits 5 with hitsLeft 3 makes 2. The mission
    // receives this running count, not an increase.
    const int hits = maxHits - hitsLeft;
    if (hits < 2) return;
    field.showFloatingText(formatted("%d Combo!\n%d", hits, totalDamage), {255, 153, 43}, enemy);
    field.menuLayer->countMission(rules::MissionComboHits, hits);
}

}  // namespace game
