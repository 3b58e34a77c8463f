#include "app/net/async_http_request.h"
#include "app/net/query.h"
#include "battle/clear_layer.h"
#include "battle/soul.h"
#include "tests/battle/controls_fixture.h"

namespace game {
namespace {

class ResultTest : public ControlsFixture {
protected:
    /// Ends the battle with these souls on the field besides the hero, and waits for the score.
    void win(int life, std::initializer_list<rules::SoulKind> army) {
        holdWaves();
        // The first soul is the hero and stays. The others are copied into a list of their own,
        // because dismissing a soul changes the field's list during the loop.
        for (const Ref<Soul>& soul : std::vector(field->souls.begin() + 1, field->souls.end())) {
            field->dismissSoul(*soul);
        }
        for (const rules::SoulKind kind : army) field->spawnSouls(kind, false);
        controls->life = life;
        // Waves are on hold, so reaching the last one wins the battle. Life and army must be set
        // before this, since the score is based on them.
        field->wave = field->waveCount;
        ASSERT_TRUE(game.until([&] { return game.showsText("next_stage"); })) << game.describeScreen();
    }

    void pressNext() { game.pressText(game.text("next_stage")); }

    void openPresent() {
        game.wait(1);
        game.shot("result_presents");
        game.press("present.png");
    }

    void waitUntilLeft() {
        ASSERT_TRUE(game.until([] { return player().sceneChangePending; }));
    }

