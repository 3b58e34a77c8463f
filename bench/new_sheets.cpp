// A summon or a mix that loads a sheet must not drop a frame. Frames run at their real pace here and don't wait for the
// loader, as in a window. Each iteration summons the ingredients of one of the largest souls, and mixes them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/player.h"
#include "app/scenes.h"
#include "app/setting_keys.h"
#include "battle/field_layer.h"
#include "battle/soul.h"
#include "battle/upgrade_layer.h"
#include "drive/profiles.h"
#include "start.h"

namespace {

using namespace game;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds kFrame{1000.0 / drive::kFramesPerSecond};
constexpr rules::SoulKind kTargets[] = {39, 42, 44, rules::kZintarSoul, rules::kDragonSoul};
/// Until a new soul stands there in full.
constexpr int kAppearingFrames = 45;
constexpr Point kFirstSlot{80, 570};

class QuietBattle {
public:
    [[nodiscard]] bool open() {
        if (!bench::startAtTitle(driver, drive::profileAt({0, 0}))) return false;
        for (const char* story : {setting::kZintarStoryShown, setting::kDragonStoryShown})
            settings().setBool(story, true);
        player().registeredSouls.fill(true);
        player().gameMode = GameMode::Campaign;
        fadeToLoading(LoadingTarget::Battle);
        if (!driver.until("GameScene")) return false;

        field = driver.find<FieldLayer>();
        field->isSpawning = false;
        field->secondsToWave = 1'000'000;
        driver.setWaitsForBackground(false);
        watch([] {});
        return true;
    }

    /// Does `deed` within a frame, and returns the longest of that frame and the next few.
    Milliseconds watch(const std::function<void()>& deed) {
        Milliseconds longest{};
        for (int frame = 0; frame < kAppearingFrames; ++frame) {
            const auto start = Clock::now();
            if (frame == 0) deed();
            driver.step();
            driver.draw();
            longest = std::max<Milliseconds>(longest, Clock::now() - start);
            std::this_thread::sleep_until(start + kFrame);
        }
        return longest;
    }

    /// Mixes the newest soul into the first target on its panel.
    Milliseconds mix() {
        field->selectSoul(*field->souls.back());
        field->menuTreeCallback();
        watch([] {});
        const Point slot = field->upgradeLayer->toScreen(kFirstSlot);
        driver.down(slot);
        return watch([&] { driver.up(slot); });
    }

    drive::Driver driver;
    FieldLayer* field = nullptr;
};

void new_sheets(benchmark::State& state) {
    QuietBattle battle;
    if (!battle.open()) return state.SkipWithError("the battle did not start");

    Milliseconds quiet{};
    Milliseconds summon{};
    Milliseconds mix{};
    const rules::SoulKind* target = kTargets;
    for ([[maybe_unused]] auto iteration : state) {
        quiet = std::max(quiet, battle.watch([] {}));
        for (const rules::SoulKind kind : rules::ingredientsOf(*target))
            summon = std::max(summon, battle.watch([&] { battle.field->spawnSouls(kind, false); }));
        mix = std::max(mix, battle.mix());
        if (battle.field->souls.back()->kind != *target++) return state.SkipWithError("the mix failed");
    }
    state.counters["quiet_ms"] = quiet.count();
    state.counters["summon_ms"] = summon.count();
    state.counters["mix_ms"] = mix.count();
    if (std::max(summon, mix) > kFrame) state.SetLabel("TOO SLOW");
}

BENCHMARK(new_sheets)->Iterations(std::size(kTargets))->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
