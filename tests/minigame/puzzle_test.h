// A puzzle to play by touches, on a board that the test may lay out.
#pragma once

#include <gmock/gmock.h>

#include "minigame/element_gauges.h"
#include "minigame/mini_game_scene.h"
#include "minigame/puzzle_cell.h"
#include "tests/support/game_test.h"

namespace game {

// Base for the puzzle tests. The profile must be edited before open or start, which hand it to the
// game. The accessors search for the scene on each call instead of keeping a pointer, and they
// need an open puzzle scene because they dereference what they find.
class PuzzleTest : public GameTest {
protected:
    static constexpr Point kMixButton{320, 53};

    void open(GameMode mode = GameMode::Puzzle) {
        game.open(LoadingTarget::Puzzle, profile, [mode](Player& p) {
            p.gameMode = mode;
            p.currentChapter = p.reachedChapter;
            p.currentStage = p.reachedStage;
        });
        game.waitFor("MiniGameScene");
    }
    void waitForGo() {
        ASSERT_TRUE(game.until([&] { return round().isStarted; }, 6));
    }
    /// A running round with these souls in its first cells, and the first wisp in all others.
    void start(const std::vector<rules::SoulKind>& souls = {}) {
        open();
        waitForGo();
        lay(souls);
    }
    // Taken by value so that it can be resized: missing entries become kind 0 and surplus ones are
    // cut off. Souls are placed directly, with no touches and no mixing.
    void lay(std::vector<rules::SoulKind> souls) {
        souls.resize(rules::kPuzzleCellCount);
        for (PuzzleCell* cell : puzzle().cells) puzzle().placeSoul(*cell, souls[cell->index]);
    }

    void pick(const std::vector<int>& cells) {
        for (const int cell : cells) game.tap(cellCenter(cell));
    }
    // The order counts, because the result lands in the last cell. A cell that is already picked
    // would be taken back by its tap.
    void mix(const std::vector<int>& cells) {
        pick(cells);
        game.tap(kMixButton);
    }
    void waitForOffer() {
        game.waitFor("ContinueOffer");
        game.wait(1.5f);
    }
    void waitForButtons(std::string_view key = "retry") {
        // The text can be on screen while input is still locked, so both are checked. The 120
        // seconds let a round run out, an offer lapse and the count finish.
        ASSERT_TRUE(game.until([&] { return shows(key) && !player().inputLocked; }, 120)) << game.describeScreen();
    }

    MiniGameScene& puzzle() { return *game.find<MiniGameScene>(); }
    const PuzzleRound& round() { return puzzle().round; }
    ElementGauges& gauges() { return *game.find<ElementGauges>(); }
    rules::SoulKind kindAt(int cell) { return puzzle().cells[cell]->kind; }
    bool shows(std::string_view key) const { return game.showsText(key, "strings_mini"); }
    void press(std::string_view key) { game.pressText(TestGame::text(key, "strings_mini")); }

    rules::SavedProfile profile = profileAt({1, 0});
};

}  // namespace game
