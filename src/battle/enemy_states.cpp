// The passing states of an enemy: what shots, the hero's auras and its own abilities do to it.
#include <algorithm>

#include "app/player.h"
#include "battle/enemy.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"

namespace game {
namespace {

constexpr Color kEliteColor{255, 100, 100};
constexpr Color kWeakColor{200, 200, 255};
constexpr Color kPoisonColor{240, 90, 190};
constexpr float kSlowestSpeed = 0.1f;
constexpr float kShieldHalfWidth = 72;
/// Only the pull holds an enemy longer than this, and it leaves it all but defenceless.
constexpr float kLongestVineSeconds = 4;

// Fusions use the stats that include all elements, other sources the plain ones.
const rules::ElementStats& statsBehind(Affliction source) {
    return source.isFusion ? player().allElementStats : player().elementStats;
}

const rules::AuraEffects& auraEffects() {
    return player().auraEffects;
}

float vineScale(float seconds) {
    if (seconds == 1) return 0.6f;
    if (seconds <= 1.5f) return 0.7f;
    if (seconds <= 2.5f) return 0.8f;
    return seconds <= kLongestVineSeconds ? 1 : 2;
}

// The pointer is cleared even if the sprite has already gone by itself.
void removeIcon(Weak<Sprite>& icon) {
    if (icon) icon->removeFromParent();
    icon = nullptr;
}

}  // namespace

float Enemy::getWeak() const {
    // The aura's share is added, not multiplied: a factor of 1.5 and an aura of 0.2 make 1.7.
    return weakFactor + (isInAura(rules::AuraWeak) ? auraEffects().enemyWeakness : 0);
}

float Enemy::getCurSpeed() const {
    // The aura's factor comes on top of a shot's slow. The lower limit keeps the two together from
    // bringing the enemy to a halt.
    return std::max(kSlowestSpeed, speed * (isInAura(rules::AuraSlow) ? auraEffects().enemySlowFactor : 1));
}

bool Enemy::isInAura(int auraType) const {
    return inHeroAura && fieldLayer->auraKinds[auraType];
}

void Enemy::paint(Color newColor) {
    // Remembered so that a poison flash can return to it; setting the body's color directly leaves
    // it alone.
    color = newColor;
    body->setColor(color);
}

Color Enemy::restingColor() const {
    // The order matters: black wins over the weakness color, and that one over the elite's.
    if (isReviving) return kBlack;
    if (isInAura(rules::AuraWeak)) return kWeakColor;
    return isElite ? kEliteColor : kWhite;
}

Sprite* Enemy::addSlowIcon() {
    return add(make<Sprite>("weak.png"),
               {.at = {0, -halfWidth}, .anchor = {0.5f, 0}, .scale = halfWidth / 100, .z = 5});
}

void Enemy::clearIcons() {
    for (Weak<Sprite>* icon : {&slowIcon, &auraSlowIcon, &shield}) removeIcon(*icon);
    endStun();
}

void Enemy::slow(float ratio, float seconds) {
    if (!isAlive || isShielded) return;
    isSlowed = true;
    // The stronger slow wins. At a base speed of 2, a ratio of 0.5 gives 1, and a later 0.7 leaves
    // it there instead of raising it to 1.4.
    speed = std::min(speed, std::max(ratio * baseSpeed, kSlowestSpeed));
    if (!slowIcon) {
        slowIcon = addSlowIcon();
        slowIcon->run(fadeIn(0.2f));
    }
    // Each new slow restarts the time, even if its own is shorter than what was left.
    stopAction(kSlowAction);
    after(
        isBoss ? seconds / 2 : seconds, [this] { endSlow(); }, kSlowAction);
}

void Enemy::endSlow() {
    stopAction(kSlowAction);
    isSlowed = false;
    speed = baseSpeed;
    // A weakness ends with the slow's icon.
    if (slowIcon) slowIcon->run(sequence(fadeOut(0.2f), call([this] { weakFactor = 1; }), removeSelf()));
    // The old icon fades out on its own, and a new slow meanwhile gets a fresh one.
    slowIcon = nullptr;
}

void Enemy::weak(float factor, float seconds) {
    if (isShielded) return;
    if (!isReviving) paint(kWeakColor);
    // As with slows, the stronger factor stays while the newest duration replaces the old one.
    weakFactor = std::max(weakFactor, factor);
    stopAction(kWeakAction);
    after(
        seconds, [this] { endWeak(); }, kWeakAction);
}

void Enemy::endWeak() {
    // Also called early, by a shield or a revival, so the pending timer has to go or it would cut
    // short a later weakness.
    stopAction(kWeakAction);
    weakFactor = 1;
    if (!isReviving) paint(restingColor());
}

void Enemy::intangle(float seconds, Affliction source) {
    // A second entanglement is ignored; it doesn't lengthen the first.
    if (isShielded || isEntangled) return;
    // Halved before the comparison with kLongestVineSeconds: 6 seconds become 3 on a boss, which
    // misses the fiftyfold factor.
    if (isBoss) seconds /= 2;
    isEntangled = true;
    after(seconds, [this] { isEntangled = false; });
    weak(statsBehind(source).entangleSeconds * (seconds > kLongestVineSeconds ? 50 : 1), seconds);

    // The vine belongs to the field and plays to its end even if the enemy dies or moves first.
    auto* vine = fieldLayer->add(make<Sprite>(), {.at = position() - Point{0, halfWidth + 10},
                                                  .anchor = {0.5f, 0},
                                                  .scale = vineScale(seconds),
                                                  .z = depth::kEffects});
    vine->run(sequence(animate(source.isPoisonVine ? "potangle_anim" : "intangle_anim"), wait(seconds - 0.5f),
                       fadeOut(0.3f), removeSelf()));
}

void Enemy::poisoned(float amount, Affliction source) {
    if (!isAlive || isShielded) return;
    const rules::ElementStats& stats = statsBehind(source);
    // Ticks come every quarter of a second, so a poison vine of 2.5 seconds makes 10 of them.
    const int ticks = source.isPoisonVine ? static_cast<int>(4 * stats.entangleSeconds) : stats.poisonTicks;
    const Action tick = sequence(call([this, amount] { poisonTick(std::trunc(amount)); }), wait(0.125f),
                                 call([this] { body->setColor(color); }), wait(0.125f));
    // The action has no tag and stops no earlier one, so several poisons can run side by side
    // until dead stops them.
    run(sequence(wait(0.2f), repeat(ticks, tick), call([this] { body->setColor(restingColor()); })));
}

void Enemy::poisonTick(float amount) {
    // Under a shield the ticks pass without effect, but they are used up all the same.
    if (isShielded || hp <= 1) return;
    // Tested with the weakness included, as hit will apply it, so a tick can't kill. With 10 hit
    // points, an amount of 6 and a weakness of 1.5, only 1 would remain; that goes to the branch
    // below, which counts the mission.
    if (hp - amount * getWeak() > 1) {
        hit(amount, HitKind::PoisonTick);
        if (!isReviving) body->setColor(kPoisonColor);
        return;
    }
    hp = 1;
    body->setColor(color);
    updateHP();
    fieldLayer->menuLayer->countMission(rules::MissionPoisonings);
}

void Enemy::stun() {
    if (!isAlive || isShielded) return;
    // The stun's end hangs on its icon's action. Removing the old icon first keeps its timer from
    // ending the new stun; each one lasts 0.4 seconds.
    removeIcon(stunIcon);
    isStunned = true;
    stunIcon = add(make<Sprite>("buff_stun.png"), {.at = {0, halfHeight - 10}, .z = 6});
    const Action mirror = call([](Node& icon) { icon.setScaleX(-icon.scaleX()); });
    stunIcon->run(sequence(repeat(4, sequence(wait(0.1f), mirror)), call([this] { endStun(); })));
}

void Enemy::endStun() {
    isStunned = false;
    removeIcon(stunIcon);
}

void Enemy::setInHeroAura(bool inside) {
    // Makes calls in every frame harmless: without it the burn would be started again and again.
    if (inside == inHeroAura) return;
    inHeroAura = inside;

    // A factor other than 1 means that a shot's weakness already colors the body, and endWeak will
    // repaint it.
    if (fieldLayer->auraKinds[rules::AuraWeak] && weakFactor == 1) paint(restingColor());
    if (!inside) {
        removeIcon(auraSlowIcon);
        stopAction(kBuffAction);
        return;
    }
    if (isInAura(rules::AuraSlow) && !isSlowed) auraSlowIcon = addSlowIcon();
    if (isInAura(rules::AuraHeroDamage)) setFirstHeroBuffDamage();
}

void Enemy::setFirstHeroBuffDamage() {
    const auto burn = [this] {
        add(make<Sprite>("fire.png"),
            {.scale = 3 * scale(), .z = 5, .color = Player::getAuraColor(rules::AuraHeroDamage)})
            ->run(sequence(scaleTo(0.5f, 0), removeSelf()));
        // A share of the current hit points, so the burn gets weaker: at a ratio of 0.1 and no
        // weakness, 100 loses 10, then 90 loses 9.
        hit(hp * auraEffects().heroDamageRatio, HitKind::Plain);
    };
    run(forever(sequence(wait(1), call(burn))), kBuffAction);
}

// Takes over the leader's whole state on the path along with its position. The two must match,
// because the walk goes on from savedPoint with this progress. The pull lasts 2.15 seconds in all.
void Enemy::pullTo(Point point, const Enemy& leader) {
    isHeld = true;
    savedPoint = leader.position();
    onPath1 = leader.onPath1;
    pathIndex = leader.pathIndex;
    progress = leader.progress;
    stepX = leader.stepX;
    stepY = leader.stepY;
    setMirrored(leader.isMirrored());

    const auto drag = [this, from = position(), point](Node&, float t) { moveWithShadow(from + (point - from) * t); };
    run(sequence(ease(Ease::ExponentialOut, tween(1.5f, drag)), wait(0.65f), call([this] { restoreEnemy(); })),
        kPullAction);
}

void Enemy::restoreEnemy() {
    moveWithShadow(savedPoint);
    // A reviving enemy must stay held until fullRevival.
    isHeld = isReviving;
}

void Enemy::setVanished(bool vanished) {
    isVanished = vanished;
    body->run(fadeTo(0.5f, vanished ? 100 : kOpaque));
}

void Enemy::setShielded(bool shielded) {
    isShielded = shielded;
    if (shield) shield->run(sequence(fadeOut(0.5f), removeSelf()));
    shield = nullptr;
    if (!shielded) return;

    body->setColor(kWhite);
    // Only a weakness with a running timer is ended here; the aura's share isn't touched.
    if (hasAction(kWeakAction)) endWeak();
    if (isSlowed) endSlow();
    shield = add(make<Sprite>("shield.png"), {.scale = halfWidth / kShieldHalfWidth, .z = 2, .opacity = 0});
    shield->run(fadeTo(0.5f, 100));
}

void Enemy::heal() {
    // Half of the maximum, without going over it: 50 of 200 becomes 150, and 150 becomes 200.
    hp = std::min(maxHP, hp + maxHP / 2);
    updateHP();
    add(make<Sprite>(fieldLayer->fireBatch->picture()), {.scale = 0, .z = 2})
        ->run(sequence(together(ease(Ease::ElasticOut, scaleTo(1, 7 * scale())), fadeOut(1)), removeSelf()));
}

}  // namespace game
