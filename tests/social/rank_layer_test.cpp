// The pop-up against a server that says what a test wants it to.
#include <map>
#include <mutex>
#include <thread>

#include "app/setting_keys.h"
#include "app/ui/rank_widgets.h"
#include "app/ui/soul_figure.h"
#include "bridge/native_entries.h"
#include "rules/language.h"
#include "rules/profile_formats.h"
#include "tests/social/social_test.h"
#include "tests/support/scripted_server.h"

namespace game {
namespace {

using testing::EndsWith;
using Reply = ScriptedServer::Reply;

// Parts of the addresses that the game asks for. answer() and lastRequestTo() find requests by
// them.
constexpr const char* kStartUp = "zintar_3pdq9v0nlt84ky";
constexpr const char* kLogin = "zintar_check_facebook";
constexpr const char* kSignUp = "zintar_ko8xnm4wy1";
constexpr const char* kWeekly = "zintar_weekly_rank";
const Reply kDown{.status = 500};

// The form in which some scripts send their payload, inside a page body. Others in these tests
// reply with the bare text.
Reply wrapped(const std::string& payload) {
    return {"<body>\n" + payload + "</body>"};
}

/// A full team and a full board, then rows that no honest game sends.
const std::string kBoard = R"({"total":112,"rank":22,"mydata":["GUEST7","GUEST7","e","101",9000,0,0,0],"result":[
    ["1","Champion of the very long name","k","399031971575246474058341005",123456,12,3,140],
    ["GUEST1","GUEST1","j","2450003091521273339454651577050040546465152535455564546",99000,0,1,0],
    ["devoradadavad","Devora Dadavad","e","101",80000,0,0,0],
    ["2","","zz","9999999-1xx9999",2147483647,-1,0,0],
    ["3","%s%n","t","",-7,0,0,0],
    ["4","Last","c","1",0,0,0,0]]})";

// The tests write the server's replies by hand. The server's handler looks them up while the game
// runs, and a test may replace one at any moment or hold it back until release(), which puts the
// order of events in the test's hands.
class RankLayerTest : public SocialTest {
protected:
    // The default is a guest named GUEST7 with no friends, whose sign-up would succeed. Saving
    // local gives the game a known profile to start from and to compare with.
    RankLayerTest() {
        game.options.game.config.serverUrl = server.url();
        game.options.game.config.caFile = server.caFile();
        answer(kStartUp, {R"({"res":1,"name":"GUEST7"})"});
        answer(kSignUp, {"1"});
        answer("social_friends", {""});
        answer("zintar_friend_rank3", {R"({"total":0})"});
        game.save(local);
    }

    /// From now on, to requests whose address has that part. All others fail.
    void answer(const std::string& part, Reply reply) {
        const std::lock_guard lock(mutex);
        replies[part] = std::move(reply);
    }

    /// Empty when there was none.
    std::string lastRequestTo(std::string_view part) const {
        // Goes through the whole record and keeps the latest match, so a request from earlier in
        // the test also counts.
        std::string found;
        for (const auto& request : server.requests()) {
            if (request.target.find(part) != part.npos) found = request.target;
        }
        return found;
    }

    /// Whether the player's own card hides a text of the list that would otherwise be in sight.
    bool cardCoversARow() const {
        // The card is measured on the screen by two opposite corners, since the labels sit in
        // other nodes with scales of their own. A label counts if it is in a scroll view, its
        // centre is not clipped, and that centre lies under the card.
        const Node& box = *game.find<StandingGauge>()->card->children().front();
        const Point corner = box.toScreen({});
        const Point opposite = box.toScreen({box.width(), box.height()});
        const Rect covered{corner, Size{opposite.x - corner.x, opposite.y - corner.y}};
        for (const Label* label : game.findAll<Label>()) {
            const Point at = label->toScreen(label->size().center());
            if (enclosingScrollView(*label) && label->isUnclippedAt(at) && covered.contains(at)) return true;
        }
        return false;
    }

    // This reply begins with a 1, as does the bare 1 that leads to a sign-up, so the game has to
    // tell the two apart.
    void offerCopy() { answer(kLogin, {"1 May|" + rules::profileText(copy, "v1.0")}); }

    // The isRank of the start-up reply makes the game ask for the week, so the replies must be in
    // place before the start.
    void startWithWeeklyResults(Reply reply) {
        answer(kStartUp, {R"({"res":1,"name":"GUEST7","isRank":1})"});
        answer("zintar_popup", wrapped(""));
        answer(kWeekly, std::move(reply));
        startAtTitle();
    }

