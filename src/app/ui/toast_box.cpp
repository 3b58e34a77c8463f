/*
 * Builds a modal box whose window grows with its message, and reports the button pressed to a
 * delegate. The constructor locks the player's input and only an answer unlocks it, so a box must
 * not be removed in another way while the lock matters.
 */
#include "app/ui/toast_box.h"

#include <algorithm>

#include "app/player.h"
#include "app/ui/buttons.h"
#include "app/ui/sounds.h"

namespace game {
namespace {

/// Ahead of every screen's menus. Shade and buttons share it, so that of two boxes only the upper one can be answered.
constexpr int kToastPriority = -141;
constexpr int kToastZ = 100;
constexpr float kMessageWidth = 600;
/// The window's height without its message.
constexpr float kFrameHeight = 131;
/// Clear of the rivets on the buttons' ends.
constexpr float kCaptionWidth = 166;

Ref<TextLabel> messageLabel(std::string_view message) {
    constexpr float kFontSize = 30;
    auto label = textLabel(message, kFontSize);
    // The message is first measured on one line, and wrapped only if that is wider than 600. The
    // height limit leaves room for the frame, so the window stays within the screen.
    if (label->width() <= kMessageWidth) return label;
    return textLabel(message, kFontSize, {.wrapWidth = kMessageWidth, .maxHeight = kScreen.height - kFrameHeight});
}

}  // namespace

ToastBox::ToastBox(std::string_view message, std::string_view caption0, std::string_view caption1)
    : TouchBlocker(kDim, kToastPriority) {
    player().inputLocked = true;
    const bool hasTwoButtons = !caption1.empty();

    const auto label = messageLabel(message);
    // The minimum width makes room for the buttons: a message 300 wide would ask for 360, but two
    // buttons raise it to 462.
    const Size size{std::max(label->width() + 60, hasTwoButtons ? 462.0f : 256.0f), label->height() + kFrameHeight};
    auto* window = add(make<NinePatch>("base_4.png", size), {.at = kScreenCenter, .scale = 0.5f});
    window->run(ease(Ease::BackOut, scaleTo(0.3f, 1)));
    window->add(label, {.at = {size.width / 2, size.height - label->height() / 2 - 17}});

    auto* menu = window->add(make<Menu>(kToastPriority));
    const auto addButton = [&](int index, std::string_view caption, float x) {
        menu->add(captionButton("hero_button.png", caption, 33, {.maxWidth = kCaptionWidth},
                                [this, index] { menuButtonCallback(index); }),
                  {.at = {x, 55.5f}, .tag = index});
    };
    // The first caption goes to the right. In a window 462 wide the two centres are at 344 and
    // 118.
    addButton(0, caption0, hasTwoButtons ? size.width - 118 : size.width / 2);
    if (hasTwoButtons) addButton(1, caption1, 118);
}

void ToastBox::menuButtonCallback(int index) {
    // While notifications are pending a press does nothing, and the box stays open.
    if (player().notificationCount > 0) return;
    playClick();
    // Unlocked before the delegate is called, since the delegate may open another box, whose lock
    // would otherwise be undone here.
    player().inputLocked = false;
    if (delegate) delegate->clickedButtonAtIndex(*this, index);
    removeFromParent();
}

ToastBox* showToast(Node& parent, std::string_view message, std::string_view caption0, std::string_view caption1,
                    ToastBoxDelegate* delegate, int tag) {
    // The delegate is set after construction, which is early enough because it is first used when
    // a button is pressed.
    auto* box = parent.add(make<ToastBox>(message, caption0, caption1), {.z = kToastZ, .tag = tag});
    box->delegate = delegate;
    return box;
}

}  // namespace game
