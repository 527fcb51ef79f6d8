// HTTP GET of text and bytes off the main thread. Requests run one after another on the
// network worker (its own thread, so a slow host never holds up other engine work) with a
// connect time-out, a per-read time-out, a limit on the whole exchange and a size cap; the
// completion runs on the main thread at the next frame's resume step (Scheduler::Post).
// A frame never waits for the network, and neither does quitting: requests still queued or
// running then are abandoned and their completions never run. Only http and https
// addresses are fetched (parsed by engine::Url); https checks the server's certificate
// against the system's trusted roots. A redirect is followed only to an address the
// request's allow-list holds (by default the first address's own scheme, host and port),
// never from https to http, and at most a few times; a refused one fails the request and
// is logged. Hosts under ".invalid" are never looked up: they fail at once.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/net/Url.h"

namespace engine {

struct HttpLimits {
    int connectTimeoutMs = 5000;
    // Longest silence while waiting for the next bytes of the answer.
    int readTimeoutMs = 10000;
    // Longest whole exchange, so that a body trickling in slowly still ends.
    int totalTimeoutMs = 30000;
    // Largest body accepted; a larger one fails the request.
    std::size_t maxBodyBytes = 16u * 1024u * 1024u;
};

struct HttpResponse {
    // Reached the host and got a status below 400 with the whole body.
    bool ok = false;
    int status = 0;  // 0 when no answer came
    std::string body;
    // Why the request failed ("connection", "read", "timeout", "too large", ...); empty when ok.
    std::string error;
};

struct HttpUrl {
    std::string scheme;  // "http" or "https"
    std::string host;
    int port = 0;
    std::string target;  // path and query, "/" at least
};

class Http {
public:
    using Done = std::function<void(HttpResponse)>;

    // Queues a GET of `url` with the current limits; `done` runs on the main thread with
    // the outcome (also for an address that cannot be fetched).
    static void Get(const std::string& url, Done done);
    static void Get(const std::string& url, const HttpLimits& limits, Done done);
    // As above, following redirects to the addresses `redirects` allows.
    static void Get(const std::string& url, const HttpLimits& limits, UrlAllowList redirects, Done done);

    // The limits of requests queued from now on.
    static void SetLimits(const HttpLimits& limits);
    static HttpLimits Limits();

    // Redirects a request follows at most.
    static constexpr int kMaxRedirects = 5;

    // The address a redirect from `from` to `location` (absolute or relative) leads to,
    // when it may be followed: an http(s) address that `allowed` holds, and not a step
    // from https down to http. Nothing otherwise, with the reason in `why`.
    static std::optional<std::string> RedirectTarget(const std::string& from, const std::string& location,
                                                     const UrlAllowList& allowed, std::string* why = nullptr);

    // Splits an http or https address; nothing for any other form.
    static std::optional<HttpUrl> ParseUrl(const std::string& url);

    // Abandons every queued and running request: none of their completions runs, and the
    // caller never waits for a request to end (the one under way is cut short and left to
    // finish on its own, its answer dropped). Run at quit; a later request starts afresh.
    static void Shutdown();

    // Blocks until every queued request has finished and posted its completion (which then
    // runs at the next resume step). For tests and shutdown: bounded by the time-outs.
    static void WaitIdle();
    // Requests queued or running.
    static int Pending();
};

}  // namespace engine
