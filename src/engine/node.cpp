/*
 * Keeps the tree of nodes and carries joining, leaving, placing and drawing through it. A node
 * added under a running parent enters at once with its whole branch; removal undoes this and then
 * stops the branch's actions and timers. Children are sorted lazily: changes only mark the order
 * as stale, and sortChildren restores it before a walk or search. Places on screen come from
 * chaining a node's transform with those of its ancestors.
 */
#include "engine/node.h"

#include <algorithm>
#include <tuple>

#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/grid_effect.h"
#include "engine/timeline.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // Others may still hold a child, so its pointer to this parent must not outlive the parent.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

void Node::attach(Node* child, const Placement& placement) {
    static std::uint64_t arrivals = 0;

    // Leaving the old parent also ends the actions and timers of the child's branch.
    if (child->parent_) child->removeFromParent();
    if (placement.at) child->setPosition(*placement.at);
    if (placement.anchor) child->setAnchor(*placement.anchor);
    if (placement.scale) child->setScale(*placement.scale);
    if (placement.z) child->setZ(*placement.z);
    if (placement.tag) child->setTag(*placement.tag);
    if (placement.opacity) child->setOpacity(*placement.opacity);
    if (placement.color) child->setColor(*placement.color);
    if (placement.visible) child->setVisible(*placement.visible);

    child->parent_ = this;
    child->arrival_ = ++arrivals;
    // The newcomer has the highest arrival number, so it is out of order only behind a greater z:
    // after z 0 and 2, a 1 spoils the order and another 2 does not.
    if (!children_.empty() && children_.back()->z_ > child->z_) childrenSorted_ = false;
    children_.emplace_back(child);
    if (running_) child->enter();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Must come before the erasure, which may drop the last reference to this node.
    director().keepUntilFrameEnds(this);
    std::erase_if(std::exchange(parent_, nullptr)->children_,
                  [this](const Ref<Node>& child) { return child.get() == this; });
    exit();
    // After exit, so that whatever onExit started is stopped as well.
    stopBranch();
}

void Node::removeChild(int tag) {
    if (Node* found = findChild(tag)) found->removeFromParent();
}

// Reads children_ afresh each time, so a child that an onExit adds meanwhile goes too.
void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

std::vector<Ref<Node>> Node::children() const {
    sortChildren();
    return children_;
}

Node* Node::findChild(int tag) const {
    sortChildren();
    const auto found = std::ranges::find(children_, tag, [](const Ref<Node>& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
    if (z == z_) return;
    z_ = z;
    if (parent_) parent_->childrenSorted_ = false;
}

void Node::sortChildren() const {
    if (std::exchange(childrenSorted_, true)) return;
    // The sort is not stable, so arrival_ decides between children of equal z.
    std::ranges::sort(children_, {}, [](const Ref<Node>& child) { return std::tuple(child->z_, child->arrival_); });
}

void Node::enter() {
    if (std::exchange(running_, true)) return;
    if (timeline_) director().enlist(*this);
    for (const Ref<Node>& child : children()) {
        // An onEnter may have changed the tree since the copy was made: skip children that have
        // moved away, and all of them once this node has left.
        if (child->parent_ == this && running_) child->enter();
    }
    onEnter();
}

void Node::exit() {
    if (!std::exchange(running_, false)) return;
    onExit();
    for (const Ref<Node>& child : children()) child->exit();
}

void Node::stopBranch() {
    stopAllActions();
    unscheduleAll();
    for (const Ref<Node>& child : children()) child->stopBranch();
}

Transform Node::toParentTransform() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        const float sine = std::sin(toRadians(rotation_));
        const float cosine = std::cos(toRadians(rotation_));
        transform = {Point{cosine, -sine} * scale_.x, Point{sine, cosine} * scale_.y, {}};
    }
    const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // Makes the anchor point land on position_, or on position_ plus the pivot for a node placed
    // by its corner. With size 100 by 50, anchor 0.5, scale 2 and position (200, 100), the pivot
    // (50, 25) turns into (100, 50), so the origin is (100, 50), or (150, 75) by the corner.
    transform.origin = position_ + (placedByCorner_ ? pivot : Point{}) - transform.turn(pivot);
    return transform;
}

