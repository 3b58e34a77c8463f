// What an action is made of. Only the engine looks in here.
#pragma once

#include <functional>
#include <memory>

#include "engine/action.h"

namespace engine {

/// The node that a running action works on.
struct Playback {
    Node& node;
    const bool& stopped;
};

class Motion {
public:
    explicit Motion(double duration) : duration_(duration) {}
    virtual ~Motion() = default;

    /// Infinite for what never ends.
    double duration() const { return duration_; }

    virtual std::unique_ptr<Motion> clone() const = 0;
    /// Gets ready to play from the start, from how the node is now.
    virtual void begin(Node& node) = 0;
    /// Brings the node to that moment. The last call is for exactly the duration; an ease may overshoot before that.
    virtual void playTo(Playback playback, double seconds) = 0;

private:
    double duration_;
};

/// Sets a node to a share of a change; 0 is its start and 1 its end.
using Stepper = std::function<void(Node&, float)>;

/// An action that looks at its node when it begins, and answers with the stepper to play.
Action change(float seconds, std::function<Stepper(Node&)> begin);

}  // namespace engine
