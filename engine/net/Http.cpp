#include "engine/net/Http.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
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
    Http::Done done;
};

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// What the worker is fetching, so that shutting down can cut it short.
struct Active {
    std::mutex mutex;
    httplib::ClientImpl* client = nullptr;
    std::atomic<bool> stopping{false};
};

// Runs on the network worker: everything it touches is the job's own (and `active`).
HttpResponse Fetch(const Job& job, Active& active) {
    HttpResponse out;
    auto url = Http::ParseUrl(job.url);
    if (!url) {
        out.error = "unsupported address";
        return out;
    }
    std::unique_ptr<httplib::ClientImpl> client;
    if (url->scheme == "https") {
        auto ssl = std::make_unique<httplib::SSLClient>(url->host, url->port);
        ssl->enable_server_certificate_verification(true);
        client = std::move(ssl);
    } else {
        client = std::make_unique<httplib::ClientImpl>(url->host, url->port);
    }
    const auto ms = [](int v) { return std::chrono::milliseconds(v < 1 ? 1 : v); };
    client->set_connection_timeout(ms(job.limits.connectTimeoutMs));
    client->set_read_timeout(ms(job.limits.readTimeoutMs));
    client->set_write_timeout(ms(job.limits.readTimeoutMs));
    client->set_keep_alive(false);
    client->set_follow_location(true);

    {
        std::lock_guard lock(active.mutex);
        if (active.stopping) {
            out.error = "cancelled";
            return out;
        }
        active.client = client.get();
    }
    struct Release {
        Active& a;
        ~Release() {
            std::lock_guard lock(a.mutex);
            a.client = nullptr;
        }
    } release{active};

    const auto deadline = std::chrono::steady_clock::now() + ms(job.limits.totalTimeoutMs);
    const std::size_t cap = job.limits.maxBodyBytes;
    bool tooLarge = false, tooSlow = false;
    auto res = client->Get(
        url->target,
        [&](const httplib::Response& r) {
            out.status = r.status;
            if (r.has_header("Content-Length")) {
                // An announced body beyond the cap is refused before any of it is read.
                const std::string len = r.get_header_value("Content-Length");
                try {
                    if (std::stoull(len) > cap) tooLarge = true;
                } catch (...) {}
            }
            return !tooLarge;
        },
        [&](const char* data, std::size_t n) {
            if (out.body.size() + n > cap) {
                tooLarge = true;
                return false;
            }
            if (std::chrono::steady_clock::now() > deadline || active.stopping) {
                tooSlow = true;
                return false;
            }
            out.body.append(data, n);
            return true;
        });
    if (tooLarge) {
        out.error = "too large";
    } else if (tooSlow) {
        out.error = "timeout";
    } else if (!res) {
        out.error = Lower(httplib::to_string(res.error()));
    } else {
        out.status = res->status;
        if (out.status >= 400 || out.status < 200) out.error = "status " + std::to_string(out.status);
    }
    out.ok = out.error.empty();
    if (!out.ok) out.body.clear();
    return out;
}

class NetWorker {
public:
    ~NetWorker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            pending_ -= static_cast<int>(jobs_.size());
            jobs_.clear();  // requests not yet started are dropped at exit
        }
        {
            // The request under way is cut short rather than waited for to its time-outs.
            std::lock_guard lock(active_.mutex);
            active_.stopping = true;
            if (active_.client) active_.client->stop();
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Push(Job job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            ++pending_;
            if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
        }
        wake_.notify_all();
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return pending_ == 0; });
    }

    int Pending() {
        std::lock_guard lock(mutex_);
        return pending_;
    }

    HttpLimits limits;
    std::mutex limitsMutex;

private:
    void Loop() {
        while (true) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
                if (stop_ || jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            HttpResponse response;
            try {
                response = Fetch(job, active_);
            } catch (const std::exception& e) {
                response = HttpResponse{};
                response.error = e.what();
            }
            if (job.done) {
                Scheduler::Post([done = std::move(job.done), r = std::move(response), url = job.url]() mutable {
                    try {
                        done(std::move(r));
                    } catch (const std::exception& e) {
                        Log::Error("HTTP completion of ", url, " failed: ", e.what());
                    } catch (...) {
                        Log::Error("HTTP completion of ", url, " failed");
                    }
                });
            }
            {
                std::lock_guard lock(mutex_);
                --pending_;
            }
            idle_.notify_all();
        }
    }

    Active active_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    int pending_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

NetWorker& W() {
    static NetWorker worker;
    return worker;
}

}  // namespace

std::optional<HttpUrl> Http::ParseUrl(const std::string& url) {
    const auto sep = url.find("://");
    if (sep == std::string::npos) return std::nullopt;
    HttpUrl out;
    out.scheme = Lower(url.substr(0, sep));
    if (out.scheme != "http" && out.scheme != "https") return std::nullopt;
    const std::string rest = url.substr(sep + 3);
    const auto slash = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, slash);
    out.target = slash == std::string::npos ? "/" : rest.substr(slash);
    if (out.target[0] != '/') out.target = "/" + out.target;
    if (const auto hash = out.target.find('#'); hash != std::string::npos) out.target.resize(hash);
    if (authority.find('@') != std::string::npos) return std::nullopt;  // no credentials in addresses
    out.port = out.scheme == "https" ? 443 : 80;
    if (!authority.empty() && authority[0] == '[') {  // [v6 address]:port
        const auto close = authority.find(']');
        if (close == std::string::npos) return std::nullopt;
        out.host = authority.substr(1, close - 1);
        authority = authority.substr(close + 1);
        if (!authority.empty() && authority[0] != ':') return std::nullopt;
    } else {
        const auto colon = authority.find(':');
        out.host = authority.substr(0, colon);
        authority = colon == std::string::npos ? "" : authority.substr(colon);
    }
    if (!authority.empty()) {
        const std::string port = authority.substr(1);
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        out.port = std::stoi(port);
        if (out.port < 1 || out.port > 65535) return std::nullopt;
    }
    if (out.host.empty()) return std::nullopt;
    for (char c : out.target)
        if (static_cast<unsigned char>(c) <= ' ') return std::nullopt;  // no raw spaces or control bytes
    return out;
}

void Http::Get(const std::string& url, Done done) { Get(url, Limits(), std::move(done)); }

void Http::Get(const std::string& url, const HttpLimits& limits, Done done) {
    W().Push({url, limits, std::move(done)});
}

void Http::SetLimits(const HttpLimits& limits) {
    std::lock_guard lock(W().limitsMutex);
    W().limits = limits;
}

HttpLimits Http::Limits() {
    std::lock_guard lock(W().limitsMutex);
    return W().limits;
}

void Http::WaitIdle() { W().WaitIdle(); }

int Http::Pending() { return W().Pending(); }

}  // namespace engine
