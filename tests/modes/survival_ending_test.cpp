// How a survival run ends, what it pays, and where it leads.
#include "app/net/async_http_request.h"
#include "app/net/query.h"
#include "app/setting_keys.h"
#include "app/ui/soul_figure.h"
#include "rules/experience.h"
#include "rules/text.h"
#include "tests/modes/survival_test.h"
#include "tests/support/scripted_server.h"

namespace game {
namespace {

// Adds ways to end a run and to decide what the server answers. The order is serve first, since it
// writes the options the game starts with, and then startRun or loseRun. The server is a member so
// that it lives as long as the test that talks to it.
class SurvivalEndingTest : public SurvivalTest {
protected:
    void loseRun(const rules::SavedProfile& profile = profileAt(kFrontier), GameMode mode = GameMode::Survival1) {
        startRun(profile, mode);
        playAtTopSpeed();
        getOverrun();
    }

    /// Answers the score uploads with these replies in turn, and fails everything else.
    void serve(std::vector<ScriptedServer::Reply> replies) {
        // The counter lives inside the mutable lambda and moves on for uploads alone, so other
        // requests do not use up a reply. An upload beyond the list makes at() throw.
        server = std::make_unique<ScriptedServer>(
            [replies = std::move(replies), sent = std::size_t{0}](const ScriptedServer::Request& request) mutable {
                return isUpload(request) ? replies.at(sent++) : ScriptedServer::Reply{.status = 500};
            });
        game.options.game.config.serverUrl = server->url();
        game.options.game.config.caFile = server->caFile();
    }

    static bool isUpload(const ScriptedServer::Request& request) {
        return request.target.ends_with("/zintar_q7mk2zewtu90r_survival.php");
    }

