// The heaviest moment of the game: a survival run at four times its speed, in which 100 souls of many kinds fight 29
// enemies. Its update may take 1 ms, and 99 frames of 100 must be updated and drawn within 16.7 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/player.h"
#include "app/scenes.h"
#include "battle/enemy.h"
#include "drive/driver.h"
#include "modes/survival_field_layer.h"

namespace {

using namespace game;

constexpr int kFrames = 1800;
constexpr int kCrowd = rules::kEnemyLimit - 1;
/// The army is dealt from the 36 element souls and the six fusions, in turn.
constexpr int kArmyKinds = rules::kZintarSoul - rules::kFirstElementSoul;

class HeaviestFight {
public:
    [[nodiscard]] bool open() {
        if (!driver.launch({.game = {.useStandInServer = false}, .settings = {{"isPrivate", "false"}}})) return false;
        if (!driver.until([] { return director().isChangingScene(); })) return false;
        player().initHero(rules::HeroPandarin);
        player().gameMode = GameMode::Survival1;
        fadeToLoading(LoadingTarget::Survival);
        if (!driver.until("SurvivalScene")) return false;

        field = driver.find<SurvivalFieldLayer>();
        for (int i = 0; std::ssize(field->souls) < rules::kSoulLimit; ++i) {
            field->spawnSouls(rules::kFirstElementSoul + i % kArmyKinds, false);
            driver.step();
        }
        return driver.tryPress("ox.png") && driver.tryPress("ox.png") &&
               driver.until([this] { return keepCrowd() == kCrowd; });
    }

    /// Makes the enemies last, and lets the oldest fall as new ones come. Returns how many live.
    int keepCrowd() {
        std::vector<Enemy*> living;
        for (Enemy* enemy : field->enemies)
            if (enemy->isAlive) living.push_back(enemy);
        for (Enemy* enemy : living) enemy->setHitPoints(1e12f);
        for (int i = 0; i < std::ssize(living) - kCrowd; ++i) {
            living[i]->isBoss = false;  // A boss would take others with it.
            living[i]->slay();
        }
        // The field counts two less, so that the next pair doesn't end the run.
        const int crowd = std::min(static_cast<int>(living.size()), kCrowd);
        field->enemyCount = std::max(crowd - 2, 0);
        return crowd;
    }

    drive::Driver driver;
    SurvivalFieldLayer* field = nullptr;
};

void measure(benchmark::State& state, bool draws) {
    HeaviestFight fight;
    if (!fight.open() || (draws && !fight.driver.draw())) return state.SkipWithError("the fight did not start");

    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto iteration : state) {
        fight.keepCrowd();
        const auto start = std::chrono::steady_clock::now();
        fight.driver.step();
        if (draws) fight.driver.draw();
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(seconds.count());
        milliseconds.push_back(1000 * seconds.count());
    }
    if (fight.field->isGameOver) return state.SkipWithError("the run ended");
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

void heaviest_update(benchmark::State& state) {
    measure(state, false);
}

void heaviest_frame(benchmark::State& state) {
    measure(state, true);
}

BENCHMARK(heaviest_update)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(heaviest_frame)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
