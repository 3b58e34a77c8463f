// One frame of a battle, and the souls' share of it.

#include <algorithm>

#include "app/player.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"

namespace game {
namespace {

/// Who stands here is hidden by the castle in the middle of the forest.
constexpr Rect kBehindCentralCastle{310, 380, 380, 215};

}  // namespace

// Runs one frame in a fixed order. Souls move first, and go on doing so after the battle is
// decided; the rest is left out once isGameOver or isPaused is set, and the fighting also when
// runWaves returns false. The loss check comes after updateEnemies, in which enemies reach the
// castle. stageTime grows by a fixed tick, while mana, waves and attacks go by dt.
void FieldLayer::soulSchedule(float dt) {
    moveSouls(dt);
    if (isGameOver || isPaused) return;
    stageTime += kFrameTick;
    collectDropsAutomatically();
    // Mana time runs double, so a manaPeriod of 4 pays one mana every two seconds.
    regenerateMana(2 * dt);
    if (!runWaves(dt)) return;
    letSoulsAttack(dt);
    updateEnemies(dt);
    checkForLoss();
}

void FieldLayer::moveSouls(float dt) {
    world.step(dt);
    for (Soul* soul : souls) {
        followBody(*soul);
        if (!auraState.onSouls || soul == hero) continue;
        soul->inHeroAura = isInHeroRange(soul->aimPoint(), soul->bodyRadius);
        soul->rangeMarker->child(kAuraMarkTag)->setVisible(soul->inHeroAura);
    }

    if (layout && layout->castle.isCentral) {
        const auto isHidden = [](const Soul* soul) { return kBehindCentralCastle.contains(soul->position()); };
        castleSprite->setOpacity(std::ranges::any_of(souls, isHidden) ? 180 : kOpaque);
    }
    if (selectedSoul && !movingSoul) rangeCircle->setPosition(selectedSoul->aimPoint());
}

void FieldLayer::followBody(Soul& soul) {
    if (!soul.isLocked) {
        soul.setPosition(FieldWorld::positionOf(soul.physicsBody) + Point{0, soul.footHeight});
        soul.shadow->setPosition(soul.position() - Point{0, soul.thirdHeight});
        // The hero's rings go with the finger, to show what they will reach.
        if (movingSoul != hero) soul.rangeMarker->setPosition(soul.position() - Point{0, soul.halfHeight});
    }
    sortByFeet(soul, soul.y() - soul.halfHeight);
}

void FieldLayer::sortByFeet(Node& unit, float feetY) const {
    // Lower feet give a higher z and are drawn in front. Feet at the map's top edge, marginY +
    // kScreen.height, give 1.
    unit.setZ(static_cast<int>(marginY + kScreen.height + 1 - feetY));
}

bool FieldLayer::isInHeroRange(Point point, float radius) const {
    return distance(point, hero->aimPoint()) < radius + player().heroRange;
}

void FieldLayer::regenerateMana(float seconds) {
    if (menuLayer->mana >= static_cast<float>(player().maxMana)) return;
    manaTimer += seconds;
    if (manaTimer < player().manaPeriod) return;
    // Subtracting keeps the surplus: with a period of 1.5, a timer at 1.6 restarts at 0.1.
    manaTimer -= player().manaPeriod;
    gainMana(1);
}

void FieldLayer::letSoulsAttack(float dt) {
    const float auraPace = auraKinds[rules::AuraAttackSpeed] ? player().auraEffects.attackSpeedFactor : 1;
    for (Soul* soul : std::vector(souls)) {
        if (soul->attackMode == rules::AttackMode::None || soul->isHeroPosing) continue;
        // A factor of 1.5 drains the cooldown one and a half times as fast, but just for souls in
        // the aura.
        soul->cooldown -= soul->inHeroAura ? dt * auraPace : dt;
        if (soul->cooldown <= 0) soul->attack();
    }
}

}  // namespace game