    void expectTitleWorks() {
        chooseCaption("Guest");
        EXPECT_TRUE(game.showsLabel(worldText("select_slot"))) << game.describeScreen();
    }

    /// For while frames don't wait for the server.
    bool waitInRealTime(const std::function<bool()>& done) {
        // Frames can go by faster than the server's thread works, so each poll sleeps 5
        // milliseconds to give it time. Without the sleep, until() could reach its limit first.
        return game.until([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return done();
        });
    }

    const rules::SavedProfile local = profileAt({1, 0}, 5);
    // Differs from local in what the log-in dialog shows: 3725 seconds read 01:02:05, and the
    // level stored as 41 reads 42.
    const rules::SavedProfile copy = [] {
        rules::SavedProfile profile = profileAt({3, 4}, 41, 2);
        profile.playSeconds = 3725;
        profile.gold = 777;
        return profile;
    }();

    std::mutex mutex;
    std::map<std::string, Reply> replies;
    // Comes after the mutex and the replies, which its handler uses, so it is also destroyed
    // before them. The map is searched in the order of its keys, and the first part found in the
    // address decides.
    ScriptedServer server{[this](const ScriptedServer::Request& request) {
        const std::lock_guard lock(mutex);
        for (const auto& [part, reply] : replies) {
            if (request.target.find(part) != part.npos) return reply;
        }
        return kDown;
    }};
};

// Boards

TEST_F(RankLayerTest, EveryRowShowsWhatCanBeShownOfIt) {
    answer("_local3", {kBoard});
    startAtTitle();
    openFromTitle();
    // Times are in hundredths: 123456 is 1234.56 seconds, or 20 minutes and 34.56 seconds. 112
    // must take th although it ends in 2.
    for (const char* label : {"20'34\"56", "22nd", "112th"}) EXPECT_TRUE(game.showsLabel(label)) << label;
    // No picture is asked for under the id of a guest.
    EXPECT_EQ(lastRequestTo("GUEST1/picture"), "");
    game.shot("rank_full_board");
    EXPECT_FALSE(cardCoversARow());

    const std::map<std::string, std::vector<std::size_t>> figuresByRow = {{"survival", {11, 11, 0, 1}},
                                                                          {"puzzle", {11, 26, 0, 0}}};
    for (const auto& [subject, figures] : figuresByRow) {
        choose(subject);
        for (int row = 0; row < std::ssize(figures); ++row) {
            tapPicture(row);
            game.wait(1.5f);
            EXPECT_EQ(game.findAll<SoulFigure>().size(), figures[row]) << subject << row;
            game.shot(formatted("rank_info_%s_%d", subject, row));
            game.tap({20, 20});
        }
    }
    // At the end of the list no more scrolling can help, so a last row under the player's own card
    // would stay hidden.
    game.drag({500, 250}, {500, 500});
    game.wait(2);
    EXPECT_TRUE(game.showsLabel("Last"));
    EXPECT_FALSE(cardCoversARow());
    game.shot("rank_full_board_end");
    press("cancel.png");
    EXPECT_FALSE(frames().hasSheet("toto.plist"));
    expectTitleWorks();
}

TEST_F(RankLayerTest, ALongNameIsCutBetweenCharactersRatherThanShrunkPastReading) {
    const std::string own = "가나다라마바사아자차카타파하거너";
    const std::string other = "我的名字很长很长很长很长很长很长";
    answer("_local3", {formatted(R"({"total":2,"rank":2,"mydata":["GUEST7","%s","k","1",9,0,0,0],)"
                                 R"("result":[["1","%s","c","1",99,0,0,0]]})",
                                 own, other)});
    startAtTitle();
    openFromTitle();
    game.shot("rank_long_names");
    for (const std::string& name : {own, other}) {
        // Accepts a label that ends in an ellipsis and holds the beginning of the name, cut where
        // a character ends. These characters take three bytes each in UTF-8: keeping 6 bytes is
        // fine, as the next byte starts a character, while after 7 the next byte has the top bits
        // 10 and the label is refused.
        const auto isCutFrom = [&](const TextLabel* label) {
            const std::string_view shown = label->text();
            if (!shown.ends_with("…") || shown.size() >= name.size()) return false;
            const std::string_view kept = shown.substr(0, shown.size() - std::string_view("…").size());
            return name.starts_with(kept) && (static_cast<unsigned char>(name[kept.size()]) & 0xC0) != 0x80;
        };
        const std::vector<TextLabel*> labels = game.findAll<TextLabel>();
        const auto cut = std::ranges::find_if(labels, isCutFrom);
        ASSERT_NE(cut, labels.end()) << name;
        // The height of one unit of the label on the screen, which turns the font size into the
        // size a reader sees. 13.99 leaves room for rounding at 14.
        const float screenScale = (*cut)->toScreen({0, 1}).y - (*cut)->toScreen({}).y;
        EXPECT_GE((*cut)->fontSize() * screenScale, 13.99f) << name;
        EXPECT_LE((*cut)->width() * (*cut)->scaleX(), 160) << name;
    }
}

