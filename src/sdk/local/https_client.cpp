/*
 * Runs each request on its own thread with curl's multi interface, whose wait can be interrupted
 * when the client goes. The callback is called on that thread, with the body for status 200 and
 * with nothing for any other outcome. Destroying the client stops and joins the threads, and a
 * stopped request skips its callback.
 */
#include "sdk/local/https_client.h"

#include <curl/curl.h>

#include <memory>

namespace sdk::local {
namespace {

constexpr int kPollMs = 1000;
constexpr long kHttpOk = 200;

std::size_t takeBytes(char* bytes, std::size_t /*one*/, std::size_t count, void* reply) {
    std::string& body = *static_cast<std::string*>(reply);
    // Any count other than the one received makes curl fail the transfer, so a long reply gives
    // nothing rather than a cut text. With 16,000 bytes held, 400 more would pass the limit of
    // 16,384.
    if (body.size() + count > HttpsClient::kMaxReplyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

/// Runs the transfer until it ends or is stopped, and gives whether it ended well.
bool perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), transfer) != CURLM_OK) return false;
    // Declared after `multi` and so destroyed before it. Its destructor waits for a callback that
    // is running, so the wakeup can't reach a handle that has been cleaned up.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

    int running = 0;
    // A stop wakes the poll at once; otherwise it returns on activity or after a second at most,
    // and the loop looks again.
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        if (curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr) != CURLM_OK) break;

    int more = 0;
    // A transfer that was stopped midway has left no message, and counts as failed.
    const CURLMsg* const outcome = curl_multi_info_read(multi.get(), &more);
    const bool succeeded = outcome && outcome->msg == CURLMSG_DONE && outcome->data.result == CURLE_OK;
    curl_multi_remove_handle(multi.get(), transfer);
    return succeeded;
}

std::optional<std::string> fetch(const std::string& address, std::chrono::milliseconds timeout,
                                 const std::filesystem::path& trusted, const std::stop_token& stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* const transfer = handle.get();
    if (!transfer) return std::nullopt;

    std::string body;
    curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trusted.empty()) curl_easy_setopt(transfer, CURLOPT_CAINFO, trusted.c_str());
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Keeps curl from using signals for its timeouts, which doesn't suit a program with many
    // threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Otherwise quitting would wait for a name lookup that hangs.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, takeBytes);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
    if (!perform(transfer, stop)) return std::nullopt;

    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    // For curl a 404 is a transfer that ended well, so the status needs its own check. Redirects
    // aren't followed, and give nothing either.
    return status == kHttpOk ? std::optional(body) : std::nullopt;
}

} // namespace

void HttpsClient::Get(const std::string& address, std::chrono::milliseconds timeout, Reply done) {
    // The thread works on copies, so it needs neither the caller's arguments nor the client's
    // fields.
    requests.emplace_back([address, timeout, trusted = trusted, done = std::move(done)](const std::stop_token& stop) {
        const std::optional<std::string> body = fetch(address, timeout, trusted, stop);
        if (!stop.stop_requested()) done(body);
    });
}

} // namespace sdk::local
