// One hero stat: the button that buys its next level, a bar, and what the stat is worth in the coming game.
#pragma once

#include "app/ui/buttons.h"
#include "app/ui/texts.h"
#include "rules/stats.h"

namespace game {

/// The stats have other names and effects in each kind of game. The number is part of their texts' keys.
enum ModeIndex : int { ModeCampaign, ModeSurvival, ModePuzzle };
[[nodiscard]] ModeIndex modeIndex();
[[nodiscard]] std::string heroStatNameKey(rules::HeroStat stat);

/// Placed by the middle of its left end.
class HeroStatRow : public Menu {
public:
    HeroStatRow(rules::HeroStat stat, const Texts& texts, ButtonHandler buy);

    void showUpgrade();

private:
    void refresh();
    [[nodiscard]] std::string valueText() const;

    const rules::HeroStat stat;
    const Texts& texts;
    Button* button = nullptr;
    Sprite* bar = nullptr;
    Label* valueLabel = nullptr;
};

}  // namespace game
