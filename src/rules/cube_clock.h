// Cubes are play energy: one grows back every five minutes, also while the game is closed.
#pragma once

#include <cstdint>

#include "rules/game_mode.h"

namespace rules {

using UnixSeconds = std::int64_t;

/// Cubes grow back up to this count; gifts and exchanges may go beyond it.
constexpr int kFullCubes = 10;
constexpr int kCubePeriodSeconds = 300;

struct CubeClock {
    int cubes = 0;
    /// When the running period began; 0 while the clock has never been started.
    UnixSeconds periodStart = 0;

    bool operator==(const CubeClock&) const = default;
};

/// What becomes of the running period when a catch-up ends at exactly `kFullCubes`. Beyond that it always restarts.
enum class WhenExactlyFull { RestartPeriod, KeepPeriod };

/// Credits the whole periods that have passed. A clock that went back, or was never started, earns nothing.
[[nodiscard]] CubeClock catchUp(CubeClock clock, UnixSeconds now, WhenExactlyFull whenFull);

/// The countdown to the next cube. It is longer than a period when the clock went back.
[[nodiscard]] int secondsToNextCube(CubeClock clock, UnixSeconds now);

/// Pays `cost`. A period starts when a full stock is broken into.
[[nodiscard]] CubeClock spendCubes(CubeClock clock, int cost, UnixSeconds now);

/// The price of a game as its buttons show it, and what a retry costs.
[[nodiscard]] int cubePrice(GameMode mode, int chapter);

/// What the shop takes for a start: the final stage is a cube cheaper than its price.
[[nodiscard]] int cubesChargedAtStart(GameMode mode, int chapter);

}  // namespace rules
