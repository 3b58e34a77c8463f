/*
 * Wraps one HTTP client in a shared instance made on first use, so timeouts set once apply to the
 * requests that follow. GET and POST both go through add(), which ties the target's lifetime to
 * the callback.
 */
#include "app/net/async_http_request.h"

#include "app/config.h"
#include "app/net/reply.h"

namespace game {
namespace {

std::unique_ptr<AsyncHttpRequest> shared;

}  // namespace

std::optional<std::string> payloadOf(const HttpResponsePacket& response) {
    return response.succeed ? unwrapReply(response.responseData) : std::nullopt;
}

AsyncHttpRequest& AsyncHttpRequest::sharedHttpRequest() {
    // A call after destroyInstance() makes a new queue, without the timeouts that were set on the
    // old one.
    if (!shared) shared = std::make_unique<AsyncHttpRequest>();
    return *shared;
}

void AsyncHttpRequest::destroyInstance() {
    shared.reset();
}

AsyncHttpRequest::AsyncHttpRequest() {
    client.options.caFile = config().caFile;
}

void AsyncHttpRequest::addGetTask(std::string url, RefCounted* target, Callback callback) {
    add({.url = std::move(url)}, target, std::move(callback));
}

void AsyncHttpRequest::addPostTask(std::string url, std::string body, RefCounted* target, Callback callback) {
    add({.url = std::move(url), .body = std::move(body)}, target, std::move(callback));
}

void AsyncHttpRequest::setTimeouts(int seconds) {
    client.options.connectSeconds = client.options.totalSeconds = seconds;
}

void AsyncHttpRequest::add(HttpRequestPacket request, RefCounted* target, Callback callback) {
    // The lambda doesn't read keptAlive. Holding it is the point: the target can't be freed before
    // the callback, which may use it by plain pointer, has run.
    client.send(std::move(request), [keptAlive = Ref<RefCounted>(target),
                                     callback = std::move(callback)](const HttpResponsePacket& response) {
        if (callback) callback(response);
    });
}

}  // namespace game
