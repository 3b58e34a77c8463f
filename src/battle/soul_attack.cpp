// A soul's attack, from choosing the target to the shot.
#include <algorithm>

#include "app/player.h"
#include "battle/bullet.h"
#include "battle/enemy.h"
#include "battle/field_layer.h"
#include "battle/soul.h"
#include "battle/unit_effects.h"

namespace game {
namespace {

constexpr float kMagicCircleRadius = 65;
constexpr float kSteepestLean = 20;
/// The vine soul of the pure line is rooted: it never leans, and sends a second vine with every shot.
constexpr rules::SoulKind kRootedVineSoul = rules::elementSoul(rules::ElementEntangle, 4);
constexpr rules::SoulKind kSpecialVineSoul = kRootedVineSoul + rules::kVariantOffset;

/// A soul faces down the screen, and leans a little towards what it shoots at.
float leanTowards(Point offset) {
    // A target straight below, at offset (0, -100), gives 0 degrees; one at (100, -100) gives -45,
    // which is cut to -20.
    return std::clamp(toDegrees(std::atan2(-offset.x, -offset.y)), -kSteepestLean, kSteepestLean);
}

}  // namespace

void Soul::attack() {
    if (isResting || isMixing || isSilenced()) return;
    Enemy* target = findTarget();
    if (!target) {
        lean(0);
        return;
    }

    // Set before the shot leaves, so that addBullet can still clear it and a skill can put its own
    // hold in its place.
    cooldown = attackInterval;
    const bool isBoosted = inHeroAura && fieldLayer->auraKinds[rules::AuraDamage];
    const float boost = isBoosted ? player().auraEffects.attackFactor : 1;
    // Origin and damage, with the aura's boost, are fixed here. The shot leaves only after
    // shotDelay, and what changes in between no longer counts for it.
    const Shot shot{.target = target, .origin = aimPoint(), .damage = static_cast<int>(damage * boost)};

    if (kind != kRootedVineSoul) lean(leanTowards(target->getRealPosition() - shot.origin));
    play(animate(attackAnimation), [this] { nextAnimation(); });
    body->after(shotDelay, [this, shot] { addBullet(shot); });
}

bool Soul::isSilenced() const {
    return std::ranges::any_of(fieldLayer->magicCircles, [this](const auto& circle) {
        return distance(aimPoint(), circle->position()) < bodyRadius + kMagicCircleRadius * circle->scale();
    });
}

// The focus enemy goes first if it is in reach, then the first one in the field's order. Vines
// pass over entangled enemies and settle for the last of them when nobody in reach is free.
Enemy* Soul::findTarget() const {
    const Point origin = aimPoint();
    const float reach = getRange();
    if (Enemy* focus = fieldLayer->focusEnemy; focus && focus->isWithin(origin, reach)) return focus;

    Enemy* lastEntangled = nullptr;
    for (Enemy* enemy : fieldLayer->enemies) {
        if (!enemy->isWithin(origin, reach)) continue;
        if (!rules::isVine(attackMode) || !enemy->isEntangled) return enemy;
        lastEntangled = enemy;
    }
    return lastEntangled;
}

void Soul::addBullet(const Shot& shot) {
    // The target may have died or gone during shotDelay. With the cooldown cleared, the soul tries
    // again without waiting out the interval.
    if (!shot.target || !shot.target->isAlive) {
        cooldown = 0;
        return;
    }
    // triggersSkill changes the soul's counters, so it is asked once a shot, and not at all while
    // a skill runs.
    if (!isSkillActive && triggersSkill()) {
        useSkill(shot);
    } else {
        fire(shot, *shot.target, isSkillActive);
    }
    fireExtraVines(shot);
}

void Soul::fireExtraVines(const Shot& shot) {
    // Read after useSkill: a special vine soul that has just begun its pull sends none, but one
    // whose pull caught nobody sends up to four.
    int vines = kind == kRootedVineSoul ? 1 : kind == kSpecialVineSoul && !isSkillActive ? 4 : 0;
    if (vines == 0) return;
    for (Enemy* enemy : enemiesWithin(*fieldLayer, shot.origin, getRange())) {
        if (!enemy->isAlive || enemy->isEntangled) continue;
        fire(shot, *enemy, false);
        if (--vines == 0) break;
    }
}

void Soul::fire(const Shot& shot, Enemy& target, bool strong) {
    Bullet::fire(*fieldLayer,
                 {attackMode, kind, shot.origin, &target, rules::rollDamage(shot.damage, randomNumber()), strong});
}

void Soul::fireHeavy(const Shot& shot, Enemy& target, double factor) {
    const int heavyDamage = rules::rollHeavyDamage(shot.damage, factor, randomNumber());
    Bullet::fire(*fieldLayer, {attackMode, kind, shot.origin, &target, heavyDamage, true});
}

}  // namespace game
