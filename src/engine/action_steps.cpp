// The actions that change a node.

#include <algorithm>

#include "engine/motion.h"
#include "engine/sprite.h"

namespace engine {
namespace {

/// Exactly `to` at 1, which `from + (to - from) * t` is not.
float mix(float from, float to, float t) {
    // Beyond 1 it carries on in the same direction, which lets eases overshoot: from 0 to 100 at
    // 1.1 gives about 110.
    return from * (1 - t) + to * t;
}

Point mix(Point from, Point to, float t) {
    return from * (1 - t) + to * t;
}

int mixChannel(int from, int to, float t) {
    // An overshooting ease would leave the channel's range: 0 to 255 at 1.1 gives about 280, which
    // is held at 255.
    return std::clamp(static_cast<int>(std::lround(mix(static_cast<float>(from), static_cast<float>(to), t))), 0, 255);
}

Point hop(float height, int jumps, float t) {
    // Each jump is a parabola that peaks at `height` half-way. With two jumps, t = 0.25 gives
    // phase 0.5, the first peak. At t = 1 the phase is 0, so the hop adds nothing to the landing
    // point.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, 4 * height * phase * (1 - phase)};
}

Stepper scaling(Point from, Point to) {
    return [=](Node& node, float t) { node.setScale(mix(from.x, to.x, t), mix(from.y, to.y, t)); };
}

Stepper turning(float from, float by) {
    return [=](Node& node, float t) { node.setRotation(from + by * t); };
}

Stepper fading(int from, int to) {
    return [=](Node& node, float t) { node.setOpacity(mixChannel(from, to, t)); };
}

Stepper filling(float from, float to) {
    return [=](Node& node, float t) {
        // On a node of another kind this does nothing.
        if (auto* timer = dynamic_cast<ProgressTimer*>(&node)) timer->setPercent(mix(from, to, t));
    };
}

}  // namespace

Action tween(float seconds, Stepper step) {
    // Every beginning hands out a new copy of `step`, so state kept inside it starts afresh in
    // each run.
    return change(seconds, [step = std::move(step)](Node&) { return step; });
}

Action call(std::function<void(Node&)> callback) {
    // With no length, the callback gets its one call at share 1.
    return tween(0, [callback = std::move(callback)](Node& node, float) { callback(node); });
}

Action call(std::function<void()> callback) {
    return tween(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

Action removeSelf() {
    return call([](Node& node) { node.removeFromParent(); });
}

Action show() {
    return call([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return call([](Node& node) { node.setVisible(false); });
}

Action place(Point position) {
    // A move without length goes straight to its end.
    return moveTo(0, position);
}

Action wait(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action moveTo(float seconds, Point position) {
    return jumpTo(seconds, position, 0);
}

Action moveBy(float seconds, Point offset) {
    return jumpBy(seconds, offset, 0);
}

Action jumpTo(float seconds, Point position, float height, int jumps) {
    return change(seconds, [=](Node& begun) -> Stepper {
        // The start is taken when the action begins, so in a sequence it is where the step before
        // left the node.
        return [=, from = begun.position()](Node& node, float t) {
            node.setPosition(mix(from, position, t) + hop(height, jumps, t));
        };
    });
}

Action jumpBy(float seconds, Point offset, float height, int jumps) {
    return change(seconds, [=](Node& begun) -> Stepper {
        return [=, base = begun.position(), lastSet = begun.position()](Node& node, float t) mutable {
            // Whatever moved the node since the last step is added to the base. If this set x to 5
            // of 10 and something else moved it to 8, the base grows by 3 and the end becomes 13.
            base += node.position() - lastSet;
            lastSet = base + offset * t + hop(height, jumps, t);
            node.setPosition(lastSet);
        };
    });
}

Action bezierTo(float seconds, Point control1, Point control2, Point end) {
    return change(seconds, [=](Node& begun) -> Stepper {
        return [=, start = begun.position()](Node& node, float t) {
            // Builds the curve by repeated mixing: three points between the four given, two
            // between those, then one. At 0 that is the start, at 1 the end.
            const Point middle = mix(control1, control2, t);
            node.setPosition(mix(mix(mix(start, control1, t), middle, t), mix(middle, mix(control2, end, t), t), t));
        };
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, [=](Node& node) { return scaling({node.scaleX(), node.scaleY()}, {scaleX, scaleY}); });
}

Action rotateTo(float seconds, float degrees) {
    return change(seconds, [=](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the node
        // turns forward and ends at 370, the same direction as 10.
        return turning(node.rotation(), std::remainder(degrees - node.rotation(), 360.0f));
    });
}

Action rotateBy(float seconds, float degrees) {
    return change(seconds, [=](Node& node) { return turning(node.rotation(), degrees); });
}

Action fadeTo(float seconds, int opacity) {
    // The opacity is read at the beginning, so a fade that follows an interrupted one goes on
    // without a jump.
    return change(seconds, [=](Node& node) { return fading(node.opacity(), opacity); });
}

Action fadeIn(float seconds) {
    // The start is fixed, so nothing needs to be read from the node.
    return tween(seconds, fading(0, kOpaque));
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color to) {
    return change(seconds, [=](Node& begun) -> Stepper {
        return [=, from = begun.color()](Node& node, float t) {
            node.setColor({mixChannel(from.r, to.r, t), mixChannel(from.g, to.g, t), mixChannel(from.b, to.b, t)});
        };
    });
}

Action blink(float seconds, int times) {
    return tween(seconds, [=](Node& node, float t) {
        // Each blink is hidden in its first half and visible in its second. The end needs its own
        // test, because there the remainder is 0 and would hide the node.
        node.setVisible(t >= 1 || std::fmod(t * static_cast<float>(times), 1.0f) >= 0.5f);
    });
}

Action animate(const Animation& animation) {
    // Without frames there would be no last index to hold on to below.
    if (animation.frames.empty()) return wait(0);

    const auto count = static_cast<float>(animation.frames.size());
    // Copies and rounds of the action share one list, which does not depend on the caller's
    // animation staying alive.
    const auto frames = std::make_shared<const std::vector<PictureRef>>(animation.frames);
    Action once = tween(count * animation.frameSeconds, [frames, count](Node& node, float t) {
        // With four frames, t = 1 gives 4, which is held at the last index, 3. Overshoot in either
        // direction is held too.
        const PictureRef& frame = (*frames)[static_cast<std::size_t>(std::clamp(t * count, 0.0f, count - 1))];
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // A frame usually lasts several updates, so the picture is set only when it differs.
        if (sprite && sprite->picture() != frame) sprite->setPicture(frame);
    });
    if (animation.loops == Animation::kForever) return forever(std::move(once));
    return animation.loops == 1 ? once : repeat(animation.loops, std::move(once));
}

Action animate(std::string_view name) {
    return animate(animations().get(name));
}

Action progressFromTo(float seconds, float from, float to) {
    return tween(seconds, filling(from, to));
}

}  // namespace engine
