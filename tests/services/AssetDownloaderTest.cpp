// The downloader against the loopback host: every fault ends its request without a call
// to its requesters and lets the next request run; merged requests send one request and
// call every requester once; retries are counted; stored files are named by the MD5 of
// the address and are read back with no network at all.
#include "services/AssetDownloader.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "services/QuorlyUtils.h"
#include "services/SdkSettings.h"
#include "tests/services/SdkFixture.h"

namespace {

using nettest::Fault;
using nettest::Route;
using QuorlySDK::AssetDownloader;

// Instance() gives every test the same downloader, so the tests compare differences of attempts()
// and not its absolute value. Requests are only queued by the calls and are carried out while Pump
// runs.
class Downloader : public sdktest::SdkFixture {
protected:
    AssetDownloader& D() { return AssetDownloader::Instance(); }
    // Both parts are checked so that Pump stops neither during a request nor between two queued
    // ones.
    bool Idle() { return !D().isRunning() && D().taskList().empty(); }
    // An address on 127.0.0.1 that refuses connections, put on the download allow-list.
    static std::string Unreachable(const std::string& path) {
        // The closed port has to be on the allow-list. Otherwise the address would be refused
        // before a connection was tried, and the connection error would not be reached.
        const int port = nettest::LoopbackHost::ClosedPort();
        QuorlySDK::SdkSettings::Instance().Apply(
            {{"downloads", {{"allow", {{{"scheme", "http"}, {"host", "127.0.0.1"}, {"port", port}}}}}}});
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // Binary mode keeps line ends and control characters as they are, so the result can be
    // compared byte for byte.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// Each row queues a failing request and a good one behind it. The second arriving proves that the
// fault did not block the queue.
TEST_F(Downloader, EveryFaultEndsItsRequestSilentlyAndTheNextOneRuns) {
    struct Case {
        const char* name;
        Route route;
        const char* error;  // the reason the log gives
        // Marks the row that needs an address nobody listens on. Its route stays empty because no
        // host answers.
        bool refused = false;
    };
    // The size limit is tested in two ways, on a body that grows too large while it is read and on
    // one whose announced length is already too large. Both must give the same reason.
    const std::vector<Case> cases = {
        {"not-found", {404, "gone"}, "(status 404)"},
        {"server-error", {500, "broken"}, "(status 500)"},
        {"refused", {}, "(connection)", true},
        {"slow-body", {200, "", Fault::Slow}, "(timeout)"},
        {"streamed-oversized-body", {200, "", Fault::Oversized}, "(too large)"},
        {"announced-oversized-body", {200, "", Fault::Announced}, "(too large)"},
        {"truncated-body", {200, std::string(100, 't'), Fault::Truncated}, "(read)"},
        {"no-answer", {200, "", Fault::Silent}, "(read)"},
    };
    host_.Set("/next", {200, "next body"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's name doubles as its path on the host, so names must be unique and fit into an
        // address.
        const std::string url = c.refused ? Unreachable("/x") : host_.Url(std::string("/") + c.name);
        if (!c.refused) host_.Set(std::string("/") + c.name, c.route);
        engine::LogCapture log;
        int faultCalls = 0;
        std::vector<std::string> next;
        // The third argument is the number of retries. With 0 the first failure is final, and
        // "given up" appears in the log after a single attempt.
        D().DownloadContent(url, 0, 0, [&](const std::string&) { ++faultCalls; });
        D().DownloadContent(host_.Url("/next"), 0, 0, [&](const std::string& text) { next.push_back(text); });
        ASSERT_TRUE(Pump([&] { return Idle(); }));
        // The requester is not told of a failure, not even with an empty text: the log is the only
        // trace.
        EXPECT_EQ(faultCalls, 0);
        EXPECT_EQ(next, std::vector<std::string>{"next body"});
        EXPECT_TRUE(log.Contains("[QuorlySDK]:download of")) << log.Text();
        EXPECT_TRUE(log.Contains(c.error)) << log.Text();
        EXPECT_TRUE(log.Contains("given up"));
    }
}

// The four requests are queued before Pump runs, so the second request for each address finds the
// first one still waiting and joins it.
TEST_F(Downloader, MergedRequestsSendOneRequestAndCallEveryRequesterOnceInOrder) {
    host_.Set("/cfg", {200, "{\"a\":1}"});
    host_.Set("/pic", {200, "PNGDATA"});
    std::vector<std::string> calls;
    D().DownloadContent(host_.Url("/cfg"), 0, 3, [&](const std::string& t) { calls.push_back("1:" + t); });
    D().DownloadContent(host_.Url("/cfg"), 0, 3, [&](const std::string& t) { calls.push_back("2:" + t); });
    // A text request merged into a file request gets the file's path, as the first request asked.
    D().DownloadFile(host_.Url("/pic"), 0.2f, 1, [&](const std::string& t) { calls.push_back("3:" + t); });
    D().DownloadContent(host_.Url("/pic"), 0, 3, [&](const std::string& t) { calls.push_back("4:" + t); });
    ASSERT_TRUE(Pump([&] { return Idle(); }));
    const std::string path = D().CacheFilePath(host_.Url("/pic"));
    // The fourth requester asked for text but receives the path, not "PNGDATA". Callers that share
    // an address must therefore ask for the same kind of result.
    EXPECT_EQ(calls, (std::vector<std::string>{"1:{\"a\":1}", "2:{\"a\":1}", "3:" + path, "4:" + path}));
    EXPECT_EQ(host_.Hits("/cfg"), 1);
    EXPECT_EQ(host_.Hits("/pic"), 1);
}

TEST_F(Downloader, FailedRequestsAreRetriedAtOnceThenDropped) {
    host_.Set("/down", {503, ""});
    host_.Set("/after", {200, "ok"});
    int calls = 0;
    std::string after;
    // Three retries follow the first attempt: 1 + 3 = 4 hits. The request queued behind it has to
    // wait for all four, then still runs.
    D().DownloadContent(host_.Url("/down"), 0, 3, [&](const std::string&) { ++calls; });
    D().DownloadContent(host_.Url("/after"), 0, 3, [&](const std::string& t) { after = t; });
    ASSERT_TRUE(Pump([&] { return Idle(); }));
    EXPECT_EQ(host_.Hits("/down"), 4) << "three retries: four attempts back to back";
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(after, "ok");

    // An unreachable host: the same four attempts, and the queue is empty after them.
    const std::string unreachable = Unreachable("/w");
    // No host is there to count hits, so the downloader's own counter is used. It also holds the
    // attempts made above, hence the difference.
    const int before = D().attempts();
    D().DownloadContent(unreachable, 0, 3, [&](const std::string&) { ++calls; });
    ASSERT_TRUE(Pump([&] { return Idle(); }));
    EXPECT_EQ(D().attempts() - before, 4);
    EXPECT_EQ(calls, 0);
}

TEST_F(Downloader, ForeignAddressesAndRedirectsToThemAreRefusedAndLogged) {
    // A second host that is never put on the allow-list. It does serve the file, so only the
    // downloader's refusal keeps it at zero hits.
    nettest::LoopbackHost foreign;
    ASSERT_TRUE(foreign.Start());
    foreign.Set("/conf.json", {200, "{}"});
    // The first address is allowed and only its target is foreign, so the allow-list has to be
    // applied again to the redirect.
    host_.SetRedirect("/moved", foreign.Url("/conf.json"));
    host_.Set("/next", {200, "next body"});
    struct Case {
        const char* name;
        std::string url;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"foreign address", foreign.Url("/conf.json"), "refused: host not on the allow-list"},
        {"cross-host redirect", host_.Url("/moved"), "refused: host not on the allow-list"},
        {"credentials", "http://user@" + host_.Url("/next").substr(7), "refused: not a plain address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        int calls = 0;
        std::vector<std::string> next;
        D().DownloadContent(c.url, 0, 0, [&](const std::string&) { ++calls; });
        // A refusal must free the queue just as a network fault does, so a good request follows
        // here as well.
        D().DownloadContent(host_.Url("/next"), 0, 0, [&](const std::string& text) { next.push_back(text); });
        ASSERT_TRUE(Pump([&] { return Idle(); }));
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(next, std::vector<std::string>{"next body"});
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        EXPECT_EQ(foreign.TotalHits(), 0) << "the foreign host is never asked";
    }
    foreign.Stop();
}

TEST_F(Downloader, AThrowingRequesterStopsNeitherTheOthersNorTheQueue) {
    host_.Set("/a", {200, "A"});
    host_.Set("/b", {200, "B"});
    std::vector<std::string> calls;
    // The throwing requester is first in line: the next one shares its address, and the third
    // waits behind it in the queue. Both must still be called.
    D().DownloadContent(host_.Url("/a"), 0, 0, [](const std::string&) { throw std::runtime_error("bad requester"); });
    D().DownloadContent(host_.Url("/a"), 0, 0, [&](const std::string& t) { calls.push_back(t); });
    D().DownloadContent(host_.Url("/b"), 0, 0, [&](const std::string& t) { calls.push_back(t); });
    // Requesters are called inside Pump, so capturing from here on catches the exception's text.
    engine::LogCapture log;
    ASSERT_TRUE(Pump([&] { return Idle(); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(log.Contains("bad requester"));
}

TEST_F(Downloader, FilesAreStoredUnderTheMd5OfTheAddressAndReadWithoutNetwork) {
    // The length is given because the body contains a zero byte, at which a plain literal would
    // end: 8 bytes before it, the zero itself and 5 after it make 14.
    const std::string body("\x89PNG\r\n\x1a\n\0bytes", 14);
    host_.Set("/icon.png", {200, body});
    // The query is part of the address that is hashed, so another v= value would be stored as a
    // separate file. The host finds the route without it.
    const std::string url = host_.Url("/icon.png?v=2");
    // An address that has not been stored gives an empty path, not an error.
    EXPECT_EQ(D().GetCachedAssetFilePath(url), "");
    std::string got;
    D().DownloadFile(url, 0.2f, 1, [&](const std::string& path) { got = path; });
    ASSERT_TRUE(Pump([&] { return !got.empty(); }));
    EXPECT_EQ(got, dir_.string() + "/" + QuorlySDK::QuorlyUtils::Md5Sum(url));
    EXPECT_EQ(ReadFile(got), body);

    // A new download overwrites the file; the host gone, the cache still answers.
    host_.Set("/icon.png", {200, "v2"});
    // The Pump below waits for a non-empty path. Without clearing it would end at once on the
    // first download's path, and the old body would be read.
    got.clear();
    D().DownloadFile(url, 0.2f, 1, [&](const std::string& path) { got = path; });
    ASSERT_TRUE(Pump([&] { return !got.empty(); }));
    EXPECT_EQ(ReadFile(got), "v2");
    host_.Stop();
    // Taken after the host has stopped. An unchanged count shows that the cache lookups did not
    // even try a request.
    const int sent = D().attempts();
    EXPECT_TRUE(D().IsAssetCached(url));
    EXPECT_EQ(ReadFile(D().GetCachedAssetFilePath(url)), "v2");
    EXPECT_EQ(D().attempts(), sent);
    // No partial file may remain beside the finished one.
    EXPECT_FALSE(sdktest::fs::exists(got + ".part"));
}

}  // namespace
