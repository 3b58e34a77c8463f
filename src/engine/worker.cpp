/*
 * Runs queued jobs in order on one thread, which sleeps while the queue is empty. `mutex_` guards
 * the queue but is let go while a job runs, so `add` need not wait for it.
 */
#include "engine/worker.h"

#include <utility>

namespace engine {

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, or it could fall between the check in `serve` and its sleep, and the
        // wake-up would be lost.
        quitting_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void Worker::add(Job job) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back({{}, std::move(job)});
        if (!thread_.joinable()) thread_ = std::thread(&Worker::serve, this);
    }
    wake_.notify_one();
}

std::size_t Worker::dropWaiting() {
    const std::lock_guard lock(mutex_);
    return std::exchange(waiting_, {}).size();
}

void Worker::serve() {
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return quitting_ || !waiting_.empty(); });
        if (quitting_) return;
        const Entry entry = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        entry.job(quitting_);
    }
}

}  // namespace engine
