/*
 * Lays the packages out as a row of cards, each with a price button, over a dimmed screen. The
 * constructor locks the input, and both the cancel button and a choice release it through close().
 */
#include "shop/exchange_window.h"

#include "app/screen.h"
#include "shop/shop_scene.h"
#include "shop/shop_widgets.h"

namespace game {
namespace {

Ref<Node> offerCard(std::string_view picture, int amount) {
    auto card = make<NinePatch>("base_1.png", Size{150, 220});
    auto* display = card->add(make<NinePatch>("base_4.png", Size{145, 140}), {.at = {75, 76.5f}, .anchor = {0.5f, 0}});
    display->add(make<Sprite>(picture), {.at = {72.5f, 80}});
    // Shrinks long amounts to stay inside the frame.
    fitInto(*display->add(berlinBlackLabel(formatted("x%d", amount)), {.at = {72.5f, 30}}), {135, 35});
    return card;
}

}  // namespace

ExchangeWindow::ExchangeWindow(const rules::GemPackages& packages, std::string_view picture, std::string_view caption,
                               const Choice& onChosen)
    : TouchBlocker(kDim, ShopScene::kOverlayPriority) {
    player().inputLocked = true;
    auto* menu = add(make<Menu>(ShopScene::kOverlayPriority), {.z = 1});
    menu->add(imageButton("cancel.png", [this] { menuToastBackCallback(); }), {.at = {910, 590}, .scale = 1.2f});

    // The cards are 150 wide and 156 apart, so six of them have their middles at 90 to 870.
    int x = 90;
    for (const rules::GemPackage package : packages) {
        // Copies the package and the handler, since the button is pressed long after the
        // constructor's arguments are gone.
        const auto choose = [this, package, onChosen] {
            close();
            onChosen(package);
        };
        add(offerCard(picture, package.amount), {.at = {x, 300}});
        menu->add(priceButton(caption, "gem.png", 0.6f, package.gems, choose), {.at = {x, 230}});
        x += 156;
    }
}

void ExchangeWindow::menuToastBackCallback() {
    playClick();
    close();
}

void ExchangeWindow::close() {
    player().inputLocked = false;
    removeFromParent();
}

}  // namespace game
