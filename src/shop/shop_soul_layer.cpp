// What the soul tab's two panels have in common.
#include "shop/shop_soul_layer.h"

#include "app/screen.h"
#include "shop/shop_scene.h"
#include "shop/shop_widgets.h"

namespace game {
namespace {

/// On both looks of a buy button.
constexpr int kPriceTag = 3;

}  // namespace

ShopSoulLayer::ShopSoulLayer(ShopScene& shop) : ShopTabLayer(shop) {
    addPanel("spawn_levelup", {480, 387}, 190, 482);
    addPanel("element_levelup", {480, 140}, 200, 240);
    // Must exist before addElements, which puts its tiles and its buy button into this menu.
    buttons = add(make<Menu>(), {.z = 1});
    addLines();
    addElements();
}

void ShopSoulLayer::addPanel(std::string_view titleKey, Point at, float height, float titleY) {
    add(make<NinePatch>("base_3.png", Size{795, height}), {.at = at});
    add(textLabel(shop.texts[titleKey], 30, {.outline = 4}), {.at = {at.x, titleY}});
}

// The button starts hidden, and showPrice reveals it once there is a price. Each look gets a price
// label of its own under kPriceTag, by which showPrice finds it.
Button* ShopSoulLayer::addBuyButton(Point at, ButtonHandler handler) {
    auto* button = buttons->add(imageButton("soul_up.png", std::move(handler)), {.at = at, .visible = false});
    forEachLook(*button, [this](Node& look) {
        const TextStyle style{.color = Player::getAuraColor(2), .outline = 4, .maxWidth = 80};
        look.add(textLabel(shop.texts["levelup"], 31, style), {.at = {50, 23}});
        look.add(make<Sprite>("gold.png"), {.at = {112, 22}, .scale = 0.8f});
        // Anchored at its right end, so a longer price grows to the left, towards the coin.
        look.add(berlinBlackLabel(""), {.at = {240, 24}, .anchor = {1, 0.5f}, .tag = kPriceTag});
    });
    return button;
}

TextLabel* ShopSoulLayer::addDetailLine(float y) {
    return add(textLabel("", 25, {.outline = 3}), {.at = {105, y}, .anchor = {0, 0.5f}});
}

// Returns only the number's label. The caption never changes, so callers need not keep it.
Label* ShopSoulLayer::addLevelLabel(Button& button, std::string_view level, float captionX, float levelX) {
    scaleToHeight(*button.add(berlinBlackLabel("Lv."), {.at = {captionX, 92}, .z = 2}), 25);
    auto* label = button.add(berlinBlackLabel(level), {.at = {levelX, 95}, .z = 2});
    scaleToHeight(*label, 35);
    return label;
}

void ShopSoulLayer::showDetail(TextLabel& line, std::string_view text, float fontSize, float maxWidth) {
    setFittedText(line, text, fontSize, maxWidth);
    // Ends a running fade or rainbow before the new fade. Actions that should last must therefore
    // be started after this call, as refreshElementDetail does.
    line.stopAllActions();
    line.run(fadeIn(0.2f));
}

void ShopSoulLayer::showPrice(Button& buyButton, std::optional<int> price) {
    buyButton.setVisible(price.has_value());
    // The hidden button keeps its old number, which is replaced before it is next shown.
    if (!price) return;
    forEachLook(buyButton, [&](Node& look) {
        // The label is used without a test, so the button must come from addBuyButton.
        Label& label = *look.child<Label>(kPriceTag);
        label.setText(std::to_string(*price));
        // Fitted after each change of text, as the width depends on the digits.
        fitInto(label, {110, 39});
    });
}

// The caller passes the new level as text, so the profile must be raised first.
void ShopSoulLayer::celebrate(const Tile& tile, std::string_view picture, std::string_view level) {
    playPurchase();
    add(make<Sprite>(picture), {.at = tile.button->position(), .scale = 2, .z = 100})
        ->run(sequence(together(fadeOut(0.3f), scaleTo(0.3f, 1)), removeSelf()));
    tile.level->setText(level);
    // Blinking works by hiding the label, so an earlier blink that was cut short must not leave it
    // hidden.
    tile.level->setVisible(true);
    tile.level->stopAllActions();
    // Waits for the 0.3 seconds in which the picture shrinks onto the tile.
    tile.level->run(sequence(wait(0.3f), blink(0.6f, 3)));
}

}  // namespace game
