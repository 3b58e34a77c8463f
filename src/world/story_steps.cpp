/*
 * Builds the steps that story scripts are made of: the functions declared in the header pack their
 * arguments into a StoryStep, a callable that receives the ScenarioScene, in some cases with a
 * LineFlow beside it. Nothing is shown until that callable runs, so a script can be put together
 * before its scene exists. Steps that move or fade an actor go through change and act, while
 * coloured veils go through veil and end in finish. Insets are found again by kInsetTag and props
 * through scene.prop, so a step that takes one away needs an earlier step that put it up.
 */
#include "world/story_steps.h"

#include "app/ui/dialogue_box.h"
#include "app/ui/sounds.h"
#include "world/scenario_scene.h"

namespace game::story {
namespace {

// Shared by inset and redPulse, so removeInset takes away a throbbing red layer just as it does a
// picture.
constexpr int kInsetTag = 0;
// The time of one leg of a shake. A rattle has one leg out and two for each swing, so 3 swings
// take 7 legs, or 0.28 seconds.
constexpr float kJoltSeconds = 0.04f;

constexpr Grid kSpeckGrid{48, 32};
constexpr int kSpeckSeed = 50;
constexpr Grid kBeamGrid{16, 30};
constexpr float kBeamSeconds = 1.5f;
constexpr Grid kWaveGrid{15, 10};
constexpr int kWaveCount = 5;

// An actor other than Background or Left counts as Right. The portraits belong to the dialogue, so
// it must exist when a step for them runs.
Node& nodeOf(ScenarioScene& scene, Actor actor) {
    if (actor == Actor::Background) return *scene.background;
    return actor == Actor::Left ? *scene.dialogue->leftPortrait : *scene.dialogue->rightPortrait;
}

StoryStep change(Actor actor, std::function<void(Node&)> how) {
    return {[=](ScenarioScene& scene) { how(nodeOf(scene, actor)); }};
}

StoryStep act(Actor actor, Action action) {
    return change(actor, [action = std::move(action)](Node& node) { node.run(action); });
}

/// Ends an effect: its node goes, and the story goes on as `flow` says.
Action finish(ScenarioScene& scene, LineFlow flow) {
    // The scene is held by reference, so this action may only run while that scene is alive.
    return call([&scene, flow](Node& node) { scene.removeSprite(node, flow); });
}

// The flow is used twice: the step carries it, and finish hands the same value to removeSprite
// once the fade is over, so the two cannot disagree.
StoryStep veil(Color color, const Action& fade, LineFlow flow = LineFlow::WaitsForTap) {
    return {[=](ScenarioScene& scene) { scene.addVeil(color)->run(sequence(fade, finish(scene, flow))); }, flow};
}

Action swellOver(float seconds, Swell swell) {
    return swell == Swell::Stuttering ? ease(Ease::BounceIn, fadeIn(seconds)) : fadeIn(seconds);
}

/// Swings `reach` to either side that many times, and ends on the side where it began.
Action rattle(Point reach, int times) {
    // The swings are twice the reach because the first leg has already gone to one side. With a
    // reach of 5 the offsets run -5, 5, -5, so the caller has to add the leg that leads home.
    const Action swing = sequence(moveBy(kJoltSeconds, reach * 2), moveBy(kJoltSeconds, reach * -2));
    return sequence(moveBy(kJoltSeconds, -reach), repeat(times, swing));
}

Action shakeGround(float height, int times) {
    // An absolute move ends the shake, which drops whatever offset had built up. It also makes
    // this fit only for a node whose home is the screen centre.
    return sequence(rattle({0, height}, times), moveTo(kJoltSeconds, kScreenCenter));
}

Ref<ParticleSystem> sparks(ParticleSettings settings, float duration) {
    settings.duration = duration;
    return make<ParticleSystem>(std::move(settings));
}

}  // namespace

// Only the pointer is captured here, as in the other steps that take a file, so the name must
// outlive the step, as a string literal does.
StoryStep sound(const char* file) {
    return {[=](ScenarioScene&) { playEffectIfEnabled(file); }};
}

StoryStep music(const char* file) {
    return {[=](ScenarioScene&) { playMusicIfEnabled(file); }};
}

StoryStep silence() {
    return {[](ScenarioScene&) { pauseMusicIfPlaying(); }};
}

StoryStep teleportSound(float delay) {
    return {[=](ScenarioScene& scene) { scene.after(delay, ScenarioScene::soundTeleport); }};
}

StoryStep still(const char* file) {
    return {[=](ScenarioScene& scene) { scene.addPicture(file); }};
}

StoryStep inset(const char* file) {
    return {[=](ScenarioScene& scene) { scene.addPicture(file)->setTag(kInsetTag); }};
}

StoryStep removeInset() {
    return {[](ScenarioScene& scene) { scene.background->removeChild(kInsetTag); }};
}

StoryStep dissolveInset() {
    const auto play = [](ScenarioScene& scene) {
        // The fade and the zoom take 3 seconds and the waves 4, so the picture is already clear
        // when the waves end.
        const Action dissolve = together(waves(4, kWaveGrid, kWaveCount, 40), fadeOut(3), scaleTo(3, 2));
        scene.background->child(kInsetTag)->run(sequence(dissolve, finish(scene, LineFlow::Held)));
    };
    return {play, LineFlow::Held};
}

StoryStep sceneChange(const char* file, BlackOut times, StorySteps inTheDark) {
    const auto play = [=](ScenarioScene& scene) {
        // This runs after play has returned, so it keeps its own copies of the file and the steps
        // and refers only to the scene.
        const auto swapPicture = [=, &scene] {
            scene.addScene(file);
            scene.play(inTheDark);
        };
        // The swap sits between the two fades, when the veil is at its darkest, so that nobody
        // sees the picture change. The default times add up to 1 + 2 + 1 = 4 seconds.
        scene.addVeil(kBlack)->run(sequence(fadeIn(times.fadeIn), call(swapPicture), wait(times.rest),
                                            fadeOut(times.fadeOut), finish(scene, LineFlow::Held)));
    };
    return {play, LineFlow::Held};
}

StoryStep whiteFlash() {
    return {&ScenarioScene::whiteEffect};
}

StoryStep redHit() {
    // There is no fade back: the veil is removed as soon as it has reached full strength.
    return veil(kRed, fadeIn(0.2f));
}

StoryStep redFlash(int times) {
    return veil(kRed, repeat(times, sequence(fadeIn(0.05f), fadeOut(0.05f))));
}

StoryStep redPulse() {
    return change(Actor::Background, [](Node& background) {
        // The loop never ends by itself, so the tag is what lets a later step remove the layer.
        // One throb takes 0.7 seconds up and 1 second down.
        background.add(make<ColorLayer>(kRed, 0), {.tag = kInsetTag})
            ->run(forever(sequence(fadeTo(0.7f, 150), fadeTo(1, 0))));
    });
}

StoryStep holdForWhite(float seconds, Swell swell) {
    return veil(kWhite, swellOver(seconds, swell), LineFlow::Held);
}

StoryStep advanceOnRed(float seconds, Swell swell) {
    return veil(kRed, swellOver(seconds, swell), LineFlow::Advances);
}

StoryStep shake(int times) {
    return act(Actor::Background, shakeGround(5, times));
}

StoryStep quake(float height, int times) {
    // Each shake ends at the centre, so the endless loop cannot drift. The pause comes on top of
    // the shake: 5 swings make 12 legs, so a round takes 0.48 + 1 seconds.
    return act(Actor::Background, forever(sequence(shakeGround(height, times), wait(1))));
}

StoryStep tremble(Actor actor, Point offset) {
    return act(actor, forever(sequence(moveBy(kJoltSeconds, offset), moveBy(kJoltSeconds, -offset))));
}

StoryStep sideShake(Actor actor) {
    constexpr Point kReach{5, 0};
    // A portrait has no fixed home here, so the last leg is relative: the rattle ends at -5 and
    // this adds the 5 back.
    return act(actor, sequence(rattle(kReach, 3), moveBy(kJoltSeconds, kReach)));
}

StoryStep ripple(float delay, float seconds, float amplitude) {
    return act(Actor::Background, sequence(wait(delay), waves(seconds, kWaveGrid, kWaveCount, amplitude)));
}

StoryStep settle(Actor actor) {
    return change(actor, [actor](Node& node) {
        // The actions have to stop first, or a running fade or shake would overwrite the opacity
        // and the position set below.
        node.stopAllActions();
        node.clearGridEffect();
        node.setOpacity(kOpaque);
        // A portrait is put in its place by every line.
        if (actor == Actor::Background) node.setPosition(kScreenCenter);
    });
}

StoryStep fadeAway(Actor actor, float seconds, float delay) {
    return act(actor, sequence(wait(delay), fadeOut(seconds)));
}

StoryStep ghost(Actor actor) {
    return change(actor, [](Node& node) { node.setOpacity(125); });
}

StoryStep flicker(Actor actor) {
    return change(actor, [](Node& node) {
        // The loop ends each round at 200, so starting there makes the first round look like the
        // others.
        node.setOpacity(200);
        node.run(forever(sequence(fadeTo(0.5f, 100), fadeTo(0.5f, 200))));
    });
}

StoryStep scatter(Actor actor, Tiles way, float seconds, float delay) {
    return act(actor, sequence(wait(delay), scatterTiles(seconds, way, kSpeckGrid, kSpeckSeed)));
}

StoryStep beamOut(Actor actor, float delay) {
    return act(actor, sequence(wait(delay), sweepTiles(kBeamSeconds, Tiles::Vanish, kBeamGrid)));
}

StoryStep beamIn(Actor actor) {
    return act(actor, sweepTiles(kBeamSeconds, Tiles::Appear, kBeamGrid));
}

StoryStep materialize(Actor actor) {
    // The fade is over after a third of the sweep, so the later bands appear at full strength.
    return act(actor, together(sweepTiles(kBeamSeconds, Tiles::Appear, kBeamGrid), fadeIn(0.5f)));
}

StoryStep sparkStorm() {
    return {[](ScenarioScene& scene) {
        const auto storm = sparks(ParticleSettings::flower("fire.png"), ParticleSettings::kEndless);
        // As a child of the background the storm moves along when the background shakes, unlike
        // sparkBurst, which is added to the scene itself.
        scene.prop = scene.background->add(storm, {.at = {0, 320}, .scale = 20, .z = 5});
    }};
}

StoryStep sparkBurst() {
    return {[](ScenarioScene& scene) {
        const auto burst = sparks(ParticleSettings::flower("fire.png"), 0.5f);
        scene.prop = scene.add(burst, {.at = kScreenCenter, .scale = 10, .z = ScenarioScene::kVeilDepth});
    }};
}

StoryStep stardust() {
    return {[](ScenarioScene& scene) {
        const auto dust = sparks(ParticleSettings::galaxy("fire.png"), 0.5f);
        dust->settings.speed.value = 50;
        scene.prop = scene.add(dust, {.at = {126, 66}, .scale = 2, .z = ScenarioScene::kVeilDepth + 1});
    }};
}

StoryStep escapingSouls() {
    return {[](ScenarioScene& scene) {
        auto settings = ParticleSettings::load("Upsidedown.plist");
        // The channels run from 0 to 1. Dividing by 255.0f keeps the fraction, about 0.2 for 50,
        // where whole numbers would give 0.
        settings.startColor.value = {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 200 / 255.0f};
        // They swell until they fill the screen: behind the band, so that the line stays readable.
        const Point source = nodeOf(scene, Actor::Right).position();
        scene.prop = scene.dialogue->add(make<ParticleSystem>(std::move(settings)),
                                         {.at = source, .scale = 1.5f, .z = DialogueBox::kEffectDepth});
        scene.prop->run(scaleTo(20, 80));
    }};
}

StoryStep floatingBook() {
    return {[](ScenarioScene& scene) {
        scene.prop = scene.background->add(make<Sprite>("dark_book.png"), {.at = {473, 360}, .z = 10});
        // A jump with no distance and a height of 3, then one of -3, bobs the book above and below
        // its place without moving it on.
        scene.prop->run(forever(sequence(jumpBy(2, {}, 3), jumpBy(2, {}, -3))));
    }};
}

StoryStep removeProp() {
    return {[](ScenarioScene& scene) { scene.prop->removeFromParent(); }};
}

StoryStep fadeProp() {
    return {[](ScenarioScene& scene) { scene.prop->run(sequence(wait(1), fadeOut(1), removeSelf())); }};
}

}  // namespace game::story
