// The end of a won stage. It pays at once and then tells the story: life counts into stars, the gold adds up, a first
// clear offers a present, the souls become the hero's experience, and the campaign moves on.
#pragma once

#include <vector>

#include "app/game.h"
#include "app/ui/texts.h"
#include "rules/stage_rewards.h"

namespace game {

class FieldLayer;
class LifeGauge;
class LineUp;
class Soul;

class ClearLayer : public Layer {
public:
    /// To be added to the field's scene.
    ClearLayer(FieldLayer* field, const std::vector<Ref<Soul>>& souls);

private:
    struct GoldRow {
        Node* row;
        BitmapLabel* amount;
    };

    void settle(FieldLayer& field);
    void addBoard(const std::vector<Ref<Soul>>& souls);
    void addButtons();

    void reduceHP();
    void stampStar(int index);
    void showScore();
    GoldRow addGoldRow(std::string_view caption, float fontSize, int gold, float y);
    void dropBonus(std::string_view caption, int gold, float delay);
    void increaseGold(int gold);

    void menuNextCallback();
    void menuRetryCallback(const Button& button);
    void closeScore();
    void endGame();
    void heroXPAnimation(int xpTotal);
    void setGateScore();
    void nextStage();
    static void retryGame();
    void nextGame() const;

    Texts texts{"strings_clear", "strings_shop"};
    rules::ClearPay pay;
    int life = 0;
    int lifeCounted = 0;
    /// The battle's gold, and the bonuses that have dropped into it so far.
    int battleGold = 0;
    int retryCost = 0;
    bool isMissionDone = false;
    bool retryChosen = false;

    /// All that shakes when a star lands.
    Node* board = nullptr;
    LifeGauge* lifeGauge = nullptr;
    LineUp* lineUp = nullptr;
    Node* score = nullptr;
    BitmapLabel* totalLabel = nullptr;
    Menu* resultMenu = nullptr;
};

}  // namespace game
