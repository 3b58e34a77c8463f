#include <filesystem>

#include "app/net/async_http_request.h"
#include "app/net/query.h"
#include "bridge/activity.h"
#include "rules/language.h"
#include "tests/world/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr rules::Stage kGate{rules::kGateChapter, 41};

class WorldPanelsTest : public WorldTest {
protected:
    /// A server that answers one script, and knows no other.
    void answer(std::string script, std::string body, bool held = false) {
        // The running game is ended before its server is replaced.
        game.quit();
        // Captures by value, because the script runs on the server's threads long after `answer`
        // has returned.
        serve([=](const ScriptedServer::Request& request) -> ScriptedServer::Reply {
            // Found anywhere in path and query, so part of a script's name is enough. Other
            // requests get a 404, which the game has to cope with as well.
            if (request.target.find(script) == std::string::npos) return {.status = 404};
            return {.body = body, .held = held};
        });
    }

    void useStandIn() { game.options.game.useStandInServer = true; }

    void recordPages() {
        game.options.game.storeUrl = "https://store.example";
        game.options.game.socialPageUrl = "https://social.example";
        game.options.game.config.communityUrl = "https://community.example";
        // Collects the addresses in the order they were opened, over all starts of one test.
        game.options.shell.openPage = [this](const std::string& url) { pages.push_back(url); };
    }

    // Tries to open the settings: if something covers the title, the press has no effect and their
    // reset button doesn't appear. On success the settings stay open.
    bool titleAnswers() {
        choose("settings");
        return shows("reset");
    }

    void resetGame() {
        choose("settings");
        choose("reset");
        choose("delete");
    }

    bool hasSave() const { return fileExists(game.dataDir() + "/files/gamedata0.dat"); }

    std::vector<std::string> pages;
};

TEST_F(WorldPanelsTest, SwitchesWorkAtOnceAndSurviveARestart) {
    constexpr const char* kSwitches[] = {"option_1.png", "option_2.png", "option_7.png", "option_6.png"};
    // A switch that is on is drawn in plain white, and one that is off is tinted. The other checks
    // look at the effect itself, so a switch that only changes its picture fails.
    const auto expectAll = [&](bool on) {
        EXPECT_EQ(audio().isMusicPlaying(), on);
        EXPECT_EQ(player().effectsOn, on);
        EXPECT_EQ(director().screenFit(), on ? ScreenFit::Stretch : ScreenFit::Letterbox);
        EXPECT_EQ(activity().getIsPushJni(), on);
        for (const char* picture : kSwitches) EXPECT_EQ(sprite(picture)->color() == kWhite, on) << picture;
    };
    startAtTitle();
    choose("settings");
    game.shot("settings");
    for (const char* picture : kSwitches) press(picture);
    expectAll(false);

    // After a restart the switches must come from the stored settings.
    startAtTitle();
    choose("settings");
    expectAll(false);
    game.shot("settings_off");
    for (const char* picture : kSwitches) press(picture);
    expectAll(true);
}

TEST_F(WorldPanelsTest, TheSettingsLeadToTheTutorial) {
    startAtTitle(profileAt({1, 2}));
    choose("settings");
    press("help.png");
    EXPECT_EQ(player().gameMode, GameMode::Tutorial);
    EXPECT_TRUE(isLoading(LoadingTarget::Tutorial));
}

TEST_F(WorldPanelsTest, AnOutdatedGameOffersTheStoreAndTheLinksOpenTheirPages) {
    recordPages();
    answer("zintar_3pdq9v0nlt84ky", R"({"res": 2})");
    startAtTitle(profileAt({0, 3}));
    game.shot("title_outdated");
    choose("warning_version");
    game.pressText("Community");
    choose("settings");
    press("option_8.png");
    EXPECT_THAT(pages, ElementsAre("https://store.example", "https://community.example", "https://social.example"));
    // An outdated game must not ask for the daily reward either.
    for (const auto& request : server->requests()) EXPECT_THAT(request.target, Not(testing::HasSubstr("daily")));
}