Transform Node::toScreenTransform() const {
    return parent_ ? parent_->toScreenTransform() * toParentTransform() : toParentTransform();
}

Rect Node::boundingBox() const {
    return toParentTransform().bounds({{}, size_});
}

Point Node::toScreen(Point local) const {
    return toScreenTransform().apply(local);
}

Point Node::toLocal(Point onScreen) const {
    return toScreenTransform().inverse().apply(onScreen);
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

bool Node::isUnclippedAt(Point onScreen) const {
    if (clip_ && !clip_->contains(toLocal(onScreen))) return false;
    return !parent_ || parent_->isUnclippedAt(onScreen);
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, kOpaque);
}

void Node::setGridEffect(std::unique_ptr<GridEffect> effect) {
    gridEffect_ = std::move(effect);
}

void Node::clearGridEffect() {
    gridEffect_.reset();
}

Timeline& Node::timeline() {
    if (!timeline_) timeline_ = std::make_unique<Timeline>();
    // Outside the running scene the node is not enlisted yet; enter does that when it joins.
    if (running_) director().enlist(*this);
    return *timeline_;
}

void Node::run(Action action, int tag) {
    timeline().run(std::move(action), tag);
}

void Node::after(float seconds, std::function<void()> callback, int tag) {
    run(sequence(wait(seconds), call(std::move(callback))), tag);
}

void Node::stopAction(int tag) {
    if (timeline_) timeline_->stopAction(tag);
}

void Node::stopAllActions() {
    if (timeline_) timeline_->stopAllActions();
}

bool Node::hasAction(int tag) const {
    return timeline_ && timeline_->hasAction(tag);
}

bool Node::hasActions() const {
    return timeline_ && timeline_->hasActions();
}

void Node::schedule(std::string_view name, std::function<void(float)> tick, float interval) {
    timeline().schedule(name, std::move(tick), interval, false);
}

void Node::scheduleOnce(std::string_view name, float delay, std::function<void()> callback) {
    timeline().schedule(
        name, [callback = std::move(callback)](float) { callback(); }, delay, true);
}

void Node::unschedule(std::string_view name) {
    if (timeline_) timeline_->unschedule(name);
}

void Node::unscheduleAll() {
    if (timeline_) timeline_->unscheduleAll();
}

// Walks children_ itself, not a copy, so the visitor must not add or remove nodes along the way.
void Node::forEachShown(const std::function<void(Node&)>& visitor) {
    if (!visible_) return;
    sortChildren();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->forEachShown(visitor);
    visitor(*this);
    for (; child != children_.end(); ++child) (*child)->forEachShown(visitor);
}

void Node::visit(Canvas& canvas, const Transform& parentToScreen) {
    if (!visible_) return;
    const Transform toScreen = parentToScreen * toParentTransform();
    if (clip_) canvas.pushClip(toScreen.bounds(*clip_));
    if (gridEffect_) {
        canvas.drawThroughGrid(*gridEffect_, [&] { drawBranch(canvas, toScreen); });
    } else {
        drawBranch(canvas, toScreen);
    }
    if (clip_) canvas.popClip();
}

void Node::drawBranch(Canvas& canvas, const Transform& toScreen) {
    sortChildren();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(canvas, toScreen);
    // Full transparency skips this node's own drawing, but its children are still drawn.
    if (opacity_ > 0) draw(canvas, toScreen);
    for (; child != children_.end(); ++child) (*child)->visit(canvas, toScreen);
}

Ref<Scene> sceneOf(const Ref<Node>& content) {
    auto scene = make<Scene>();
    scene->add(content);
    return scene;
}

}  // namespace engine
