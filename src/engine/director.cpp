/*
 * Takes the game through a frame: a waiting scene comes on, scheduled ticks run, nodes advance,
 * the fade moves on, and removed nodes are released last. replaceScene just notes the new scene,
 * and the next update switches to it; until the change and its fade are over, new touches and the
 * back key are ignored. Nodes with work stand in busy_, and those that drop out pass through
 * removed_, so that dropping them destroys nothing while the list is being walked.
 */
#include "engine/director.h"

#include "engine/canvas.h"
#include "engine/timeline.h"
#include "engine/touch_dispatcher.h"

namespace engine {

Director::Director() : touches_(std::make_unique<TouchDispatcher>()) {}

Director::~Director() = default;

void Director::replaceScene(Ref<Scene> scene, float fadeSeconds) {
    if (!scene) return;
    if (next_) {
        // The scene that was waiting gives way before it was ever entered, so its branch is
        // stopped without an exit.
        next_->stopBranch();
        keepUntilFrameEnds(next_);
    }
    next_ = std::move(scene);
    nextFadeSeconds_ = fadeSeconds;
}

void Director::stopLoop() {
    touches_->cancelAll();
    looping_ = false;
}

void Director::schedule(std::string_view name, std::function<void()> tick) {
    ticks_.insert_or_assign(std::string(name), std::move(tick));
}

void Director::unschedule(std::string_view name) {
    if (const auto found = ticks_.find(name); found != ticks_.end()) ticks_.erase(found);
}

void Director::update(float realSeconds) {
    if (!looping_) return;
    if (next_) switchScene();
    runTicks();
    // The time scale applies to nodes alone. At a scale of 2, a frame of 0.1 seconds moves them on
    // by 0.2 and the fade by 0.1.
    advanceNodes(realSeconds * timeScale_);
    advanceFade(realSeconds);
    releaseRemoved();
}

void Director::draw(Canvas& canvas) {
    Scene* shown = fade_ && fade_->leaving ? fade_->leaving : scene_;
    if (shown) shown->visit(canvas, {});
    if (!fade_) return;
    // Rises from 0 to 1 at half time and falls back. In a fade of 2 seconds it is 0.5 after 0.5
    // seconds, 1 after 1 and 0.5 again after 1.5; the scenes change places at the darkest moment,
    // when advanceFade drops the leaving one.
    const float darkness = 1 - std::abs(2 * fade_->elapsed / fade_->seconds - 1);
    canvas.fill({{}, kScreen}, {}, {kBlack, static_cast<int>(darkness * kOpaque)});
}

void Director::touch(TouchPhase phase, std::int64_t finger, Point location) {
    if (!takesInput()) return touches_->cancel(finger);
    switch (phase) {
        case TouchPhase::Began: return touches_->begin(*scene_, finger, location);
        case TouchPhase::Moved: return touches_->move(finger, location);
        case TouchPhase::Ended: return touches_->end(finger, location);
        case TouchPhase::Cancelled: return touches_->cancel(finger);
    }
}

void Director::cancelTouches() {
    touches_->cancelAll();
}

void Director::backKey() {
    if (!takesInput()) return;
    for (const Ref<Layer>& layer : shownLayers(*scene_)) {
        // Asked again for each layer, because a handler may change the scene, stop the loop or
        // take another layer off.
        if (takesInput() && layer->isRunning() && layer->isBackKeyEnabled()) layer->backKeyPressed();
    }
}

void Director::closeScenes() {
    leaveScene();
    if (next_) next_->stopBranch();
    next_ = nullptr;
    fade_.reset();
    busy_.clear();
    releaseRemoved();
}

bool Director::takesInput() const {
    return scene_ && looping_ && !ended_ && !isChangingScene();
}

void Director::enlist(Node& node) {
    // The flag keeps a node from standing in busy_ twice, which would advance it twice a frame.
    if (!std::exchange(node.enlisted_, true)) busy_.emplace_back(&node);
}

// The list is moved out before it is cleared, so nodes added by destructors go into a fresh one,
// which the next round takes.
void Director::releaseRemoved() {
    // A destructor may remove further nodes.
    while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

Ref<Scene> Director::leaveScene() {
    // scene_ is already null while the old scene exits, so nothing it calls finds it running or
    // gets input to it.
    Ref<Scene> left = std::exchange(scene_, nullptr);
    if (left) {
        left->exit();
        left->stopBranch();
    }
    touches_->cancelAll();
    return left;
}

void Director::switchScene() {
    Ref<Scene> left = leaveScene();
    // A scene that never came out of the dark must not flash up on its way out.
    if (fade_ && fade_->leaving) left = fade_->leaving;
    fade_.reset();
    // A fade has a time above 0, which draw relies on when it divides by it.
    if (nextFadeSeconds_ > 0) fade_ = Fade{left, nextFadeSeconds_};
    // next_ is emptied before the scene enters, so a replaceScene called from there waits for the
    // next frame.
    scene_ = std::exchange(next_, nullptr);
    scene_->enter();
}

void Director::advanceFade(float seconds) {
    if (!fade_) return;
    fade_->elapsed += seconds;
    if (fade_->elapsed >= fade_->seconds / 2) fade_->leaving = nullptr;
    if (fade_->elapsed >= fade_->seconds) fade_.reset();
}

void Director::runTicks() {
    // Runs over a copy, since a tick may schedule or unschedule others. One removed by an earlier
    // tick is skipped, and a new name first runs in the next frame.
    for (const auto& [name, tick] : decltype(ticks_)(ticks_)) {
        if (isScheduled(name)) tick();
    }
}

void Director::advanceNodes(float seconds) {
    // By index: callbacks enlist further nodes, whose turn comes in the next frame.
    const std::size_t count = busy_.size();
    const auto goesOn = [](const Node& node) { return node.running_ && !node.paused_; };
    for (std::size_t i = 0; i < count; ++i) {
        // Callbacks may make busy_ grow and move its Refs, but the node they point to stays where
        // it is.
        if (Node& node = *busy_[i]; goesOn(node)) node.timeline_->advanceActions(node, seconds);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (Node& node = *busy_[i]; goesOn(node)) node.timeline_->advanceTimers(seconds);
    }
    std::erase_if(busy_, [this](const Ref<Node>& node) {
        // A paused node keeps its place as long as it is running and has work; one that is
        // enlisted again later goes to the end.
        node->enlisted_ = node->running_ && !node->timeline_->empty();
        if (!node->enlisted_) keepUntilFrameEnds(node);
        return !node->enlisted_;
    });
}

}  // namespace engine
