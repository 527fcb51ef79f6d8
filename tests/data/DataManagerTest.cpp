/*
 * Checks how DataManager turns a list of TableLoader entries into built tables: the order of
 * building, the spreading over frames and the handling of failures. The loaders here do no
 * parsing; Record and Broken append the text they receive to gProcessed, and the tests compare
 * that list. LoadTables returns a task, so a test either steps frames itself or hands the task to
 * data_test::Run.
 */
#include <gtest/gtest.h>

#include "data/tables/DataManager.h"
#include "tests/data/DataTestSupport.h"

namespace {

// Lives outside the fixture because the loader functions are free functions; SetUp must clear it,
// or entries of an earlier test would remain.
std::vector<std::string> gProcessed;

bool Record(DataManager&, std::string_view text, std::string&) {
    gProcessed.emplace_back(text);
    return true;
}
// Appends its text before failing, so a failed table still shows up in the order checks.
bool Broken(DataManager&, std::string_view text, std::string& error) {
    gProcessed.emplace_back(text);
    error = "row 3, column 'id': cannot read \"x\"";
    return false;
}

class DataManagerTest : public ::testing::Test, public data_test::DataFixture {
protected:
    void SetUp() override {
        gProcessed.clear();
        // Each resource's text is its own path, which lets gProcessed be read as a list of table
        // names.
        for (const char* t : {"csv/A", "csv/B", "csv/C", "Data/D"}) engine::Resources::SetOverride(t, t);
    }
};

TEST_F(DataManagerTest, TablesAreBuiltInStartOrderAfterEveryRequestIsIssued) {
    std::vector<DataManager::TableLoader> loaders{
        {3, "LoadC", "csv/C", &Record},
        {1, "LoadA", "csv/A", &Record},
        {4, "LoadD", "Data/D", &Record, true},
        {2, "LoadB", "csv/B", &Record},
    };
    auto task = DataManager::Instance().LoadTables(loaders);
    EXPECT_EQ(gProcessed, std::vector<std::string>{"Data/D"});  // the synchronous loader completes at once
    EXPECT_TRUE(data_test::Run(std::move(task)));
    EXPECT_EQ(gProcessed, (std::vector<std::string>{"Data/D", "csv/A", "csv/B", "csv/C"}));
}

// Texts that arrive together are built over several frames, about 128 KB a frame:
// no frame holds the building of every table.
TEST_F(DataManagerTest, LargeTablesAreBuiltInFramesOfTheirOwn) {
    // The frame sums: "csv/A" (5 bytes) + 102400 + "csv/B" (5 bytes) = 102410, under 128 KB =
    // 131072. Adding the second big text would make 204810.
    const std::string big(100 * 1024, 'x');
    for (const char* t : {"csv/Big1", "csv/Big2"}) engine::Resources::SetOverride(t, big);
    std::vector<DataManager::TableLoader> loaders{
        {1, "LoadA", "csv/A", &Record},
        {2, "LoadBig1", "csv/Big1", &Record},
        {3, "LoadB", "csv/B", &Record},
        {4, "LoadBig2", "csv/Big2", &Record},
    };
    auto task = DataManager::Instance().LoadTables(loaders);
    std::vector<size_t> builtByFrame{gProcessed.size()};  // built before the first frame
    for (int i = 0; i < 100 && !task.IsCompleted(); ++i) {
        engine::Time::BeginFrame(1.0f / 60.0f);
        engine::Scheduler::ResumeUpdate();
        // Records a count just when it has changed, so idle frames leave no entry and the check
        // does not depend on how many frames the loading takes.
        if (gProcessed.size() != builtByFrame.back()) builtByFrame.push_back(gProcessed.size());
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(gProcessed.size(), 4u);
    // A, Big1 and B in the first frame; Big2 would pass its share: the next frame.
    EXPECT_EQ(builtByFrame, (std::vector<size_t>{0, 3, 4}));
}

TEST_F(DataManagerTest, AFailedTableFailsTheLoadAfterEveryOtherTableIsBuilt) {
    std::vector<DataManager::TableLoader> loaders{
        {1, "LoadA", "csv/A", &Broken},
        {2, "LoadMissing", "csv/Missing", &Record},
        {3, "LoadB", "csv/B", &Record},
    };
    engine::LogCapture log;
    EXPECT_FALSE(data_test::Run(DataManager::Instance().LoadTables(loaders)));
    // "csv/Missing" has no text, so its process function is not called and it leaves no entry,
    // while B is still built after both failures.
    EXPECT_EQ(gProcessed, (std::vector<std::string>{"csv/A", "csv/B"}));
    EXPECT_TRUE(log.Contains("LoadA failed: table \"csv/A\": row 3, column 'id'")) << log.Text();
    EXPECT_TRUE(log.Contains("LoadMissing failed: table \"csv/Missing\" is missing")) << log.Text();
}

TEST_F(DataManagerTest, InitRunsToItsEndWithTheRegisteredTables) {
    EXPECT_TRUE(data_test::Run(DataManager::Instance().Init()));
    EXPECT_EQ(DataManager::Instance().ADPopDealNum, 6);
    engine::LogCapture log;
    // An unreadable path gives an empty string and a log line rather than an exception.
    EXPECT_EQ(DataManager::ReadFile("/nonexistent/file.txt"), "");
    EXPECT_TRUE(log.Contains("读取文件出错：")) << log.Text();
}

}  // namespace
