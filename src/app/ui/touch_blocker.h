// What lies behind a pop-up, or over a screen that waits for the server: it dims the screen and swallows every touch.
#pragma once

#include "app/game.h"

namespace game {

/// It stops everything of a later priority, and what is drawn below it at its own. Menus added to it still work.
class TouchBlocker : public ColorLayer {
public:
    static constexpr int kDim = 200;
    static constexpr int kClear = 0;

    explicit TouchBlocker(int opacity = kDim, int priority = kMenuPriority) : ColorLayer(kBlack, opacity) {
        setTouchEnabled(true);
        setSwallowsTouches(true);
        setTouchPriority(priority);
    }
};

}  // namespace game
