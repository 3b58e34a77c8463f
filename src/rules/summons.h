// The six summon lines: which soul a line calls at each of its stages, and for how much mana.
#pragma once

#include "rules/souls.h"

namespace rules {

/// The soul of `line` 0..5 at `stage` 0..3. At stage 0, neighbouring lines share a wisp.
constexpr SoulKind summonedKind(int line, int stage) {
    return stage == 0 ? line / 2 : elementSoul(line, stage - 1);
}

/// The price class 0..2 that a line's shop level has earned.
constexpr int spawnClass(int spawnLevel) {
    return spawnLevel <= 0 ? 0 : spawnLevel < 3 ? 1 : 2;
}

[[nodiscard]] int manaCost(int line, int spawnClass, int stage);

}  // namespace rules
