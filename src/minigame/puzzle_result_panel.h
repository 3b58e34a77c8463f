// The panel that slides over the chart when a puzzle round is over: score, record, experience, gold and the ways on.
#pragma once

#include <functional>

#include "app/game.h"
#include "app/ui/experience_show.h"
#include "app/ui/texts.h"

namespace game {

class PuzzleResultPanel : public Node {
public:
    /// It waits beyond the right edge. Without `restart` it has only the button that leaves.
    PuzzleResultPanel(const Texts& texts, std::function<void()> restart, std::function<void()> leave);

    /// Blank again, but for the record and the hero's experience.
    void slideIn(int score);
    void slideOut();

    void setScore(int score);
    void setGold(int gold);
    void showLevelBonus(std::string_view text);
    void stampRecord(int score);
    void showButtons() { menu->setVisible(true); }

    [[nodiscard]] ExperienceView experienceView() const;

private:
    void addBestBox(const Texts& texts);
    void addScoreBox(const Texts& texts);
    void addExperienceBar(const Texts& texts);
    void addGoldBox(const Texts& texts);
    void addButtons(const Texts& texts, std::function<void()> restart, std::function<void()> leave);
    void setBest(int score);

    Label* bestLabel = nullptr;
    Label* scoreLabel = nullptr;
    Label* levelBonusLabel = nullptr;
    Label* levelLabel = nullptr;
    Label* goldLabel = nullptr;
    ProgressTimer* xpBar = nullptr;
    Weak<Node> recordStamp;
    Menu* menu = nullptr;
};

}  // namespace game
