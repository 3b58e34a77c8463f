// The pictures of a soul kind: their names, and loading the sheet that holds them.
// The names also serve for heroes (kinds 100..102), whose sheets are loaded elsewhere.
#pragma once

#include <string>

#include "rules/souls.h"

namespace game {

[[nodiscard]] std::string idleAnimationName(rules::SoulKind kind);
[[nodiscard]] std::string attackAnimationName(rules::SoulKind kind);
/// A hero's gesture of summoning, which is also its cheer.
[[nodiscard]] std::string spawnAnimationName(rules::SoulKind hero);
/// The first frame of the idle animation.
[[nodiscard]] std::string idleFrameName(rules::SoulKind kind);
/// A still for buttons and lists. A soul's lies in the shared sheets, so it needs no `loadSoulSheet`.
[[nodiscard]] std::string readyFrameName(rules::SoulKind kind);

/// Loads the frames and the two animations of a kind 0..70, unless they are there. Uses are not counted here.
void loadSoulSheet(rules::SoulKind kind);
void unloadSoulSheet(rules::SoulKind kind);

}  // namespace game
