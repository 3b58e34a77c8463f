// What a story and the tutorial speak through: a dark band with the speaker's name, the typed line and two portraits.
// It stands on the bottom of the screen unless placed, and needs the portrait sheets.
#pragma once

#include <functional>
#include <vector>

#include "app/ui/portrait.h"
#include "app/ui/typewriter.h"

namespace game {

/// The lines of "txtdata3", say, in the player's language. None when a file is missing.
[[nodiscard]] std::vector<rules::StoryLine> readStoryLines(std::string_view file);

class DialogueBox : public Node {
public:
    /// Shows nothing until its first line.
    explicit DialogueBox(float fontSize);

    /// Over the portraits and under the band, for an effect that may cover the speakers but not their words.
    static constexpr int kEffectDepth = 1;

    /// The name and the text make way for the portraits.
    void say(const rules::StoryLine& line, std::function<void()> onTyped);

    Portrait* const leftPortrait;
    Portrait* const rightPortrait;
    TextLabel* const nameLabel;
    Typewriter* const typewriter;

private:
    void layOutAround(const rules::StoryLine& line);
};

}  // namespace game
