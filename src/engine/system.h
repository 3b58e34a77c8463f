// What the host lends the game: the clock, chance, the language, a log and a way back to the main thread. Time and
// chance come only from here, so the same seed and the same touches give the same game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Seconds since 1970.
std::int64_t unixTime();

/// The C library's 48-bit generator: 0 to 2^31 - 1.
int randomNumber();
/// 0 to `limit` - 1; 0 for a limit below 1.
int randomBelow(int limit);
/// Starts the sequence anew. The host's own seed is mixed in.
void seedRandom(std::int64_t seed);

enum class DeviceLanguage { English = 0, TraditionalChinese = 1, SimplifiedChinese = 2, Korean = 9, Japanese = 10 };
DeviceLanguage deviceLanguage();

/// One line of the log. Any thread.
void logLine(std::string_view line);

/// Notes that the game asked for something that doesn't exist, such as ("text", "agree"). The player sees nothing of
/// it; a test or a scripted run fails.
void reportMissing(std::string_view kind, std::string_view name);

/// Runs `task` on the main thread at the start of the next frame. Any thread; dropped when no engine is running.
void postToMainThread(std::function<void()> task);

/// Marks work on another thread whose result the game is waiting for, from its construction until the last copy is
/// gone. A host on a virtual clock lets all such work finish between frames.
class BackgroundWork {
public:
    BackgroundWork();

    /// Blocks until there is none, or for that long; says whether there is none.
    static bool waitForAll(float seconds);

private:
    std::shared_ptr<void> mark_;
};

}  // namespace engine
