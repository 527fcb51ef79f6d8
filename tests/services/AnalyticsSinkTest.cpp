// The analytics files: a call only queues its line, the next frame's update writes the
// frame's lines in order, and a line larger than the bound is left out, logged.
#include <filesystem>

#include "services/AnalyticsService.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

class AnalyticsSinkTest : public services_test::ServicesFixture {};

TEST_F(AnalyticsSinkTest, LinesWaitForTheNextFrameAndKeepTheirOrder) {
    FileAnalyticsSink sink(4096);
    EventLog& log = sink.Log(AnalyticsChannel::Third);
    for (int i = 0; i < 3; ++i) sink.Write({AnalyticsChannel::Third, "design", "step_" + std::to_string(i)});
    EXPECT_FALSE(std::filesystem::exists(log.Path())) << "the call itself wrote to the disk";
    Frames(1);
    ASSERT_TRUE(std::filesystem::exists(log.Path()));
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i]["service"], "third");
        EXPECT_EQ(lines[i]["kind"], "design");
        EXPECT_EQ(lines[i]["name"], "step_" + std::to_string(i));
        EXPECT_FALSE(lines[i].contains("op"));
    }
    engine::LogCapture capture;
    sink.Write({AnalyticsChannel::Third, "design", std::string(5000, 'x')});
    sink.Write({AnalyticsChannel::Third, "user", "after", {{"after", 1}}, "SET"});
    Frames(1);
    EXPECT_TRUE(capture.Contains("larger than the bound left out"));
    const auto after = log.Lines();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after.back()["op"], "SET");
    EXPECT_LE(std::filesystem::file_size(log.Path()), 4096u);
}

}  // namespace
