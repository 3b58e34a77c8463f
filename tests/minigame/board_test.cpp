/*
 * Plays single situations on the puzzle board: choosing and mixing cells, refusals, top souls,
 * fever, hints and the counting of picture sheets. A test edits the profile, lets start hand it to
 * the game and lay out known kinds, taps cells, and then reads the round, the cells or the drawn
 * screen. A mixed soul needs about half a second before it can be used again, so the waits between
 * mixes matter.
 */
#include <random>

#include "app/ui/soul_figure.h"
#include "tests/minigame/puzzle_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class BoardTest : public PuzzleTest {
protected:
    std::vector<int> picks() {
        std::vector<int> cells;
        for (const PuzzleCell* cell : round().picks) cells.push_back(cell->index);
        return cells;
    }
    // Reads the flames from the drawn pictures, not from the scene's state, and matches them to a
    // cell centre within 1 unit. The cells come out in drawing order.
    std::vector<int> hintedCells() {
        std::vector<int> cells;
        for (const drive::Sighting& seen : game.view().pictures) {
            for (int cell = 0; cell < rules::kPuzzleCellCount; ++cell) {
                if (seen.name == "fire.png" && distance(seen.at, cellCenter(cell)) < 1) cells.push_back(cell);
            }
        }
        return cells;
    }
    // Counts the sheets afresh from the board and compares them with the scene's running counts; a
    // sheet must be loaded exactly when its count is above zero. A failed ASSERT leaves just this
    // helper, which is why the caller wraps it in ASSERT_NO_FATAL_FAILURE.
    void expectSheetsMatchBoard() {
        std::array<int, rules::kSoulSheetCount> uses{};
        for (const rules::SoulKind kind : puzzle().boardKinds()) ++uses.at(rules::sheetOf(kind));
        ASSERT_EQ(puzzle().sheetUses, uses);
        for (int sheet = 0; sheet < rules::kSoulSheetCount; ++sheet) {
            ASSERT_EQ(frames().hasSheet(formatted("soul_%d.plist", sheet)), uses[sheet] > 0) << sheet;
        }
    }
};

TEST_F(BoardTest, UpToThreeCellsAreChosenInOrderAndTheLastTakesTheResult) {
    profile.registeredSouls[27 - rules::kFirstRegistrable] = true;
    start({15, 9, 15, 46, 15, 15, 28, 41, 33, 20, 24, 13, 6, 17, 2, 31});
    // Cell 3 holds a 46, which is passed over without a sound. The second tap on cell 4 takes it
    // back, leaving 0, 1 and then 2. With three chosen, one more tap on 4 is refused aloud.
    pick({0, 4, 3, 1, 4, 2});
    EXPECT_THAT(picks(), ElementsAre(0, 1, 2));
    EXPECT_FALSE(game.heard("snd_btn_no.mp3"));
    pick({4});
    EXPECT_TRUE(game.heard("snd_btn_no.mp3"));
    game.wait(1);
    game.shot("puzzle_board");

    game.tap(kMixButton);
    // 15, 9 and 15 make 27 in the cell picked last; the other two are refilled with basic souls.
    EXPECT_EQ(kindAt(2), 27);
    EXPECT_TRUE(rules::isBasicSoul(kindAt(0)) && rules::isBasicSoul(kindAt(1)));
    EXPECT_TRUE(gauges().isLit(0));
    game.wait(0.4f);
    game.shot("puzzle_mix");

    // The refusal sound was already heard above, so the old sounds must be taken away before it
    // can prove anything again.
    game.takeSounds();
    mix({4, 5});
    EXPECT_TRUE(game.heard("snd_btn_no.mp3"));
    EXPECT_EQ(kindAt(5), 15);
    EXPECT_THAT(picks(), ElementsAre());
}

TEST_F(BoardTest, AnUnregisteredResultIsRefusedButLightsItsGauge) {
    start({22, 22});
    mix({0, 1});
    EXPECT_TRUE(game.heard("snd_btn_no.mp3"));
    EXPECT_EQ(kindAt(1), 22);
    // The picks stay after this refusal, unlike the mix of two 15s in the test before, which
    // clears them.
    EXPECT_THAT(picks(), ElementsAre(0, 1));
    EXPECT_TRUE(gauges().isLit(1));
}

TEST_F(BoardTest, ASoulCannotBeMixedWhileItTakesShape) {
    start({3, 0, 0});
    // 0 and 0 make a 3 in cell 2. Mixing it at once with the 3 in cell 0 does nothing; half a
    // second later the same taps make 9.
    mix({1, 2});
    mix({0, 2});
    EXPECT_EQ(kindAt(2), 3);
    game.wait(0.5f);
    mix({0, 2});
    EXPECT_EQ(kindAt(2), 9);
}

TEST_F(BoardTest, TenTopSoulsScoreAndLeaveAndTheEleventhStays) {
    profile.registeredSouls.fill(true);
    profile.elementLevels[0] = 5;
    start();
    for (int made = 1; made <= 11; ++made) {
        lay({27, 27, 27});
        mix({0, 1, 2});
        game.wait(1.2f);
        // The score climbs by 3850 up to 38500 at the tenth soul. The eleventh adds nothing and
        // remains on the board as a 51.
        EXPECT_EQ(round().score, std::min(made, 10) * 3850);
        EXPECT_EQ(kindAt(2) == 51, made == 11);
    }
    game.wait(1);
    game.shot("puzzle_glow");
}

