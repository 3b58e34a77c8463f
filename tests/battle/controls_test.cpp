#include "app/setting_keys.h"
#include "battle/enemy.h"
#include "battle/soul.h"
#include "tests/battle/controls_fixture.h"

namespace game {
namespace {

class ControlsTest : public ControlsFixture {
protected:
    // Where the option to leave stands on the screen, once the pause window or its tutorial
    // counterpart is open.
    static constexpr Point kLeaveOption{650, 340};

    void tapSummon(int button) { game.tap(*controls->summonSlots[button].button); }
    // Slots stand 75 apart, so slot 0 is tapped at x = 570 and slot 3 at x = 795.
    void tapItem(int slot) { game.tap({570 + 75 * slot, 40}); }
};

TEST_F(ControlsTest, ASummonCostsItsPriceAndWithoutTheManaNothingHappens) {
    rules::SavedProfile profile = profileAt({1, 0}, 50);
    profile.stageMissions[0][1] = 0;
    play(profile, {0, 1});
    game.wait(3);
    game.shot("controls_opening");

    tapSummon(6);
    // One soul stands in the field from the start, so a single summon makes two.
    ASSERT_EQ(field->souls.size(), 2u);
    EXPECT_EQ(field->souls.back()->kind, 3);
    EXPECT_TRUE(game.showsLabel("20/60"));
    EXPECT_TRUE(game.heard("snd_spawn.mp3"));

    game.wait(0.5f);
    tapSummon(0);
    EXPECT_EQ(field->souls.size(), 2u);
    // The same sound was heard after the first summon, so this relies on heard() leaving out
    // sounds it has already reported.
    EXPECT_FALSE(game.heard("snd_spawn.mp3"));

    // Enough mana for the button that has just done nothing, so the lack of it was the reason.
    controls->mana = 70;
    tapSummon(0);
    EXPECT_EQ(field->souls.back()->kind, 9);
    EXPECT_TRUE(controls->isMissionDone) << "the mission asked for this soul";
    game.wait(1);
    game.tap(*field->hero);
    game.shot("controls_hero_and_mission");
}

TEST_F(ControlsTest, EachItemWorksOnceIsSavedAndFailsTheMissionAgainstItems) {
    rules::SavedProfile profile = profileAt({0, 0});
    profile.campaignItems = {2, 2, 2, 2};
    play(profile, {0, 0});
    ASSERT_TRUE(game.until([&] { return !field->enemies.empty(); }));
    // Holding a reference keeps the enemy readable even if the field lets go of it during the
    // taps.
    const Ref<Enemy> enemy = field->enemies.front();
    enemy->setHitPoints(90);
    controls->mana = 0;
    controls->life = 1;

    // Slot 1 is tapped twice, but each count goes from 2 to 1: the second tap neither works nor
    // costs anything.
    for (const int slot : {3, 0, 1, 2, 1}) tapItem(slot);
    EXPECT_FLOAT_EQ(enemy->hp, 60);
    EXPECT_EQ(controls->mana, 60);
    EXPECT_EQ(controls->life, 6);
    EXPECT_TRUE(field->hero->isSkillActive);
    EXPECT_EQ(controls->missionKind, rules::MissionFailed);
    EXPECT_EQ(game.savedProfile().campaignItems, (rules::ItemCounts{1, 1, 1, 1}));
    game.shot("controls_items");
}

TEST_F(ControlsTest, TheStartItemIsSpentAtOnceAndBringsTwoSouls) {
    rules::SavedProfile profile = profileAt({1, 0});
    profile.campaignItems = {1, 0, 1, 0, 3};
    play(profile, {0, 4});
    // Read straight after opening, before any wait: the count has already gone from 3 to 2.
    EXPECT_EQ(game.savedProfile().campaignItems[rules::ItemStartSouls], 2);
    game.wait(1.4f);
    // The soul that is there from the start, and the two from the item.
    EXPECT_EQ(field->souls.size(), 3u);
    game.shot("controls_boss_stage");
}

TEST_F(ControlsTest, TheLuckyElementCountsFourLevelsHigher) {
    play(profileAt({0, 0}), {0, 0});
    game.wait(2);
    rules::ElementStats expected;
    for (int element = 0; element < rules::kElementCount; ++element) {
        // The expected values are built by the same rules from level 4 for the drawn element and 0
        // for the others, so the test holds whichever element is drawn.
        expected.setLevel(element, element == controls->bonusElement ? 4 : 0);
    }
    const auto values = [](const rules::ElementStats& s) {
        return std::tuple(s.criticalPercent, s.comboCount, s.splashRatio, s.entangleSeconds, s.slowSeconds,
                          s.poisonTicks);
    };
    EXPECT_EQ(values(player().elementStats), values(expected));
    EXPECT_TRUE(game.showsLabel("+50%"));
    game.wait(5);
    EXPECT_FALSE(game.showsLabel("+50%"));
    game.tap({480, 560});
    EXPECT_TRUE(game.showsLabel("+50%"));
}

TEST_F(ControlsTest, SkippingPaysForTheSecondsLeftAndCountsForTheMission) {
    rules::SavedProfile profile = profileAt({0, 0});
    profile.stageMissions[0][0] = rules::MissionSkips;
    play(profile, {0, 0});
    field->isSpawning = false;
    game.wait(5.5f);
    game.shot("controls_skip");
    // Taken before the press, because skipping starts the next wave and with it a new count of
    // seconds.
    const int bonus = field->skipBonus();
    ASSERT_GT(bonus, 0);

    game.pressText("SKIP");
    EXPECT_EQ(controls->gold, bonus);
    EXPECT_EQ(field->wave, 2);
    EXPECT_TRUE(controls->isMissionDone);
}

TEST_F(ControlsTest, TheGatesCoversBlockExactlyTheButtonsUnderThem) {
    play(profileAt({rules::kGateChapter, 25}, 90), {rules::kGateChapter, 25});
    game.wait(3);
    game.shot("controls_gate");
    // The first list counts within the second row, so 0, 2 and 5 cover buttons 6, 8 and 11; the
    // second list names buttons 1, 2 and 3 directly.
    controls->placeCovers({0, 2, 5}, {1, 2, 3});
    for (int button = 0; button < rules::kSummonButtonCount; ++button) {
        const std::size_t before = field->souls.size();
        // Refilled for each button, so a summon that fails is due to a cover and not to an empty
        // store.
        controls->mana = 200;
        tapSummon(button);
        game.wait(0.3f);
        const bool isCovered = button == 6 || button == 8 || button == 11 || (button >= 1 && button <= 3);
        EXPECT_EQ(field->souls.size() == before, isCovered) << button;
    }
}

TEST_F(ControlsTest, PausingHoldsTheBattleAndGivesTheChosenSpeedBack) {
    play(profileAt({0, 0}), {0, 0});
    // The button steps through 2, 4 and back to 1. The last press leaves the speed at 2, which is
    // what closing the window has to restore.
    for (const int speed : {2, 4, 1, 2}) {
        game.press("ox.png");
        EXPECT_EQ(director().timeScale(), speed);
        EXPECT_TRUE(game.showsLabel(formatted("%dx", speed)));
    }
    // Going to the background and pressing back both ask for a pause, yet only one window may
    // open.
    game.background();
    game.foreground();
    game.back();
    EXPECT_EQ(std::ranges::count(game.view().classes, "PauseWindow"), 1);
    EXPECT_EQ(director().timeScale(), 1);
    EXPECT_FALSE(audio().isMusicPlaying());
    // A tap on a summon button behind the window must leave the mana as it was.
    tapSummon(0);
    EXPECT_EQ(controls->mana, 60);

    game.press("option_2.png");
    EXPECT_FALSE(settings().getBool(setting::kEffects, true));
    game.shot("pause_window");
    // Drops the sounds recorded so far, so that the check after closing hears just that press,
    // with effects switched off.
    game.takeSounds();
    game.press("cancel_s.png");
    EXPECT_FALSE(game.heard("snd_btn_click.mp3"));
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(director().timeScale(), 2);
    EXPECT_FALSE(field->isPaused);
}

TEST_F(ControlsTest, APauseOverTheChartLeavesTheBattleHeldUntilTheChartCloses) {
    play(profileAt({0, 0}), {0, 0});
    game.press("mix.png");
    game.back();
    game.press("cancel_s.png");
    // The chart under the pause window holds the battle as well, so closing the window alone must
    // not set it going.
    EXPECT_TRUE(field->isPaused);
    game.press("cancel.png");
    EXPECT_FALSE(field->isPaused);
    EXPECT_FALSE(game.shows("SoulTreeLayer"));
}

TEST_F(ControlsTest, LeavingTheFinalStageTakesItsLentSoulsBack) {
    play(profileAt({rules::kFinalChapter, 0}), {rules::kFinalChapter, 0});
    ASSERT_TRUE(rules::isMakable(rules::kDragonSoul, player().registeredSouls));
    // Doubles the speed first, so that the scale of 1 found after leaving shows it was reset.
    game.press("ox.png");
    game.press("stop.png");
    game.tap(kLeaveOption);
    game.waitFor("WorldScene");
    EXPECT_EQ(std::ranges::count(player().registeredSouls, true), 0);
    EXPECT_EQ(director().timeScale(), 1);
    EXPECT_FALSE(player().pausedByMenu);
}

TEST_F(ControlsTest, LeavingAnArenaByThePauseWindowLeadsWhereItsModeSays) {
    struct Case {
        GameMode mode;
        rules::Stage frontier;
        const char* nextScene;
    };
    // The bonus arena leads to three different scenes depending on how far the profile has got, so
    // the frontier is part of each case.
    for (const Case& exit : {
             Case{GameMode::Survival1, {2, 10}, "ShopScene"},
             Case{GameMode::BonusSurvival1, {2, 10}, "ScenarioScene"},
             Case{GameMode::BonusSurvival1, {5, 10}, "NewSoulScene"},
             Case{GameMode::BonusSurvival1, {0, 15}, "WorldScene"},
         }) {
        game.open(LoadingTarget::Survival, profileAt(exit.frontier), [&](Player& player) {
            player.gameMode = exit.mode;
            player.currentChapter = exit.frontier.chapter;
            player.currentStage = exit.frontier.index;
        });
        game.press("stop.png");
        game.tap(kLeaveOption);
        game.waitFor(exit.nextScene, 10);
    }
    EXPECT_EQ(player().gameMode, GameMode::Campaign);
}

TEST_F(ControlsTest, LeavingATutorialBringsTheRealHeroBack) {
    for (const GameMode mode : {GameMode::Tutorial, GameMode::Campaign}) {
        play(profileAt({2, 0}, 40), {0, 0}, mode);
        player().standInHero = true;
        player().setHeroLevel(0);
        game.back();
        game.tap(kLeaveOption);
        game.waitFor("WorldScene");
        EXPECT_EQ(player().heroLevel, 40);
        EXPECT_FALSE(player().standInHero);
    }
}

}  // namespace
}  // namespace game
