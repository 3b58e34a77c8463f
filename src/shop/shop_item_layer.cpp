/*
 * Builds the item shelves, the showcase and the buy button, then keeps them in step with the
 * profile. A press on a slot stores its item in selectedItem and redraws the showcase. The buy
 * button takes the price of that item and hands it to receive, which stocks it, saves and updates
 * its slot; then the showcase is drawn again. The constructor's order matters: the cursor, the
 * showcase labels and the button must exist before showSelectedItem fills them or a press moves
 * them.
 */
#include "shop/shop_item_layer.h"

#include "app/screen.h"
#include "shop/shop_scene.h"
#include "shop/shop_widgets.h"

namespace game {
namespace {

using rules::ItemId;
using rules::ItemList;

constexpr int kColumns = 4;
// Two full rows. Places past the end of the list are filled with empty boxes, and a list longer
// than eight would show only its first eight items.
constexpr int kConsumableSlots = 2 * kColumns;
constexpr float kCursorScale = 0.84f;
constexpr Size kEquipmentBand{434, 110};
constexpr Point kEquipmentBandCorner{4, 303};

// Fills a row from left to right, then goes down one. Index 5 with firstRowY 200 is column 1 of
// row 1, so x = 59 + 108 = 167 and y = 200 - 110 = 90.
Point slotPlace(int index, int firstRowY) {
    return {59 + 108 * (index % kColumns), firstRowY - 110 * (index / kColumns)};
}

std::string pictureOf(ItemId item) {
    return itemKey(item) + ".png";
}

}  // namespace

std::string itemKey(ItemId item) {
    return item.isEquipment() ? formatted("equip_%d", item.index)
                              : formatted("item%d_%d", listNumber(item.list), item.index);
}

// selectedItem reads consumables, so consumables must stay declared before it in the class. The
// list is chosen once from the game mode and is fixed for the life of the layer.
ShopItemLayer::ShopItemLayer(ShopScene& shop)
    : ShopTabLayer(shop), consumables(rules::consumablesFor(player().gameMode)), selectedItem{consumables, 0} {
    for (const char* sheet : {"item_0.plist", "item_1.plist", "item_2.plist", "item_equip.plist"})
        frames().addSheet(sheet);
    addShelves();
    addShowcase();
    addBuyButton();
    showSelectedItem();
}

void ShopItemLayer::setMenusEnabled(bool enabled) {
    itemMenu->setEnabled(enabled);
    buyMenu->setEnabled(enabled);
}

void ShopItemLayer::addShelves() {
    panel = add(make<NinePatch>("base_1.png", Size{442, 460}), {.at = {241, 258}, .z = 1});
    panel->add(make<ColorLayer>(Color{255, 100, 100}, 200, kEquipmentBand), {.at = kEquipmentBandCorner});
    panel->add(make<ColorLayer>(Color{100, 100, 255}, 200, Size{434, 230}), {.at = {4, 26}});
    panel->add(textLabel(shop.texts["equip_shop"], 28, {.color = {153, 56, 0}}), {.at = {221, 431}});
    panel->add(textLabel(shop.texts["consume_shop"], 28, {.color = {70, 70, 170}}), {.at = {221, 274}});
    // In the puzzle a dark sheet at z 2 dims the equipment, over the menu at z 1 and under the
    // cursor at z 3.
    if (consumables == ItemList::Puzzle) {
        panel->add(make<ColorLayer>(kBlack, 150, kEquipmentBand), {.at = kEquipmentBandCorner, .z = 2});
    }

    itemMenu = panel->add(make<Menu>(), {.z = 1});
    for (int i = 0; i < rules::itemsIn(ItemList::Equipment); ++i) addSlot({ItemList::Equipment, i}, slotPlace(i, 357));
    for (int i = 0; i < kConsumableSlots; ++i) {
        if (i < rules::itemsIn(consumables)) {
            addSlot({consumables, i}, slotPlace(i, 200));
        } else {
            panel->add(make<Sprite>("item_box.png"), {.at = slotPlace(i, 200)});
        }
    }
    // Starts on the first consumable, to agree with the initial selectedItem.
    cursor = panel->add(make<Sprite>("soul_st.png"), {.at = slotPlace(0, 200), .scale = kCursorScale, .z = 3});
}

void ShopItemLayer::addSlot(ItemId item, Point at) {
    // The handler copies item and at, so it does not depend on the slots vector, whose elements
    // may move as it grows.
    auto* button =
        itemMenu->add(stillButton(pictureOf(item), [this, item, at] { menuItemShopCallback(item, at); }), {.at = at});
    // Equipment does nothing in the puzzle.
    button->setEnabled(!item.isEquipment() || consumables != ItemList::Puzzle);
    auto* count = button->add(berlinBlackLabel(""), {.at = {95, 80}, .anchor = {1, 0.5f}, .scale = 0.38f, .z = 1});
    // Comes after setEnabled, because showStock reads the button's enabled state.
    showStock(slots.emplace_back(Slot{item, button, count}));
}

// A disabled slot counts as empty, so equipment stays grey in the puzzle however many the player
// owns.
void ShopItemLayer::showStock(const Slot& slot) {
    const int count = slot.button->isEnabled() ? rules::ownedCount(player(), slot.item) : 0;
    slot.button->setColor(count > 0 ? kWhite : Color{180, 180, 180});
    slot.button->setOpacity(count > 0 ? kOpaque : 180);
    // With none owned the label is left untouched, so a new slot shows no number rather than 0.
    if (count == 0) return;
    if (slot.item.isEquipment()) {
        // The glow is a new sprite on each call and belongs to the panel, not to the button.
        auto* glow =
            panel->add(make<Sprite>(pictureOf(slot.item)), {.at = slot.button->position(), .z = 2, .opacity = 150});
        glow->setBlend(Blend::Additive);
        glow->run(forever(sequence(fadeTo(2, 50), fadeTo(2, 150))));
    } else {
        slot.count->setText(std::to_string(count));
    }
}

void ShopItemLayer::addShowcase() {
    add(make<Sprite>("shiningpng.png"), {.at = {705, 397}, .scale = 0.6f})->run(forever(rotateBy(5, 360)));
    // Anchored at the bottom, so pictures of different heights stand on the same line.
    itemPicture = add(make<Sprite>(), {.at = {705, 347}, .anchor = {0.5f, 0}});
    auto* plate = add(make<Sprite>("right_down.png"), {.at = {705, 270}, .anchor = {0.5f, 0}});
    nameLabel = plate->add(textLabel("", consumables == ItemList::Puzzle ? 27 : 30, {.outline = 3}), {.at = {130, 33}});
    descriptionLabel = add(textLabel("", 22, {.wrapWidth = 450}), {.at = {705, 224}});
}

void ShopItemLayer::addBuyButton() {
    const auto makeLook = [this] {
        const TextStyle style{.color = Player::getTextColor(0), .outline = 4, .maxWidth = 130};
        const auto caption = textLabel(shop.texts["buy"], 56, style);
        caption->run(rainbow());
        return buyButtonLook(caption);
    };
    buyMenu = add(make<Menu>());
    buyButton =
        buyMenu->add(growingButton(makeLook, [this] { menuItemBtnCallback(); }), {.at = {705, 111}, .scale = 0.8f});
}

void ShopItemLayer::showSelectedItem() {
    const std::string key = itemKey(selectedItem);
    itemPicture->setPicture(pictureOf(selectedItem));
    setFittedText(*nameLabel, shop.texts[key], nameLabel->fontSize(), 240);
    descriptionLabel->setText(shop.texts[key + "s"]);

    // Only equipment loses its button when there is no room for more. With a full consumable the
    // button stays, and menuItemBtnCallback ignores the press.
    buyButton->setVisible(!selectedItem.isEquipment() || rules::hasRoomFor(player(), selectedItem));
    forEachLook(*buyButton, [this](Node& look) {
        // The icon must agree with the currency that menuItemBtnCallback takes.
        showPrice(look, selectedItem.isEquipment() ? "gem.png" : "gold.png", rules::itemPrice(selectedItem));
    });
}

void ShopItemLayer::menuItemShopCallback(ItemId item, Point at) {
    if (!shop.acceptsInput()) return;
    playSelection();
    selectedItem = item;
    dropMarker(*cursor, at, 1, kCursorScale);
    showSelectedItem();
}

void ShopItemLayer::menuItemBtnCallback() {
    // Room is checked before paying, so a full stock costs nothing.
    if (!shop.acceptsInput() || !rules::hasRoomFor(player(), selectedItem)) return;
    const int price = rules::itemPrice(selectedItem);
    if (selectedItem.isEquipment()) {
        if (!shop.payGems(price)) return;
    } else {
        if (!shop.payGold(price)) return;
        Player::checkAnalystic(0, listNumber(selectedItem.list), selectedItem.index);
    }
    playPurchase();
    // The payment has not been saved yet. The save inside receive stores it together with the
    // item.
    receive(selectedItem);
    showSelectedItem();
}

void ShopItemLayer::receive(ItemId item) {
    rules::addItem(player(), item);
    player().saveGameData();

    const auto slot = std::ranges::find(slots, item, &Slot::item);
    // Prizes from ShopScene::grantItem come through here too, so the item may have no slot. It is
    // already saved by now, and only the display is skipped.
    if (slot == slots.end()) return;
    showStock(*slot);
    panel->add(make<Sprite>(pictureOf(item)), {.at = slot->button->position(), .scale = 1.3f, .z = 5})
        ->run(sequence(together(scaleTo(0.3f, 1), fadeOut(0.3f)), removeSelf()));
}

}  // namespace game
