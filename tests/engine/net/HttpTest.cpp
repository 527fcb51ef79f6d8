// Addresses the client takes apart (and the ones it refuses), the rule that an answer
// reaches its caller only on the main thread, at a frame's resume step, and https that
// refuses a server whose certificate no trusted root vouches for.
#include "engine/net/Http.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include <unistd.h>

#include "engine/platform/Log.h"
#include "engine/routine/Scheduler.h"
#include "tests/support/LoopbackHost.h"
#include "tests/support/SelfSignedCert.h"

namespace {

using engine::Http;

TEST(Http, ParsesHttpAndHttpsAddressesAndRefusesTheRest) {
    struct Case {
        const char* url;
        bool ok;
        const char* scheme = "";
        const char* host = "";
        int port = 0;
        const char* target = "";
    };
    // A port left out becomes the scheme's own, 443 or 80. The scheme is lowered, the brackets of
    // an IPv6 host are taken off, the fragment is dropped, and a query without a path gets a
    // slash, so "?x=1#frag" becomes "/?x=1". Ports 0 and 70000 fall outside 1 to 65535 and refuse
    // the whole address.
    const Case cases[] = {
        {"http://127.0.0.1:8080/watch/cat.php?req=a&t=1", true, "http", "127.0.0.1", 8080, "/watch/cat.php?req=a&t=1"},
        {"HTTPS://cdn.example.invalid", true, "https", "cdn.example.invalid", 443, "/"},
        {"http://host?x=1#frag", true, "http", "host", 80, "/?x=1"},
        {"http://[::1]:99/p", true, "http", "::1", 99, "/p"},
        {"file:///etc/passwd", false},
        {"ftp://host/x", false},
        {"http://user:pw@host/x", false},
        {"http://host:0/", false},
        {"http://host:70000/", false},
        {"http://host:8a/", false},
        {"http:///path", false},
        {"http://host/a b", false},
        {"no address", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto u = Http::ParseUrl(c.url);
        // A mismatch ends the test here, so the lines below read the result only when it holds a
        // value.
        ASSERT_EQ(u.has_value(), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(u->scheme, c.scheme);
        EXPECT_EQ(u->host, c.host);
        EXPECT_EQ(u->port, c.port);
        EXPECT_EQ(u->target, c.target);
    }
}

TEST(Http, AnswersArriveOnTheMainThreadAtTheResumeStep) {
    // The scheduler is static state shared by the tests, so each test that sends requests resets
    // it first.
    engine::Scheduler::Reset();
    nettest::LoopbackHost host;
    ASSERT_TRUE(host.Start());
    host.Set("/t", {200, "hello"});
    const auto main = std::this_thread::get_id();
    std::vector<engine::HttpResponse> got;
    // The callback writes to a plain vector without a lock, which is sound only because answers
    // are delivered on the main thread.
    auto keep = [&](engine::HttpResponse r) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        got.push_back(std::move(r));
    };
    Http::Get(host.Url("/t"), keep);
    // A refused address is reported through the same callback and at the same step as a real
    // answer, not from inside Get. That is why the list is still empty after the wait.
    Http::Get("gopher://127.0.0.1/", keep);
    // Waiting finishes the requests but delivers nothing; ResumeUpdate then runs the callbacks.
    // The tests below use the same pair of calls in this order.
    Http::WaitIdle();
    EXPECT_TRUE(got.empty()) << "nothing is delivered outside the frame's resume step";
    engine::Scheduler::ResumeUpdate();
    ASSERT_EQ(got.size(), 2u);
    // Answers come in the order of the requests, so index 0 is the loopback host and index 1 the
    // refused address.
    EXPECT_TRUE(got[0].ok);
    EXPECT_EQ(got[0].status, 200);
    EXPECT_EQ(got[0].body, "hello");
    EXPECT_FALSE(got[1].ok);
    EXPECT_EQ(got[1].error, "unsupported address");
}

TEST(Http, HttpsRefusesAnUntrustedCertificate) {
    engine::Scheduler::Reset();
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("http-tls-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
    // The certificate is signed with its own key, so it leads to no root the client trusts.
    ASSERT_TRUE(nettest::WriteSelfSignedCert(cert, key));
    nettest::LoopbackHost host;
    ASSERT_TRUE(host.Start(cert, key));
    host.Set("/t", {200, "secret answer"});
    std::vector<engine::HttpResponse> got;
    Http::Get(host.Url("/t"), [&](engine::HttpResponse r) { got.push_back(std::move(r)); });
    Http::WaitIdle();
    engine::Scheduler::ResumeUpdate();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0].ok);
    EXPECT_EQ(got[0].body, "");
    // The error text must name the verification, which tells this refusal apart from a host that
    // could not be reached.
    EXPECT_NE(got[0].error.find("verification"), std::string::npos) << got[0].error;
    // The host counts the requests it gets for a path; none here means the connection was given up
    // before the request went out.
    EXPECT_EQ(host.Hits("/t"), 0) << "no request is sent to an unverified server";
    host.Stop();
    fs::remove_all(dir);
}

TEST(Http, RedirectsAreFollowedOnlyWithinTheRequestsAllowList) {
    engine::Scheduler::Reset();
    // Both hosts run on this machine, so only the port tells them apart for the allow-list.
    nettest::LoopbackHost host, other;
    ASSERT_TRUE(host.Start());
    ASSERT_TRUE(other.Start());
    host.SetRedirect("/here", "/final");
    host.Set("/final", {200, "same host"});
    host.SetRedirect("/away", other.Url("/theirs"));
    host.SetRedirect("/loop", "/loop");
    // This target carries a user name, a form that is refused whatever the list holds.
    host.SetRedirect("/odd", "http://user@127.0.0.1:1/x");
    other.Set("/theirs", {200, "foreign"});
    struct Case {
        const char* path;
        bool listsOther;  // the request's allow-list holds the other host
        bool ok;
        const char* body;
        const char* logged;
    };
    // The two "/away" rows differ only in the list, so the list alone decides between refusal and
    // the foreign answer. "/odd" is refused although the other host is listed, because the form of
    // the address is checked too. "/loop" points at itself and ends at the limit on redirects.
    const Case cases[] = {
        {"/here", false, true, "same host", ""},
        {"/away", false, false, "", "refused: host not on the allow-list"},
        {"/away", true, true, "foreign", ""},
        {"/loop", false, false, "", "more than 5 redirects"},
        {"/odd", true, false, "", "refused: not a plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.listsOther ? " listed" : ""));
        // The caller gets the same short error for every refusal; the reason goes to the log. The
        // capture is made anew for each row, so a row sees only its own lines.
        engine::LogCapture log;
        // The count keeps growing over the rows: the listed "/away" row raises it to 1. The later
        // rows must therefore compare with the value from before their own request, not with 0.
        const int before = other.Hits("/theirs");
        engine::UrlAllowList list = engine::UrlAllowList::SameOrigin(host.Url("/"));
        if (c.listsOther) list.Add({"http", "127.0.0.1", other.port()});
        std::vector<engine::HttpResponse> got;
        Http::Get(host.Url(c.path), Http::Limits(), list, [&](engine::HttpResponse r) { got.push_back(std::move(r)); });
        Http::WaitIdle();
        engine::Scheduler::ResumeUpdate();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].ok, c.ok) << got[0].error;
        EXPECT_EQ(got[0].body, c.body);
        if (!c.ok) {
            EXPECT_EQ(got[0].error, "redirect refused");
            EXPECT_EQ(other.Hits("/theirs"), before) << "the refused host is never asked";
        }
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        }
    }
    // Without a list of its own a request stays on its first host.
    std::vector<engine::HttpResponse> got;
    Http::Get(host.Url("/away"), [&](engine::HttpResponse r) { got.push_back(std::move(r)); });
    Http::WaitIdle();
    engine::Scheduler::ResumeUpdate();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].error, "redirect refused");
    // The single hit comes from the listed row of the table. Another row that reaches this path
    // would change the number.
    EXPECT_EQ(other.Hits("/theirs"), 1);
}

