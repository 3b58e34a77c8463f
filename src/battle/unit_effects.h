// Small things that enemies, souls and bullets all do.
#pragma once

#include <vector>

#include "app/game.h"

namespace game {

class Enemy;
class FieldLayer;

/// The living enemies that reach into a circle, in the field's order. A list of its own, so hitting them is safe.
[[nodiscard]] std::vector<Enemy*> enemiesWithin(const FieldLayer& field, Point center, float radius);

/// A random point of a box of that size around the origin.
[[nodiscard]] Point randomOffset(Size box);

/// The flare and the boom of a boss's death or a special skill.
void burstOfLight(Node& parent, const Placement& placement, float scale);

/// Shows a frame of a cached animation.
void showFrame(Sprite& sprite, std::string_view animation, std::size_t frame = 0);

}  // namespace game