TEST_F(RankLayerTest, AFailedOrUnreadableReplyLeavesEveryViewEmptyAndUsable) {
    game.options.settings.emplace_back(setting::kLoginId, "7");
    openFromShop(local);
    game.shot("rank_connection_failed");
    dismiss("connection_failed");
    // The first reply fails by its status and brings a message. The other three arrive with status
    // 200 but hold no usable board, and must give an empty view without a message.
    for (const Reply& reply : {kDown, Reply{""}, Reply{"<body>\n[[1]]</body>"}, Reply{R"({"total":3,"result":7})"}}) {
        for (const char* script : {"_local3", "_world3", "zintar_friend_rank3", "gift_list"}) answer(script, reply);
        const bool fails = reply.status != 200;
        for (const char* key : {"survival", "world", "local", "friends"}) choose(key);
        if (fails) dismiss("connection_failed");
        EXPECT_FALSE(game.shows("StandingGauge"));
        choose("local");
        choose("gift");
        if (fails) dismiss("connection_failed");
        EXPECT_EQ(shows("empty"), !fails);
    }
    game.shot("gift_empty");

    answer("social_friends", {"0"});
    choose("puzzle");
    choose("friends");
    press("cancel.png");
    EXPECT_FALSE(isOpen());
}

TEST_F(RankLayerTest, ASlowBoardHoldsTheScreenUntilItComes) {
    answer("_local3", {.body = kBoard, .held = true});
    startAtTitle();
    // From here on frames don't wait for the held reply. Otherwise the game could not go on to the
    // steps before release().
    game.setWaitsForBackground(false);
    openFromTitle();
    press("cancel.png");
    EXPECT_TRUE(shows("loading"));
    game.shot("rank_loading");
    server.release();
    ASSERT_TRUE(waitInRealTime([&] { return !shows("loading"); }));
    press("cancel.png");
    expectTitleWorks();
}

TEST_F(RankLayerTest, PicturesAndAnswersThatComeAfterClosingChangeNothing) {
    answer("_local3", {kBoard});
    startAtTitle();
    answer("/picture", {.body = readFile(assetPath("guest.png")).value(), .held = true});
    game.setWaitsForBackground(false);
    openFromTitle();
    // The pop-up may close only once a picture has been asked for, or there would be no late
    // arrival to test.
    ASSERT_TRUE(waitInRealTime([&] { return !lastRequestTo("/picture").empty(); }));
    press("cancel.png");
    server.release();
    game.setWaitsForBackground(true);
    // A sign-up answer that comes with the pop-up closed must not log the player in.
    nativeCppSignup("1");
    expectTitleWorks();
    EXPECT_FALSE(player().loggedIn);
    // The latest picture request is still the one for the first row, so none was made for other
    // rows after closing.
    EXPECT_THAT(lastRequestTo("/picture"), testing::StartsWith("/1/"));
}

// Gifts

