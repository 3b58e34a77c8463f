// A colour layer that shows itself and its children only inside a rectangle.
#pragma once

#include "app/game.h"

namespace game {

class ClipLayer : public ColorLayer {
public:
    /// `rect` counts from the layer's position.
    ClipLayer(Color color, int opacity, Rect rect) : ColorLayer(color, opacity) { setClip(rect); }
};

}  // namespace game
