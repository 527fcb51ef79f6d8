// The caged-fish rescue model: rows in table order until the first gap, the keys spent
// and the freed fish saved in one go, and a freed fish that never takes the place of a
// saved one.
#include <gtest/gtest.h>

#include "collection/UnlockFishMananger.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "engine/events/Messenger.h"
#include "tests/data/DataTestSupport.h"

namespace {

class UnlockFishManangerTest : public ::testing::Test, public data_test::DataFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(ClientManager::Instance().Init());
        Load("LoadFishConfig", "id,fishType,addCoin\n1,0,2\n2,0,2\n4,0,2\n9,0,2\n");
        // Row 3 is missing: the rescue ends after row 2, whatever follows.
        Load("LoadUnlockFishConfig",
             R"({"Fish_01":{"id":"1","KeyNum":1},"Fish_02":{"id":"2","KeyNum":3},"Fish_04":{"id":"4","KeyNum":2}})");
    }
    void Load(const char* loaderName, const std::string& text) {
        std::string error;
        for (const auto& l : DataManager::Loaders())
            if (l.name == loaderName) {
                ASSERT_TRUE(l.process(DataManager::Instance(), text, error)) << error;
                return;
            }
        FAIL() << loaderName;
    }
    ClientManager& client = ClientManager::Instance();
    UnlockFishMananger& rescue = UnlockFishMananger::Instance();
};

TEST_F(UnlockFishManangerTest, RowsAreFreedInOrderUntilTheFirstMissingRowAndKeysThenKeepAddingUp) {
    rescue.Init();
    int next = 0;
    engine::Messenger::AddListener<bool>(
        "NextFishUpdateFinished", [&](bool) { ++next; }, this);
    struct Step {
        int fish, need;
    };
    for (const Step step : {Step{1, 1}, Step{2, 3}}) {
        ASSERT_EQ(rescue.curSaveID, step.fish);
        ASSERT_EQ(rescue.GetCurFishNeedKey(), step.need);
        rescue.AddKey(step.need - 1);
        EXPECT_FALSE(rescue.CanUnlock());
        EXPECT_FALSE(rescue.Unlock()) << "nothing is spent without enough keys";
        EXPECT_EQ(rescue.GetKey(), step.need - 1);
        rescue.AddKey(1);
        EXPECT_TRUE(rescue.CanUnlock()) << "exactly enough keys";
        const std::size_t saved = client.mFishDataDict.size();
        ASSERT_TRUE(rescue.Unlock());
        EXPECT_EQ(rescue.GetKey(), 0);
        EXPECT_EQ(client.mFishDataDict.size(), saved + 1);
        // Until the freed fish has settled the model still describes it.
        EXPECT_EQ(rescue.curSaveID, step.fish);
        engine::Messenger::Broadcast("UnlockFishFinished");
    }
    EXPECT_EQ(next, 2);
    EXPECT_EQ(rescue.curSaveID, -1) << "row 3 is missing, so row 4 is never offered";
    EXPECT_EQ(rescue.GetCurFishNeedKey(), 0);
    rescue.AddKey(5);
    EXPECT_FALSE(rescue.CanUnlock());
    EXPECT_FALSE(rescue.Unlock());
    EXPECT_EQ(client.unlockFishData.keyNum, 5);
    EXPECT_EQ(client.unlockFishData.saveFishIndex, 3);
    engine::Messenger::RemoveOwner(this);
}

TEST_F(UnlockFishManangerTest, AFreedFishWhoseUidIsTakenIsSavedUnderAFreeOneAndNoSavedFishIsLost) {
    rescue.Init();
    const std::string uid = rescue.fishData.uid;
    // A fish gained in the same second (or a clock set back) holds the prepared uid.
    FishData other(uid, 9, "mine");
    client.AddFishData(other);
    FishData next(std::to_string(std::stoll(uid) + 1), 9, "next");
    client.AddFishData(next);
    rescue.AddKey(1);
    ASSERT_TRUE(rescue.Unlock());
    ASSERT_EQ(client.mFishDataDict.size(), 3u);
    EXPECT_EQ(client.mFishDataDict.Find(uid)->name, "mine");
    EXPECT_EQ(client.mFishDataDict.Find(next.uid)->name, "next");
    const FishData* freed = client.mFishDataDict.Find(rescue.fishData.uid);
    ASSERT_TRUE(freed);
    EXPECT_EQ(freed->id, 1);
    EXPECT_NE(rescue.fishData.uid, uid);
}

TEST_F(UnlockFishManangerTest, ARowNamingAFishTheFishTableLacksCagesNoFish) {
    Load("LoadUnlockFishConfig", R"({"Fish_01":{"id":"77","KeyNum":1}})");
    rescue.Init();
    EXPECT_EQ(rescue.curSaveID, -1);
    rescue.AddKey(3);
    EXPECT_FALSE(rescue.Unlock());
    EXPECT_EQ(client.unlockFishData.keyNum, 3) << "the keys stay";
    EXPECT_TRUE(client.mFishDataDict.size() == 0);
}

}  // namespace
