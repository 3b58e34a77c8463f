/*
 * Builds buttons from one or two looks, which are separate nodes for the normal and the pressed
 * state. The growing kinds all go through growingButton, which makes both looks and enlarges the
 * pressed one. Whatever is added to a button later, such as a caption or a price, has to be put on
 * each look, which is what forEachLook is for.
 */
#include "app/ui/buttons.h"

namespace game {
namespace {

constexpr float kPressedScale = 1.1f;
constexpr float kCaptionMargin = 10;
constexpr Color kSwitchedOff{166, 166, 166};

enum BuyButtonTag { kPriceTag = 3, kCurrencyTag };

}  // namespace

Ref<Button> growingButton(const std::function<Ref<Node>()>& makeLook, ButtonHandler handler) {
    const Ref<Node> normal = makeLook();
    const Ref<Node> pressed = makeLook();
    auto button = make<Button>(normal, pressed, Button::Callback(std::move(handler)));
    setPressedScale(*button, kPressedScale);
    return button;
}

Ref<Node> buyButtonLook(const Ref<Node>& caption) {
    auto look = make<NinePatch>("main_start.png", Size{320, 126}, 20);
    look->add(caption, {.at = {160, 82}});
    look->add(make<Sprite>(), {.at = {113, 34}, .scale = 0.8f, .tag = kCurrencyTag});
    // Anchored at its right edge, so a longer price grows to the left, towards the currency
    // picture.
    scaleToHeight(*look->add(berlinBlackLabel("0"), {.at = {232, 36}, .anchor = {1, 0.5f}, .tag = kPriceTag}), 40);
    return look;
}

// Finds its targets by tag, so the look must come from buyButtonLook. It fills one look only; a
// button with two needs a call for each.
void showPrice(Node& look, std::string_view currencyPicture, int price) {
    look.child<Label>(kPriceTag)->setText(std::to_string(price));
    look.child<Sprite>(kCurrencyTag)->setPicture(currencyPicture);
}

void showSwitch(Button& button, Node& caption, bool isOn) {
    button.setColor(isOn ? kWhite : kSwitchedOff);
    caption.setColor(button.color());
}

void setPressedScale(Button& button, float scale) {
    button.pressedLook()->setScale(scale);
    // Shifts the look back by half of its growth to keep the centre in place. At a width of 100
    // and a scale of 1.1 it starts at -5 and ends at 105.
    button.pressedLook()->setPosition(button.size().center() * (1 - scale));
}

Ref<Button> imageButton(std::string_view picture, ButtonHandler handler) {
    return growingButton([&] { return make<Sprite>(picture); }, std::move(handler));
}

Ref<Button> captionButton(std::string_view picture, std::string_view caption, float fontSize, TextStyle style,
                          ButtonHandler handler) {
    auto button = imageButton(picture, std::move(handler));
    // Zero stands for no limit. A picture 200 wide then leaves 200 - 2 * 10 = 180 for the caption.
    if (style.maxWidth == 0) style.maxWidth = button->width() - 2 * kCaptionMargin;
    forEachLook(*button,
                [&](Node& look) { look.add(textLabel(caption, fontSize, style), {.at = look.size().center()}); });
    return button;
}

Ref<Button> stillButton(std::string_view picture, ButtonHandler handler) {
    return make<Button>(make<Sprite>(picture), nullptr, Button::Callback(std::move(handler)));
}

void forEachLook(Button& button, const std::function<void(Node&)>& change) {
    for (Node* look : {button.normalLook(), button.pressedLook()}) {
        // A still button is made without a pressed look, so there is nothing to change there.
        if (look) change(*look);
    }
}

}  // namespace game
