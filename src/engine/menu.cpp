/*
 * Turns the touches of one finger at a time into button presses. The menu looks up the button
 * under the finger, keeps it held while the finger stays on it, and fires it when the finger is
 * lifted there. Holding switches the button between its looks, which are children of it and take
 * turns by visibility.
 */
#include "engine/menu.h"

#include "engine/scroll_view.h"

namespace engine {

Button::Button(Size size, Callback callback) : callback_(std::move(callback)) {
    setSize(size);
    setAnchor({0.5, 0.5});
}

Button::Button(const Ref<Node>& normal, const Ref<Node>& pressed, Callback callback)
    : Button(Size{}, std::move(callback)) {
    setNormalLook(normal);
    setPressedLook(pressed);
}

void Button::setNormalLook(const Ref<Node>& look) {
    // Without a look the button keeps its size, and with it the area that takes touches.
    if (look) setSize(look->size());
    replaceLook(normal_, look);
}

void Button::setPressedLook(const Ref<Node>& look) {
    replaceLook(pressed_, look);
}

void Button::replaceLook(Ref<Node>& slot, const Ref<Node>& look) {
    if (slot) slot->removeFromParent();
    slot = look;
    // Behind whatever has been put on the button itself.
    if (look) add(look, {.anchor = {0, 0}, .z = -1});
    showLook();
}

void Button::showLook() {
    Node* shown = normal_;
    if (isPressed_ && pressed_) shown = pressed_;
    for (Node* look : {normal_.get(), pressed_.get()}) {
        if (look) look->setVisible(look == shown);
    }
}

void Button::setPressed(bool pressed) {
    isPressed_ = pressed;
    showLook();
}

void Button::fire() {
    // A copy, since the callback may replace itself.
    if (const Callback callback = callback_; enabled_ && callback) callback(*this);
}

void Button::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (Node* look : {normal_.get(), pressed_.get()}) {
        if (look) look->setOpacity(opacity);
    }
}

void Button::setColor(Color color) {
    Node::setColor(color);
    for (Node* look : {normal_.get(), pressed_.get()}) {
        if (look) look->setColor(color);
    }
}

Menu::Menu(int priority) {
    setTouchEnabled(true);
    setTouchPriority(priority);
    setSwallowsTouches(true);
}

void Menu::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (const Ref<Node>& child : children()) child->setOpacity(opacity);
}

void Menu::setColor(Color color) {
    Node::setColor(color);
    for (const Ref<Node>& child : children()) child->setColor(color);
}

bool Menu::wantsTouch(const Touch& touch) {
    return buttonAt(touch.location) != nullptr;
}

void Menu::touchBegan(const Touch& touch) {
    // A second finger is swallowed, and otherwise ignored.
    if (finger_) return;
    finger_ = touch.id;
    hold(buttonAt(touch.location));
}

void Menu::touchMoved(const Touch& touch) {
    // An empty finger_ differs from any id, so moves are also ignored while no finger is followed.
    if (finger_ != touch.id) return;
    const ScrollView* view = enclosingScrollView(*this);
    // While the view around the menu is being dragged no button is held, so a finger lifted then
    // fires nothing.
    hold(view && view->isDragging() ? nullptr : buttonAt(touch.location));
}

void Menu::touchEnded(const Touch& touch) {
    if (finger_ != touch.id) return;
    // Read first, because touchCancelled empties held_. The finger and the pressed look are given
    // up before the callback runs, so that it finds the menu ready for a new touch.
    Button* button = held_;
    touchCancelled(touch);
    if (button && button == buttonAt(touch.location)) button->fire();
}

void Menu::touchCancelled(const Touch& touch) {
    if (finger_ != touch.id) return;
    finger_.reset();
    hold(nullptr);
}

// Tests upright bounding boxes in the menu's own coordinates. Children come in drawing order, so
// the last match is the one on top.
Button* Menu::buttonAt(Point onScreen) const {
    if (!isShown() || !isUnclippedAt(onScreen)) return nullptr;
    const Point local = toLocal(onScreen);
    Button* topmost = nullptr;
    for (const Ref<Node>& child : children()) {
        auto* button = dynamic_cast<Button*>(child.get());
        if (button && button->isVisible() && button->isEnabled() && button->boundingBox().contains(local))
            topmost = button;
    }
    return topmost;
}

void Menu::hold(Button* button) {
    if (held_) held_->setPressed(false);
    held_ = button;
    if (held_) held_->setPressed(true);
}

}  // namespace engine
