// A short spray of stars, for rewards.
#pragma once

#include "app/game.h"

namespace game {

/// Of a random size and length. It removes itself after `seconds`.
[[nodiscard]] Ref<ParticleSystem> starBurst(float seconds = 1);

}  // namespace game
