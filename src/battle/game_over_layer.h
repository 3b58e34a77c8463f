// The end of a lost battle: the screen goes dark, says so, and waits for a tap.
#pragma once

#include "app/game.h"

namespace game {

class GameOverLayer : public Layer {
public:
    /// Reports the loss and saves the profile.
    GameOverLayer();

    void touchBegan(const Touch& touch) override;

private:
    static void menuBackCallback();

    bool tapReady = false;
};

}  // namespace game
