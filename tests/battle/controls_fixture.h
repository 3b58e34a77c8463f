// A campaign stage as the player meets it, with its controls at hand.
#pragma once

#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "tests/support/game_test.h"

namespace game {

class ControlsFixture : public GameTest {
protected:
    void play(const rules::SavedProfile& profile, rules::Stage stage, GameMode mode = GameMode::Campaign) {
        game.open(LoadingTarget::Battle, profile, [&](Player& player) {
            player.gameMode = mode;
            player.currentChapter = stage.chapter;
            player.currentStage = stage.index;
            player.setHeroAuraStat();
        });
        field = game.find<FieldLayer>();
        controls = game.find<MenuLayer>();
        ASSERT_TRUE(field && controls) << game.describeScreen();
    }

    /// No enemy comes any more.
    void holdWaves() {
        field->isSpawning = false;
        field->secondsToWave = 1'000'000;
    }

    FieldLayer* field = nullptr;
    MenuLayer* controls = nullptr;
};

}  // namespace game
