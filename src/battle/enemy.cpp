// An enemy's make-up, and the hits that it takes.
#include "battle/enemy.h"

#include <algorithm>

#include "app/player.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/unit_effects.h"

namespace game {
namespace {

constexpr float kHPBarHalfWidth = 35;
constexpr float kShadowWidth = 120;
constexpr float kHealBelow = 0.3f;  // of its hit points

/// Plays an effect near the middle of an enemy, and removes it.
void flashEffect(const Enemy& enemy, Node& parent, std::string_view animation, float scale) {
    const Point spot = enemy.position() + Point{0, enemy.body->height() / 2} + randomOffset({40, 40});
    auto* effect = parent.add(make<Sprite>(), {.at = spot, .scale = scale, .z = depth::kEffects});
    effect->run(sequence(animate(animation), fadeOut(0.5f), removeSelf()));
}

void flashSpark(const Enemy& enemy, float scale) {
    flashEffect(enemy, *enemy.fieldLayer->effectBatches[rules::kSparkEffectSlot], "16_effect", scale);
}

}  // namespace

void Enemy::generate(rules::EnemyKind newKind, bool boss, bool elite) {
    kind = newKind;
    isBoss = boss;
    isElite = elite;
    isAlive = true;
    baseSpeed = speed = rules::enemySpeed(kind);

    // The hit points have to be set before buildBody, whose updateHP sizes the bar from hp /
    // maxHP.
    setHitPoints(rules::enemyHitPoints({.kind = kind,
                                        .isBoss = boss,
                                        .isElite = elite,
                                        .chapter = player().currentChapter,
                                        .wave = fieldLayer->wave,
                                        .gate = player().reachedGate}));

    // Healing and reviving wait for wounds instead of a timer.
    if (rules::enemySkillOf(kind) < rules::EnemySkill::Heal) {
        // A timed ability must stand before Heal in EnemySkill to get here. The first cast starts
        // after 4 to 19 seconds; the other enemies keep the timer of -1, which startsAbility
        // skips.
        skillUses = boss ? 20 : 2;
        skillTimer = static_cast<float>(randomBelow(16) + 4);
    }

    // The body takes its frames from this sheet, so loading comes first.
    fieldLayer->loadTextureEnemy(kind);
    buildBody();
}

void Enemy::buildBody() {
    // Elite is tested before boss, so an enemy that is both grows by 1.2 and not by 1.5.
    const float bodyScale = isElite ? 1.2f : isBoss ? 1.5f : 1;
    body = make<Sprite>();
    startWalking();

    halfWidth = body->width() * bodyScale / 2;
    halfHeight = body->height() * bodyScale / 2;
    shadowOffset = halfWidth * 2 / 3;
    // The hit circle is a little narrower than the body and capped: a half width of 30 gives 27,
    // while 60 gives 35, or 45 for a boss.
    hitRadius = std::min(0.9f * halfWidth, isBoss ? 45.0f : 35.0f);
    // Puts the lowest point of the hit circle halfHeight below the position. With a halfHeight of
    // 50 and a radius of 35 the centre lies 15 below it.
    hitOffset = hitRadius - halfHeight;

    add(body, {.at = {0, -halfWidth}, .anchor = {0.5f, 0}, .scale = bodyScale});
    paint(restingColor());

    shadow = make<Sprite>("shadow-hd.png");
    shadow->setScale(body->height() * 0.8f / kShadowWidth);

    // The body stands on -halfWidth, so this is the height of its top. The bars are anchored at
    // their left end and therefore shrink towards the left.
    const Point overHead{-halfWidth, 2 * halfHeight - halfWidth};
    hpBarBack = add(make<Sprite>("red_bar.png"),
                    {.at = overHead, .anchor = {0, 0.5f}, .z = 3, .color = kBlack, .visible = false});
    hpBarBack->setScaleX(halfWidth / kHPBarHalfWidth);
    hpBar = add(make<Sprite>("red_bar.png"), {.at = overHead, .anchor = {0, 0.5f}, .z = 4, .visible = false});
    updateHP();
}

void Enemy::startWalking() {
    const std::string walk = formatted("enemy%d_act1", kind);
    // The frame must be set at once, because buildBody measures the body right after this call.
    showFrame(*body, walk);
    body->run(animate(walk));
}

void Enemy::setHitPoints(float points) {
    maxHP = hp = points;
}

bool Enemy::isWithin(Point center, float radius) const {
    return isAlive && distance(getRealPosition(), center) < radius + hitRadius;
}

// The shadow is no child of the enemy and would stay behind if only the position were set. It
// exists only after generate.
void Enemy::moveWithShadow(Point point) {
    setPosition(point);
    shadow->setPosition(point - Point{0, shadowOffset});
}

void Enemy::setMirrored(bool mirrored) {
    // scaleY holds the body's size without the sign of the mirroring, so repeated calls neither
    // flip it back nor lose the scale of an elite or a boss.
    body->setScaleX(mirrored ? -body->scaleY() : body->scaleY());
}

// A poison tick goes straight to the hit points: it doesn't shake the body, can't be dodged and
// counts for no mission here. For other hits a dodge ends everything before damage or side
// effects.
void Enemy::hit(float damage, HitKind hitKind) {
    if (!isAlive) return;
    if (hitKind != HitKind::PoisonTick) {
        body->stopAction(kShake);
        body->run(sequence(rotateTo(0.05f, -10), rotateTo(0.05f, 5), rotateTo(0.05f, 0)), kShake);
        if (dodgesHit()) {
            fieldLayer->showFloatingText("Miss!", {241, 95, 95}, *this);
            return;
        }
        showHit(damage, hitKind);
        // Must run before the hit points drop, since it compares the damage with what is left.
        countHitMissions(damage, hitKind);
    }

    // Stopping at exactly 0 makes the test for death below reliable. With 30 hit points left, 25
    // damage and a weakness of 1.5 take 37.5 and leave 0.
    hp = std::max(0.0f, hp - damage * getWeak());
    updateHP();
    if (hp == 0) {
        dead(false);
        return;
    }
    showHPBar();
    if (rules::enemySkillOf(kind) == rules::EnemySkill::Heal && !hasHealed && hp <= kHealBelow * maxHP) {
        hasHealed = true;
        // A timer of 0 makes the next startsAbility begin the cast, while -1 would mean no
        // ability. hasHealed keeps this to one healing in its life.
        skillTimer = 0;
    }
}

bool Enemy::dodgesHit() const {
    return (isVanished || rules::dodges(kind)) && randomBelow(20) == 0;
}

void Enemy::showHit(float damage, HitKind hitKind) {
    switch (hitKind) {
        case HitKind::Critical:
            fieldLayer->showFloatingText(formatted("Critical!\n%d", static_cast<int>(damage)), kRed, *this);
            break;
        case HitKind::Splash:
            fieldLayer->showFloatingText(formatted("Splash!\n%d", static_cast<int>(damage)), {255, 228, 0}, *this);
            break;
        // The spark grows with the damage: 700 gives a scale of 1.2, and from 3500 on it stays at
        // 2.
        case HitKind::Spark: flashSpark(*this, std::min(2.0f, 1 + damage / 700 * 0.2f)); break;
        case HitKind::StunOneInFive:
        case HitKind::StunOneInFour:
            if (randomBelow(hitKind == HitKind::StunOneInFive ? 5 : 4) == 0) stun();
            flashSpark(*this, 1.2f);
            break;
        case HitKind::Chain:
            flashEffect(*this, *fieldLayer->effectBatches[rules::kChainEffectSlot], "40_effect", 1.6f);
            break;
        case HitKind::HeroStone:
            // Added to the field and not to the enemy, so the picture stays where the stone
            // struck.
            fieldLayer->add(make<Sprite>(), {.at = getRealPosition(), .z = depth::kEffects})
                ->run(sequence(animate("hero2_1_2"), removeSelf()));
            break;
        default: break;
    }
}

// One hit can count for several missions, as the tests are independent of each other.
void Enemy::countHitMissions(float damage, HitKind hitKind) {
    MenuLayer& menu = *fieldLayer->menuLayer;
    const bool isHeroSkill = hitKind == HitKind::HeroStone || hitKind == HitKind::HeroArea;
    if (isHeroSkill && damage * getWeak() >= hp) menu.countMission(rules::MissionSkillKills);
    if (hitKind == HitKind::Critical) menu.countMission(rules::MissionCriticalHits);
    if (isEntangled) menu.countMission(rules::MissionEntangledHits);
    if (isSlowed) menu.countMission(rules::MissionSlowedHits);
}

void Enemy::showHPBar() {
    hpBarBack->setVisible(true);
    hpBar->setVisible(true);
}

void Enemy::updateHP() {
    // A half width of 35 at half the hit points gives a scale of 0.5. The test for zero also
    // avoids dividing by a maxHP of 0.
    hpBar->setScaleX(hp > 0 ? hp / maxHP * halfWidth / kHPBarHalfWidth : 0);
}

}  // namespace game
