// What the soul chart needs of the shop that it is a tab of.
#pragma once

#include <string_view>

namespace game {

class SoulChartShop {
public:
    /// While the shop has a child with this tag, the ranking covers it and its tabs take no touches.
    static constexpr int kPopupTag = 300;

    /// Both tell the player that the price is too high.
    virtual void needGem() = 0;
    virtual void needGold() = 0;
    /// Takes the gold from the profile, and shows what is left.
    virtual void consumeGold(int amount) = 0;
    virtual void refreshGems() = 0;
    virtual void warningMessage(std::string_view text) = 0;

protected:
    ~SoulChartShop() = default;
};

}  // namespace game
