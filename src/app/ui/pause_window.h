// The pause window of the battles and the puzzle: the two sound switches, the way out and the way back.
#pragma once

#include <functional>

#include "app/ui/texts.h"
#include "app/ui/touch_blocker.h"

namespace game {

/// Opening it holds the music; the owner holds the game, and removes the window with `close`.
class PauseWindow : public TouchBlocker {
public:
    /// Above everything else in its parent.
    static constexpr int kZ = 200;

    /// The captions are "option_1" to "option_3" of `texts`.
    PauseWindow(const Texts& texts, int dimOpacity, std::function<void()> onResume, std::function<void()> onLeave);

    /// Lets the music go on, if its switch is on.
    void close();

private:
    struct Option {
        Button* button = nullptr;
        Label* caption = nullptr;

        /// Grey while it is off.
        void show(bool isOn) const;
    };

    Option addOption(float x, int picture, std::string_view caption, std::function<void()> pressed);
    void menuConfigSoundCallback();
    void menuConfigEffectCallback();

    Menu* menu;
    Option musicSwitch;
    Option effectsSwitch;
};

}  // namespace game
