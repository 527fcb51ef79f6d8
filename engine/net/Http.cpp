/*
 * Runs HTTP GETs one after another on a detached worker thread and hands the results back through
 * Scheduler::Post. Http::Get queues a Job in the state that NetWorker shares with its thread; Loop
 * takes it out, Fetch follows its redirects with one FetchOnce per address, and the completion is
 * posted with the response. Shutdown abandons that state without waiting, drops its outstanding
 * completions, and a later Get starts a new state and thread.
 */
#include "engine/net/Http.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/routine/Scheduler.h"

namespace engine {

namespace {

struct Job {
    std::string url;
    HttpLimits limits;
    // Where redirects may lead; when empty, Fetch allows only the origin of `url`.
    UrlAllowList redirects;
    Http::Done done;
};

// Changes ASCII letters only, whatever the locale.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Names under ".invalid" never resolve (RFC 6761): asking the resolver only costs its time-out.
bool NeverResolves(const std::string& host) {
    const std::string suffix = ".invalid";
    // The size test keeps the subtraction from wrapping below zero on short hosts. "a.invalid"
    // matches, "invalid.example" does not.
    return host == "invalid" ||
           (host.size() > suffix.size() && host.compare(host.size() - suffix.size(), suffix.size(), suffix) == 0);
}

// What the worker is fetching, so that shutting down can cut it short.
struct Active {
    std::mutex mutex;
    // Set only while FetchOnce's client is alive, and touched only under `mutex`, so Abandon
    // cannot stop a client that is already destroyed.
    httplib::ClientImpl* client = nullptr;
    // Atomic because the body callback reads it without taking the mutex.
    std::atomic<bool> stopping{false};
};

struct Outcome {
    HttpResponse response;
    std::string location;  // the next address of a redirect answer
    std::string note;      // a line for the log (a refused redirect)
};

// One exchange with one address. Runs on the network worker: everything it touches is
// the job's own (and `active`).
HttpResponse FetchOnce(const HttpUrl& url, const HttpLimits& limits, Active& active, std::string& location) {
    HttpResponse out;
    if (NeverResolves(url.host)) {
        out.error = "unresolvable host";
        return out;
    }
    std::unique_ptr<httplib::ClientImpl> client;
    if (url.scheme == "https") {
        auto ssl = std::make_unique<httplib::SSLClient>(url.host, url.port);
        ssl->enable_server_certificate_verification(true);
        client = std::move(ssl);
    } else {
        client = std::make_unique<httplib::ClientImpl>(url.host, url.port);
    }
    // Zero or negative limits become 1 ms.
    const auto ms = [](int v) { return std::chrono::milliseconds(v < 1 ? 1 : v); };
    client->set_connection_timeout(ms(limits.connectTimeoutMs));
    client->set_read_timeout(ms(limits.readTimeoutMs));
    client->set_write_timeout(ms(limits.readTimeoutMs));
    client->set_keep_alive(false);
    // Redirects are followed by the caller, which checks each next address first.
    client->set_follow_location(false);

    {
        std::lock_guard lock(active.mutex);
        // Tested under the same lock that publishes the client. Abandon thus either comes first,
        // and nothing is sent, or finds the client and stops it.
        if (active.stopping) {
            out.error = "cancelled";
            return out;
        }
        active.client = client.get();
    }
    // Declared after `client`, so it is destroyed first: the pointer is cleared before the client
    // goes, also when Get throws.
    struct Release {
        Active& a;
        ~Release() {
            std::lock_guard lock(a.mutex);
            a.client = nullptr;
        }
    } release{active};

    // Counted per exchange, so each redirect hop starts with a fresh deadline. It is checked as
    // body data arrives; connecting and waiting for data have their own time-outs.
    const auto deadline = std::chrono::steady_clock::now() + ms(limits.totalTimeoutMs);
    const std::size_t cap = limits.maxBodyBytes;
    bool tooLarge = false, tooSlow = false;
    auto res = client->Get(
        url.target,
        [&](const httplib::Response& r) {
            out.status = r.status;
            if (r.status >= 300 && r.status < 400) return true;  // a redirect's body is not kept
            if (r.has_header("Content-Length")) {
                // An announced body beyond the cap is refused before any of it is read.
                const std::string len = r.get_header_value("Content-Length");
                // A length that is no number is ignored here; the running count in the body
                // callback still holds the cap.
                try {
                    if (std::stoull(len) > cap) tooLarge = true;
                } catch (...) {}
            }
            return !tooLarge;
        },
        [&](const char* data, std::size_t n) {
            if (out.status >= 300 && out.status < 400) return true;
            // Checked before appending, so the body never grows past the cap: with a cap of 1000
            // and 900 bytes held, a chunk of 200 is refused.
            if (out.body.size() + n > cap) {
                tooLarge = true;
                return false;
            }
            // Stopping is reported as a time-out too, but that outcome goes nowhere: Abandon sets
            // WorkerState::stop first, and Loop then drops it.
            if (std::chrono::steady_clock::now() > deadline || active.stopping) {
                tooSlow = true;
                return false;
            }
            out.body.append(data, n);
            return true;
        });
    // The flags come before `res`, because a callback that returns false also makes `res` fail,
    // with a general error that would hide the reason.
    if (tooLarge) {
        out.error = "too large";
    } else if (tooSlow) {
        out.error = "timeout";
    } else if (!res) {
        out.error = Lower(httplib::to_string(res.error()));
    } else {
        out.status = res->status;
        if (out.status >= 300 && out.status < 400 && res->has_header("Location")) {
            location = res->get_header_value("Location");
            // Not a final error but the sign for Fetch to look at `location`.
            out.error = "redirect";
        } else if (out.status >= 400 || out.status < 200) {
            out.error = "status " + std::to_string(out.status);
        }
    }
    out.ok = out.error.empty();
    // A failed request carries no body, neither a partial one nor the page of a 404.
    if (!out.ok) out.body.clear();
    return out;
}

// The request with its redirects, each next address checked before it is asked.
Outcome Fetch(const Job& job, Active& active) {
    Outcome o;
    std::string current = job.url;
    std::optional<HttpUrl> url = Http::ParseUrl(current);
    if (!url) {
        o.response.error = "unsupported address";
        return o;
    }
    // Built once from the first address, so a chain of redirects cannot widen it hop by hop.
    const UrlAllowList allowed = job.redirects.empty() ? UrlAllowList::SameOrigin(job.url) : job.redirects;
    for (int hop = 0;; ++hop) {
        std::string location;
        o.response = FetchOnce(*url, job.limits, active, location);
        if (o.response.error != "redirect") return o;
        // Set ahead of the checks so that both refusals below return it; a followed redirect
        // overwrites it with the next response.
        o.response.error = "redirect refused";
        // `hop` is the number of redirects followed so far, so a limit of N allows N + 1
        // exchanges.
        if (hop >= Http::kMaxRedirects) {
            o.note = "HTTP redirect of " + job.url + " refused: more than " + std::to_string(Http::kMaxRedirects) +
                     " redirects";
            return o;
        }
        std::string why;
        const std::optional<std::string> next = Http::RedirectTarget(current, location, allowed, &why);
        if (!next) {
            o.note = "HTTP redirect from " + current + " to " + location + " refused: " + why;
            return o;
        }
        current = *next;
        // RedirectTarget only returns addresses that ParseUrl accepts, so `url` holds a value in
        // the next round.
        url = Http::ParseUrl(current);
    }
}

// The worker's state: shared with its thread, so that the thread may outlive an
// abandoned worker (a quit never waits for it) without touching freed memory.
struct WorkerState {
    Active active;
    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Job> jobs;
    // Jobs queued or running; one is counted until its completion is posted, not until it has run.
    int pending = 0;
    // Never reset: an abandoned state stays stopped, and Push makes a new one.
    bool stop = false;
};

void Loop(const std::shared_ptr<WorkerState>& s) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(s->mutex);
            s->wake.wait(lock, [&] { return s->stop || !s->jobs.empty(); });
            // Stop wins over jobs still in the queue.
            if (s->stop || s->jobs.empty()) return;
            job = std::move(s->jobs.front());
            s->jobs.pop_front();
        }
        Outcome outcome;
        try {
            outcome = Fetch(job, s->active);
        } catch (const std::exception& e) {
            // The exception becomes an ordinary failed response, so the thread lives on and the
            // caller still gets its completion.
            outcome = Outcome{};
            outcome.response.error = e.what();
        }
        {
            // Under the lock, so that an abandoning quit either sees this completion
            // already posted or stops it from being posted at all.
            std::lock_guard lock(s->mutex);
            if (s->stop) return;
            // A refused redirect is posted for its log line even when the job has no completion.
            if (job.done || !outcome.note.empty()) {
                // Post has to queue rather than run this in place: a completion that calls
                // Http::Get takes the mutex held here.
                Scheduler::Post([done = std::move(job.done), o = std::move(outcome), url = job.url]() mutable {
                    if (!o.note.empty()) Log::Warning(o.note);
                    if (!done) return;
                    try {
                        done(std::move(o.response));
                    } catch (const std::exception& e) {
                        Log::Error("HTTP completion of ", url, " failed: ", e.what());
                    } catch (...) {
                        Log::Error("HTTP completion of ", url, " failed");
                    }
                });
            }
            // Comes after the post, so once WaitIdle sees zero, the completions are already with
            // the scheduler.
            --s->pending;
        }
        s->idle.notify_all();
    }
}

