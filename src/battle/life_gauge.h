// The castle's life, as a bar and a number in the top band of the screen.
#pragma once

#include "app/game.h"

namespace game {

class LifeGauge : public Node {
public:
    explicit LifeGauge(int life);

    void setLife(int life);

private:
    ProgressTimer* lifeBar;
    BitmapLabel* lifeLabel;
};

}  // namespace game
