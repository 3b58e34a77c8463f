// The engine as its host sees it: made once with what the host lends it, then stepped frame by frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/system.h"

namespace engine {

class Display;
struct Services;

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// False when the game cannot start.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

struct RuntimeConfig {
    std::string assetDirectory;
    std::string writableDirectory;  ///< Must exist.
    DeviceLanguage language = DeviceLanguage::English;
    std::int64_t seed = 0;
    std::function<std::int64_t()> clock;  ///< Unix seconds; the system's clock when empty.
    bool sound = false;                   ///< Whether to open the sound device.
};

/// While one lives, `director()`, `audio()`, the caches and the rest work. There is one at a time, on the main thread;
/// a process may run one after the other.
class Runtime {
public:
    explicit Runtime(RuntimeConfig config);
    ~Runtime();

    /// Runs what other threads have posted, then lets that much real time pass. Touches go to `director()`.
    void update(float realSeconds);
    /// Draws the present scene. Pictures are decoded and glyphs rasterised when they are first drawn, so a host that
    /// never draws needs no display.
    void draw(Display& display);

    /// Ends the running scene, so that nothing refers to the game any more. Call it before destroying the application.
    void closeScenes();

    /// What the game asked for in vain, each once.
    const std::vector<std::string>& missing() const;

private:
    std::unique_ptr<Services> services_;
};

/// The "assets" folder beside the running program, or beside the shared library that holds the engine.
std::string defaultAssetDirectory();

}  // namespace engine
