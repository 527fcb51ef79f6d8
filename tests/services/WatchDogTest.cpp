// The watchdog against the loopback host: its three answers, values other than 1, and
// every way an answer never comes or cannot be read, each of which leaves ads off for
// the run with the callback uncalled.
#include "services/WatchDog.h"

#include <vector>

#include "services/AssetDownloader.h"
#include "services/QuorlyUtils.h"
#include "tests/services/SdkFixture.h"

namespace {

using nettest::Fault;
using nettest::Route;
using QuorlySDK::AssetDownloader;
using QuorlySDK::WatchDog;

class WatchDogTest : public sdktest::SdkFixture {
protected:
    bool Idle() {
        AssetDownloader& d = AssetDownloader::Instance();
        return !d.isRunning() && d.taskList().empty();
    }
};

TEST_F(WatchDogTest, AnswersAndFailuresOfTheQuery) {
    struct Case {
        const char* name;
        Route route;
        bool refused;
        bool isInit, isDog, isTeu;
        int attempts;
    };
    const std::vector<Case> cases = {
        {"ads off", {200, R"({"is_hit": 1, "is_teu": 0})"}, false, true, true, false, 1},
        {"ads on", {200, R"({"is_hit": 0, "is_teu": 0})"}, false, true, false, false, 1},
        {"consent region", {200, R"({"is_hit": 0, "is_teu": 1})"}, false, true, false, true, 1},
        {"only 1 switches ads off", {200, R"({"is_hit": 2, "is_teu": 2})"}, false, true, false, false, 1},
        {"not JSON", {200, "<html>busy</html>"}, false, false, true, false, 1},
        {"a member missing", {200, R"({"is_hit": 0})"}, false, false, true, false, 1},
        {"a member of another type", {200, R"({"is_hit": "0", "is_teu": 0})"}, false, false, true, false, 1},
        {"error status", {500, "oops"}, false, false, true, false, 4},
        {"truncated body", {200, R"({"is_hit": 0, "is_teu": 0})", Fault::Truncated}, false, false, true, false, 4},
        {"never answers", {200, "", Fault::Silent}, false, false, true, false, 4},
        {"refused connection", {}, true, false, true, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enginetest::ResetEngine();
        QuorlySDK::SdkSettings::Instance().Apply(
            {{"http", {{"connectTimeoutMs", 500}, {"readTimeoutMs", 250}, {"totalTimeoutMs", 500}}},
             {"serverHost",
              c.refused ? "http://127.0.0.1:" + std::to_string(nettest::LoopbackHost::ClosedPort()) : host_.Url("")}});
        host_.Set("/watch/cat.php", c.route);
        const int hitsBefore = host_.Hits("/watch/cat.php");
        int called = 0;
        WatchDog& dog = WatchDog::Instance();
        EXPECT_TRUE(dog.isDog) << "ads are off until the server clears the app";
        dog.CheckDog("", [&] { ++called; });
        ASSERT_TRUE(Pump([&] { return Idle(); }, 80));
        EXPECT_EQ(AssetDownloader::Instance().attempts(), c.attempts);
        if (!c.refused) {
            EXPECT_EQ(host_.Hits("/watch/cat.php") - hitsBefore, c.attempts);
        }
        EXPECT_EQ(dog.isInit, c.isInit);
        EXPECT_EQ(dog.isDog, c.isDog);
        EXPECT_EQ(dog.isTeu, c.isTeu);
        EXPECT_EQ(called, c.isInit ? 1 : 0);
        Frames(30);
        EXPECT_EQ(dog.isDog, c.isDog) << "the verdict holds for the run";
    }
}

TEST_F(WatchDogTest, QueryCarriesTheAppIdAndTimeAndALaterCheckReusesTheVerdict) {
    using namespace std::chrono;
    engine::CalendarClock::SetFixed(sys_days{year{2026} / 12 / 28} + hours{1}, 0);
    host_.Set("/watch/cat.php", {200, R"({"is_hit": 0, "is_teu": 0})"});
    WatchDog& dog = WatchDog::Instance();
    dog.CheckDog("", nullptr);
    ASSERT_TRUE(Pump([&] { return dog.isInit; }));
    EXPECT_EQ(host_.LastQuery("/watch/cat.php"), "req=" + QuorlySDK::SdkSettings::Instance().ApplicationId() + "&t=" +
                                                     std::to_string(QuorlySDK::QuorlyUtils::GetTimeStamp(true)));
    int called = 0;
    dog.CheckDog("", [&] { ++called; });
    EXPECT_EQ(called, 1) << "called at once";
    Frames(10);
    EXPECT_EQ(host_.Hits("/watch/cat.php"), 1);
}

}  // namespace