TEST_F(WorldPanelsTest, TheNewVersionBandReadsAtOneSizeInEveryLanguage) {
    constexpr float kBandTop = 540;
    answer("zintar_3pdq9v0nlt84ky", R"({"res": 2})");
    for (const rules::Language& language : rules::kLanguages) {
        game.options.game.deviceLanguage = language.deviceLanguage;
        startAtTitle(profileAt({0, 3}));
        const std::string& band = text("warning_version");
        const std::vector<TextLabel*> labels = game.findAll<TextLabel>();
        const auto label = std::ranges::find(labels, band, &TextLabel::text);
        ASSERT_NE(label, labels.end()) << language.code;
        const Point corner = (*label)->toScreen({});
        const Point opposite = (*label)->toScreen({(*label)->width(), (*label)->height()});
        // The drawn size: the font size times the ratio of height on screen to the label's own
        // height. A label of font size 40 shrunk to three quarters comes out at 30.
        EXPECT_NEAR((*label)->fontSize() * (opposite.y - corner.y) / (*label)->height(), 30, 0.5f) << band;
        EXPECT_GE(corner.x, 0) << band;
        EXPECT_LE(opposite.x, kScreen.width) << band;
        EXPECT_GE(corner.y, kBandTop) << band;
        EXPECT_LE(opposite.y, kScreen.height) << band;
    }
}

TEST_F(WorldPanelsTest, EveryThirtiethOpeningAsksForARating) {
    recordPages();
    // The next three openings are the 59th, 60th and 61st, and only 60 is a multiple of 30.
    game.options.settings.emplace_back("rate", "58");
    startAtTitle(profileAt({0, 3}));
    for (const bool asks : {false, true, false}) {
        openModes();
        EXPECT_EQ(shows("need_rate"), asks);
        if (asks) {
            game.shot("rating_prompt");
            choose("rate");
        }
        press("cancel.png");
    }
    // One entry only: the store opens through the rate button, not through the prompt itself.
    EXPECT_THAT(pages, ElementsAre("https://store.example"));
}

TEST_F(WorldPanelsTest, AchievementsShowTheirProgressDownToTheLastRow) {
    rules::SavedProfile profile = profileAt({1, 7});
    // The row for two hours counts from zero again after it was reached: 10925 seconds less 7200
    // leave 3725, shown as 1:02:05.
    profile.playSeconds = 7200 + 3725;
    profile.achievements[1].progress = rules::Achievement::kClaimed;
    profile.achievements[2].progress = 7;
    // Hundredths of a second: 123.45 seconds read as 02'03"45.
    profile.achievements[rules::AchieveSurvivalLast].progress = 12345;
    startAtTitle(profile);
    choose("achieve");
    game.shot("achievements");
    for (const char* figure : {"1:02:05/2:00:00", "20/20", "7/20"}) EXPECT_TRUE(game.showsLabel(figure)) << figure;
    EXPECT_TRUE(game.showsPicture("success.png"));

    const auto scrollTo = [&](std::string_view figure) {
        // The list is dragged on until the figure shows. The limit of 40 drags turns a missing row
        // into a failed test instead of an endless loop.
        for (int drags = 0; drags < 40 && !game.showsLabel(figure); ++drags) game.drag({480, 100}, {480, 300}, 40);
        return game.showsLabel(figure);
    };
    EXPECT_TRUE(scrollTo("02'03\"45/30'00\"00"));
    game.shot("achievements_survival");
    EXPECT_TRUE(scrollTo("0/300000"));
}

