/*
 * Shows the candidates in a scrolling strip and answers with an inventory box, or with nothing
 * when it is closed. A pick takes a press and a release on the same box.
 */
#include "shop/aura_picker.h"

#include "app/screen.h"
#include "shop/aura_widgets.h"
#include "shop/shop_widgets.h"

namespace game {

AuraPicker::AuraPicker(std::vector<int> inventoryBoxes, Answer answer)
    : candidates(std::move(inventoryBoxes)), answer(std::move(answer)) {
    setColor({50, 50, 50});
    auto* panel = add(make<NinePatch>("base_3.png", Size{442, 150}), {.at = kScreenCenter});
    strip = panel->add(make<AuraStrip>(static_cast<int>(candidates.size())), {.at = {4, 20}});
    // Box i of the strip stands for candidates[i], which is how touchEnded() finds its way back to
    // the inventory.
    for (std::size_t i = 0; i < candidates.size(); ++i)
        addCircle(*strip->boxes[i], player().auraInventory[candidates[i]]);
    strip->view->setTouchPriority(touchPriority());
    // A touch that turns into scrolling no longer counts as a press.
    strip->view->onScroll = [this] { pressedBox.reset(); };
    add(make<Menu>())
        ->add(imageButton("cancel_s.png", [this] { menuMixAuraSelectedConfirmCallback(); }), {.at = {701, 395}});
}

void AuraPicker::menuMixAuraSelectedConfirmCallback() {
    playSelection();
    close(std::nullopt);
}

void AuraPicker::touchBegan(const Touch& touch) {
    pressedBox = strip->boxAt(touch.location);
}

void AuraPicker::touchEnded(const Touch& touch) {
    // The first test matters: a press and a release that both miss the boxes would compare as
    // equal.
    if (pressedBox && strip->boxAt(touch.location) == pressedBox) close(candidates[*pressedBox]);
}

void AuraPicker::close(std::optional<int> box) {
    removeFromParent();
    answer(box);
}

}  // namespace game
