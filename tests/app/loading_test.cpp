/*
 * Tests the loading screen between scenes: which pictures it asks for, and how it waits for the
 * upload of a changed profile. Most tests go through playAgainst, which serves a chosen reply and
 * saves a change so that an upload is due, then start loading and run frames until
 * sceneChangePending is cleared. The reply decides the end: loading completes, completes with the
 * upload still pending, or the game stops.
 */
#include <gmock/gmock.h>

#include "app/loading_scene.h"
#include "app/setting_keys.h"
#include "tests/app/app_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class LoadingTest : public AppTest {
protected:
    /// Starts a game whose uploads are answered with `reply`, and changes its profile.
    void playAgainst(const ScriptedServer::Reply& reply) {
        // The start-up check goes to the same server, so it gets a harmless "0"; the reply under
        // test is kept for uploads.
        serve([reply](const auto& request) { return isUpload(request) ? reply : ScriptedServer::Reply{"0"}; });
        openStage();
        player().playerName = "GUEST1";
        player().saveGameData();
    }

    static bool isUpload(const ScriptedServer::Request& request) {
        return request.target.ends_with("/zintar_set_gamedata2.php");
    }

    static void loadBattle() {
        player().gameMode = GameMode::Campaign;
        // Set by hand before the fade, as finishLoading waits for it to be cleared and would
        // otherwise return at once.
        player().sceneChangePending = true;
        fadeToLoading(LoadingTarget::Battle);
    }

    [[nodiscard]] bool finishLoading() {
        return game.until([] { return !player().sceneChangePending; }, 10);
    }
};

TEST_F(LoadingTest, ThePicturesFollowHeroStageAndMode) {
    openStage(profileAt({3, 12}, 0, rules::HeroRobin));
    // Chapters count from 0 but picture names from 1, so chapter 3 loads "map_4" pictures.
    EXPECT_THAT(picturesFor(LoadingTarget::Battle), IsSupersetOf({"robin.png", "map_4_1.jpg", "map_4_act2.png"}));
    EXPECT_THAT(picturesFor(LoadingTarget::Tutorial), Contains("map_1_0.jpg"));
    for (const auto& [chapter, count] : {std::pair{5, 21u}, {6, 20u}, {7, 18u}}) {
        player().currentChapter = chapter;
        EXPECT_EQ(picturesFor(LoadingTarget::Battle).size(), count);
    }
    // The loop above leaves chapter 7 set, which makes the last picture one of map 8.
    EXPECT_EQ(picturesFor(LoadingTarget::Battle).back(), "map_8_0.jpg");

    player().gameMode = GameMode::BonusSurvival2;
    EXPECT_EQ(picturesFor(LoadingTarget::Survival).back(), "map_sur_2.jpg");
}

// The server holds its reply until release, so the test can look at the screen while the upload is
// unfinished, and then at what was sent.
TEST_F(LoadingTest, ASlowUploadHoldsTheLastPercentAndKeepsItsSecret) {
    playAgainst({.body = "<body>\n0</body>", .held = true});
    // Frames must run on while the upload hangs; waiting for background work here would wait for
    // the held reply.
    game.setWaitsForBackground(false);
    testing::internal::CaptureStderr();
    loadBattle();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("run url===device="));
    EXPECT_THAT(log, Not(HasSubstr(kCheckValue)));

    // These frames don't wait for the pictures, so any number of them may pass.
    ASSERT_TRUE(game.until([&] { return game.showsLabel("LOADING 95%"); }, 100'000));
    // Five more seconds without an answer must not move the bar past 95%.
    game.wait(5);
    EXPECT_TRUE(game.showsLabel("LOADING 95%"));
    game.shot("loading");

    server->release();
    game.setWaitsForBackground(true);
    const std::string expected =
        "device=" + player().deviceId + "&check=" + kCheckValue + "&fbook=GUEST1&info=" + player().getData();
    ASSERT_TRUE(finishLoading());
    EXPECT_EQ(server->requests().back().body, expected);
    EXPECT_FALSE(player().uploadPending);
    EXPECT_TRUE(settings().getBool(setting::kUploaded));
}

TEST_F(LoadingTest, AFailedUploadGoesOnAndStaysPending) {
    // Neither reply may count as the order to stop. The first has the right payload, "1", but
    // status 500; the second has a good status but no body tags around its 1.
    for (const ScriptedServer::Reply& reply : {ScriptedServer::Reply{"<body>\n1</body>", 500}, {"a login page: 1"}}) {
        playAgainst(reply);
        loadBattle();
        EXPECT_TRUE(finishLoading());
        EXPECT_TRUE(player().uploadPending);
    }
}

TEST_F(LoadingTest, TheServerCanStopTheGame) {
    playAgainst({"<body>\n1</body>"});
    loadBattle();
    // Payload "1" with a good status ends the game, so the scene change is never completed.
    EXPECT_FALSE(finishLoading());
    EXPECT_TRUE(game.hasEnded());
}

TEST_F(LoadingTest, TheTutorialSendsNothingAndLendsAHero) {
    playAgainst({"<body>\n0</body>"});
    // Without a hero the tutorial has to lend one, and the last two lines check that dropping it
    // leaves the player with none again.
    player().heroId = rules::kNoHero;
    player().gameMode = GameMode::Tutorial;
    player().sceneChangePending = true;
    fadeToLoading(LoadingTarget::Tutorial);
    ASSERT_TRUE(finishLoading());

    EXPECT_FALSE(std::ranges::any_of(server->requests(), isUpload));
    EXPECT_TRUE(player().hasHero() && player().temporaryProfile && player().standInHero);
    player().dropStandInHero();
    EXPECT_FALSE(player().hasHero());
}

}  // namespace
}  // namespace game