TEST(Http, ARedirectNeverStepsDownToHttpOrLeavesItsList) {
    // Host a is listed for http as well as https, so the step down to http is refused by its own
    // rule and not for want of an entry.
    const engine::UrlAllowList list(
        {{"https", "a.example.invalid"}, {"http", "a.example.invalid"}, {"https", "b.example.invalid"}});
    struct Case {
        const char* from;
        const char* location;
        const char* to;  // "" refused
        const char* why;
    };
    // The third row goes from http up to https and passes; only the way down is closed.
    // "//c.example.invalid/x" takes its scheme from the address it came from, then fails on its
    // host.
    const Case cases[] = {
        {"https://a.example.invalid/x", "/y?q=1", "https://a.example.invalid/y?q=1", ""},
        {"https://a.example.invalid/x", "https://b.example.invalid/z", "https://b.example.invalid/z", ""},
        {"http://a.example.invalid/x", "https://a.example.invalid/x", "https://a.example.invalid/x", ""},
        {"https://a.example.invalid/x", "http://a.example.invalid/x", "", "https to http"},
        {"https://a.example.invalid/x", "//c.example.invalid/x", "", "host not on the allow-list"},
        {"https://a.example.invalid/x", "ftp://a.example.invalid/x", "", "not a plain http(s) address"},
        {"https://a.example.invalid/x", "https://b.example.invalid\\@a.example.invalid/", "", "not a plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        std::string why;
        // Works on addresses alone, so no host needs to run for these cases.
        const auto to = Http::RedirectTarget(c.from, c.location, list, &why);
        EXPECT_EQ(to.value_or(""), c.to);
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

TEST(Http, InvalidHostsAreNeverLookedUpAndAQuitAbandonsWhatIsPending) {
    engine::Scheduler::Reset();
    std::vector<engine::HttpResponse> got;
    Http::Get("https://assets.marlune-solitaire.invalid/x",
              [&](engine::HttpResponse r) { got.push_back(std::move(r)); });
    Http::WaitIdle();
    engine::Scheduler::ResumeUpdate();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].error, "unresolvable host");

    nettest::LoopbackHost host;
    ASSERT_TRUE(host.Start());
    host.Set("/never", {200, "", nettest::Fault::Silent});
    host.Set("/t", {200, "again"});
    int calls = 0;
    // The silent request goes first and the second waits behind it. The loop below holds until the
    // host has seen the first, so Shutdown meets one request under way and one not yet sent.
    Http::Get(host.Url("/never"), [&](const engine::HttpResponse&) { ++calls; });
    Http::Get(host.Url("/t"), [&](const engine::HttpResponse&) { ++calls; });
    while (host.Hits("/never") == 0) std::this_thread::yield();
    Http::Shutdown();  // returns without waiting for the silent host
    EXPECT_EQ(Http::Pending(), 0);
    // Gives any answer still queued its chance to be delivered. The callbacks refer to locals of
    // this test, so a late one would touch them.
    engine::Scheduler::ResumeUpdate();
    EXPECT_EQ(calls, 0) << "abandoned requests complete nothing";
    EXPECT_EQ(host.Hits("/t"), 0);
    // Requests after it run on a fresh worker.
    std::string body;
    Http::Get(host.Url("/t"), [&](const engine::HttpResponse& r) { body = r.body; });
    Http::WaitIdle();
    engine::Scheduler::ResumeUpdate();
    EXPECT_EQ(body, "again");
    // Checked again after a full round of delivery, so the abandoned requests do not come back
    // with the new one.
    EXPECT_EQ(calls, 0);
    host.Stop();
}

}  // namespace
