// Plays a campaign stage: summons and mixes towards strong souls, posts them at the road, and uses the skill.
// It spends its items when it is in trouble, and skips no countdown.
#pragma once

#include "drive/bots/army_plan.h"
#include "drive/bots/field_bot.h"

namespace drive {

class CampaignBot : public FieldBot {
public:
    using FieldBot::FieldBot;

    void takeTurn() override;

private:
    [[nodiscard]] std::vector<game::Point> roadToGuard() const override;
    void huntBoss();
    void useItems();
    void buildArmy();
    /// The summon buttons that work now, by the kind that they summon.
    [[nodiscard]] std::map<rules::SoulKind, int> openButtons() const;

    std::vector<game::Point> roadAhead_;  // Of the boss, while there is one.
};

}  // namespace drive
