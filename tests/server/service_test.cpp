/*
 * Checks a game server by calling its request handler directly, with no network in between. The
 * fixture owns a temporary folder, a clock and a service built on both, so a test starts from a
 * fresh folder and moves time by changing one integer. Its helpers turn a script name and fields
 * into a request, expect the Ok status and hand back the body, which is compared as text.
 * Expectations often rest on earlier requests in the same test, so their order matters.
 */
#include "server/service.h"

#include <gmock/gmock.h>

#include <fstream>

#include "drive/temporary_folder.h"
#include "engine/text.h"

namespace server {
namespace {

using engine::formatted;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Values = std::multimap<std::string, std::string>;

constexpr std::int64_t kDay = 86'400;
// The first second of a week, which the weekly test relies on: seven days less one second later it
// is still the same week, and one second more closes it.
constexpr std::int64_t kMonday = 1'798'416'000;  // 2026-12-28, 0:00 UTC.

// Builds an upload of 391 fields parted by bars: the version, the hero, then 389 zeros. Since the
// hero is the only difference between two of them, a reply that contains the whole text shows
// which upload was restored.
std::string profileWithHero(int hero) {
    std::string text = formatted("v1.0|%d", hero);
    for (int field = 2; field < 391; ++field) text += "|0";
    return text;
}

class ServiceTest : public testing::Test {
protected:
    Reply ask(const std::string& method, const std::string& script, Values fields) {
        return service.handle({method, std::string(kDirectory) + script, std::move(fields)});
    }
    std::string get(const std::string& script, Values fields) { return succeed(ask("GET", script, std::move(fields))); }
    std::string post(const std::string& script, Values fields) {
        // Values is a multimap, so these are added even when the caller has passed the same key; a
        // test that wants one of them wrong or missing has to use ask() instead.
        fields.insert({{"check", "sesame"}, {"os", "a"}, {"ver", "v1.0"}});
        return succeed(ask("POST", script, std::move(fields)));
    }
    static std::string succeed(const Reply& reply) {
        EXPECT_EQ(reply.status, Status::Ok);
        return reply.body;
    }

    std::string startUp(const std::string& device, int hero = -1, const std::string& login = "") {
        return post("zintar_3pdq9v0nlt84ky.php",
                    {{"device", device}, {"hero", std::to_string(hero)}, {"fbook", login}});
    }
    static Values account(const std::string& id, const std::string& nation = "e") {
        return {{"device", "device-" + id}, {"fbook", id}, {"name", "Name " + id}, {"nation", nation}};
    }
    void signUp(const std::string& id, const std::string& nation = "e") {
        Values fields = account(id, nation);
        fields.insert({{"sw", "1"}, {"sur", "100"}, {"ssco", "0"}, {"puz", "100"}, {"psco", "0"}});
        EXPECT_EQ(post("zintar_ko8xnm4wy1.php", fields), "1");
    }
    void upload(const std::string& id, int hero) {
        EXPECT_EQ(post("zintar_set_gamedata2.php", {{"device", "d"}, {"fbook", id}, {"info", profileWithHero(hero)}}),
                  "<body>\n0</body>");
    }
    void survive(const std::string& id, int score) {
        EXPECT_EQ(post("zintar_q7mk2zewtu90r_survival.php",
                       {{"fbook", id}, {"info", "205"}, {"score", std::to_string(score)}}),
                  "<body>\n1</body>");
    }

    /// Every row of every table.
    std::vector<std::vector<Value>> everything() {
        Database database(folder.path() + "/server.db");
        std::vector<std::vector<Value>> all;
        for (const char* query : {"SELECT * FROM players", "SELECT * FROM scores", "SELECT * FROM gifts",
                                  "SELECT * FROM gifts_sent", "SELECT * FROM week_places"}) {
            for (const Row& row : database.run(query)) all.push_back(row.columns);
        }
        return all;
    }

