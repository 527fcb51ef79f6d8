// The developer toolkit's ad test switches as the ad start-up reads them, its wipe, and
// its window, whose toggles and field show and store the switches.
#include <gtest/gtest.h>

#include "app/FirstScene.h"
#include "devtools/DevToolkit.h"
#include "devtools/DevToolkitPanel.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "tests/data/DataTestSupport.h"

namespace {

using engine::PlayerPrefs;

class DevToolkitTest : public ::testing::Test, public data_test::DataFixture {};

TEST_F(DevToolkitTest, CommittedSwitchesAreStoredAndAnEmptyDeviceIdKeepsTheStoredOne) {
    // With nothing stored yet, loading gives switches that are off and an empty id.
    EXPECT_FALSE(DevToolkit::Load().testAd);
    EXPECT_EQ(DevToolkit::Load().deviceHash, "");

    DevToolkit::CommitData({true, true, "0123456789abcdef0123456789abcdef"});
    // The default of -1 is neither switch value, so a key that was never written fails here
    // instead of passing as off.
    EXPECT_EQ(PlayerPrefs::GetInt("testAd", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("testAdmobBidding", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetString("testDeviceHash", ""), "0123456789abcdef0123456789abcdef");

    // Only testAd differs from the first commit: it goes from on to off, while the empty id must
    // not overwrite the 32 characters already stored.
    DevToolkit::CommitData({false, true, ""});
    const DevToolkit::Switches back = DevToolkit::Load();
    EXPECT_FALSE(back.testAd);
    EXPECT_TRUE(back.admobBidding);
    EXPECT_EQ(back.deviceHash, "0123456789abcdef0123456789abcdef");
}

// One key belongs to the toolkit's switches and the other to the game's records, so a wipe limited
// to the toolkit's own keys would fail.
TEST_F(DevToolkitTest, ClearingTheCacheDeletesEveryKey) {
    PlayerPrefs::SetString("UserData", "{}");
    PlayerPrefs::SetInt("testAd", 1);
    EXPECT_TRUE(DevToolkit::ClearCache());
    EXPECT_FALSE(PlayerPrefs::HasKey("UserData"));
    EXPECT_FALSE(PlayerPrefs::HasKey("testAd"));
}

TEST_F(DevToolkitTest, TheWindowShowsTheStoredSwitchesAndItsSaveStoresThemAndCloses) {
    RegisterUIComponents();
    DevToolkit::CommitData({false, true, "stored-id"});
    DevToolkitPanel panel;
    ASSERT_TRUE(panel.Create(nullptr));
    engine::Transform* root = panel.Root()->transform();
    auto toggle = [&](const char* name) {
        return root->Find(std::string("Window/") + name)->gameObject()->GetComponent<engine::Toggle>();
    };
    auto* field = root->Find("Window/inputHash")->gameObject()->GetComponent<engine::InputField>();
    ASSERT_TRUE(toggle("tgForTest") && toggle("tgAdmobBidding") && field);
    EXPECT_FALSE(toggle("tgForTest")->isOn());
    EXPECT_TRUE(toggle("tgAdmobBidding")->isOn());
    // The checkmark object is inactive while its toggle is off, so the window shows the stored
    // state as well as holding it.
    EXPECT_FALSE(root->Find("Window/tgForTest/Background/Checkmark")->gameObject()->activeSelf());
    EXPECT_EQ(field->text(), "stored-id");

    // Test mode on, bidding off, the field emptied: the stored id stays.
    toggle("tgForTest")->SetIsOn(true);
    toggle("tgAdmobBidding")->SetIsOn(false);
    field->SetText("");
    // Invoking onClick runs the button's listeners directly, without a pointer event. Nothing is
    // stored before this press as far as the test asks; the checks below read the store after it.
    root->Find("Window/btnCommit")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_EQ(PlayerPrefs::GetInt("testAd", -1), 1);
    // Off is written as 0 and the key stays: a deleted key would read as -1.
    EXPECT_EQ(PlayerPrefs::GetInt("testAdmobBidding", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("testDeviceHash", ""), "stored-id");
    engine::World::Get().Clear();
}

}  // namespace