TEST_F(BoardTest, SixElementsStartAFeverThatHoldsTheClock) {
    profile.heroStats[rules::HeroStatAura] = 8;
    start({3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8});
    // Five pairs fill five elements, which must not be enough; the pair in cells 10 and 11 brings
    // the sixth.
    for (int cell = 0; cell < 10; cell += 2) mix({cell, cell + 1});
    game.wait(1);
    EXPECT_FALSE(round().isFever());
    mix({10, 11});
    ASSERT_TRUE(game.until([&] { return round().isFever(); }, 1));
    const float timeLeft = round().timeLeft;
    game.wait(0.4f);
    game.shot("puzzle_fever");

    mix({14, 15});
    // Cell 14 was picked first, so it holds the refill and not the result. In a fever the refill
    // is at least 9.
    EXPECT_GE(kindAt(14), 9);
    game.wait(6);
    // Exact equality is meant: the clock may not lose a single frame during the fever.
    EXPECT_EQ(round().timeLeft, timeLeft);
    game.wait(1);
    EXPECT_LT(round().timeLeft, timeLeft);
    EXPECT_FALSE(gauges().isLit(0));
}

TEST_F(BoardTest, TheHintFollowsEveryChangeOfTheBoard) {
    profile.puzzleItems = {1, 1, 1};
    open();
    game.wait(1.9f);
    game.shot("puzzle_ready");
    waitForGo();
    const auto expectRightHint = [&] {
        const std::vector<int> hint = rules::findHint(puzzle().boardKinds(), profile.registeredSouls);
        ASSERT_FALSE(hint.empty());
        EXPECT_EQ(hintedCells(), hint);
    };
    expectRightHint();
    game.wait(0.9f);
    game.shot("puzzle_hint");
    // 3 and 3 make a second 9 in cell 2, to go with the one in cell 0. The flames stay away while
    // it takes shape, though pairs of wisps lie ready, and then point at 0 and 2.
    lay({9, 3, 3});
    mix({1, 2});
    EXPECT_THAT(hintedCells(), ElementsAre()) << "the new soul cannot be mixed yet";
    game.wait(0.6f);
    EXPECT_THAT(hintedCells(), ElementsAre(0, 2));
    mix(hintedCells());
    EXPECT_EQ(kindAt(2), 15);
    expectRightHint();

    game.wait(1);
    // Changing a hinted soul spoils the hint's basis, so the flames must be worked out anew.
    const int hinted = hintedCells().front();
    game.press("item2_0.png");
    pick({hinted});
    game.press("20_act_ready.png");
    game.wait(0.3f);
    expectRightHint();
}

TEST_F(BoardTest, FastTapsNeverCorruptTheBoardOrTheSheetCounts) {
    profile.registeredSouls.fill(true);
    profile.puzzleItems = {3, 0, 1};
    start({27, 27, 27, 39, 40, 41, 42, 43, 44, 28, 28, 28});
    // The fixed seed gives the same sequence of random numbers in each run, so a failure can be
    // repeated.
    std::mt19937 random(3);
    const auto jab = [&](Point at) {
        game.down(at);
        game.up(at);
    };
    for (const int cell : {9, 10, 11}) jab(cellCenter(cell));
    jab(kMixButton);

    while (!round().isEnded && game.elapsed() < 120) {
        // In about a third of the turns the picks are emptied by tapping the first one until none
        // is left, and then a hint is followed. Without this, random taps would seldom make a
        // valid mix. In change mode a cell tap does not undo a pick, so the loop must stop there.
        if (random() % 3 == 0) {
            while (!round().picks.empty() && !round().isChangeMode && !round().isEnded)
                jab(round().picks[0]->position());
            for (const int cell : rules::findHint(puzzle().boardKinds(), profile.registeredSouls))
                jab(cellCenter(cell));
        }
        jab(kMixButton);
        jab(random() % 30 == 0 ? Point{700, 585} : cellCenter(static_cast<int>(random() % 16)));
        ASSERT_NO_FATAL_FAILURE(expectSheetsMatchBoard());
    }
    game.wait(1.5f);
    EXPECT_THAT(round().topSoulRecord, testing::IsSupersetOf({45, 46, 52}));
    EXPECT_GT(round().changeUses, 0);
    const std::vector<SoulFigure*> figures = game.findAll<SoulFigure>();
    ASSERT_EQ(figures.size(), 16u);
    // After the animations settle, each figure must agree with its cell's kind and be back at full
    // colour and size. The lookup relies on findAll returning figures in cell order.
    for (const PuzzleCell* cell : puzzle().cells) {
        EXPECT_FALSE(cell->isBlocked);
        EXPECT_EQ(figures[cell->index]->kind(), cell->kind);
        EXPECT_EQ(figures[cell->index]->color(), kWhite);
        EXPECT_GT(figures[cell->index]->scale(), 0.6f);
    }
}

}  // namespace
}  // namespace game
