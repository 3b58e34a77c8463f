/*
 * Checks the player's lasting state and the rules around it: starting over, dealing missions,
 * finding the frontier, turning levels into battle values, gaining experience, refilling cubes and
 * formatting text. Most profile tests start from newProfile, whose seeded dice give the same
 * missions each time, then change fields and look at what the setters derive. Fields such as
 * heroId and auraSlots are assigned directly, so the matching setter has to run before the derived
 * values are read. The cube clock and the text helpers are tested with plain values and need no
 * profile.
 */
#include "rules/profile.h"

#include <gtest/gtest.h>

#include "rules/cube_clock.h"
#include "rules/experience.h"
#include "rules/text.h"
#include "tests/rules/dice.h"

namespace rules {
namespace {

Profile newProfile(int hero = HeroPandarin) {
    Profile profile;
    profile.initHero(hero, fairDice(1));
    return profile;
}

TEST(Profile, StartingOverKeepsWhatWasBoughtWithTimeOrGems) {
    Profile profile = newProfile();
    profile.gems = 7;
    profile.cubes = 3;
    profile.gold = 900;
    profile.achievements[AchieveLogin].progress = Achievement::kClaimed;
    profile.registeredSouls[4] = true;
    // Raises the mana pool, so that the 60 expected below shows that starting over also works out
    // the derived values again.
    profile.setHeroStat(HeroStatMana, 5);

    profile.initHero(HeroToto, fairDice(2));

    EXPECT_EQ(profile.gems, 7);
    EXPECT_EQ(profile.cubes, 3);
    EXPECT_TRUE(profile.achievements[AchieveLogin].claimed());
    EXPECT_EQ(profile.gold, 0);
    EXPECT_FALSE(profile.registeredSouls[4]);
    EXPECT_EQ(profile.maxMana, 60);
}

TEST(Profile, OnlyGeneralMissionsAreShuffled) {
    const StageTable first = dealMissions(fairDice(0));
    for (unsigned seed = 1; seed < 30; ++seed) {
        const StageTable missions = dealMissions(fairDice(seed));
        EXPECT_NE(missions, first);
        EXPECT_EQ(missions[0][0], 43);
        EXPECT_EQ(missions[0][2], 2);
        EXPECT_EQ(missions[5][19], 33);

        // Counts how often each mission is dealt; at() throws on a number outside the table.
        std::array<int, kMissionCount> dealt{};
        for (int chapter = 0; chapter < kChapterCount; ++chapter) {
            for (int stage = 0; stage < kStagesPerChapter; ++stage) {
                const int mission = missions[chapter][stage];
                ++dealt.at(mission);
                // These missions belong to one stage and must stay where the first deal put them.
                // Numbers above 34 may move and may come up more than once.
                if (mission >= 1 && mission <= 34) {
                    EXPECT_EQ(mission, first[chapter][stage]);
                }
            }
        }
        // Mission 0 may change its stage between deals, yet it too has to appear exactly once.
        for (int mission = 0; mission <= 33; ++mission) EXPECT_EQ(dealt[mission], 1) << mission;
    }
}

TEST(Profile, TheFrontierFollowsFromTheStars) {
    struct Case {
        int finalStars, gate;
        Stage loaded, restored;
    };
    // The middle case is where the two calls part: with the final stage cleared and no gate
    // reached, load stays at {6, 1}, while restore goes on to gate 0 at {7, 0}.
    for (const Case& c : {Case{-1, -1, {6, 0}, {6, 0}}, Case{2, -1, {6, 1}, {7, 0}}, Case{3, 12, {7, 12}, {7, 12}}}) {
        SavedProfile saved = newProfile();
        // With three stars on every ordinary stage, only the final stage and the gate decide the
        // frontier.
        for (auto& chapter : saved.stageStars) chapter.fill(3);
        saved.finalStageStars = c.finalStars;
        saved.reachedGate = c.gate;

        Profile profile;
        profile.load(saved);
        EXPECT_EQ(profile.frontier(), c.loaded);
        profile.restore(saved);
        EXPECT_EQ(profile.frontier(), c.restored);
        EXPECT_EQ(profile.reachedGate, c.restored.isGate() ? c.restored.index : -1);

        // A single stage that is not cleared pulls the frontier back to it, whatever was reached
        // later.
        saved.stageStars[2][5] = kNotCleared;
        profile.load(saved);
        EXPECT_EQ(profile.frontier(), (Stage{2, 5}));
        EXPECT_EQ((Stage{profile.currentChapter, profile.currentStage}), (Stage{2, 5}));
    }
}

TEST(Profile, LevelsBecomeBattleValues) {
    for (const auto& [level, xp] : {std::pair{0, 100}, {10, 400}, {50, 1662}, {98, 3510}}) {
        EXPECT_EQ(xpToLeaveLevel(level), xp);
    }

    Profile profile = newProfile();
    // The id is set first because setHeroLevel works out the values for the current hero. The last
    // digit picks the hero, so 40, 11 and 2 cover all three.
    const auto radiusAtLevel10 = [&](int heroId) {
        profile.heroId = heroId;
        profile.setHeroLevel(10);
        return profile.heroSkillRadius;
    };
    EXPECT_EQ(radiusAtLevel10(40), 105);
    EXPECT_EQ(radiusAtLevel10(11), 52.5f);
    EXPECT_EQ(radiusAtLevel10(2), 77.5f);
    // These three still belong to hero 2, the last one passed to the lambda; reordering the calls
    // above would change them.
    EXPECT_EQ(profile.heroSkillDamage, 750);
    EXPECT_EQ(profile.heroShotDamage, 575);
    EXPECT_EQ(profile.heroAuraDamage, 11.25f);

    for (int stat = 0; stat < kHeroStatCount; ++stat) profile.setHeroStat(stat, 20);
    EXPECT_EQ(profile.heroRange, 260);
    EXPECT_EQ(profile.maxMana, 360);
    EXPECT_FLOAT_EQ(profile.manaPeriod, 1 / 5.5f);

    profile.setElementUpgrade(ElementZintar, 10);
    const ElementStats& all = profile.allElementStats;
    EXPECT_EQ((std::array{all.criticalPercent, all.comboCount, all.poisonTicks}), (std::array{30, 7, 18}));
    EXPECT_FLOAT_EQ(all.splashRatio, 0.8f);
    EXPECT_FLOAT_EQ(all.entangleSeconds, 1.3f);
    EXPECT_FLOAT_EQ(all.slowSeconds, 4.5f);
    // This upgrade raises the stats in allElementStats only, so the ordinary critical chance stays
    // at 10 while the other is 30.
    EXPECT_EQ(profile.elementStats.criticalPercent, 10);
}

TEST(Profile, OnlyTheEquippedAurasCountAndTheSecondOfATypeWins) {
    Profile profile = newProfile();
    profile.auraSlots = {41, 43};
    profile.setHeroAuraStat();
    EXPECT_EQ(profile.auraEffects.manaBonus, 6);
    EXPECT_EQ(profile.auraEffects.heroDamageRatio, 0.01f);

    // Both ids are of the same type, and the later slot's 1.1 counts. The mana bonus must fall
    // back to 0, so the effects are built anew and not added to the earlier ones.
    profile.auraSlots = {6, 1};
    profile.setHeroAuraStat();
    EXPECT_FLOAT_EQ(profile.auraEffects.attackSpeedFactor, 1.1f);
    EXPECT_EQ(profile.auraEffects.manaBonus, 0);
}

TEST(Profile, SummonLinesGrowWithTheHero) {
    // The levels sit at the steps. Going from 8 to 9 turns the three -1 entries into 1, and 79
    // brings the last line to stage 3.
    const std::pair<int, SummonLines> cases[] = {
        {8, {0, -1, 0, -1, 0, -1}}, {9, {0, 1, 0, 1, 0, 1}},  {19, {1, 1, 1, 1, 1, 1}}, {24, {1, 1, 1, 1, 2, 1}},
        {39, {2, 1, 1, 2, 2, 2}},   {63, {2, 2, 2, 2, 3, 3}}, {78, {3, 3, 2, 3, 3, 3}}, {79, {3, 3, 3, 3, 3, 3}},
    };
    for (const auto& [level, stages] : cases) EXPECT_EQ(spawnLineStagesAt(level), stages) << level;
}

TEST(Profile, CountersStopAtTheirLimits) {
    Profile profile = newProfile();
    profile.addGold(2'000'000'000);
    // The sum of 4000000000 does not fit an int, so the addition has to stop at the limit instead
    // of overflowing.
    profile.addGold(2'000'000'000);
    EXPECT_EQ(profile.gold, std::numeric_limits<int>::max());
    // A new profile holds 5 tickets, so taking 6 would leave -1 without the lower limit.
    profile.addTickets(-6);
    EXPECT_EQ(profile.tickets, 0);
    EXPECT_EQ(addItems(250, 10), 255);
}

TEST(Profile, PlayTimePaysAtEachMilestone) {
    Profile profile = newProfile();
    EXPECT_FALSE(profile.addPlayTime(7199));
    // 7199 + 11 = 7210 passes the milestone at 7200, and the 10 seconds left over count towards
    // the next one. Another 7000 make 7010, which is not enough.
    EXPECT_TRUE(profile.addPlayTime(11));
    EXPECT_EQ(profile.achievements[AchievePlayTime].progress, 10);
    EXPECT_FALSE(profile.addPlayTime(7000));
}

TEST(Experience, SeveralLevelsFollowEachOtherAndReachTheirAchievement) {
    Profile profile = newProfile();
    profile.setHeroLevel(7);  // 310 to leave, then 340.
    profile.heroXp = 155;

    const ExperienceGain gain = gainExperience(profile, 155 + 340 + 37);

    ASSERT_EQ(gain.levelUps.size(), 2u);
    // The first bar starts half full, 155 of 310, and takes one second; the second is filled from
    // empty and takes two, hence the three seconds in total.
    EXPECT_EQ(gain.levelUps[0].fillSeconds, 1);
    EXPECT_EQ(gain.levelUps[1].level, 9);
    EXPECT_EQ(gain.levelUpSeconds(), 3);
    EXPECT_EQ(profile.heroXp, 37);
    // Level 9 needs 370 to leave, and 37 / 370 = 0.1.
    EXPECT_FLOAT_EQ(gain.finalFill, 0.1f);
    EXPECT_EQ(gain.achievementsReached, std::vector<int>{AchieveHeroLevelFirst});
    EXPECT_EQ(profile.achievements[AchieveHeroLevelLast].progress, 10);
}

TEST(Experience, EndsAtTheHighestLevel) {
    Profile profile = newProfile();
    // An achievement that is already claimed must not be reported as reached again.
    profile.achievements[AchieveHeroLevelFirst].progress = Achievement::kClaimed;
    EXPECT_EQ(gainExperience(profile, std::numeric_limits<int>::max()).achievementsReached,
              (std::vector{13, 14, 15, 16}));
    EXPECT_EQ(profile.heroLevel, kMaxHeroLevel);
    EXPECT_TRUE(gainExperience(profile, 5000).wasAtMaxLevel);
    EXPECT_EQ(profile.heroXp, 0);
}

TEST(CubeClock, CreditsWholePeriodsUpToAFullStock) {
    constexpr UnixSeconds kNow = 100'000;
    struct Case {
        const char* story;
        CubeClock before, restarting, keeping;
    };
    // A cube takes 300 seconds. After 650 seconds two are credited and 50 seconds stay on the
    // clock. After 950 the third fills the stock of 10, and only here do the two modes differ: one
    // restarts the period, the other keeps the 50 seconds.
    const Case cases[] = {
        {"two periods and a bit", {7, kNow - 650}, {9, kNow - 50}, {9, kNow - 50}},
        {"exactly full", {7, kNow - 950}, {10, kNow}, {10, kNow - 50}},
        {"long away", {7, kNow - 3000}, {10, kNow}, {10, kNow}},
        {"a surplus stays", {13, kNow - 3000}, {13, kNow - 3000}, {13, kNow - 3000}},
        {"the clock went back", {7, kNow + 40}, {7, kNow + 40}, {7, kNow + 40}},
        {"never started", {7, 0}, {7, 0}, {7, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(catchUp(c.before, kNow, WhenExactlyFull::RestartPeriod), c.restarting) << c.story;
        EXPECT_EQ(catchUp(c.before, kNow, WhenExactlyFull::KeepPeriod), c.keeping) << c.story;
    }
    EXPECT_EQ(secondsToNextCube({7, kNow - 650}, kNow), 250);
    // A start 40 seconds in the future adds to the full period: 300 + 40 = 340.
    EXPECT_EQ(secondsToNextCube({7, kNow + 40}, kNow), 340);
}

TEST(CubeClock, APeriodStartsWhenTheStockDropsBelowFull) {
    EXPECT_EQ(spendCubes({10, 500}, 2, 9000), (CubeClock{8, 9000}));
    // Falling from a surplus of 11 to 9 crosses the full stock of 10, so the period starts now. At
    // 9 it was already running and keeps its start.
    EXPECT_EQ(spendCubes({11, 500}, 2, 9000), (CubeClock{9, 9000}));
    EXPECT_EQ(spendCubes({9, 8900}, 2, 9000), (CubeClock{7, 8900}));
}

TEST(CubeClock, TheFinalStageShowsFourAndChargesThree) {
    const int prices[] = {1, 1, 2, 2, 3, 3, 4, 3};
    for (int chapter = 0; chapter < 8; ++chapter) EXPECT_EQ(cubePrice(GameMode::Campaign, chapter), prices[chapter]);
    // The price shown for this chapter in the table above is 4.
    EXPECT_EQ(cubesChargedAtStart(GameMode::Campaign, kFinalChapter), 3);
    EXPECT_EQ(cubePrice(GameMode::Survival3, kFinalChapter), 2);
    EXPECT_EQ(cubePrice(GameMode::Puzzle, kFinalChapter), 1);
}

TEST(Text, ClocksAndRanks) {
    EXPECT_EQ(playTimeText(3725), "01:02:05");
    // Survival time is counted in hundredths of a second: 12345 is 123.45 seconds.
    EXPECT_EQ(survivalTimeText(12345), "02'03\"45");
    EXPECT_EQ(countdownText(250), " 4:10");
    EXPECT_EQ(ordinalText(2) + ordinalText(11) + ordinalText(21), "2nd11th21st");
}

TEST(Text, CutsBetweenCharacters) {
    // Each Korean character takes three bytes, so the whole text is 7 bytes long; with 6 the last
    // one no longer fits and goes entirely.
    EXPECT_EQ(cutUtf8("a한글", 7), "a한글");
    EXPECT_EQ(cutUtf8("a한글", 6), "a한");
    EXPECT_EQ(cutUtf8("a한글", 3), "a");
}

TEST(Text, AnEllipsisEndsACutThatSplitsNoCharacter) {
    // The limit applies to the text without the ellipsis. A space or a joiner left at the end of
    // the cut is dropped too: the family emoji cut at 7 bytes would end in a joiner, so it gives
    // the same as at 6.
    const struct {
        const char* text;
        std::size_t maxBytes;
        const char* cut;
    } kCases[] = {
        {"abc", 3, "abc"},   {"abcd", 2, "ab…"}, {"가나다", 8, "가나…"},          {"我的名字", 4, "我…"},
        {"ab 가", 4, "ab…"}, {"a👍b", 3, "a…"},   {"👨‍👩‍👧", 6, "👨…"}, {"👨‍👩‍👧", 7, "👨…"},
        {"가", 2, "…"},
    };
    for (const auto& [text, maxBytes, cut] : kCases)
        EXPECT_EQ(cutWithEllipsis(text, maxBytes), cut) << text << maxBytes;
}

TEST(Text, NumbersMustFit) {
    EXPECT_EQ(parseInt("-12"), -12);
    for (const char* text : {"", "12x", " 1", "2147483648"}) EXPECT_FALSE(parseInt(text)) << text;
    EXPECT_EQ(leadingInt("\n12 gifts"), 12);
    EXPECT_EQ(leadingInt("99999999999"), 0);
}

}  // namespace
}  // namespace rules
