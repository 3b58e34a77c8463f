// The shop that every battle, survival run and puzzle round is entered through: four tabs under a bar with the
// player's cubes, gold and gems, the start button and the way back to the world map.
#pragma once

#include <array>

#include "app/ui/soul_chart_shop.h"
#include "app/ui/texts.h"
#include "app/ui/toast_box.h"
#include "rules/shop.h"

namespace game {

class ShopItemLayer;
class SoulTreeLayer;

using rules::ShopTab;

/// The help pages. The first four are those of the tabs; their numbers are stored once a page has been seen.
enum class ShopTutorialPage { Items, Heroes, Souls, SoulChart, Auras, AuraDetails };

class ShopScene : public Scene, public SoulChartShop, public ToastBoxDelegate {
public:
    /// The index of "confirm" in the questions of the shop and its tabs.
    static constexpr int kConfirmButton = 1;

    /// Help pages and exchanges lie over the windows of the tabs, and take their touches first.
    static constexpr int kOverlayZ = 60;
    static constexpr int kOverlayPriority = -135;

    ShopScene();

    /// False while a message box, a window, a help page, an animation or the ranking holds the screen.
    [[nodiscard]] bool acceptsInput() const;

    /// Takes gold from the profile, or gives it for a negative amount, and shows what is left. Does not save.
    void consumeGold(int amount) override;
    void refreshGems() override;
    void refreshCube();
    /// Credits the cubes that grew back while the game was in the background.
    void refreshCubeTime();

    void needGem() override;
    /// Offers the gold exchange.
    void needGold() override;
    void warningMessage(std::string_view text) override;
    /// These take the price and return true, or else tell the player what is lacking. Neither saves.
    [[nodiscard]] bool payGold(int price);
    [[nodiscard]] bool payGems(int price);

    /// Gives one consumable as a prize, and saves. A full stock stays as it is.
    void grantItem(rules::ItemId item);
    /// Raises an achievement of the shop to `progress`, and pays its gems if that is its goal.
    void advanceAchievement(int id, int progress);

    /// Without `force`, only a page that has never been seen. Returns whether it is shown.
    bool showTutorial(ShopTutorialPage page, bool force);

    /// Gives the buttons back after the ranking pop-up has closed.
    void resumeMenu();
    /// Leaves for the world map.
    void menuBackCallback();

    void clickedButtonAtIndex(ToastBox& box, int index) override;

    /// The texts of the shop, the heroes and the souls.
    const Texts texts;
    ShopTab currentTab = ShopTab::Items;
    /// The buttons of the top bar. A tab disables them while a window of its own is open.
    Menu* shopMenu = nullptr;
    /// Hears the back key for the shop. A story that runs over the shop takes the key from it meanwhile.
    Layer* backKeyListener = nullptr;

private:
    static constexpr int kCountdownAction = 10;

    enum Question { AskGems = 0, AskGoldExchange = 1, AskCubeExchange = 3 };

    // Opening, and the tabs (shop_scene.cpp)
    void addBackground();
    void addTopBar();
    void addTabs();
    void setShopAvailable() { busy = false; }
    void openFirstTab();
    void menuBarCallback(ShopTab tab);
    void showTab(ShopTab tab);
    void setMenusEnabled(bool enabled);

    // Help (shop_help.cpp)
    void menuHelpCallback();
    void closeTutorial(Node& pageMenu, ShopTutorialPage page);

    // Gold, gems and cubes (shop_currencies.cpp)
    void addCurrencyBar();
    void startCubeClock();
    void countCubeTime();
    void ask(Question question, std::string_view textKey);
    void menuTopBarCallback(const Button& plus);
    void purchaseGold();
    void purchaseCube();
    void menuPurchaseGoldConfirmCallback(rules::GemPackage package);
    void menuPurchaseCubeConfirmCallback(rules::GemPackage package);

    // The ways out (shop_leaving.cpp)
    void addExits();
    void menuNextCallback();
    void backClicked();
    [[nodiscard]] bool mayLeave() const;
    void beginLeaving();
    static void realNextScene();
    static void realBackScene();

    // The ranking and its gifts (shop_ranking.cpp)
    void addGiftButton();
    void requestGiftCount();
    void showGiftBadge(int count);
    void menuRankCallback();

    /// Start and back are ignored: for the first second, and once the shop is being left.
    bool busy = true;
    /// Left until the next cube.
    int cubeSeconds = 0;

    std::array<Layer*, rules::kShopTabCount> tabLayers{};
    std::array<Button*, rules::kShopTabCount> tabButtons{};
    ShopItemLayer* itemTab = nullptr;
    SoulTreeLayer* soulChart = nullptr;
    Sprite* tabHighlight = nullptr;

    Label* goldLabel = nullptr;
    Label* gemLabel = nullptr;
    Label* cubeLabel = nullptr;
    Label* cubeTimeLabel = nullptr;
    Button* giftButton = nullptr;
    Weak<Node> giftBadge;
};

}  // namespace game
