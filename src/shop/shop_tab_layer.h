// What the shop asks of each of its tabs.
#pragma once

#include "app/game.h"

namespace game {

class ShopScene;

/// The shop adds a tab hidden, and shows and touch-enables it while it is the current one.
class ShopTabLayer : public Layer {
public:
    explicit ShopTabLayer(ShopScene& shop) : shop(shop) {}

    /// The tab's menus rest while the ranking is open and while the shop is being left.
    virtual void setMenusEnabled(bool enabled) = 0;

protected:
    ShopScene& shop;
};

}  // namespace game
