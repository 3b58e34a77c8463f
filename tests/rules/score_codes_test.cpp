/*
 * Checks the digit strings that carry a hero, a team or a puzzle board. A code opens with one
 * digit for the hero and two for the level, followed by two-digit fields. The tests write codes
 * from a profile, read them back, and then give the readers damaged and random text, which must
 * still yield values within range.
 */
#include "rules/score_codes.h"

#include <gmock/gmock.h>

#include <random>

namespace rules {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Profile heroAt(int heroId, int level) {
    Profile profile;
    profile.heroId = heroId;
    // The stored level counts from zero, so 41 is written and read back as 42.
    profile.heroLevel = level;
    return profile;
}

TEST(ScoreCodes, ATeamListsItsTenHighestSoulsWithoutTheHero) {
    Profile profile = heroAt(21, 41);
    profile.auraSlots = {9, kLockedAuraSlot};
    // Team souls are written one higher, because 00 marks an empty place: 70 becomes 71 and 0
    // becomes 01. The hero 101 is left out, and the locked aura slot is written as 00.
    EXPECT_EQ(teamCode(profile, {0, 101, 70}), "242090071010000000000000000");

    const std::string code = teamCode(profile, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(readHeroLevelCode(code), (RankedHero{1, 42}));
    EXPECT_THAT(readTeamCode(code).auras, ElementsAre(9));
    EXPECT_THAT(readTeamCode(code).souls, ElementsAre(12, 11, 10, 9, 8, 7, 6, 5, 4, 3));
}

TEST(ScoreCodes, ABoardListsItsCellsAndThenItsTopSouls) {
    const std::array<SoulKind, kPuzzleCellCount> cells{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 56};
    const std::string code = puzzleBoardCode(heroAt(2, 98), cells, std::array{46, 51});
    // Board cells are written unshifted, so here 00 is soul 0.
    EXPECT_EQ(code, "399000102030405060708091011121314564651");
    EXPECT_THAT(readPuzzleBoardCode(code).cells, testing::ElementsAreArray(cells));
    EXPECT_THAT(readPuzzleBoardCode(code).topSouls, ElementsAre(46, 51));
}

TEST(ScoreCodes, ADamagedCodeKeepsWhatMakesSense) {
    // The fields are 07 and 02 for auras, then 99, -1, xx, 04, 00 and 05. Unusable fields are
    // skipped, 04 gives soul 3, and the 05 after the empty 00 is not taken.
    const RankedTeam team = readTeamCode("105070299-1xx040005");
    EXPECT_THAT(team.auras, ElementsAre(2));
    EXPECT_THAT(team.souls, ElementsAre(3));

    // After the hero come 71, 03, -0 and a lone 4; just 03 names a soul, so fifteen of the sixteen
    // cells stay empty.
    const RankedBoard board = readPuzzleBoardCode("1057103-04");
    EXPECT_EQ(board.cells[1], 3);
    EXPECT_EQ(std::ranges::count(board.cells, std::optional<SoulKind>()), 15);
    EXPECT_THAT(board.topSouls, IsEmpty());
}

TEST(ScoreCodes, NoRubbishLeadsOutsideATable) {
    // The fixed seed repeats the same codes on each run, so a failure can be reproduced.
    std::mt19937 random(1);
    const auto isSoul = [](SoulKind kind) { return kind >= 0 && kind < kSoulKindCount; };
    for (int attempt = 0; attempt < 2000; ++attempt) {
        std::string code(random() % 80, ' ');
        // The last letter is a negative char where char is signed, which a careless digit test
        // could turn into a wild index.
        for (char& letter : code) letter = "0123456789-x\xff"[random() % 13];

        const RankedHero hero = readHeroLevelCode(code);
        const RankedTeam team = readTeamCode(code);
        const RankedBoard board = readPuzzleBoardCode(code);
        ASSERT_TRUE(hero.kind >= 0 && hero.kind <= 2 && hero.shownLevel >= 0 && hero.shownLevel <= 99) << code;
        ASSERT_TRUE(std::ranges::all_of(team.auras, isAura) && std::ranges::all_of(team.souls, isSoul)) << code;
        ASSERT_TRUE(team.souls.size() <= 10 && board.topSouls.size() <= 10) << code;
        ASSERT_TRUE(std::ranges::all_of(board.topSouls, isSoul)) << code;
        for (const auto& cell : board.cells) ASSERT_TRUE(isSoul(cell.value_or(0))) << code;
    }
}

}  // namespace
}  // namespace rules
