/*
 * Each load starts a worker thread that runs one libcurl transfer and puts the bytes, or nothing
 * after a failure, into a promise. A repeating timer checks the matching future without blocking
 * and hands the result on, so the listener never runs on the worker. A stop travels the other way,
 * as a token that the transfer loop checks at each turn.
 */
#include "platform/services/CurlFiles.h"

#include <future>
#include <thread>

#include <curl/curl.h>

namespace platform {
namespace {

using Content = std::optional<std::string>;

constexpr int pollPeriod = 20;  // milliseconds
constexpr long mostRedirects = 3;

struct Body {
    std::size_t limit;
    std::string bytes;
};

/// Taking fewer bytes than are offered ends the transfer with an error.
std::size_t receive(char* data, std::size_t /*unit*/, std::size_t count, void* target) {
    Body& body = *static_cast<Body*>(target);
    // The bytes held never exceed the limit, so the subtraction cannot wrap: with a limit of
    // 262144 and 262000 held, 144 more are taken and 145 are refused.
    if (count > body.limit - body.bytes.size()) return 0;

    body.bytes.append(data, count);
    return count;
}

void configure(CURL* request, const std::string& url, const DownloadLimits& limits, Body& body) {
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_DEFAULT_PROTOCOL, "https");
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, mostRedirects);
    // Only the first address may be plain HTTP: a redirect to anything but HTTPS fails the
    // transfer.
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // Without this, the page sent with a 404 would count as the file.
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time));
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // cancelling does not wait for a name to be looked up
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
}

/// Runs the request in short turns, so that it can be stopped between any two. Gives whether it succeeded.
bool perform(CURL* request, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> loop(curl_multi_init(), curl_multi_cleanup);
    if (!loop || curl_multi_add_handle(loop.get(), request) != CURLM_OK) return false;

    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(loop.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(loop.get(), nullptr, 0, pollPeriod, nullptr);

    int unread = 0;
    // A transfer stopped midway leaves no message and so counts as failed. Removing the handle
    // discards the message, so the result is read first.
    const CURLMsg* outcome = curl_multi_info_read(loop.get(), &unread);
    const bool succeeded = outcome && outcome->data.result == CURLE_OK;
    curl_multi_remove_handle(loop.get(), request);
    return succeeded;
}

Content fetch(const std::stop_token& stop, const std::string& url, const DownloadLimits& limits) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!request) return std::nullopt;

    Body body{.limit = limits.bytes};
    configure(request.get(), url, limits, body);
    // Bytes that came before a failure are dropped, while an empty file that arrived whole is a
    // success.
    return perform(request.get(), stop) ? Content(std::move(body.bytes)) : std::nullopt;
}

/// One fetch on its thread, and the timer that looks for its end between frames. Destroying it stops both.
class Download {
public:
    Download(engine::Timers& timers, const std::string& url, DownloadLimits limits,
             engine::RemoteFiles::Listener listener)
        : worker([this, url, limits](const std::stop_token& stop) { promise.set_value(fetch(stop, url, limits)); }),
          watch(timers.every(pollPeriod, [this, listener = std::move(listener)] {
              if (content.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;

              // The future gives its value only once, so the timer must not come back here.
              watch.cancel();
              listener(content.get());
          })) {}

private:
    // Members go in reverse order: the timer first, then the worker, which is told to stop and
    // joined, and only then the promise that it writes to.
    std::promise<Content> promise;
    std::future<Content> content = promise.get_future();
    std::jthread worker;
    engine::Connection watch;
};

}  // namespace

engine::Connection CurlFiles::load(const std::string& url, const Listener& listener) {
    [[maybe_unused]] static const CURLcode startUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    return engine::Connection(std::make_shared<Download>(timers, url, limits, listener));
}

}  // namespace platform