    // Must stay above the service: members are built in this order and destroyed in reverse, so
    // the folder exists for as long as the service does.
    drive::TemporaryFolder folder;
    std::int64_t now = kMonday;
    Service service{folder.path(), "sesame", [this] { return now; }};
};

TEST_F(ServiceTest, ADeviceKeepsItsGuestAndGetsItsProfileBackOnlyWithoutAHero) {
    EXPECT_EQ(startUp("one"), R"({"res":1,"name":"GUEST1001","isRank":0})");
    EXPECT_THAT(startUp("two"), HasSubstr("GUEST1002"));
    upload("GUEST1001", 2);

    // With hero 0 the reply names the guest but carries no profile; the default of -1 in the next
    // line brings the upload back.
    EXPECT_EQ(startUp("one", 0), R"({"res":1,"name":"GUEST1001","isRank":0})");
    EXPECT_THAT(startUp("one"), HasSubstr(R"("data":")" + profileWithHero(2) + '"'));
}

TEST_F(ServiceTest, SigningUpTakesOverTheGuestAndAResetLeavesNothingToRestore) {
    startUp("device-ann");
    upload("GUEST1001", 1);
    survive("GUEST1001", 500);
    EXPECT_EQ(post("zintar_check_facebook.php", account("ann")), "1");

    // From here the guest's data belongs to ann: the upload of hero 1 and the score of 500 were
    // both made as GUEST1001, yet they come back under her id.
    signUp("ann");
    EXPECT_EQ(post("zintar_check_facebook.php", account("ann")), "2026-12-28|" + profileWithHero(1));
    EXPECT_THAT(get("zintar_rank_world3.php", {{"fbook", "ann"}}),
                StartsWith(R"({"total":1,"rank":1,"result":[["ann","Name ann","e","205",500,)"));

    EXPECT_EQ(get("zintar_reset_game.php", {{"fbook", "ann"}}), "1");
    EXPECT_THAT(startUp("device-ann"), Not(HasSubstr("data")));
    EXPECT_EQ(post("zintar_check_facebook.php", account("ann")), "1");
}

TEST_F(ServiceTest, BoardsKeepEachPlayersBestAndRankTheEarlierOfEqualsHigher) {
    signUp("ann");
    signUp("bo", "k");
    signUp("cy");
    signUp("di");
    survive("cy", 300);
    survive("ann", 300);
    survive("bo", 900);
    // Lower than cy's 300, so it must change neither that score nor the order that puts cy ahead
    // of ann, who reached 300 later.
    survive("cy", 100);

    const std::string ann = R"(["ann","Name ann","e","205",300,0,0,0])", cy = R"(["cy","Name cy","e","205",300,0,0,0])";
    EXPECT_EQ(get("zintar_rank_local3.php", {{"fbook", "ann"}}),
              formatted(R"({"total":2,"rank":2,"result":[%s,%s],"mydata":%s})", cy, ann, ann));
    EXPECT_THAT(get("zintar_rank_world3.php", {{"fbook", "ann"}}),
                StartsWith(R"({"total":3,"rank":3,"result":[["bo",)"));
    // di has no score, so asking for di's own place puts it behind the three who have one: rank 4
    // of 4.
    EXPECT_THAT(get("zintar_rank_world3.php", {{"fbook", "di"}}), StartsWith(R"({"total":4,"rank":4,)"));
    EXPECT_THAT(get("zintar_puzzle_world3.php", {{"fbook", "ann"}}), StartsWith(R"({"total":0,)"));

    get("zintar_set_gate.php", {{"fbook", "bo"}, {"gate", "12"}});
    EXPECT_EQ(get("zintar_rank_gate.php", {{"fbook", "bo"}}),
              R"({"total":1,"rank":1,"result":[["bo","Name bo","k",12]],"mydata":["bo","Name bo","k",12]})");
}

TEST_F(ServiceTest, AClosedWeekPaysOnce) {
    signUp("ann");
    signUp("bo");
    survive("ann", 100);
    survive("bo", 200);
    // 604,799 seconds after Monday 0:00 is the last second of that week, so nothing is ranked yet;
    // the increment below crosses into the next one.
    now += 7 * kDay - 1;
    EXPECT_THAT(startUp("d", 0, "ann"), HasSubstr(R"("isRank":0)"));
    ++now;
    EXPECT_THAT(startUp("d", 0, "ann"), HasSubstr(R"("isRank":1)"));

    EXPECT_EQ(post("zintar_weekly_rank.php", {{"fbook", "ann"}}),
              R"({"survival":{"total":2,"rank":2,"gem":20,"reward":7000,"result":[["bo","Name bo","205",200,1,0,0],)"
              R"(["ann","Name ann","205",100,0,1,0]]},"puzzle":{"total":0,"rank":0,"gem":0,"reward":0,"result":[]}})");
    // Nobody scored in the second week, so its report is empty, while the world board still keeps
    // bo's 200 and the first place won earlier.
    now += 7 * kDay;
    EXPECT_THAT(post("zintar_weekly_rank.php", {{"fbook", "ann"}}),
                StartsWith(R"({"survival":{"total":0,"rank":0,"gem":0,"reward":0,)"));
    EXPECT_THAT(get("zintar_rank_world3.php", {{"fbook", "bo"}}),
                HasSubstr(R"("mydata":["bo","Name bo","e","205",200,1,0,0])"));
}

TEST_F(ServiceTest, AFriendGetsOneGiftADay) {
    signUp("ann");
    signUp("bo", "k");
    EXPECT_EQ(post("social_friends.php", account("ann")), "bo|Name bo");
    const Values board{{"target", "0"}, {"fbook", "ann"}, {"info", "bo|stranger|ann"}};
    const Values gift{{"fbook", "ann"}, {"info", "bo"}, {"score", "0"}};
    EXPECT_EQ(post("zintar_friend_rank3.php", board),
              R"({"total":2,"rank":1,"result":[["ann","101",0,false,0,0,0],["bo","101",0,true,0,0,0]]})");

    EXPECT_EQ(get("zintar_send_gift3.php", gift), "<body>\n1</body>");
    // get() would record any status but Ok as a failure, so the refused second gift goes through
    // ask().
    EXPECT_EQ(ask("GET", "zintar_send_gift3.php", gift).status, Status::Conflict);
    EXPECT_THAT(post("zintar_friend_rank3.php", board), Not(HasSubstr("true")));
    EXPECT_THAT(get("zintar_gift_list2.php", {{"fbook", "bo"}}),
                HasSubstr(R"(","ann","Name ann 님의 선물!",1]]</body>)"));

    now += kDay;
    get("zintar_send_gift3.php", gift);
    EXPECT_EQ(get("zintar_get_gift_count2.php", {{"fbook", "bo"}}), "<body>\n2</body>");
}

TEST_F(ServiceTest, TheDailyRewardIsOfferedUntilAcknowledgedAndThenArrivesAsAGift) {
    signUp("ann");
    const Values ann{{"fbook", "ann"}, {"nation", "e"}};
    EXPECT_THAT(get("zintar_daily_reward.php", ann), StartsWith(R"({"idx":1,"list":[[1,3],[2,1000],)"));
    get("zintar_set_reward.php", ann);
    get("zintar_set_reward.php", ann);
    // Acknowledged twice on the same day, which must neither move on to the second reward nor add
    // a second gift; the count of 2 near the end covers that.
    EXPECT_THAT(get("zintar_daily_reward.php", ann), StartsWith(R"({"idx":0,)"));

    now += 3 * kDay;
    // Missing days neither skips a reward nor starts over: three days after the first, the second
    // is on offer.
    EXPECT_THAT(get("zintar_daily_reward.php", ann), StartsWith(R"({"idx":2,)"));
    get("zintar_set_reward.php", ann);
    EXPECT_EQ(get("zintar_get_gift_count2.php", ann), "<body>\n2</body>");
    EXPECT_THAT(get("zintar_gift_list2.php", ann), HasSubstr(R"("devoradadavad","Your daily reward!",2200],)"));
}

TEST_F(ServiceTest, PopupsAreThePicturesInTheirFolder) {
    EXPECT_EQ(get("popup/zintar_popup.php", {{"nation", "e"}}), "<body>\n</body>");
    std::filesystem::create_directory(folder.path() + "/popups");
    // Each file holds its own name, so a body shows exactly which file was served. news is written
    // after sale but has to be listed first.
    for (const char* name : {"popups/sale.jpg", "popups/news.jpg", "popups/notes.txt", "private.jpg"})
        std::ofstream(folder.path() + '/' + name) << name;

    EXPECT_EQ(get("popup/zintar_popup.php", {{"nation", "e"}}), "<body>\nnews|sale</body>");
    EXPECT_EQ(get("popup/sale.jpg", {}), "popups/sale.jpg");
    // private.jpg does exist one level up, so its NotFound comes from the path being refused and
    // not from a missing file.
    for (const char* path :
         {"popup/../private.jpg", "popup/notes.txt", "../server.db", "popup/.jpg", "popup/gone.jpg"}) {
        EXPECT_EQ(ask("GET", path, {}).status, Status::NotFound) << path;
    }
}

TEST_F(ServiceTest, AnyFieldMissingOrHostileRefusesTheRequestAndChangesNothing) {
    signUp("ann");
    signUp("bo");
    const std::pair<std::string, std::string> check{"check", "sesame"}, ann{"fbook", "ann"}, os{"os", "a"},
        ver{"ver", "v1"};
    // Each entry is accepted as it stands. They run in this order on one database, so the reset of
    // ann comes last, after the requests that need her account.
    const std::tuple<const char*, const char*, Values> kRequests[] = {
        {"POST", "zintar_3pdq9v0nlt84ky.php", {check, os, ver, {"device", "new"}, {"hero", "0"}, {"fbook", "cy"}}},
        {"POST",
         "zintar_ko8xnm4wy1.php",
         {check,
          {"device", "d"},
          {"fbook", "di"},
          {"name", "O'Di"},
          {"nation", "j"},
          {"sw", "3"},
          {"sur", "101"},
          {"ssco", "5"},
          {"puz", "101"},
          {"psco", "6"}}},
        {"POST", "zintar_set_gamedata2.php", {check, ann, {"device", "d"}, {"info", profileWithHero(0)}}},
        {"POST", "zintar_q7mk2zewtu90r_puzzle.php", {check, ann, os, ver, {"info", "101"}, {"score", "7"}}},
        {"GET", "zintar_set_gate.php", {ann, {"gate", "3"}}},
        {"GET", "zintar_send_gift3.php", {ann, {"info", "bo"}, {"score", "0"}}},
        {"GET", "zintar_set_reward.php", {ann, {"nation", "e"}}},
        {"GET", "zintar_reset_game.php", {ann}},
    };
    for (const auto& [method, script, sound] : kRequests) {
        const auto before = everything();
        for (const auto& [key, value] : sound) {
            // The empty string stands for leaving the field out. The last one ends in the first
            // byte of a UTF-8 sequence that is not continued. A request of six fields is thus
            // tried 24 times.
            for (const char* hostile : {"", "x' OR '1'='1", "1; DROP TABLE players", "../\xE2"}) {
                Values fields = sound;
                fields.erase(key);
                if (*hostile) fields.emplace(key, hostile);
                EXPECT_EQ(static_cast<int>(ask(method, script, fields).status) / 100, 4)
                    << script << ' ' << key << '=' << hostile;
            }
        }
        EXPECT_EQ(everything(), before) << script;
        // Shows that the refusals came from the altered field: the same request unaltered passes
        // and does change the database.
        EXPECT_EQ(ask(method, script, sound).status, Status::Ok) << script;
        EXPECT_NE(everything(), before) << script;
    }
}

}  // namespace
}  // namespace server
