/*
 * Starts a campaign battle from a saved profile; the stage is written into the player before
 * loading begins, and a missing field fails the test.
 */
#include "tests/support/battle_test.h"

namespace game {

void BattleTest::openBattle(rules::Stage stage, const rules::SavedProfile& profile) {
    game.open(LoadingTarget::Battle, profile, [stage](Player& player) {
        player.gameMode = GameMode::Campaign;
        player.currentChapter = stage.chapter;
        player.currentStage = stage.index;
        player.setHeroAuraStat();
    });
    ASSERT_TRUE(game.find<FieldLayer>()) << game.describeScreen();
}

}  // namespace game
