/*
 * Stages the reveal as one timed chain. The constructor loads the sheets and starts a burst under
 * a white layer that fades in; once the white is opaque, the backdrop, souls and title are added
 * behind it. The white then blinks once and goes, and from that moment a tap leads to the world
 * map.
 */
#include "world/new_soul_scene.h"

#include "app/screen.h"
#include "app/ui/soul_figure.h"
#include "app/ui/soul_sheets.h"

namespace game {
namespace {

constexpr float kBurstSeconds = 3;
constexpr float kBlinkSeconds = 0.1f;
constexpr float kFloor = 150;
constexpr int kBeforeFoam = 1;
constexpr int kSpecialSoulOpacity = 230;

}  // namespace

Ref<Scene> NewSoulScene::scene(rules::NewSoulIndex index) {
    return sceneOf(make<NewSoulScene>(index));
}

NewSoulScene::NewSoulScene(rules::NewSoulIndex index) : index(index) {
    setTouchEnabled(true);
    purgePictureCaches();
    pauseMusicIfPlaying();
    // Must come after the purge, which would otherwise throw away the sheets just loaded.
    for (const rules::SoulKind kind : rules::revealedKinds(index)) loadSoulSheet(kind);

    add(make<ColorLayer>(kBlack));
    addBurst();
    after(0.5f, playEffect);
}

void NewSoulScene::playEffect() {
    playEffectIfEnabled("snd_upgrade_special.mp3");
}

/// The souls take their places behind the white.
void NewSoulScene::addBurst() {
    add(make<ParticleSystem>(ParticleSettings::flower("fire.png")), {.at = {480, 0}, .scale = 5, .z = 10})
        ->run(sequence(scaleTo(kBurstSeconds, 60), removeSelf()));
    // Lies above the burst, and its sequence sets the order: 3 seconds of fading, the souls, 0.1
    // hidden, 0.1 shown, then isReady. Taps before that are ignored.
    add(make<ColorLayer>(kWhite, 0), {.z = 11})
        ->run(sequence(fadeIn(kBurstSeconds), call([this] { loadGameData(); }), hide(), wait(kBlinkSeconds), show(),
                       wait(kBlinkSeconds), call([this] { isReady = true; }), removeSelf()));
}

void NewSoulScene::loadGameData() {
    add(make<Sprite>("back_reveal.jpg"), {.at = kScreenCenter});
    const std::vector<rules::SoulKind> kinds = rules::revealedKinds(index);
    const float spacing = kinds.size() == 2 ? 192 : 150;
    // Centres the row. Three souls stand at -150, 0 and 150 from the middle, two at -96 and 96.
    float x = kScreenCenter.x - spacing * (static_cast<float>(kinds.size()) - 1) / 2;
    for (const rules::SoulKind kind : kinds) {
        addSoul(kind, x);
        x += spacing;
    }
    add(textLabel(TextList("strings_newsoul").atPosition(1), 40), {.at = {480, 420}});
}

void NewSoulScene::addSoul(rules::SoulKind kind, float x) {
    SoulFigure* soul = add(make<SoulFigure>(kind), {.z = kBeforeFoam});
    // Raised by half its height, so that figures of different sizes all stand on the floor line.
    soul->setPosition({x, kFloor + soul->height() / 2});
    soul->attack();
    if (!rules::isSpecialSoul(index)) return;
    soul->setOpacity(kSpecialSoulOpacity);
    add(makeBrightFoam(soul->width()), {.at = {x, kFloor + soul->height() / 4}});
}

void NewSoulScene::touchEnded(const Touch& /*touch*/) {
    // Clearing the flag as it is read lets only the first tap start the fade.
    if (std::exchange(isReady, false)) fadeToLoading(LoadingTarget::WorldMap);
}

}  // namespace game
