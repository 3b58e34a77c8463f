// For tests that visit the shop.
#pragma once

#include "shop/shop_scene.h"
#include "tests/support/game_test.h"

namespace game {

class ShopTest : public GameTest {
protected:
    /// Far enough into the campaign for every tab and summon line to be open.
    static rules::SavedProfile customer(int gold = 0, int gems = 0) {
        rules::SavedProfile profile = profileAt({1, 3}, 25);
        profile.gold = gold;
        profile.gems = gems;
        return profile;
    }

    /// Before the frontier's stage, or a game of another mode. Returns once the shop takes every button.
    void openShop(const rules::SavedProfile& profile, GameMode mode = GameMode::Campaign) {
        game.open(LoadingTarget::Shop, profile, [mode](Player& p) {
            p.gameMode = mode;
            p.currentChapter = p.reachedChapter;
            p.currentStage = p.reachedStage;
        });
        game.waitFor("ShopScene");
        game.wait(0.1f);
    }

    void openTab(ShopTab tab) { game.tap({315 + 110 * static_cast<int>(tab), 593}); }
    [[nodiscard]] ShopScene& shop() const { return *game.find<ShopScene>(); }

    /// Expects a message box with that text, and presses its button of that text.
    void answer(std::string_view messageKey, std::string_view captionKey) {
        game.wait(0.4f);
        ASSERT_TRUE(game.showsText(messageKey)) << game.describeScreen();
        game.shot(formatted("shop_%s", messageKey));
        game.pressText(shop().texts[captionKey]);
    }
};

}  // namespace game
