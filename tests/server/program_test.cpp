// The real server program, over TLS.

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <future>

#include "drive/temporary_folder.h"
#include "engine/http.h"
#include "engine/pictures.h"
#include "server/service.h"
#include "server/stand_in_server.h"
#include "tests/support/child_process.h"

namespace server {
namespace {

using testing::HasSubstr;

// Each test runs its own server process on a fresh data folder, with one player, ann, already
// entered.
class ServerProgramTest : public testing::Test {
protected:
    void SetUp() override {
        start();
        ASSERT_EQ(ask("zintar_ko8xnm4wy1.php?sw=1&sur=101&ssco=0&puz=101&psco=0",
                      "device=d&check=sesame&fbook=ann&name=Ann&nation=e")
                      .responseData,
                  "1");
    }

    void start() {
        // emplace destroys the previous process object before it starts the new one. The folder
        // stays the same, so a second start finds the data of the first.
        program.emplace(support::builtProgram("devoradadavad-server") + " --check sesame --data-dir " + folder.path());
        const std::string ready = program->readLine();
        ASSERT_THAT(ready, testing::StartsWith("Ready at https://127.0.0.1:"));
        // The server announces its port in this line, so the address is taken from there; waiting
        // for the line also keeps requests from arriving too early.
        url = ready.substr(ready.find("https"));
    }

    engine::HttpResponsePacket fetch(const std::string& path, std::optional<std::string> body = {}) const {
        // The certificate lies in the server's data folder, and the client accepts the connection
        // on the strength of that file.
        return engine::transfer({url + path, std::move(body)}, {.caFile = folder.path() + "/cert.pem"}, false);
    }
    engine::HttpResponsePacket ask(const std::string& script, std::optional<std::string> body = {}) const {
        return fetch(std::string(kDirectory) + script, std::move(body));
    }

    // Declared before the program, so it is destroyed after it and the folder outlives the process
    // using it.
    drive::TemporaryFolder folder;
    std::optional<support::ChildProcess> program;
    std::string url;
};

TEST_F(ServerProgramTest, WhatWasAcknowledgedSurvivesAKill) {
    ASSERT_TRUE(ask("zintar_set_gate.php?fbook=ann&gate=7").succeed);
    // SIGKILL cannot be handled, so the process gets no chance to save on its way out; the gate
    // must have been stored before the answer was sent.
    program->finish(SIGKILL);
    start();
    EXPECT_THAT(ask("zintar_rank_gate.php?fbook=ann").responseData, HasSubstr(R"(["ann","Ann","e",7])"));
    EXPECT_EQ(program->finish(SIGTERM), 0);
}

TEST_F(ServerProgramTest, OfManyClaimsOfOneGiftAtOnceOneSucceeds) {
    ask("zintar_set_reward.php?fbook=ann&nation=e");
    const std::string inbox = ask("zintar_gift_list2.php?fbook=ann").responseData;
    // The gift's key is the first quoted text in the inbox.
    const std::size_t keyStart = inbox.find('"') + 1;
    const std::string key = inbox.substr(keyStart, inbox.find('"', keyStart) - keyStart);

    std::vector<std::future<engine::HttpResponsePacket>> claims(6);
    for (auto& claim : claims)
        claim = std::async(std::launch::async, [&] { return ask("zintar_remove_gift2.php?seq=" + key); });
    EXPECT_EQ(std::ranges::count_if(claims, [](auto& claim) { return claim.get().responseData == "<body>\n1</body>"; }),
              1);
}

TEST_F(ServerProgramTest, RefusesWhatItShouldAndKeepsItsSecrets) {
    const std::string score = "&os=a&ver=v1&fbook=ann&info=101&score=5";
    // The word is one letter short, so the request is refused.
    EXPECT_EQ(ask("zintar_q7mk2zewtu90r_puzzle.php", "check=sesam" + score).responseCode, 403);
    // Here the word is right, and the request fails on its size alone.
    EXPECT_EQ(ask("zintar_q7mk2zewtu90r_puzzle.php", "check=sesame" + score + "&pad=" + std::string(100'000, 'x'))
                  .responseCode,
              413);
    // The encoded part decodes to ../key.pem, which would lead out of the popup folder to the
    // private key.
    EXPECT_EQ(ask("popup/%2e%2e%2fkey.pem").responseCode, 404);
    // A total of 0 shows that neither refused score was stored.
    EXPECT_THAT(ask("zintar_puzzle_world3.php?fbook=ann").responseData, HasSubstr(R"("total":0)"));
    // Only the owner may read or write the key.
    EXPECT_EQ(std::filesystem::status(folder.path() + "/key.pem").permissions(), std::filesystem::perms{0600});

    const std::string picture = fetch("/ann/picture?type=small").responseData;
    EXPECT_TRUE(engine::decodePicture(picture, "ann"));
    EXPECT_EQ(fetch("/nobody/picture?type=small").responseCode, 404);
}

TEST(StandInServerTest, IsTrustedAtAnotherAddressToo) {
    const drive::TemporaryFolder folder;
    const StandInServer elsewhere({.dataDir = folder.path(), .address = "127.0.0.2"});
    const std::string popups = elsewhere.url() + std::string(kDirectory) + "popup/zintar_popup.php?nation=e";
    EXPECT_TRUE(engine::transfer({popups}, {.caFile = elsewhere.certificatePath()}, false).succeed);
}

}  // namespace
}  // namespace server
