// Rewarded videos on the frame clock: the contract and the notice-to-event rows of both
// simulated networks, refusals, a video that cannot be shown, a second video while one
// is on screen, and the last video's time as a record.
#include "tests/services/AdsFixture.h"

namespace adstest {
namespace {

// Each row directs the video to one network, closes it at a chosen moment and compares the
// complete sequence of notices, so an additional or misplaced notice fails as surely as a missing
// one.
TEST_F(AdsTest, RewardedVideoContractAndNoticeRowsOfBothNetworks) {
    using Order = Net::RewardOrder;
    struct Case {
        const char* name;
        bool networkB;
        Order order;
        bool duplicateOpened;
        bool pressEarly;  // the player closes before the countdown ends
        bool neverFinishes;
        // How often the caller's callback runs. A second opened notice must not change it, and
        // closing early leaves it at 0.
        int paid;
        std::vector<std::string> events;
    };
    // The last entry is the request for the next video, which network A makes on closing. The rows
    // of network B have no such entry.
    const std::vector<std::string> aRewarded = {"rewardvideo_opened",   "ad_will_open",       "rewardvideo_opened",
                                                "rewardvideo_finished", "rewardvideo_closed", "ad_closed",
                                                "rewardvideo_request"};
    // In the second row the reward comes after the close and even after the next request, yet it
    // still pays once. The close must therefore not discard the waiting callback.
    const std::vector<Case> cases = {
        {"A, reward before close", false, Order::BeforeClose, false, false, false, 1, aRewarded},
        {"A, reward after close",
         false,
         Order::AfterClose,
         false,
         false,
         false,
         1,
         {"rewardvideo_opened", "ad_will_open", "rewardvideo_opened", "rewardvideo_closed", "ad_closed",
          "rewardvideo_request", "rewardvideo_finished"}},
        {"A, duplicate opened",
         false,
         Order::BeforeClose,
         true,
         false,
         false,
         1,
         {"rewardvideo_opened", "ad_will_open", "rewardvideo_opened", "rewardvideo_opened", "rewardvideo_finished",
          "rewardvideo_closed", "ad_closed", "rewardvideo_request"}},
        {"A, closed early",
         false,
         Order::BeforeClose,
         false,
         true,
         false,
         0,
         {"rewardvideo_opened", "ad_will_open", "rewardvideo_opened", "rewardvideo_closed", "ad_closed",
          "rewardvideo_request"}},
        {"A, never finishes",
         false,
         Order::BeforeClose,
         false,
         true,
         true,
         0,
         {"rewardvideo_opened", "ad_will_open", "rewardvideo_opened", "rewardvideo_closed", "ad_closed",
          "rewardvideo_request"}},
        {"B, completed",
         true,
         Order::BeforeClose,
         false,
         false,
         false,
         1,
         {"rewardvideo_opened", "ad_will_open", "rewardvideo_finished", "rewardvideo_closed", "ad_closed"}},
        {"B, closed early",
         true,
         Order::BeforeClose,
         false,
         true,
         false,
         0,
         {"rewardvideo_opened", "ad_will_open", "rewardvideo_closed", "ad_closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Net& net = c.networkB ? Net::B() : Net::A();
        Net::FormatScript& s = net.Script(AdFormat::Rewarded);
        s.reward = c.order;
        s.duplicateOpened = c.duplicateOpened;
        s.neverFinishes = c.neverFinishes;
        // One second is about 60 frames at 60 a second: a press after 70 frames comes after the
        // countdown, a press after 20 comes before it.
        s.showSeconds = 1;
        Values remote = BaseRemote();
        // With the other network at priority 0, the choice can only fall on the one under test.
        remote["video_opts"] = c.networkB ? "admob_v=0;fb_v=10" : "admob_v=10;fb_v=0";
        StartAds(remote);
        const std::string name = c.networkB ? "fb" : "admob";
        // The provider's own reports, with their frames.
        AdBase* provider = Sdk().adList[c.networkB ? 1 : 0].get();
        std::int64_t reportedFinish = -1;
        // The original callback is copied before being replaced and then called from the wrapper.
        // Without that the provider's reports would no longer reach the SDK and nobody would be
        // paid.
        auto forward = provider->eventCallback;
        provider->eventCallback = [&](AdBase* ad, Ev e) {
            // The frame is noted before forwarding, so it is the frame of the provider's report
            // and not of its handling.
            if (e == Ev::rewardvideo_finished) reportedFinish = engine::Time::frameCount();
            forward(ad, e);
        };
        ASSERT_TRUE(Sdk().IsVideoReady());
        ShowVideo();
        ASSERT_NE(Net::Showing(), nullptr);
        Frames(c.pressEarly ? 20 : 70);
        Net::PressClose();
        Frames(5);
        std::vector<std::string> events;
        // Loaded notices are left out, so the expected lists do not depend on how many frames a
        // load takes.
        for (const auto& e : BusOf(name))
            if (e != "rewardvideo_loaded") events.push_back(e);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(paid, c.paid);
        // A video closed early is neither paid nor cancelled: the cancel notice belongs to videos
        // that never came on screen.
        EXPECT_EQ(cancels, 0);
        // If the provider reports the finish in frame 100, both the bus notice and the callback
        // must come in frame 101.
        if (c.paid) {
            EXPECT_FALSE(Sdk().rewardedVideoFinishCallback) << "the stored callback is dropped after use";
            EXPECT_EQ(frameOf["callback"], reportedFinish + 1) << "one frame after the provider's report";
            EXPECT_EQ(frameOf["callback"], frameOf["rewardvideo_finished"]);
            // Both happen in the same frame, so frame numbers cannot tell which was first and the
            // recorded order is used. If the bus entry were missing, find would return the end and
            // the comparison would fail.
            auto bus = std::find(order.begin(), order.end(), "bus:rewardvideo_finished");
            EXPECT_LT(bus - order.begin(), std::find(order.begin(), order.end(), "callback") - order.begin())
                << "the bus hears the finish before the caller";
        }
    }
}

TEST_F(AdsTest, RefusedRewardedVideosCancelAndNeverPay) {
    struct Case {
        const char* name;
        std::function<void(Values&)> remote;
        std::function<void()> before;
        // The value -1 does not count videos: it marks the row whose networks get no fill.
        int videosBefore;  // videos already started this run
    };
    // The cap is compared with the videos already started. With a cap of 2, the third video passes
    // because 2 is not above 2, and the fourth is refused because 3 is.
    const std::vector<Case> cases = {
        {"watchdog bad", nullptr, [] { WatchDog::Instance().isDog = true; }, 0},
        {"videos off", [](Values& v) { v["ad_opts"] = "rewardedvideo_on=0"; }, nullptr, 0},
        {"no fill", nullptr, [] {}, -1},
        {"cap 2 lets a third through, not a fourth", [](Values& v) { v["full_opts_extra"] = "video_cap=2"; }, nullptr,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Values remote = BaseRemote();
        if (c.remote) c.remote(remote);
        // Fill is turned off on both networks, as the other could otherwise supply a video, and
        // before StartAds, where loading begins.
        if (c.videosBefore < 0) {
            Net::A().Script(AdFormat::Rewarded).fill = false;
            Net::B().Script(AdFormat::Rewarded).fill = false;
        }
        StartAds(remote);
        // The bad state sets in after the start, so this row tests the refusal at the show call
        // itself.
        if (c.before) c.before();
        for (int i = 0; i < c.videosBefore; ++i) {
            Net::A().Script(AdFormat::Rewarded).closesItself = true;
            Net::A().Script(AdFormat::Rewarded).showSeconds = 0.2f;
            ShowVideo();
            Frames(40);
        }
        // For the marker row max(-1, 0) gives 0. In the cap row this proves that all three earlier
        // videos were paid before the refused one is tried.
        ASSERT_EQ(paid, std::max(c.videosBefore, 0));
        // Reset so that the count below belongs to the last call alone.
        cancels = 0;
        ShowVideo();
        Frames(40);
        EXPECT_EQ(cancels, 1);
        EXPECT_EQ(paid, std::max(c.videosBefore, 0));
        // A refused call must not leave its callback stored, or a later video could pay for it.
        EXPECT_FALSE(Sdk().rewardedVideoFinishCallback);
    }
}

TEST_F(AdsTest, AVideoTheNetworkCannotShowLeavesNoCallbackForTheNextOne) {
    StartAds();
    Net::FormatScript& s = Net::A().Script(AdFormat::Rewarded);
    // Set after the start: the video is loaded and ready, and only putting it on screen fails.
    s.showFails = true;
    int oldCaller = 0;
    Sdk().ShowRewardedVideo([&] { ++oldCaller; });
    EXPECT_EQ(cancels, 1);
    // A video that never came on screen must not use up the cap.
    EXPECT_EQ(Sdk().PopVideoTimes, 0);
    s.showFails = false;
    s.closesItself = true;
    s.showSeconds = 0.2f;
    // With no callback passed, nothing replaces one left over from the failed call. Had it been
    // kept, this video's finish would run it and oldCaller would become 1.
    Sdk().ShowRewardedVideo(nullptr);  // the offer on return passes no callback
    int complete = 0;
    // No frame has run since the show call, so subscribing here is still in time. The bus message
    // must come even when there is no callback.
    SdkMessenger::Bus().On<>(AdSdk::MESSAGE_REWARDED_VIDEO_COMPLETE, [&] { ++complete; });
    Frames(40);
    EXPECT_EQ(oldCaller, 0);
    EXPECT_EQ(complete, 1);
}

// The refusal must leave the stored callback of the running video alone: overwriting it would pay
// the second caller, and clearing it would pay nobody.
TEST_F(AdsTest, ASecondVideoWhileOneIsOnScreenIsRefusedAndTheFirstKeepsItsReward) {
    Net::A().Script(AdFormat::Rewarded).closesItself = true;
    Net::A().Script(AdFormat::Rewarded).showSeconds = 0.2f;
    StartAds();
    ShowVideo();
    ASSERT_NE(Net::Showing(), nullptr);
    int second = 0;
    Sdk().ShowRewardedVideo([&] { ++second; });
    EXPECT_EQ(cancels, 1);
    // Still 1, because the refused request is not counted.
    EXPECT_EQ(Sdk().PopVideoTimes, 1);
    Frames(40);
    EXPECT_EQ(paid, 1) << "the first caller is paid";
    EXPECT_EQ(second, 0);
    // Once it has closed, the next request is served.
    ASSERT_TRUE(FramesUntil([] { return Sdk().IsVideoReady(); }));
    Sdk().ShowRewardedVideo([&] { ++second; });
    Frames(40);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Sdk().PopVideoTimes, 2);
}

TEST_F(AdsTest, LastVideoTimeIsARecordAndGatesTheMenuVideo) {
    Net::A().Script(AdFormat::Rewarded).closesItself = true;
    Net::A().Script(AdFormat::Rewarded).showSeconds = 0.2f;
    Values remote = BaseRemote();
    remote["full_opts_extra"] = "times=3;video_cap=100;video_menu=10;delay=0;rewardedvideo=1";
    StartAds(remote);
    EXPECT_TRUE(Sdk().canWatchVideo());
    GameSaveData& save = GameSaveData::Instance();
    // Ten minutes are not more than ten: nothing.
    save.Save("lastDT", std::string("12/18/2026 09:50:00"));
    Sdk().ShowSwitchMenuVideo();
    EXPECT_EQ(Sdk().PopVideoTimes, 0);
    // The clock stands at 10:00:00, so this is 601 s ago, one second over video_menu=10, while
    // 09:50:00 was exactly 600 s.
    save.Save("lastDT", std::string("12/18/2026 09:49:59"));
    Sdk().ShowSwitchMenuVideo();
    EXPECT_EQ(Sdk().PopVideoTimes, 1);
    // The quotation marks are part of the stored text.
    EXPECT_EQ(save.GetData("lastDT"), "\"12/18/2026 10:00:00\"") << "saved as a JSON string record";
    EXPECT_FALSE(Sdk().rewardedVideoFinishCallback);
    // A saved text that is not a time is logged and the time in memory stands.
    save.Save("lastDT", std::string("yesterday"));
    engine::LogCapture log;
    // The time in memory is that of the video just started, so no second one is due and the count
    // stays at 1.
    Sdk().ShowSwitchMenuVideo();
    EXPECT_TRUE(log.Contains("lastDT")) << log.Text();
    EXPECT_EQ(Sdk().PopVideoTimes, 1);
    // The offer on return saves the same record.
    Frames(40);
    Sdk().OnPause();
    // On return exactly ten minutes are enough, whereas the menu video needs more than ten.
    engine::CalendarClock::Advance(std::chrono::minutes(10));
    ASSERT_TRUE(Sdk().IsVideoReady());
    Sdk().OnResume();
    EXPECT_EQ(save.GetData("lastDT"), "\"12/18/2026 10:10:00\"");
    WatchDog::Instance().isDog = true;
    EXPECT_FALSE(Sdk().canWatchVideo());
}

}  // namespace
}  // namespace adstest
