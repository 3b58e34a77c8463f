// The field of a survival run. Enemies circle the arena until they are killed, souls arrive by the clock, and thirty
// living enemies end the run, whose score is the time that it lasted.
#pragma once

#include "battle/field_layer.h"
#include "rules/survival.h"

namespace game {

class SurvivalMenuLayer;
class SurvivalResultLayer;

class SurvivalFieldLayer : public FieldLayer {
public:
    /// On the map that the game mode names.
    SurvivalFieldLayer();

    bool wantsTouch(const Touch& touch) override;

    /// Leaves the result for whatever follows the run.
    void menuMainCallback();

    /// The start countdown has ended.
    bool isRunStarted = false;
    /// The copy item waits for a soul to be tapped.
    bool isCopyMode = false;
    // Either of these two makes the run stand still.
    bool isContinueOffer = false;
    bool isMeteorFalling = false;

    /// In hundredths of a second.
    int score = 0;
    // The profile gets these only with the result.
    int goldPicked = 0;
    int gemsPicked = 0;

private:
    [[nodiscard]] SurvivalMenuLayer& controls() const;

    // The run (survival_field_layer.cpp)

    void startMusicAndRecording();
    void openIntro();
    void menuBackCallback();

    void soulSchedule(float dt) override;
    [[nodiscard]] bool standsStill() const;
    void countDownToStart(float dt);
    void runClock(float dt);
    void countTime(float step);

    void runSummons(float dt);
    void summonSouls();
    void showSummoning();
    void subSpawnSouls(rules::SoulKind kind);

    void runSpawns(float dt);
    void sendOntoLane(const rules::SurvivalSpawn& spawn, rules::SurvivalLeg leg);
    void walkEnemy(Enemy& enemy, float dt) override;
    bool walksVertically(const Enemy& enemy) const override;

    // The finger (survival_field_touch.cpp)

    void collectDrop(Drop& drop) override;
    void payDrop(rules::Loot loot) override;
    void payProduce(const Soul& producer) override;
    void pickUp(rules::Loot loot, int goldBonus);
    void pressSoul(Soul& soul, Point point) override;
    void copySoul(const Soul& soul);

    // Continues, the end and the ways out (survival_field_ending.cpp)

    void testForLoss();
    void interruptPlay();
    void showItemOffer();
    void showGemTime();
    void openOffer(const Ref<Node>& offer);
    void menuUseCubeCallback();
    void menuUseGemCallback();
    void playOnWithout(int enemiesToSlay);
    void endGame();

    /// The kinds of the hero and of the souls that stay, highest first.
    [[nodiscard]] std::vector<rules::SoulKind> team() const;
    void sendMyScore();
    void doneSetSendScore();
    /// True for a new record.
    bool recordScore();
    void endXPAnimation(bool isNewRecord);
    void menuRetryCallback(const Button& button);
    void closeResult();

    rules::SurvivalWaves waves;
    bool showIntro = false;
    float startCountdown = 5;
    float clockAccumulator = 0;
    int nextMilestone = 0;
    /// Counts frames, so that game speed doesn't change the play time.
    float runSeconds = 0;
    bool itemContinueUsed = false;
    bool gemContinueUsed = false;
    std::string teamCode;
    SurvivalResultLayer* resultLayer = nullptr;
};

}  // namespace game
