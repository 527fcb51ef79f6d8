/*
 * Feeds the scheduler hand-picked frame lengths through Step and checks when timers fire, what
 * they are passed and when their nodes are released. Handlers are rebuilt for each call to On or
 * Off, and match by object and method rather than by handler value. A timer that is switched off
 * or used up stays linked until a walk over the timers removes it, so several tests run an extra
 * frame before they count. The fixture marks start-up as finished, because no timer runs before
 * that. The last test checks the device rating table and needs no scheduler.
 */
#include "framework/ScheduleManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/records/ClientManager.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/singleton/Singleton.h"
#include "engine/time/Time.h"

namespace {

struct ScheduleRecorder {
    // One entry per call, holding the time that the scheduler passed, so both the count and the
    // argument can be checked.
    std::vector<float> calls;
    void Tick(float dt) { calls.push_back(dt); }
};

struct Fixture : ::testing::Test {
    ScheduleManager* sm = nullptr;
    void SetUp() override {
        engine::Log::SetStderr(false);
        engine::Time::Reset();
        engine::PlayerPrefs::DeleteAll();
        sm = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
        // Skips the start-up chain: without this, Step would call no timer.
        sm->SetInitedForTest(true);
    }
    void TearDown() override {
        engine::World::Get().Clear();
        engine::SingletonRegistry::ResetAll();
        engine::PlayerPrefs::DeleteAll();
        // The log filter and the stderr switch are global, so they are put back for the tests that
        // follow.
        engine::Log::SetFilter(engine::LogLevel::Debug);
        engine::Log::SetStderr(true);
    }
    // Calls Step directly, so the timers see exactly dt and not the engine's clock.
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) sm->Step(dt);
    }
};

}  // namespace

// Once the scheduler runs the game, warnings still reach the log file; information does not.
TEST_F(Fixture, WarningsReachTheLogFileWhileTheGameRuns) {
    // The process id keeps test runs that go on side by side from sharing one file.
    const auto path = std::filesystem::temp_directory_path() / ("marlune-schedlog-" + std::to_string(::getpid()));
    std::filesystem::remove(path);
    engine::Log::SetFile(path.string());
    engine::Log::Info("an information line");
    engine::Log::Warning("a broken settings file");
    engine::Log::Error("a failed save");
    engine::Log::SetFile("");
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // An exact match: the information line must be absent, and the other two must be in order.
    EXPECT_EQ(text, "[warning] a broken settings file\n[error] a failed save\n");
    std::filesystem::remove(path);
}

