// The recipes by which souls are mixed, and the questions that the battle, the chart and the puzzle ask of them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "rules/souls.h"

namespace rules {

/// The two or three souls that make `target`, one entry for each soul, as the mix panel lists them.
/// Empty for a kind that cannot be mixed.
[[nodiscard]] std::span<const SoulKind> ingredientsOf(SoulKind target);

/// The same souls in the order in which the chart draws them.
[[nodiscard]] std::vector<SoulKind> treeRecipes(SoulKind target);

/// What exactly these souls make, in any order.
[[nodiscard]] std::optional<SoulKind> mixResult(std::span<const SoulKind> souls);

/// For each kind, the kinds that the mix panel offers to turn it into (at most four), left to right.
using MixTargets = std::array<std::vector<SoulKind>, kSoulKindCount>;

/// The mystery soul and what is made with it open only once the player has reached the endless gate.
[[nodiscard]] MixTargets mixTargets(Registrations registered, bool hasReachedGate);

/// Only what needs no registration, in the order of the kinds.
[[nodiscard]] MixTargets tutorialMixTargets();

}  // namespace rules
