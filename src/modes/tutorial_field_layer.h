// The tutorial's field: the first map, on which a script teaches one thing after another. When it is through, three
// ordinary waves follow and the battle ends like a campaign stage.
#pragma once

#include "battle/field_layer.h"
#include "modes/tutorial_script.h"

namespace game {

class TutorialMenuLayer;
class TutorialTextLayer;

class TutorialFieldLayer : public FieldLayer {
public:
    /// Where the first soul is to be carried, and where the skill is to be let go.
    static constexpr Point kSoulPost{270, 150};
    static constexpr Point kSkillSpot{330, 200};

    /// Replaces the profile in memory with the stand-in hero.
    TutorialFieldLayer();

    /// While the script runs, the countdown to the next wave has nothing to count and holds its step.
    [[nodiscard]] int tutorialStep() const { return secondsToWave; }
    /// Whether the script is running and waits at that step.
    [[nodiscard]] bool isAt(tutorial::Step step) const { return isScripted && tutorialStep() == step; }

    // What the dialogue and the controls tell the script (tutorial_field_script.cpp)

    /// That line has been typed out.
    void actOnLine(int typedLine);
    void chartOpened();
    void itemUsed();

    // The finger (tutorial_field_touch.cpp)

    bool wantsTouch(const Touch& touch) override;
    void menuTreeCallback() override;

    bool isScripted = true;
    Sprite* targetArrow = nullptr;

private:
    static constexpr Point kHeroStart{550, 135};

    // Set-up and loop (tutorial_field_layer.cpp)

    static void bringInStandInHero();
    void soulSchedule(float dt) override;
    float spawnInterval() const override { return 1; }
    const char* castleHitSound() const override { return "snd_damage.wav"; }
    void sendEnemies(rules::EnemyKind kind, int count);
    void spawnScriptedEnemy(float dt);
    void startWaves();

    // The script's means (tutorial_field_layer.cpp)

    [[nodiscard]] TutorialMenuLayer& controls() const;
    [[nodiscard]] TutorialTextLayer& dialogue() const;
    /// The line that the dialogue has reached; below 0 before its first.
    [[nodiscard]] int line() const;
    /// The first soul that the player summoned, on which the lessons are shown.
    [[nodiscard]] Soul& firstSoul() const;
    void advance() { ++secondsToWave; }
    /// The player has done what was asked: clears the marks, and goes on to the next step and the next line.
    void completeTask();
    /// Stops the enemies and the shots. The script, the souls' motions and the controls go on.
    void holdBattle();
    /// Dims the field and takes it away from the finger, so that only the buttons are left.
    void coverField();
    void pointAt(Point onScreen, float scaleX, float scaleY);
    void showArrow(Point point, int z);
    /// Scrolls as little as will bring the point out from under the dialogue and the controls.
    void bringIntoView(Point point);

    // The script (tutorial_field_script.cpp)

    void runScript();
    [[nodiscard]] bool isStepDone() const;
    /// The player has watched for long enough: the next line, and what goes with it.
    void nextScene();
    void openDialogue();
    void askForSummon(float mana);
    void askForPickUp();
    void showMoveRing();
    void showFirstEnemy();
    void askForMix();
    void showCrowd();
    void askForSkill();
    void skillUsed();
    void askForItem();
    void callFriends();
    void subSpawnSouls(rules::SoulKind kind);
    void finishLesson();
    void endScript();

    // The finger (tutorial_field_touch.cpp)

    void pressSoul(Soul& soul, Point point) override;
    void tapSoul() override;
    void longClickSchedule() override;
    void putDownSoul() override;
    void releaseSkill(Point point) override;

    rules::EnemyKind scriptedKind = 0;
    int scriptedEnemiesLeft = 0;
    Weak<Drop> coin;  ///< The one that the lesson drops, which waits to be picked up.
};

}  // namespace game
