/*
 * Steps tasks and routines by hand, one fixed frame at a time, and checks when they resume, what
 * they return and when their frames are freed. Time moves only through the fixture's Step, so the
 * number of steps decides which waits are due. Clock and scheduler are static, so they are reset
 * around the tests.
 */
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace engine;

namespace {

struct FrameFixture : ::testing::Test {
    void SetUp() override {
        Time::Reset();
        Scheduler::Reset();
    }
    void TearDown() override {
        // Counter loops forever, so routines still running have to be stopped here, before the
        // scheduler is reset.
        Routines::StopAll();
        Scheduler::Reset();
    }
    // One frame: advance the clock, then resume what waits for this frame.
    void Step(float dt = 1.0f / 60) {
        Time::BeginFrame(dt);
        Scheduler::ResumeUpdate();
        Scheduler::ResumeEndOfFrame();
    }
};

Task<int> AddLater(int a, int b) {
    co_await Wait::NextFrame();
    co_return a + b;
}

Task<int> Chain(std::vector<int>* log) {
    log->push_back(1);
    int x = co_await AddLater(2, 3);
    log->push_back(x);
    co_await Wait::Seconds(1.0);
    log->push_back(99);
    co_return x * 2;
}

Task<bool> Throws() {
    co_await Wait::NextFrame();
    throw std::runtime_error("broken step");
    co_return true;
}

Task<bool> AwaitsThrowing(bool* reachedAfter) {
    co_await Throws();
    *reachedAfter = true;
    co_return true;
}

Routine Counter(int* n) {
    while (true) {
        ++*n;
        co_await Wait::NextFrame();
    }
}

// Lives inside the coroutine frame, so its destructor shows when that frame is destroyed.
struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

Routine Guarded(bool* destroyed, int* resumed) {
    Guard g{destroyed};
    co_await Wait::Seconds(0.5);
    ++*resumed;
}

}  // namespace

TEST_F(FrameFixture, TaskRunsEagerlyAndResumesOnFrames) {
    std::vector<int> log;
    Task<int> t = Chain(&log);
    EXPECT_EQ(log, std::vector<int>{1});  // ran synchronously up to its first wait
    Step();
    // AddLater finishes and the task awaiting it goes on within the same step, so 2 + 3 is logged
    // already.
    EXPECT_EQ(log, (std::vector<int>{1, 5}));
    // 1 s of 1/60 frames: due on the 60th frame after the wait began.
    for (int i = 0; i < 59; ++i) Step();
    EXPECT_FALSE(t.IsCompleted());
    Step();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 10);
    EXPECT_EQ(log.back(), 99);
}

TEST_F(FrameFixture, ExceptionEndsTaskIsLoggedOnceAndStopsAwaiter) {
    Log::SetStderr(false);
    LogCapture capture;
    bool reached = false;
    Task<bool> t = AwaitsThrowing(&reached);
    Step();
    Log::SetStderr(true);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_TRUE(t.IsFaulted());
    EXPECT_FALSE(reached);
    // A faulted task gives a default result instead of throwing again.
    EXPECT_FALSE(t.Result());
    const std::string& text = capture.Text();
    auto first = text.find("broken step");
    ASSERT_NE(first, std::string::npos);
    // Searching on from just after the first hit proves that passing through two tasks did not log
    // the error twice.
    EXPECT_EQ(text.find("broken step", first + 1), std::string::npos);
}

TEST_F(FrameFixture, RoutineStopsByTagAndOwnerAndDestroysItsFrame) {
    int a = 0, b = 0;
    int owner1 = 0, owner2 = 0;
    Routines::Start(&owner1, Counter(&a), "count");
    Routines::Start(&owner2, Counter(&b), "count");
    EXPECT_EQ(a, 1);
    Step();
    Step();
    EXPECT_EQ(a, 3);
    Routines::StopTag(&owner1, "count");
    Step();
    EXPECT_EQ(a, 3);
    // One count at the start plus three steps: stopping the tag for owner1 leaves owner2's routine
    // of the same tag running.
    EXPECT_EQ(b, 4);
    Routines::StopOwner(&owner2);
    Step();
    EXPECT_EQ(b, 4);

    bool destroyed = false;
    int resumed = 0;
    RoutineId id = Routines::Start(nullptr, Guarded(&destroyed, &resumed));
    EXPECT_TRUE(Routines::IsRunning(id));
    Routines::Stop(id);
    // True before any further step, so Stop frees the frame at once. The 60 steps below cover 1 s,
    // past the 0.5 s wait, to show that nothing resumes it.
    EXPECT_TRUE(destroyed);
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_EQ(resumed, 0);
}

TEST_F(FrameFixture, RoutineStoppingItselfAndAwaitingTask) {
    int owner = 0;
    int steps = 0;
    // The coroutine reaches its captures through this lambda object, so the lambda must stay alive
    // as long as the routine runs; starting a temporary lambda would leave them dangling.
    auto selfStop = [&]() -> Routine {
        ++steps;
        co_await Wait::NextFrame();
        ++steps;
        Routines::StopTag(&owner, "self");
        co_await Wait::NextFrame();  // never resumes: the frame is freed here
        ++steps;
    };
    Routines::Start(&owner, selfStop(), "self");
    Step();
    Step();
    Step();
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(Routines::RunningCount(&owner), 0);

    int got = 0;
    auto awaiting = [&]() -> Routine { got = co_await AddLater(20, 22); };
    Routines::Start(&owner, awaiting());
    Step();  // the task completes
    Step();  // the routine sees it
    EXPECT_EQ(got, 42);
}
