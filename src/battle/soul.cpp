// A soul's make-up and its animations.
#include "battle/soul.h"

#include "app/player.h"
#include "app/ui/soul_figure.h"
#include "app/ui/soul_sheets.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/unit_effects.h"
#include "rules/battle_controls.h"

namespace game {
namespace {

// The two numbers let the overlay run its animation and its blinking side by side, and let either
// be stopped without the other.
constexpr int kAnimationAction = 0;
constexpr int kBlinkAction = 1;

constexpr Point kDropOffset{0, -55};
/// A producer's drop is ready after this many idle plays, about 40 seconds. A new producer starts beyond that.
constexpr float kPlaysForADrop = 80;
constexpr float kPlaysAtBirth = 150;

constexpr float kFatalSeconds = 7;

}  // namespace

Soul::Soul(FieldLayer& field)
    : fieldLayer(&field),
      body(add(make<Sprite>(), {.z = 1})),
      overlay(add(make<Sprite>(), {.z = 1, .visible = false})) {
    // The overlay plays the same frames as the body, so when setHighlighted shows it, the added
    // light brightens the soul in its current pose.
    overlay->setBlend(Blend::Additive);
}

void Soul::generate(rules::SoulKind newKind) {
    kind = newKind;
    if (!isHero()) fieldLayer->loadTextureData(kind, true);

    const rules::SoulStats stats = statsOnThisField();
    cooldown = 0;
    damage = stats.damage;
    attackMode = stats.attackMode;
    // The base interval is kept apart because the fatal mode shortens attackInterval and endFatal
    // needs the old value back.
    attackInterval = baseInterval = stats.interval;
    range = stats.range;
    shotDelay = stats.shotDelay;

    idleAnimation = idleAnimationName(kind);
    attackAnimation = attackAnimationName(kind);
    readyFrame = picture(readyFrameName(kind));
    // This shows a frame of the new kind's idle animation, so the name must have been set before.
    stopAnimation();

    // A soul may be generated again as another kind. Ornaments of the former kind have to go
    // before the setters below add new ones, or both sets would be seen.
    for (Node* ornament : {twin.get(), foam.get(), producerFire.get(), readyDrop.get()}) {
        if (ornament) ornament->removeFromParent();
    }
    isDropReady = false;
    body->setBlend(Blend::Normal);
    body->setColor(kWhite);
    if (rules::isProducer(kind)) setProducer();
    if (rules::isSpecialSoul(kind)) setGlow();
    if (rules::isDarkSoul(kind)) setDark();
    if (kind == rules::kBlackSoul) setBlack();
}

rules::SoulStats Soul::statsOnThisField() const {
    if (isHero()) {
        return rules::heroBattleStats(kind, player().heroLevel, player().heroRange,
                                      rules::owns(player(), rules::EquipWeapon));
    }
    // Starter souls are placed before the controls exist, and go without the element bonus.
    const MenuLayer* menu = fieldLayer->menuLayer;
    if (!menu || !rules::hasElement(kind)) return rules::battleStats(kind, 0, false);
    const int element = rules::elementOf(kind);
    return rules::battleStats(kind, player().elementLevels[element], element == menu->bonusElement);
}

float Soul::getRange() const {
    // The factor is applied on each query and not stored in the range, so the bonus ends by itself
    // when the soul leaves the aura.
    const bool isBoosted = inHeroAura && fieldLayer->auraKinds[rules::AuraRange];
    return isBoosted ? range * player().auraEffects.rangeFactor : range;
}

// Looks

void Soul::setGlow() {
    twin = makeShine(*body);
    foam = add(makeBrightFoam(body->width(), 0.05f, 0), {.at = {0, -body->height() / 4}, .z = 2});
}

void Soul::setDark() {
    body->run(forever(sequence(tintTo(2, kBlackSoulColor), tintTo(2, kDarkSoulColor))));
    foam = add(makeDarkFoam(body->width()), {.at = {0, -body->height() / 4}, .z = 2});
}

void Soul::setBlack() {
    body->setColor(kBlackSoulColor);
}

void Soul::setHighlighted(bool highlighted) {
    // The old blinking is stopped first in both cases, so highlighting twice restarts it and
    // switching off leaves no action running on a hidden sprite.
    overlay->stopAction(kBlinkAction);
    overlay->setVisible(highlighted);
    if (highlighted) overlay->run(forever(sequence(fadeOut(0.5f), fadeIn(0.5f))), kBlinkAction);
}

void Soul::lean(float degrees) {
    body->setRotation(degrees);
    overlay->setRotation(degrees);
}

void Soul::standUpright() {
    for (Sprite* sprite : {body, overlay}) {
        // The spring action must stop before the values are reset; a running one would go on
        // writing its own position and scale over them.
        sprite->stopAction(kSpringAction);
        sprite->setAnchor({0.5f, 0.5f});
        sprite->setPosition({});
        sprite->setScale(1);
    }
}

void Soul::standStill() {
    // Stopping everything also drops the callbacks that chain one idle play to the next. The soul
    // then stays still until an animation is started again.
    stopAllActions();
    body->stopAllActions();
    overlay->stopAllActions();
    setHighlighted(false);
    standUpright();
    lean(0);
    body->setOpacity(kOpaque);
}

// Animations

/// Runs `action` on body and overlay alike, in place of the running animation.
void Soul::play(const Action& action, std::function<void()> then) {
    body->stopAction(kAnimationAction);
    overlay->stopAction(kAnimationAction);
    overlay->run(action, kAnimationAction);
    // Only the body carries the callback, so it comes once although two sprites play. Replacing an
    // animation early drops its callback with it, and what was to follow does not happen.
    body->run(then ? sequence(action, call(std::move(then))) : action, kAnimationAction);
}

void Soul::startAnimation() {
    play(animate(idleAnimation), [this] { nextAnimation(); });
}

void Soul::nextAnimation() {
    // Without a loaded idle animation the chain ends here, and only a new call starts it again.
    if (!animations().contains(idleAnimation)) return;
    if (rules::isProducer(kind)) {
        produce();
        return;
    }
    stopAnimation();
    // The pause is random, from 0.5 to 4.5 seconds in steps of 0.2, so souls of one kind don't
    // move in unison. The end of each play calls this method again, which keeps the idling going.
    play(sequence(wait(0.5f + 0.2f * randomBelow(21)), animate(idleAnimation)), [this] { nextAnimation(); });
}

void Soul::setAnimation(std::string_view name, bool thenIdle) {
    const auto heroSkillDone = [this] {
        isHeroPosing = false;
        nextAnimation();
    };
    // Without thenIdle the animation plays once and nothing follows it. With it, the end also
    // clears the hero's pose before idling resumes.
    play(animate(name), thenIdle ? heroSkillDone : std::function<void()>{});
}

void Soul::stopAnimation() {
    for (Sprite* sprite : {body, overlay}) {
        sprite->stopAction(kAnimationAction);
        showFrame(*sprite, idleAnimation);
    }
}

// Producers

void Soul::setProducer() {
    cooldown = kPlaysAtBirth;
    lean(0);
    const Color flame = kind == rules::kManaProducer ? Color{0, 228, 255} : Color{255, 255, 0};
    producerFire = add(make<Sprite>("fire.png"), {.at = kDropOffset, .scale = 2.5f, .z = 5, .color = flame});
    producerFire->run(forever(sequence(scaleTo(0.5f, 1.5f), scaleTo(0.5f, 2.5f))));
}

void Soul::produce() {
    // For a producer the cooldown counts plays, not seconds. Each play ends in nextAnimation,
    // which comes back here: from 0 the count reaches 80 after 80 calls, and the next one brings
    // the drop. A new producer at 150 passes on its first call.
    if (cooldown < kPlaysForADrop) {
        cooldown += 1;
        setAnimation(idleAnimation, true);
        return;
    }
    setAnimation(attackAnimation, false);
    // The method can be entered again while a drop waits; it then repeats the animation without
    // adding a second drop.
    if (isDropReady) return;
    isDropReady = true;
    // The fire is made invisible but not removed, so that collectDrop can fade the same one in
    // again.
    producerFire->setOpacity(0);
    readyDrop =
        add(make<Sprite>(kind == rules::kManaProducer ? "potion.png" : "coin_4.png"), {.at = kDropOffset, .z = 5});
    readyDrop->run(forever(sequence(jumpBy(1, {}, 2), jumpBy(1, {}, -2))));
}

void Soul::collectDrop() {
    if (!isDropReady) return;
    isDropReady = false;
    // Counting starts over and idling resumes, which leads back to produce. The gold or mana
    // itself is not credited here; the caller has to see to that.
    cooldown = 0;
    setAnimation(idleAnimation, true);
    producerFire->run(fadeIn(0.5f));
    readyDrop->removeFromParent();
}

Point Soul::dropPoint() const {
    return position() + kDropOffset;
}

// The hero's fatal mode

void Soul::setFatal() {
    // A second call during the fatal mode would double the damage again, from 40 to 80 to 160, and
    // start a second timer that ends the mode.
    if (isSkillActive) return;
    isSkillActive = true;
    damage *= 2;
    cooldown = 0;
    attackInterval = 0.5f;
    range = 2 * player().heroRange;

    // This must come before the growth below: it stops the spring action and sets the scale to 1,
    // and would wipe the growth out if it came after.
    cutLandingShort();
    for (Sprite* sprite : {body, overlay}) {
        sprite->run(together(scaleTo(0.3f, 1.5f), moveTo(0.3f, {0, halfHeight})), kSpringAction);
    }
    after(kFatalSeconds, [this] { endFatal(); });
}

void Soul::endFatal() {
    isSkillActive = false;
    range = player().heroRange;
    // The damage is worked out anew from the hero's present level, not halved, so a level gained
    // during the mode is kept.
    if (isHero()) damage = rules::heroDamageAfterFatal(kind, player().heroLevel);
    attackInterval = baseInterval;
    cutLandingShort();
}

/// The fatal mode takes the pictures over, also from a hero that has just been put down.
void Soul::cutLandingShort() {
    standUpright();
    // Idling restarts only for a hero that was resting. Otherwise the animation already running,
    // such as an attack, is left to finish.
    if (std::exchange(isResting, false)) nextAnimation();
}

}  // namespace game
