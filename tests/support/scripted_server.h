// A real TLS server on loopback, which answers as a test tells it to.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class ScriptedServer {
public:
    struct Request {
        /// Path and query, as they were sent.
        std::string target;
        std::string body;
    };
    struct Reply {
        std::string body;
        int status = 200;
        /// Keeps the connection waiting until `release`, or the server's end.
        bool held = false;
    };
    /// Runs on the server's threads.
    using Script = std::function<Reply(const Request&)>;

    explicit ScriptedServer(Script script);
    ~ScriptedServer();

    [[nodiscard]] std::string url() const;
    [[nodiscard]] std::string caFile() const;
    [[nodiscard]] std::vector<Request> requests() const;
    /// Blocks until that many requests have arrived, or for ten seconds.
    [[nodiscard]] bool waitForRequests(std::size_t count) const;
    void release();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace game
