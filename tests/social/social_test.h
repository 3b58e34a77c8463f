// For tests that open the ranking pop-up from each of its owners.
#pragma once

#include <gmock/gmock.h>

#include "social/rank_layer.h"
#include "tests/modes/survival_test.h"

namespace game {

class SocialTest : public SurvivalTest {
protected:
    /// Long enough for an answer of the activity, and for a window to pop up.
    static constexpr float kMoment = 0.8f;

    static std::string text(std::string_view key) { return TestGame::text(key, "strings_rank"); }
    static std::string worldText(std::string_view key) { return TestGame::text(key, "strings_world"); }
    bool shows(std::string_view key) const { return game.showsLabel(text(key)); }
    bool isOpen() const { return game.find<RankLayer>() != nullptr; }
    bool showsPartOfLabel(std::string_view part) const {
        return std::ranges::any_of(game.view().texts,
                                   [&](const auto& label) { return label.name.find(part) != part.npos; });
    }

    /// Waits until notices no longer hold the buttons back, and afterwards for whatever was set going.
    void chooseCaption(const std::string& caption) {
        ASSERT_TRUE(game.until([] { return player().notificationCount == 0; }, 15));
        game.pressText(caption);
        game.wait(kMoment);
    }
    void choose(std::string_view key) { chooseCaption(text(key)); }
    void press(std::string_view picture) {
        ASSERT_TRUE(game.until([] { return player().notificationCount == 0; }, 15));
        game.press(picture);
        game.wait(kMoment);
    }
    void dismiss(std::string_view messageKey) {
        ASSERT_TRUE(shows(messageKey)) << game.describeScreen();
        choose("confirm");
    }

    /// Taps the picture in a row of the board, counted from 0.
    void tapPicture(int row) { game.tap({388 + game.find<RankLayer>()->x(), 475 - 90 * row}); }

    void startAtTitle() {
        game.start();
        game.waitFor("WorldScene");
        game.wait(kMoment);
    }
    /// Until the log-in's answer has taken effect, and that of a sign-up which follows at once.
    void logInFromTitle() {
        chooseCaption(worldText("start"));
        game.wait(kMoment);
    }
    void logInFromFriendsTab() {
        choose("friends");
        ASSERT_TRUE(shows("need_facebook"));
        press("facebook_btn.png");
        game.wait(kMoment);
    }

    void openFromTitle() { chooseCaption(worldText("help")); }
    void openFromShop(const rules::SavedProfile& profile) {
        game.open(LoadingTarget::Shop, profile, [](Player& p) { p.gameMode = GameMode::Survival1; });
        game.wait(kMoment);
        press("friend_cube.png");
    }
    void openAfterSurvival(const rules::SavedProfile& profile, int seconds = 1) {
        startRun(profile);
        holdOutFor(seconds);
        playAtTopSpeed();
        getOverrun();
        game.waitFor("RankLayer");
        game.wait(kMoment);
    }
    void openPuzzle(const rules::SavedProfile& profile) {
        game.open(LoadingTarget::Puzzle, profile, [](Player& p) { p.gameMode = GameMode::Puzzle; });
    }
    void waitForPuzzleResult() {
        game.waitFor("RankLayer", 200);
        game.wait(kMoment);
    }
};

}  // namespace game
