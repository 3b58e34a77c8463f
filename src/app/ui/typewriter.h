// A label that types its text, three characters at a time.
#pragma once

#include <functional>
#include <string>

#include "app/game.h"

namespace game {

class Typewriter : public TextLabel {
public:
    /// Left-aligned, in the font of the player's language.
    explicit Typewriter(float fontSize);

    /// Starts over with `line`, and calls `onTyped` when the last of it is shown: at once, if it is very short.
    void type(std::string line, std::function<void()> onTyped);

private:
    void nextWord();

    std::string currentLine;
    std::size_t typedBytes = 0;
    std::function<void()> endText;
};

}  // namespace game