TEST_F(WorldPanelsTest, TheDailyRewardIsOfferedOnceADay) {
    useStandIn();
    startAtTitle(profileAt({0, 3}));
    EXPECT_TRUE(shows("daily_result"));
    // The reward lies over the title and blocks it until it is confirmed.
    EXPECT_FALSE(titleAnswers());
    choose("confirm");
    EXPECT_TRUE(titleAnswers());

    // Same day, second start: the reward must not come again.
    startAtTitle();
    EXPECT_FALSE(shows("daily_result"));

    // Moves the game's clock on by one day, which makes the reward due once more.
    game.options.now += 24 * 3600;
    startAtTitle();
    game.shot("daily_reward");
    EXPECT_TRUE(sprite("shiningpng.png", 230)) << "the second day shines";
}

TEST_F(WorldPanelsTest, ADailyRewardOfTheWrongShapeShowsNothingAndBlocksNothing) {
    // From no text at all to nearly right: not JSON, an array, no list, a list of one day, a text
    // where an amount belongs, and a full week with the day 0.
    for (const char* reply : {"", "<html>", "[]", R"({"idx": 3})", R"({"idx": 3, "list": [[0, 1]]})",
                              R"({"idx": 3, "list": [[0,1],[0,1],[0,1],[0,1],[0,1],[0,1],[0,"x"]]})",
                              R"({"idx": 0, "list": [[0,1],[0,1],[0,1],[0,1],[0,1],[0,1],[0,1]]})"}) {
        answer("daily_reward", reply);
        startAtTitle(profileAt({0, 3}));
        EXPECT_TRUE(titleAnswers()) << reply;
    }
}

TEST_F(WorldPanelsTest, TheMapWaitsForASlowDailyReward) {
    answer("daily_reward", "", true);
    // The reply is held, so a driver that waited for background work would never get on.
    game.setWaitsForBackground(false);
    game.save(profileAt({0, 3}));
    game.start();
    ASSERT_TRUE(game.until("WorldScene", 3600));
    EXPECT_FALSE(titleAnswers());
    server->release();
    // Switched back on after the release, so the wait below lets the reply come in before the
    // title is tried.
    game.setWaitsForBackground(true);
    game.wait(0.1f);
    EXPECT_TRUE(titleAnswers());
}

TEST_F(WorldPanelsTest, PopUpsComeInOrderAndCanBeDismissedForGood) {
    useStandIn();
    startAtTitle();
    const std::filesystem::path folder = game.dataDir() + "/server/popups";
    std::filesystem::create_directories(folder);
    // Placed after the first start, so the second start is the first to find them.
    for (const char* name : {"a.jpg", "b.jpg"}) std::filesystem::copy(assetPath("back_loading.jpg"), folder / name);

    startAtTitle();
    game.shot("popup");
    EXPECT_TRUE(game.showsPicture("a.jpg"));
    choose("not_read");
    EXPECT_TRUE(game.showsPicture("b.jpg"));
    // Closes the pop-up for now only, unlike the choice above, so the next start skips the first
    // picture and shows this one.
    press("cancel_s.png");
    EXPECT_TRUE(titleAnswers());

    startAtTitle();
    EXPECT_TRUE(game.showsPicture("b.jpg"));
}

TEST_F(WorldPanelsTest, PopUpsNamedLikeAPathOrASettingAreSkipped) {
    // The names are separated by bars. A dismissed pop-up is stored as a setting under its own
    // name, so a pop-up called like a setting would overwrite it. Path characters, spaces and
    // empty names are dropped too, which leaves "sale-1".
    answer("zintar_popup", "<body>\n../x|a b||isPrivate|rate|ShopTutorial9|desktopPush|sale-1</body>");
    startAtTitle();
    EXPECT_THAT(server->requests().back().target, testing::EndsWith("/popup/sale-1.jpg"));
    choose("not_read");
    EXPECT_TRUE(settings().getBool("sale-1"));
    // Neither the list nor the dismissal may have touched the privacy setting.
    EXPECT_FALSE(settings().getBool(setting::kAskPrivacy));
    EXPECT_TRUE(titleAnswers());
}