TEST_F(RankLayerTest, AClaimCreditsItsGoodsOnlyOnceTheServerAgrees) {
    answer("gift_list", wrapped(R"([["a","devoradadavad","Your daily reward!",1700],["b","GUEST1","Gems",205],
        ["c","8","A message that goes on for much longer than its row has room for, and then some more",103],
        ["d","9","Nothing",-4]])"));
    openFromShop(local);
    game.shot("gift_kinds");
    // 0 is a refusal: it gives no goods, and the gift stays to be claimed below.
    answer("remove_gift", wrapped("0"));
    game.tap({622, 475});
    dismiss("connection_failed");
    EXPECT_EQ(game.savedProfile(), local);

    answer("remove_gift", wrapped("1"));
    // The rows keep their places after a claim, so four fixed points reach them. 1700 gives 500
    // gold, 205 gives 5 gems and 103 gives 3 tickets. -4 gives nothing but is still claimed, as
    // the last request shows.
    for (int row = 0; row < 4; ++row) game.tap({622, 475 - 90 * row});
    rules::SavedProfile expected = local;
    expected.gold += 500;
    expected.gems += 5;
    expected.tickets += 3;
    EXPECT_EQ(game.savedProfile(), expected);
    EXPECT_THAT(lastRequestTo("remove_gift"), EndsWith("?seq=d"));
}

TEST_F(RankLayerTest, AGiftsLineKeepsItsSendersNameWholeInEveryLanguage) {
    // As the server words them, in the receiver's language.
    const std::map<std::string_view, std::string> kLines = {{"e", "A gift from Bo Anna 보!"},
                                                            {"k", "Bo Anna 보 님의 선물!"},
                                                            {"j", "Bo Anna 보さんからのギフト！"},
                                                            {"c", "Bo Anna 보送来的礼物！"},
                                                            {"t", "Bo Anna 보送來的禮物！"}};
    for (const rules::Language& language : rules::kLanguages) {
        // at() throws for a language without a line, so a new entry in kLanguages needs one above.
        const std::string& line = kLines.at(language.code);
        game.options.game.deviceLanguage = language.deviceLanguage;
        answer("gift_list", wrapped(formatted(R"([["a","8","%s",101]])", line)));
        openFromShop(local);
        game.shot(formatted("gift_name_%s", language.code));
        const std::vector<TextLabel*> labels = game.findAll<TextLabel>();
        const auto shown = std::ranges::find(labels, line, &TextLabel::text);
        ASSERT_NE(shown, labels.end()) << line;
        // One line is taken as 1.2 font sizes high. The limit of 1.8 lies between that and the 2.4
        // of two lines.
        EXPECT_LT((*shown)->height(), 1.5f * 1.2f * (*shown)->fontSize()) << "on one line: " << line;
        EXPECT_GE((*shown)->fontSize(), 14) << line;
        EXPECT_LE((*shown)->width() * (*shown)->scaleX(), 185) << line;
    }
}

TEST_F(RankLayerTest, TheBackKeyCannotLoseAGiftThatIsOnItsWay) {
    answer("gift_list", wrapped(R"([["a","devoradadavad","Gems",205]])"));
    answer("remove_gift", {.body = wrapped("1").body, .held = true});
    openFromShop(local);
    game.setWaitsForBackground(false);
    game.tap({622, 475});
    // The claim has been sent but not answered. If the back key dropped it now, the server would
    // have given the gift away and the player would not have it.
    game.back();
    game.wait(3);
    server.release();
    EXPECT_TRUE(waitInRealTime([&] { return game.savedProfile().gems == local.gems + 5; }));
}

TEST_F(RankLayerTest, OnlyTheAnswerOneToASentGiftEarnsATicket) {
    game.options.settings.emplace_back(setting::kLoginId, "7");
    answer("zintar_friend_rank3", {R"({"total":1,"rank":0,"result":[["8","101",0,true,0,0,0]]})"});
    startAtTitle();
    openFromTitle();
    // 11 also begins with a 1 and must not pass for it. 5 means sent but without a ticket, so the
    // four rounds add one.
    for (const auto& [verdict, message] : {std::pair{"0", "connection_failed"},
                                           {"11", "connection_failed"},
                                           {"5", "send_cube_success_noticket"},
                                           {"1", "send_cube_success"}}) {
        answer("send_gift", wrapped(verdict));
        choose("friends");
        press("cube_send.png");
        dismiss(message);
        choose("local");
    }
    EXPECT_EQ(game.savedProfile().tickets, local.tickets + 1);
    EXPECT_THAT(lastRequestTo("send_gift"), EndsWith("?fbook=7&info=8&score=0"));
}

// Logging in

