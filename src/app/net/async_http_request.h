// The queue of requests to the game server. Transfers run one after the other on a worker thread; their responses reach
// the main thread in order, one a frame. Nothing is retried.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/game.h"
#include "engine/http.h"

namespace game {

/// The wrapped payload of a response; nothing when the request failed or the reply lacks its tags.
[[nodiscard]] std::optional<std::string> payloadOf(const HttpResponsePacket& response);

class AsyncHttpRequest {
public:
    using Callback = HttpClient::Callback;

    static AsyncHttpRequest& sharedHttpRequest();
    /// Abandons whatever is under way, when the application ends.
    static void destroyInstance();

    AsyncHttpRequest();

    /// `target` is kept alive until `callback` has run, so the callback may capture it by plain pointer. It may have
    /// left the screen by then.
    void addGetTask(std::string url, RefCounted* target, Callback callback);
    void addPostTask(std::string url, std::string body, RefCounted* target, Callback callback);

    /// Sets the time allowed for connecting and for a whole transfer.
    void setTimeouts(int seconds);

private:
    void add(HttpRequestPacket request, RefCounted* target, Callback callback);

    HttpClient client;
};

inline AsyncHttpRequest& requests() {
    return AsyncHttpRequest::sharedHttpRequest();
}

/// Sends the profile text to the server, as the copy of the player `fbook`.
void uploadProfile(const std::string& fbook, RefCounted* target, AsyncHttpRequest::Callback callback);

}  // namespace game
