// The hero tab's right panel: the aura slots, the inventory, and moving auras between them.
#include "app/screen.h"
#include "shop/aura_widgets.h"
#include "shop/hero_stat_row.h"
#include "shop/shop_hero_layer.h"
#include "shop/shop_scene.h"
#include "shop/shop_widgets.h"

namespace game {
namespace {

constexpr int kLockTag = 3;
constexpr int kMarkTag = 4;
constexpr Point kBoxMiddle{50, 50};
constexpr float kMarkScale = 0.84f;

// Added hidden to each slot and each inventory box. The functions below look it up by tag without
// a null check, so a box without one can't be passed to them.
void addMark(Node& box) {
    box.add(make<Sprite>("soul_st.png"),
            {.at = kBoxMiddle, .scale = kMarkScale, .z = 1, .tag = kMarkTag, .visible = false});
}

/// Says that its aura is the selected one.
void dropMark(Node& box) {
    Node* mark = box.child(kMarkTag);
    mark->setVisible(true);
    dropMarker(*mark, kBoxMiddle, 1, kMarkScale);
}

/// Says that the selected aura may go there.
void blinkMark(Node& box) {
    box.child(kMarkTag)->run(forever(sequence(show(), wait(0.4f), hide(), wait(0.4f))));
}

void hideMark(Node& box) {
    // Stopping the actions can leave a mark halfway through a blink or a drop, so its visibility,
    // opacity and scale are put back for the next use.
    Node* mark = box.child(kMarkTag);
    mark->stopAllActions();
    mark->setVisible(false);
    mark->setOpacity(kOpaque);
    mark->setScale(kMarkScale);
}

std::string effectText(const Texts& texts, rules::AuraId aura) {
    const int type = rules::auraTypeOf(aura);
    const std::string& before = texts[formatted("circle_%ds", type)];
    const std::string& after = texts[formatted("circle_%dss", type)];
    // Mana is a plain amount, the other types are percentages: a figure of 15 reads "15" for mana
    // and "15%" otherwise. %g drops needless zeros, so 2.5 stays 2.5 and 3.0 becomes 3.
    return formatted(type == rules::AuraMana ? "%s%g%s" : "%s%g%%%s", before, rules::auraFigure(aura), after);
}

}  // namespace

void ShopHeroLayer::addAuraPanel() {
    auraPanel = add(make<NinePatch>("base_3.png", Size{442, 470}), {.at = {707, 258}});
    auraPanel->add(make<Sprite>("hero_right_up.png"), {.at = {221, 385}});
    auraPanel->add(textLabel(shop.texts["aura_select"], 28, {.outline = 3}), {.at = {221, 449}});
    // Slots and inventory must exist before refreshAuras draws into them, and the cover is added
    // last so that it lies over what it hides.
    addSlots();
    addInventory();
    addStatRow(*auraPanel, rules::HeroStatAura, 160);
    addWorkshopButtons();
    refreshAuras();
    if (!usesAuras) coverAurasForPuzzle();
}

void ShopHeroLayer::addSlots() {
    slotMenu = auraPanel->add(make<Menu>(), {.z = 1});
    for (int slot = 0; slot < rules::kAuraSlotCount; ++slot) {
        // Slots 0 and 1 come to x 168.5 and 273.5, evenly about the panel's middle at 221.
        slots[slot] = slotMenu->add(stillButton("item_box.png", [this, slot] { menuAuraSelectedCallback(slot); }),
                                    {.at = {168.5f + 105 * slot, 380}});
        slots[slot]->add(make<Sprite>("lock.png"), {.at = kBoxMiddle, .scale = 0.8f, .tag = kLockTag});
        addMark(*slots[slot]);
    }
}

void ShopHeroLayer::addInventory() {
    inventory = auraPanel->add(make<AuraStrip>(rules::kAuraBoxCount), {.at = {4, 210}});
    for (Sprite* box : inventory->boxes) addMark(*box);
    inventory->view->onScroll = [this] { inventoryScrolled(); };

    // The arrows' first state is set by hand, since inventoryScrolled corrects them only when the
    // strip reports a scroll.
    leftArrow = auraPanel->add(make<Sprite>("item_sam.png"), {.at = {0, 265}, .z = 10, .visible = false});
    rightArrow = auraPanel->add(make<Sprite>("item_sam.png"), {.at = {442, 265}, .z = 10, .visible = usesAuras});
    rightArrow->setFlippedX(true);
}

void ShopHeroLayer::addWorkshopButtons() {
    workshopMenu = auraPanel->add(make<Menu>(), {.z = 1});
    const auto addButton = [this](std::string_view key, float x, ButtonHandler handler) {
        return workshopMenu->add(captionButton("hero_button.png", shop.texts[key], 29, {.outline = 3}, handler),
                                 {.at = {x, kWorkshopY}});
    };
    makeButton = addButton("aura_make", 113.5f, [this] { menuMakeAuraCallback(); });
    addButton("aura_mix", 328.5f, [this] { menuMixAuraCallback(); });
    // menuMakeAuraCallback ends this hop and sets the button back to its height.
    if (usesAuras) hopIfTicketsSuffice(*makeButton, 5);
}

void ShopHeroLayer::coverAurasForPuzzle() {
    inventory->view->setTouchEnabled(false);
    auraPanel->add(make<ColorLayer>(Color{50, 50, 50}, 200, auraPanel->size()), {.z = 1});
    // A fresh strip from y 115 to 205, centred on the aura stat's row at 160. That row has z 3, so
    // it stays above both covers.
    auraPanel->add(make<NinePatch>("base_3.png", Size{442, 90}), {.at = {0, 115}, .anchor = {0, 0}, .z = 1});
}

void ShopHeroLayer::refreshAuras() {
    for (int slot = 0; slot < rules::kAuraSlotCount; ++slot) {
        addCircle(*slots[slot], player().auraSlots[slot]);
        slots[slot]->child(kLockTag)->setVisible(player().auraSlots[slot] == rules::kLockedAuraSlot);
    }
    for (int box = 0; box < rules::kAuraBoxCount; ++box) addCircle(*inventory->boxes[box], player().auraInventory[box]);
}

bool ShopHeroLayer::wantsTouch(const Touch& /*touch*/) {
    // setMenusEnabled switches statMenu along with the tab, so its state also tells whether a
    // window is open or the tab is off.
    return usesAuras && statMenu->isEnabled() && shop.acceptsInput();
}

void ShopHeroLayer::touchBegan(const Touch& touch) {
    const std::optional<int> box = inventory->boxAt(touch.location);
    // With a slot selected any box will do, even an empty one. Otherwise the box must hold an aura
    // and not be the selected one: pressing box 3 while it is selected counts as no use and clears
    // the selection.
    const bool isOfUse = box && (selectedSlot || (box != selectedBox && rules::isAura(player().auraInventory[*box])));
    if (isOfUse) {
        pressedBox = box;
    } else {
        clearSelection();
    }
}

void ShopHeroLayer::touchEnded(const Touch& touch) {
    // The press is forgotten before anything else, so no early return can leave it behind. Input
    // is asked about again because it may have been locked since the finger came down.
    const std::optional<int> box = std::exchange(pressedBox, std::nullopt);
    if (!box || !shop.acceptsInput()) return;
    if (inventory->boxAt(touch.location) != box) return clearSelection();
    if (selectedSlot) return exchange(*selectedSlot, *box);
    selectBox(*box);
}

void ShopHeroLayer::touchCancelled(const Touch& /*touch*/) {
    pressedBox.reset();
}

void ShopHeroLayer::inventoryScrolled() {
    // A slot selected with no box pressed outlives the scroll, so the player can look for a box
    // further along. In the other cases everything is cleared, a selected slot too.
    if (pressedBox || selectedBox) clearSelection();
    leftArrow->setVisible(inventory->hasMoreToTheLeft());
    rightArrow->setVisible(inventory->hasMoreToTheRight());
}

void ShopHeroLayer::menuAuraSelectedCallback(int slot) {
    if (!shop.acceptsInput()) return;
    playClick();
    const rules::AuraId worn = player().auraSlots[slot];
    // Checked first, so a locked slot makes the offer even while a box is selected and is never a
    // target for exchange. An empty slot does nothing unless a box is selected.
    if (worn == rules::kLockedAuraSlot) {
        const Texts& texts = shop.texts;
        showToast(shop, formatted(texts["warning_slot"], rules::kAuraSlotPrice), texts["cancel"], texts["confirm"],
                  this);
    } else if (selectedBox) {
        exchange(slot, *selectedBox);
    } else if (rules::isAura(worn) && slot != selectedSlot) {
        selectSlot(slot);
    }
}

void ShopHeroLayer::clickedButtonAtIndex(ToastBox& /*box*/, int index) {
    // The index is tested before payGems, so declining costs nothing. The first locked slot is
    // opened, whichever was pressed; one must still be locked, as the search result is used
    // unchecked.
    if (index != ShopScene::kConfirmButton || !shop.payGems(rules::kAuraSlotPrice)) return;
    *std::ranges::find(player().auraSlots, rules::kLockedAuraSlot) = rules::kNoAura;
    player().saveGameData();
    refreshAuras();
    // Selecting the box again makes the newly opened slot blink with the others.
    if (selectedBox) selectBox(*selectedBox);
}

void ShopHeroLayer::selectSlot(int slot) {
    clearSelection();
    selectedSlot = slot;
    dropMark(*slots[slot]);
    for (Sprite* box : inventory->boxes) blinkMark(*box);
    showAuraDetailPopup(player().auraSlots[slot]);
}

// The number is taken by value because clearSelection empties selectedBox, from which it may have
// come. Clearing first also removes the old popup and keeps a slot and a box from being selected
// together.
void ShopHeroLayer::selectBox(int box) {
    clearSelection();
    selectedBox = box;
    dropMark(*inventory->boxes[box]);
    for (int slot = 0; slot < rules::kAuraSlotCount; ++slot) {
        if (player().auraSlots[slot] != rules::kLockedAuraSlot) blinkMark(*slots[slot]);
    }
    showAuraDetailPopup(player().auraInventory[box]);
}

void ShopHeroLayer::exchange(int slot, int box) {
    // A refused exchange keeps the selection, so the player can pick another place at once.
    if (!rules::exchangeAura(player(), slot, box)) return shop.warningMessage(shop.texts["warning_sameaura"]);
    player().saveGameData();
    refreshAuras();
    clearSelection();
}

void ShopHeroLayer::clearSelection() {
    selectedSlot = selectedBox = pressedBox = std::nullopt;
    for (Button* slot : slots) hideMark(*slot);
    for (Sprite* box : inventory->boxes) hideMark(*box);
    // The popup and the aura stat's row replace each other, so without a popup the row is already
    // showing.
    if (!detailPopup) return;
    std::exchange(detailPopup, nullptr)->removeFromParent();
    statRows[rules::HeroStatAura]->setVisible(true);
}

void ShopHeroLayer::showAuraDetailPopup(rules::AuraId aura) {
    // It takes the place of that row.
    statRows[rules::HeroStatAura]->setVisible(false);
    // Callers clear the selection first. A popup still open here would lose its only pointer and
    // stay on the panel.
    detailPopup = auraPanel->add(make<NinePatch>("base_1.png", Size{442, 80}), {.at = {221, 180}, .z = 10});
    detailPopup->add(auraTitle(shop.texts, aura, 28, 418), {.at = {12, 55}, .anchor = {0, 0.5f}});
    detailPopup->add(textLabel(effectText(shop.texts, aura), 22, {.color = kBlack, .maxWidth = 418}),
                     {.at = {12, 22}, .anchor = {0, 0.5f}});
}

}  // namespace game
