/*
 * Shows one soul or hero as a sprite that keeps itself busy. Idle animations, attacks and hops all
 * go through playThenIdle, which stops the current play, runs the new one under a single tag and
 * ends it by calling idle, where the next play is drawn by lot. A hop moves and stretches the
 * sprite relative to its present place, and two members remember by how much, so that stopping
 * midway puts it back. Shine and foam are child nodes that are dropped when the kind changes.
 */
#include "app/ui/soul_figure.h"

#include "app/ui/soul_sheets.h"
#include "rules/stats.h"

namespace game {
namespace {

constexpr int kPlayAction = 900;
constexpr Color kTwinShade{130, 130, 130};
constexpr float kHopHeight = 100;
constexpr float kLandingStretch = 0.3f;

Ref<ParticleSystem> makeFoam(float width, ColorF start, ColorF end) {
    auto foam = ParticleSettings::load("BoilingFoam.plist");
    foam.grouped = true;
    foam.additive = false;
    foam.count = 50;
    foam.startColor = {start};
    foam.endColor = {end};
    foam.startSize.value = width * 1.4f;
    return make<ParticleSystem>(std::move(foam));
}

}  // namespace

Ref<ParticleSystem> makeBrightFoam(float width, float startAlpha, float endAlpha) {
    return makeFoam(width, {1, 1, 1, startAlpha}, {1, 1, 1, endAlpha});
}

Ref<ParticleSystem> makeDarkFoam(float width) {
    return makeFoam(width, {0, 0, 0, 0.05f}, {0, 0, 0, 0});
}

Sprite* makeShine(Sprite& soul) {
    soul.setBlend(Blend::Additive);
    // At z -1 the twin lies behind its parent, so the additive light falls on a grey copy of the
    // same picture and not on the bare ground.
    auto* twin = soul.add(make<Sprite>(soul.picture()),
                          {.anchor = {0, 0}, .z = -1, .opacity = soul.opacity(), .color = kTwinShade});
    // Animations swap the soul's picture, so the twin copies picture and opacity again on every
    // tick.
    twin->schedule("follow", [twin, &soul](float) {
        twin->setPicture(soul.picture());
        twin->setOpacity(soul.opacity());
    });
    return twin;
}

SoulFigure::SoulFigure(rules::SoulKind kind) {
    setKind(kind);
}

void SoulFigure::setKind(rules::SoulKind kind) {
    kind_ = kind;
    // This comes before the lookups below, which need the animations that loading registers.
    if (!rules::isHero(kind)) loadSoulSheet(kind);
    idleAnimation_ = animations().get(idleAnimationName(kind));
    attackAnimation_ = animations().get(attackAnimationName(kind));
    if (foam_) foam_->removeFromParent();
    // The pointer is cleared along with the twin, or glow() would take the removed one for present
    // and make none.
    if (Sprite* twin = std::exchange(twin_, nullptr)) twin->removeFromParent();
    setBlend(Blend::Normal);
    setColor(kWhite);
    // Comes last, because it shows the first frame of the idle animation that was just fetched.
    stop();
}

void SoulFigure::dress() {
    if (foam_) foam_->removeFromParent();
    const Placement atItsFeet{.at = {width() / 2, height() / 4}};
    if (rules::isSpecialSoul(kind_)) {
        glow();
        foam_ = add(makeBrightFoam(width()), atItsFeet);
        // Behind the twin, which lies at -1.
        foam_->setZ(-2);
    } else if (rules::isDarkSoul(kind_)) {
        setColor(kDarkSoulColor);
        foam_ = add(makeDarkFoam(width()), atItsFeet);
    } else if (kind_ == rules::kBlackSoul) {
        setColor(kBlackSoulColor);
    }
}

void SoulFigure::glow() {
    if (!twin_) twin_ = makeShine(*this);
}

Ref<Sprite> SoulFigure::makeShadow() const {
    auto shadow = make<Sprite>("shadow-hd.png");
    // Toto's staff makes his picture wider on one side.
    if (kind_ == rules::kFirstHero + rules::HeroToto) shadow->setAnchor({0.4f, 0.5f});
    return shadow;
}

bool SoulFigure::isSmall() const {
    return kind_ < rules::elementSoul(0, 1);
}

void SoulFigure::idle(IdlePlay play) {
    play_ = play;
    const bool mayHop = play.hopsIfSmall && isSmall();
    if (mayHop && randomBelow(3) == 0) {
        playThenIdle(sequence(wait(0.1f), hopAction()));
        return;
    }
    // With hops and attacks allowed, a small soul hops, attacks or idles with a chance of a third
    // each: one in three hops, and the rest is split evenly. The pause adds 0.2 times 0 to 20, so
    // a shortest pause of 0.1 gives 0.1 to 4.1 seconds.
    const Animation& next = play.attacks && randomBelow(2) == 0 ? attackAnimation_ : idleAnimation_;
    playThenIdle(sequence(wait(play.shortestPause + 0.2f * randomBelow(21)), animate(next)));
}

void SoulFigure::attack() {
    perform(attackAnimation_);
}

void SoulFigure::perform(const Animation& animation) {
    playThenIdle(animate(animation));
}

void SoulFigure::hop() {
    playThenIdle(hopAction());
}

void SoulFigure::greet() {
    if (rules::isHero(kind_)) return perform(animations().get(spawnAnimationName(kind_)));
    isSmall() ? hop() : attack();
}

// Takes back only the hop's own share of position and scale, so what the caller has set stays. The
// exchanges reset both members, which makes a second call harmless.
void SoulFigure::stop() {
    stopAction(kPlayAction);
    setY(y() - std::exchange(hopLift_, 0));
    setScaleY(scaleY() / std::exchange(hopStretch_, 1));
    if (!idleAnimation_.frames.empty()) setPicture(idleAnimation_.frames.front());
}

// The follow-up uses the settings last given to idle(), or the defaults if there were none, so
// even a lone attack() starts the endless play.
void SoulFigure::playThenIdle(Action action) {
    stop();
    run(sequence(std::move(action), call([this] { idle(play_); })), kPlayAction);
}

Action SoulFigure::hopAction() {
    // The figure stretches from its feet, wherever its anchor is.
    const auto pose = [this](float jump, float stretch) {
        const float restingScale = scaleY() / hopStretch_;
        // Stretching about the anchor would push the feet down, so the figure is lifted by as
        // much. With height 200, anchor 0.5, scale 1 and stretch 1.3 that is 0.3 * 0.5 * 200 = 30.
        const float lift = (jump + (stretch - 1) * anchor().y * height()) * restingScale;
        setY(y() + lift - std::exchange(hopLift_, lift));
        setScaleY(restingScale * stretch);
        hopStretch_ = stretch;
    };
    // A parabola that is 0 at both ends and reaches the full height at t = 0.5, where 4 * 0.5 *
    // 0.5 is 1.
    const auto fly = [pose](Node&, float t) { pose(kHopHeight * 4 * t * (1 - t), 1); };
    // Starts at a stretch of 1.3 and settles at 1. The elastic easing carries t past 1 on the way,
    // which squashes the figure a little below its resting height.
    const auto land = [pose](Node&, float t) { pose(0, 1 + kLandingStretch * (1 - t)); };
    return sequence(tween(0.5f, fly), ease(Ease::ElasticOut, tween(0.8f, land)));
}

}  // namespace game
