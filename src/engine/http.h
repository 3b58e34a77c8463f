// Transfers over HTTP and HTTPS, with certificate and host name verified.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct HttpRequestPacket {
    std::string url;
    std::optional<std::string> body;  ///< With a body it is a POST, without one a GET.
};

struct HttpResponsePacket {
    bool succeed = false;      ///< The transfer went through and the status is 200 to 299.
    int responseCode = 0;      ///< The HTTP status; 0 when none was received.
    std::string responseData;  ///< The body; after a failure, what went wrong.
};

struct TransferOptions {
    int connectSeconds = 10;
    int totalSeconds = 60;
    std::size_t maxBytes = 4 << 20;
    std::string caFile;  ///< When set, the only certificates that are trusted.
};

/// Blocks until the transfer is over, or until `abort` is set. Any thread.
HttpResponsePacket transfer(const HttpRequestPacket& request, const TransferOptions& options,
                            const std::atomic<bool>& abort);

/// Performs requests in order on a thread of its own, and hands their responses to the main thread, one a frame.
/// Destroying it abandons what is under way, at once.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponsePacket&)>;

    HttpClient();
    ~HttpClient();

    /// Applies to requests sent from then on.
    TransferOptions options;

    /// The callback is kept, run and destroyed on the main thread, so it may hold `Ref`s and `Weak`s.
    void send(HttpRequestPacket request, Callback callback);
    /// Drops every request that has not been sent yet; their callbacks never run.
    void removeQueue();

private:
    struct Queue;

    void httpRequestCallback();
    void stopDeliveringWhenIdle();

    std::unique_ptr<Queue> queue_;
};

/// The engine's own client.
HttpClient& httpClient();

}  // namespace engine
