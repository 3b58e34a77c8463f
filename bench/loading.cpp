// No scene may take more than half a second from being asked for to being drawn, for which its pictures are read,
// decoded and moved to the graphics device. Fades take no time here. Each iteration is another scene of its kind.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/player.h"
#include "app/scenes.h"
#include "drive/profiles.h"
#include "rules/maps.h"
#include "rules/new_souls.h"
#include "start.h"
#include "world/scenario_scene.h"

namespace {

using namespace game;

constexpr double kBarSeconds = 0.5;
/// By then a story's first speaker, a reveal's souls and a battle's first enemies have come in.
constexpr float kEntranceSeconds = 8;
constexpr int kRepeats = 3;
constexpr int kMapCount = 14;

/// Leaves for the nth scene of a kind.
using Departure = std::function<void(int)>;

Departure toMainScene(LoadingTarget target, GameMode mode) {
    return [=](int) {
        player().gameMode = mode;
        fadeToLoading(target);
    };
}

void toBattle(int map) {
    const rules::MapLayout& layout = rules::allMaps()[map];
    player().gameMode = GameMode::Campaign;
    player().currentChapter = layout.land - 1;
    player().currentStage = layout.variant * rules::kStagesPerChapter / 2;
    fadeToLoading(LoadingTarget::Battle);
}

void toSurvival(int map) {
    player().gameMode = rules::survivalMode(map);
    fadeToLoading(LoadingTarget::Survival);
}

void toStory(int story) {
    SceneController::nextFade(storyScene(story));
}

void toReveal(int index) {
    SceneController::nextFade(revealScene(index));
}

void load(benchmark::State& state, const Departure& leave) {
    drive::Driver driver;
    if (!bench::startAtTitle(driver, drive::fairProfileAt({rules::kGateChapter, 0})))
        return state.SkipWithError("the game did not start");
    const auto hasArrived = [&] { return !director().isChangingScene() && !driver.shows("LoadingScene"); };

    double slowest = 0;
    int scene = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        leave(scene++);
        driver.step();
        if (!driver.until(hasArrived) || !driver.draw()) return state.SkipWithError("the scene did not come");
        driver.wait(kEntranceSeconds);
        driver.draw();
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["slowest_ms"] = 1000 * slowest;
    if (slowest > kBarSeconds) state.SetLabel("TOO SLOW");
}

void add(const char* name, int sceneCount, const Departure& leave) {
    benchmark::RegisterBenchmark(name, load, leave)
        ->Iterations(sceneCount)
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] const bool kAdded = [] {
    add("load/title", kRepeats, toMainScene(LoadingTarget::WorldTitle, GameMode::Campaign));
    add("load/map", kRepeats, toMainScene(LoadingTarget::WorldMap, GameMode::Campaign));
    add("load/shop", kRepeats, toMainScene(LoadingTarget::Shop, GameMode::Campaign));
    add("load/tutorial", kRepeats, toMainScene(LoadingTarget::Tutorial, GameMode::Tutorial));
    add("load/puzzle", kRepeats, toMainScene(LoadingTarget::Puzzle, GameMode::Puzzle));
    add("load/battle", kMapCount, toBattle);
    add("load/survival", rules::kSurvivalMapCount, toSurvival);
    add("load/story", ScenarioScene::kStoryCount, toStory);
    add("load/reveal", rules::kNewSoulRows, toReveal);
    return true;
}();

}  // namespace
