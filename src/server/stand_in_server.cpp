/*
 * Puts the service behind an HTTPS port. Construction fills in the settings that were left empty,
 * makes a key and certificate unless both exist, opens the database, binds the port and serves it
 * from a thread of its own. `start` turns an exception from these steps into a message and a null
 * pointer. Each HTTP request is handed to the service in the service's own form, and its reply is
 * copied back. Destroying the object stops the server and waits for its thread.
 */
#include "server/stand_in_server.h"

#include <httplib.h>

#include <ctime>

#include "server/certificate.h"
#include "server/secret.h"
#include "server/service.h"

namespace server {
namespace {

constexpr std::size_t kCheckLength = 15;
constexpr std::size_t kLargestBody = 8192;

/// Unlike the library's default, this doesn't let a second server share the port.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// The size limit holds only for a body that states its length and isn't compressed.
httplib::Server::HandlerResponse refuseUnmeasuredBody(const httplib::Request& request, httplib::Response& response) {
    const bool measured = request.method == "GET" || request.has_header("Content-Length");
    if (measured && !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding")) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    response.status = static_cast<int>(Status::Malformed);
    return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

class StandInServer::Listener {
public:
    Listener(const ServerConfig& config, const std::string& certificatePath, const std::string& keyPath)
        : service_(config.dataDir, config.check, config.clock), https_(certificatePath.c_str(), keyPath.c_str()) {
        if (!https_.is_valid()) throw std::runtime_error("cannot use " + certificatePath + " and its key");
        // Called on the library's threads, which is why `Service::handle` locks. `params` holds
        // the query's fields together with those of a form body.
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            const Reply reply = service_.handle({request.method, request.path, request.params});
            response.status = static_cast<int>(reply.status);
            response.set_content(reply.body, reply.contentType);
        };
        // A path of more than 200 characters matches neither pattern and so doesn't reach the
        // service.
        https_.Get(".{0,200}", answer).Post(".{0,200}", answer).set_pre_routing_handler(refuseUnmeasuredBody);
        // One request for each connection, so an idle game doesn't hold a thread.
        https_.set_payload_max_length(kLargestBody).set_keep_alive_max_count(1);
        https_.set_socket_options(reuseAddressOnly).set_tcp_nodelay(true);
    }

    ~Listener() {
        // The thread leaves `listen_after_bind` only after `stop`, and must be joined before the
        // members it uses are destroyed.
        https_.stop();
        if (thread_.joinable()) thread_.join();
    }

    /// Returns the port.
    int listen(const std::string& address, int port) {
        if (port == 0) {
            port = https_.bind_to_any_port(address);
        } else if (!https_.bind_to_port(address, port)) {
            port = -1;
        }
        if (port < 0) throw std::runtime_error("cannot listen on " + address + "; is the port taken?");
        thread_ = std::thread([this] { https_.listen_after_bind(); });
        while (!https_.is_running()) std::this_thread::yield();  // Until then, `stop` would go unnoticed.
        return port;
    }

private:
    Service service_;
    httplib::SSLServer https_;
    std::thread thread_;
};

std::unique_ptr<StandInServer> StandInServer::start(const ServerConfig& config, std::string& error) {
    try {
        return std::make_unique<StandInServer>(config);
    } catch (const std::exception& failure) {
        error = failure.what();
        return nullptr;
    }
}

StandInServer::StandInServer(ServerConfig config) : config_(std::move(config)) {
    // Filled in before the listener is made, which copies the check and the clock into its
    // service.
    if (config_.check.empty()) config_.check = makeSecret(kCheckLength);
    if (!config_.clock) config_.clock = [] { return std::int64_t{std::time(nullptr)}; };

    std::filesystem::create_directories(config_.dataDir);
    const std::string keyPath = config_.dataDir + "/key.pem";
    // The two belong together, so if either is missing both are made anew.
    const bool hasIdentity = std::filesystem::exists(keyPath) && std::filesystem::exists(certificatePath());
    if (!hasIdentity && !makeCertificate(keyPath, certificatePath(), config_.address))
        throw std::runtime_error("cannot write " + keyPath);

    listener_ = std::make_unique<Listener>(config_, certificatePath(), keyPath);
    // Replaces a requested 0 by the real port, which `url` needs.
    config_.port = listener_->listen(config_.address, config_.port);
}

// Defined here because `Listener` is complete only in this file, and destroying it needs the whole
// type.
StandInServer::~StandInServer() = default;

std::string StandInServer::url() const {
    return "https://" + config_.address + ':' + std::to_string(config_.port);
}

}  // namespace server
