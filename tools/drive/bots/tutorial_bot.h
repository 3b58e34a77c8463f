// Plays the tutorial: does what each line asks, and then fights the waves as in the campaign.
#pragma once

#include "drive/bots/campaign_bot.h"

namespace drive {

class TutorialBot : public CampaignBot {
public:
    using CampaignBot::CampaignBot;

    void takeTurn() override;

private:
    void followScript();
    void carryToPost();
};

}  // namespace drive
