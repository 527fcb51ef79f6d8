// Work handed to the engine's worker runs off the main thread, in order, and its
// completion runs on the main thread at the next resume step, never earlier; a job
// that throws is logged and completes nothing.
#include "engine/routine/Background.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/routine/Scheduler.h"

namespace {

using engine::Background;

TEST(Background, CompletionsRunOnTheMainThreadAtTheNextResumeInOrder) {
    engine::Scheduler::Reset();
    const auto main = std::this_thread::get_id();
    std::vector<int> done;
    std::vector<bool> workOffMain;
    for (int i = 0; i < 3; ++i) {
        Background::Run<int>(
            [i, main, &workOffMain] {
                workOffMain.push_back(std::this_thread::get_id() != main);
                return i * 10;
            },
            [main, &done](int v) {
                EXPECT_EQ(std::this_thread::get_id(), main);
                done.push_back(v);
            });
    }
    Background::WaitIdle();
    EXPECT_EQ(Background::Pending(), 0);
    EXPECT_TRUE(done.empty()) << "nothing completes outside the frame's resume step";
    engine::Scheduler::ResumeUpdate();
    EXPECT_EQ(done, (std::vector<int>{0, 10, 20}));
    EXPECT_EQ(workOffMain, (std::vector<bool>{true, true, true}));
}

TEST(Background, AFailingJobIsLoggedAndCompletesNothing) {
    engine::Scheduler::Reset();
    engine::LogCapture log(engine::LogLevel::Error);
    bool completed = false;
    Background::Run([] { throw std::runtime_error("table broke"); }, [&completed] { completed = true; });
    Background::WaitIdle();
    engine::Scheduler::ResumeUpdate();
    EXPECT_FALSE(completed);
    EXPECT_TRUE(log.Contains("table broke"));
}

}  // namespace
