/*
 * Carries out HTTP transfers with libcurl, and queues them for a client whose callbacks run on the
 * main thread. A sent request becomes a job for the worker, which runs the blocking transfer and
 * puts the response into a locked queue. A scheduled tick takes one response at a time and pairs
 * it with the oldest callback. That pairing is by position alone, so callbacks and jobs must be
 * added and dropped together.
 */
#include "engine/http.h"

#include <curl/curl.h>

#include <array>

#include "engine/services.h"
#include "engine/text.h"
#include "engine/worker.h"

namespace engine {
namespace {

struct Download {
    std::string data;
    std::size_t maxBytes;
};

// Returning less than was offered makes libcurl fail the transfer. The test comes before the
// append, so a block that would pass the limit is refused whole: with 8 bytes held and a limit of
// 10, a block of 3 adds nothing.
std::size_t writeData(const char* block, std::size_t size, std::size_t count, void* target) {
    auto& download = *static_cast<Download*>(target);
    if (download.data.size() + size * count > download.maxBytes) return 0;
    download.data.append(block, size * count);
    return size * count;
}

void configureCURL(CURL* curl, const TransferOptions& options) {
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long{options.connectSeconds});
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long{options.totalSeconds});
    // Keeps libcurl from using signals for its timeouts, which don't work well with transfers on
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Local servers are reached directly even where the environment sets a proxy.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
        // Without this, a default certificate directory could still add to what `caFile` holds.
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
}

/// Like curl_easy_perform, but gives up within a moment of `abort` being set.
CURLcode perform(CURL* curl, const std::atomic<bool>& abort) {
    constexpr int kPollMs = 20;
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (curl_multi_add_handle(multi.get(), curl) != CURLM_OK) return CURLE_FAILED_INIT;

    int running = 0;
    // Waits at most 20 ms at a time, so a set `abort` is noticed soon even when the network is
    // silent.
    while (!abort && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr);
    }
    int further = 0;
    const CURLMsg* done = curl_multi_info_read(multi.get(), &further);
    // No message means that the loop ended before the transfer did, as it does on an abort.
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl);
    return result;
}

}  // namespace

HttpResponsePacket transfer(const HttpRequestPacket& request, const TransferOptions& options,
                            const std::atomic<bool>& abort) {
    static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    // This and `download` are declared before the handle, so that they outlive it: libcurl keeps
    // pointers to both.
    std::array<char, CURL_ERROR_SIZE> error{};
    Download download{.maxBytes = options.maxBytes};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (kStarted != CURLE_OK || !curl) return {.responseData = curl_easy_strerror(CURLE_FAILED_INIT)};

    configureCURL(curl.get(), options);
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error.data());
    curl_easy_setopt(curl.get(), CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, writeData);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &download);
    if (request.body) {
        // The explicit size lets a body contain zero bytes. The body itself isn't copied, so
        // `request` must last until the transfer is over.
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, request.body->c_str());
    }

    const CURLcode result = perform(curl.get(), abort);
    if (result != CURLE_OK) return {.responseData = error[0] ? error.data() : curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // Redirects aren't followed, as libcurl leaves that off by default, so a 301 ends up as a
    // failure with "HTTP status 301".
    const bool succeeded = status >= 200 && status <= 299;
    return {succeeded, static_cast<int>(status),
            succeeded ? std::move(download.data) : formatted("HTTP status %d", status)};
}

/// Responses come in the order of their requests, so the callbacks can wait on the main thread, in the same order.
struct HttpClient::Queue {
    std::string tickName;
    // Belongs to the main thread and needs no lock; the mutex is for `responses`, which the worker
    // fills.
    std::deque<Callback> callbacks;
    std::mutex mutex;
    std::deque<HttpResponsePacket> responses;
    Worker worker;  // Last, so that it has stopped before the rest goes.
};

HttpClient::HttpClient() : queue_(std::make_unique<Queue>()) {
    static int clients = 0;
    queue_->tickName = formatted("http %06d", ++clients);
}

HttpClient::~HttpClient() {
    if (hasServices()) director().unschedule(queue_->tickName);
}

void HttpClient::send(HttpRequestPacket request, Callback callback) {
    // Repeated on each send, because the tick is removed once no callback is left.
    director().schedule(queue_->tickName, [this] { httpRequestCallback(); });
    queue_->callbacks.push_back(std::move(callback));
    // The job has its own copy of the options, so a later change can't reach a transfer that waits
    // or runs. It holds a plain pointer to the queue, which relies on the worker being stopped
    // first.
    queue_->worker.add(
        [queue = queue_.get(), request = std::move(request), chosen = options](const std::atomic<bool>& quitting) {
            HttpResponsePacket response = transfer(request, chosen, quitting);
            const std::lock_guard lock(queue->mutex);
            queue->responses.push_back(std::move(response));
        });
}

void HttpClient::removeQueue() {
    // Waiting jobs are the newest, so their callbacks are at the back. With five callbacks and
    // three jobs dropped, the first two stay for requests that have started or finished.
    queue_->callbacks.resize(queue_->callbacks.size() - queue_->worker.dropWaiting());
    stopDeliveringWhenIdle();
}

void HttpClient::httpRequestCallback() {
    std::unique_lock lock(queue_->mutex);
    if (queue_->responses.empty()) return;
    const HttpResponsePacket response = std::move(queue_->responses.front());
    queue_->responses.pop_front();
    // Released before the callback runs, so that the worker can deliver meanwhile.
    lock.unlock();

    const Callback callback = std::move(queue_->callbacks.front());
    queue_->callbacks.pop_front();
    stopDeliveringWhenIdle();
    // Comes last and uses locals alone, since a callback may send again or destroy this client.
    if (callback) callback(response);
}

void HttpClient::stopDeliveringWhenIdle() {
    if (queue_->callbacks.empty()) director().unschedule(queue_->tickName);
}

}  // namespace engine