    /// As the tutorial does: a level-0 hero without gold, in memory only.
    void useStandIn() {
        player().standInHero = true;
        player().setHeroLevel(0);
        player().gold = 0;
        // The battle keeps its own count of gold, apart from the profile's, so it is set
        // separately.
        controls->gold = 25;
    }
};

TEST_F(ResultTest, APerfectFirstClearPaysEverythingIntoTheSaveFile) {
    // Level 8 is chosen so that the army's experience is enough for exactly one level-up.
    rules::SavedProfile profile = profileAt({2, 5}, 8);
    profile.gold = 1000;
    profile.stageMissions[2][5] = rules::MissionNoSkill;
    play(profile, {2, 5});
    win(10, {0, 4, 11, 15, 24, 31});
    game.wait(0.9f);
    game.shot("result_score");
    game.wait(3);
    EXPECT_TRUE(game.showsLabel("2380"));
    game.shot("result_total");

    game.pressText(game.text("retry"));
    EXPECT_FALSE(game.shows("PresentPanel")) << "a first clear cannot be retried";
    pressNext();
    openPresent();
    // Copies only the saved part of the player, right after the present is opened. The file must
    // later hold the same gold, so nothing may be added during the animations.
    const rules::SavedProfile withPresent = player();
    game.wait(2);
    game.shot("result_presents_open");
    game.wait(2);
    game.shot("result_reward");
    game.wait(2.8f);
    game.shot("result_absorb");
    ASSERT_TRUE(game.until([&] { return game.showsPicture("levelup.png"); }));
    game.wait(0.15f);
    game.shot("result_level_up");
    waitUntilLeft();

    const rules::SavedProfile saved = game.savedProfile();
    int items = 0;
    for (const auto& list : {saved.campaignItems, saved.survivalItems, saved.puzzleItems}) {
        for (const int count : list) items += count;
    }
    EXPECT_EQ(saved.gold, withPresent.gold);
    // The comparison counts as 1 when there is more gold than 1000 + 920 + 460 = 2380, the total
    // shown above. The sum is 1 only if the present gave either an item or gold, not both and not
    // neither.
    EXPECT_EQ(items + (saved.gold > 1000 + 920 + 460), 1) << "the present held an item or gold";
    EXPECT_EQ(saved.stageStars[2][5], 3);
    EXPECT_EQ(saved.stageMissions[2][5], rules::MissionNone);
    EXPECT_EQ(saved.tickets, profile.tickets + 3);
    EXPECT_EQ(saved.heroLevel, 9);
    // The six souls pay 10, 20, 40, 90, 132 and 220, together 512. Level 8 costs 100 + 30 * 8 =
    // 340, which leaves 172.
    EXPECT_EQ(saved.heroXp, 10 + 20 + 40 + 90 + 132 + 220 - 340);
    EXPECT_EQ(saved.gems, 1) << "for reaching level 10";
    EXPECT_EQ(player().frontier(), (rules::Stage{2, 6}));
}

TEST_F(ResultTest, ARetryNeedsItsCubesAndPlaysTheSameStageAgain) {
    rules::SavedProfile profile = profileAt({2, 8}, 30);
    // One cube is too few, so the first press is refused. With three the retry goes ahead and
    // leaves one, so it costs two.
    profile.cubes = 1;
    play(profile, {2, 5});
    win(6, {15});
    game.wait(1);
    game.shot("result_replay");
    game.pressText(game.text("retry"));
    EXPECT_TRUE(game.heard("snd_btn_no.mp3"));

    player().cubes = 3;
    game.pressText(game.text("retry"));
    waitUntilLeft();
    ASSERT_TRUE(game.until([&] { return game.shows("GameScene") && !game.shows("ClearLayer"); }));
    EXPECT_EQ(player().playedStage(), (rules::Stage{2, 5}));
    const rules::SavedProfile saved = game.savedProfile();
    EXPECT_EQ(saved.cubes, 1);
    EXPECT_EQ(saved.gold, 0);
    // Soul 15 pays 90 on a first clear; a replay pays seven tenths of that, 63.
    EXPECT_EQ(saved.heroXp, 63);
    // Winning with 6 lives must not lower the three stars earned before.
    EXPECT_EQ(saved.stageStars[2][5], 3);
}

TEST_F(ResultTest, AClearedGateOpensTheNextEvenWhenItsScoreCannotBeSent) {
    play(profileAt({rules::kGateChapter, 4}, rules::kMaxHeroLevel, 2), {rules::kGateChapter, 0});
    player().loggedIn = true;
    win(8, {1, 9, 17, 22, 30, 38, 39, 45, 46, 47, 50, 52, 59, 70});
    game.wait(3);
    game.shot("result_gate");
    EXPECT_TRUE(game.showsLabel("5400"));
    pressNext();
    openPresent();
    waitUntilLeft();
    // Progress moves from gate 4 to 5, although the stage was started with index 0: gates count by
    // the profile.
    EXPECT_EQ(game.savedProfile().reachedGate, 5);
    // A hero at the highest level collects no experience, however large the army.
    EXPECT_EQ(game.savedProfile().heroXp, 0);
}

TEST_F(ResultTest, ALoggedInPlayersGateReachesTheRanking) {
    // The server and the login have to be set up before the game starts, because it logs in on the
    // way to the battle.
    game.options.game.useStandInServer = true;
    game.options.settings.emplace_back("loginId", "1000001");
    play(profileAt({rules::kGateChapter, 76}, rules::kMaxHeroLevel), {rules::kGateChapter, 0});
    ASSERT_TRUE(player().loggedIn);
    win(8, {});
    pressNext();
    openPresent();
    waitUntilLeft();

    // Stays empty until the answer arrives, which tells a missing answer from an empty one.
    std::optional<std::string> ranking;
    requests().addGetTask(serverUrl("zintar_rank_gate.php", Query().fbook()), director().runningScene(),
                          [&](const HttpResponsePacket& response) { ranking = response.responseData; });
    ASSERT_TRUE(game.until([&] { return ranking.has_value(); }));
    // Gate 76 was won, so the ranking has to list 77.
    EXPECT_NE(ranking->find(",77]"), std::string::npos) << *ranking;
}

TEST_F(ResultTest, AWonStageLeadsToItsStoryItsRevealOrItsBonusStage) {
    struct Case {
        rules::Stage played;
        rules::Stage frontier;
        const char* nextScene;
    };
    for (const auto& [played, frontier, nextScene] : {
             Case{{0, 0}, {0, 0}, "ScenarioScene"},
             Case{{0, 6}, {0, 6}, "NewSoulScene"},
             Case{{0, 4}, {0, 4}, "MiniGameScene"},
             Case{{0, 9}, {0, 9}, "SurvivalScene"},
             Case{{0, 9}, {0, 10}, "WorldScene"},
         }) {
        SCOPED_TRACE(nextScene);
        play(profileAt(frontier), played);
        win(5, {});
        pressNext();
        // Only a first clear brings a present. In the last case the frontier is already past the
        // stage, so waiting for one would fail.
        if (played == frontier) openPresent();
        game.waitFor(nextScene);
        EXPECT_EQ(player().playedStage(), (rules::Stage{0, played.index + 1}));
        // After a first clear both move on together. In the last case the frontier was there
        // already and must not go further.
        EXPECT_EQ(player().frontier(), player().playedStage());
    }
}

TEST_F(ResultTest, ALostStageKeepsItsGoldAndWaitsForATapAfterTheTitle) {
    play(profileAt({0, 3}), {0, 3});
    controls->gold = 77;
    controls->life = 0;
    game.waitFor("GameOverLayer");
    EXPECT_EQ(game.savedProfile().gold, 77);
    // Neither the back key nor a tap may do anything while the title is still coming in; the same
    // tap works after the wait.
    game.back();
    game.tap(kScreenCenter);
    game.wait(1.5f);
    EXPECT_FALSE(game.shows("PauseWindow") || game.shows("LoadingScene"));
    game.shot("game_over");
    game.tap(kScreenCenter);
    game.waitFor("WorldScene");
}

TEST_F(ResultTest, AReplayedTutorialLeavesTheProfileAsItWasWonOrLost) {
    rules::SavedProfile profile = profileAt({3, 0}, 40);
    profile.gold = 9000;
    for (const bool isWon : {true, false}) {
        play(profile, {0, 0}, GameMode::Tutorial);
        useStandIn();
        if (isWon) {
            // Such an army would pay plenty of experience, so a leak into the real profile could
            // not go unnoticed.
            win(10, {46, 46, 46, 46, 46, 46, 46, 46, 46, 46});
            pressNext();
        } else {
            controls->life = 0;
            game.wait(4);
            game.tap(kScreenCenter);
        }
        game.waitFor("WorldScene");
        EXPECT_EQ(game.savedProfile(), profile);
        EXPECT_EQ(static_cast<const rules::SavedProfile&>(player()), profile);
    }
}

TEST_F(ResultTest, ATutorialEnteredFromAGateCountsForTheRealProfile) {
    // The first frontier makes the tutorial a first clear, the second a replay of a stage that
    // already has three stars.
    for (const rules::Stage frontier : {rules::Stage{0, 0}, rules::Stage{3, 0}}) {
        const bool isNew = frontier.chapter == 0;
        rules::SavedProfile profile = profileAt(frontier, 40);
        profile.gold = 9000;
        play(profile, {0, 0});
        useStandIn();
        win(9, {});
        // The real 9000 is back, with the 25 from the battle added and another 300 for a first
        // clear.
        EXPECT_EQ(player().gold, 9000 + 25 + (isNew ? 300 : 0));
        pressNext();
        if (isNew) openPresent();
        waitUntilLeft();
        EXPECT_EQ(game.savedProfile().heroLevel, 40);
        // Only a lower bound, as a present may add gold of its own.
        EXPECT_GE(game.savedProfile().gold, 9025);
        // Nine lives earn two stars on a first clear, while the replay keeps its earlier three.
        EXPECT_EQ(game.savedProfile().stageStars[0][0], isNew ? 2 : 3);
    }
}

}  // namespace
}  // namespace game
