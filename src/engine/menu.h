// Buttons, and the menus that hand them their touches.
#pragma once

#include "engine/layer.h"

namespace engine {

/// Shows one of its looks and fires when a finger is lifted inside it. It works only as a child of a menu.
class Button : public Node {
public:
    using Callback = std::function<void(Button&)>;

    /// As large as `normal`. A look is placed by its bottom left corner; without `pressed` the normal one stays.
    Button(const Ref<Node>& normal, const Ref<Node>& pressed, Callback callback);
    /// An invisible area.
    Button(Size size, Callback callback);

    Node* normalLook() const { return normal_; }
    Node* pressedLook() const { return pressed_; }
    void setNormalLook(const Ref<Node>& look);
    void setPressedLook(const Ref<Node>& look);
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setPressed(bool pressed);
    void fire();

    /// Both pass on to the looks.
    void setOpacity(int opacity) override;
    void setColor(Color color) override;

private:
    void replaceLook(Ref<Node>& slot, const Ref<Node>& look);
    void showLook();

    Ref<Node> normal_;
    Ref<Node> pressed_;
    Callback callback_;
    bool enabled_ = true;
    bool isPressed_ = false;
};

constexpr int kMenuPriority = -128;

/// A layer of buttons, at (0, 0) unless placed. It swallows the touches that begin on one of them and lets all others
/// pass; a hidden or disabled menu takes none. Where buttons overlap, the one drawn on top wins.
class Menu : public Layer {
public:
    explicit Menu(int priority = kMenuPriority);

    bool isEnabled() const { return isTouchEnabled(); }
    void setEnabled(bool enabled) { setTouchEnabled(enabled); }

    /// Both pass on to the children.
    void setOpacity(int opacity) override;
    void setColor(Color color) override;

    bool wantsTouch(const Touch& touch) override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    Button* buttonAt(Point onScreen) const;
    void hold(Button* button);

    Weak<Button> held_;
    std::optional<int> finger_;
};

}  // namespace engine
