/*
 * Runs a story as a loop over its lines. nextScene moves to a line, plays the steps of its cue and
 * shows the words, unless an effect holds them back; a tap, or the end of an advancing effect,
 * calls it again. After the last line, or on a skip, endScenario hands control back to whatever
 * the story was started from: the battle, the shop or the scene flow. lineIndex and lineDone carry
 * the state between these calls.
 */
#include "world/scenario_scene.h"

#include <algorithm>

#include "app/screen.h"
#include "app/ui/dialogue_box.h"
#include "app/ui/hold.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "rules/campaign_route.h"

namespace game {
namespace {

constexpr ScenarioIndex kLastOpening = 2;
constexpr ScenarioIndex kPandarinOpening = 0;

/// An opening waits out the long fade from the hero choice.
constexpr float kOpeningDelay = 7;
constexpr float kChapterDelay = 3;
constexpr float kCurtainSeconds = 3;

// Far above kVeilDepth, so the skip button stays visible over veils and curtains.
constexpr int kSkipDepth = 1000;
constexpr Color kSkipColor{81, 203, 224};

// The first step that doesn't wait for a tap decides for the whole line: a waiting, a held and an
// advancing step in that order give Held. A line without steps waits for a tap.
LineFlow flowOf(const StorySteps& steps) {
    const auto leading =
        std::ranges::find_if(steps, [](const StoryStep& step) { return step.flow != LineFlow::WaitsForTap; });
    return leading == steps.end() ? LineFlow::WaitsForTap : leading->flow;
}

}  // namespace

Ref<Scene> ScenarioScene::scene(ScenarioIndex scenario) {
    return sceneOf(make<ScenarioScene>(scenario));
}

ScenarioScene::ScenarioScene(ScenarioIndex scenario) : scenario(scenario) {
    purgePictureCaches();
    build();
    after(scenario <= kLastOpening ? kOpeningDelay : kChapterDelay, [this] { nextScene(); });
}

ScenarioScene::ScenarioScene(ScenarioIndex scenario, FieldLayer& battleField)
    : scenario(scenario), battleField(&battleField) {
    // Pairs with the release in endScenario.
    holdBattle(true);
    build();
    nextScene();
}

ScenarioScene::ScenarioScene(ScenarioIndex scenario, std::function<void()> reopenShop)
    : scenario(scenario), reopenShop(std::move(reopenShop)) {
    // Or the shop would peep out at the edges whenever the picture shakes.
    add(make<ColorLayer>(kBlack));
    build();
    add(make<ColorLayer>(kBlack), {.z = kVeilDepth})
        ->run(sequence(fadeOut(kCurtainSeconds), wait(1), call([this] { nextScene(); }), removeSelf()));
}

void ScenarioScene::build() {
    // Ahead of the menus of whatever lies below.
    setTouchPriority(kMenuPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setBackKeyEnabled(true);

    loadTextData();
    loadPortraitSheets();
    frames().addSheet("window.plist");

    // Exists even without a picture, because addPicture hangs the script's pictures on it.
    background = add(make<Sprite>(), {.at = kScreenCenter});
    if (script.background) background->setPicture(loadedPictures.emplace_back(script.background));
    background->setSize(kScreen);

    dialogue = add(make<DialogueBox>(40), {.z = 1});
    if (scenario == kPandarinOpening) dialogue->leftPortrait->add(make<Sprite>("head.png"), {.at = {172, 522}});
    addSkipButton();

    stopMusicIfEnabled();
    playMusicIfEnabled(script.music);
}

void ScenarioScene::loadTextData() {
    lines = readStoryLines(script.file);
}

void ScenarioScene::addSkipButton() {
    const auto button = imageButton("hero_up.png", [this] { menuSkipCallback(); });
    forEachLook(*button, [](Node& look) {
        scaleToHeight(*look.add(berlinBlackLabel("SKIP"), {.at = look.size().center(), .color = kSkipColor}), 45);
    });
    add(make<Menu>(), {.z = kSkipDepth})->add(button, {.at = {900, 600}, .scale = 0.7f});
}

void ScenarioScene::nextScene() {
    lineDone = false;
    if (++lineIndex == std::ssize(lines)) {
        addVeil(kBlack)->run(sequence(fadeIn(kCurtainSeconds), call([this] { endScenario(); })));
        return;
    }
    // The index must already be moved, since the steps and removeSprite look up the cue by it. A
    // held line isn't shown here; removeSprite shows it later.
    const StorySteps& steps = currentCue().steps;
    play(steps);
    if (const LineFlow flow = flowOf(steps); flow != LineFlow::Held) showLine(flow);
}

const StoryCue& ScenarioScene::currentCue() const {
    // Static because a reference to it is returned for each line that has no row.
    static const StoryCue kNoCue{};
    const auto cue = std::ranges::find(script.cues, lineIndex, &StoryCue::line);
    return cue == script.cues.end() ? kNoCue : *cue;
}

void ScenarioScene::showLine(LineFlow flow) {
    // For an advancing line lineDone stays false, so a tap can't run ahead of the effect that will
    // call nextScene.
    dialogue->say(lines[lineIndex], [this, flow] { lineDone = flow != LineFlow::Advances; });
}

void ScenarioScene::touchEnded(const Touch& /*touch*/) {
    if (lineDone) nextScene();
}

void ScenarioScene::play(const StorySteps& steps) {
    for (const StoryStep& step : steps) step.play(*this);
}

Sprite* ScenarioScene::addPicture(std::string_view file) {
    return background->add(make<Sprite>(loadedPictures.emplace_back(file)), {.at = kScreenCenter});
}

void ScenarioScene::addScene(std::string_view file) {
    dialogue->setVisible(false);
    addPicture(file);
}

ColorLayer* ScenarioScene::addVeil(Color color) {
    return add(make<ColorLayer>(color, 0), {.z = kVeilDepth});
}

void ScenarioScene::removeSprite(Node& effect, LineFlow flow) {
    // The effect may be gone after this, so only the flow is used from here on. An effect that
    // waits for a tap is just removed.
    effect.removeFromParent();
    if (flow == LineFlow::Held) {
        play(currentCue().replay);
        showLine(flow);
    } else if (flow == LineFlow::Advances) {
        nextScene();
    }
}

void ScenarioScene::whiteEffect() {
    addVeil(kWhite)->run(sequence(fadeIn(0.2f), removeSelf()));
}

void ScenarioScene::soundTeleport() {
    playEffectIfEnabled("snd_teleport.mp3");
}

void ScenarioScene::menuSkipCallback() {
    // A second press on the button or the back key is ignored. Holding the branch then stops
    // running sequences such as the curtain, which would call endScenario again.
    if (std::exchange(skipping, true)) return;
    lineDone = false;
    holdBranch(*this, true);
    endScenario();
}

void ScenarioScene::endScenario() {
    if (battleField) {
        battleField->startMusic();
        holdBattle(false);
    } else if (reopenShop) {
        playMusicIfEnabled("snd_map_shop.mp3");
        reopenShop();
    } else {
        // A story alone leaves by a scene change; only the overlays release their pictures and
        // remove themselves.
        return leaveForNextScene();
    }
    releasePictures();
    removeFromParent();
}

void ScenarioScene::leaveForNextScene() const {
    // The route depends on the game mode, so it is read before the mode is reset to Campaign. An
    // opening takes an empty route without asking.
    const rules::Route route =
        scenario <= kLastOpening ? rules::Route{} : rules::routeAfterStory(player(), player().gameMode);
    player().gameMode = GameMode::Campaign;
    if (route.kind == rules::Route::NewSoul) {
        SceneController::nextFade(revealScene(route.number));
    } else {
        fadeToLoading(LoadingTarget::WorldMap);
    }
}

void ScenarioScene::holdBattle(bool held) {
    battleField->setPause(held);
    // Neither the back key nor leaving the app may open the pause window under the story.
    battleField->menuLayer->mainMenu->setEnabled(!held);
    battleField->menuLayer->setBackKeyEnabled(!held);
}

void ScenarioScene::releasePictures() {
    unloadPortraitSheets();
    for (const std::string& file : loadedPictures) textures().remove(file);
}

}  // namespace game
