/*
 * Checks how guide flags and the guide step move between PlayerPrefs, the manager's in-memory
 * dictionary and the saved user record. The fixture loads the configuration and then starts
 * ClientManager, but leaves GuideManager's own Init to the tests, because what happens before that
 * call is part of what they check. A test tells the dictionary from the store by changing the
 * store behind the manager's back and reading the flag again.
 */
#include "screens/GuideManager.h"

#include <gtest/gtest.h>

#include "data/codec/RecordJson.h"
#include "data/records/ClientManager.h"
#include "tests/data/DataTestSupport.h"

namespace {

using engine::PlayerPrefs;

class GuideManagerTest : public ::testing::Test, public data_test::DataFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(ClientManager::Instance().Init());
    }
};

TEST_F(GuideManagerTest, OnlyTheExactTextOneCountsAndReadsAreCached) {
    struct Case {
        const char* stored;  // null: no key
        bool set;
    };
    const Case cases[] = {{nullptr, false}, {"1", true}, {"0", false}, {"true", false}, {"01", false}, {" 1", false}};
    GuideManager& gm = GuideManager::Instance();
    PlayerPrefs::SetString(GuideManager::GuideEvent::GuideToFeed, "1");
    // Before Init nothing is set and nothing is cached.
    EXPECT_FALSE(gm.GetGuideEvent(GuideManager::GuideEvent::GuideToFeed));
    EXPECT_FALSE(gm.guideEventDict.has_value());
    ASSERT_TRUE(data_test::Run(gm.Init()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        const std::string key = GuideManager::GuideEvent::GuideToGame;
        // Without this the first row's cached answer would serve all the later rows and their
        // stored text would not be read.
        gm.guideEventDict->clear();
        if (c.stored) {
            PlayerPrefs::SetString(key, c.stored);
        } else {
            PlayerPrefs::DeleteKey(key);
        }
        EXPECT_EQ(gm.GetGuideEvent(key), c.set);
        // An absent key is cached as "0", so a missing flag gets an entry too.
        EXPECT_EQ(gm.guideEventDict->at(key), c.stored ? c.stored : "0");
        // Later reads come from the cache, whatever the store holds by then.
        PlayerPrefs::SetString(key, c.set ? "0" : "1");
        EXPECT_EQ(gm.GetGuideEvent(key), c.set);
    }
}

TEST_F(GuideManagerTest, SettingAFlagAndTheStepIsStoredAndSeenAtOnce) {
    GuideManager& gm = GuideManager::Instance();
    // A flag set before Init is still stored, and read once the cache exists.
    gm.SetGuideEvent(GuideManager::GuideEvent::GuideToSayThx, "1");
    ASSERT_TRUE(data_test::Run(gm.Init()));
    EXPECT_TRUE(gm.GetGuideEvent(GuideManager::GuideEvent::GuideToSayThx));

    gm.SetGuideEvent(GuideManager::GuideEvent::GuideToFreeCoins, "1");
    EXPECT_EQ(PlayerPrefs::GetString(GuideManager::GuideEvent::GuideToFreeCoins, ""), "1");
    // With the key gone from the store, a true answer can only come from the cache.
    PlayerPrefs::DeleteKey(GuideManager::GuideEvent::GuideToFreeCoins);
    EXPECT_TRUE(gm.GetGuideEvent(GuideManager::GuideEvent::GuideToFreeCoins));
    gm.SetGuideEvent(GuideManager::GuideEvent::GuideToOpenStarBox, "0");
    EXPECT_FALSE(gm.GetGuideEvent(GuideManager::GuideEvent::GuideToOpenStarBox));

    gm.SetGuideStep(GuideManager::Step::End);
    EXPECT_EQ(ClientManager::Instance().mUserData.GuideStep, 999);
    EXPECT_EQ(Json::parse(PlayerPrefs::GetString("UserData", "{}")).value("GuideStep", 0), 999);
    // The next run reads the step back into mCurStep.
    engine::SingletonRegistry::ResetAll();
    // The reset drops every layer, so they are rebuilt from the bottom up. GuideManager is fetched
    // anew, since gm was bound before the reset.
    ASSERT_TRUE(LoadConfig());
    ASSERT_TRUE(ClientManager::Instance().Init());
    ASSERT_TRUE(data_test::Run(GuideManager::Instance().Init()));
    EXPECT_EQ(GuideManager::Instance().mCurStep, GuideManager::Step::End);
}

}  // namespace
