// The real game, from its logo, off screen and on a virtual clock. It is worked only as a player can work it: by
// touches, the back key, leaving and returning. Every frame is exactly 1/60 s and pending loads and transfers finish
// between frames, so a run repeats exactly.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "desktop/options.h"
#include "desktop/shell.h"
#include "drive/temporary_folder.h"
#include "engine/display.h"
#include "engine/runtime.h"

namespace game {
class Host;
}

namespace drive {

using namespace engine;

constexpr int kFramesPerSecond = 60;

struct DriverOptions {
    game::Options game;
    std::int64_t seed = 1;
    std::int64_t now = 1'800'000'000;  ///< The clock at the start.
    /// Stored settings, made before the start.
    std::vector<std::pair<std::string, std::string>> settings;
    game::Shell shell;
};

/// A text or a picture that can be seen, with its centre on the screen.
struct Sighting {
    std::string name;
    Point at;
};

/// What is visible, in drawing order.
struct View {
    std::vector<std::string> classes;
    std::vector<Sighting> texts;
    std::vector<Sighting> pictures;
};

/// Where a node's centre is on the screen.
Point centerOf(const Node& node);
/// Whether a point on the screen lies on the node.
bool covers(const Node& node, Point point);
/// Whether the centre of a shown node is on the screen and not clipped away.
bool isInSight(const Node& node);

class Driver {
public:
    Driver();
    virtual ~Driver();

    /// Starts the game, after ending one that runs. Without a data folder in the options it gets the driver's own
    /// temporary one. False when it cannot start; `launchError` says why.
    [[nodiscard]] bool launch(DriverOptions options);
    std::string launchError() const;
    /// Ends the game at once, as closing its window does.
    void quit();

    // Time

    void step(int frames = 1);
    void wait(float seconds);
    /// Runs until `done`; false after that many seconds, or when the game has ended.
    [[nodiscard]] bool until(const std::function<bool()>& done, float seconds = 60);
    /// Runs until a node of that class is visible and no scene fade is running.
    [[nodiscard]] bool until(std::string_view className, float seconds = 60);
    /// Seconds of frames since the launch.
    double elapsed() const { return static_cast<double>(frames_) / kFramesPerSecond; }
    /// Sets the wall clock forward, or back, without running a frame.
    void shiftClock(std::int64_t seconds) { clockAtStart_ += seconds; }
    /// Off, frames no longer wait for transfers and loads; for trying a server that is slow.
    void setWaitsForBackground(bool waits) { waitsForBackground_ = waits; }
    /// For drawing or measuring on the way. It must not run frames itself.
    std::function<void()> afterFrame;

    // Input

    /// Each of these three takes a frame.
    void down(Point point, int finger = 0);
    void move(Point point, int finger = 0);
    void up(Point point, int finger = 0);
    /// Touch and release; then a few frames.
    void tap(Point point);
    void tap(const Node& node) { tap(centerOf(node)); }
    /// Down, `holdSeconds` of rest, a straight move over `frames`, and up.
    void drag(Point from, Point to, int frames = 10, float holdSeconds = 0);
    /// Taps the topmost visible picture of that name, or text; false when there is none.
    [[nodiscard]] bool tryPress(std::string_view pictureName);
    [[nodiscard]] bool tryPressText(std::string_view text);
    void back();
    void background();
    void foreground();

    // Looking

    View view() const;
    bool shows(std::string_view className) const;
    bool showsPicture(std::string_view name) const;
    /// Whether a visible label reads exactly that.
    bool showsLabel(std::string_view text) const;
    /// The shown nodes of a class, in drawing order.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        forEachShown([&](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }
    /// The topmost of them, or null.
    template <class T>
    T* find() const {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }
    /// The sounds started since the last call.
    std::vector<std::string> takeSounds();
    /// Draws the screen and waits for its pixels. False when there is no way to draw.
    bool draw();
    /// Empty when there is no way to draw.
    Screenshot screenshot();
    /// How many pictures and glyphs drawing has had to decode or rasterise so far.
    int imagesPrepared() const;

    bool hasEnded() const;
    /// What the game asked for in vain, in all launches.
    std::vector<std::string> missing() const;
    /// The data folder of the last launch.
    const std::string& dataDir() const { return dataDir_; }
    const std::string& temporaryDir() const { return temporary_.path(); }

private:
    void forEachShown(const std::function<void(Node&)>& visitor) const;
    void touch(TouchPhase phase, Point point, int finger);
    bool tapTopmost(const std::vector<Sighting>& sightings, std::string_view name);

    TemporaryFolder temporary_;
    std::string dataDir_;
    // The stand-in server reads the clock from its own threads.
    std::atomic<std::int64_t> clockAtStart_ = 0;
    std::atomic<std::int64_t> frames_ = 0;
    bool waitsForBackground_ = true;
    bool inBackground_ = false;
    std::vector<std::string> sounds_;
    std::vector<std::string> missedEarlier_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<game::Host> host_;
};

}  // namespace drive
