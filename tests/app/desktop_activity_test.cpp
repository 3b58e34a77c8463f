#include "bridge/activity.h"
#include "tests/app/app_test.h"

namespace game {
namespace {

using DesktopActivityTest = AppTest;

TEST_F(DesktopActivityTest, OpensOnlyWebPagesWhoseAddressIsSet) {
    std::vector<std::string> opened;
    game.options.shell.openPage = [&](const std::string& url) { opened.push_back(url); };
    game.options.game.storeUrl = "https://store.example/game";
    openStage();

    activity().sendReviewJni();
    activity().facebookPageJni();
    // Neither of these two calls may reach openPage: no address was set for the page before, and
    // this one is no web address.
    activity().openUrlJni("file:///bin/sh");
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/game"});
}

TEST_F(DesktopActivityTest, KeepsThePushSwitch) {
    game.start();
    ASSERT_TRUE(activity().getIsPushJni());
    activity().setIsPushJni();
    // The second start reads the switch back from the stored settings, so a flip kept just in
    // memory would fail here.
    game.start();
    EXPECT_FALSE(activity().getIsPushJni());
}

TEST_F(DesktopActivityTest, NamesItsAccountToTheServerAndNothingElse) {
    serve([](const auto&) { return ScriptedServer::Reply{"0"}; });
    game.options.game.account = {"42", "Ann & Bo"};
    game.speakEnglish();
    openStage();
    // The start-up has sent requests of its own, so they are counted first. The four calls below
    // may add just one.
    const std::size_t before = server->requests().size();

    Player::checkAnalystic(1, 2, 3);
    activity().sendKakaoJni();
    activity().sendRecordJni("title", RecordCommand::Stop);
    activity().facebookLoginJni(server->url() + "/login");
    game.step(2);

    ASSERT_EQ(server->requests().size(), before + 1);
    EXPECT_EQ(server->requests().back().body,
              "device=" + player().deviceId + "&check=" + kCheckValue + "&fbook=42&name=Ann%20%26%20Bo&nation=e");
}

}  // namespace
}  // namespace game
