#include "engine/system.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

#include "engine/services.h"
#include "engine/text.h"

namespace engine {
namespace {

struct {
    std::mutex mutex;
    bool open = false;
    std::vector<std::function<void()>> tasks;
} mainThreadQueue;

struct {
    std::mutex mutex;
    std::condition_variable finished;
    int count = 0;
} backgroundWork;

std::vector<std::function<void()>> takePostedTasks() {
    const std::lock_guard lock(mainThreadQueue.mutex);
    return std::exchange(mainThreadQueue.tasks, {});
}

void countBackgroundWork(int change) {
    const std::lock_guard lock(backgroundWork.mutex);
    backgroundWork.count += change;
    backgroundWork.finished.notify_all();
}

}  // namespace

std::int64_t unixTime() {
    return services().config.clock ? services().config.clock() : std::time(nullptr);
}

int randomNumber() {
    return static_cast<int>(nrand48(services().randomState.data()));
}

int randomBelow(int limit) {
    return limit < 1 ? 0 : randomNumber() % limit;
}

void seedRandom(std::int64_t seed) {
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;  // Neighbouring seeds must not start out alike.
    std::uint64_t bits =
        (static_cast<std::uint64_t>(seed) + static_cast<std::uint64_t>(services().config.seed) * kSpread + 1) * kSpread;
    for (unsigned short& word : services().randomState) word = static_cast<unsigned short>(bits >>= 16);
}

DeviceLanguage deviceLanguage() {
    return services().config.language;
}

void logLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void reportMissing(std::string_view kind, std::string_view name) {
    if (!hasServices()) return;
    std::vector<std::string>& missing = services().missing;
    std::string entry = formatted("%s \"%s\"", kind, name);
    if (std::ranges::find(missing, entry) == missing.end()) missing.push_back(std::move(entry));
}

void postToMainThread(std::function<void()> task) {
    const std::lock_guard lock(mainThreadQueue.mutex);
    if (mainThreadQueue.open) mainThreadQueue.tasks.push_back(std::move(task));
}

void openMainThreadQueue(bool open) {
    {
        const std::lock_guard lock(mainThreadQueue.mutex);
        mainThreadQueue.open = open;
    }
    takePostedTasks();
}

void runPostedTasks() {
    for (const std::function<void()>& task : takePostedTasks()) task();
}

BackgroundWork::BackgroundWork() : mark_(nullptr, [](void*) { countBackgroundWork(-1); }) {
    countBackgroundWork(1);
}

bool BackgroundWork::waitForAll(float seconds) {
    std::unique_lock lock(backgroundWork.mutex);
    return backgroundWork.finished.wait_for(lock, std::chrono::milliseconds(std::lround(seconds * 1000)),
                                            [] { return backgroundWork.count == 0; });
}

}  // namespace engine
