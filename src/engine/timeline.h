// One node's running actions and timers. Either may be added or stopped from inside any of them.
#pragma once

#include <functional>
#include <list>
#include <string>

#include "engine/action.h"

namespace engine {

class Timeline {
public:
    void run(Action action, int tag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    bool hasActions() const;

    void schedule(std::string_view name, std::function<void(float)> tick, float interval, bool once);
    void unschedule(std::string_view name);
    void unscheduleAll();

    /// What is started during one of these calls has its first turn in the next.
    void advanceActions(Node& node, float seconds);
    void advanceTimers(float seconds);

    bool empty() const { return actions_.empty() && timers_.empty(); }

private:
    struct Running {
        Action action;
        int tag;
        double elapsed = 0;
        bool begun = false;
        bool stopped = false;
    };
    struct Timer {
        std::string name;
        std::function<void(float)> tick;
        float interval;
        bool once;
        float elapsed = 0;
        bool stopped = false;
    };

    template <class Entry, class Step>
    void advance(std::list<Entry>& entries, Step step);
    void sweep();

    std::list<Running> actions_;
    std::list<Timer> timers_;
    bool advancing_ = false;
};

}  // namespace engine