TEST_F(WorldPanelsTest, TheGateRankingListsTheStandInsRecords) {
    useStandIn();
    game.options.settings.emplace_back("loginId", "1000001");
    startAtTitle(profileAt(kGate));
    choose("confirm");
    // Sends a record straight to the server, so the ranking read later has a figure to look for.
    requests().addGetTask(serverUrl("zintar_set_gate.php", Query().fbook().add("gate", 977)), director().runningScene(),
                          [](const HttpResponsePacket&) {});
    game.shot("title_logged_in");
    EXPECT_FALSE(game.showsLabel("Guest"));
    choose("start");
    choose("main_slot_1");
    game.wait(4);
    game.shot("gate_ranking");
    EXPECT_TRUE(game.showsPicture("gold_medal.png"));
    EXPECT_TRUE(game.showsLabel("977"));

    // The ranking belongs to the gate chapter: it goes when the previous chapter opens and is back
    // on the return.
    tap({190, 600});
    EXPECT_FALSE(game.showsLabel("977"));
    tap({770, 600});
    game.wait(0.3f);
    EXPECT_TRUE(game.showsLabel("977"));
}

TEST_F(WorldPanelsTest, TheGateRankingWritesOrdinalsAndRefusesAWrongShape) {
    answer("rank_gate", R"({"total": 112, "rank": 23, "mydata": ["GUEST7", "Me", "xx", 41], "result": [
        ["devoradadavad", "Devora", "e", 310], ["GUEST1", "하늘바람", "k", 120], ["GUEST2", "A very long name", "j", 99],
        ["GUEST3", "小明", "c", 64], ["GUEST4", "Ann", "t", 50]]})");
    openChapter(profileAt(kGate), kGate);
    game.shot("gate_ranking_full");
    // 112 ends in 2 but takes "th", as numbers ending in 11, 12 and 13 do, while 23 takes "rd".
    for (const char* label : {"23rd", "112th", "Me", "310"}) EXPECT_TRUE(game.showsLabel(label)) << label;
    EXPECT_TRUE(game.showsPicture("ETC.png"));

    answer("rank_gate",
           R"({"total": 2, "rank": 1, "mydata": ["1", "Me", "e", 41], "result": [["1", "Me", "e", 41], [2]]})");
    openChapter(profileAt(kGate), kGate);
    // One row that is too short spoils the whole reply, so even the well-formed rows stay hidden.
    EXPECT_FALSE(game.showsLabel("Me"));
    game.tap({480, 120});
    // The gate can still be entered without a ranking.
    EXPECT_TRUE(director().isChangingScene());
}

TEST_F(WorldPanelsTest, AResetErasesTheGameHereAndOnTheServer) {
    useStandIn();
    game.options.settings.emplace_back("loginId", "1000001");
    // Saves while the game is being opened, so there is a file for the reset to erase.
    game.open(LoadingTarget::WorldTitle, profileAt({2, 3}), [](Player& player) { player.saveGameData(); });
    choose("confirm");
    choose("settings");
    choose("reset");
    game.shot("reset");
    choose("cancel");
    // Cancelling the question must leave the save file alone.
    EXPECT_TRUE(hasSave());
    press("cancel.png");

    resetGame();
    EXPECT_TRUE(game.hasEnded());
    EXPECT_FALSE(hasSave());
    EXPECT_EQ(settings().getString(setting::kLoginId), "");
    startAtTitle();
    // With the save and the log-in gone, the next start finds no hero.
    EXPECT_FALSE(player().hasHero());
}

TEST_F(WorldPanelsTest, WithoutAServerAResetLeavesTheGameRunningAndUnblocked) {
    startAtTitle(profileAt({2, 3}));
    resetGame();
    // Without a server the game runs on, although the save file has been erased.
    EXPECT_FALSE(game.hasEnded());
    EXPECT_FALSE(hasSave());
    press("cancel.png");
    openModes();
    // The player in memory keeps the old progress, so {2, 3} still reads 3-4.
    EXPECT_TRUE(game.showsLabel("3-4"));
}

}  // namespace
}  // namespace game
