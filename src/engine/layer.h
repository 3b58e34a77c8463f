// Screen-sized nodes that can take touches and the back key.
#pragma once

#include "engine/node.h"

namespace engine {

struct Touch {
    int id = 0;      ///< The lowest number that no other finger had when it came down.
    Point location;  ///< On the design screen.
    Point previous;
    Point start;
};

/// A new touch is offered to every shown, touch-enabled layer: lower priority numbers first, and of equals the one
/// drawn on top first, until one swallows it. Those that took it follow it to its end. One that has been disabled
/// meanwhile hears of no more moves, and of the end as a cancellation.
class Layer : public Node {
public:
    Layer();

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    int touchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority) { touchPriority_ = priority; }
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    virtual bool wantsTouch(const Touch& /*touch*/) { return true; }
    virtual void touchBegan(const Touch& /*touch*/) {}
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(const Touch& /*touch*/) {}

    /// Every shown layer that enabled the key hears it, in drawing order.
    bool isBackKeyEnabled() const { return backKeyEnabled_; }
    void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }
    virtual void backKeyPressed() {}

private:
    bool touchEnabled_ = false;
    bool swallowsTouches_ = false;
    bool backKeyEnabled_ = false;
    int touchPriority_ = 0;
};

/// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color, int opacity = kOpaque, Size size = kScreen);

protected:
    void draw(Canvas& canvas, const Transform& toScreen) override;
};

}  // namespace engine
