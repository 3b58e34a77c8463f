// Several games, each with a data folder of its own, take turns at one stand-in server.
#include <atomic>

#include "app/setting_keys.h"
#include "app/ui/soul_figure.h"
#include "drive/play.h"
#include "rules/profile_formats.h"
#include "rules/text.h"
#include "server/stand_in_server.h"
#include "tests/social/social_test.h"

namespace game {
namespace {

const Account kAnn{"1000001", "Ann"};
// The space and the Korean syllable show whether a name survives the way through requests and
// replies.
const Account kBo{"1000002", "Bo 보"};

// The devices differ by their folders under one temporary folder, while the server has a folder
// and a clock of its own. That lets a test change player or device without losing what the others
// saved or sent.
class CommunityTest : public SocialTest {
protected:
    CommunityTest() {
        Config& config = game.options.game.config;
        config.serverUrl = standIn.url();
        config.caFile = standIn.certificatePath();
        config.check = standIn.check();
    }

    // The game must have quit before the folder changes, since what it saves goes to the folder
    // set here. A device name used before brings back that device's save and login.
    void switchTo(const std::string& device, const Account& account) {
        game.quit();
        game.options.game.dataDir = folder.path() + "/" + device;
        game.options.game.account = account;
    }

    void arriveAtTitle() {
        startAtTitle();
        if (game.tryPress("hero_button.png")) game.wait(kMoment);  // The daily reward.
    }

    void signUp(const std::string& device, const Account& account, const rules::SavedProfile& profile) {
        switchTo(device, account);
        // Comes after the switch, so that the profile lands in the new device's folder.
        game.save(profile);
        arriveAtTitle();
        logInFromTitle();
        ASSERT_TRUE(player().loggedIn);
        EXPECT_EQ(settings().getString(setting::kLoginId), account.id);
        EXPECT_FALSE(isOpen());
        EXPECT_TRUE(game.showsLabel(worldText("select_slot")));
    }

    /// Both results open the ranking. Leaving the second uploads the profile.
    void postScores(int survivalSeconds) {
        openAfterSurvival(game.savedProfile(), survivalSeconds);
        EXPECT_TRUE(game.showsLabel(player().playerName));
        EXPECT_FALSE(game.showsPicture("cancel.png"));
        game.shot("rank_after_survival");
        tapPicture(0);
        game.shot("rank_after_survival_info");
        game.tap({20, 20});

        openPuzzle(game.savedProfile());
        drive::play(game, 12);
        waitForPuzzleResult();
        EXPECT_TRUE(game.showsLabel(player().playerName));
        game.shot("rank_after_puzzle");
        chooseCaption(TestGame::text("next", "strings_mini"));
        game.waitFor("ShopScene");
    }

    // Needs two players on the boards, whose cards are opened in turn. It ends on the puzzle,
    // which is why the stored subject is the puzzle afterwards.
    void expectOnEveryBoard(const Account& other) {
        for (const std::string subject : {"survival", "puzzle"}) {
            choose(subject);
            for (const std::string tab : {"friends", "world", "local"}) {
                choose(tab);
                EXPECT_TRUE(game.showsLabel(other.name)) << subject << ' ' << tab;
                EXPECT_TRUE(game.showsPicture("profile picture"));
                game.shot("rank_" + subject + "_" + tab);
            }
            for (const int row : {0, 1}) {
                tapPicture(row);
                EXPECT_GE(game.findAll<SoulFigure>().size(), subject == "puzzle" ? 16u : 1u);
                game.shot("rank_" + subject + "_info");
                game.tap({20, 20});
                EXPECT_FALSE(game.find<SoulFigure>());
            }
        }
    }

    // A missing file reads as empty, so check the size before comparing two saves, or two missing
    // ones would match.
    std::string saveBytes() const { return readFile(game.options.game.dataDir + "/files/gamedata0.dat").value_or(""); }

