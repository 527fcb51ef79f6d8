// Interstitials, banners and what goes with them, on the frame clock: interstitial
// pacing and its waits, the offer on return from a pause, banners around hides and
// pauses, consent, redirects, and the analytics, revenue and notice rows of ad events.
#include "tests/services/AdsFixture.h"

namespace adstest {
namespace {

// The rows share one test body, so each restarts the fixture and then sends six waits through the
// same controller. The controller's count therefore carries on from one occasion to the next
// within a row and starts afresh for the next row.
TEST_F(AdsTest, InterstitialWaitsCallBackExactlyOnce) {
    struct Case {
        const char* name;
        // Null in either hook means the row changes nothing. The loop tests both before calling,
        // because calling an empty std::function throws.
        std::function<void(Values&)> remote;
        std::function<void()> before;
        std::vector<int> shownOn;  // the occasions (1..6) that put an interstitial on screen
    };
    const std::vector<Case> cases = {
        {"every third", nullptr, nullptr, {3, 6}},
        {"interval 0 never", [](Values& v) { v["full_opts_extra"] = "times=0"; }, nullptr, {}},
        {"interstitials off", [](Values& v) { v["ad_opts"] = "full_on=0"; }, nullptr, {}},
        {"rating gate closed", [](Values& v) { v["app_opts"] = "ad_after_rate=1"; }, nullptr, {}},
        {"rating gate open once rated",
         [](Values& v) { v["app_opts"] = "ad_after_rate=1"; },
         [] { RateController::Instance().SetIsRated(true); },
         {3, 6}},
        {"watchdog bad", nullptr, [] { WatchDog::Instance().isDog = true; }, {}},
        {"no fill",
         nullptr,
         [] {
             // This hook runs after StartAds, so it can only affect later requests. The first load
             // of this row is governed by the name check in the loop.
             Net::A().Script(AdFormat::Interstitial).fill = false;
             Net::A().Script(AdFormat::Interstitial).failures = 0;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has already called SetUp once and will call TearDown once more at the end.
        // Starting each row with TearDown and then SetUp keeps the calls paired, the first row
        // included.
        TearDown();
        SetUp();
        Values remote = BaseRemote();
        if (c.remote) c.remote(remote);
        // Loading begins inside StartAds, so the missing fill has to be scripted before it. The
        // row is found by its text: renaming "no fill" in the table without changing it here would
        // let the first ad load.
        if (std::string(c.name) == "no fill") Net::A().Script(AdFormat::Interstitial).fill = false;
        StartAds(remote);
        if (c.before) c.before();
        InterstitalController& ic = InterstitalController::Instance();
        for (int occasion = 1; occasion <= 6; ++occasion) {
            SCOPED_TRACE(occasion);
            // The callback captures this counter by reference, so the 400 frames at the end of the
            // round must run while it is in scope.
            int calls = 0;
            ic.Wait([&] { ++calls; });
            // In the first row, occasions 3 and 6 are in the list and go through the ad on screen.
            // Occasions 1, 2, 4 and 5 must call back inside Wait itself, before any frame runs.
            const bool shows = std::find(c.shownOn.begin(), c.shownOn.end(), occasion) != c.shownOn.end();
            if (!shows) {
                EXPECT_EQ(calls, 1) << "refused: called back in the same step";
            } else {
                EXPECT_EQ(calls, 0);
                Frames(3);
                ASSERT_NE(Net::Showing(), nullptr);
                // With the 3 frames before, 63 frames have passed. The 5-second timer ends between
                // frames 293 and 313, as the next test shows, so a call here could not come from
                // it.
                Frames(60);
                EXPECT_EQ(calls, 0) << "the cancel timer waits 5 s";
                Net::PressClose();
                Frames(8);  // the close's event, then the next 0.1 s poll
                EXPECT_EQ(calls, 1);
            }
            Frames(400);  // no late second call (the 5-second timer included)
            EXPECT_EQ(calls, 1);
        }
        // A refused wait raises the count just as a shown one does, so the total is 6 even in the
        // rows that show nothing. If refusals were not counted, the first row would never reach
        // its third occasion.
        EXPECT_EQ(ic.times, 6) << "every occasion counts";
        EXPECT_EQ(ic.adsShown, static_cast<int>(c.shownOn.size())) << "only ads on screen count as watched";
    }
}

// PressClose is never called here, so the callback has to come from one of the two other ways a
// wait can end.
TEST_F(AdsTest, InterstitialWaitEndsOnTheTimerOrOnReturnWhenTheAdNeverCloses) {
    for (bool resume : {false, true}) {
        SCOPED_TRACE(resume ? "return from the background" : "5-second timer");
        TearDown();
        SetUp();
        Values remote = BaseRemote();
        // An interval of 1 makes the first occasion due, so a single Wait puts the ad on screen.
        remote["full_opts_extra"] = "times=1";
        StartAds(remote);
        int calls = 0;
        InterstitalController::Instance().Wait([&] { ++calls; });
        Frames(3);
        ASSERT_NE(Net::Showing(), nullptr);
        if (resume) {
            // Pause and resume follow each other with no frame between them. The call must come
            // within 8 frames, long before the timer could account for it.
            AdInit::OnApplicationPause(true);
            AdInit::OnApplicationPause(false);
            Frames(8);
            EXPECT_EQ(calls, 1);
        } else {
            // These bounds bracket the 5-second timer: 3 + 290 = 293 frames are too few and 313
            // are enough, which fits 300 frames at 60 a second.
            Frames(290);
            EXPECT_EQ(calls, 0);
            Frames(20);
            EXPECT_EQ(calls, 1);
        }
        // In the return round this runs past the moment the timer would have ended, so a timer
        // left running after the resume would show up as a second call.
        Frames(400);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(AdsTest, ReturnFromAPauseOffersAnAdAfterTheConfiguredMinutes) {
    struct Case {
        int resumeVideo;
        int awaySeconds;
        // Kept apart from what is shown: one field is checked against the bus message, the other
        // against the screen.
        bool offered;
        const char* shown;  // what goes on screen: "interstitial", "video" or nothing
    };
    // The video rows fix the limit to the second: 599 s away is too short and 600 s is enough. The
    // interstitial rows only place it above 594 s and at or below 600 s.
    const std::vector<Case> cases = {
        {0, 600, true, "interstitial"}, {0, 594, false, nullptr}, {1, 600, true, "video"}, {1, 599, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.resumeVideo) + " after " + std::to_string(c.awaySeconds) + " s");
        TearDown();
        SetUp();
        Values remote = BaseRemote();
        // video_menu=10 stands for ten minutes, the 600 s of the rows. rewardedvideo decides what
        // is offered: 1 gives the video, 0 the interstitial.
        remote["full_opts_extra"] = "times=3;video_menu=10;rewardedvideo=" + std::to_string(c.resumeVideo);
        StartAds(remote);
        int offers = 0;
        // Subscribing after StartAds keeps anything published during the start out of the count.
        SdkMessenger::Bus().On<int>(AdSdk::MESSAGE_ADSDK_OPEN_ADS_LOADED, [&](int) { ++offers; });
        AdInit::OnApplicationPause(true);
        // Only the calendar clock moves. No frame runs while the game is away, so nothing driven
        // by frames can bring about the offer.
        engine::CalendarClock::Advance(std::chrono::seconds(c.awaySeconds));
        AdInit::OnApplicationPause(false);
        Frames(3);
        EXPECT_EQ(offers, c.offered ? 1 : 0);
        const Net::OnScreen* s = Net::Showing();
        if (!c.shown) {
            EXPECT_EQ(s, nullptr);
        } else {
            // The check must stop the test on null, because the next line reads through the
            // pointer.
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->format, std::string(c.shown) == "video" ? AdFormat::Rewarded : AdFormat::Interstitial);
        }
    }
}

TEST_F(AdsTest, AnalyticsAttributionAndRevenueOfAdEvents) {
    GameController::Instance().mAdSituation = "result_btn";
    // The amount is in millionths of the currency unit: 1234 / 1,000,000 = 0.001234, the ad_value
    // expected below.
    Net::A().Script(AdFormat::Rewarded).paidMicros = 1234;
    Net::A().Script(AdFormat::Rewarded).currency = "EUR";
    // The video ends without PressClose: it runs 0.2 s, about 12 frames at 60 a second, so the 40
    // frames after ShowVideo cover the finish and its reports.
    Net::A().Script(AdFormat::Rewarded).closesItself = true;
    Net::A().Script(AdFormat::Rewarded).showSeconds = 0.2f;
    StartAds();
    ShowVideo();
    Frames(40);
    std::vector<const AnalyticsRecord*> ad;
    bool advalue = false;
    std::vector<std::string> attribution;
    std::string currency;
    for (const AnalyticsRecord& r : analytics->records) {
        // Pointers into the record list are kept, so no frame may run between this loop and the
        // checks: a new record could move the elements they point to.
        if (r.service == AnalyticsChannel::Main && (r.name == "ad_opened" || r.name == "ad_finished")) ad.push_back(&r);
        if (r.service == AnalyticsChannel::Main && r.name == "user_advalue") {
            advalue = true;
            EXPECT_FLOAT_EQ(r.properties.value("ad_value", 0.0f), 0.001234f);
            EXPECT_EQ(r.properties.value("ad_type", ""), "reward");
        }
        if (r.service == AnalyticsChannel::Attribution && r.kind == "event") {
            attribution.push_back(r.name);
            if (r.name == "ad_revenue") currency = r.properties.value("currency", "");
        }
    }
    // An assertion rather than an expectation, because ad[2] is read below. Network A gives two
    // opened notices for one video, hence 2 + 1 records.
    ASSERT_EQ(ad.size(), 3u) << "the mediation's and the network's opened, then the finish";
    for (const AnalyticsRecord* r : ad) {
        EXPECT_EQ(r->properties.value("ad_type", ""), "rewardedVideo");
        EXPECT_EQ(r->properties.value("ad_source", ""), "admob");
        EXPECT_EQ(r->properties.value("ad_situation", ""), "result_btn");
    }
    EXPECT_EQ(ad[2]->name, "ad_finished");
    EXPECT_TRUE(advalue);
    // The whole list is compared, so an extra attribution event, a missing one or a changed order
    // fails the test.
    EXPECT_EQ(attribution, (std::vector<std::string>{"ad_revenue", "af_all_ad_view", "af_admob_ad_view"}));
    EXPECT_EQ(currency, "EUR") << "the paid notice's currency";
}

TEST_F(AdsTest, ForcedRedirectOpensOnlyAllowedAddresses) {
    // The market entry names a scheme alone, while the https entry also limits the host. An
    // address has to satisfy a single entry completely.
    const nlohmann::json allow =
        nlohmann::json::parse(R"([{"scheme": "market"}, {"scheme": "https", "hosts": ["play.example.org"]}])");
    struct Case {
        const char* url;
        bool opened;
    };
    const std::vector<Case> cases = {{"https%3A%2F%2Fplay.example.org%2Fapp", true},
                                     {"https%3A%2F%2Fevil.example.org%2F", false},
                                     {"http%3A%2F%2Fplay.example.org%2F", false},
                                     {"https%3A%2F%2Fplay.example.org%40evil.org%2F", false},
                                     {"file%3A%2F%2F%2Fetc%2Fpasswd", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        TearDown();
        SetUp();
        // The redirect is decided during StartAds, so both the allow-list and the opener have to
        // be in place before it.
        SdkSettings::Instance().Apply({{"redirectAllowList", allow}});
        std::vector<std::string> opened;
        engine::Native::SetUrlOpener([&](const std::string& u) {
            opened.push_back(u);
            return true;
        });
        Values remote = BaseRemote();
        remote["app_opts"] = std::string("force_redirect=1;redirect_url=") + c.url;
        StartAds(remote);
        // Counting the calls also catches an allowed address that is opened twice.
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u);
        EXPECT_FALSE(Sdk().adList.empty()) << "ads start either way";
    }
}

// The rows follow one rule: requests are non-personalised when the player is in the region and has
// not both answered and agreed.
TEST_F(AdsTest, AdsAreNonPersonalisedUntilThePlayerAnswersInTheConsentRegion) {
    struct Case {
        bool region;
        bool answered;
        // Only used when the row answers. In the second row it is true but never stored, so the
        // requests stay non-personalised.
        bool agree;
        bool nonPersonalised;
    };
    for (const Case& c : std::vector<Case>{{false, false, true, false},
                                           {true, false, true, true},
                                           {true, true, true, false},
                                           {true, true, false, true}}) {
        SCOPED_TRACE(std::to_string(c.region) + std::to_string(c.answered) + std::to_string(c.agree));
        TearDown();
        SetUp();
        // The region must be known before StartAds, which makes both the prompt and the first
        // requests.
        WatchDog::Instance().isTeu = c.region;
        int prompts = 0;
        // This replaces the dialog and answers inside the call, so the answer is already stored
        // when the requests checked below go out.
        DataGDPRConfirm::showPrompt = [&] {
            ++prompts;
            if (c.answered) {
                DataGDPRConfirm::Instance().SetGDPRFirstShow(false);
                DataGDPRConfirm::Instance().SetGDPRAgreeState(c.agree);
            }
        };
        StartAds();
        // The hook is static and refers to locals of this round, so it is cleared before they go
        // out of scope.
        DataGDPRConfirm::showPrompt = nullptr;
        EXPECT_EQ(prompts > 0, c.region) << "offered in the consent region once the watchdog answered";
        // Without this check an empty request list would let the loop below pass without testing
        // anything.
        ASSERT_FALSE(Net::A().requests().empty());
        for (const auto& r : Net::A().requests()) EXPECT_EQ(r.nonPersonalised, c.nonPersonalised);
    }
}

// Unlike the test before, this one opens the real dialog and answers it late, after the first
// requests have gone out.
TEST_F(AdsTest, TheConsentDialogComesOnceTheWatchdogHasAnsweredAndItsAnswerReachesLaterRequests) {
    struct Case {
        const char* name;
        bool answeredEarly;  // the watchdog's answer is in before the ad side is created
        bool region, dog;
        bool offered;
    };
    // The bad state row still gets the dialog although no provider starts: the offer depends on
    // the region and the requests on the watchdog's state.
    for (const Case& c : std::vector<Case>{{"answer before the start step", true, true, false, true},
                                           {"answer after the start step", false, true, false, true},
                                           {"bad state", true, false, true, true},
                                           {"outside the region", true, false, false, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // An agreement is stored but the first showing is still due. In the region the requests
        // must be non-personalised all the same, so the stored agreement does not count until the
        // player has answered.
        DataGDPRConfirm::Instance().SetGDPRFirstShow(true);
        DataGDPRConfirm::Instance().SetGDPRAgreeState(true);
        // The lambda captures nothing, so unlike the hook of the previous test it can stay set
        // from row to row and be cleared once after the loop.
        DataGDPRConfirm::showPrompt = [] { UIGDPRConfirmDialog::OfferIfDue(AdInit::uiRoot); };
        WatchDog& dog = WatchDog::Instance();
        dog.isInit = c.answeredEarly;
        dog.isTeu = c.region;
        dog.isDog = c.dog;
        StartAds();
        if (!c.answeredEarly) {
            // The query was still running at the start step: nothing was offered or started.
            EXPECT_EQ(UIGDPRConfirmDialog::open(), nullptr);
            EXPECT_TRUE(Net::A().requests().empty());
            // The late answer is played by hand: first the flag, then the completion call that
            // acts on it, then 30 frames for the dialog and the first requests.
            dog.isInit = true;
            AdLogicManager::Instance().OnCheckDogCompleted();
            Frames(30);
        }
        UIGDPRConfirmDialog* dialog = UIGDPRConfirmDialog::open();
        EXPECT_EQ(dialog != nullptr, c.offered);
        if (c.dog) {
            EXPECT_TRUE(Net::A().requests().empty()) << "no provider under the bad state";
        } else {
            ASSERT_FALSE(Net::A().requests().empty());
            // No row has an answer at this point, so the region alone decides: true inside it,
            // false outside.
            for (const auto& r : Net::A().requests()) EXPECT_EQ(r.nonPersonalised, c.region);
        }
        // The row outside the region has no dialog to click, and the bad state row has no requests
        // to compare.
        if (!dialog || c.dog) continue;
        // Agreeing makes the next requests personalised.
        dialog->ClickAgree();
        Frames(3);
        // Requests already sent keep their flag. The size taken here proves that back() is the
        // request made after the answer and not an older one.
        const std::size_t before = Net::A().requests().size();
        Sdk().adList[0]->RequestInterstitial();
        ASSERT_GT(Net::A().requests().size(), before);
        EXPECT_FALSE(Net::A().requests().back().nonPersonalised);
    }
    DataGDPRConfirm::showPrompt = nullptr;
}

TEST_F(AdsTest, BannerChoiceAroundHidesAndPauses) {
    Values remote = BaseRemote();
    // Both networks get priority 5, so the choice falls to their order in the provider list.
    remote["banner_opts"] = "admob_b=5;fb_b=5";
    StartAds(remote);
    std::string network;
    Sdk().ShowBanner();
    ASSERT_TRUE(Net::BannerShown(nullptr, &network));
    EXPECT_EQ(network, "A") << "equal priorities: the earlier provider";
    struct Step {
        const char* name;
        std::function<void()> act;
        bool shown;
    };
    // The steps depend on their order, since each starts from the state the one before left. The
    // fourth only means something after the game has hidden the banner: a resume must bring back
    // what the pause hid, not what the game hid.
    const std::vector<Step> steps = {
        {"pause hides", [] { AdInit::OnApplicationPause(true); }, false},
        {"resume restores", [] { AdInit::OnApplicationPause(false); }, true},
        {"hidden by the game", [] { Sdk().HideBanner(); }, false},
        {"pause and resume keep it hidden",
         [] {
             AdInit::OnApplicationPause(true);
             AdInit::OnApplicationPause(false);
         },
         false},
        {"shown again", [] { Sdk().ShowBanner(); }, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(Net::BannerShown(), s.shown);
    }
    // Network B disposes a hidden banner and loads a fresh one at once.
    AdBase* fb = Sdk().adList[1].get();
    ASSERT_TRUE(fb->IsBannerLoaded());
    const std::size_t loads = Net::B().requests().size();
    // No frame runs from here to the end of the test, so the request must go out inside HideBanner
    // and the new banner cannot have arrived yet.
    fb->HideBanner();
    EXPECT_FALSE(fb->IsBannerLoaded());
    EXPECT_EQ(Net::B().requests().size(), loads + 1);
    fb->ShowBanner();
    // A banner of network A may still be on screen, so only a shown banner that belongs to B
    // counts as a failure.
    EXPECT_FALSE(Net::BannerShown(nullptr, &network) && network == "B") << "nothing before the load completes";
}

TEST_F(AdsTest, InterstitialNoticeRowsOfBothNetworks) {
    struct Case {
        bool networkB;
        std::vector<std::string> events;
    };
    // Network A announces the opening twice, once on each side of ad_will_open, and network B
    // once. Both lists end with the interstitial loaded after the close.
    const std::vector<Case> cases = {
        {false,
         {"interstitial_opened", "ad_will_open", "interstitial_opened", "interstitial_closed", "ad_closed",
          "interstitial_loaded"}},
        {true, {"interstitial_opened", "ad_will_open", "interstitial_closed", "ad_closed", "interstitial_loaded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.networkB ? "B" : "A");
        TearDown();
        SetUp();
        Values remote = BaseRemote();
        // Priority 0 takes the other network out of the choice, so the notices come from the one
        // under test.
        remote["full_opts"] = c.networkB ? "admob_f=0;fb_f=10" : "admob_f=10;fb_f=0";
        StartAds(remote);
        Sdk().ShowInterstitial();
        Frames(3);
        ASSERT_NE(Net::Showing(), nullptr);
        Net::PressClose();
        // The 20 frames have to cover the close and also the next load, whose notice is the last
        // entry of each list.
        Frames(20);
        EXPECT_EQ(BusOf(c.networkB ? "fb" : "admob"), c.events);
    }
}

TEST_F(AdsTest, EveryAdNoticeWritesItsLogEventAndItsFlowEventToTheirFiles) {
    // With no sink set, events go to the service's own files, one of which is read back below.
    AnalyticsService::Instance().SetSink(nullptr);
    AnalyticsService::Instance().ResetFiles();
    EventLog& third = AnalyticsService::Instance().Files().Log(AnalyticsChannel::Third);
    // Lines left over from the start are dropped, so the first row sees only its own.
    third.Drop();
    const std::string logPath = (dir_ / "engine.log").string();
    std::filesystem::create_directories(dir_);
    engine::Log::SetFile(logPath);
    struct Row {
        Ev event;
        const char* logKey;  // empty: none
        const char* flow;
    };
    // A row gives the log key and the flow event, whose last part is the provider's name. The last
    // four notices must write neither.
    const std::vector<Row> rows = {
        {Ev::banner_loaded, "ad_banner_loaded", "ADBanner:Loaded:fb"},
        {Ev::banner_failed, "ad_banner_fail", "ADBanner:Fail:fb"},
        {Ev::interstitial_loaded, "ad_interstitial_loaded", "ADInterstitial:Loaded:fb"},
        {Ev::interstitial_failed, "ad_interstitial_fail", "ADInterstitial:Fail:fb"},
        {Ev::interstitial_opened, "ad_interstitial_open", "ADInterstitial:Open:fb"},
        {Ev::rewardvideo_loaded, "ad_rewardvideo_loaded", "ADRewardVideo:Loaded:fb"},
        {Ev::rewardvideo_failed, "ad_rewardvideo_fail", "ADRewardVideo:Fail:fb"},
        {Ev::rewardvideo_opened, "ad_rewardvideo_open", "ADRewardVideo:Open:fb"},
        {Ev::rewardvideo_finished, "ad_rewardvideo_finish", "ADRewardVideo:Finish:fb"},
        {Ev::interstitial_request, "ad_interstitial_request", "ADInterstitial:Request:fb"},
        {Ev::rewardvideo_request, "ad_rewardvideo_request", "ADRewardVideo:Request:fb"},
        {Ev::banner_request, "ad_banner_request", "ADBanner:Request:fb"},
        {Ev::interstitial_closed, "", ""},
        {Ev::rewardvideo_closed, "", ""},
        {Ev::ad_will_open, "", ""},
        {Ev::ad_closed, "", ""},
    };
    // A stub is enough because the notices are handed straight to the handler, with no network or
    // load behind them.
    StubAd fb("fb", 0, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(AdBase::EventName(row.event));
        AdInit::OnAdSdkEventFire(&fb, row.event);
        std::vector<std::string> flows;
        for (const auto& line : third.Lines())
            if (line["kind"] == "design") flows.push_back(line["name"].get<std::string>());
        // Both files are emptied after each row so that the next one finds only its own lines. The
        // log is switched away before it is read and removed, and the reading stream is closed
        // first because some platforms refuse to delete an open file.
        third.Drop();
        std::filesystem::remove(third.Path());
        engine::Log::SetFile("");
        std::ifstream in(logPath);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        std::filesystem::remove(logPath);
        engine::Log::SetFile(logPath);
        // Reads the key's first character, which is the terminating zero for a row without an
        // event.
        if (*row.logKey) {
            // The spaces on both sides of the key make the match exact: " ad_banner_fail : fb " is
            // not found inside a line with a longer key.
            EXPECT_NE(text.find(std::string(" ") + row.logKey + " : fb "), std::string::npos) << text;
            // Comparing the whole list also proves that the notice wrote a single flow event.
            EXPECT_EQ(flows, std::vector<std::string>{row.flow});
        } else {
            EXPECT_EQ(text.find("===================="), std::string::npos) << text;
            EXPECT_TRUE(flows.empty());
        }
    }
    engine::Log::SetFile("");
}

TEST_F(AdsTest, BiddingAdaptersAreReportedAsFlowEventsBeforeTheWaitEnds) {
    // One adapter is ready and one is not. Both must be reported, and the second must not keep
    // bidding from becoming ready.
    Net::A().adapters = {{"AdapterOne", true}, {"AdapterTwo", false}};
    Values remote = BaseRemote();
    remote["bidding_opts"] = "admob=1";
    remote["ad_provider_abid"] = "admobbid=1";
    StartAds(remote);
    EXPECT_TRUE(AdConfig::admobBiddingReady);
    std::vector<std::string> flows;
    // rfind with position 0 is a starts-with test. It picks out the bidding events among the other
    // flow events of the start.
    for (const AnalyticsRecord& r : analytics->records)
        if (r.service == AnalyticsChannel::Third && r.kind == "design" && r.name.rfind("ADAdmobBidding", 0) == 0)
            flows.push_back(r.name);
    // The events follow the order of the adapters in the script.
    EXPECT_EQ(flows,
              (std::vector<std::string>{"ADAdmobBidding:Ready:AdapterOne", "ADAdmobBidding:NotReady:AdapterTwo"}));
}

}  // namespace
}  // namespace adstest
