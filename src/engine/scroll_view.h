// A window onto a larger content that follows the finger, glides on and springs back at its ends.
#pragma once

#include "engine/layer.h"

namespace engine {

/// Placed by its bottom left corner. It swallows no touch, and buttons inside it can be dragged as well as pressed.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical };

    ScrollView(Size viewSize, Direction direction);

    /// The node to add things to. Its position is the offset: (0, 0) shows its bottom left corner.
    Node* content() const { return content_; }
    /// The window's size. The content keeps its offset.
    void setViewSize(Size size);
    void setContentSize(Size size) { content_->setSize(size); }
    Point offset() const { return content_->position(); }
    void setOffset(Point offset);
    void scrollToTop();

    bool isDragging() const { return dragging_; }

    /// Called whenever the offset has changed.
    std::function<void()> onScroll;

    bool wantsTouch(const Touch& touch) override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    float along(Point point) const;
    float overshoot() const;
    void shift(float distance);
    void glide(float seconds);

    Node* content_;
    Direction direction_;
    std::optional<int> finger_;
    bool dragging_ = false;
    float draggedThisFrame_ = 0;
    float velocity_ = 0;
};

/// The nearest scroll view above that node, or null.
ScrollView* enclosingScrollView(const Node& node);

}  // namespace engine
