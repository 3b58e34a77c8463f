// The actions that put other actions together, and the eases.

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/motion.h"

namespace engine {
namespace {

// Infinity compares greater than any elapsed time, so an endless action never counts as finished.
constexpr double kEndless = std::numeric_limits<double>::infinity();

// Gives each kind of motion a `clone` through its own copy constructor, which is what copying an
// `Action` relies on. `Self` must be the class that derives from it.
template <class Self>
class Copyable : public Motion {
public:
    using Motion::Motion;
    std::unique_ptr<Motion> clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

// A change whose starting point is read when it begins, not when it is built. Each `begin` makes a
// new stepper, so a repeated change starts from wherever the node is by then.
class Change : public Copyable<Change> {
public:
    Change(float seconds, std::function<Stepper(Node&)> begin)
        : Copyable(std::max(0.0f, seconds)), begin_(std::move(begin)) {}

    void begin(Node& node) override { step_ = begin_(node); }
    void playTo(Playback playback, double seconds) override {
        // A change without length goes straight to its end, which also avoids dividing by zero.
        // Under an overshooting ease the share can leave the range 0 to 1.
        step_(playback.node, duration() > 0 ? static_cast<float>(seconds / duration()) : 1);
    }

private:
    std::function<Stepper(Node&)> begin_;
    Stepper step_;
};

/// Plays its steps one after the other, a number of rounds.
class Chain : public Copyable<Chain> {
public:
    // The base is built before `steps` is moved away, so it may still measure them; the members
    // after `steps_` must use `steps_`. Endless is handled first, since zero length times infinity
    // is not a number. The step count is a double so that it can be infinite too: three steps in
    // two rounds make 6.
    Chain(std::vector<Action> steps, double rounds)
        : Copyable(rounds == kEndless ? kEndless
                   : rounds > 0       ? roundLength(steps) * rounds
                                      : 0),
          steps_(std::move(steps)),
          stepCount_(steps_.empty() ? 0 : rounds * static_cast<double>(steps_.size())),
          spinsOnTheSpot_(rounds == kEndless && roundLength(steps_) == 0) {}

    // Clears all progress, so a chain inside a repeated action can start over.
    void begin(Node& /*node*/) override {
        stepsDone_ = 0;
        stepStart_ = 0;
        stepBegun_ = false;
    }

    // One call may finish several steps. With steps of 0.1 and 0.5 seconds, a first call at 0.25
    // ends the first step at 0.1, begins the second and plays it to 0.15.
    void playTo(Playback playback, double seconds) override {
        // At the end all remaining steps are completed outright, so rounding in the summed
        // `stepStart_` cannot leave the last one short.
        const bool finishing = seconds >= duration();
        while (static_cast<double>(stepsDone_) < stepCount_) {
            Action& step = steps_[stepsDone_ % steps_.size()];
            // After a stop, steps that take time are not started; instant ones still pass.
            if (playback.stopped && step->duration() > 0) return;
            // A step begins only when its turn comes, so it sees the node as the steps before left
            // it.
            if (!std::exchange(stepBegun_, true)) step->begin(playback.node);

            if (!finishing && seconds - stepStart_ < step->duration())
                return step->playTo(playback, seconds - stepStart_);
            // A finished step gets exactly its own length and so reaches its end value, however
            // late the frame is.
            step->playTo(playback, step->duration());
            stepStart_ += step->duration();
            stepBegun_ = false;
            ++stepsDone_;
            // Without this, endless instant rounds would never leave the loop.
            if (stepsDone_ % steps_.size() == 0 && (spinsOnTheSpot_ || playback.stopped)) return;
        }
    }

private:
    static double roundLength(const std::vector<Action>& steps) {
        double length = 0;
        for (const Action& step : steps) length += step->duration();
        return length;
    }

    std::vector<Action> steps_;
    double stepCount_;
    bool spinsOnTheSpot_;  // Endless rounds that take no time get one round a frame.
    std::size_t stepsDone_ = 0;
    double stepStart_ = 0;
    bool stepBegun_ = false;
};

// All parts begin at the same moment, so each reads the node before any of them has changed it.
class Together : public Copyable<Together> {
public:
    explicit Together(std::vector<Action> parts) : Copyable(longest(parts)), parts_(std::move(parts)) {}

    void begin(Node& node) override {
        finished_.assign(parts_.size(), false);
        for (Action& part : parts_) part->begin(node);
    }

