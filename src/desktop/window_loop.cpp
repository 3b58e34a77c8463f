/*
 * Runs the game in a window and turns SDL's events into calls on the director and the application.
 * Each pass of the loop first empties the event queue, then runs the updates that are due, draws
 * once and sleeps until the next update. While the window is minimised it only waits for events.
 * The language lookup stands apart from the loop and reads the environment.
 */
#include "desktop/window_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/game.h"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

// Presses, moves and releases of the mouse share this id, so the director sees them as one finger.
constexpr std::int64_t kMouseFinger = -1;
/// After a stall the game catches up by this many frames at most, and lets the rest go.
constexpr int kMostFramesAtOnce = 4;

class WindowLoop {
public:
    WindowLoop(Host& host, Display& display) : host_(host), display_(display) {}

    /// Several of the game's counters add a fixed step each frame, so frames come at the game's own rate, whatever the
    /// display's is; a machine that cannot draw them all skips drawing some.
    void run() {
        Clock::time_point due = Clock::now();
        while (!director().hasEnded()) {
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            // The end is tested again because an event just handled may have ended the game, and
            // the wait below could then last until some unrelated event.
            if (minimised_ && !director().hasEnded()) {
                // With a null pointer the event stays in the queue, and the next pass handles it.
                SDL_WaitEvent(nullptr);
                // Time spent minimised is dropped, not caught up.
                due = Clock::now();
                continue;
            }

            // Read on each pass, so a changed interval takes effect on the next one.
            const float seconds = director().frameInterval();
            const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
            const Clock::time_point now = Clock::now();
            // With an interval of 20 ms and a delay of 200 ms, `due` is raised to 60 ms ago.
            // Updates then run for 60, 40, 20 and 0 ms ago, which makes four, and `due` ends 20 ms
            // ahead.
            for (due = std::max(due, now - (kMostFramesAtOnce - 1) * interval); due <= now; due += interval) {
                host_.runtime().update(seconds);
            }
            host_.runtime().draw(display_);
            display_.present();
            std::this_thread::sleep_until(due);
        }
    }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return director().end();
            case SDL_MOUSEBUTTONDOWN: return click(TouchPhase::Began, event.button);
            case SDL_MOUSEBUTTONUP: return click(TouchPhase::Ended, event.button);
            // Moves are passed on whether or not a button is held.
            case SDL_MOUSEMOTION: return mouse(TouchPhase::Moved, {event.motion.x, event.motion.y});
            case SDL_FINGERDOWN: return finger(TouchPhase::Began, event.tfinger);
            case SDL_FINGERMOTION: return finger(TouchPhase::Moved, event.tfinger);
            case SDL_FINGERUP: return finger(TouchPhase::Ended, event.tfinger);
            case SDL_KEYDOWN: return key(event.key);
            case SDL_WINDOWEVENT:
                // Asks for the window's present state instead of reading the event's kind;
                // `setMinimised` ignores an answer that is no change.
                return setMinimised((SDL_GetWindowFlags(display_.window()) & SDL_WINDOW_MINIMIZED) != 0);
            default: return;
        }
    }

    void click(TouchPhase phase, const SDL_MouseButtonEvent& event) {
        if (event.button == SDL_BUTTON_LEFT) mouse(phase, {event.x, event.y});
    }

    void mouse(TouchPhase phase, Point inWindow) {
        int width = 1, height = 1;
        SDL_GetWindowSize(display_.window(), &width, &height);
        // A share of the window, so its size does not matter: x = 400 in a window 800 wide gives
        // 0.5.
        const Point share{inWindow.x / static_cast<float>(width), inWindow.y / static_cast<float>(height)};
        director().touch(phase, kMouseFinger, display_.toDesign(share));
    }

    void finger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad is the mouse.
        // SDL already gives finger positions as shares of the window.
        director().touch(phase, event.fingerId, display_.toDesign({event.x, event.y}));
    }

    static void key(const SDL_KeyboardEvent& event) {
        // Repeats are left out, so holding the key down counts as one press.
        if (!event.repeat && (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK))
            director().backKey();
    }

    void setMinimised(bool minimised) {
        // Stores the new state and compares it with the old, so the background and foreground
        // calls strictly alternate.
        if (std::exchange(minimised_, minimised) == minimised) return;
        if (minimised) {
            host_.application().didEnterBackground();
        } else {
            host_.application().willEnterForeground();
        }
    }

    Host& host_;
    Display& display_;
    bool minimised_ = false;
};

}  // namespace

void runInWindow(Host& host, Display& display) {
    WindowLoop(host, display).run();
}

DeviceLanguage desktopLanguage() {
    // The first prefix that fits wins, so plain "zh" must stay behind the longer ones:
    // "zh_TW.UTF-8" is traditional, "zh_CN.UTF-8" falls through to simplified.
    constexpr std::pair<std::string_view, DeviceLanguage> kLocales[] = {
        {"ko", DeviceLanguage::Korean},
        {"ja", DeviceLanguage::Japanese},
        {"zh_TW", DeviceLanguage::TraditionalChinese},
        {"zh_HK", DeviceLanguage::TraditionalChinese},
        {"zh_MO", DeviceLanguage::TraditionalChinese},
        {"zh", DeviceLanguage::SimplifiedChinese},
    };
    // In the order in which the variables override each other. Unset and empty ones are passed
    // over.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale) continue;
        for (const auto& [prefix, language] : kLocales) {
            if (std::string_view(locale).starts_with(prefix)) return language;
        }
        // The first variable with a value decides alone: LC_ALL=C gives English even if LANG is
        // ko_KR.
        break;
    }
    return DeviceLanguage::English;
}

}  // namespace game