TEST_F(RankLayerTest, EveryFailedLogInFreesTheScreenAndLeavesTheGuest) {
    struct Case {
        Reply login;
        bool showsFailure;
    };
    const std::string whole = "Today|" + rules::profileText(copy, "v1.0");
    // The row with 1 has to stay last: it is the one that reaches the sign-up, and lastRequestTo()
    // would still find that request in any later round.
    const Case cases[] = {{kDown, false},
                          {{"7"}, false},
                          {{"12"}, true},
                          {{whole.substr(0, whole.size() / 2)}, true},
                          {{"Today|v1.0|-1|0|0|0"}, false},
                          {{"1"}, true}};
    answer(kSignUp, {"0"});
    startAtTitle();
    for (const auto& [login, showsFailure] : cases) {
        SCOPED_TRACE(login.body);
        answer(kLogin, login);
        logInFromTitle();
        if (showsFailure) dismiss("connection_failed");
        game.shot("login_failed");
        press("cancel.png");
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(player().serverId(), "GUEST7");
        EXPECT_EQ(game.savedProfile().heroLevel, local.heroLevel);
        EXPECT_EQ(lastRequestTo(kSignUp).empty(), login.body != "1");
    }
    EXPECT_THAT(lastRequestTo(kSignUp), EndsWith("?sw=1&sur=100000000000000000000000000&ssco=0"
                                                 "&puz=10000000000000000000000000000000000&psco=0"));
    expectTitleWorks();
}

TEST_F(RankLayerTest, TheLocalProfileIsKeptOnlyAfterASecondQuestion) {
    offerCopy();
    startAtTitle();
    logInFromTitle();
    EXPECT_TRUE(showsPartOfLabel(formatted("(%s Lv.42 %s 01:02:05)", text("hero_2"), text("playtime"))));
    EXPECT_EQ(lastRequestTo(kSignUp), "") << "a copy whose name begins with 1 is not the answer 1";
    choose("cancel");
    game.shot("login_keep_dialog");
    // No leads back to the first question, so cancel has to be chosen again before yes.
    choose("no");
    choose("cancel");
    choose("yes");
    EXPECT_THAT(lastRequestTo(kSignUp), testing::HasSubstr("?sw=3&"));
    EXPECT_TRUE(player().loggedIn);
    EXPECT_EQ(game.savedProfile().heroLevel, local.heroLevel);
    EXPECT_EQ(game.savedProfile().gems, local.gems + rules::kAchievementRewards[rules::AchieveLogin]);
    EXPECT_TRUE(game.showsLabel(worldText("select_slot")));
}

TEST_F(RankLayerTest, ACopyInTheOlderLayoutIsOfferedAndLoaded) {
    // The date, then 495 values without a version in front: hero 2, level 41, 0, 3725 seconds, 900
    // gold, and zeros for tokens 5 to 494.
    std::string older = "Long ago|2|41|0|3725|900";
    for (int token = 5; token < 495; ++token) older += "|0";
    answer(kLogin, {older});
    startAtTitle();
    logInFromTitle();
    EXPECT_TRUE(showsPartOfLabel(formatted("(%s Lv.42 %s 01:02:05)", text("hero_2"), text("playtime"))));
    choose("load");
    EXPECT_EQ(game.savedProfile().heroId, 2);
    EXPECT_EQ(game.savedProfile().gold, 900);
    EXPECT_FALSE(settings().getBool(setting::kGateIntroduced));
    EXPECT_TRUE(game.showsLabel(worldText("select_slot")));
}

TEST_F(RankLayerTest, ARestoreLeadsOutOfEachOwnerWithTheCopyIntact) {
    offerCopy();
    // Logs in from the friends tab, loads the copy and waits for the scene that should follow.
    // Comparing the whole profile also shows that leaving the owner wrote nothing of local over
    // the copy.
    const auto restore = [&](const char* nextScene) {
        SCOPED_TRACE(nextScene);
        logInFromFriendsTab();
        game.shot(formatted("login_before_%s", nextScene));
        choose("load");
        game.waitFor(nextScene);
        game.wait(kMoment);
        EXPECT_EQ(game.savedProfile(), copy);
        EXPECT_TRUE(player().loggedIn);
        EXPECT_FALSE(player().inputLocked || player().facebookBusy);
    };
    game.options.settings.emplace_back(setting::kLoginId, "");

    startAtTitle();
    openFromTitle();
    restore("RankLayer");
    EXPECT_FALSE(shows("need_facebook"));

    answer("gift_list", wrapped(""));
    // The shop, survival and puzzle rounds begin with local again, so the copy restored in the
    // round before can't be taken for a new one.
    openFromShop(local);
    choose("survival");
    restore("WorldScene");

    openAfterSurvival(local);
    restore("ShopScene");

    openPuzzle(local);
    waitForPuzzleResult();
    restore("ShopScene");
}

