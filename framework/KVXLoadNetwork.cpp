/*
 * Runs each HTTP download as a coroutine that waits on a shared Exchange. The two starters wrap
 * the caller's completion in an adapter that splits the result into value or error, and hand it to
 * Download. The request's callback only fills the Exchange; the completion is called by the
 * routine once it resumes, so stopping the routine also means no answer.
 */
#include "framework/KVXLoadNetwork.h"

#include <utility>

#include "engine/net/Http.h"

namespace {

// Written by the request's callback and read by the routine. `result` is set before `done`, and is
// meaningful only once `done` is true.
struct Exchange {
    bool done = false;
    engine::HttpResult result;
};

// Holds one request for as long as its routine lives: a routine stopped early (its downloader
// destroyed) drops the request with it.
class RequestScope {
  public:
    // Members are initialised in declaration order, so the callback copies the pointer before
    // `exchange_` moves it away. Declaring `exchange_` first would leave the callback with a null
    // one.
    RequestScope(const std::string& url, std::shared_ptr<Exchange> exchange)
        : token_(engine::Http::Get(url,
                                   [exchange](const engine::HttpResult& result) {
                                       exchange->result = result;
                                       exchange->done = true;
                                   })),
          exchange_(std::move(exchange)) {}
    ~RequestScope() {
        // Once answered, there is no request left to cancel.
        if (!exchange_->done) engine::Http::Cancel(token_);
    }
    // A copy would cancel the same token a second time.
    RequestScope(const RequestScope&) = delete;
    RequestScope& operator=(const RequestScope&) = delete;

  private:
    int token_;
    std::shared_ptr<Exchange> exchange_;
};

// Both parameters are taken by value because the routine outlives the call that started it;
// references to the caller's strings would dangle after the first suspension.
engine::Routine Download(std::string url, std::function<void(const engine::HttpResult&)> answer) {
    engine::Log::Info("Downloading: " + url);
    auto exchange = std::make_shared<Exchange>();
    RequestScope scope(url, exchange);
    // The wait is built outside the co_await expression and refers to the exchange by plain pointer
    // (kept alive by the locals above), so no shared owner lives in a temporary of the suspension.
    const Exchange* state = exchange.get();
    engine::Wait::Until answered([state] { return state->done; });
    co_await std::move(answered);
    answer(exchange->result);
}

// "sounds/win.ogg" gives "win.ogg"; an address without a slash is returned whole, and one ending
// in a slash gives an empty name.
std::string FileName(const std::string& url) {
    const std::size_t slash = url.find_last_of('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace

KVXLoadNetwork* KVXLoadNetwork::Instance() {
    if (!instance) Init();
    return instance.get();
}

void KVXLoadNetwork::Init() {
    [[maybe_unused]] static const bool registered =
        engine::Statics::Register(&instance, [] { instance.reset(); });
    // Repeated calls keep the existing downloader.
    if (instance) return;
    engine::SceneObject* object = engine::SceneObject::Create("KVXLoadNetwork");
    instance = object->AddComponent<KVXLoadNetwork>();
    // The routines belong to this component, so losing its object in a scene change would end the
    // downloads still running.
    engine::KeepAcrossScenes(object);
}

engine::RoutineHandle KVXLoadNetwork::StartDownloadText(const std::string& url, TextCompletion complete) {
    return StartRoutine(Download(url, [complete = std::move(complete)](const engine::HttpResult& result) {
        // Without a completion the download still runs, and its answer is dropped.
        if (!complete) return;
        if (result.error) {
            complete(std::nullopt, result.error);
            return;
        }
        complete(result.body, std::nullopt);
    }));
}

engine::RoutineHandle KVXLoadNetwork::StartDownloadAudioClip(const std::string& url, engine::AudioType type,
                                                             AudioCompletion complete) {
    return StartRoutine(
        Download(url, [url, type, complete = std::move(complete)](const engine::HttpResult& result) {
            if (!complete) return;
            if (result.error) {
                complete(nullptr, result.error);
                return;
            }
            std::string error;
            // A result without an error is expected to carry a body. When decoding gives no clip,
            // the text in `error` becomes the answer.
            auto clip = engine::AudioDecoder::Decode(FileName(url), *result.body, type, error);
            if (!clip) {
                complete(nullptr, error);
                return;
            }
            complete(std::move(clip), std::nullopt);
        }));
}
