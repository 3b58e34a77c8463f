// For tests of the shop's hero tab.
#pragma once

#include "rules/auras.h"
#include "tests/shop/shop_test.h"

namespace game {

class HeroTabTest : public ShopTest {
protected:
    /// The buttons of the aura, mana and charge stats.
    static constexpr Point kBuyStat[] = {{563, 183}, {108, 137}, {108, 64}};
    static constexpr Point kSlots[] = {{654, 403}, {759, 403}};

    /// One of the inventory's first boxes, while it has not been scrolled.
    static Point box(int index) { return {541 + 90 * index, 288}; }

    void openHeroTab(const rules::SavedProfile& profile, GameMode mode = GameMode::Campaign) {
        openShop(profile, mode);
        openTab(ShopTab::Heroes);
    }

    [[nodiscard]] const std::string& text(std::string_view key) const { return shop().texts[key]; }
    void pressKey(std::string_view key) { game.pressText(text(key)); }
};

}  // namespace game