TEST_F(RankLayerTest, ANewAccountMadeInTheShopStaysOnItsFriendBoard) {
    answer(kLogin, {"1"});
    answer("gift_list", wrapped(""));
    openFromShop(local);
    choose("survival");
    choose("friends");
    game.shot("login_prompt");
    logInFromFriendsTab();
    game.wait(kMoment);
    EXPECT_TRUE(player().loggedIn);
    // A new account has no copy to load, so the pop-up stays open and asks for the friends' ranks.
    EXPECT_NE(lastRequestTo("zintar_friend_rank3"), "");
    press("cancel.png");
    EXPECT_FALSE(isOpen());
}

TEST_F(RankLayerTest, ASignUpThatOvertakesTheBoardStillOpensTheModes) {
    answer(kLogin, {"1"});
    answer("_local3", {.body = kBoard, .held = true});
    startAtTitle();
    game.setWaitsForBackground(false);
    logInFromTitle();
    ASSERT_TRUE(waitInRealTime([] { return player().loggedIn; }));
    server.release();
    game.setWaitsForBackground(true);
    game.wait(kMoment);
    EXPECT_TRUE(game.showsLabel(worldText("select_slot")));
}

TEST_F(RankLayerTest, ASignUpThatEndsUnderTheQuitQuestionLeavesTheModesBehindIt) {
    answer(kLogin, {"1"});
    answer(kSignUp, {.body = "1", .held = true});
    startAtTitle();
    openFromTitle();
    game.setWaitsForBackground(false);
    logInFromFriendsTab();
    // Without this wait the back key could come before the sign-up has been sent.
    ASSERT_TRUE(waitInRealTime([this] { return lastRequestTo(kSignUp) != ""; }));
    game.back();
    ASSERT_TRUE(game.showsText("exit_question", "strings_logo"));
    server.release();
    // Frames wait for the server again, so that the released answer is dealt with before the
    // checks.
    game.setWaitsForBackground(true);
    game.wait(kMoment);
    ASSERT_TRUE(player().loggedIn);
    game.shot("signup_under_quit_question");

    game.pressText(game.text("exit_no", "strings_logo"));
    EXPECT_TRUE(game.showsLabel(worldText("select_slot"))) << game.describeScreen();
}

// The week

TEST_F(RankLayerTest, WeeklyGemsArePaidWithoutGold) {
    const std::string rows = R"([["1","Ann","2310000474634",123456,1,0,0],["GUEST1","GUEST1","101",9000,0,0,0],
                                 ["2","Bo","101",800,0,0,0],["3","Cy","101",70,0,0,0]])";
    // Both parts use the same rows. Their gems, 30 and 3, add up to 33, and with reward at 0 no
    // gold is promised.
    startWithWeeklyResults({formatted(R"({"survival":{"total":250,"rank":1,"gem":30,"reward":0,"result":%s},
                                          "puzzle":{"total":80,"rank":22,"gem":3,"reward":0,"result":%s}})",
                                      rows, rows)});
    EXPECT_TRUE(showsPartOfLabel(" : 1st/250"));
    EXPECT_TRUE(showsPartOfLabel(" : 22nd/80"));
    EXPECT_EQ(game.savedProfile().gems, local.gems + 33);
    game.shot("weekly");

    game.tap({198, 455});
    EXPECT_EQ(game.findAll<SoulFigure>().size(), 4u);
    game.tap({20, 20});
    game.drag({300, 260}, {300, 460});
    EXPECT_TRUE(game.showsLabel("Cy"));
    chooseCaption(worldText("confirm"));
    EXPECT_TRUE(game.showsLabel(worldText("reward_msg1")));
    chooseCaption(worldText("confirm"));
    expectTitleWorks();
}

TEST_F(RankLayerTest, AFailedOrUnreadableWeekClosesItsPanel) {
    for (const Reply& reply : {kDown, Reply{""}, Reply{"{}"}}) {
        startWithWeeklyResults(reply);
        // The request shows that the week was really asked for, so a closed panel is the result of
        // the reply.
        EXPECT_NE(lastRequestTo(kWeekly), "");
        EXPECT_FALSE(isOpen());
        expectTitleWorks();
    }
}

}  // namespace
}  // namespace game
