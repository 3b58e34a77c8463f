/*
 * Decides which profile a finished campaign battle counts for and reports how it ended; in other
 * game modes both calls do nothing. The claim has to come first, since the report reads the
 * chapter and stage that it sets.
 */
#include "battle/campaign_exit.h"

#include "app/screen.h"
#include "rules/stages.h"

namespace game {
namespace {

void takeOverFromStandIn(Player& profile) {
    // Read before loadGameData, which loads the saved profile into this same object.
    const int goldWon = profile.gold;
    const int playSeconds = profile.playSeconds;
    if (profile.loadGameData()) {
        profile.addGold(goldWon);
        profile.playSeconds = std::max(profile.playSeconds, playSeconds);
    }
    profile.standInHero = false;
    profile.currentChapter = 0;
    profile.currentStage = 0;
}

}  // namespace

void claimBattleForProfile() {
    Player& profile = player();
    if (profile.gameMode != GameMode::Campaign) return;
    if (profile.standInHero) takeOverFromStandIn(profile);
    if (profile.currentChapter == rules::kGateChapter) profile.currentStage = profile.reachedGate;
}

void reportOutcome(StageOutcome outcome) {
    if (player().gameMode != GameMode::Campaign) return;
    Player::checkAnalystic(static_cast<int>(outcome), player().currentChapter + 1, player().currentStage + 1);
}

}  // namespace game
