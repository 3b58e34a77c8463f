// The six summon lines: which soul a line calls at each of its stages, and for how much mana.
#pragma once

#include <optional>

#include "rules/dice.h"
#include "rules/profile.h"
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

/// Buttons 0..5 call each line's current stage, and buttons 6..11 the stage below it.
constexpr int kSummonButtonCount = 2 * kSummonLineCount;

struct SummonOffer {
    SoulKind kind;
    int mana;
};

/// What a summon button sells, or nothing while it is closed.
[[nodiscard]] std::optional<SummonOffer> summonOffer(const Profile& profile, int button);

/// One of the souls that the campaign's start item brings: what a line summons, or with luck a tier more.
[[nodiscard]] SoulKind startItemSoul(const SummonLines& lineStages, const Dice& roll);

}  // namespace rules
