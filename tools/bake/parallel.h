// Spreads independent work over the machine's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace bake {

/// Calls `work(i)` for every i below `count` and waits for all. A call's exception is thrown on from here.
void inParallel(size_t count, auto&& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t i = next++; i < count; i = next++) work(i);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace bake
