// The page that explains a bonus stage before it is played for the first time: a picture with notes on it, and a band
// across the middle with the mode's name and aim.
#pragma once

#include <functional>
#include <string_view>

#include "app/ui/touch_blocker.h"

namespace game {

/// Opens with stars and a chime, and pauses the music. Its button removes it and then calls `closed`.
class IntroPanel : public TouchBlocker {
public:
    IntroPanel(std::string_view picture, std::string_view title, std::string_view aim, std::function<void()> closed);

    /// A black text that is centred on `at`, and wrapped and shrunk to fit `box`.
    void addNote(std::string_view text, float fontSize, Point at, Size box);
};

}  // namespace game
