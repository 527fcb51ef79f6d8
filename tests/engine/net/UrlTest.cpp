// The one address check behind every allow-list: the forms that readers split
// differently (credentials, escapes, backslashes, odd ports, trailing dots, raw
// international names) never pass, case does not matter, and a port must be the
// scheme's own unless the entry names it.
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace {

using engine::Url;
using engine::UrlAllowList;

TEST(UrlAllowList, RefusesHostileFormsAndMatchesSchemeHostAndPort) {
    const UrlAllowList list({{"https", "assets.example.invalid"}, {"http", "127.0.0.1", 8080}, {"market", "details"}});
    const std::pair<const char*, bool> cases[] = {
        {"https://assets.example.invalid/p/icon.png?x=1", true},
        {"HTTPS://Assets.EXAMPLE.invalid/icon.png", true},        // scheme and host without case
        {"https://assets.example.invalid:443/icon.png", true},    // the scheme's own port written out
        {"https://assets.example.invalid:8443/icon.png", false},  // another port
        {"https://assets.example.invalid:/icon.png", false},      // an empty port
        {"https://assets.example.invalid:99999/", false},
        {"http://assets.example.invalid/icon.png", false},   // another scheme
        {"https://user:pw@assets.example.invalid/", false},  // credentials
        {"https://assets.example.invalid@evil.example/", false},
        {"https://@assets.example.invalid/", false},
        {"https://evil.example\\@assets.example.invalid/", false},  // backslash
        {"https://assets.example.invalid\\evil/", false},
        {"https://%61ssets.example.invalid/", false},  // percent-encoded host
        {"https://assets%2eexample.invalid/", false},
        {"https://assets.example.invalid./", false},  // trailing dot
        {"https://assets..example.invalid/", false},
        {"https://assets.example.invalid.evil.example/", false},
        {"https://evil.example/assets.example.invalid", false},
        {"https://evil.example#@assets.example.invalid", false},
        {"https://ässets.example.invalid/", false},         // a raw international name
        {"https://xn--ssets-gra.example.invalid/", false},  // its ASCII form is another host
        {"https://assets.example.invalid/a b", false},
        {"https://assets.example.invalid/\x01", false},
        {"//assets.example.invalid/icon.png", false},  // no scheme
        {"https:assets.example.invalid", false},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.0.0.1/x", false},  // the entry's port only
        {"http://127.1:8080/x", false},
        {"http://0x7f.0.0.1:8080/x", false},
        {"market://details?id=com.example.app", true},
        {"market://search?q=x", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) EXPECT_EQ(list.Allows(url), allowed) << url;
}

TEST(UrlAllowList, ParsesTargetsAndResolvesRedirectLocations) {
    auto u = Url::Parse("http://[::1]:99/p?q=1#frag");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->host, "::1");
    EXPECT_EQ(u->port, 99);
    EXPECT_EQ(u->target, "/p?q=1");
    u = Url::Parse("http://host?x=1");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->target, "/?x=1");
    EXPECT_EQ(u->EffectivePort(), 80);

    EXPECT_EQ(Url::Resolve("http://a.invalid/x/y", "/z?q").value_or(""), "http://a.invalid/z?q");
    EXPECT_EQ(Url::Resolve("http://a.invalid/x/y", "w").value_or(""), "http://a.invalid/x/w");
    EXPECT_EQ(Url::Resolve("http://a.invalid/x", "https://b.invalid/").value_or(""), "https://b.invalid/");
    EXPECT_EQ(Url::Resolve("http://a.invalid/x", "//b.invalid/p").value_or(""), "http://b.invalid/p");
    EXPECT_FALSE(Url::Resolve("http://a.invalid/x", "http://b.invalid\\@a.invalid/"));

    const UrlAllowList same = UrlAllowList::SameOrigin("http://127.0.0.1:4000/a");
    EXPECT_TRUE(same.Allows("http://127.0.0.1:4000/b"));
    EXPECT_FALSE(same.Allows("http://127.0.0.1:4001/b"));
    EXPECT_FALSE(same.Allows("https://127.0.0.1:4000/b"));
}

}  // namespace
