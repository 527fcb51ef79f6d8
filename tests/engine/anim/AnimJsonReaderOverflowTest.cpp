// The animation reader refuses numbers no double or float can hold instead of ending
// the program.
#include <gtest/gtest.h>

#include "engine/anim/AnimJsonReader.h"
#include "engine/platform/Log.h"

namespace {

TEST(AnimJsonReaderOverflow, HugeNumbersAreErrorsNotCrashes) {
    engine::LogCapture log;
    engine::AnimJsonReader reader("Anim/test");
    EXPECT_FALSE(reader.Parse("{\"length\": 1e400}"));
    EXPECT_TRUE(log.Contains("Anim/test: invalid JSON")) << log.Text();
    auto j = reader.Parse("{\"length\": 1e300, \"loop\": 5000000000}");
    ASSERT_TRUE(j);
    float f = 0;
    int n = 0;
    EXPECT_FALSE(reader.Read(*j, "length", "", f));
    EXPECT_FALSE(reader.Read(*j, "loop", "", n));
}

}  // namespace
