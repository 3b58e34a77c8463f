// Plays a campaign stage: summons and mixes towards strong souls, posts them at the road, and uses the skill.
// It spends no items and skips no countdown.
#pragma once

#include "drive/bots/army_plan.h"
#include "drive/bots/field_bot.h"

namespace drive {

class CampaignBot : public FieldBot {
public:
    using FieldBot::FieldBot;

    void takeTurn() override;

private:
    void buildArmy();
    /// The summon buttons that work now, by the kind that they summon.
    [[nodiscard]] std::map<rules::SoulKind, int> openButtons() const;
};

}  // namespace drive