    void playTo(Playback playback, double seconds) override {
        for (std::size_t i = 0; i < parts_.size() && !playback.stopped; ++i) {
            const double length = parts_[i]->duration();
            const bool lastsToTheEnd = length > 0 && length == duration();  // Then it follows an overshooting ease too.
            if (finished_[i]) continue;
            // With parts of 0.2 and 0.5 seconds, a call at 0.3 plays the short part to 0.2 and
            // closes it; later calls skip it. An instant part thus runs just once.
            finished_[i] = !lastsToTheEnd && seconds >= length;
            parts_[i]->playTo(playback, finished_[i] ? length : seconds);
        }
    }

private:
    static double longest(const std::vector<Action>& parts) {
        double length = 0;
        for (const Action& part : parts) length = std::max(length, part->duration());
        return length;
    }

    std::vector<Action> parts_;
    std::vector<bool> finished_;
};

double backIn(double t) {
    constexpr double kPullBack = 1.7;
    return t * t * ((kPullBack + 1) * t - kPullBack);
}

/// A dropped ball: the fall, then three bounces, each half as long as the one before.
double bounceOut(double t) {
    constexpr double kFalls = 2.75;  // The whole, in lengths of the first fall.
    double time = t * kFalls + 1;    // As if the ball had been thrown up first.
    double halfBounce = 1;
    // At t = 1 the time is 3.75; the loop takes off 2, 1 and 0.5, leaving 0.25 with a half bounce
    // of 0.125, and the result is 1. The second condition stops it after the third bounce.
    while (time > 2 * halfBounce && halfBounce > 0.2) {
        time -= 2 * halfBounce;
        halfBounce /= 2;
    }
    return 1 - time * (2 * halfBounce - time);
}

double curveAt(Ease curve, double t) {
    constexpr double kSwingLength = 0.3;
    switch (curve) {
        // 1023 is 2 to the 10th less 1, so the curve runs exactly from 0 to 1.
        case Ease::ExponentialIn: return (std::exp2(10 * t) - 1) / 1023;
        // The "Out" curves of this kind are their "In" curve turned round: time runs backwards and
        // the result is taken from 1.
        case Ease::ExponentialOut: return 1 - curveAt(Ease::ExponentialIn, 1 - t);
        case Ease::BackIn: return backIn(t);
        case Ease::BackOut: return 1 - backIn(1 - t);
        // Ends only close to 1, which does no harm because `Eased` drops the curve at the end.
        case Ease::ElasticOut: return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kSwingLength);
        case Ease::BounceIn: return 1 - bounceOut(1 - t);
        case Ease::BounceOut: return bounceOut(t);
        case Ease::SineInOut: return (1 - std::cos(kPi * t)) / 2;
    }
    return t;
}

class Eased : public Copyable<Eased> {
public:
    Eased(Ease curve, Action inner) : Copyable(inner->duration()), curve_(curve), inner_(std::move(inner)) {}

    void begin(Node& node) override { inner_->begin(node); }
    void playTo(Playback playback, double seconds) override {
        // At the end the plain time goes through, so the inner action finishes exactly. Endless
        // actions stay uncurved, since dividing by infinity and multiplying back gives no number.
        // In between the curve may overshoot: half-way through 2 seconds, `BackOut` hands on
        // 2.175.
        const bool curved = seconds < duration() && duration() != kEndless;
        inner_->playTo(playback, curved ? curveAt(curve_, seconds / duration()) * duration() : seconds);
    }

private:
    Ease curve_;
    Action inner_;
};

// A chain of one step, so the count of rounds is also the count of steps. Zero or fewer rounds do
// nothing.
Action rounds(double count, Action action) {
    std::vector<Action> steps;
    steps.push_back(std::move(action));
    return Action(std::make_unique<Chain>(std::move(steps), count));
}

}  // namespace

Action::Action(std::unique_ptr<Motion> motion) : motion_(std::move(motion)) {}
// A deep copy, so two nodes can run copies of one action without sharing progress. An action that
// has been moved from holds no motion and must not be copied.
Action::Action(const Action& other) : motion_(other.motion_->clone()) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

// The parameter is already a copy or a moved value, so swapping suffices, also for
// self-assignment; the old motion goes with it.
Action& Action::operator=(Action other) noexcept {
    motion_.swap(other.motion_);
    return *this;
}

Action change(float seconds, std::function<Stepper(Node&)> begin) {
    return Action(std::make_unique<Change>(seconds, std::move(begin)));
}

Action sequence(std::vector<Action> steps) {
    return Action(std::make_unique<Chain>(std::move(steps), 1));
}

Action together(std::vector<Action> parts) {
    return Action(std::make_unique<Together>(std::move(parts)));
}

Action repeat(int times, Action action) {
    return rounds(times, std::move(action));
}

Action forever(Action action) {
    return rounds(kEndless, std::move(action));
}

Action ease(Ease curve, Action action) {
    return Action(std::make_unique<Eased>(curve, std::move(action)));
}

}  // namespace engine
