// tests/threads runs these a second time, under ThreadSanitizer.
#include <gtest/gtest.h>

#include <chrono>

#include "app/config.h"
#include "app/net/async_http_request.h"
#include "engine/runtime.h"
#include "tests/support/scripted_server.h"

namespace game {
namespace {

// Any other path is answered with its own target and body, which lets a test tell from a reply
// which request it belongs to. "/hang" is held back, and "/huge" is 5 MiB.
ScriptedServer::Reply answerByPath(const ScriptedServer::Request& request) {
    if (request.target == "/missing") return {.body = "<body> 1</body>", .status = 404};
    if (request.target == "/empty") return {.status = 204};
    if (request.target == "/huge") return {.body = std::string(5 << 20, 'x')};
    return {.body = request.target + request.body, .held = request.target == "/hang"};
}

class RequestQueueTest : public testing::Test {
protected:
    RequestQueueTest() { setConfig({.caFile = server.caFile()}); }
    ~RequestQueueTest() override {
        // The queue goes first: its waiting callbacks point into this fixture, whose members are
        // destroyed right after this body.
        AsyncHttpRequest::destroyInstance();
        setConfig({});
    }

    AsyncHttpRequest::Callback keep() {
        return [this](const HttpResponsePacket& response) { responses.push_back(response); };
    }
    void get(const std::string& path) { requests().addGetTask(server.url() + path, nullptr, keep()); }
    void frame() { runtime.update(1.0f / 60); }

    // Sends one request and returns its reply. Waiting finishes the transfer, but the callback
    // runs in the frame after it. The list is emptied on the way out, so calls can follow one
    // another; if no reply came, at() throws.
    HttpResponsePacket fetch(const std::string& url) {
        requests().addGetTask(url, nullptr, keep());
        EXPECT_TRUE(BackgroundWork::waitForAll(30));
        frame();
        return std::exchange(responses, {}).at(0);
    }

    ScriptedServer server{answerByPath};
    Runtime runtime{{.writableDirectory = testing::TempDir()}};
    std::vector<HttpResponsePacket> responses;
};

TEST_F(RequestQueueTest, RepliesComeInOrderOneAFrame) {
    get("/first");
    requests().addPostTask(server.url() + "/second", "&info=1|2", nullptr, keep());
    get("/third");
    ASSERT_TRUE(BackgroundWork::waitForAll(30));
    // All three transfers are done, yet no callback has run: replies are handed over by frames,
    // one in each.
    EXPECT_TRUE(responses.empty());

    for (const char* expected : {"/first", "/second&info=1|2", "/third"}) {
        frame();
        ASSERT_EQ(responses.size(), 1u);
        EXPECT_EQ(std::exchange(responses, {})[0].responseData, expected);
    }
}

TEST_F(RequestQueueTest, OrderHoldsWhileFramesAndTransfersOverlap) {
    constexpr std::size_t kCount = 20;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (std::size_t sent = 0; responses.size() < kCount && std::chrono::steady_clock::now() < deadline; frame()) {
        // Keeps up to three requests under way. With five replies in, "/7" may be sent but "/8"
        // has to wait for the sixth. The deadline keeps a lost reply from looping forever.
        if (sent < kCount && sent < responses.size() + 3) get("/" + std::to_string(sent++));
    }
    ASSERT_EQ(responses.size(), kCount);
    for (std::size_t i = 0; i < kCount; ++i) EXPECT_EQ(responses[i].responseData, "/" + std::to_string(i));
}

TEST_F(RequestQueueTest, OnlyAWholeReplyWithAGoodStatusSucceeds) {
    const HttpResponsePacket empty = fetch(server.url() + "/empty");
    EXPECT_TRUE(empty.succeed);
    EXPECT_EQ(empty.responseData, "");
    // An empty reply with status 204 is a success, but it has no body tags and so no payload.
    EXPECT_FALSE(payloadOf(empty));

    const HttpResponsePacket missing = fetch(server.url() + "/missing");
    EXPECT_FALSE(missing.succeed);
    EXPECT_EQ(missing.responseCode, 404);
    // The body of "/missing" is well formed, so it is the 404 alone that withholds the payload.
    EXPECT_FALSE(payloadOf(missing));

    // A reply that is too large, a port where nobody listens and an empty address: all fail, and
    // responseData then holds some text about the failure.
    for (const std::string& url : {server.url() + "/huge", std::string("https://127.0.0.1:1/"), std::string()}) {
        const HttpResponsePacket failure = fetch(url);
        EXPECT_FALSE(failure.succeed) << url;
        EXPECT_NE(failure.responseData, "") << url;
    }
}

TEST_F(RequestQueueTest, AStrangersCertificateIsRefusedBeforeAnythingIsSent) {
    // This second server has a certificate that the caFile set by the fixture does not vouch for.
    // Its empty request list shows that the path was not sent either.
    const ScriptedServer stranger(answerByPath);
    EXPECT_FALSE(fetch(stranger.url() + "/secret").succeed);
    EXPECT_TRUE(stranger.requests().empty());
}

TEST_F(RequestQueueTest, TheTargetLivesUntilItsReply) {
    auto node = make<Node>();
    const Weak<Node> watched = node;
    requests().addGetTask(server.url() + "/", node, [&](const HttpResponsePacket&) { EXPECT_TRUE(watched); });
    // Drops the test's own reference. From here on the queue alone keeps the node alive, until the
    // frame that delivers the reply.
    node = nullptr;
    ASSERT_TRUE(BackgroundWork::waitForAll(30));
    EXPECT_TRUE(watched);
    frame();
    EXPECT_FALSE(watched);
}

TEST_F(RequestQueueTest, AHangingServerTimesOut) {
    // The held reply never comes, so the fetch can end just through this short limit.
    requests().setTimeouts(1);
    EXPECT_FALSE(fetch(server.url() + "/hang").succeed);
}

TEST_F(RequestQueueTest, QuittingDoesNotWaitForTheServer) {
    get("/hang");
    get("/never");
    // Makes sure that "/hang" is really under way before the queue is destroyed. "/never" waits
    // behind it, and the final count of one shows that it was not sent.
    ASSERT_TRUE(server.waitForRequests(1));

    const auto start = std::chrono::steady_clock::now();
    AsyncHttpRequest::destroyInstance();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    frame();
    EXPECT_TRUE(responses.empty());
    EXPECT_EQ(server.requests().size(), 1u);
}

}  // namespace
}  // namespace game
