/*
 * Tests the start-up from the privacy question to the title, with a server whose answer to the
 * check is chosen by each test. The options are set first, the game is started, and then the
 * player, the settings and the recorded requests are examined. An answer may rename the player,
 * replace the local profile or end the game; an answer that is refused, late or malformed must
 * leave the player able to start with what is on the device.
 */
#include "app/setting_keys.h"
#include "rules/profile_formats.h"
#include "tests/app/app_test.h"

namespace game {
namespace {

class StartUpTest : public AppTest {
protected:
    void answerCheckWith(const std::string& reply) {
        serve([reply](const auto&) { return ScriptedServer::Reply{reply}; });
    }

    // The text is put between the quotes unescaped, so it must contain no quote or backslash of
    // its own.
    static std::string replyWithProfile(const std::string& text) { return R"({"res": 1, "data": ")" + text + "\"}"; }
};

TEST_F(StartUpTest, ANewPlayerIsAskedForPrivacyOnce) {
    // The fixture's settings let the start-up pass without the question; clearing them makes this
    // a first start.
    game.options.settings.clear();
    game.start();
    game.wait(1);
    EXPECT_TRUE(game.showsPicture("quarlo_logo.jpg"));
    game.waitFor("ToastBox", 2);
    game.wait(5);
    game.shot("privacy");
    game.pressText(game.text("agree"));
    game.wait(0.7f);
    EXPECT_TRUE(game.showsPicture("back_loading.jpg"));
    EXPECT_TRUE(game.showsText("server_loading"));
    game.shot("start_up");
    ASSERT_TRUE(finishStartUp());
    EXPECT_EQ(player().heroId, rules::kNoHero);
    EXPECT_FALSE(fileExists(player().savePath));

    const std::string deviceId = player().deviceId;
    // Nobody presses anything this time, so the start can finish just because the agreement was
    // kept. The device id must also be the one from the first start.
    ASSERT_TRUE(start());
    EXPECT_EQ(player().deviceId, deviceId);
    EXPECT_EQ(deviceId.size(), 32u);
}

TEST_F(StartUpTest, DisagreeingEndsTheGameBeforeAnythingIsSent) {
    answerCheckWith("0");
    game.options.settings.clear();
    game.start();
    game.wait(3);
    game.pressText(game.text("disagree"));
    EXPECT_TRUE(game.hasEnded());
    // The fallback is true, so this holds whether the setting was left unset or still says to ask.
    EXPECT_TRUE(settings().getBool(setting::kAskPrivacy, true));
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(StartUpTest, TheGameStartsWhenTheServerRefusesOrHangs) {
    // Nothing listens on this port, so the connection is refused at once. The second server
    // accepts the check but holds its answer, and the start-up has to give up on it within the ten
    // seconds of finishStartUp.
    game.options.game.config.serverUrl = "https://127.0.0.1:1";
    EXPECT_TRUE(start());
    serve([](const auto& request) {
        return ScriptedServer::Reply{.held = request.target.find("hero=") != std::string::npos};
    });
    EXPECT_TRUE(start());
}

TEST_F(StartUpTest, TheCheckNamesHeroAndLoginAndItsAnswerNamesThePlayer) {
    const std::string sixteenSyllables = "가나다라마바사아자차카타파하가나";
    // The server sends eighteen syllables and the player keeps sixteen. Each takes three bytes in
    // UTF-8, so the limit has to count characters, not bytes, and must not cut one in half.
    answerCheckWith(R"({"res": 2, "isRank": 1, "data": "[]", "name": ")" + sixteenSyllables + "다라\"}");
    game.options.settings.emplace_back(setting::kLoginId, "id&77");
    game.speakEnglish();
    game.save(profileAt({0, 3}, 0, rules::HeroToto));
    ASSERT_TRUE(start());

    const auto request = server->requests().at(0);
    EXPECT_EQ(request.target,
              "/devoradadavad_mfuwzrdnxlqgsia/zintar_3pdq9v0nlt84ky.php?hero=2&os=a&ver=" + player().version);
    // The "&" in the login is sent as %26, or it would start a new field. The player still keeps
    // the plain "id&77".
    EXPECT_EQ(request.body, "device=" + player().deviceId + "&check=" + kCheckValue + "&fbook=id%2677&nation=e");
    EXPECT_EQ(player().playerName, sixteenSyllables);
    EXPECT_EQ(player().serverId(), "id&77");
    EXPECT_FALSE(player().versionCurrent);
    EXPECT_TRUE(player().weeklyRankPending);
    EXPECT_FALSE(player().uploadPending);
}

TEST_F(StartUpTest, TheServersCopyIsRestoredSavedAndMarkedForUpload) {
    rules::SavedProfile copy = profileAt({rules::kGateChapter, 4}, 50);
    copy.registeredSouls[rules::kZintarRegistration] = true;
    answerCheckWith(replyWithProfile(rules::profileText(copy, "v1.0")));
    // Replaces all settings, so the story marks checked below can come just from the restored
    // profile.
    game.options.settings = {{setting::kAskPrivacy, "false"}};
    ASSERT_TRUE(start());

    EXPECT_EQ(game.savedProfile(), copy);
    EXPECT_EQ(player().xpForNextLevel, 1662);
    EXPECT_TRUE(player().uploadPending);
    for (const char* key : {setting::kTutorialDone, setting::kGateIntroduced, setting::kZintarStoryShown}) {
        EXPECT_TRUE(settings().getBool(key)) << key;
    }
    // The copy has not come as far as this story, so it must still be shown later.
    EXPECT_FALSE(settings().getBool(setting::kDragonStoryShown));
}

TEST_F(StartUpTest, AnUnsoundAnswerLeavesTheLocalProfile) {
    const rules::SavedProfile local = profileAt({1, 5}, 20);
    const std::string other = rules::profileText(profileAt({4, 0}), "v1.0");
    // Four ways to be unsound: no JSON object, no JSON at all, a result that is text instead of a
    // number, and a profile cut off after 500 characters. The last two carry another player's
    // state, which must not show up even in part.
    const std::string replies[] = {"0", "<html>", R"({"res": "1", "data": ")" + other + "\"}",
                                   replyWithProfile(other.substr(0, 500))};
    game.save(local);
    for (const std::string& reply : replies) {
        answerCheckWith(reply);
        ASSERT_TRUE(start()) << reply;
        EXPECT_EQ(static_cast<rules::SavedProfile>(player()), local) << reply;
        EXPECT_EQ(game.savedProfile(), local) << reply;
    }
}

