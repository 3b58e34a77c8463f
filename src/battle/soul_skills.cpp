// The skills of the six special souls, one for each element, and of the black soul.
#include <algorithm>
#include <array>

#include "app/player.h"
#include "app/ui/soul_figure.h"
#include "app/ui/sounds.h"
#include "battle/enemy.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"
#include "battle/unit_effects.h"

namespace game {
namespace {

/// By element: after the first shot, which always does, one shot in this many sets the skill off. 0 for never again.
constexpr std::array<int, rules::kElementCount> kSkillOdds{20, 7, 10, 0, 20, 30};
constexpr int kBlackSoulShotsPerSkill = 30;

constexpr std::size_t kBarrageTargets = 5;
constexpr std::size_t kPullTargets = 8;
constexpr const char* kBlizzardWindUp = "snd_long_click.mp3";

struct Frenzy {
    float damageFactor;
    float interval;
};

// frenzy multiplies the damage by this factor and restoreSoulFatal divides by it, so a kind must
// get the same answer both times.
Frenzy frenzyOf(rules::SoulKind kind) {
    return kind == rules::kBlackSoul ? Frenzy{3, 0.3f} : Frenzy{5, 0.5f};
}

/// The black soul's skill is that of the critical element.
int skillElement(rules::SoulKind kind) {
    return kind == rules::kBlackSoul ? rules::ElementCritical : rules::elementOf(kind);
}

// Takes the lesser size, as resizing to a greater one would pad the list with null pointers.
void keepFirst(std::vector<Enemy*>& enemies, std::size_t count) {
    enemies.resize(std::min(enemies.size(), count));
}

/// A gale that races five times around the edge of the screen.
void addGale(Node& screen) {
    auto gale = ParticleSettings::galaxy("fire.png");
    gale.startSize.value = 400;
    gale.speed.value = 1000;
    // A lap takes 0.4 seconds, so five of them last two seconds, as long as the tint of
    // veilScreen.
    const Action lap = sequence(moveTo(0.16f, {-100, 740}), moveTo(0.04f, {-100, -100}), moveTo(0.16f, {1060, -100}),
                                moveTo(0.04f, {1060, 740}));
    screen.add(make<ParticleSystem>(std::move(gale)), {.at = {1060, 740}})->run(sequence(repeat(5, lap), removeSelf()));
}

}  // namespace

bool Soul::triggersSkill() {
    if (!rules::isSpecialSoul(kind) && kind != rules::kBlackSoul) return false;
    // Marks the first skill as used in the same step that asks whether it was, so the first call
    // succeeds and later ones go on to the odds or the count.
    if (!std::exchange(skillUsed, true)) return true;
    if (kind != rules::kBlackSoul) return randomBelow(kSkillOdds[skillElement(kind)]) == 1;
    // Runs from 0 to 29, so after the first skill every thirtieth call succeeds. addBullet does
    // not ask during a skill, so the shots of a frenzy are not counted.
    skillShots = (skillShots + 1) % kBlackSoulShotsPerSkill;
    return skillShots == 0;
}

void Soul::useSkill(const Shot& shot) {
    isSkillActive = true;
    switch (skillElement(kind)) {
        case rules::ElementCritical: frenzy(shot); break;
        case rules::ElementCombo:
            fireHeavy(shot, *shot.target, 1.6);
            restoreAfter(0.5f);
            break;
        case rules::ElementSplash: barrage(shot); break;
        case rules::ElementEntangle: pull(shot); break;
        case rules::ElementSlow: blizzard(); break;
        case rules::ElementPoison: poisonCloud(); break;
    }
    // pull takes the flag back when it catches nobody, and then there is no burst.
    if (isSkillActive) setSoulFatal();
}

// This first shot still carries the damage fixed in attack; the raised damage goes into attacks
// that begin before the skill ends. A damage of 100 becomes 500 for a special soul and 300 for the
// black one.
void Soul::frenzy(const Shot& shot) {
    body->setColor({255, 150, 150});
    damage *= frenzyOf(kind).damageFactor;
    holdFire(frenzyOf(kind).interval);
    fire(shot, *shot.target, true);
    restoreAfter(5);
}

void Soul::barrage(const Shot& shot) {
    // Outlasts the skill: after three seconds the interval is restored but the cooldown runs on,
    // so the next attempt comes at 5.3 seconds. The 30 blinks of 0.1 seconds fill the first three.
    holdFire(5.3f);
    body->run(repeat(30, sequence(fadeOut(0.05f), fadeIn(0.05f))));
    auto targets = enemiesWithin(*fieldLayer, shot.origin, getRange());
    keepFirst(targets, kBarrageTargets);
    for (Enemy* enemy : targets) fireHeavy(shot, *enemy, 0.8);
    restoreAfter(3);
}

void Soul::pull(const Shot& shot) {
    auto caught = enemiesWithin(*fieldLayer, shot.origin, getRange());
    std::erase_if(caught, [](const Enemy* enemy) { return enemy->isPulled(); });  // Those are off their road.
    keepFirst(caught, kPullTargets);
    // Must come before back(), which needs an entry. Clearing the flag and the cooldown lets the
    // soul attack again at once.
    if (caught.empty()) {
        isSkillActive = false;
        cooldown = 0;
        return;
    }

    holdFire(5.5f);
    const Enemy& hindmost = *caught.back();
    for (Enemy* enemy : caught) {
        fireHeavy(shot, *enemy, 0.8);
        enemy->pullTo(position(), hindmost);
    }
    // The target may not be among the eight kept, and is then pulled along without a heavy shot.
    if (!shot.target->isPulled()) shot.target->pullTo(position(), hindmost);
    restoreAfter(3);
}

// Needs no restoreAfter: veilScreen ends the skill after two seconds, right after the strike, and
// the soul then holds its fire for two more.
void Soul::blizzard() {
    holdFire(4);
    add(make<Sprite>(), {.scale = 1.8f, .z = 3, .opacity = 100})
        ->run(sequence(repeat(6, animate("31_effect")), removeSelf()));
    playEffectIfEnabled(kBlizzardWindUp);
    veilScreen(kBlack, &Soul::setIceSkill);
    addGale(*fieldLayer->menuLayer);
}

void Soul::poisonCloud() {
    holdFire(4);
    body->setColor(kBlackSoulColor);
    Node* veil = veilScreen({163, 79, 187}, &Soul::setPoisonSkill);
    float delay = 0;
    for (const Point spot : {Point{100, 100}, {850, 400}, {200, 300}, {600, 200}, {350, 350}, {750, 150}}) {
        veil->add(make<Sprite>(), {.at = spot, .scale = 3})
            ->run(sequence(wait(delay), animate("20_effect"), fadeOut(0.5f)));
        delay += 0.2f;
    }
}

/// Tints the screen for two seconds and then strikes, if the soul is still there to do so.
Node* Soul::veilScreen(Color tint, void (Soul::*strike)()) {
    const auto end = [soul = Weak<Soul>(this), strike] {
        if (!soul || soul->isLocked || !soul->isRunning()) return;
        (soul.get()->*strike)();
        soul->restoreSoulFatal();
    };
    Node* veil = fieldLayer->menuLayer->add(make<ColorLayer>(tint, 0));
    veil->run(sequence(fadeTo(0.5f, 50), wait(1.5f), call(end), removeSelf()));
    return veil;
}

void Soul::setIceSkill() {
    audio().stopEffect(kBlizzardWindUp);
    playEffectIfEnabled("snd_teleport.mp3");
    // Goes through the whole field, whatever the soul's range, with the damage as it stands at the
    // strike and without the aura's boost.
    for (Enemy* enemy : fieldLayer->enemies) {
        enemy->hit(8 * damage, HitKind::Plain);
        enemy->slow(0.3f, player().elementStats.slowSeconds);
    }
}

void Soul::setPoisonSkill() {
    playEffectIfEnabled("snd_atk_32.mp3");
    for (Enemy* enemy : fieldLayer->enemies) {
        if (!enemy->isAlive) continue;
        enemy->showHPBar();
        enemy->poisoned(0.6f * damage);
    }
}

/// Makes that the time to the next attack, and between attacks until the skill ends.
void Soul::holdFire(float seconds) {
    attackInterval = cooldown = seconds;
}

void Soul::restoreAfter(float seconds) {
    body->after(seconds, [this] { restoreSoulFatal(); });
}

void Soul::setSoulFatal() {
    burstOfLight(*this, {.z = 2}, 1.5f);
}

// Leaves the cooldown alone, so a hold set by the skill still runs out. For the kinds with a
// frenzy each call divides the damage, so it must run once for each frenzy.
void Soul::restoreSoulFatal() {
    isSkillActive = false;
    attackInterval = baseInterval;
    if (skillElement(kind) == rules::ElementCritical) damage /= frenzyOf(kind).damageFactor;
    body->setColor(kind == rules::kBlackSoul ? kBlackSoulColor : kWhite);
}

}  // namespace game
