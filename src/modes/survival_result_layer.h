// The result of a survival run: the team on a board, the time beside the best one, and the rewards being counted.
#pragma once

#include <functional>
#include <vector>

#include "app/ui/texts.h"
#include "app/ui/touch_blocker.h"
#include "rules/souls.h"

namespace game {

class SoulFigure;

class SurvivalResultLayer : public TouchBlocker {
public:
    struct Run {
        /// The hero first. The board has room for ten souls.
        std::vector<rules::SoulKind> team;
        int score = 0;
        /// Before this run.
        int bestScore = 0;
        int gold = 0;
        int xp = 0;
    };

    SurvivalResultLayer(const Texts& texts, const Run& run);

    /// Gives the profile the gold and the experience at once, and calls `done` when both have been counted out.
    void payOut(std::function<void()> done);
    /// Nothing on it moves or answers any more.
    void close();

    /// Empty, for the owner to fill with the ways out.
    Menu* const buttons;

private:
    void addTeam(const std::vector<rules::SoulKind>& team);
    void addTimes(int score, int bestScore);
    void addRewardBox(const Texts& texts);
    void addTotals(const Texts& texts);

    void heroXPAnimation();
    void countGoldAnimation(int goldStep);
    void showGold();
    void finishStep();

    Node* const panel;
    Menu* soulMenu = nullptr;
    std::vector<SoulFigure*> figures;
    ProgressTimer* xpBar = nullptr;
    BitmapLabel* levelLabel = nullptr;
    BitmapLabel* goldLabel = nullptr;

    int xpGained;
    int goldToCount;
    int shownGold;
    int resultStepsDone = 0;
    std::function<void()> whenCounted;
};

}  // namespace game
