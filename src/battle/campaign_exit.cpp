#include "battle/campaign_exit.h"

#include "app/screen.h"
#include "rules/stages.h"

namespace game {
namespace {

void takeOverFromStandIn(Player& profile) {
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

/// A bonus stage is not entered through the shop, which would undo the last battle's lucky element.
void startBonusStage(GameMode mode, LoadingTarget target) {
    player().deriveBattleStats();
    player().gameMode = mode;
    fadeToLoading(target);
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

void followRoute(rules::Route route) {
    using rules::Route;
    switch (route.kind) {
        case Route::BonusPuzzle: return startBonusStage(GameMode::BonusPuzzle, LoadingTarget::Puzzle);
        case Route::BonusSurvival:
            return startBonusStage(rules::bonusSurvivalMode(randomBelow(rules::kSurvivalMapCount)),
                                   LoadingTarget::Survival);
        case Route::Story: SceneController::nextFade(storyScene(route.number)); break;
        case Route::NewSoul: SceneController::nextFade(revealScene(route.number)); break;
        case Route::WorldMap: fadeToLoading(LoadingTarget::WorldMap); break;
    }
    player().sceneChangePending = true;
}

}  // namespace game
