/*
 * Follows a puzzle round from its opening to the scene it leads to: the clock, offers to continue,
 * changed souls, pausing, the final count, rewards, upload and restart. Each test sets up the
 * profile first and later compares the saved profile with it, so the profile member doubles as the
 * record of what the player had before. The bot in drive::play takes over where a test needs a
 * round played but not a certain board.
 */
#include "app/net/async_http_request.h"
#include "app/net/query.h"
#include "app/setting_keys.h"
#include "drive/play.h"
#include "tests/minigame/puzzle_test.h"

namespace game {
namespace {

using testing::Each;
using testing::HasSubstr;

class RoundTest : public PuzzleTest {
protected:
    // Measures game time until the clock runs out, which shows either as an offer or, when none is
    // left, as the end of the round.
    double secondsUntilTimeOut() {
        const double from = game.elapsed();
        EXPECT_TRUE(game.until([&] { return round().offerOpen || round().isEnded; }, 80));
        return game.elapsed() - from;
    }
    // Pressing the item opens change mode, the tap names the cell, and the picture named after the
    // kind puts the new soul there. The steps work only in this order.
    void changeSoul(int cell, rules::SoulKind kind) {
        game.press("item2_0.png");
        pick({cell});
        game.press(formatted("%d_act_ready.png", kind));
    }
    static std::string worldBoard(TestGame& game) {
        // An optional tells a reply that is empty from one that has not come yet.
        std::optional<std::string> reply;
        httpClient().send({serverUrl("zintar_puzzle_world3.php", Query().fbook())},
                          [&](const HttpResponsePacket& response) { reply = response.responseData; });
        EXPECT_TRUE(game.until([&] { return reply.has_value(); }));
        return reply.value_or("");
    }
};

TEST_F(RoundTest, TheCountPaysRewardsKeepsTheRecordAndReachesTheServer) {
    game.options.game.useStandInServer = true;
    profile = profileAt({1, 0}, 20, 1);
    profile.registeredSouls.fill(true);
    // One point short of the next level, so the round lifts the hero to 21 and what remains is the
    // earned experience minus 1.
    profile.heroXp = rules::xpToLeaveLevel(20) - 1;
    start({42, 43, 44, 39, 27, 15});
    mix({0, 1, 2});
    game.wait(2);
    // The top soul has scored and left by now. This board stays untouched until time runs out, so
    // its souls are what the final count adds.
    lay({3, 9, 15, 39, 27, 47});
    ASSERT_TRUE(game.until([&] { return round().isEnded; }));
    game.wait(2.7f);
    game.shot("puzzle_count");
    waitForButtons();
    game.wait(7);
    game.shot("puzzle_result");

    // 40000 for the top soul, then the laid souls in order, from 20 for the 3 to 400 for the 47.
    // The sum of 43700 with a tenth on top gives 48070, and the gold is 48070 / 18 = 2670.
    const int score = (40000 + 20 + 60 + 170 + 2500 + 550 + 400) * 11 / 10;
    const std::string code = "2210309153927470000000000000000000046";
    EXPECT_TRUE(game.showsLabel(std::to_string(score)));
    EXPECT_TRUE(game.showsPicture("new_record.png"));
    EXPECT_EQ(settings().getInt(setting::kBestPuzzle), score);
    EXPECT_EQ(settings().getString(setting::kBestPuzzleBoard), code);
    EXPECT_THAT(worldBoard(game), testing::AllOf(HasSubstr(code), HasSubstr(std::to_string(score))));

    const rules::SavedProfile saved = game.savedProfile();
    EXPECT_EQ(saved.gold, profile.gold + score / 18);
    EXPECT_EQ(saved.heroLevel, 21);
    EXPECT_EQ(saved.heroXp, rules::puzzleXp(score) - 1);
    EXPECT_EQ(saved.playSeconds, profile.playSeconds + 28);
    EXPECT_TRUE(saved.achievements[rules::AchievePuzzleFirst + 3].claimed());
    EXPECT_EQ(saved.achievements[rules::AchievePuzzleFirst + 4].progress, score);
}

TEST_F(RoundTest, TheItemContinuesFirstThenGemsAndThenTheRoundIsOver) {
    profile.puzzleItems[rules::PuzzleContinue] = 2;
    profile.gems = 12;
    profile.heroStats[rules::HeroStatCharge] = 2;
    start({42, 43, 44});
    // The first stretch lasts 34 seconds with this charge level, the item buys 10 more and the
    // gems 20 more.
    EXPECT_NEAR(secondsUntilTimeOut(), 34, 0.1);
    waitForOffer();
    game.shot("puzzle_item_offer");
    game.press("item2_3.png");
    EXPECT_NEAR(secondsUntilTimeOut(), 10, 0.2);
    waitForOffer();
    game.shot("puzzle_gem_offer");
    game.press("gem.png");
    EXPECT_NEAR(secondsUntilTimeOut(), 20, 0.2);

    // The third time-out ends the round without an offer, although an item and 7 gems are left.
    // Each way to continue works once: one item of two is spent, and 5 gems of 12.
    EXPECT_TRUE(round().isEnded);
    EXPECT_EQ(game.savedProfile().gems, 7);
    EXPECT_EQ(game.savedProfile().puzzleItems[rules::PuzzleContinue], 1);
}

TEST_F(RoundTest, AnOfferLeftStandingEndsTheRoundAndAnEmptyScoreEarnsNothing) {
    profile.puzzleItems[rules::PuzzleContinue] = 1;
    profile.cubes = 0;
    start();
    waitForOffer();
    // Neither a mix nor the back key may touch the round while the offer stands. It lapses by
    // itself and the item is not spent.
    mix({0, 1});
    game.back();
    waitForButtons();
    EXPECT_EQ(round().score, 0);
    EXPECT_FALSE(game.showsPicture("new_record.png"));
    EXPECT_EQ(game.savedProfile().puzzleItems, profile.puzzleItems);

    // With no cubes the retry is refused and the ended round stays, while the way on to the shop
    // remains open.
    press("retry");
    EXPECT_TRUE(game.heard("snd_btn_no.mp3"));
    EXPECT_TRUE(round().isEnded);
    press("next");
    game.waitFor("ShopScene");
    EXPECT_EQ(player().gameMode, GameMode::Puzzle);
}

TEST_F(RoundTest, ThreeSoulsARoundCanBeChangedWhileTheClockWaits) {
    profile.puzzleItems[rules::PuzzleChangeSoul] = 5;
    start();
    game.press("item2_0.png");
    const float timeLeft = round().timeLeft;
    game.shot("puzzle_change_prompt");
    pick({5});
    game.wait(2);
    game.shot("puzzle_change");
    // The clock must stand still for the whole choice, here more than 2 seconds.
    EXPECT_EQ(round().timeLeft, timeLeft);
    game.press("17_act_ready.png");
    EXPECT_EQ(kindAt(5), 17);

    changeSoul(6, 8);
    changeSoul(7, 14);
    // Three changes are used up, so a fourth press must not open change mode, even with 5 - 3 = 2
    // items left.
    game.press("item2_0.png");
    EXPECT_FALSE(round().isChangeMode);
    EXPECT_EQ(game.savedProfile().puzzleItems[rules::PuzzleChangeSoul], 2);

    waitForButtons();
    press("retry");
    waitForGo();
    // The limit starts afresh with the new round, so the last two items can be used. Their picture
    // then disappears.
    changeSoul(0, 20);
    changeSoul(1, 20);
    EXPECT_EQ(kindAt(1), 20);
    EXPECT_FALSE(game.showsPicture("item2_0.png"));
}

TEST_F(RoundTest, TheBotFinishesAChangeThatWasPaidForAndTheClockGoesOn) {
    profile.puzzleItems[rules::PuzzleChangeSoul] = 1;
    start();
    game.press("item2_0.png");
    const float timeLeft = round().timeLeft;
    // With change mode left open the clock would stand still, so a bot that ignored it could not
    // bring the round to an end.
    drive::play(game, 3);
    EXPECT_FALSE(round().isChangeMode);
    EXPECT_LT(round().timeLeft, timeLeft);
}

TEST_F(RoundTest, ARestartCostsACubeAndKeepsNoItemOfTheRoundBefore) {
    profile.puzzleItems = {0, 1, 1};
    open();
    // The items are spent on opening and show as a board of kinds 9 to 14. The restart must fall
    // back to kinds below 3 and no hints, since nothing was bought for it.
    EXPECT_THAT(puzzle().boardKinds(), Each(testing::AllOf(testing::Ge(9), testing::Le(14))));
    EXPECT_THAT(game.savedProfile().puzzleItems, Each(0));
    ASSERT_TRUE(drive::play(game));
    waitForButtons();
    const int best = round().score;
    EXPECT_GT(best, 1500);

    press("retry");
    EXPECT_EQ(game.savedProfile().cubes, profile.cubes - 1);
    EXPECT_THAT(puzzle().boardKinds(), Each(testing::Lt(3)));
    EXPECT_FALSE(round().isHintMode);
    waitForGo();
    // This round is left unplayed: it scores 0, and the best score of the round before must
    // survive it.
    waitForButtons();
    EXPECT_EQ(round().score, 0);
    EXPECT_EQ(settings().getInt(setting::kBestPuzzle), best);
    EXPECT_FALSE(game.showsPicture("new_record.png"));
}

TEST_F(RoundTest, AFullyGrownHeroScoresTopSoulsAndGainsNoMoreExperience) {
    profile = profileAt({5, 0}, rules::kMaxHeroLevel);
    profile.heroStats.fill(rules::kMaxHeroStatLevel);
    profile.registeredSouls.fill(true);
    open();
    ASSERT_TRUE(drive::play(game, 400));
    waitForButtons();
    EXPECT_FALSE(round().topSoulRecord.empty());
    EXPECT_EQ(game.savedProfile().heroXp, profile.heroXp);
}

TEST_F(RoundTest, AFailedUploadAsksALoggedInPlayerAndLosesNoReward) {
    start({39});
    player().loggedIn = true;
    game.waitFor("ToastBox");
    game.shot("puzzle_upload_failed");
    // The reward is already saved while the question is still open: 2500 / 18 = 138 gold. Neither
    // retrying nor giving up may change that.
    EXPECT_EQ(game.savedProfile().gold, profile.gold + 2500 / 18);
    game.wait(5);
    press("retry_c");
    game.waitFor("ToastBox");
    press("cancel");
    waitForButtons();
}

TEST_F(RoundTest, PausingHidesTheBoardAndHoldsEverything) {
    open();
    game.background();
    game.foreground();
    // Coming back from the background leaves the game paused. Six seconds are as long as waitForGo
    // allows for a start, so a countdown that went on would show here.
    game.wait(6);
    EXPECT_FALSE(round().isStarted);
    game.press("cancel_s.png");
    waitForGo();

    lay({});
    mix({0, 1});
    // Paused right after a mix, while cell 1 is still blocked. Three seconds of pause must not let
    // the soul finish; one second after resuming it has.
    game.back();
    const float timeLeft = round().timeLeft;
    game.wait(3);
    game.shot("puzzle_pause");
    EXPECT_FALSE(game.shows("PuzzleCell"));
    EXPECT_TRUE(puzzle().cells[1]->isBlocked);
    EXPECT_EQ(round().timeLeft, timeLeft);
    game.press("cancel_s.png");
    game.wait(1);
    EXPECT_FALSE(puzzle().cells[1]->isBlocked);

    game.press("cancel.png");
    game.press("option_5.png");
    game.waitFor("ShopScene");
    EXPECT_FALSE(player().pausedByMenu);
}

TEST_F(RoundTest, TheFirstBonusPuzzleIsExplainedAndLeadsBackToTheCampaign) {
    profile = profileAt({0, 5});
    open(GameMode::BonusPuzzle);
    // The back key must not close the explanation. The round and its music wait until it is closed
    // with its own button.
    game.back();
    game.wait(6);
    game.shot("puzzle_explanation");
    EXPECT_TRUE(shows("puzzle_detail"));
    EXPECT_FALSE(round().isStarted);
    EXPECT_FALSE(game.heard("snd_map_bonus.mp3"));
    game.press("cancel.png");
    EXPECT_TRUE(game.heard("snd_map_bonus.mp3"));

    ASSERT_TRUE(drive::play(game));
    // A bonus round has no retry, so the wait looks for another caption, and no cube may be
    // charged.
    waitForButtons("confirm");
    game.wait(1.5f);
    game.shot("puzzle_bonus_result");
    EXPECT_FALSE(shows("retry"));
    press("confirm");
    game.waitFor("WorldScene");
    EXPECT_EQ(player().gameMode, GameMode::Campaign);
    EXPECT_EQ(game.savedProfile().cubes, profile.cubes);
}

TEST_F(RoundTest, ALaterBonusPuzzleStartsAtOnceAndEndsInAReveal) {
    profile = profileAt({1, 15});
    open(GameMode::BonusPuzzle);
    // Reaching the start without closing anything proves that no explanation is shown at this
    // stage.
    waitForGo();
    game.back();
    game.press("option_5.png");
    game.waitFor("NewSoulScene");
    EXPECT_EQ(player().gameMode, GameMode::Campaign);
}

}  // namespace
}  // namespace game
