/*
 * Computes cube stock and prices without reading a clock itself: the caller passes the time and
 * keeps the returned `CubeClock`.
 */
#include "rules/cube_clock.h"

#include <algorithm>

#include "rules/counts.h"
#include "rules/stages.h"

namespace rules {
namespace {

bool isGrowing(CubeClock clock) {
    return clock.cubes < kFullCubes && clock.periodStart != 0;
}

}  // namespace

CubeClock catchUp(CubeClock clock, UnixSeconds now, WhenExactlyFull whenFull) {
    if (!isGrowing(clock) || now < clock.periodStart) return clock;
    const UnixSeconds periods = (now - clock.periodStart) / kCubePeriodSeconds;
    const int cubes = addCurrency(clock.cubes, periods);
    // A full stock drops the time left over, so waiting at the limit saves nothing up.
    if (cubes > kFullCubes || (cubes == kFullCubes && whenFull == WhenExactlyFull::RestartPeriod)) {
        return {kFullCubes, now};
    }
    // Moves the start by whole periods only, keeping the remainder: after 700 seconds two cubes
    // are credited and 100 seconds still count.
    return {cubes, clock.periodStart + periods * kCubePeriodSeconds};
}

int secondsToNextCube(CubeClock clock, UnixSeconds now) {
    if (!isGrowing(clock)) return kCubePeriodSeconds;
    const UnixSeconds elapsed = now - clock.periodStart;
    // After 700 seconds 200 remain; with a clock set 50 seconds before the start, 350.
    return addCurrency(kCubePeriodSeconds, elapsed < 0 ? -elapsed : -(elapsed % kCubePeriodSeconds));
}

CubeClock spendCubes(CubeClock clock, int cost, UnixSeconds now) {
    const int left = addCurrency(clock.cubes, -cost);
    // Time spent at or above a full stock earns nothing, however large the surplus was.
    const bool startsGrowing = clock.cubes >= kFullCubes && left < kFullCubes;
    return {left, startsGrowing ? std::max(clock.periodStart, now) : clock.periodStart};
}

int cubePrice(GameMode mode, int chapter) {
    if (mode >= GameMode::Puzzle) return 1;
    if (isOnSurvivalMap(mode)) return 2;
    if (chapter == kFinalChapter) return 4;
    // Chapters 0 and 1 cost 1 cube, 2 and 3 cost 2, 4 and 5 cost 3.
    return std::min(1 + chapter / 2, 3);
}

int cubesChargedAtStart(GameMode mode, int chapter) {
    return std::min(cubePrice(mode, chapter), 3);
}

}  // namespace rules
