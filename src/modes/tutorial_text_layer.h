// The tutorial's dialogue: the hero's lines at the top of the screen, and a blinking frame that points at buttons.
// While it takes touches, a tap on a finished line brings the next; otherwise the script does.
#pragma once

#include <vector>

#include "app/game.h"
#include "rules/story_lines.h"

namespace game {

class DialogueBox;
class TutorialFieldLayer;

class TutorialTextLayer : public Layer {
public:
    /// Begins with the first line.
    explicit TutorialTextLayer(TutorialFieldLayer& field);

    /// Shows the next line, or leaves the tutorial when the lines are about to run out.
    void nextScene();
    void touchEnded(const Touch& touch) override;

    int lineIndex = -1;
    bool isLineComplete = false;
    DialogueBox* const box;
    Sprite* const pointer;

private:
    void loadTextData();
    void endText();
    void endScenario();

    TutorialFieldLayer& field;
    std::vector<rules::StoryLine> lines;
};

/// Half a second unseen, half a second seen, for ever.
[[nodiscard]] Action blinking();
/// The frame that marks what is to be tapped.
[[nodiscard]] Ref<Sprite> makePointer();

}  // namespace game
