// The shimmer of whatever belongs to all elements at once.
#pragma once

#include "app/player.h"

namespace game {

/// Tints a node through the colours of the six elements, for ever. It should start out in the first one's.
[[nodiscard]] inline Action rainbow() {
    std::vector<Action> tints;
    for (int step = 1; step <= rules::kElementCount; ++step) {
        tints.push_back(tintTo(0.5f, Player::getTextColor(step % rules::kElementCount)));
    }
    return forever(sequence(std::move(tints)));
}

}  // namespace game
