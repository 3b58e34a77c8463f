/*
 * Steps one node's actions and timers by the seconds passed, in the order they were added.
 * Stopping only sets a flag, and `sweep` erases the flagged entries, but not while `advance` walks
 * a list. So a callback may stop an entry, even its own, without the loop losing its place.
 */
#include "engine/timeline.h"

#include <algorithm>
#include <utility>

#include "engine/motion.h"

namespace engine {
namespace {

/// Sixty frames of a float's 1/60 must count as a second.
constexpr float kTolerance = 1e-5f;

}  // namespace

void Timeline::run(Action action, int tag) {
    actions_.push_back({std::move(action), tag});
}

void Timeline::stopAction(int tag) {
    for (Running& running : actions_) running.stopped |= running.tag == tag;
    sweep();
}

void Timeline::stopAllActions() {
    for (Running& running : actions_) running.stopped = true;
    sweep();
}

bool Timeline::hasAction(int tag) const {
    return std::ranges::any_of(actions_,
                               [&](const Running& running) { return !running.stopped && running.tag == tag; });
}

bool Timeline::hasActions() const {
    return std::ranges::any_of(actions_, [](const Running& running) { return !running.stopped; });
}

void Timeline::schedule(std::string_view name, std::function<void(float)> tick, float interval, bool once) {
    unschedule(name);
    timers_.push_back({std::string(name), std::move(tick), interval, once});
}

void Timeline::unschedule(std::string_view name) {
    for (Timer& timer : timers_) timer.stopped |= timer.name == name;
    sweep();
}

void Timeline::unscheduleAll() {
    for (Timer& timer : timers_) timer.stopped = true;
    sweep();
}

void Timeline::advanceActions(Node& node, float seconds) {
    advance(actions_, [&](Running& running) {
        if (!std::exchange(running.begun, true)) running.action->begin(node);
        running.elapsed += seconds;
        // The last step plays exactly to the duration: when that is 1 s, an elapsed 1.02 is played
        // as 1.
        const bool finished = running.elapsed + kTolerance >= running.action->duration();
        running.action->playTo({node, running.stopped}, finished ? running.action->duration() : running.elapsed);
        running.stopped |= finished;
    });
}

void Timeline::advanceTimers(float seconds) {
    advance(timers_, [&](Timer& timer) {
        timer.elapsed += seconds;
        if (timer.elapsed + kTolerance < timer.interval) return;
        // With an interval of zero the timer ticks on each call and gets the time since the last.
        const float passed = timer.interval > 0 ? timer.interval : timer.elapsed;
        // One tick a call at most. With an interval of 0.5 and 1.8 elapsed, 1.3 is left over but
        // only 0.5 kept: the next call ticks again, yet a long stall brings no flood.
        timer.elapsed = std::min(timer.elapsed - passed, timer.interval);
        // Set before the tick, so that a timer which unschedules itself there stays stopped.
        timer.stopped = timer.once;
        timer.tick(passed);
    });
}

template <class Entry, class Step>
void Timeline::advance(std::list<Entry>& entries, Step step) {
    advancing_ = true;
    auto entry = entries.begin();
    // Counted beforehand, so what a step adds at the end waits for the next call.
    for (std::size_t left = entries.size(); left > 0; --left, ++entry) {
        if (!entry->stopped) step(*entry);
    }
    advancing_ = false;
    sweep();
}

void Timeline::sweep() {
    if (advancing_) return;
    actions_.remove_if([](const Running& running) { return running.stopped; });
    timers_.remove_if([](const Timer& timer) { return timer.stopped; });
}

}  // namespace engine
