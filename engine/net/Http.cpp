/*
 * Downloads through libcurl's multi interface without holding up the frame. Get files a request
 * under a token, Poll drives the transfers and delivers results, and Cancel and Reset drop
 * requests unanswered. They share one `state`: its map owns the requests, while its multi handle
 * merely refers to their easy handles, which must be removed from it before a Request dies.
 * Nothing here locks, so all calls belong on one thread.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// curl holds raw pointers to this object as write target and private data, so it lives on the heap
// and must not move while its transfer runs.
struct Request {
    int token = 0;
    Http::Completion completion;
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
    // Set for a request refused before it started: it completes with this at the next poll.
    std::optional<std::string> refused;
    int startFrame = 0;

    ~Request() {
        if (easy) curl_easy_cleanup(easy);
    }
};

struct ClientState {
    CURLM* multi = nullptr;
    std::map<int, std::unique_ptr<Request>> requests;
    int nextToken = 1;
    bool hooked = false;
};

ClientState state;
[[maybe_unused]] const bool registered = Statics::Register(&state, [] { Http::Reset(); });

// Runs once per process, and a failure is remembered as well.
bool GlobalInit() {
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ok;
}

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* request = static_cast<Request*>(user);
    const std::size_t bytes = size * count;
    // Taking fewer bytes than offered makes curl abort the transfer. This catches answers whose
    // size was not announced, which the size option in Get cannot refuse up front.
    if (request->body.size() + bytes > Http::kMaxBodyBytes) {
        request->tooLarge = true;
        return 0;
    }
    request->body.append(data, bytes);
    return bytes;
}

void Hook() {
    if (state.hooked) return;
    state.hooked = true;
    Frame::AddHook(FrameHook::Services, [] { Http::Poll(); });
}

std::string TooLargeText() {
    return "The answer is larger than " + std::to_string(Http::kMaxBodyBytes / (1024 * 1024)) + " MiB";
}

HttpResult Finish(Request& request, CURLcode code) {
    HttpResult result;
    curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &result.status);
    // Checked before the general error, because an abort by WriteBody reaches here as a plain
    // write error.
    if (request.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = TooLargeText();
    } else if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
    } else if (result.status >= 400) {
        // The body is dropped for error statuses: a 404 gives the text "HTTP 404" and an empty
        // body.
        result.error = "HTTP " + std::to_string(result.status);
    } else {
        result.body = std::move(request.body);
    }
    return result;
}

void Complete(std::unique_ptr<Request> request, const HttpResult& result) {
    if (request->easy && state.multi) curl_multi_remove_handle(state.multi, request->easy);
    // The completion is moved out and the request destroyed first, so the callback runs with the
    // transfer fully gone and may start another.
    Http::Completion completion = std::move(request->completion);
    request.reset();
    if (completion) completion(result);
}

// Null when the token is unknown, already answered or cancelled.
std::unique_ptr<Request> Take(int token) {
    auto it = state.requests.find(token);
    if (it == state.requests.end()) return nullptr;
    std::unique_ptr<Request> request = std::move(it->second);
    state.requests.erase(it);
    return request;
}

}  // namespace

bool Http::IsAllowedUrl(std::string_view url) {
    auto startsWith = [url](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

// A refused request is filed like any other and answered by Poll, so the completion never runs
// inside this call.
int Http::Get(std::string_view url, Completion completion) {
    Hook();
    auto request = std::make_unique<Request>();
    request->token = state.nextToken++;
    request->completion = std::move(completion);
    request->startFrame = Time::frameCount();
    const int token = request->token;

    if (!IsAllowedUrl(url)) {
        request->refused = "Only http and https addresses can be downloaded";
    } else if (!GlobalInit() || (!state.multi && !(state.multi = curl_multi_init())) ||
               !(request->easy = curl_easy_init())) {
        request->refused = "The HTTP client could not start";
    } else {
        CURL* easy = request->easy;
        // A string_view need not end in a zero, so curl gets a real string; it copies the text, so
        // this one may go.
        const std::string address(url);
        curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same two schemes as the first address.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
        if (curl_multi_add_handle(state.multi, easy) != CURLM_OK)
            request->refused = "The request could not start";
    }
    state.requests.emplace(token, std::move(request));
    return token;
}

// The completion is destroyed without being called.
void Http::Cancel(int token) {
    std::unique_ptr<Request> request = Take(token);
    if (request && request->easy && state.multi) curl_multi_remove_handle(state.multi, request->easy);
}

int Http::pending() {
    return static_cast<int>(state.requests.size());
}

void Http::Poll() {
    // Refused requests answer at the first poll after the frame they were made in.
    const int frame = Time::frameCount();
    // Completions may add requests to the map, so the tokens are collected before any is answered.
    // One refused in frame 10 is skipped by a poll in frame 10 and answered in 11.
    std::vector<int> refused;
    for (const auto& [token, request] : state.requests)
        if (request->refused && request->startFrame < frame) refused.push_back(token);
    for (const int token : refused) {
        std::unique_ptr<Request> request = Take(token);
        HttpResult result;
        result.error = *request->refused;
        Complete(std::move(request), result);
    }

    if (!state.multi) return;
    int running = 0;
    curl_multi_perform(state.multi, &running);
    // Token and result are copied out first, because a curl message does not outlive the removal
    // of its handle.
    std::vector<std::pair<int, CURLcode>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Request* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        if (request) finished.emplace_back(request->token, message->data.result);
    }
    for (const auto& [token, code] : finished) {
        std::unique_ptr<Request> request = Take(token);
        // An earlier completion in this loop may have cancelled this one.
        if (!request) continue;
        const HttpResult result = Finish(*request, code);
        Complete(std::move(request), result);
    }
}

void Http::Reset() {
    // Handles leave the multi handle, the requests then free them, and the multi handle goes last.
    // No completion runs, and tokens start again at 1.
    for (auto& [token, request] : state.requests)
        if (request->easy && state.multi) curl_multi_remove_handle(state.multi, request->easy);
    state.requests.clear();
    if (state.multi) curl_multi_cleanup(state.multi);
    state = ClientState{};
}

}  // namespace engine
