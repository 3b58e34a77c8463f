/*
 * Moves a content node behind a clipped window. Touches shift the content at once and add up the
 * distance dragged; `glide`, scheduled by the constructor, turns that into a speed while the
 * finger is down. Once it lifts, the same function lets the content coast and pulls it back from
 * beyond its ends.
 */
#include "engine/scroll_view.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kDragThreshold = 10;  // Points that a finger may stray and still be tapping.
constexpr float kResistance = 0.4f;   // How much of a drag counts beyond an end.
constexpr float kFriction = 3;        // Decay rates, for each second.
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpringRate = 14;
constexpr float kRestingSpeed = 15;  // Points a second.
constexpr float kTopSpeed = 4000;

}  // namespace

ScrollView::ScrollView(Size viewSize, Direction direction) : content_(add(make<Node>())), direction_(direction) {
    setViewSize(viewSize);
    setContentSize(viewSize);
    setTouchEnabled(true);
    schedule("glide", [this](float seconds) { glide(seconds); });
}

void ScrollView::setViewSize(Size size) {
    setSize(size);
    setClip({{}, size});
}

// The offset is not clamped: one beyond an end is drawn back by `glide` in the following frames.
void ScrollView::setOffset(Point offset) {
    velocity_ = 0;
    content_->setPosition(offset);
    if (onScroll) onScroll();
}

// With a view 300 high and content 1000 high, y becomes -700, which puts the content's top at the
// view's top.
void ScrollView::scrollToTop() {
    setOffset({offset().x, height() - content_->height()});
}

bool ScrollView::wantsTouch(const Touch& touch) {
    return !finger_ && isUnclippedAt(touch.location);
}

void ScrollView::touchBegan(const Touch& touch) {
    finger_ = touch.id;
    velocity_ = 0;
}

void ScrollView::touchMoved(const Touch& touch) {
    // Until dragging starts, distance is measured from the first touch, so the content then
    // catches up: moves of 6 and 6 shift it by nothing, then by 12.
    const Point from = dragging_ ? touch.previous : touch.start;
    float distance = along(toLocal(touch.location) - toLocal(from));
    if (!dragging_ && std::abs(distance) < kDragThreshold) return;
    dragging_ = true;
    // Equal signs mean that the content is beyond an end and moving further out. At an overshoot
    // of 20, a drag of 10 counts as 4, but one of -10 counts fully.
    if (overshoot() * distance > 0) distance *= kResistance;
    draggedThisFrame_ += distance;
    shift(distance);
}

void ScrollView::touchEnded(const Touch& touch) {
    touchCancelled(touch);
}

void ScrollView::touchCancelled(const Touch& /*touch*/) {
    finger_.reset();
    dragging_ = false;
}

float ScrollView::along(Point point) const {
    return direction_ == Direction::Horizontal ? point.x : point.y;
}

/// How far the content is beyond its nearer end. Content that doesn't fill the view rests at the left, or at the top.
float ScrollView::overshoot() const {
    const float slack = along({width() - content_->width(), height() - content_->height()});
    // For a height of 300 and content of 1000, offsets from -700 to 0 are in range. Content of 200
    // gives only 100, which is the top; horizontally it would give only 0, the left.
    const float lowest = direction_ == Direction::Horizontal ? std::min(slack, 0.0f) : slack;
    return along(offset()) - std::clamp(along(offset()), lowest, std::max(lowest, 0.0f));
}

// Unlike `setOffset`, leaves the velocity alone, so that `glide` can use it.
void ScrollView::shift(float distance) {
    content_->setPosition(offset() + (direction_ == Direction::Horizontal ? Point{distance, 0} : Point{0, distance}));
    if (onScroll) onScroll();
}

void ScrollView::glide(float seconds) {
    const float dragged = std::exchange(draggedThisFrame_, 0);
    if (finger_) {
        // Averaging with the former speed smooths uneven frames. A finger that rests halves the
        // speed each frame, so little glide is left when it lifts.
        if (seconds > 0) velocity_ = std::clamp((velocity_ + dragged / seconds) / 2, -kTopSpeed, kTopSpeed);
        return;
    }
    const float beyond = overshoot();
    velocity_ *= std::exp(-(beyond == 0 ? kFriction : kFrictionBeyondEnd) * seconds);
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
    // The exponential makes the pull independent of the frame rate. The last half point is taken
    // in one step, as the decay alone would never finish.
    const float springBack = std::abs(beyond) < 0.5f ? beyond : beyond * (1 - std::exp(-kSpringRate * seconds));
    if (velocity_ != 0 || beyond != 0) shift(velocity_ * seconds - springBack);
}

ScrollView* enclosingScrollView(const Node& node) {
    for (Node* above = node.parent(); above; above = above->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(above)) return view;
    }
    return nullptr;
}

}  // namespace engine