    drive::TemporaryFolder folder;
    // Read by the server's clock while a test changes it, hence atomic.
    std::atomic<std::int64_t> serverTime = game.options.now;
    // Declared last because it uses the folder and the time. Members are destroyed in reverse
    // order, so the server goes before either of them.
    server::StandInServer standIn{
        {.dataDir = folder.path() + "/server", .clock = [this] { return serverTime.load(); }}};
};

TEST_F(CommunityTest, TwoPlayersMeetOnTheBoardsAndAThirdDeviceRestoresTheFirst) {
    signUp("first", kAnn, profileAt({2, 3}, 30, 1));
    postScores(20);
    // Taken after the scores were posted, as the third device must get this very state back, byte
    // for byte.
    const std::string annsSave = saveBytes();
    ASSERT_EQ(annsSave.size(), rules::kSaveBytes);

    signUp("second", kBo, profileAt({1, 0}, 12, 2));
    postScores(1);
    arriveAtTitle();
    openFromTitle();
    expectOnEveryBoard(kAnn);

    switchTo("third", kAnn);
    arriveAtTitle();
    logInFromTitle();
    game.shot("login_load_dialog");
    choose("load");
    EXPECT_EQ(saveBytes(), annsSave);
    EXPECT_TRUE(player().loggedIn);
    EXPECT_FALSE(player().uploadPending);
    EXPECT_TRUE(game.showsLabel(worldText("select_slot")));

    // This device signed up earlier, so its boards open without another login.
    switchTo("first", kAnn);
    arriveAtTitle();
    openFromTitle();
    expectOnEveryBoard(kBo);
    press("cancel.png");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(settings().getInt(setting::kRankSubject), RankSubjectPuzzle);
}

TEST_F(CommunityTest, AGiftIsSentOnceADayAndClaimedOnce) {
    signUp("first", kAnn, profileAt({1, 0}));
    signUp("second", kBo, profileAt({1, 0}));
    openFromShop(game.savedProfile());
    choose("survival");
    choose("friends");
    press("cube_send.png");
    game.shot("gift_sent");
    dismiss("send_cube_success");
    // Going to another board and back gives the button a second chance to send. That press must
    // earn no further ticket.
    choose("local");
    choose("friends");
    press("cube_send.png");
    EXPECT_FALSE(game.shows("ToastBox"));
    EXPECT_EQ(game.savedProfile().tickets, profileAt({1, 0}).tickets + 1);

    switchTo("first", kAnn);
    // Read after the switch, so it is Ann's count. Two taps on the gift must add one cube to it.
    const int cubes = game.savedProfile().cubes;
    openFromShop(game.savedProfile());
    ASSERT_TRUE(showsPartOfLabel(kBo.name));
    for (int tap = 0; tap < 2; ++tap) game.tap({622, 475});
    game.shot("gift_inbox");
    EXPECT_TRUE(game.heard("snd_btn_level.mp3"));
    EXPECT_EQ(game.savedProfile().cubes, cubes + 1);

    choose("puzzle");
    choose("gift");
    EXPECT_FALSE(showsPartOfLabel(kBo.name));
    press("cancel.png");
    EXPECT_FALSE(isOpen());
    press("friend_cube.png");
    EXPECT_TRUE(isOpen());
}

TEST_F(CommunityTest, AClosedWeekPaysOnce) {
    signUp("first", kAnn, profileAt({1, 0}));
    openAfterSurvival(game.savedProfile());
    const rules::SavedProfile before = game.savedProfile();

    // Seven days pass for the server alone, which closes the week. The only score in it makes Ann
    // first of one.
    serverTime += 7 * 86'400;
    startAtTitle();
    press("hero_button.png");  // The daily reward lies on top.
    EXPECT_TRUE(showsPartOfLabel("1st/1")) << game.describeScreen();
    game.shot("weekly_one_section");
    chooseCaption(worldText("confirm"));
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(game.showsLabel(worldText("reward_msg1")));

    // The balance is compared after a second start, so a reward paid twice would show as 60 gems
    // and 20000 gold.
    arriveAtTitle();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(game.savedProfile().gems, before.gems + 30);
    EXPECT_EQ(game.savedProfile().gold, before.gold + 10'000);
}

}  // namespace
}  // namespace game
