// The ad side's configuration on the frame clock: the option strings and what is read
// from them, provider ids, priorities and the choice by weight, load retries, the
// watchdog's override, the notification and share readers, and the offered operations.
#include "tests/services/AdsFixture.h"

namespace adstest {
namespace {

TEST_F(AdsTest, OptionStringsAndWhatTheConfigurationReadsFromThem) {
    using Opts = AdConfig::Opts;
    // A piece counts only if it splits at "=" into exactly two parts. The empty piece, "admob==1"
    // and "x" are dropped, while "=v" and "k=" stay with one side empty.
    EXPECT_EQ(AdConfig::ParserParams("admob=1;;fb=1;admob==1;x;=v;k="),
              (Opts{{"admob", "1"}, {"fb", "1"}, {"", "v"}, {"k", ""}}));
    EXPECT_TRUE(AdConfig::ParserParams("").empty());

    struct Case {
        const char* name;
        Values remote;
        bool ready;
        std::vector<std::string> providers;
        int interval, cap;
        bool banner;
    };
    // Being ready depends on ad_provider having a value, not on a provider being switched on:
    // "admob=0" is ready with an empty list. Without that value the other options are still read,
    // as banner_on shows. The defaults 3 and 100 stand in for unreadable numbers, whereas a
    // full_opts_extra that is absent altogether leaves both at 0.
    const std::vector<Case> cases = {
        {"order kept, off left out", {{"ad_provider", "admob=1;fb=0;fb2=1"}}, true, {"admob", "fb2"}, 0, 0, false},
        {"no name on", {{"ad_provider", "admob=0"}}, true, {}, 0, 0, false},
        {"no provider value", {{"ad_opts", "banner_on=1"}}, false, {}, 0, 0, true},
        {"numbers that are not",
         {{"ad_provider", "admob=1"}, {"full_opts_extra", "times=abc;video_cap="}},
         true,
         {"admob"},
         3,
         100,
         false},
        {"only 1 switches on",
         {{"ad_provider", "admob=1"}, {"ad_opts", "banner_on=true"}},
         true,
         {"admob"},
         0,
         0,
         false},
        {"bidding picks the _abid list",
         {{"bidding_opts", "admob=1"}, {"ad_provider", "admob=1"}, {"ad_provider_abid", "admobbid=1;fb=1"}},
         true,
         {"admobbid", "fb"},
         0,
         0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // AdConfig keeps class-wide state beside its fields, so a new object alone would not give
        // the row a fresh start.
        AdConfig::ResetShared();
        AdConfig conf;
        conf.remoteConfig = std::make_shared<TableRemote>(c.remote);
        AdConfig* announced = nullptr;
        // Registered under the fixture as owner so that RemoveOwner can take it off again. The
        // handler refers to a local of this row and must not outlive it.
        SdkMessenger::Bus().On<AdConfig*>(
            AdConfig::AD_CONFIG_INITED, [&](AdConfig* a) { announced = a; }, this);
        conf.OnAdConfigReady();
        SdkMessenger::Bus().RemoveOwner(this);
        EXPECT_EQ(announced, &conf) << "announced also when not ready";
        EXPECT_EQ(conf.isInit, c.ready);
        EXPECT_EQ(conf.providers, c.providers);
        EXPECT_EQ(conf.showInterval, c.interval);
        EXPECT_EQ(conf.showVideoTimes, c.cap);
        EXPECT_EQ(conf.showBanner, c.banner);
    }
}

TEST_F(AdsTest, ProviderIdsAndPrioritiesFromTheConfiguration) {
    AdConfig conf;
    conf.remoteConfig = std::make_shared<TableRemote>(Values{
        {"banner_opts", "admob_b=abc;admob2_b=-5"},
        {"full_opts", "admob_f=3;admob_f=7"},
        {"full_opts_abid", "admob_f=9"},
        {"admob_ids", "admob_b=;admob_f=unit-f;app_key=k;admob_f=unit-f2"},
    });
    AdAdmob admob;
    AdAdmob2 admob2;
    admob.Init(nullptr, &conf, true, nullptr);  // no callback: reports nothing, fails nothing
    admob2.Init(nullptr, &conf, true, nullptr);
    // "abc" is not a number and reads as 0, while -5 keeps its sign.
    EXPECT_EQ(admob.priorityBanner, 0);
    EXPECT_EQ(admob2.priorityBanner, -5);
    EXPECT_EQ(admob.priorityInterstitial, 7) << "the last pair wins";
    EXPECT_EQ(admob.idBanner, "") << "an empty value is skipped";
    EXPECT_EQ(admob.idInterstitail, "unit-f2");
    EXPECT_EQ(admob.appKey, "k");
    EXPECT_EQ(admob2.idInterstitail, "") << "own name, own ids";
    // The switch is shared by the whole class and is set only after the two Init calls above,
    // which had to read the plain lists. GetPriority now takes full_opts_abid, giving 9 in place
    // of 7.
    AdConfig::hasAdmobBidding = true;
    AdAdmob bidding;
    bidding.GetPriority(&conf);
    EXPECT_EQ(bidding.priorityInterstitial, 9);
}

TEST_F(AdsTest, ProviderChoiceByPriorityWeights) {
    struct Case {
        std::vector<int> weights;
        int r;
        int chosen;  // index, -1 for none
    };
    // Each weight owns a run of draws in list order: with 30 and 70, draws 0 to 29 pick the first
    // and 30 to 99 the second. A weight of 0 owns no draw, so with 0 and 5 even draw 0 goes to the
    // second.
    const std::vector<Case> cases = {
        {{30, 70}, 0, 0}, {{30, 70}, 29, 0}, {{30, 70}, 30, 1}, {{30, 70}, 99, 1},
        {{0, 5}, 0, 1},   {{0, 5}, 4, 1},    {{0, 0}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.weights[0]) + "/" + std::to_string(c.weights[1]) + " r=" + std::to_string(c.r));
        Sdk().adList.clear();
        for (std::size_t i = 0; i < c.weights.size(); ++i)
            Sdk().adList.push_back(std::make_shared<StubAd>("p" + std::to_string(i), c.weights[i], 0));
        int total = -1;
        // The first argument true selects the video weights, the only ones these stubs carry. The
        // function takes the place of the random draw and reports the total it was offered.
        AdBase* chosen = Sdk().ChooseProvider(true, [&](int t) {
            total = t;
            return c.r;
        });
        EXPECT_EQ(chosen, c.chosen < 0 ? nullptr : Sdk().adList[c.chosen].get());
        // With all weights 0 there is no choice to make, and the row does not say whether a draw
        // is asked for.
        if (c.chosen >= 0) {
            EXPECT_EQ(total, c.weights[0] + c.weights[1]);
        }
    }
    // With every weight 0 the show is refused and cancelled.
    StartAds();
    // StartAds fills the list with the configured providers, so the stubs can only be put in after
    // it.
    Sdk().adList.clear();
    Sdk().adList.push_back(std::make_shared<StubAd>("p0", 0, 0));
    Sdk().adList.push_back(std::make_shared<StubAd>("p1", 0, 0));
    ShowVideo();
    EXPECT_EQ(cancels, 1);
    // The refused show must not leave its reward callback behind for a later one.
    EXPECT_FALSE(Sdk().rewardedVideoFinishCallback);
}

TEST_F(AdsTest, ProviderChoiceSumsLargePrioritiesWithoutOverflow) {
    constexpr int kMax = std::numeric_limits<int>::max();
    Sdk().adList.clear();
    Sdk().adList.push_back(std::make_shared<StubAd>("p0", kMax, kMax));
    Sdk().adList.push_back(std::make_shared<StubAd>("p1", kMax, kMax));
    std::int64_t total = 0;
    // The inner function keeps its own copy of r because it is used after drawAt has returned. The
    // total is written through to the test's variable.
    const auto drawAt = [&](std::int64_t r) {
        return [&total, r](std::int64_t t) {
            total = t;
            return r;
        };
    };
    EXPECT_EQ(Sdk().ChooseProvider(false, drawAt(0)), Sdk().adList[0].get());
    // The sum is 4294967294, which an int cannot hold, so the total and the draw are both 64 bits
    // wide.
    EXPECT_EQ(total, 2 * static_cast<std::int64_t>(kMax));
    // The first provider owns draws 0 to kMax - 1, so kMax is the first draw of the second
    // provider and 2 * kMax - 1 is its last.
    EXPECT_EQ(Sdk().ChooseProvider(false, drawAt(kMax)), Sdk().adList[1].get());
    EXPECT_EQ(Sdk().ChooseProvider(true, drawAt(2 * static_cast<std::int64_t>(kMax) - 1)), Sdk().adList[1].get());
    EXPECT_NE(Sdk().ChooseProvider(false), nullptr) << "the generator's own draw";
    // An interstitial is then shown.
    StartAds();
    Sdk().adList.clear();
    Sdk().adList.push_back(std::make_shared<StubAd>("p0", 0, kMax));
    Sdk().adList.push_back(std::make_shared<StubAd>("p1", 0, kMax));
    Sdk().ShowInterstitial();
    Frames(2);
    EXPECT_EQ(cancels, 0);
    // The draw is random here and either stub may win, so the events of both are added up.
    EXPECT_EQ(BusOf("p0").size() + BusOf("p1").size(), 1u);
}

TEST_F(AdsTest, LoadFailuresAreRetriedThreeTimesInARow) {
    // The scripts have to be in place before StartAds, which already makes the first load
    // requests.
    Net::A().Script(AdFormat::Interstitial).fill = false;
    Net::B().Script(AdFormat::Banner).fill = false;
    Values remote = BaseRemote();
    // These replace the base lists, leaving the banner weight to fb and the interstitial weight to
    // admob, the two formats scripted to fail.
    remote["banner_opts"] = "fb_b=5";
    remote["full_opts"] = "admob_f=5";
    StartAds(remote);
    auto count = [](const Net& n, AdFormat f) {
        int k = 0;
        for (const auto& r : n.requests()) k += r.format == f;
        return k;
    };
    // Three requests in all, the first one included.
    EXPECT_EQ(count(Net::A(), AdFormat::Interstitial), 3);
    EXPECT_EQ(count(Net::B(), AdFormat::Banner), 3);
    EXPECT_EQ(Sdk().adList[0]->interstitialFailedTimes, 3);
    // Afterwards each loaded test of network A starts exactly one new load.
    EXPECT_FALSE(Sdk().adList[0]->IsInterstitalLoaded());
    EXPECT_EQ(count(Net::A(), AdFormat::Interstitial), 4);
}

TEST_F(AdsTest, AWatchdogInTheBadStateStartsNoAdsForTheRun) {
    // The fixture presets the good state, so the flag is turned before StartAds, where it takes
    // effect.
    WatchDog::Instance().isDog = true;
    StartAds();
    EXPECT_FALSE(Sdk().isAdInited);
    EXPECT_TRUE(Sdk().adList.empty());
    EXPECT_TRUE(Net::A().requests().empty());
    int calls = 0;
    // The callback still runs, so the game goes on after an occasion without an ad.
    InterstitalController::Instance().Wait([&] { ++calls; });
    EXPECT_EQ(calls, 1) << "every interstitial occasion calls back at once";
}

TEST_F(AdsTest, NotificationIpFilterAndShareReaders) {
    using List = std::optional<std::vector<int>>;
    // The optional tells two outcomes apart: the defaults when no list applies, and nothing at all
    // when a list is given but cannot be read.
    const List defaults = std::vector<int>{24, 72, 120, 360, 480, 600};
    EXPECT_EQ(Sdk().GetNotificationContent(), defaults) << "no configuration";
    EXPECT_TRUE(Sdk().IsFilterIp());
    EXPECT_EQ(Sdk().GetCheckUrl(), "");
    const std::string share = SdkSettings::Instance().Text("links/shareDefault");
    EXPECT_FALSE(share.empty());
    EXPECT_EQ(Sdk().GetFbShareUrl(), share);
    struct Case {
        const char* notification;
        List list;
        const char* ipFilter;
        bool filter;
        const char* check;
        const char* fbShare;
        std::string shareUrl;
    };
    // In the notification value a timespan counts only after exe=1, so "timespan=1,2;exe=1" falls
    // back to the defaults, and a later exe=0 does not take an accepted list back. For the filter
    // the first exe decides, so "exe=1;exe=0" is true. For the share address the last url wins,
    // and an empty one is returned as it is instead of the default.
    const std::vector<Case> cases = {
        {"", defaults, "", true, "", "", share},
        {"timespan=1,2;exe=1", defaults, "check=http://c.invalid/ip", true, "http://c.invalid/ip", "url=a", "a"},
        {"exe=1;timespan=1,2", std::vector<int>{1, 2}, "exe=0", false, "", "url=a;url=b", "b"},
        {"exe=1;timespan=1,2;exe=0;timespan=3", std::vector<int>{1, 2}, "exe=1;exe=0", true, "", "x=1", share},
        {"exe=1;timespan=1,x", std::nullopt, "exe=2", false, "", "url=", ""},
        {"exe=1;timespan=", std::nullopt, "", true, "", "", share},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notification);
        // The readers look up the remote values directly, so the row needs no OnAdConfigReady
        // call.
        Sdk().adConfig = std::make_unique<AdConfig>();
        Sdk().adConfig->remoteConfig = std::make_shared<TableRemote>(
            Values{{"notification", c.notification}, {"ip_filter", c.ipFilter}, {"fb_share", c.fbShare}});
        EXPECT_EQ(Sdk().GetNotificationContent(), c.list);
        EXPECT_EQ(Sdk().IsFilterIp(), c.filter);
        EXPECT_EQ(Sdk().GetCheckUrl(), c.check);
        EXPECT_EQ(Sdk().GetFbShareUrl(), c.shareUrl);
    }
    // Leaves the shared AdSdk without the last row's configuration.
    Sdk().adConfig.reset();
}

TEST_F(AdsTest, TheOfferedOperationsReadTheirState) {
    StartAds();
    EXPECT_FALSE(Sdk().IsShowingQuitDialog());
    EXPECT_FALSE(Sdk().IsShowingMoreDialog());
    Sdk().SetUIMoreState(true);
    EXPECT_TRUE(Sdk().IsShowingMoreDialog());
    EXPECT_FALSE(Sdk().IsShowRewardBoard()) << "\"own\" is not enabled";
    std::vector<std::string> opened;
    // Takes the place of the platform's opener, so no page is opened. It refers to a local list,
    // and the fixture's TearDown removes it.
    engine::Native::SetUrlOpener([&](const std::string& u) {
        opened.push_back(u);
        return true;
    });
    // ShowRate builds the store address from this setting, so it has to be applied first.
    SdkSettings::Instance().Apply({{"applicationId", "com.marlune.solitaire"}});
    Sdk().ShowRate();
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.marlune.solitaire"});
    // The capture has to exist before DebugFunction runs in order to receive its lines.
    engine::LogCapture log;
    Sdk().DebugFunction();
    EXPECT_TRUE(log.Contains("admob banner")) << log.Text();
    EXPECT_TRUE(log.Contains("fb banner"));
}

}  // namespace
}  // namespace adstest