TEST_F(Fixture, AccumulatesDropsExcessAndCountsCalls) {
    struct Case {
        const char* what;
        float interval;
        int loopNum;
        float frame;
        int frames;
        int expectedCalls;
        // The time passed to the first call is the whole accumulated sum, not the interval. With
        // 0.3 s frames a 1 s timer is still short after three (0.9), fires on the fourth and is
        // passed 1.2.
        float firstArg;
    };
    const Case cases[] = {
        {"1 s timer on 0.3 s frames is called every fourth frame", 1.0f, 2147483647, 0.3f, 12, 3, 1.2f},
        {"Once after 2 s is called exactly once", 2.0f, 1, 0.5f, 20, 1, 2.0f},
        {"a count of 0 behaves like Once", 0.5f, 0, 0.25f, 20, 1, 0.5f},
        {"a count of -1 behaves like Once", 0.5f, -1, 0.25f, 20, 1, 0.5f},
        {"an interval of 0 runs every frame", 0.0f, 2147483647, 0.1f, 5, 5, 0.1f},
        {"a count of 3 gives three calls", 0.1f, 3, 0.1f, 10, 3, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScheduleRecorder r;
        sm->On(c.interval, ScheduleUpdateHandler::Of(&r, &ScheduleRecorder::Tick), c.loopNum);
        Frames(c.frames, c.frame);
        // Has to stop the test on a mismatch, since the next line reads the first element.
        ASSERT_EQ(static_cast<int>(r.calls.size()), c.expectedCalls);
        EXPECT_NEAR(r.calls[0], c.firstArg, 1e-4);
        sm->Off(ScheduleUpdateHandler::Of(&r, &ScheduleRecorder::Tick));
        // Off only marks the timer. This extra frame unlinks it before r goes out of scope, and
        // leaves the next case an empty list.
        Frames(1, c.frame);
    }
    EXPECT_EQ(sm->timerCount(), 0u);
}

TEST_F(Fixture, DoubleRegistrationLogsAndKeepsSettingsOffThenOnRearmsInPlace) {
    engine::LogCapture capture;
    ScheduleRecorder a, b;
    sm->On(1.0f, ScheduleUpdateHandler::Of(&a, &ScheduleRecorder::Tick), 2147483647);
    sm->On(0.1f, ScheduleUpdateHandler::Of(&b, &ScheduleRecorder::Tick), 2147483647);
    // The refused call must change neither the interval nor the count of the timer already there.
    sm->On(0.1f, ScheduleUpdateHandler::Of(&a, &ScheduleRecorder::Tick), 5);  // a fresh handler value: the same key
    EXPECT_TRUE(capture.Contains("ScheduleUpdate, 同一个函数不能同时注册多个更新器"));
    Frames(5, 0.1f);
    EXPECT_EQ(a.calls.size(), 0u);  // still the 1 s interval
    // Off then On in the same frame re-arms in place with the new values.
    sm->Off(ScheduleUpdateHandler::Of(&a, &ScheduleRecorder::Tick));
    sm->On(0.2f, ScheduleUpdateHandler::Of(&a, &ScheduleRecorder::Tick), 2);
    // 1 s is time for five calls at 0.2 s, so stopping at two shows that the new count is in
    // force.
    Frames(10, 0.1f);
    EXPECT_EQ(a.calls.size(), 2u);
    EXPECT_EQ(sm->timerCount(), 1u);  // a ran out of calls and was unlinked; b remains
}

TEST_F(Fixture, HandlerRearmsItselfAndEarlierHandlerSwitchesLaterOff) {
    struct Looper {
        ScheduleManager* sm;
        int calls = 0;
        void Tick(float) {
            ++calls;
            // The music loop: switch off and register again from inside the call.
            sm->Off(ScheduleUpdateHandler::Of(this, &Looper::Tick));
            sm->Once(0.5f, ScheduleUpdateHandler::Of(this, &Looper::Tick));
        }
    } looper{sm};
    sm->Once(0.5f, ScheduleUpdateHandler::Of(&looper, &Looper::Tick));
    Frames(10, 0.25f);
    // 10 frames of 0.25 s make 2.5 s, which is five intervals of 0.5 s. A lost registration would
    // leave the count at 1.
    EXPECT_EQ(looper.calls, 5);

    ScheduleRecorder victim;
    struct Killer {
        ScheduleManager* sm;
        ScheduleRecorder* victim;
        void Tick(float) { sm->Off(ScheduleUpdateHandler::Of(victim, &ScheduleRecorder::Tick)); }
    } killer{sm, &victim};
    // Registered before the victim so that it is called first in the same walk. The victim, also
    // due in that frame, must then be skipped.
    sm->On(0, ScheduleUpdateHandler::Of(&killer, &Killer::Tick), 1);
    sm->On(0, ScheduleUpdateHandler::Of(&victim, &ScheduleRecorder::Tick), 2147483647);
    // Counts three timers: the looper, which has armed itself again, the killer and the victim.
    // The checks below are relative to this number.
    std::size_t before = sm->timerCount();
    Frames(1, 0.1f);
    EXPECT_TRUE(victim.calls.empty());
    EXPECT_EQ(sm->timerCount(), before - 1);  // the victim is unlinked at the end of that walk
    Frames(1, 0.1f);
    EXPECT_EQ(sm->timerCount(), before - 2);  // the killer ran out: unlinked at the end of the next walk
}

TEST_F(Fixture, NothingRunsBeforeStartupWhilePausedOrQuitting) {
    ScheduleRecorder r;
    sm->On(0, ScheduleUpdateHandler::Of(&r, &ScheduleRecorder::Tick), 2147483647);
    // A reference to the live data, so later reads see what the scheduler has changed.
    auto& events = ClientManager::Instance().mGameEventData;
    const float daily = events.dailyGameTime;

    sm->SetInitedForTest(false);
    Frames(3, 0.1f);
    sm->SetInitedForTest(true);
    sm->Pause();
    Frames(3, 0.1f);
    sm->Resume();
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(events.dailyGameTime, daily);
    EXPECT_FLOAT_EQ(sm->timePassedInGame(), 0);

    // One running frame gives exactly one call: the timer survived the stopped frames and did not
    // catch up on them.
    Frames(1, 0.1f);
    EXPECT_EQ(r.calls.size(), 1u);
    ScheduleManager::ApplicationIsQuitting = true;
    Frames(3, 0.1f);
    EXPECT_EQ(r.calls.size(), 1u);
    // A static flag, so it would stay set for the following tests if it were not cleared here.
    ScheduleManager::ApplicationIsQuitting = false;
}

TEST_F(Fixture, PlayTimeCountersAdvanceInTwentySecondSteps) {
    auto& events = ClientManager::Instance().mGameEventData;
    const float total = events.gameTime;
    const float daily = events.dailyGameTime;
    Frames(450, 0.1f);  // 45 s
    // The total grows only in full steps of 20 s: after 45 s two steps have been added and 5 s are
    // still held back. The daily and in-game times have no such steps and show about 45.
    EXPECT_NEAR(events.gameTime - total, 40.0f, 1e-3);
    EXPECT_NEAR(events.dailyGameTime - daily, 45.0f, 1e-2);
    EXPECT_NEAR(sm->timePassedInGame(), 45.0f, 1e-2);
}

TEST_F(Fixture, FreeQueueKeepsAtMost128Nodes) {
    // Sized once and never grown, because the handlers hold the addresses of the elements.
    std::vector<ScheduleRecorder> recorders(200);
    for (auto& r : recorders) sm->On(0, ScheduleUpdateHandler::Of(&r, &ScheduleRecorder::Tick), 1);
    // The first frame makes the only call of each timer, and the second one unlinks them.
    Frames(2, 0.1f);
    EXPECT_EQ(sm->timerCount(), 0u);
    // 200 nodes were released, but only 128 are kept for reuse.
    EXPECT_EQ(sm->freeNodeCount(), 128u);
    // Reused nodes serve new timers.
    for (int i = 0; i < 100; ++i)
        sm->On(0, ScheduleUpdateHandler::Of(&recorders[static_cast<std::size_t>(i)], &ScheduleRecorder::Tick), 1);
    // The 100 new timers took their nodes from the queue: 128 - 100 = 28.
    EXPECT_EQ(sm->freeNodeCount(), 28u);
}

TEST(DeviceLevel, RatingRules) {
    struct Case {
        // The rows sit on both sides of the limits. With 8 cores and video 6144, memory 7999 gives
        // Mid and 8000 gives High. Video 1999 is Low whatever the memory here, while 2000 with
        // memory 4000 is Mid. The first two rows show that the vendor or the core count alone can
        // force Low.
        int vendor, cores, video, memory;
        eDeviceLevel expected;
    };
    const Case cases[] = {
        {32902, 8, 8000, 16000, eDeviceLevel::Low}, {0, 4, 8000, 16000, eDeviceLevel::Low},
        {0, 8, 6144, 7999, eDeviceLevel::Mid},      {0, 8, 6144, 8000, eDeviceLevel::High},
        {0, 8, 6144, 3999, eDeviceLevel::Low},      {0, 8, 3000, 3500, eDeviceLevel::Low},
        {0, 8, 1999, 16000, eDeviceLevel::Low},     {0, 8, 2000, 4000, eDeviceLevel::Mid},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceLevel::Rate(c.vendor, c.cores, c.video, c.memory), c.expected)
            << c.vendor << " " << c.cores << " " << c.video << " " << c.memory;
    }
}
