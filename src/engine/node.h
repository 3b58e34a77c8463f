// The scene graph. A node owns its children, has a place in its parent, and runs actions and timers while it is part of
// the running scene.
//
// A child's position counts from its parent's bottom left corner. Children are drawn by z, equal z in order of adding,
// negative z behind the parent. Opacity and colour do not pass to children.
//
// A removed node stays alive until the frame ends, so any callback may remove its node, its parent or its scene. A
// plain pointer to a node is good for as long as the node is in the tree; to hold on beyond that, use `Ref` or `Weak`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

class Canvas;
class GridEffect;
class Timeline;

constexpr int kNoTag = -1;

/// A point that may be left out, and may be written `{x, y}`.
struct OptionalPoint : std::optional<Point> {
    constexpr OptionalPoint() = default;
    constexpr OptionalPoint(Point point) : optional(point) {}
    constexpr OptionalPoint(Number auto x, Number auto y) : optional(Point{x, y}) {}
};

/// How a child starts out: `add(icon, {.at = {30, 615}, .scale = 0.7f, .z = 2})`. What is left out stays as it is.
struct Placement {
    OptionalPoint at;
    OptionalPoint anchor;
    std::optional<float> scale;
    std::optional<int> z;
    std::optional<int> tag;
    std::optional<int> opacity;
    std::optional<Color> color;
    std::optional<bool> visible;
};

class Node : public RefCounted {
public:
    Node();
    ~Node() override;

    // The tree

    template <class T>
    T* add(const Ref<T>& child, const Placement& placement = {}) {
        attach(child.get(), placement);
        return child.get();
    }
    /// Takes the node out of the tree and stops its and its descendants' actions and timers. Harmless when repeated.
    void removeFromParent();
    /// Removes the first child with that tag, if there is one.
    void removeChild(int tag);
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// A copy, in drawing order, so that the tree may change while it is walked.
    std::vector<Ref<Node>> children() const;
    /// The first child with that tag; null when there is none or it is no `T`.
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    /// Whether the node is part of the running scene.
    bool isRunning() const { return running_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    void setZ(int z);

    // Its place

    Point position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Point position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    /// The point that the node is placed by, turned and scaled about, as a share of its size.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }

    /// Before scaling.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size) { size_ = size; }

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }

    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    /// The upright rectangle that the node covers in its parent.
    Rect boundingBox() const;
    Transform toParentTransform() const;
    Transform toScreenTransform() const;
    Point toScreen(Point local) const;
    Point toLocal(Point onScreen) const;

    // Its look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so are all its ancestors.
    bool isShown() const;
    /// Whether no ancestor clips that point of the screen away.
    bool isUnclippedAt(Point onScreen) const;

    int opacity() const { return opacity_; }
    virtual void setOpacity(int opacity);
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }
    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

    /// Draws the node and its children only inside a rectangle of its own coordinates.
    void setClip(Rect local) { clip_ = local; }

    void setGridEffect(std::unique_ptr<GridEffect> effect);
    void clearGridEffect();

    // Actions and timers. They wait until the node is in the running scene and end when it is removed, so a callback
    // may capture the node, and its ancestors, by plain pointer.

    void run(Action action, int tag = kNoTag);
    /// Short for running `sequence(wait(seconds), call(callback))`.
    void after(float seconds, std::function<void()> callback, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    bool hasActions() const;

    /// Calls `tick` with the game time passed, every frame or every `interval` seconds, after that frame's actions.
    /// Replaces a timer of the same name.
    void schedule(std::string_view name, std::function<void(float)> tick, float interval = 0);
    void scheduleOnce(std::string_view name, float delay, std::function<void()> callback);
    void unschedule(std::string_view name);
    void unscheduleAll();

    /// Holds this node's actions and timers, those started later included; its children's go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Calls `visitor` for this node and its descendants in drawing order, leaving out hidden branches.
    void forEachShown(const std::function<void(Node&)>& visitor);
    /// Draws the node and its children.
    void visit(Canvas& canvas, const Transform& parentToScreen);

protected:
    /// The node has joined, or has left, the running scene.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// Draws the node itself, in its own coordinates.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toScreen*/) {}

    /// Layers are placed by their corner, yet scaled about their anchor.
    void placeByCorner() { placedByCorner_ = true; }

private:
    friend class Director;

    void attach(Node* child, const Placement& placement);
    Node* findChild(int tag) const;
    void sortChildren() const;
    void drawBranch(Canvas& canvas, const Transform& toScreen);
    void enter();
    void exit();
    void stopBranch();
    Timeline& timeline();

    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    mutable bool childrenSorted_ = true;
    int z_ = 0;
    std::uint64_t arrival_ = 0;
    int tag_ = kNoTag;

    Point position_;
    Point anchor_;
    Point scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    bool placedByCorner_ = false;

    bool visible_ = true;
    int opacity_ = kOpaque;
    Color color_;
    Blend blend_ = Blend::Normal;
    std::optional<Rect> clip_;
    std::unique_ptr<GridEffect> gridEffect_;

    bool running_ = false;
    bool paused_ = false;
    bool enlisted_ = false;
    std::unique_ptr<Timeline> timeline_;
};

/// The root of what is on screen.
class Scene : public Node {
public:
    Scene() { setSize(kScreen); }
};

/// A scene that holds just that node.
Ref<Scene> sceneOf(const Ref<Node>& content);

}  // namespace engine
