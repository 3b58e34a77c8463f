// How souls come onto the field, stand on it and leave it.

#include <algorithm>

#include "app/player.h"
#include "app/ui/aura_ring.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"

namespace game {
namespace {

// Caps both the drawn radius and the physics radius, so that a tall soul does not take up more
// ground than this.
constexpr float kLargestRadius = 45;
constexpr float kElbowRoom = 80;  ///< A new soul keeps this far from the others and from the road.
constexpr float kSummonSeconds = 10;

/// The ring that shows where a soul appears or that it may move, stretched to its body.
Ref<Sprite> makeRing(const Soul& soul) {
    // A body of 120 by 140 gets the ring at its own size; others stretch it on each axis
    // separately.
    Ref<Sprite> ring = make<Sprite>();
    ring->setScale(soul.body->width() / 120, soul.body->height() / 140);
    return ring;
}

bool strengthensSouls(rules::AuraId aura) {
    // This leans on the order of the aura types: those up to AuraRange work on souls, the later
    // ones on enemies. An empty slot is neither, so isAura is asked before the type is looked up.
    return rules::isAura(aura) && rules::auraTypeOf(aura) <= rules::AuraRange;
}

/// Stands the picture on its feet and lets it spring from tall to its own height.
void spring(Sprite& picture, float scale, std::function<void()> done) {
    // A soul may be set springing again before it has settled, and two springs would pull at the
    // same scale.
    picture.stopAction(Soul::kSpringAction);
    picture.setAnchor({0.5f, 0});
    // With the anchor at the feet, the picture is lowered by half its height so that it does not
    // jump: a height of 100 at scale 1 gives -50. recentre undoes both together.
    picture.setPosition({0, -picture.height() * scale / 2});
    picture.setScale(scale, 1.3f * scale);
    picture.run(sequence(ease(Ease::ElasticOut, scaleTo(0.8f, scale)), call(std::move(done))), Soul::kSpringAction);
}

void recentre(Sprite& picture) {
    picture.setAnchor({0.5f, 0.5f});
    picture.setPosition({0, 0});
}

void soulBodyRestore(Soul& soul) {
    recentre(*soul.body);
    // A locked soul comes to rest without starting to move again. Clearing isResting afterwards
    // lets soulAt find the soul once more.
    if (!soul.isLocked) soul.nextAnimation();
    soul.isResting = false;
}

void soulLightBodyRestore(Soul& soul) {
    recentre(*soul.overlay);
}

}  // namespace

Soul* FieldLayer::spawnSouls(rules::SoulKind kind, bool summoned) {
    const Ref<Soul> soul = make<Soul>(*this);
    soul->generate(kind);
    soul->isSummoned = summoned;
    soul->serial = soulSerial++;
    soul->shadow = shadowBatch->add(make<Sprite>("shadow-hd.png"));
    soul->rangeMarker = add(make<Sprite>("one.png"), {.anchor = {0.5f, 0}, .opacity = 0});
    add(soul);

    // The first soul on an empty field becomes the hero. The auras are put on here because fitSoul
    // below draws the rings from them, and the hero needs a body before any later soul can look
    // for a place around him.
    if (souls.empty()) {
        hero = soul;
        wearAuras();
        const bool isCampaign = player().gameMode == rules::GameMode::Campaign;
        const Point start =
            isCampaign ? toPoint(rules::heroStart(playedStage(), pathMode, randomBelow)) : kScreenCenter;
        soul->physicsBody = world.addBody(start);
        centreOn(start);
    } else {
        // The place is sought before the new soul joins the list, so it is not measured against
        // itself.
        soul->physicsBody = world.addBody(findFreePlace());
    }
    souls.push_back(soul);

    fitSoul(*soul);
    if (!soul->isHero() && !rules::isOnSurvivalMap(player().gameMode)) showMoveMark(*soul);
    followBody(*soul);
    fadeInSoul(*soul);
    return soul;
}

void FieldLayer::fitSoul(Soul& soul) {
    const float width = soul.body->width();
    const float height = soul.body->height();
    // The limit lies at a height of 112.5. A body of 80 by 100 is small: foot 10, radius 36,
    // centre offset 50 - 36 = 14. One 150 high is not: radius 45, and both foot and offset 75 - 45
    // = 30.
    const bool isSmall = 0.4f * height <= kLargestRadius;
    soul.thirdHeight = height / 3;
    soul.halfHeight = height / 2;
    soul.footHeight = isSmall ? 0.1f * height : soul.halfHeight - kLargestRadius;
    soul.bodyRadius = isSmall ? 0.45f * width : kLargestRadius;
    soul.centerOffset = soul.halfHeight - soul.bodyRadius;

    soul.shadow->setScale(width / 120);
    // Toto's staff makes his picture wider on one side.
    if (soul.kind == rules::kFirstHero + rules::HeroToto) soul.shadow->setAnchor({0.4f, 0.5f});
    // Has to come before addAuraRings, which divides by this scale.
    soul.rangeMarker->setScale(soul.bodyRadius / 50);
    addAuraRings(soul);
    FieldWorld::setRadius(soul.physicsBody, std::min(0.4f * height, kLargestRadius));
}

void FieldLayer::showMoveMark(Soul& soul) {
    soul.isNew = true;
    // An older mark goes first, so calling this twice leaves one ring and not two.
    soul.removeChild(kMoveMarkTag);
    soul.add(makeRing(soul), {.at = {0, -soul.thirdHeight}, .z = 5, .tag = kMoveMarkTag, .opacity = 150})
        ->run(forever(animate("m_soul_anim")));
}

void FieldLayer::showPickUpBurst(const Soul& soul) {
    // The burst belongs to the field and not to the soul, so it plays out at the spot where the
    // soul was picked up.
    add(makeRing(soul), {.at = soul.position() - Point{0, soul.thirdHeight}, .z = depth::kShadows})
        ->run(sequence(animate("m_soul_anim"), removeSelf()));
}

void FieldLayer::wearAuras() {
    for (const rules::AuraId aura : player().auraSlots) {
        if (!rules::isAura(aura)) continue;
        // Two worn auras may set both flags. They are only ever raised here, and must be set
        // before any rings are drawn.
        auraKinds[rules::auraTypeOf(aura)] = true;
        (strengthensSouls(aura) ? auraState.onSouls : auraState.onEnemies) = true;
    }
}

/// The hero's rings show how far the auras reach; another soul's show while it stands within that reach.
void FieldLayer::addAuraRings(Soul& soul) {
    // Old rings are cleared first, so a soul can be fitted again. Then a plain soul gets a ring
    // only if some aura strengthens souls, while the hero gets one for either sort.
    soul.rangeMarker->removeAllChildren();
    if (!auraState.onSouls && !(soul.isHero() && auraState.onEnemies)) return;

    const auto [first, second] = player().auraSlots;
    const bool startsWithFirst = soul.isHero() ? rules::isAura(first) : strengthensSouls(first);
    const bool hasTwo = startsWithFirst && (soul.isHero() ? rules::isAura(second) : auraState.onEnemies);
    const int restOpacity = hasTwo ? 0 : 50;
    const float scale = soul.isHero() ? player().heroRange / 200 : (soul.body->width() + 20) / 435;

    // The ring hangs on the range marker and inherits its scale, so that scale is divided out: a
    // hero range of 300 asks for 1.5, and under a marker scaled 0.9 the ring is given about 1.67.
    Sprite* ring = soul.rangeMarker->add(
        makeAuraRing(startsWithFirst ? first : second),
        {.at = {50, 40}, .scale = scale / soul.rangeMarker->scale(), .tag = kAuraMarkTag, .opacity = restOpacity});
    // One pulse lasts 2.5 s, the same as the waits beside it. With two auras the hero's first ring
    // waits after its pulse and the second before, so they light up in turn.
    const Action pulse = sequence(fadeTo(0.5f, 120), fadeTo(2, 0));
    if (soul.isHero())
        ring->run(forever(hasTwo ? sequence(pulse, wait(2.5f)) : pulse));
    else
        ring->run(forever(sequence(fadeTo(2, 200), fadeTo(2, restOpacity))));
    if (!hasTwo) return;

    ring->add(makeAuraRing(second), {.anchor = {0, 0}, .opacity = soul.isHero() ? 0 : 200})
        ->run(forever(soul.isHero() ? sequence(wait(2.5f), pulse) : sequence(fadeTo(2, 0), fadeTo(2, 200))));
}

/// The first place on growing rings around the hero that has room, or else the last.
Point FieldLayer::findFreePlace() const {
    // The new soul keeps clear of one road only: path2 while pathMode is odd, path1 while it is 0
    // or 2.
    const rules::Path& road = pathMode % 2 == 1 ? path2 : path1;
    const auto isFree = [&](Point place) {
        const auto isNear = [place](Point other) { return distance(place, other) < kElbowRoom; };
        return std::ranges::none_of(souls, isNear, &Soul::position) && std::ranges::none_of(road, isNear, toPoint);
    };

    const Point centre = FieldWorld::positionOf(hero->physicsBody);
    Point place;
    // Sixteen rings of eighteen places each, 288 at most. The search starts 80 from the hero at
    // -135 degrees, so the nearest free place wins.
    for (float radius = 80; radius <= 380; radius += 20) {
        for (float angle = -135; angle <= 205; angle += 20) {
            place = centre + Point{std::cos(toRadians(angle)), std::sin(toRadians(angle))} * radius;
            if (isFree(place)) return place;
        }
    }
    return place;
}

void FieldLayer::fadeInSoul(Soul& soul) {
    soul.add(makeRing(soul), {.z = 3})->run(sequence(animate("c_soul_anim"), removeSelf()));
    soul.body->setOpacity(0);
    // The wait and the fade end together at 0.5 s, just when showSouls starts the soul moving. A
    // summoned soul stays slightly see-through.
    soul.body->run(sequence(wait(0.2f), fadeTo(0.3f, soul.isSummoned ? 200 : kOpaque)));
    // These two belong to the field, so that they come even if a mix has taken the soul by then.
    after(0.2f, [this] { spawnPossible(); });
    // The soul may be gone after half a second, so it is held weakly and checked before use.
    after(0.5f, [this, appeared = Weak<Soul>(&soul)] {
        if (appeared) showSouls(*appeared);
    });
    if (!soul.isSummoned) return;

    // Attacking at 0.3 of the interval with 4.5 times the damage makes a summoned soul about
    // fifteen times as strong over time.
    soul.attackInterval *= 0.3f;
    soul.baseInterval *= 0.3f;
    soul.damage *= 4.5f;
    soul.body->run(forever(sequence(tintTo(0.5f, {255, 100, 100}), tintTo(0.5f, {255, 200, 200}))));
    // Unlike the timers above, this one runs on the soul itself, whose reference it holds.
    soul.after(kSummonSeconds, [this, &soul] { removeSummon(soul); });
}

void FieldLayer::spawnPossible() {
    if (!rules::isOnSurvivalMap(player().gameMode) && !menuLayer->canSummon) menuLayer->allowSummons();
}

void FieldLayer::showSouls(Soul& soul) {
    soul.isResting = false;
    if (!soul.isLocked) soul.startAnimation();
    // The soul has just faded in to full strength. If another is being carried meanwhile, it has
    // to be dimmed like the rest.
    if (movingSoul) setSoulsOpacity(kDimmed);
}

void FieldLayer::removeSummon(Soul& soul) {
    // The soul leaves the field's books at once, and only its picture lingers for the second of
    // fading, when it can no longer be touched or carried.
    dismissSoul(soul);
    soul.standStill();
    soul.shadow->removeFromParent();
    soul.body->run(fadeOut(1));
    soul.run(sequence(wait(1), removeSelf()));
}

void FieldLayer::dismissSoul(Soul& soul) {
    // An empty body means the soul was dismissed already. Without this check a second call would
    // give up its textures twice and upset the counts.
    if (!soul.physicsBody) return;
    // Ending the move and the selection first keeps movingSoul and selectedSoul from pointing at a
    // soul that has left.
    if (&soul == movingSoul) endMove();
    if (&soul == selectedSoul) clearSelection();
    world.removeBody(std::exchange(soul.physicsBody, nullptr));
    soul.rangeMarker->removeFromParent();
    removeTextureData(soul.kind, true);
    std::erase(souls, &soul);
}

void FieldLayer::soulElasticAnimation(Soul& soul) {
    // Until the body has settled, about 0.8 s later, soulAt passes over the soul, so it cannot be
    // picked up in mid-spring. Only the body's spring ends the rest; the overlay's merely
    // recentres it.
    soul.isResting = true;
    soul.stopAnimation();
    soul.body->setRotation(0);
    soul.overlay->setRotation(0);
    const float scale = soul.overlay->scale();  // The body may still be growing out of a mix.
    spring(*soul.overlay, scale, [&soul] { soulLightBodyRestore(soul); });
    spring(*soul.body, scale, [&soul] { soulBodyRestore(soul); });
}

}  // namespace game
