// A bullet's launch and its flight.
#include "battle/bullet.h"

#include "app/player.h"
#include "app/ui/sounds.h"
#include "battle/bullet_kinds.h"
#include "battle/field_layer.h"
#include "battle/unit_effects.h"
#include "rules/battle_controls.h"

namespace game {
namespace {

using rules::AttackMode;

constexpr float kShotSeconds = 0.05f;
constexpr float kChainLinkLength = 100;
constexpr float kChainLinkSeconds = 0.1f;
constexpr float kHeroStoneRadius = 32.5f;  // of its picture
constexpr float kWeaponScale = 1.5f;
constexpr rules::SoulKind kRobin = rules::kFirstHero + rules::HeroRobin;
constexpr rules::SoulKind kSpecialBoulderSoul = rules::kFirstSpecialSoul + rules::ElementCombo;

// A level below 0 counts as 0. With 3 per level, a damage of 100 becomes 112 at level 4.
int withZintarBonus(int damage, const BulletKind& traits) {
    return damage + traits.damagePerZintarLevel * std::max(0, player().elementLevels[rules::ElementZintar]);
}

}  // namespace

Bullet* Bullet::fire(FieldLayer& field, const Launch& launch) {
    Bullet* bullet = field.add(make<Bullet>(field, launch), {.z = depth::kEffects});
    // A negative number stands for a silent bullet.
    if (bullet->traits.sound >= 0) playEffectIfEnabled(formatted("snd_atk_%d.mp3", bullet->traits.sound));
    if (launch.strong && launch.kind == kSpecialBoulderSoul) bullet->addShimmer();
    bullet->startAnimation();
    return bullet;
}

Bullet::Bullet(FieldLayer& field, const Launch& launch)
    : attackMode(launch.attackMode),
      kind(launch.kind),
      field(field),
      traits(bulletKindOf(launch.kind, launch.strong)),
      startPoint(launch.start),
      target(launch.target),
      bulletId(randomNumber()),
      initialDamage(launch.damage) {
    // `initialDamage` keeps the damage as launched, without this bonus.
    damage = withZintarBonus(launch.damage, traits);
    buildProjectile();
}

const rules::ElementStats& Bullet::elementStats() const {
    return traits.isFusion ? player().allElementStats : player().elementStats;
}

int Bullet::effectSlot() const {
    return rules::kindToEffect(traits.kind);
}

// Kinds without an animation of their own fall back on a name made from the picture number, so 34
// gives "34_effect".
std::string Bullet::effectAnimation() const {
    return traits.impact ? traits.impact : formatted("%d_effect", rules::effectToPicture(effectSlot()));
}

void Bullet::buildProjectile() {
    // The bullet keeps its effect sheet loaded, since its soul may be mixed away before it lands.
    holdsEffectSheet = kind != kHeroStone && !rules::isHero(kind);
    if (holdsEffectSheet) field.loadEffectTexture(effectSlot());

    projectile = traits.picture ? make<Sprite>(traits.picture) : make<Sprite>();
    if (traits.animation) {
        // A kind may have no picture, and its sprite would be empty until the animation's first
        // step.
        showFrame(*projectile, traits.animation);
        projectile->run(animate(traits.animation));
    }
    const bool hasWeapon = rules::isHero(kind) && rules::owns(player(), rules::EquipWeapon);
    add(projectile, {.at = startPoint, .scale = traits.scale * (hasWeapon ? kWeaponScale : 1)});
}

// The same animation is laid over the projectile as light and flickers every tenth of a second.
// Both copies start during the launch, so they run in step.
void Bullet::addShimmer() {
    auto* shimmer = projectile->add(make<Sprite>(), {.at = projectile->size().center()});
    shimmer->setBlend(Blend::Additive);
    shimmer->run(animate(traits.animation));
    shimmer->run(forever(sequence(fadeTo(0.05f, 50), fadeTo(0.05f, kOpaque))));
}

void Bullet::removeBullet() {
    // The exchange gives the sheet back once, however often this is called.
    if (std::exchange(holdsEffectSheet, false)) field.removeEffectTexture(effectSlot());
    // Comes last, since leaving the parent may destroy the bullet.
    removeFromParent();
}

// Picks the flight by attack mode. Only the hero's stone can do without a target; the other modes
// read it right away, so it must exist at launch.
void Bullet::startAnimation() {
    if (attackMode == AttackMode::HeroStone) return sweepMap();
    if (rules::isVine(attackMode)) return growVine(*target);

    const Point aim = pickAimPoint();
    // With x and y swapped, atan2 measures from straight up. An aim straight to the right gives 90
    // degrees and the direction {1, 0}; a picture that points down is then turned by 90 - 180 =
    // -90.
    const float bearing = std::atan2(aim.x - startPoint.x, aim.y - startPoint.y);  // clockwise from straight up
    const Point direction{std::sin(bearing), std::cos(bearing)};
    // Projectiles are drawn pointing down, and Robin's arrow pointing left.
    projectile->setRotation(toDegrees(bearing) - (kind == kRobin ? 270 : 180));

    if (attackMode == AttackMode::Chain) return throwChain(direction);
    if (rules::isRolling(attackMode)) return roll(direction);
    // The aim is fixed at launch, so the shot doesn't follow a target that moves on.
    projectile->run(sequence(moveTo(kShotSeconds, aim), call([this] { makeExplosion(); })));
}

Point Bullet::pickAimPoint() const {
    return target->getRealPosition() + randomOffset({target->body->width(), target->body->width()});
}

// Rolling stones and chains

void Bullet::armRolling() {
    // A kind without a hit limit of its own takes the combo count of the player's stats.
    maxHits = hitsLeft = traits.maxHits > 0 ? traits.maxHits : elementStats().comboCount;
    extraHits = traits.extraHits;
    // Without a radius of its own the bullet hits as wide as it looks: a picture 80 wide at scale
    // 0.5 gives 20.
    hitRadius = traits.hitRadius > 0 ? traits.hitRadius : projectile->width() * projectile->scale() / 2;
    field.bullets.emplace_back(this);
}

void Bullet::roll(Point direction) {
    armRolling();
    // A normal roll has the same speed over any distance, since its time grows with it: 600 takes
    // 1.8 seconds. A fast roll takes one second however far it goes.
    travel(attackMode == AttackMode::FastRoll ? 1 : traits.travel * 0.003f, direction * traits.travel);
}

void Bullet::throwChain(Point direction) {
    armRolling();
    // The links belong to the batch, so that they play out even when the chain has spent its hits.
    const int links = static_cast<int>(traits.travel / kChainLinkLength);
    for (int i = 0; i < links; ++i) {
        auto* link = field.effectBatches[effectSlot()]->add(
            make<Sprite>("34_0001.png"),
            {.at = startPoint + direction * (i * kChainLinkLength), .scale = traits.scale, .opacity = 0});
        // Each link stays unseen until its turn, 0.1 seconds after the one before, so the chain
        // seems to unroll from the start point.
        link->run(sequence(wait(i * kChainLinkSeconds), fadeTo(0, kOpaque),
                           together(animate(effectAnimation()), fadeOut(0.5f)), removeSelf()));
    }
    // The projectile moves along while the links appear, so that hits keep pace with what is seen.
    travel(links * kChainLinkSeconds, direction * traits.travel);
}

void Bullet::sweepMap() {
    armRolling();
    // Set after armRolling, which would overwrite it with a radius of its own.
    hitRadius = player().heroSkillRadius;
    // Fits the picture to the radius, so 65 gives a scale of 2.
    projectile->setScale(hitRadius / kHeroStoneRadius);
    projectile->setX(2 * field.marginX + kScreen.width + 400);
    // The offset is relative to the place just set beyond the right edge, and always ends at x =
    // -1000: from 1500 it is -2500.
    travel(1, {-1000 - projectile->x(), 0});
}

void Bullet::travel(float seconds, Point offset) {
    projectile->run(sequence(moveBy(seconds, offset), call([this] { removeRock(); })));
}

// Hides the projectile and spends its hits, but leaves the bullet and its effect sheet in place;
// those go with removeBullet.
void Bullet::removeRock() {
    projectile->setVisible(false);
    hitsLeft = 0;
}

// Vines

void Bullet::growVine(Enemy& enemy) {
    projectile->setPosition(enemy.position());
    if (traits.pulls) return startPull();

    enemy.hit(static_cast<float>(damage), attackMode == AttackMode::Vine ? HitKind::Vine : HitKind::PoisonVine);
    afflict(enemy);
    projectile->run(fadeOut(0.5f));
    // Runs beside the fade. The end of the animation, not of the fade, removes the bullet.
    projectile->run(sequence(animate(effectAnimation()), call([this] { removeBullet(); })));
}

// The vine is drawn back to where it was launched from, and does its damage only after the effect
// has played seven times.
void Bullet::startPull() {
    projectile->setOpacity(150);
    projectile->run(together(ease(Ease::ExponentialOut, moveTo(1, startPoint)), fadeOut(3)));
    projectile->run(sequence(repeat(7, animate(effectAnimation())), call([this] {
                                 // The hit must come before the removal, after which the bullet
                                 // may no longer exist.
                                 setIntangle();
                                 removeBullet();
                             })));
}

void Bullet::setIntangle() {
    // The target may have died or vanished while the pull was playing.
    if (!target || !target->isAlive) return;
    playEffectIfEnabled("snd_atk_30.mp3");
    target->hit(static_cast<float>(damage), HitKind::Vine);
    afflict(*target);
}

}  // namespace game