TEST_F(StartUpTest, ALoginThatTheServerDoesNotKnowIsForgotten) {
    // Ends the game and erases the stored login, so that the next start does not send it again.
    answerCheckWith("9");
    game.options.settings.emplace_back(setting::kLoginId, "gone");
    EXPECT_FALSE(start());
    EXPECT_TRUE(game.hasEnded());
    EXPECT_EQ(settings().getString(setting::kLoginId), "");
}

TEST_F(StartUpTest, TheDeviceChoosesLanguageAndFont) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "t", "wang.ttf"},  {2, "c", "wang.ttf"},    {9, "k", "rixfont.ttf"},
        {10, "j", "yasa.ttf"}, {3, "e", "rixfont.ttf"},
    };
    game.options.settings.clear();
    // The question is never answered, so each round is a first start again, and language and font
    // must be chosen before it appears. Device number 3 stands for those that fall back to "e".
    for (const auto& [device, language, font] : cases) {
        game.options.game.deviceLanguage = device;
        game.start();
        game.wait(3);
        EXPECT_EQ(player().language, language);
        EXPECT_EQ(player().fontName, font);
        EXPECT_TRUE(game.showsText("private"));
        game.shot(formatted("privacy_%s", language));
    }
}

}  // namespace
}  // namespace game
