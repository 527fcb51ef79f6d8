/*
 * A capture set to Warning drops an Info line and keeps an Error line, whose parts are joined
 * without separators.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

TEST(Log, FilterDropsLowerLevelsAndCaptureSeesTheRest) {
    engine::Log::SetStderr(false);
    engine::LogCapture capture(engine::LogLevel::Warning);
    engine::Log::Info("hidden ", 1);
    engine::Log::Error("shown ", 2, " ", 3.5);
    EXPECT_FALSE(capture.Contains("hidden"));
    EXPECT_TRUE(capture.Contains("shown 2 3.5"));
    engine::Log::SetStderr(true);
}
