/*
 * Builds the shop's small buttons, plays its sounds and handles its selection marker and fitted
 * labels. The functions keep no state and do not call one another. The two button builders hand
 * back a button that the caller still has to place.
 */
#include "shop/shop_widgets.h"

#include "app/ui/sounds.h"

namespace game {

Ref<Button> helpButton(ButtonHandler handler) {
    auto button = imageButton("help_button.png", std::move(handler));
    button->run(forever(sequence(wait(3), rotateBy(1, 360))));
    return button;
}

Ref<Button> priceButton(std::string_view caption, std::string_view icon, float iconScale, int price,
                        ButtonHandler handler) {
    auto button = imageButton("hero_up.png", std::move(handler));
    forEachLook(*button, [&](Node& look) {
        look.add(textLabel(caption, 25, {.outline = 3, .maxWidth = 118}), {.at = {70.5f, 47}});
        look.add(make<Sprite>(icon), {.at = {27, 18}, .scale = iconScale});
        fitInto(*look.add(berlinBlackLabel(std::to_string(price)), {.at = {126, 21}, .anchor = {1, 0.5f}}), {84, 35});
    });
    return button;
}

void playSelection() {
    playEffectIfEnabled("snd_btn_click2.mp3");
}

void playPurchase() {
    playEffectIfEnabled("snd_btn_level.mp3");
}

void dropMarker(Node& marker, Point at, float from, float to) {
    // Ends a drop still running from an earlier choice, which would otherwise go on changing the
    // marker's opacity and scale.
    marker.stopAllActions();
    marker.setPosition(at);
    marker.setScale(from);
    marker.run(together(fadeIn(0.2f), scaleTo(0.2f, to)));
}

void setFittedText(TextLabel& label, std::string_view text, float fontSize, float maxWidth) {
    // The full size is restored before measuring, so an earlier shrink does not linger. At size
    // 26, a text 1040 wide with 520 allowed ends at 13.
    label.setFontSize(fontSize);
    label.setText(text);
    if (label.width() > maxWidth) label.setFontSize(fontSize * maxWidth / label.width());
}

}  // namespace game
