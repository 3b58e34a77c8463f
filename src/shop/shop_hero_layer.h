// The shop's hero tab: the hero and the change to another, the three stats, and the auras with their slots and
// inventory. An aura is moved by selecting its box and pressing a slot, or the other way round.
#pragma once

#include <array>
#include <optional>

#include "app/ui/toast_box.h"
#include "rules/auras.h"
#include "shop/shop_tab_layer.h"

namespace game {

class AuraStrip;
class HeroStatRow;

class ShopHeroLayer : public ShopTabLayer, public ToastBoxDelegate {
public:
    explicit ShopHeroLayer(ShopScene& shop);

    void setMenusEnabled(bool enabled) override;

    // For the tab's windows

    /// Draws the slots and the inventory as the profile has them.
    void refreshAuras();
    void refreshHero();
    void closeWindow();

    bool wantsTouch(const Touch& touch) override;
    void touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    /// The answer to the offer of the second slot.
    void clickedButtonAtIndex(ToastBox& box, int index) override;

private:
    // The hero, the stats and the windows (shop_hero_layer.cpp)
    void addStatPanel();
    void addStatRow(Node& panel, rules::HeroStat stat, float y);
    void menuHeroUpgradeCallback(rules::HeroStat stat);
    void menuHeroChangeCallback();
    void menuMakeAuraCallback();
    void menuMixAuraCallback();
    void openWindow(const Ref<Node>& opened, int z);

    // The aura panel (shop_hero_auras.cpp)
    void addAuraPanel();
    void addSlots();
    void addInventory();
    void addWorkshopButtons();
    void coverAurasForPuzzle();
    void inventoryScrolled();
    void menuAuraSelectedCallback(int slot);
    void selectSlot(int slot);
    void selectBox(int box);
    void exchange(int slot, int box);
    void clearSelection();
    void showAuraDetailPopup(rules::AuraId aura);

    static constexpr float kWorkshopY = 60;

    /// Auras do nothing in the puzzle, so there they are out of reach.
    const bool usesAuras;

    Node* heroPanel = nullptr;
    Menu* statMenu = nullptr;
    std::array<HeroStatRow*, rules::kHeroStatCount> statRows{};
    /// The hero window, the making window or the mix window, while it is open.
    Node* window = nullptr;

    Node* auraPanel = nullptr;
    Menu* slotMenu = nullptr;
    std::array<Button*, rules::kAuraSlotCount> slots{};
    Menu* workshopMenu = nullptr;
    Button* makeButton = nullptr;
    AuraStrip* inventory = nullptr;
    Sprite* leftArrow = nullptr;
    Sprite* rightArrow = nullptr;
    Node* detailPopup = nullptr;

    /// At most one of these two is set.
    std::optional<int> selectedSlot;
    std::optional<int> selectedBox;
    /// The box under the finger, which counts once the finger is lifted there.
    std::optional<int> pressedBox;
};

}  // namespace game
