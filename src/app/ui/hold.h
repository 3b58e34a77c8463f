// Letting a part of a screen stand still.
#pragma once

#include "app/game.h"

namespace game {

/// Pauses or resumes the node's own actions and timers.
inline void hold(Node& node, bool held) {
    held ? node.pause() : node.resume();
}

/// The same for the node and all that is in it.
inline void holdBranch(Node& node, bool held) {
    hold(node, held);
    for (const Ref<Node>& child : node.children()) holdBranch(*child, held);
}

}  // namespace game
