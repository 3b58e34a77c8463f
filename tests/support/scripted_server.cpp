/*
 * Runs an HTTPS server on a thread of its own, with a fresh certificate in a temporary folder, and
 * passes each GET or POST to the test's script. One mutex guards the request list and the release
 * flag. One condition variable wakes both sides: a test that waits for requests, and a reply that
 * is held back.
 */
#include "tests/support/scripted_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <filesystem>

#include "server/certificate.h"

namespace game {

struct ScriptedServer::State {
    std::string folder = testing::TempDir() + "scripted-server-XXXXXX";
    std::unique_ptr<httplib::SSLServer> server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Request> requests;
    bool released = false;
};

ScriptedServer::ScriptedServer(Script script) : state(std::make_unique<State>()) {
    // `mkdtemp` writes the real name over the XXXXXX in place, so this must come before the first
    // use of `caFile`, which builds its path from the folder.
    EXPECT_TRUE(mkdtemp(state->folder.data()));
    const std::string key = state->folder + "/key.pem";
    EXPECT_TRUE(server::makeCertificate(key, caFile(), "127.0.0.1"));
    state->server = std::make_unique<httplib::SSLServer>(caFile().c_str(), key.c_str());

    const auto answer = [this, script](const httplib::Request& received, httplib::Response& response) {
        // The lock is held while the script runs, so script calls never overlap. A script must not
        // call `requests` or `release` on this server, as the mutex isn't recursive.
        std::unique_lock lock(state->mutex);
        const Reply reply = script(state->requests.emplace_back(Request{received.target, received.body}));
        // Comes before the wait, so a held request counts as arrived too.
        state->changed.notify_all();
        state->changed.wait(lock, [&] { return !reply.held || state->released; });
        response.status = reply.status;
        response.body = reply.body;
    };
    state->server->Get(".*", answer).Post(".*", answer);
    // Binding before the thread starts gives `url` its port by the time the constructor returns.
    state->port = state->server->bind_to_any_port("127.0.0.1");
    state->thread = std::thread([this] { state->server->listen_after_bind(); });
    while (!state->server->is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    // Held replies must be let go first, or joining the thread would wait for handlers that never
    // finish.
    release();
    state->server->stop();
    state->thread.join();
    std::filesystem::remove_all(state->folder);
}

std::string ScriptedServer::url() const {
    return "https://127.0.0.1:" + std::to_string(state->port);
}

std::string ScriptedServer::caFile() const {
    return state->folder + "/cert.pem";
}

std::vector<ScriptedServer::Request> ScriptedServer::requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

bool ScriptedServer::waitForRequests(std::size_t count) const {
    std::unique_lock lock(state->mutex);
    return state->changed.wait_for(lock, std::chrono::seconds(10), [&] { return state->requests.size() >= count; });
}

void ScriptedServer::release() {
    const std::lock_guard lock(state->mutex);
    state->released = true;
    state->changed.notify_all();
}

}  // namespace game
