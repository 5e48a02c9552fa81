#pragma once
// HTTP GET on the main thread: requests run in libcurl's multi interface, which the frame polls at
// its services point, and each completion is called there (never inside Get).
//
// Rules it keeps:
// - http and https only, redirects included; any other address fails without a request.
// - TLS peer and host verification stay on.
// - 10 s to connect, 60 s for the whole request, bodies of at most 16 MiB.
// - A status of 400 or more is a failure ("HTTP 404").
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct HttpResult {
    // The body on success (possibly empty); none on failure.
    std::optional<std::string> body;
    // Why it failed; none on success.
    std::optional<std::string> error;
    // The last HTTP status received, 0 when none was.
    long status = 0;
};

class Http {
  public:
    static constexpr long kConnectTimeoutSeconds = 10;
    static constexpr long kTotalTimeoutSeconds = 60;
    static constexpr std::size_t kMaxBodyBytes = 16u * 1024u * 1024u;

    using Completion = std::function<void(const HttpResult&)>;

    // Starts a GET; returns a token for Cancel. The completion runs at a later services point.
    static int Get(std::string_view url, Completion completion);
    // Drops a request without calling its completion; unknown tokens are ignored.
    static void Cancel(int token);
    // Requests started and not yet completed or cancelled.
    static int pending();
    // True when the address is http:// or https:// (any letter case).
    static bool IsAllowedUrl(std::string_view url);

    // The services-point step: moves transfers on and calls the completions of finished ones.
    static void Poll();
    // Drops every request (app reset).
    static void Reset();
};

}  // namespace engine