class NetWorker {
public:
    ~NetWorker() { Abandon(); }

    void Push(Job job) {
        std::shared_ptr<WorkerState> s;
        {
            std::lock_guard lock(mutex_);
            if (!state_) {
                state_ = std::make_shared<WorkerState>();
                // The thread gets its own reference, which keeps the state alive after Abandon has
                // let go of it.
                std::thread([s = state_] { Loop(s); }).detach();
            }
            s = state_;
        }
        {
            std::lock_guard lock(s->mutex);
            s->jobs.push_back(std::move(job));
            ++s->pending;
        }
        s->wake.notify_all();
    }

    // Drops what is queued, cuts the running request short and lets its thread end on
    // its own: the caller does not wait for it.
    void Abandon() {
        std::shared_ptr<WorkerState> s;
        {
            std::lock_guard lock(mutex_);
            // Leaves state_ null: a second Abandon returns at once and the next Push starts
            // afresh.
            s = std::move(state_);
        }
        if (!s) return;
        {
            std::lock_guard lock(s->mutex);
            // Has to be set before `stopping`, so that the worker finds it when the cut-off
            // request returns.
            s->stop = true;
            s->jobs.clear();
            s->pending = 0;
        }
        {
            std::lock_guard lock(s->active.mutex);
            s->active.stopping = true;
            // Ends a blocking read or write on the socket. FetchOnce needs this mutex to clear the
            // pointer, so the client lives through the call.
            if (s->active.client) s->active.client->stop();
        }
        // Wakes both a worker sleeping on an empty queue and callers of WaitIdle, which also end
        // on `stop`.
        s->wake.notify_all();
        s->idle.notify_all();
    }

