// Who comes in which wave of a campaign stage, and how long the player may rest in between.
#pragma once

#include <array>
#include <vector>

#include "rules/dice.h"
#include "rules/stages.h"

namespace rules {

/// One row for each wave, one code for each enemy: 0 to 3 is the grade, 4 to 7 an elite of grade 0 to 3.
using WavePlan = std::vector<std::array<int, 22>>;

/// Later stages and later waves hold more of the higher grades. The citadel follows a fixed pattern and has no plan.
[[nodiscard]] WavePlan planWaves(Stage stage, const Dice& roll);

struct Spawn {
    int kind = 0;
    bool isBoss = false;
    bool isElite = false;
    float speedFactor = 1;
    int warningFlashes = 0;  ///< Above 0 for the boss that ends the stage: nobody follows it.

    bool operator==(const Spawn&) const = default;
};

/// The enemy that comes `spawned` enemies into `wave` (counted from 1), a wave of `waveSize`.
[[nodiscard]] Spawn chooseSpawn(Stage stage, const WavePlan& plan, int wave, int spawned, int waveSize);

[[nodiscard]] int firstWaveSize(Stage stage);
/// The size of the wave that follows `endedWave`, which had `size` enemies.
[[nodiscard]] int nextWaveSize(Stage stage, int endedWave, int size);

/// The pause that belongs to `wave`, in seconds. A skip is paid as a share of it.
[[nodiscard]] int waveDelay(Stage stage, int wave);
/// Where the countdown after `wave` starts. In the citadel a long pause is served one wave late.
[[nodiscard]] int countdownAfter(Stage stage, int wave);
/// The seconds announced when the last enemy of `wave` has come.
[[nodiscard]] int announcedDelay(Stage stage, int wave);

}  // namespace rules
