// The end of a won stage. It pays at once and then tells the story: life counts into stars, the gold adds up, a first
// clear offers a present, the souls become the hero's experience, and the campaign moves on.
#pragma once

#include <vector>

#include "app/game.h"

namespace game {

class FieldLayer;
class Soul;

class ClearLayer : public Layer {
public:
    /// To be added to the field's scene.
    ClearLayer(FieldLayer* field, const std::vector<Ref<Soul>>& souls);
};

}  // namespace game
