/*
 * Checks the numbers a soul or hero fights with, the pictures it is drawn from and the price of
 * summoning it. Expected values are worked out in advance and compared with what the rules return
 * for a kind, a level and sometimes luck. No state passes between the cases, so rows can be added
 * or reordered freely.
 */
#include "rules/souls.h"

#include <gtest/gtest.h>

#include "rules/sheets.h"
#include "rules/summons.h"

namespace rules {
namespace {

TEST(SoulStats, BonusesAndVariantsBuildOnTheTableRow) {
    const struct {
        const char* what;
        SoulKind kind;
        int level;
        bool isLucky;
        float damage, interval, range;
    } cases[] = {
        {"a wisp has no element", 1, 10, true, 15, 2.2f, 125},
        {"the bonus is cut to a whole number", 4, 3, false, 28, 2.5f, 100},
        {"lucky adds a half to the level's share", 27, 4, true, 476, 0.8f, 160},
        {"a fusion has no element", 39, 10, true, 2000, 1.7f, 220},
        {"a special soul has a row of its own", 52, 2, false, 4400, 2.1f, 135},
        {"a dark soul triples the raised damage", 57, 2, false, 1929, 1.28f, 180},
        {"a dark fusion has no element", 66, 10, true, 12000, 1.68f, 276},
        {"the mystery soul is dark", kMysterySoul, 10, true, 750, 2.4f, 180},
        {"the black soul", kBlackSoul, 10, true, 78750, 1.6f, 372},
    };
    for (const auto& c : cases) {
        const SoulStats stats = battleStats(c.kind, c.level, c.isLucky);
        // These values come from float arithmetic, so the comparison allows for rounding in the
        // last digits. The text of the row names the case that failed.
        EXPECT_FLOAT_EQ(stats.damage, c.damage) << c.what;
        EXPECT_FLOAT_EQ(stats.interval, c.interval) << c.what;
        EXPECT_FLOAT_EQ(stats.range, c.range) << c.what;
    }
}

TEST(SoulStats, HeroesGrowWithTheirLevelAndKeepOtherValuesAfterAFatalMode) {
    // At level 10 a hero's strength is 78.33, and 80 after a fatal mode.
    const SoulStats robin = heroBattleStats(101, 10, 130, false);
    EXPECT_EQ(robin.damage, 27);
    EXPECT_EQ(robin.interval, 2);
    EXPECT_EQ(robin.range, 195);

    const SoulStats armedToto = heroBattleStats(102, 10, 130, true);
    EXPECT_EQ(armedToto.damage, 38);
    EXPECT_EQ(armedToto.interval, 2);

    EXPECT_EQ(heroBattleStats(100, 0, 130, false).damage, 27);
    // The three heroes take different shares of the strength of 80: all of it, four fifths (64)
    // and half (40).
    EXPECT_EQ(heroDamageAfterFatal(100, 10), 80);
    EXPECT_EQ(heroDamageAfterFatal(101, 10), 64);
    EXPECT_EQ(heroDamageAfterFatal(102, 10), 40);
}

TEST(SoulStats, ShotsSpreadAroundTheSoulsDamage) {
    // For a damage of 1000, the rolls 0 to 99 cover 950 to 1049, and a roll of 100 wraps round to
    // 950 again.
    EXPECT_EQ(rollDamage(1000, 0), 950);
    EXPECT_EQ(rollDamage(1000, 99), 1049);
    EXPECT_EQ(rollDamage(1000, 100), 950);
    EXPECT_EQ(rollDamage(4, 77), 4) << "too weak to have a spread";
    EXPECT_EQ(rollHeavyDamage(4000, 1.6, 7), 60815);
}

TEST(Sheets, VariantsWearThePicturesOfTheirPlainForm) {
    // Each row holds the kind, its sheet and its effect picture. The last two can differ: 12 and
    // 28 keep their own sheets but share picture 30, while 50 borrows 48 for both.
    const int cases[][3] = {{0, 0, 0},    {12, 12, 30}, {28, 28, 30}, {43, 43, 40}, {50, 48, 48},
                            {51, 27, 27}, {55, 31, 31}, {58, 34, 34}, {68, 44, 44}, {70, 46, 46}};
    for (const auto& [kind, sheet, effect] : cases) {
        EXPECT_EQ(sheetOf(kind), sheet) << kind;
        EXPECT_EQ(effectToPicture(kindToEffect(kind)), effect) << kind;
    }
}

TEST(Summons, LinesClimbFromASharedWispAndGetCheaperWithTheirLevel) {
    EXPECT_EQ(summonedKind(4, 0), 2);
    EXPECT_EQ(summonedKind(1, 1), 4);
    EXPECT_EQ(summonedKind(5, 3), 20);
    // The levels -1, 2 and 3 fall into three successive price classes, each 15 mana cheaper than
    // the one before.
    EXPECT_EQ(manaCost(2, spawnClass(-1), 3), 140);
    EXPECT_EQ(manaCost(2, spawnClass(2), 3), 125);
    EXPECT_EQ(manaCost(2, spawnClass(3), 3), 110);
}

}  // namespace
}  // namespace rules