    void WaitIdle() {
        // The local copy keeps the state alive while waiting, even if Abandon runs meanwhile.
        std::shared_ptr<WorkerState> s = State();
        if (!s) return;
        std::unique_lock lock(s->mutex);
        s->idle.wait(lock, [&] { return s->pending == 0 || s->stop; });
    }

    int Pending() {
        std::shared_ptr<WorkerState> s = State();
        if (!s) return 0;
        std::lock_guard lock(s->mutex);
        return s->pending;
    }

    HttpLimits limits;
    std::mutex limitsMutex;

private:
    std::shared_ptr<WorkerState> State() {
        std::lock_guard lock(mutex_);
        return state_;
    }

    std::mutex mutex_;
    std::shared_ptr<WorkerState> state_;
};

NetWorker& W() {
    // Built on first use; its destructor abandons the worker at program exit.
    static NetWorker worker;
    return worker;
}

}  // namespace

std::optional<std::string> Http::RedirectTarget(const std::string& from, const std::string& location,
                                                const UrlAllowList& allowed, std::string* why) {
    std::optional<std::string> next = Url::Resolve(from, location);
    const std::optional<HttpUrl> fromUrl = ParseUrl(from);
    const std::optional<HttpUrl> nextUrl = next ? ParseUrl(*next) : std::nullopt;
    std::string reason;
    // The tests run from general to specific. A step from https down to http is refused even when
    // the allow list would accept the address.
    if (!fromUrl || !nextUrl) reason = "not a plain http(s) address";
    else if (fromUrl->scheme == "https" && nextUrl->scheme == "http") reason = "https to http";
    else if (!allowed.Allows(*next, &reason)) {
        // `reason` says why.
    } else {
        return next;
    }
    if (why) *why = reason;
    return std::nullopt;
}

std::optional<HttpUrl> Http::ParseUrl(const std::string& url) {
    const std::optional<Url> u = Url::Parse(url);
    if (!u || (u->scheme != "http" && u->scheme != "https")) return std::nullopt;
    return HttpUrl{u->scheme, u->host, u->EffectivePort(), u->target};
}

// The limits are copied into the job now, so a later SetLimits does not change requests already
// queued.
void Http::Get(const std::string& url, Done done) { Get(url, Limits(), std::move(done)); }

void Http::Get(const std::string& url, const HttpLimits& limits, Done done) {
    // The empty braces are the redirect list, which keeps redirects on the address's own origin.
    W().Push({url, limits, {}, std::move(done)});
}

void Http::Get(const std::string& url, const HttpLimits& limits, UrlAllowList redirects, Done done) {
    W().Push({url, limits, std::move(redirects), std::move(done)});
}

void Http::SetLimits(const HttpLimits& limits) {
    std::lock_guard lock(W().limitsMutex);
    W().limits = limits;
}

HttpLimits Http::Limits() {
    std::lock_guard lock(W().limitsMutex);
    return W().limits;
}

void Http::Shutdown() { W().Abandon(); }

void Http::WaitIdle() { W().WaitIdle(); }

int Http::Pending() { return W().Pending(); }

}  // namespace engine
