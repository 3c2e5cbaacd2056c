/*
 * Runs form posts side by side on one libcurl multi handle, which the first post creates.
 * `PostForm` sets up a transfer and hands out its answer at once; each `Poll` moves the transfers
 * along and passes the ended ones to `Finish`, which fills in the answer and frees the handle.
 * Caller and transfer share the answer, so either may let go of it first. Without regular calls to
 * `Poll` nothing advances.
 */
#include "engine/platform/Http.h"

#include <chrono>
#include <map>

#include <curl/curl.h>

#include "engine/core/Log.h"

namespace {

constexpr auto kGraceAtQuit = std::chrono::seconds(2);
constexpr int kWaitSliceMilliseconds = 20;
constexpr size_t kMaxBodyBytes = 1024 * 1024;

struct Transfer {
    std::string url;
    std::string received;
    std::shared_ptr<Http::Answer> answer = std::make_shared<Http::Answer>();
};

CURLM* g_multi = nullptr;
// A map keeps its elements in place as others come and go, which matters because curl holds a
// pointer to each transfer.
std::map<CURL*, Transfer> g_transfers;

std::string Escape(CURL* handle, const std::string& text) {
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(handle, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

// The pairs a = "1 2" and b = "x&y" become "a=1%202&b=x%26y".
std::string Encode(CURL* handle, const Http::Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += Escape(handle, name) + '=' + Escape(handle, value);
    }
    return body;
}

// Taking fewer bytes than were offered fails the transfer.
size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
    std::string& received = static_cast<Transfer*>(transfer)->received;
    if (received.size() + count > kMaxBodyBytes) return 0;
    received.append(bytes, count);
    return count;
}

void SetSafeOptions(CURL* handle) {
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Turns a status of 400 or above into a failed transfer, so an error page never becomes the
    // body.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out waits for a name look-up that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    // A folder of certificates is read as needed; a bundle is parsed whole, in the middle of a frame.
    if (curl_version_info(CURLVERSION_NOW)->capath) curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
}

// The answer is settled first, as erasing the entry destroys `transfer`. The handle must leave the
// multi handle before it is cleaned up.
void Finish(CURL* handle, CURLcode result) {
    Transfer& transfer = g_transfers.at(handle);
    transfer.answer->isDone = true;
    if (result == CURLE_OK) {
        transfer.answer->body = std::move(transfer.received);
    } else {
        Log::Warning("Posting to {} failed: {}", transfer.url, curl_easy_strerror(result));
    }
    curl_multi_remove_handle(g_multi, handle);
    curl_easy_cleanup(handle);
    g_transfers.erase(handle);
}

}  // namespace

std::shared_ptr<const Http::Answer> Http::PostForm(const std::string& url, const Form& form, int timeoutSeconds) {
    if (!g_multi && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) g_multi = curl_multi_init();
    CURL* handle = g_multi ? curl_easy_init() : nullptr;
    if (!handle) {
        Log::Warning("Posting to {} failed: there is no HTTP client", url);
        // Already done and without a body, so callers see the same as after a network failure.
        return std::make_shared<Answer>(Answer{.isDone = true});
    }

    Transfer& transfer = g_transfers[handle] = {.url = url};
    SetSafeOptions(handle);
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    // Curl copies the fields here, so the encoded text may be a temporary.
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, Encode(handle, form).c_str());
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_multi_add_handle(g_multi, handle);
    return transfer.answer;
}

void Http::Poll() {
    // A transfer exists only once `g_multi` does, so this also keeps a null handle from curl.
    if (!IsBusy()) return;
    int count = 0;
    curl_multi_perform(g_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(g_multi, &count)) {
        // The result is passed by value because the message does not outlive the removal of its
        // handle in `Finish`.
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
}

bool Http::IsBusy() {
    return !g_transfers.empty();
}

void Http::Shutdown() {
    if (!g_multi) return;
    const auto deadline = std::chrono::steady_clock::now() + kGraceAtQuit;
    for (Poll(); IsBusy() && std::chrono::steady_clock::now() < deadline; Poll()) {
        // Sleeps until there is network activity, for one slice at most, instead of spinning until
        // the deadline.
        curl_multi_poll(g_multi, nullptr, 0, kWaitSliceMilliseconds, nullptr);
    }
    while (IsBusy()) Finish(g_transfers.begin()->first, CURLE_OPERATION_TIMEDOUT);
    curl_multi_cleanup(std::exchange(g_multi, nullptr));
    curl_global_cleanup();
}
