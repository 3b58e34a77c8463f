// For tests that play a survival run.
#pragma once

#include <algorithm>

#include "modes/survival_field_layer.h"
#include "tests/support/battle_test.h"

namespace game {

// Gives a test the steps of a survival run on the inherited game. openRun() or startRun() has to
// come first, because field() and the helpers built on it dereference the layer that those calls
// open.
class SurvivalTest : public GameTest {
protected:
    // Counted from 0 in both parts, so this is chapter 3, stage 4.
    static constexpr rules::Stage kFrontier{2, 3};

    // Three of each listed item; naming one twice still gives three.
    static rules::SavedProfile owning(std::initializer_list<rules::SurvivalItem> items) {
        rules::SavedProfile profile = profileAt(kFrontier);
        for (const rules::SurvivalItem item : items) profile.survivalItems[item] = 3;
        return profile;
    }

    /// Returns during the countdown.
    void openRun(const rules::SavedProfile& profile = profileAt(kFrontier), GameMode mode = GameMode::Survival1) {
        game.open(LoadingTarget::Survival, profile, [mode](Player& player) {
            player.gameMode = mode;
            player.currentChapter = player.reachedChapter;
            player.currentStage = player.reachedStage;
            player.setHeroAuraStat();
        });
        ASSERT_TRUE(game.find<SurvivalFieldLayer>()) << game.describeScreen();
    }

    // Goes on from openRun() through the countdown, to which it allows 4 seconds.
    void startRun(const rules::SavedProfile& profile = profileAt(kFrontier), GameMode mode = GameMode::Survival1) {
        openRun(profile, mode);
        ASSERT_TRUE(game.until([this] { return field().isRunStarted; }, 4));
    }

    void playAtTopSpeed() {
        game.press("ox.png");
        game.press("ox.png");
    }

    /// Runs until the lane is full, with an army that doesn't shoot.
    void getOverrun() {
        // Disarms again at each check, so that a soul that joins later doesn't hold the lane. An
        // offer to continue ends the wait as well as the game over.
        const auto isOverrun = [this] {
            for (Soul* soul : field().souls) soul->attackMode = rules::AttackMode::None;
            return field().isContinueOffer || field().isGameOver;
        };
        ASSERT_TRUE(game.until(isOverrun, 90));
    }

    /// Runs until the clock shows that many seconds, with every enemy falling as it comes.
    void holdOutFor(int seconds) {
        // The clock is read from the score at 100 points a second: holdOutFor(30) waits for 3000
        // and gives up after 31 seconds.
        const auto hasLasted = [&] {
            for (Enemy* enemy : field().enemies) enemy->slay();
            return field().score >= 100 * seconds;
        };
        ASSERT_TRUE(game.until(hasLasted, static_cast<float>(seconds) + 1));
    }

    // The caption alone isn't enough, as touches may still be locked when it appears.
    void waitForButtons() {
        ASSERT_TRUE(
            game.until([this] { return game.showsText("next", "strings_survival") && !player().inputLocked; }, 20))
            << game.describeScreen();
    }

    void pressCaption(std::string_view key) { game.pressText(game.text(key, "strings_survival")); }
    void tapUnit(const Node& unit) { game.tap(field().toScreen(unit.position())); }

    [[nodiscard]] SurvivalFieldLayer& field() const { return *game.find<SurvivalFieldLayer>(); }
    // Checks isAlive because the list can still hold fallen enemies.
    [[nodiscard]] int livingEnemies() const {
        return static_cast<int>(std::ranges::count_if(field().enemies, [](Enemy* enemy) { return enemy->isAlive; }));
    }
};

}  // namespace game
