/*
 * Drives the shop's hero tab by taps and checks the effect in the saved profile, on the screen and
 * in the battle that follows. Tests of purchases give the customer just the gold or gems they
 * need, buy, and read the balance back from the save. The hero window is used through turnTo() and
 * then a tap on kSelect, which acts on the hero that was turned to. Where nothing may be bought,
 * the tests look for a warning, a sound or an unchanged balance.
 */
#include "battle/field_layer.h"
#include "battle/soul.h"
#include "tests/shop/hero_tab_test.h"
#include "tests/support/hurry_story.h"

namespace game {
namespace {

using rules::SavedProfile;

class HeroTest : public HeroTabTest {
protected:
    static constexpr Point kLeftHero{240, 330};
    static constexpr Point kRightHero{720, 330};
    static constexpr Point kSelect{767, 110};

    // Needs the hero tab in front. The wait lets the turn finish, so that a tap on kSelect
    // afterwards meets the hero from that side.
    void turnTo(Point side) {
        pressKey("hero_change");
        game.tap(side);
        game.wait(1.1f);
    }
};

TEST_F(HeroTest, ExactlyEnoughGoldBuysOneLevelOfAStatAndOneShortBuysNothing) {
    for (int stat = 0; stat < rules::kHeroStatCount; ++stat) {
        // The first level costs 400 and leaves 749, one short of the 750 asked for the second.
        openHeroTab(customer(400 + 749));
        game.tap(kBuyStat[stat]);
        game.tap(kBuyStat[stat]);
        answer("warning_gold", "cancel");
        EXPECT_EQ(game.savedProfile().heroStats[stat], 1);
        EXPECT_EQ(game.savedProfile().gold, 749);
        EXPECT_TRUE(game.showsLabel("750"));
    }
}

TEST_F(HeroTest, TheLastLevelPaysItsAchievementAndThenRefuses) {
    SavedProfile profile = customer(40'000);
    profile.heroStats = {20, 19, 20};
    openHeroTab(profile);
    game.tap(kBuyStat[rules::HeroStatMana]);
    // The first tap has spent all 40000, yet this one brings the refusal sound and no message box:
    // the limit of 20 comes before the question of gold.
    game.tap(kBuyStat[rules::HeroStatMana]);
    EXPECT_TRUE(game.heard("snd_btn_no.mp3"));
    EXPECT_FALSE(game.shows("ToastBox"));
    game.wait(1);
    game.shot("hero_max");
    EXPECT_TRUE(game.showsLabel("360"));
    EXPECT_FALSE(game.showsLabel("40000"));
    const SavedProfile saved = game.savedProfile();
    EXPECT_EQ(saved.heroStats, (std::array{20, 20, 20}));
    EXPECT_EQ(saved.gold, 0);
    EXPECT_EQ(saved.gems, 10);
}

TEST_F(HeroTest, EachModeShowsWhatTheStatsAreWorthInIt) {
    game.speakEnglish();
    SavedProfile profile = customer();
    profile.heroXp = 500;
    profile.heroStats = {6, 5, 3};
    profile.auraSlots = {rules::auraIdOf(rules::AuraDamage, rules::GradeA), rules::kLockedAuraSlot};
    profile.auraInventory = {1, 18, 27, 38, 47, 30};
    const std::pair<GameMode, std::array<const char*, 3>> cases[] = {
        {GameMode::Campaign, {"169", "135", "1.2/sec"}},
        {GameMode::Survival1, {"169", "12.5%/7.5%", "23.5 sec"}},
        {GameMode::Puzzle, {"6.5 sec", "12.5%/7.5%", "36 sec"}},
    };
    profile.heroId = 0;
    for (const auto& [mode, values] : cases) {
        openHeroTab(profile, mode);
        // The id goes up after the tab was opened with it, so the three modes are seen with heroes
        // 0, 1 and 2.
        game.shot(formatted("hero_tab_%d", profile.heroId++));
        for (const char* value : values) EXPECT_TRUE(game.showsLabel(value)) << value << game.describeScreen();
    }
}

TEST_F(HeroTest, AnotherHeroCostsTwentyGemsOnce) {
    // 39 gems pay for one hero at 20 and leave 19, one short of another.
    SavedProfile profile = customer(0, 39);
    profile.heroId = rules::HeroToto;
    openHeroTab(profile);
    turnTo(kLeftHero);
    game.shot("hero_window");
    game.tap(kSelect);
    EXPECT_EQ(game.savedProfile().heroId, 31);
    EXPECT_TRUE(game.showsPicture("skill_h1.jpg"));
    EXPECT_TRUE(game.showsLabel(text("skill_damage") + " : 965")) << game.describeScreen();

    turnTo(kLeftHero);
    game.tap(kSelect);
    answer("warning_gem", "confirm");
    game.press("cancel.png");
    EXPECT_EQ(game.savedProfile().heroId, 31);

    // To the right of 31 stands the hero the test began with, so selecting it is free and the 19
    // gems stay.
    turnTo(kRightHero);
    game.tap(kSelect);
    EXPECT_EQ(game.savedProfile().heroId, 32);
    EXPECT_EQ(game.savedProfile().gems, 19);
}

TEST_F(HeroTest, AnOpeningStoryCoversTheWindowAndGivesItBack) {
    openHeroTab(customer(0, 20));
    turnTo(kRightHero);
    game.pressText("Opening");
    game.wait(4);
    game.shot("hero_opening");
    // The same tap buys the hero once the story is gone, so unchanged gems here mean that the
    // story kept it from the window.
    game.tap(kSelect);
    EXPECT_EQ(player().gems, 20);

    game.pressText("SKIP");
    ASSERT_TRUE(game.until([&] { return !game.shows("ScenarioScene"); }, 5));
    EXPECT_TRUE(game.heard("snd_map_shop.mp3"));
    game.tap(kSelect);
    EXPECT_EQ(game.savedProfile().heroId, 11);
    EXPECT_EQ(game.savedProfile().gems, 0);
}

TEST_F(HeroTest, TheBackKeySkipsAnOpeningAtEveryLineAndOnlyThenLeavesTheShop) {
    openHeroTab(customer());
    pressKey("hero_change");
    // The script is looked up by the loop's index while the window moves on by a tap, so both must
    // go through the heroes in the same order.
    for (ScenarioIndex opening = 0; opening < rules::kHeroKindCount; ++opening) {
        const int lineCount = TextList(ScenarioScene::scriptOf(opening).file).size();
        // Runs one step past either end of the line indices: a script of 10 lines is opened 12
        // times, for -1 to 10.
        for (int line = -1; line <= lineCount; ++line) {
            game.pressText("Opening");
            ASSERT_TRUE(hurryStoryTo(game, line));
            game.back();
            ASSERT_FALSE(game.shows("ScenarioScene")) << opening << ':' << line;
            ASSERT_TRUE(game.shows("HeroWindow") && player().openShop) << opening << ':' << line;
        }
        game.tap(kRightHero);
        game.wait(0.6f);
    }
    game.shot("hero_after_openings");
    game.back();
    game.waitFor("WorldScene");
}

TEST_F(HeroTest, InThePuzzleOnlyTheStatOfTheAuraPanelReacts) {
    SavedProfile profile = customer(400);
    profile.auraInventory = {1};
    openHeroTab(profile, GameMode::Puzzle);
    pressKey("hero_change");
    game.press("cancel.png");
    // In the campaign these two taps put the aura on. Here it must still be in the inventory at
    // the end.
    game.tap(box(0));
    game.tap(kSlots[0]);
    pressKey("aura_make");
    EXPECT_FALSE(game.shows("AuraMakingWindow"));
    game.tap(kBuyStat[rules::HeroStatAura]);
    EXPECT_EQ(game.savedProfile().heroStats[rules::HeroStatAura], 1);
    EXPECT_EQ(game.savedProfile().auraInventory[0], 1);
}

TEST_F(HeroTest, TheBattleStartsWithWhatWasBoughtAndPutOn) {
    SavedProfile profile = customer(1200, 20);
    profile.auraInventory = {rules::auraIdOf(rules::AuraDamage, rules::GradeS)};
    openHeroTab(profile);
    // Three first levels at 400 use up the 1200 gold, and the 20 gems are left for the hero.
    for (const Point button : kBuyStat) game.tap(button);
    game.tap(box(0));
    game.tap(kSlots[0]);
    turnTo(kRightHero);
    game.tap(kSelect);
    game.press("start.png");
    game.waitFor("FieldLayer");

    const FieldLayer& field = *game.find<FieldLayer>();
    EXPECT_EQ(field.hero->kind, rules::kFirstHero + rules::HeroRobin);
    EXPECT_FLOAT_EQ(field.hero->range, 136.5f * 1.5f);
    EXPECT_TRUE(field.auraKinds[rules::AuraDamage]);
    EXPECT_FLOAT_EQ(player().auraEffects.attackFactor, 1.5f);
    EXPECT_EQ(player().maxMana, 75);
    EXPECT_FLOAT_EQ(player().manaPeriod, 1 / 0.75f);
}

}  // namespace
}  // namespace game
