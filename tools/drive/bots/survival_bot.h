// Plays a survival run: mixes whatever arrives towards strong souls, posts them at the lane, and uses the skill.
// It spends no items and takes no continue.
#pragma once

#include "drive/bots/field_bot.h"

namespace drive {

class SurvivalBot : public FieldBot {
public:
    using FieldBot::FieldBot;

    void takeTurn() override;

private:
    [[nodiscard]] std::vector<game::Point> road() const override;
};

}  // namespace drive
