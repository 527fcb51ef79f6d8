// The dormant activity framework: working entries are saved as they change, finishing
// needs a working entry, and the finished count lives for the run only.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/records/ClientManager.h"
#include "data/records/SaveDataDefine.h"
#include "events/ActivityFramework.h"
#include "tests/data/DataTestSupport.h"

namespace {

namespace framework = Assets::Scripts::Activity::Base;

class ActivityFramework : public ::testing::Test, public data_test::DataFixture {
protected:
    void SetUp() override {
        // Configuration is loaded before the manager starts. A failed assertion here ends the
        // setup, and the test body does not run.
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(ClientManager::Instance().Init());
    }
    // Reads the stored preference, not the manager's memory, so the checks prove that a change was
    // saved. A missing key yields an empty object.
    static nlohmann::json Working() {
        return nlohmann::json::parse(engine::PlayerPrefs::GetString(SaveDataDefine::WorkingActivity, "{}"));
    }
};

TEST_F(ActivityFramework, WorkingEntriesAreSavedAndFinishingNeedsOne) {
    framework::ActivityManager& m = framework::ActivityManager::Instance();
    EXPECT_FALSE(m.AddFinishedActivity(ACTIVITY_ID::OceanRace)) << "nothing is working";
    ASSERT_TRUE(m.AddWorkingActivity(ACTIVITY_ID::OceanRace));
    EXPECT_TRUE(Working().contains("OceanRace"));
    ASSERT_TRUE(m.AddWorkingActivity(ACTIVITY_ID::OceanRace)) << "a second start replaces the entry";
    // Entries are keyed by activity name, so starting one twice still leaves one.
    EXPECT_EQ(Working().size(), 1u);
    ASSERT_TRUE(m.AddFinishedActivity(ACTIVITY_ID::OceanRace));
    // Finishing does not use up the working entry: a second finish succeeds and raises the count
    // to 2.
    ASSERT_TRUE(m.AddFinishedActivity(ACTIVITY_ID::OceanRace));
    EXPECT_EQ(m.Finished().at(ACTIVITY_ID::OceanRace).Count, 2);
    m.RemoveWorkingActivity(ACTIVITY_ID::OceanRace);
    EXPECT_TRUE(Working().empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SaveDataDefine::FinishedActivity)) << "never saved";
}

}  // namespace