    std::unique_ptr<ScriptedServer> server;
};

TEST_F(SurvivalEndingTest, ThirtyEnemiesEndTheRunWhichPaysAndReachesTheRanking) {
    game.options.game.useStandInServer = true;
    rules::SavedProfile before = profileAt(kFrontier, 4, rules::HeroRobin);
    before.gold = 1000;
    before.gems = 50;
    before.auraSlots = {9, 24};
    // One point short of level 5, so the experience left after the run is what it earned minus 1.
    before.heroXp = rules::xpToLeaveLevel(4) - 1;
    startRun(before);
    for (const rules::SoulKind kind : {46, 9, 52, 16, 39, 58, 27, 11, 30, 21, 13}) field().spawnSouls(kind, false);
    game.wait(1);
    // Picked-up loot is kept by the run and reaches the player with the result, so the gold is
    // still 1000 afterwards.
    for (const rules::Loot loot : {rules::Loot{40, 3}, rules::kGemLoot}) tapUnit(*field().addDrop(loot, {700, 450}));
    EXPECT_EQ(player().gold, 1000);
    playAtTopSpeed();
    getOverrun();
    EXPECT_EQ(livingEnemies(), 30);
    EXPECT_TRUE(field().isGameOver) << "gems buy no continue this early";
    waitForButtons();
    game.wait(1.5f);
    game.shot("survival_result");

    const int score = field().score;
    EXPECT_NEAR(score, 3500, 100);
    const rules::SavedProfile after = game.savedProfile();
    // The start of 1000, the 40 picked up, and one gold for each full 200 points: a score of 3500
    // adds 17.
    EXPECT_EQ(after.gold, 1000 + 40 + score / 200);
    EXPECT_EQ(after.gems, 51);
    EXPECT_EQ(after.heroLevel, 5);
    EXPECT_EQ(after.heroXp, rules::survivalExperience(score) - 1);
    EXPECT_EQ(after.achievements[rules::AchieveSurvivalFirst].progress, score);
    EXPECT_NEAR(after.playSeconds, 13, 2);
    EXPECT_TRUE(game.showsLabel(std::to_string(after.gold)));
    EXPECT_TRUE(game.showsPicture("new_record.png"));

    const std::string team = "205092459534740312822171412";
    EXPECT_EQ(settings().getInt(setting::kBestSurvival), score);
    EXPECT_EQ(settings().getString(setting::kBestSurvivalTeam), team);
    std::string board;
    requests().addGetTask(serverUrl("zintar_rank_world3.php", Query().fbook()), &field(),
                          [&board](const HttpResponsePacket& response) { board = response.responseData; });
    ASSERT_TRUE(game.until([&board] { return !board.empty(); }));
    EXPECT_NE(board.find(team), std::string::npos) << board;
    EXPECT_NE(board.find(std::to_string(score)), std::string::npos) << board;
}

TEST_F(SurvivalEndingTest, EachContinueIsOfferedOnceAndCountsOnlyTheLiving) {
    rules::SavedProfile profile = owning({rules::ItemSecondWind});
    profile.gems = 20;
    startRun(profile);
    playAtTopSpeed();
    // Gems buy a continue only in a run that has lasted long enough, so this one is held out
    // before it is overrun.
    holdOutFor(480);
    getOverrun();
    const int crowd = livingEnemies();
    const int score = field().score;
    // No boss among them, whose blast would add to the count, and a fresh corpse at the head of the list.
    for (Enemy* enemy : field().enemies) enemy->isBoss = false;
    game.wait(1.5f);
    game.shot("survival_offer_item");
    EXPECT_EQ(field().score, score);
    (*std::ranges::find_if(field().enemies, [](Enemy* enemy) { return enemy->isAlive; }))->slay();
    game.tap({480, 270});
    // One enemy was slain by hand and the item takes 15 more. If it counted the corpse among its
    // 15, crowd - 15 would be left. From 30 the count goes to 29 and then 14.
    EXPECT_EQ(livingEnemies(), crowd - 16);
    EXPECT_EQ(field().enemyCount, crowd - 16);
    // The chosen speed must come back after the offer, which holds the run.
    EXPECT_EQ(director().timeScale(), 4);
    EXPECT_EQ(game.savedProfile().survivalItems[rules::ItemSecondWind], 2);

    getOverrun();
    game.wait(1.5f);
    game.shot("survival_offer_gems");
    // One of them would rise again from any other death.
    const rules::EnemyKind reviver = rules::enemyKind(5, 3);
    field().loadTextureEnemy(reviver);
    // Turns an existing enemy into the reviving kind. The continue bought with gems must clear it
    // for good too, so both the list of living enemies and the counter go to 0.
    field().enemies.back()->kind = reviver;
    game.press("main_start.png");
    EXPECT_EQ(livingEnemies(), 0);
    EXPECT_EQ(field().enemyCount, 0);
    EXPECT_EQ(game.savedProfile().gems, 15);

    // Both continues are used, so this overrun ends the run at once, although 2 items and 15 gems
    // remain.
    getOverrun();
    EXPECT_TRUE(field().isGameOver);
    waitForButtons();
    EXPECT_TRUE(game.savedProfile().achievements[rules::AchieveSurvivalFirst + 1].claimed());
}

TEST_F(SurvivalEndingTest, AnOfferStandsForFiveUnpausedSecondsAndBlocksTheItems) {
    loseRun(owning({rules::ItemMeteor, rules::ItemSecondWind}));
    // The meteor is pressed while the offer stands and must not be spent. The 10 seconds under the
    // pause do not count: the offer still stands after 4 more and is gone after 5.
    game.press("item1_2.png");
    game.back();
    game.wait(10);
    game.press("cancel_s.png");
    game.wait(4);
    EXPECT_FALSE(field().isGameOver);
    game.wait(1);
    EXPECT_TRUE(field().isGameOver);
    waitForButtons();
    EXPECT_EQ(game.savedProfile().survivalItems, (rules::ItemCounts{0, 0, 3, 0, 0, 3}));
}

TEST_F(SurvivalEndingTest, AMessageLeftOpenDoesNotLockTheResult) {
    startRun(owning({rules::ItemCopy}));
    playAtTopSpeed();
    game.press("item1_1.png");
    // Copying the hero is refused with a message box. The run then ends beneath it, and the
    // result's buttons must still become usable.
    tapUnit(*field().hero);
    ASSERT_TRUE(game.shows("ToastBox"));
    getOverrun();
    waitForButtons();
    pressCaption("next");
    game.waitFor("ShopScene");
}

TEST_F(SurvivalEndingTest, AFailedUploadCanBeRepeatedOrGivenUpAndNeverCostsTheRewards) {
    // The first upload gets a server error and the second a 0 in the body, which also counts as
    // failed. The player is therefore asked twice, and can retry once and then give up.
    serve({{.status = 500}, {"<body>\n0</body>"}});
    startRun();
    player().loggedIn = true;
    player().facebookId = "42";
    playAtTopSpeed();
    // The run ends under the notice of its first ticket, which must not hold the box's buttons for good.
    holdOutFor(120);
    field().enemyCount = 2 * rules::kEnemyLimit;
    getOverrun();
    // Makes sure the notice is really still up; without it the test would pass without trying the
    // case it is for.
    ASSERT_GT(player().notificationCount, 0);
    game.shot("survival_sending");
    game.waitFor("ToastBox");
    game.wait(5);
    game.shot("survival_upload_failed");
    pressCaption("retry_c");
    game.wait(0.4f);
    pressCaption("cancel");
    waitForButtons();

    std::vector<ScriptedServer::Request> uploads = server->requests();
    std::erase_if(uploads, std::not_fn(isUpload));
    // The first try and the retry; giving up must send no third. This is an ASSERT because
    // uploads[1] is read below.
    ASSERT_EQ(uploads.size(), 2);
    const std::string team = settings().getString(setting::kBestSurvivalTeam);
    EXPECT_TRUE(uploads[1].body.ends_with(formatted("&fbook=42&info=%s&score=%d", team, field().score)));
    // The gold is paid in full though no upload succeeded.
    EXPECT_EQ(game.savedProfile().gold, profileAt(kFrontier).gold + field().score / 200);
}

TEST_F(SurvivalEndingTest, AnOldVersionGetsItsResultUnderTheUpdateBand) {
    // The answer 2 marks the game as outdated.
    serve({{"<body>\n2</body>"}});
    game.options.settings.emplace_back(setting::kBestSurvival, "61234");
    game.options.game.storeUrl = "https://store.example";
    std::string openedPage;
    // Notes the address instead of opening a page. It writes to a local, which must outlive the
    // tap below.
    game.options.shell.openPage = [&openedPage](const std::string& url) { openedPage = url; };
    loseRun();
    waitForButtons();
    game.shot("survival_update_band");
    EXPECT_TRUE(game.showsText("warning_version", "strings_survival"));
    EXPECT_FALSE(player().versionCurrent);
    game.tap({480, 590});
    EXPECT_EQ(openedPage, "https://store.example");

    EXPECT_TRUE(game.showsLabel(rules::survivalTimeText(61234)));
    // The best time from the settings stays on show and in store, and the run adds no progress to
    // the achievement.
    EXPECT_EQ(settings().getInt(setting::kBestSurvival), 61234);
    EXPECT_EQ(game.savedProfile().achievements[rules::AchieveSurvivalFirst].progress, 0);
}

TEST_F(SurvivalEndingTest, ARecordedRunOffersItsVideoAndItsHeroAnswersATap) {
    game.options.settings.emplace_back(setting::kRecordVideo, "true");
    loseRun();
    waitForButtons();
    game.wait(1);
    game.press("everyplay_btn.png");

    const std::vector<SoulFigure*> team = game.findAll<SoulFigure>();
    // Searches the team by kind, so the hero's place among the souls does not matter.
    // Dereferencing twice goes from the iterator to the pointer to the figure.
    const auto hero = std::ranges::find(team, rules::kFirstHero, &SoulFigure::kind);
    ASSERT_NE(hero, team.end());
    game.tap(**hero);
    EXPECT_TRUE((*hero)->picture()->name.starts_with("h0_act2")) << (*hero)->picture()->name;
}

TEST_F(SurvivalEndingTest, ARetryCostsTwoCubesAndForgetsTheLuckyElement) {
    rules::SavedProfile profile = profileAt(kFrontier);
    profile.cubes = 3;
    loseRun(profile);
    waitForButtons();
    pressCaption("retry");
    EXPECT_EQ(game.savedProfile().cubes, 1);
    // A profile loaded fresh from the same save serves as the measure: whatever the lost run added
    // to the elements must be gone after the retry.
    rules::Profile plain;
    plain.load(profile);
    const auto strengths = [](const rules::ElementStats& stats) {
        // Ties the fields into one tuple of references, so that a single comparison covers all
        // six.
        return std::tie(stats.criticalPercent, stats.comboCount, stats.splashRatio, stats.entangleSeconds,
                        stats.slowSeconds, stats.poisonTicks);
    };
    EXPECT_EQ(strengths(player().elementStats), strengths(plain.elementStats));

    game.waitFor("SurvivalScene");
    playAtTopSpeed();
    getOverrun();
    waitForButtons();
    // One cube is left and a retry costs two, so it is refused and nothing is taken. The refusal
    // must not block the way to the shop.
    pressCaption("retry");
    EXPECT_TRUE(game.heard("snd_btn_no.mp3"));
    EXPECT_EQ(game.savedProfile().cubes, 1);
    pressCaption("next");
    game.waitFor("ShopScene");
}

TEST_F(SurvivalEndingTest, ABonusStageHasNoRetryAndLeadsOnToItsStory) {
    loseRun(profileAt({2, 10}), GameMode::BonusSurvival2);
    waitForButtons();
    game.shot("survival_bonus_result");
    // A bonus stage offers no second try, and its next button leads to the story instead of the
    // shop.
    EXPECT_FALSE(game.showsText("retry", "strings_survival"));
    pressCaption("next");
    game.waitFor("ScenarioScene", 3);
}

}  // namespace
}  // namespace game
