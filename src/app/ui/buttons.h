// The game's buttons. They grow around their centre while pressed, and like all buttons they live in a `Menu`.
//
//     menu->add(imageButton("cancel.png", [this] { close(); }), {.at = {918, 598}});
#pragma once

#include <functional>
#include <string_view>

#include "app/ui/labels.h"

namespace game {

/// What a button does: a function of the button, or of nothing.
struct ButtonHandler : Button::Callback {
    ButtonHandler(std::invocable<Button&> auto handler) : Button::Callback(std::move(handler)) {}
    ButtonHandler(std::invocable<> auto handler)
        : Button::Callback([handler = std::move(handler)](Button&) { handler(); }) {}
};

/// `makeLook` is called twice, for the normal look and for the pressed one.
[[nodiscard]] Ref<Button> growingButton(const std::function<Ref<Node>()>& makeLook, ButtonHandler handler);

[[nodiscard]] Ref<Button> imageButton(std::string_view picture, ButtonHandler handler);

/// With a centred caption. Unless the style has a limit of its own, it keeps 10 px from either edge.
[[nodiscard]] Ref<Button> captionButton(std::string_view picture, std::string_view caption, float fontSize,
                                        TextStyle style, ButtonHandler handler);

/// A button that looks the same while pressed.
[[nodiscard]] Ref<Button> stillButton(std::string_view picture, ButtonHandler handler);

/// The look of the large button that spends gold or gems: the caption above what `showPrice` fills in.
[[nodiscard]] Ref<Node> buyButtonLook(const Ref<Node>& caption);
void showPrice(Node& look, std::string_view currencyPicture, int price);

/// A switch and its caption are grey while it is off.
void showSwitch(Button& button, Node& caption, bool isOn);

/// How much a large button grows; the others grow by a tenth.
constexpr float kGentlePress = 1.05f;
void setPressedScale(Button& button, float scale);

/// Calls `change` with each of the button's looks: to add an icon or a price to both, say.
void forEachLook(Button& button, const std::function<void(Node&)>& change);

}  // namespace game
