// Whole stages, from the first summon to the result.

#include <gmock/gmock.h>

#include <numeric>

#include "app/setting_keys.h"
#include "desktop/desktop_activity.h"
#include "drive/monkey.h"
#include "drive/play.h"
#include "tests/support/battle_test.h"

namespace game {
namespace {

using StageTest = BattleTest;

bool isLeaving() {
    return director().isChangingScene();
}

// Adds up the pieces of all item kinds, so a present that holds one item of whatever kind raises
// the result by exactly one.
int itemCount(const rules::SavedProfile& profile) {
    return std::accumulate(profile.campaignItems.begin(), profile.campaignItems.end(), 0);
}

/// An activity that notes what the game asks of the video recorder.
class Recorder final : public DesktopActivity {
public:
    Recorder() : DesktopActivity({}, {}) {}
    // Notes the request and does nothing more, so the order of the list is the order in which the
    // game asked.
    void sendRecordJni(const std::string& title, RecordCommand command) override { calls.emplace_back(title, command); }

    std::vector<std::pair<std::string, RecordCommand>> calls;
};

TEST_F(StageTest, AStageIsRecordedFromItsStartToItsWinOnlyWhileTheSwitchIsOn) {
    // One recorder serves both passes. The pass with the switch off must add nothing, so the two
    // calls checked after the loop can only come from the second pass.
    Recorder recorder;
    for (const bool isOn : {false, true}) {
        game.open(LoadingTarget::Battle, profileAt({1, 2}), [&](Player& player) {
            player.gameMode = GameMode::Campaign;
            settings().setBool(setting::kRecordVideo, isOn);
            setActivity(&recorder);
        });
        // Stopping the spawns on the last wave wins the stage without a fight.
        field().isSpawning = false;
        field().wave = field().waveCount;
        game.waitFor("ClearLayer", 6);
    }
    // Stages count from zero inside the game and from one in the title, so stage {1, 2} reads
    // "Chapter 2-3".
    EXPECT_THAT(recorder.calls, testing::ElementsAre(testing::Pair("temp", RecordCommand::Start),
                                                     testing::Pair("Chapter 2-3 Clear!", RecordCommand::Stop)));
    // setActivity was given the address of a local, so the game is quit while the recorder still
    // exists.
    game.quit();
}

TEST_F(StageTest, AWonStagePaysStarsGoldExperienceAndTheFrontierIntoTheSaveFile) {
    rules::SavedProfile before = profileAt({0, 2});
    before.gold = 1000;
    openBattle({0, 2}, before);
    ASSERT_TRUE(drive::play(game));
    // Asserted, not just expected, because the three stars and the fixed gold amounts below hold
    // only for a win without a lost life.
    ASSERT_EQ(controls().life, 10);
    EXPECT_TRUE(game.showsPicture("stageclear.png"));
    game.waitFor("ClearLayer", 6);

    const int battleGold = controls().gold;
    EXPECT_GT(battleGold, before.gold) << "the bot picks coins up";
    constexpr int kXpByTier[] = {10, 20, 40, 90};
    // The integer division sorts kinds into tiers: 0 to 2 give 0, 3 to 8 give 1, 9 to 14 give 2
    // and 15 to 20 give 3. Soul 9, for example, is (9 + 3) / 6 = 2 and pays 40. The hero pays
    // nothing.
    int xp = 0;
    for (const Soul* soul : field().souls) xp += soul->isHero() ? 0 : kXpByTier[(soul->kind + 3) / 6];

    game.wait(6);
    game.pressText(game.text("next_stage"));
    game.wait(1);
    game.press("present.png");
    ASSERT_TRUE(game.until(isLeaving));

    const rules::SavedProfile saved = game.savedProfile();
    EXPECT_EQ(saved.stageStars[0][2], 3);
    EXPECT_EQ(saved.stageStars[0][3], rules::kNotCleared);
    // The battle's gold already includes the 1000 brought along. With the fixed 340 and 170 taken
    // off as well, only the gold from the present is left.
    const int presentGold = saved.gold - (battleGold + 340 + 170);
    // The present is random, so the pair accepts either one item and no gold, or one of the listed
    // amounts and no item.
    EXPECT_THAT(std::pair(presentGold, itemCount(saved)),
                testing::AnyOf(testing::Pair(0, 1), testing::Pair(testing::AnyOf(100, 200, 300, 400, 1000), 0)));
    int savedXp = saved.heroXp;
    // Undoes the level-ups, since the save file keeps only what is left over after them. Level n
    // costs 100 + 30n, so a hero at level 2 with 5 points has earned 100 + 130 + 5 = 235.
    for (int level = 0; level < saved.heroLevel; ++level) savedXp += 100 + 30 * level;
    EXPECT_EQ(savedXp, xp);
    EXPECT_GT(saved.playSeconds, 60);
    EXPECT_EQ(player().frontier(), (rules::Stage{0, 3}));
}

TEST_F(StageTest, AnUndefendedStageIsLostAndPaysNothing) {
    openBattle({2, 3}, profileAt({2, 3}));
    game.press("ox.png");
    game.press("ox.png");
    game.waitFor("GameOverLayer", 60);
    EXPECT_EQ(controls().life, 0);
    // The ox button had sped the game up; the result must bring the scale back to normal.
    EXPECT_EQ(director().timeScale(), 1);
    EXPECT_TRUE(game.heard("snd_gameover.mp3"));

    const rules::SavedProfile saved = game.savedProfile();
    EXPECT_EQ(saved.stageStars[2][3], rules::kNotCleared);
    EXPECT_EQ(saved.gold, 0);
    EXPECT_NEAR(saved.playSeconds, game.elapsed(), 12) << "play time is real time, at any game speed";
    // The game over screen ignores taps at first, so the test gives it time before it taps.
    game.wait(2);
    game.tap(kScreenCenter);
    EXPECT_TRUE(game.until(isLeaving, 1));
}

TEST_F(StageTest, LeavingGivesBackOnlyTheSoulsThatTheStageLent) {
    constexpr rules::Stage citadel{rules::kFinalChapter, 0};
    rules::SavedProfile profile = profileAt(citadel);
    // The array starts at the first registrable soul, so the kind has to be shifted to get its
    // index.
    profile.registeredSouls[43 - rules::kFirstRegistrable] = true;
    profile.campaignItems[rules::ItemFullMana] = 1;
    openBattle(citadel, profile);
    EXPECT_THAT(field().openSouls[42], testing::ElementsAre(46));
    game.press("item0_0.png");

    game.back();
    game.press("option_5.png");
    EXPECT_TRUE(game.until(isLeaving, 1));
    // Soul 43 was registered before the stage began. Comparing the whole array shows that leaving
    // takes back what was lent without losing this one, in memory and in the file.
    EXPECT_EQ(player().registeredSouls, profile.registeredSouls);
    EXPECT_EQ(game.savedProfile().registeredSouls, profile.registeredSouls);
}

TEST_F(StageTest, PauseAndBackgroundFreezeTheBattleAtAnyMomentAndKeepItsSpeed) {
    openBattle({1, 7});
    game.press("ox.png");
    // Each enemy adds three values, so a spawn or a death during a pause changes the length of the
    // vector even if no other number moves.
    const auto snapshot = [this] {
        std::vector<float> values{controls().mana, controls().skillGauge->percent(),
                                  static_cast<float>(field().secondsToWave)};
        for (const Enemy* enemy : field().enemies) values.insert(values.end(), {enemy->x(), enemy->y(), enemy->hp});
        return values;
    };

    // Even rounds pause with the back key, odd ones by sending the app to the background. The
    // limit of 100 rounds ends the test if the battle never gets decided.
    for (int round = 0; !field().isGameOver; ++round) {
        ASSERT_LT(round, 100);
        if (round % 2 == 0) {
            game.back();
        } else {
            game.background();
            game.foreground();
        }
        const std::vector<float> frozen = snapshot();
        game.wait(1.5f);
        // Exact comparison of floats is right here, because a frozen battle must not compute any
        // new values.
        ASSERT_EQ(snapshot(), frozen);
        game.press("cancel_s.png");
        ASSERT_FALSE(field().isPaused);
        // One press of the ox button gave double speed, and every resume has to restore it. A
        // battle that has just ended is exempt, as its result resets the scale.
        ASSERT_TRUE(field().isGameOver || director().timeScale() == 2);
        drive::play(game, 3);
    }

    // Once it is decided, nothing can hold the result back.
    ASSERT_GT(controls().life, 0);
    game.back();
    game.background();
    game.foreground();
    game.waitFor("ClearLayer", 6);
}

TEST_F(StageTest, RandomFingersLeaveABattleThatCanStillBeFinished) {
    for (int seed = 1; seed <= 6; ++seed) {
        // The seed is set before the battle opens, and it also picks the chapter, so the six runs
        // cover chapters 1 to 6.
        game.options.seed = seed;
        openBattle({seed, 0});
        // The random touches may leave the battle. This reference keeps the layer alive, so it can
        // still be asked whether it is running.
        const Ref<FieldLayer> battle = &field();
        for (int round = 0; round < 50 && battle->isRunning() && !battle->isGameOver; ++round) {
            drive::monkey(game, 0.8f);
            if (battle->isRunning() && !battle->menuLayer->isExiting) drive::play(game, 3);
        }
        // Leaving is a legitimate outcome of random touches; there is no battle left to finish, so
        // the seed is passed over.
        if (!battle->isRunning() || battle->menuLayer->isExiting) continue;
        drive::play(game, 1200);
        EXPECT_TRUE(battle->isGameOver) << "seed " << seed << ": " << game.describeScreen();
    }
}

TEST_F(StageTest, SkippingACountdownPaysItsShareAndStartsTheNextWave) {
    game.speakEnglish();
    openBattle({0, 0}, profileAt({0, 0}, 60));
    ASSERT_TRUE(game.until([this] { return !field().isSpawning; }));
    // Walks over a copy, so the loop does not depend on what a death does to the field's own list.
    for (Enemy* enemy : std::vector(field().enemies)) enemy->dead(false);
    ASSERT_TRUE(game.until([this] { return field().secondsToWave == 15; }, 7));
    EXPECT_TRUE(game.showsLabel("Next wave in 15s"));

    game.tap(*controls().skipButton);
    EXPECT_EQ(controls().gold, 27);
    EXPECT_EQ(field().wave, 2);
    EXPECT_FALSE(controls().skipButton->isVisible());
}

TEST_F(StageTest, TheGatesCoversBlockExactlyTheButtonsUnderThemWaveAfterWave) {
    openBattle({rules::kGateChapter, 35});
    for (int wave = 1; wave <= 4; ++wave) {
        std::vector<int> blocked;
        for (int button = 0; button < rules::kSummonButtonCount; ++button)
            if (!controls().summonSlots[button].button->isEnabled()) blocked.push_back(button);
        std::vector<int> covered = field().bottomCovers.covered();
        // Top covers count from zero again, while the buttons run on across both rows: position 2
        // on top is button 8.
        for (const int position : field().topCovers.covered()) covered.push_back(position + 6);
        EXPECT_EQ(covered.size(), 8u);
        // Order is left out of the comparison: the blocked buttons come in ascending order, the
        // covered ones as the covers list them.
        EXPECT_THAT(blocked, testing::UnorderedElementsAreArray(covered));

        // With spawning off and the countdown at zero, a single step starts the next wave and its
        // new covers.
        field().isSpawning = false;
        field().secondsToWave = 0;
        game.step();
    }
}

TEST_F(StageTest, DrawingPreparesOnlyWhatIsNewOnTheField) {
    openBattle({0, 0});
    // Draws that many frames and returns how many images had to be prepared meanwhile, as the
    // difference of a running counter.
    const auto preparedWhileDrawing = [this](int frames) {
        const int before = game.imagesPrepared();
        for (int frame = 0; frame < frames; ++frame) {
            game.step();
            EXPECT_TRUE(game.draw());
        }
        return game.imagesPrepared() - before;
    };
    // Nothing is drawn explicitly during this wait, so the first frame after it finds images to
    // prepare and the next thirty find none.
    game.wait(5);
    EXPECT_GT(preparedWhileDrawing(1), 0);
    EXPECT_EQ(preparedWhileDrawing(30), 0);

    field().spawnSouls(20, false);
    EXPECT_EQ(preparedWhileDrawing(20), 1) << "its sheet";
    // A second soul of the same kind shares the sheet that the first one brought in.
    field().spawnSouls(20, false);
    EXPECT_EQ(preparedWhileDrawing(20), 0);
}

}  // namespace
}  // namespace game
