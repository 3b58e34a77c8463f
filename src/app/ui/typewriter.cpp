/*
 * Types a line by showing a longer beginning of it at each timed step, and calls back once the
 * whole line is visible.
 */
#include "app/ui/typewriter.h"

#include "app/player.h"

namespace game {
namespace {

constexpr int kCharactersPerStep = 3;
constexpr float kStepSeconds = 0.07f;
constexpr int kTypingAction = 1;

}  // namespace

Typewriter::Typewriter(float fontSize) : TextLabel("", player().fontName, fontSize) {
    setAlign(Align::Left);
}

// `onTyped` must hold a function, as calling an empty one throws. An empty line calls it at once.
void Typewriter::type(std::string line, std::function<void()> onTyped) {
    // Drops the pending step of an unfinished line, which would otherwise type on in the new one.
    // That line's callback is never called.
    stopAction(kTypingAction);
    currentLine = std::move(line);
    typedBytes = 0;
    endText = std::move(onTyped);
    nextWord();
}

void Typewriter::nextWord() {
    // Ten characters take four steps, showing 3, 6, 9 and 10 of them, with three waits of 0.07
    // seconds between.
    for (int i = 0; i < kCharactersPerStep && typedBytes < currentLine.size(); ++i)
        nextCharacter(currentLine, typedBytes);
    setText(std::string_view(currentLine).substr(0, typedBytes), currentLine);
    if (typedBytes < currentLine.size()) {
        after(
            kStepSeconds, [this] { nextWord(); }, kTypingAction);
    } else {
        // Taken out first, since it may start the next line.
        std::exchange(endText, nullptr)();
    }
}

}  // namespace game
