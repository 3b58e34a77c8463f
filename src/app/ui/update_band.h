// The white band across the top of the screen that says a new version of the game is out.
#pragma once

#include <string_view>

#include "app/game.h"

namespace game {

/// Its place is {0, kScreen.height - kUpdateBandSize.height}. The screen lays a button of the same size over it.
inline constexpr Size kUpdateBandSize{kScreen.width, 100};
[[nodiscard]] Ref<ColorLayer> updateBand(std::string_view text);

}  // namespace game
