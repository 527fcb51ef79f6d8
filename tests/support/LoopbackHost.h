// A small HTTP host on 127.0.0.1 for tests: a random free port, routes set by the test,
// and the faults a real network shows — an error status, a refused connection (a port
// nobody listens on), a body that trickles in, a body larger than the client accepts
// (announced or streamed), a body cut short, and an answer that never comes. The test
// starts and stops it; every slow answer ends when the host stops. It can also serve
// https with a certificate the test made, which no trusted root vouches for, and answer
// with a redirect to any address.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nettest {

enum class Fault {
    None,       // the body with the route's status
    Slow,       // one byte every 50 ms, without end
    Oversized,  // a streamed body without a length, larger than any cap a test sets
    Announced,  // a length far larger than any cap a test sets
    Truncated,  // announces twice the body's length and closes after the body
    Silent,     // reads the request and never answers
};

struct Route {
    int status = 200;
    std::string body;
    Fault fault = Fault::None;
};

class LoopbackHost {
public:
    LoopbackHost() = default;
    ~LoopbackHost() { Stop(); }
    LoopbackHost(const LoopbackHost&) = delete;
    LoopbackHost& operator=(const LoopbackHost&) = delete;

    // Binds a free port on 127.0.0.1 and serves on a thread of its own; with a
    // certificate and key (PEM files) it serves https.
    bool Start(const std::string& certFile = "", const std::string& keyFile = "") {
        if (certFile.empty()) server_ = std::make_unique<httplib::Server>();
        else server_ = std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str());
        if (!server_->is_valid()) return false;
        server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        scheme_ = certFile.empty() ? "http" : "https";
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 200 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return server_->is_running();
    }
    void Stop() {
        stopping_ = true;
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }

    void Set(const std::string& path, Route route) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(route);
    }
    // Answers `path` with a redirect (status 302) to `location`.
    void SetRedirect(const std::string& path, const std::string& location) {
        std::lock_guard lock(mutex_);
        routes_[path] = {302, ""};
        redirects_[path] = location;
    }
    std::string Url(const std::string& pathAndQuery) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
    }
    int port() const { return port_; }
    // Requests received for a path (query left out), and in all.
    int Hits(const std::string& path) {
        std::lock_guard lock(mutex_);
        return hits_[path];
    }
    int TotalHits() { return total_; }
    // The last query text received for a path.
    std::string LastQuery(const std::string& path) {
        std::lock_guard lock(mutex_);
        return queries_[path];
    }

    // A port on 127.0.0.1 that refuses connections: bound once to find it free, then closed.
    static int ClosedPort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            port = ntohs(addr.sin_port);
        ::close(fd);
        return port;
    }

private:
    void Serve(const httplib::Request& req, httplib::Response& res) {
        Route route;
        bool found = false;
        std::string location;
        {
            std::lock_guard lock(mutex_);
            ++hits_[req.path];
            std::string query;
            for (const auto& [k, v] : req.params) query += (query.empty() ? "" : "&") + k + "=" + v;
            queries_[req.path] = query;
            auto it = routes_.find(req.path);
            if (it != routes_.end()) {
                route = it->second;
                found = true;
            }
            if (auto r = redirects_.find(req.path); r != redirects_.end()) location = r->second;
        }
        ++total_;
        if (!found) {
            res.status = 404;
            return;
        }
        res.status = route.status;
        if (!location.empty()) {
            res.set_redirect(location, route.status);
            return;
        }
        switch (route.fault) {
            case Fault::None: res.set_content(route.body, "text/plain"); break;
            case Fault::Slow:
                res.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                    if (stopping_) return false;
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    return sink.write("x", 1);
                });
                break;
            case Fault::Oversized:
                res.set_chunked_content_provider("text/plain", [this](std::size_t offset, httplib::DataSink& sink) {
                    if (stopping_ || offset > (64u << 20)) return false;
                    static const std::string block(64 * 1024, 'o');
                    return sink.write(block.data(), block.size());
                });
                break;
            case Fault::Announced:
                res.set_content_provider(std::size_t(1) << 40, "text/plain",
                                         [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                                             if (stopping_) return false;
                                             static const std::string block(64 * 1024, 'a');
                                             return sink.write(block.data(), block.size());
                                         });
                break;
            case Fault::Truncated: {
                const std::string body = route.body;
                res.set_content_provider(body.size() * 2, "text/plain",
                                         [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             if (offset >= body.size()) return false;  // closes mid-body
                                             return sink.write(body.data() + offset, body.size() - offset);
                                         });
                break;
            }
            case Fault::Silent:
                while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                break;
        }
    }

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_ = "http";
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> total_{0};
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, std::string> redirects_;
    std::map<std::string, int> hits_;
    std::map<std::string, std::string> queries_;
};

}  // namespace nettest
