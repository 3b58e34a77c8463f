// A thread that does jobs one after the other.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/system.h"

namespace engine {

/// Jobs count as background work. They must not own nodes: counted references belong to the main thread.
class Worker {
public:
    /// A long job watches `quitting` and gives up when it is set.
    using Job = std::function<void(const std::atomic<bool>& quitting)>;

    Worker() = default;
    /// Drops the waiting jobs, and waits for the running one.
    ~Worker();

    /// The first job starts the thread.
    void add(Job job);
    /// Drops the jobs that have not begun, and says how many they were.
    std::size_t dropWaiting();

private:
    struct Entry {
        BackgroundWork work;
        Job job;
    };

    void serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Entry> waiting_;
    std::atomic<bool> quitting_ = false;
    std::thread thread_;
};

}  // namespace engine
