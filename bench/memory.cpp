// A battle must stay under 400 MB of resident memory, graphics and stand-in server included, and fifty trips between
// map, shop and battle must not make it grow.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "drive/play.h"
#include "drive/profiles.h"
#include "drive/traveller.h"
#include "start.h"

namespace {

using drive::Screen;

constexpr double kBarMegabytes = 400;
constexpr int kTrips = 50;
/// The first trips fill the caches. They are compared with as many at the end, which may take this much more.
constexpr int kComparedTrips = 10;
constexpr double kNoiseMegabytes = 8;

double residentMegabytes() {
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// A game that is drawn once a second, which is enough to bring every picture to the device.
class WatchedGame {
public:
    [[nodiscard]] bool start(rules::Stage frontier) {
        malloc_trim(0);  // What earlier benchmarks have freed is not this game's.
        rules::SavedProfile profile = drive::fairProfileAt(frontier);
        profile.cubes = 1000;
        driver.afterFrame = [this, frame = 0]() mutable {
            if (++frame % drive::kFramesPerSecond != 0) return;
            driver.draw();
            peak = std::max(peak, residentMegabytes());
        };
        return bench::startAtTitle(driver, profile);
    }

    /// From the map through the shop into a battle, and out of it by the pause window.
    [[nodiscard]] bool makeTrip() {
        if (!traveller.goTo(Screen::Battle) || !drive::play(driver, 20)) return false;
        driver.back();
        return driver.tryPress("option_5.png") && driver.until("WorldScene");
    }

    drive::Driver driver;
    drive::Traveller traveller{driver};
    double peak = 0;
};

void memory_of_battle(benchmark::State& state, rules::Stage stage) {
    WatchedGame game;
    for ([[maybe_unused]] auto iteration : state) {
        if (!game.start(stage) || !game.traveller.goTo(Screen::Battle) || !drive::play(game.driver))
            return state.SkipWithError("the battle did not start");
    }
    state.counters["peak_MB"] = game.peak;
    if (game.peak > kBarMegabytes) state.SetLabel("TOO LARGE");
}

void memory_over_trips(benchmark::State& state) {
    WatchedGame game;
    if (!game.start({3, 12})) return state.SkipWithError("the game did not start");
    std::vector<double> peaks;
    for ([[maybe_unused]] auto iteration : state) {
        if (!game.makeTrip()) return state.SkipWithError("a trip went astray");
        peaks.push_back(std::exchange(game.peak, 0));
    }
    const double first = *std::max_element(peaks.begin(), peaks.begin() + kComparedTrips);
    const double last = *std::max_element(peaks.end() - kComparedTrips, peaks.end());
    state.counters["first_MB"] = first;
    state.counters["last_MB"] = last;
    if (last > first + kNoiseMegabytes) state.SetLabel("GROWS");
}

BENCHMARK_CAPTURE(memory_of_battle, storm_boss, rules::Stage{3, 14})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(memory_of_battle, citadel, rules::Stage{6, 0})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(memory_over_trips)->Iterations(kTrips)->Unit(benchmark::kSecond);

}  // namespace
