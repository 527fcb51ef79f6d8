// The developer toolkit's ad test switches as the ad start-up reads them, and its wipe.
#include <gtest/gtest.h>

#include "devtools/DevToolkit.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/data/DataTestSupport.h"

namespace {

using engine::PlayerPrefs;

class DevToolkitTest : public ::testing::Test, public data_test::DataFixture {};

TEST_F(DevToolkitTest, CommittedSwitchesAreStoredAndAnEmptyDeviceIdKeepsTheStoredOne) {
    EXPECT_FALSE(DevToolkit::Load().testAd);
    EXPECT_EQ(DevToolkit::Load().deviceHash, "");

    DevToolkit::CommitData({true, true, "0123456789abcdef0123456789abcdef"});
    EXPECT_EQ(PlayerPrefs::GetInt("testAd", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("testAdmobBidding", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetString("testDeviceHash", ""), "0123456789abcdef0123456789abcdef");

    DevToolkit::CommitData({false, true, ""});
    const DevToolkit::Switches back = DevToolkit::Load();
    EXPECT_FALSE(back.testAd);
    EXPECT_TRUE(back.admobBidding);
    EXPECT_EQ(back.deviceHash, "0123456789abcdef0123456789abcdef");
}

TEST_F(DevToolkitTest, ClearingTheCacheDeletesEveryKey) {
    PlayerPrefs::SetString("UserData", "{}");
    PlayerPrefs::SetInt("testAd", 1);
    EXPECT_TRUE(DevToolkit::ClearCache());
    EXPECT_FALSE(PlayerPrefs::HasKey("UserData"));
    EXPECT_FALSE(PlayerPrefs::HasKey("testAd"));
}

}  // namespace
