// Plays one story: line after line at the player's taps, with the pictures and effects of the story's script. It runs
// as a scene of its own, over a battle, or over the shop.
#pragma once

#include <string_view>
#include <vector>

#include "app/game.h"
#include "rules/story_lines.h"
#include "world/story_script.h"

namespace game {

class DialogueBox;
class FieldLayer;

/// 0 to 2 are the heroes' openings, by hero kind.
using ScenarioIndex = int;

class ScenarioScene : public Layer {
public:
    static constexpr int kStoryCount = 17;
    static constexpr int kVeilDepth = 5;

    /// A story alone. It ends on the world map, by way of a reveal if one is due.
    [[nodiscard]] static Ref<Scene> scene(ScenarioIndex scenario);
    explicit ScenarioScene(ScenarioIndex scenario);
    /// To be added over a battle, which stands still until the story has removed itself.
    ScenarioScene(ScenarioIndex scenario, FieldLayer& battleField);
    /// To be added over the shop. At its end it brings the shop's music back, calls `reopenShop` and removes itself.
    ScenarioScene(ScenarioIndex scenario, std::function<void()> reopenShop);

    [[nodiscard]] static StoryScript scriptOf(ScenarioIndex scenario);

    /// The line that is shown, or held back; -1 before the first.
    int currentLineIndex() const { return lineIndex; }
    bool waitsForTap() const { return lineDone; }

    // For the script's steps

    void play(const StorySteps& steps);
    Sprite* addPicture(std::string_view file);
    /// A new picture, with the dialogue gone until the next line.
    void addScene(std::string_view file);
    /// A clear layer of that colour over pictures and dialogue.
    ColorLayer* addVeil(Color color);
    /// Removes a finished effect. One that held its line lets it through; one that advances shows the next.
    void removeSprite(Node& effect, LineFlow flow);
    void whiteEffect();
    static void soundTeleport();

    Sprite* background = nullptr;
    DialogueBox* dialogue = nullptr;
    /// The latest of the script's particles or objects.
    Weak<Node> prop;

private:
    void build();
    void loadTextData();
    void addSkipButton();

    void nextScene();
    const StoryCue& currentCue() const;
    void showLine(LineFlow flow);
    void touchEnded(const Touch& touch) override;

    void backKeyPressed() override { menuSkipCallback(); }
    void menuSkipCallback();
    void endScenario();
    void leaveForNextScene() const;
    void holdBattle(bool held);
    void releasePictures();

    static StoryScript scene1Controller();
    static StoryScript scene2Controller();
    static StoryScript scene3Controller();
    static StoryScript scene4Controller();
    static StoryScript scene5Controller();
    static StoryScript scene6Controller();
    static StoryScript scene7Controller();
    static StoryScript scene8Controller();
    static StoryScript scene9Controller();
    static StoryScript scene10Controller();
    static StoryScript scene11Controller();
    static StoryScript scene12Controller();
    static StoryScript scene13Controller();
    static StoryScript scene14Controller();
    static StoryScript scene15Controller();
    static StoryScript scene16Controller();
    static StoryScript scene12_1Controller();

    const ScenarioIndex scenario;
    const StoryScript script = scriptOf(scenario);
    FieldLayer* const battleField = nullptr;
    const std::function<void()> reopenShop;

    std::vector<rules::StoryLine> lines;
    std::vector<std::string> loadedPictures;
    int lineIndex = -1;
    bool lineDone = false;
    bool skipping = false;
};

}  // namespace game
