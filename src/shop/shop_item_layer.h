// The shop's item tab: equipment and the coming game's consumables on the left, and on the right the selected one with
// its price.
#pragma once

#include <string>
#include <vector>

#include "rules/shop.h"
#include "shop/shop_tab_layer.h"

namespace game {

/// The key of an item's name. With "s" it is that of its description, and with ".png" its picture.
[[nodiscard]] std::string itemKey(rules::ItemId item);

class ShopItemLayer : public ShopTabLayer {
public:
    explicit ShopItemLayer(ShopScene& shop);

    void setMenusEnabled(bool enabled) override;

    /// Adds one to the profile, if there is room, and saves. It flashes on its shelf, if it has one here.
    void receive(rules::ItemId item);

private:
    struct Slot {
        rules::ItemId item;
        Button* button;
        Label* count;
    };

    void addShelves();
    void addSlot(rules::ItemId item, Point at);
    void showStock(const Slot& slot);
    void addShowcase();
    void addBuyButton();
    void showSelectedItem();
    void menuItemShopCallback(rules::ItemId item, Point at);
    void menuItemBtnCallback();

    const rules::ItemList consumables;
    rules::ItemId selectedItem;
    std::vector<Slot> slots;

    Node* panel = nullptr;
    Menu* itemMenu = nullptr;
    Sprite* cursor = nullptr;

    Sprite* itemPicture = nullptr;
    TextLabel* nameLabel = nullptr;
    TextLabel* descriptionLabel = nullptr;
    Menu* buyMenu = nullptr;
    Button* buyButton = nullptr;
};

}  // namespace game
