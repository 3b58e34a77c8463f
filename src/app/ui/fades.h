// Opacity doesn't pass from a node to its children. These carry it through a whole branch.
#pragma once

#include "app/game.h"

namespace game {

void setBranchOpacity(Node& root, int opacity);

/// Makes the branch transparent at once, and opaque over that time.
void fadeInBranch(Node& root, float seconds);

}  // namespace game
