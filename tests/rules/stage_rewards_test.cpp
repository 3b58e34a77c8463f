/*
 * Checks what a won stage changes: gold, stars, achievements, experience, presents, the next scene
 * and the souls on offer. Most tests build a profile with profileAt, run a rule on it and read the
 * result from the return value and from the profile. Rules such as settleClear alter the profile,
 * so calls that share one depend on their order. Scripted dice make the random choices
 * predictable.
 */
#include "rules/stage_rewards.h"

#include <gtest/gtest.h>

#include "rules/battle_controls.h"
#include "rules/campaign_route.h"
#include "rules/missions.h"
#include "rules/profile_formats.h"
#include "rules/soul_chart.h"
#include "rules/summons.h"
#include "tests/rules/dice.h"

namespace rules {
namespace {

// The frontier is the furthest stage reached and the current stage is the one being played, so
// passing an earlier current stage sets up a replay.
Profile profileAt(Stage frontier, Stage current) {
    Profile profile;
    // The rolls run through 1, 2, 3 and so on, modulo the sides, which keeps them varied and yet
    // the same on each run.
    profile.initHero(0, [turn = 0](int sides) mutable { return ++turn % sides; });
    profile.reachedChapter = frontier.chapter;
    profile.reachedStage = frontier.index;
    profile.currentChapter = current.chapter;
    profile.currentStage = current.index;
    // Progress through the gates is stored in a field of its own as well, and the two must agree.
    if (frontier.isGate()) profile.reachedGate = frontier.index;
    return profile;
}

Profile profileAt(Stage frontier) {
    return profileAt(frontier, frontier);
}

TEST(StageRewards, EachBonusIsPaidOnceAndStarsNeverFall) {
    Profile profile = profileAt({0, 0});
    const struct {
        int life, stars, paid, best;
    } plays[] = {{2, 0, 300, 0}, {7, 2, 0, 2}, {3, 1, 0, 2}, {10, 3, 150, 3}, {10, 3, 0, 3}};
    // All plays settle on the same profile, so each row depends on those before it. The clear
    // bonus of 300 comes with the first win, even without a star, and the 150 with the first
    // three-star result.
    for (const auto& play : plays) {
        EXPECT_EQ(settleClear(profile, {.life = play.life, .gold = 40}).stars, play.stars);
        // The gold after a play is that play's 40 plus its bonuses; it does not add up over the
        // rows.
        EXPECT_EQ(profile.gold, 40 + play.paid);
        EXPECT_EQ(profile.stageStars[0][0], play.best);
    }
}

TEST(StageRewards, ClearGoldGrowsWithTheStageAndTheGateAlwaysPays) {
    const std::pair<Stage, int> cases[] = {{{2, 5}, 920}, {{kFinalChapter, 0}, 30000}, {{kGateChapter, 4}, 5400}};
    for (const auto& [stage, gold] : cases) {
        // A fresh profile for each case makes the first settlement a first clear; the second then
        // shows that an ordinary stage pays nothing again while a gate pays in full.
        Profile profile = profileAt(stage);
        EXPECT_EQ(settleClear(profile, {.life = 9}).clearGold, gold);
        EXPECT_EQ(settleClear(profile, {.life = 9}).clearGold, stage.isGate() ? gold : 0);
    }
}

TEST(StageRewards, TheLastPerfectStageAndTheTenthMissionBringTheirAchievements) {
    Profile profile = profileAt({kGateChapter, 0}, {5, 19});
    for (auto& chapter : profile.stageStars) chapter.fill(kMaxStars);
    // A progress of -1 keeps the achievements of the first five chapters out of the list expected
    // below.
    for (int chapter = 0; chapter < 5; ++chapter) profile.achievements[AchieveChapterStars + chapter].progress = -1;
    // The final stage keeps its stars outside the chapter table, so the fill above does not reach
    // it.
    profile.finalStageStars = kMaxStars;
    // One star is missing on the stage being played, and a life of 10 earns three, so this clear
    // completes both the chapter and the whole set.
    profile.stageStars[5][19] = 2;
    // The finished mission raises this count from 9 to 10.
    profile.achievements[AchieveMissionsFirst].progress = 9;

    const ClearPay pay = settleClear(profile, {.life = 10, .isMissionDone = true});
    EXPECT_EQ(pay.achievementsReached, (std::vector<int>{AchieveMissionsFirst, 6, AchieveAllStars}));
    EXPECT_EQ(profile.tickets, 8);
    EXPECT_EQ(currentMission(profile), MissionNone);
}

TEST(StageRewards, ExperienceAndDropsShrinkBehindTheFrontier) {
    // Each stage behind the frontier takes off a tenth, down to a last tenth. Three stages back,
    // 90 becomes 63 and 40 becomes 28; twelve stages back, 9 and 4 are left.
    const struct { int stage, xp, dropChance; } cases[] = {{12, 90, 40}, {11, 81, 36}, {9, 63, 28}, {0, 9, 4}};
    for (const auto& expected : cases) {
        const Profile profile = profileAt({0, 12}, {0, expected.stage});
        EXPECT_EQ(soulExperience(profile, 15), expected.xp);
        EXPECT_EQ(campaignDropChance(profile), expected.dropChance);
    }
    EXPECT_EQ(soulExperience(profileAt({0, 0}), kBlackSoul), 780);
    EXPECT_EQ(soulExperience(profileAt({0, 0}), kFirstHero), 0);
}

TEST(StageRewards, PresentsHoldTheComingModesItemsAndNeverOverfillACount) {
    Profile profile = profileAt({0, 7});
    const Presents presents = wrapPresents(profile, always(0));
    EXPECT_EQ(presents[4].gold, 100);  // 150, less 50 while the endless gate is closed.

    // With the fourth item already at its limit, its present must leave the count alone while the
    // other three items go up by one.
    profile.puzzleItems[3] = kMaxItemCount;
    for (const Present& present : presents) takePresent(profile, present);
    EXPECT_EQ(profile.puzzleItems, (ItemCounts{1, 1, 1, kMaxItemCount}));
    EXPECT_EQ(profile.gold, 100);
}

TEST(CampaignRoute, AVictoryLeadsToTheRightScene) {
    const struct {
        Stage frontier, won, newFrontier;
        Route route;
    } cases[] = {
        {{0, 0}, {0, 0}, {0, 1}, {Route::Story, 3}},    {{0, 4}, {0, 4}, {0, 5}, {Route::BonusPuzzle}},
        {{0, 5}, {0, 4}, {0, 5}, {Route::WorldMap}},    {{0, 9}, {0, 9}, {0, 10}, {Route::BonusSurvival}},
        {{0, 6}, {0, 6}, {0, 7}, {Route::NewSoul, 0}},  {{0, 7}, {0, 6}, {0, 7}, {Route::WorldMap}},
        {{1, 10}, {1, 9}, {1, 10}, {Route::Story, 5}},  {{1, 11}, {1, 9}, {1, 11}, {Route::WorldMap}},
        {{3, 2}, {1, 19}, {3, 2}, {Route::Story, 7}},   {{5, 19}, {5, 19}, {6, 0}, {Route::BonusSurvival}},
        {{6, 0}, {6, 0}, {7, 0}, {Route::Story, 15}},   {{7, 19}, {7, 19}, {7, 20}, {Route::NewSoul, 54}},
        {{7, 20}, {7, 20}, {7, 21}, {Route::WorldMap}},
    };
    for (const auto& expected : cases) {
        // The pointer difference is the row's index, which a failure message then shows.
        SCOPED_TRACE(&expected - cases);
        Profile profile = profileAt(expected.frontier, expected.won);
        // The frontier moves only if the stage won was the frontier itself: a win at {0, 4} with
        // the frontier at {0, 5} leaves it there.
        advanceFrontier(profile);
        EXPECT_EQ(profile.frontier(), expected.newFrontier);
        // Whether this was a first win is worked out from the table, because advanceFrontier may
        // already have moved the profile's frontier.
        EXPECT_EQ(stepToNextStage(profile, expected.won == expected.frontier), expected.route);
    }
    EXPECT_EQ(routeAfterBonusStage(profileAt({2, 10})), (Route{Route::Story, 8}));
    EXPECT_EQ(routeAfterBonusStage(profileAt({5, 10})), (Route{Route::NewSoul, 17}));
    EXPECT_EQ(routeAfterBonusStage(profileAt({0, 10})), Route{});
}

TEST(Missions, GoalsFollowTheStage) {
    EXPECT_EQ(missionGoal(MissionSkips, {0, 0}), 1);
    EXPECT_EQ(missionGoal(MissionSkips, {5, 19}), 5);
    EXPECT_EQ(missionGoal(MissionSkillKills, {4, 17}), 5);
    EXPECT_EQ(missionGoal(MissionCriticalHits, {0, 9}), 3);
    EXPECT_EQ(missionGoal(MissionSlowedHits, {5, 10}), 100);
    EXPECT_EQ(missionSoul(20), kManaProducer);
    EXPECT_EQ(missionSoul(34), kDragonSoul);
}

TEST(Summons, TheSecondRowSellsTheStageBelowExceptAnOddLinesWisp) {
    Profile profile = profileAt({0, 0});
    profile.spawnLineStages = {0, kLineClosed, 1, 1, 3, 2};
    profile.spawnLevels = {0, -1, 2, 0, 3, 0};
    std::vector<std::pair<int, int>> offers;
    for (int button = 0; button < kSummonButtonCount; ++button) {
        // A button with nothing to sell is recorded as kind -1 at no cost, so the list keeps one
        // entry per button.
        const SummonOffer offer = summonOffer(profile, button).value_or(SummonOffer{-1, 0});
        offers.emplace_back(offer.kind, offer.mana);
    }
    const std::vector<std::pair<int, int>> expected = {{0, 23}, {-1, 0}, {5, 43}, {6, 40}, {19, 65}, {14, 60},
                                                       {-1, 0}, {-1, 0}, {1, 25}, {-1, 0}, {13, 38}, {8, 35}};
    EXPECT_EQ(offers, expected);
}

TEST(Summons, TheStartItemBringsALinesSoulOrWithLuckATierMore) {
    const SummonLines lines = {0, kLineClosed, 2, 1, 3, 2};
    const struct {
        int line, luck, kind;
    } cases[] = {{1, 0, 0}, {1, 3, 3}, {3, 0, 6}, {3, 3, 12}, {2, 3, 11}, {4, 0, 13}, {4, 3, 19}};
    for (const auto& [line, luck, kind] : cases) EXPECT_EQ(startItemSoul(lines, loaded({line, luck})), kind);

    // Without luck a closed line brings its wisp, whatever the line before it sells.
    const SummonLines grown = {1, kLineClosed, 2, 1, 3, 2};
    EXPECT_EQ(startItemSoul(grown, loaded({1, 0})), 0);
    EXPECT_EQ(startItemSoul(grown, loaded({1, 3})), 9);
}

std::vector<SoulKind> kindsIn(const SoulChart& chart, SoulChartState state) {
    std::vector<SoulKind> kinds;
    // Dark souls are outside the loop, and the kinds come out in ascending order.
    for (SoulKind kind = kFirstRegistrable; kind < kFirstDarkSoul; ++kind) {
        if (chart.state(kind) == state) kinds.push_back(kind);
    }
    return kinds;
}

TEST(SoulChart, TheFrontierOpensKindsAndARegistrationShowsTheNextStep) {
    SoulChart chart = SoulChart::of(profileAt({0, 15}));
    EXPECT_EQ(kindsIn(chart, SoulChartState::Available), (std::vector{22, 24, 26}));
    EXPECT_EQ(kindsIn(chart, SoulChartState::Locked), (std::vector{21, 23, 25, 27, 28, 29, 30, 31, 32, 34, 36, 38}));
    // Registering 23 is all that 35 needs to show up as locked. Kind 39 needs two steps: it stays
    // unseen after 27 and appears after 29.
    chart.add(23);
    chart.add(27);
    EXPECT_EQ(chart.state(35), SoulChartState::Locked);
    EXPECT_EQ(chart.state(39), SoulChartState::Unseen);
    chart.add(29);
    EXPECT_EQ(chart.state(39), SoulChartState::Locked);

    EXPECT_EQ(kindsIn(SoulChart::of(profileAt({kGateChapter, 35})), SoulChartState::Locked), (std::vector{51, 55, 56}));
}

TEST(SoulChart, OnlyTheLastOrdinaryKindCompletesTheAchievement) {
    Profile profile = profileAt({0, 0});
    EXPECT_FALSE(registerSoul(profile, 51));
    for (SoulKind kind = kFirstRegistrable; kind <= kCoinProducer; ++kind) {
        // The result tells whether this registration completed the achievement, so it must be true
        // once, at the end of the ascending run.
        EXPECT_EQ(registerSoul(profile, kind), kind == kCoinProducer);
    }
}

TEST(SoulChart, TheAttackBonusComesFromTheElementsLevelAndLuck) {
    Profile profile = profileAt({0, 0});
    profile.elementLevels = {0, 4, 0, 0, 0, 0, 2};
    // With -1 for the lucky element the bonus is 140; ElementCombo adds 350 to that and makes 490.
    EXPECT_EQ(treeAttackBonus(profile, 28, -1), 140);
    EXPECT_EQ(treeAttackBonus(profile, 28, ElementCombo), 490);
    EXPECT_EQ(treeAttackBonus(profile, 44, ElementPoison), 350);
    EXPECT_EQ(treeAttackBonus(profile, kTripleFusion, ElementEntangle), 0);
    EXPECT_EQ(registerPrerequisites(44), (std::vector{37, 38, 47}));
    EXPECT_EQ(registerPrerequisites(35), std::vector{23});
}

TEST(StageRewards, CountersAtTheirLimitsStillGiveASaveThatLoads) {
    Profile profile = profileAt({0, 3});
    // Adding one to the largest int is undefined behaviour, so settling a clear has to leave a
    // full counter as it is.
    for (Achievement& achievement : profile.achievements) achievement.progress = std::numeric_limits<int>::max();
    (void)settleClear(profile, {.life = kFullLife, .isMissionDone = true});
    EXPECT_EQ(profile.achievements[AchieveMissionsFirst].progress, std::numeric_limits<int>::max());

    // Advancing from the highest gate must not produce a number that decodeSave refuses, or the
    // player's save could not be loaded again.
    profile = profileAt({kGateChapter, kMaxGate});
    advanceFrontier(profile);
    EXPECT_TRUE(decodeSave(encodeSave(profile)));
}

}  // namespace
}  // namespace rules
