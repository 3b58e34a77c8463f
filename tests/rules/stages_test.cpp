/*
 * Checks how stages are built: the skip bonus, the covers over the buttons, the enemies of each
 * wave, the enemy paths and the hero's starting place. The wave tests go through spawnsOf, which
 * replays a wave as a battle would, from its size and plan to the individual enemies. Dice are
 * passed in, so a test can fix a draw or let it vary.
 */
#include "rules/stages.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "rules/maps.h"
#include "rules/waves.h"
#include "tests/rules/dice.h"

namespace rules {
namespace {

using testing::ElementsAre;

/// Every enemy of one wave, in the order they come.
std::vector<Spawn> spawnsOf(Stage stage, int wave) {
    int size = firstWaveSize(stage);
    // A wave's size follows from the one before it, so the sizes are stepped through from wave 1;
    // for wave 3 this calls nextWaveSize with 1 and then 2.
    for (int ended = 1; ended < wave; ++ended) size = nextWaveSize(stage, ended, size);
    const WavePlan plan = planWaves(stage, fairDice());
    std::vector<Spawn> spawns;
    do {
        spawns.push_back(chooseSpawn(stage, plan, wave, static_cast<int>(spawns.size()), size));
    } while (std::ssize(spawns) < size && spawns.back().warningFlashes == 0);
    return spawns;
}

TEST(Stages, SkippingPaysATenthLessForEachStageBehindTheFrontier) {
    EXPECT_EQ(skipBonusBase({0, 0}, {0, 0}), 36);
    EXPECT_EQ(skipBonusBase({2, 5}, {2, 5}), 110);
    // Three stages behind the frontier leave seven tenths of 110, which is 77. In the next row the
    // stage is 35 behind, and the bonus stops at one tenth, 11.
    EXPECT_EQ(skipBonusBase({2, 5}, {2, 8}), 77);
    EXPECT_EQ(skipBonusBase({2, 5}, {4, 0}), 11);
    EXPECT_EQ(skipBonusBase(gateStage(3), {kGateChapter, 3}), 400);
    // 15 of 20 is three quarters of 110, or 82.5, cut to 82.
    EXPECT_EQ(skipBonus(15, 20, 110), 82);
}

TEST(Stages, CoversGrowWithTheGateAndMoveOntoTheFreeButtons) {
    for (const auto [gate, top, bottom] : {std::array{0, 0, 1}, {5, 1, 1}, {24, 2, 3}, {49, 4, 5}, {50, 5, 5}}) {
        EXPECT_EQ(topCoverCount(gate), top);
        EXPECT_EQ(bottomCoverCount(gate), bottom);
    }
    const Dice roll = fairDice();
    for (int count = 1; count <= 5; ++count) {
        CoverRow row = dealCovers(count, roll);
        for (int wave = 0; wave < 10; ++wave) {
            // The first entries of the order are the covered buttons, so this notes them before
            // the move replaces the row.
            std::set<int> everCovered(row.order.begin(), row.order.begin() + count);
            row = moveCovers(row, roll);
            for (const int button : row.covered()) everCovered.insert(button);
            // Covers go to free buttons first: two covers touch four different buttons over one
            // move, while four covers have just two free ones to go to and reach all six.
            EXPECT_EQ(std::ssize(everCovered), std::min(2 * count, 6));
        }
    }
}

TEST(Waves, TheFirstStageIsThreeGentleWaves) {
    const WavePlan plan = planWaves({0, 0}, fairDice());
    ASSERT_EQ(plan.size(), 3u);
    // The plan counts waves from 0, while spawnsOf counts them from 1.
    EXPECT_EQ(std::ranges::count(plan[0], 0), 22);
    EXPECT_EQ(std::ranges::count(plan[2], 1), 3);
    EXPECT_EQ(spawnsOf({0, 0}, 2).size(), 9u);
    EXPECT_EQ(spawnsOf({0, 0}, 3).size(), 11u);
}

TEST(Waves, ABossEndsTheLastWaveHalfWayThrough) {
    const auto last = spawnsOf({2, 4}, 4);
    ASSERT_EQ(last.size(), 7u);
    EXPECT_EQ(last.back(), (Spawn{.kind = 8, .isBoss = true, .warningFlashes = 1}));
    EXPECT_EQ(spawnsOf({5, 19}, 7).back(), (Spawn{.kind = 23, .isBoss = true, .warningFlashes = 4}));
}

TEST(Waves, TheCitadelSendsEveryLandAndThenItsMaster) {
    constexpr Stage citadel{kFinalChapter, 0};
    const auto second = spawnsOf(citadel, 2);
    EXPECT_EQ(second[2], (Spawn{.kind = 1, .isElite = true, .speedFactor = 1.3f}));
    // This boss has no warning flashes, so it comes last because the wave has reached its size.
    EXPECT_EQ(second.back(), (Spawn{.kind = 3, .isBoss = true}));
    EXPECT_EQ(spawnsOf(citadel, 11).back(), (Spawn{.kind = 23}));
    EXPECT_THAT(spawnsOf(citadel, 13), ElementsAre(Spawn{.kind = 24, .isBoss = true, .warningFlashes = 5}));
}

TEST(Waves, NoStageAsksForAnEnemyThatDoesNotExist) {
    std::vector<Stage> stages{gateStage(0), gateStage(5000)};
    // The loop stops before the final chapter, whose master is kind 24 and would break the limit
    // below.
    for (int number = 0; number < kFinalChapter * kStagesPerChapter; ++number)
        stages.push_back({number / kStagesPerChapter, number % kStagesPerChapter});
    for (const Stage stage : stages)
        for (int wave = 1; wave <= waveCount(stage); ++wave)
            for (const Spawn& spawn : spawnsOf(stage, wave)) ASSERT_TRUE(spawn.kind >= 0 && spawn.kind < 24);
}

TEST(Maps, APathFileIsReadInWholeBigEndianRecords) {
    // The length is given because the text contains a zero byte, which would otherwise end it.
    const std::string bytes{"\x01\x2C\x02\x58\x00\x9F\x03\xC1\x07\x07", 10};
    // A record is two 16-bit numbers. 01 2C and 02 58 are 300 and 600, which become 140 and 360;
    // the second record is the jump marker, and the two bytes left over are dropped.
    EXPECT_THAT(readPath(bytes, {160, 320}), ElementsAre(Place{140, 360}, kJumpMarker));
}

TEST(Maps, TheHeroStartsByTheRoadInUse) {
    struct Case {
        Stage stage;
        int pathMode;
        int drawn;
        Place start;
    };
    // The same stage and path mode can have several starts: {4, 3} in mode 1 gives different
    // places for draws 1 and 0.
    for (const Case& c : {Case{{0, 0}, 0, 2, {615, 0}},
                          {{0, 11}, 0, 1, {784, 556}},
                          {{4, 3}, 1, 1, {194, 133}},
                          {{4, 3}, 1, 0, {229, 575}},
                          {{4, 3}, 2, 0, {494, 3}},
                          {{4, 15}, 0, 2, {767, 752}},
                          {{kFinalChapter, 0}, 2, 0, {630, 435}},
                          {gateStage(7), 0, 1, {568, 273}}})
        EXPECT_EQ(heroStart(c.stage, c.pathMode, always(c.drawn)), c.start) << c.stage.chapter << "-" << c.stage.index;
}

}  // namespace
}  // namespace rules
