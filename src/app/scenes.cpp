/*
 * Turns a destination into a scene and fades over to it. Main screens take two steps:
 * fadeToLoading brings up the loading scene for a target, and sceneFor builds the screen which
 * that target stands for. Stories and reveals of souls skip the loading scene and are faded to
 * directly. After a finished stage followRoute chooses between the two ways, and it leaves a trace
 * in the player: the game mode for a bonus round, a pending scene change for the rest.
 */
#include "app/scenes.h"

#include "app/loading_scene.h"
#include "battle/game_scene.h"
#include "minigame/mini_game_scene.h"
#include "modes/survival_scene.h"
#include "modes/tutorial_scene.h"
#include "shop/shop_scene.h"
#include "world/new_soul_scene.h"
#include "world/scenario_scene.h"
#include "world/world_scene.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 1;

/// A bonus stage is not entered through the shop, which would undo the last battle's lucky element.
void startBonusStage(GameMode mode, LoadingTarget target) {
    player().deriveBattleStats();
    // Set before the fade, because fadeToLoading makes the loading scene at once.
    player().gameMode = mode;
    fadeToLoading(target);
}

}  // namespace

void SceneController::nextFade(const Ref<Scene>& scene) {
    if (scene) director().replaceScene(scene, kFadeSeconds);
}

void fadeToLoading(LoadingTarget target) {
    SceneController::nextFade(LoadingScene::scene(target));
}

void fadeBackToWorld() {
    fadeToLoading(player().gameMode == GameMode::Campaign ? LoadingTarget::WorldMap : LoadingTarget::WorldTitle);
}

void followRoute(rules::Route route) {
    using rules::Route;
    switch (route.kind) {
        // Both bonus rounds return from here, so sceneChangePending below is set only for stories,
        // reveals and the map.
        case Route::BonusPuzzle: return startBonusStage(GameMode::BonusPuzzle, LoadingTarget::Puzzle);
        case Route::BonusSurvival:
            return startBonusStage(rules::bonusSurvivalMode(randomBelow(rules::kSurvivalMapCount)),
                                   LoadingTarget::Survival);
        case Route::Story: SceneController::nextFade(storyScene(route.number)); break;
        case Route::NewSoul: SceneController::nextFade(revealScene(route.number)); break;
        case Route::WorldMap: fadeToLoading(LoadingTarget::WorldMap); break;
    }
    player().sceneChangePending = true;
}

Ref<Scene> sceneFor(LoadingTarget target) {
    switch (target) {
        case LoadingTarget::Battle: return make<GameScene>();
        case LoadingTarget::Survival: return make<SurvivalScene>();
        case LoadingTarget::Tutorial: return make<TutorialScene>();
        case LoadingTarget::Shop: return make<ShopScene>();
        case LoadingTarget::WorldTitle: return WorldScene::scene(true);
        case LoadingTarget::WorldMap: return WorldScene::scene(false);
        case LoadingTarget::Puzzle: return MiniGameScene::scene();
    }
    // Reached only by a value outside the enum, since each target above returns. nextFade ignores
    // a null scene.
    return nullptr;
}

Ref<Scene> storyScene(int story) {
    return ScenarioScene::scene(story);
}

Ref<Scene> revealScene(int newSoulIndex) {
    return NewSoulScene::scene(newSoulIndex);
}

}  // namespace game
