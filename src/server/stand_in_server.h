// A small stand-in for the game server and the social network, so that the online screens work on one machine. The
// protocol names a player without proving who it is, so this is not for the open internet.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace server {

struct ServerConfig {
    /// Holds the database, the key, the certificate and, in "popups", the pop-up pictures. Made when missing.
    std::string dataDir;
    std::string address = "127.0.0.1";
    int port = 0;  ///< 0 for any that is free.
    /// What requests that carry a check value must carry. Empty for a fresh, random one.
    std::string check;
    /// Unix seconds, read from the server's threads. The system's clock when empty.
    std::function<std::int64_t()> clock;
};

/// Serves over TLS, on threads of its own, until it is destroyed.
class StandInServer {
public:
    /// Null, with the reason in `error`, when it cannot start.
    static std::unique_ptr<StandInServer> start(const ServerConfig& config, std::string& error);

    /// Throws where `start` returns null.
    explicit StandInServer(ServerConfig config);
    ~StandInServer();

    std::string url() const;
    std::string certificatePath() const { return config_.dataDir + "/cert.pem"; }
    const std::string& check() const { return config_.check; }

private:
    class Listener;

    ServerConfig config_;
    std::unique_ptr<Listener> listener_;
};

}  // namespace server
