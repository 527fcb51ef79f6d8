// The saved fish, decorations and tanks, the score event's operations that write, the
// start-up seeding of the generator and the new day across a time-zone change.
#include <gtest/gtest.h>

#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameTables.h"
#include "data/LayerDefine.h"
#include "data/records/SaveDataDefine.h"
#include "engine/random/Random.h"
#include "framework/helpers/HelperTime.h"
#include "framework/ScheduleManager.h"
#include "tests/data/DataTestSupport.h"

namespace {

using engine::PlayerPrefs;

// Gives each test a loaded configuration, an initialised ClientManager and two small tables. The
// managers are singletons, so a test that calls Init() again is playing a restart: the records are
// then read back from PlayerPrefs.
class SavedAquariumTest : public ::testing::Test, public data_test::DataFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(client().Init());
        std::string e;
        // Fish 1 and 2 and decorations 12 (scene 2) and 13 (scene 1) are the rows the tests rely
        // on. Ids such as 77, 55 and 99 are used below as ones without a row, so they must not be
        // added here.
        ASSERT_TRUE(GameTables::LoadFishConfig(dm(), "id,fishType,addCoin\n1,0,2\n2,0,3\n", e)) << e;
        ASSERT_TRUE(GameTables::LoadArchitectureConfig(
            dm(), "id,initPos,view,uiView,sceneID,unlockLevel\n12,,v,a,2,0\n13,,v,a,1,0\n", e))
            << e;
    }
    static ClientManager& client() { return ClientManager::Instance(); }
    static DataManager& dm() { return DataManager::Instance(); }
    // Reads the stored text, not the manager's memory, so a check through it proves that an
    // operation really wrote. A missing key gives an empty object.
    static nlohmann::json Saved(const char* key) { return nlohmann::json::parse(PlayerPrefs::GetString(key, "{}")); }
};

TEST_F(SavedAquariumTest, FishAndDecorationsGainedInOneSecondGetTheirOwnIds) {
    int bought = 0;
    client().fishBuyEvent.Add([&](int) { ++bought; });
    data_test::Run(client().AddFish(1));
    data_test::Run(client().AddFish(2));
    // A fish is keyed by the current second, and a taken key moves on to the next: the first gets
    // now, the second now + 1. This holds only while the clock shows the same second throughout
    // the test.
    const std::string now = std::to_string(Helper::GetTimeStamp());
    ASSERT_EQ(client().mFishDataDict.size(), 2u);
    EXPECT_TRUE(client().mFishDataDict.Contains(now));
    EXPECT_TRUE(client().mFishDataDict.Contains(std::to_string(Helper::GetTimeStamp() + 1)));
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(Saved(SaveDataDefine::FishData).size(), 2u);
    EXPECT_EQ(client().mFishDataDict.Find(now)->sceneID, client().mUserData.CurSceneID);

    client().AddArchitectureByID(12);
    // Here the key is the timestamp with the decoration id appended as text, so second 1766052000
    // and id 12 give "176605200012". AddArchitecture below uses the bare timestamp instead. The
    // scene comes from the table row, not from the current scene.
    ASSERT_TRUE(client().mArchitectureDataDict.Contains(now + "12"));
    EXPECT_EQ(client().mArchitectureDataDict.Find(now + "12")->sceneID, 2);
    const std::string before = PlayerPrefs::GetString(SaveDataDefine::ArchitectureData, "");
    client().AddArchitectureByID(12);  // owned: nothing added, nothing written
    EXPECT_EQ(PlayerPrefs::GetString(SaveDataDefine::ArchitectureData, ""), before);
    data_test::Run(client().AddArchitecture(13, false));
    EXPECT_TRUE(client().mArchitectureDataDict.Contains(now));
    data_test::Run(client().AddArchitecture(99, false));  // no table row: logged, nothing added
    EXPECT_EQ(client().mArchitectureDataDict.size(), 2u);

    // This makes three decorations, two of them with id 13. Removing 13 takes away a single match,
    // which leaves two entries.
    client().mArchitectureDataDict.Set("x", ArchitectureData("x", 13));
    client().RemoveArchitecture(13);
    EXPECT_EQ(client().mArchitectureDataDict.size(), 2u);
    EXPECT_TRUE(client().mArchitectureDataDict.Contains(now));  // the one met last went
}

TEST_F(SavedAquariumTest, TanksAreAddedOnceAndShown) {
    int added = 0, changed = 0;
    client().addSceneEvent.Add([&] { ++added; });
    client().sceneChangeEvent.Add([&] { ++changed; });
    client().AddScene(3);
    client().AddScene(3);
    EXPECT_EQ(added, 1);
    // The tank list starts with scene 1, and the repeated AddScene(3) neither adds a second 3 nor
    // raises the event again.
    EXPECT_EQ(client().mUserData.SceneIDs, (std::vector<int>{1, 3}));
    ASSERT_NE(client().GetFishTankData("3"), nullptr);
    EXPECT_FALSE(client().GetFishTankData("3")->isInit);
    client().SetScene(3);
    // Only SetScene raises this event; the two AddScene calls before it left the counter at 0.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Saved(SaveDataDefine::UserData)["CurSceneID"], 3);
    EXPECT_EQ(client().GetFishTankData("8"), nullptr);
}

TEST_F(SavedAquariumTest, ADamagedEntryIsKeptAsideOnceAndAFishWithoutATableRowIsSkipped) {
    // Entry 100 is good, 101 is not an object, and 102 is well formed but its fish id has no table
    // row. The last two are handled at different moments: Init drops 101, while 102 stays until
    // SetAsideUnknownFishAndArchitecture runs.
    PlayerPrefs::SetString(SaveDataDefine::FishData,
                           R"({"100":{"uid":"100","id":1},"101":"garbage","102":{"uid":"102","id":77}})");
    PlayerPrefs::SetString(SaveDataDefine::ArchitectureData,
                           R"({"7":{"uid":"7","id":13},"8":[1],"9":{"uid":"9","id":55}})");
    engine::LogCapture log;
    ASSERT_TRUE(client().Init());
    EXPECT_TRUE(log.Contains("entry \"101\" is not a record")) << log.Text();
    EXPECT_FALSE(log.Contains("starts from its defaults")) << log.Text();
    // The refused entry is copied under a separate key before it disappears from the record, so
    // its content is not lost.
    EXPECT_EQ(nlohmann::json::parse(PlayerPrefs::GetString("FishData_corrupt", "{}"))["101"], "garbage");
    EXPECT_FALSE(Saved(SaveDataDefine::FishData).contains("101"));  // the record was rewritten
    EXPECT_TRUE(log.Contains("saved record \"ArchitectureData\": entry \"8\"")) << log.Text();
    EXPECT_FALSE(Saved(SaveDataDefine::ArchitectureData).contains("8"));

    // Setting aside takes unknown entries out of the live dictionaries, so just one fish remains
    // in play, yet the save calls below still write them. Dropping them from the save would lose
    // them for good.
    client().SetAsideUnknownFishAndArchitecture();
    EXPECT_TRUE(log.Contains("saved fish \"102\" has the fish id 77")) << log.Text();
    EXPECT_EQ(client().mFishDataDict.size(), 1u);
    client().SaveFishData();
    EXPECT_TRUE(Saved(SaveDataDefine::FishData).contains("102"));  // still saved
    EXPECT_TRUE(log.Contains("saved decoration \"9\" has the decoration id 55")) << log.Text();
    EXPECT_EQ(client().mArchitectureDataDict.size(), 1u);
    client().SaveArchitectureData();
    EXPECT_TRUE(Saved(SaveDataDefine::ArchitectureData).contains("9"));

    // Cleared so that only messages of the second start are searched. The first start already
    // rewrote the record without entry 101, so there is nothing left to report.
    log.Clear();
    ASSERT_TRUE(client().Init());
    EXPECT_FALSE(log.Contains("is not a record")) << log.Text();
}

TEST_F(SavedAquariumTest, TheScoreEventWritesAndEndingDeletesItsDesign) {
    auto& design = ScoreMadnessManager::Instance();
    std::string e;
    ASSERT_TRUE(GameTables::ReadScoreMadnessDesign(
        R"({"activitytime":{"starttime":"1,0","endtime":"6,24"},
            "activity":{"name":"S","score":[100,100,100,100],"reward_001":["coin,10"],"reward_002":["hint,1"],
                        "reward_003":["return,1"],"reward_004":["coin,5"]},
            "resource":{"path":"p/","reward_001":["a"],"reward_002":["b"],"reward_003":["c"],"reward_004":["d"]}})",
        design, e))
        << e;
    client().SaveScoreMadnessSource();
    // Even a plain text is stored as a JSON literal, so the quotes are part of the stored value.
    EXPECT_EQ(PlayerPrefs::GetString(SaveDataDefine::ScoreMadnessSpritePath, ""), "\"p/\"");

    const int hints = client().gameProp.hintTimes;
    client().StartScoreMadness("end");
    // Each of the four levels needs 100 points, so 350 completes three and leaves 50 towards the
    // one at index 3. The second completed level carries the reward "hint,1", which explains the
    // single extra hint.
    client().AddScoreMadnessScore(350);
    auto saved = Saved(SaveDataDefine::ScoreMadness);
    EXPECT_EQ(saved["curScoreMadnessLevel"], 3);
    EXPECT_EQ(saved["curScoreMadnessLevelScore"], 50.0);
    EXPECT_EQ(client().gameProp.hintTimes, hints + 1);

    // The saved design is restored at the next start, and the table is then not read.
    ScoreMadnessManager::Instance().Clear();
    ASSERT_TRUE(client().Init());
    EXPECT_TRUE(design.CheckDataComplete());
    EXPECT_EQ(design.DataDic().size(), 4u);
    // The text is not valid JSON, yet loading succeeds, because a complete restored design makes
    // the call return before parsing.
    EXPECT_TRUE(GameTables::LoadScoreMadnessConfig(dm(), "not json", e));

    client().EndScoreMadness();
    // Ending removes the stored design and level count but keeps the progress record, now marked
    // as not running.
    EXPECT_FALSE(Saved(SaveDataDefine::ScoreMadness)["isInScoreMadness"].get<bool>());
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveDataDefine::ScoreMadnessSources));
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveDataDefine::ScoreMadnessLevelCount));

    client().SetScoreMadnessLevel(2);
    EXPECT_EQ(Saved(SaveDataDefine::ScoreMadness)["curScoreMadnessLevel"], 2);
    client().SaveWorkingActivity();
    EXPECT_EQ(PlayerPrefs::GetString(SaveDataDefine::WorkingActivity, ""), "{}");
}

TEST_F(SavedAquariumTest, CalendarOperationsWrite) {
    client().AddDayData("2026-12-", std::vector<DayStateEnum>(31, DayStateEnum::Normal));
    client().SetDailyChallengeParam("2026-12-", 4, 2);
    EXPECT_EQ(client().GetCurChallengeState(), 2);
    // The index 4 counts from 0, so it is the 5th, and the day is appended to the prefix without
    // zero padding.
    EXPECT_EQ(client().GetChallengeDate(), "2026-12-5");
    client().SetDailyChallengeLevelId(105);
    // Success changes the day selected by SetDailyChallengeParam: its state goes from 2 to 3 and
    // the total rises to 1. The level id must be set beforehand to be stored with it.
    client().ChallengeSuceess();
    auto saved = Saved(SaveDataDefine::DailyChallengeData);
    EXPECT_EQ(saved["dayData"]["2026-12-"]["dayStateList"][4]["levelID"], 105);
    EXPECT_EQ(saved["dayData"]["2026-12-"]["dayStateList"][4]["stateEnum"], 3);
    EXPECT_EQ(saved["sum"], 1);
    client().SetDayChallengeSuc(1, 3);
    EXPECT_TRUE(client().CheckDailyChallenge(1, 3));
}

// Two starts at different clock readings draw different names.
TEST_F(SavedAquariumTest, StartUpSeedsTheGeneratorFromTheClock) {
    std::vector<int> draws;
    for (int ms : {0, 1234}) {
        // Fixed readings 1.234 seconds apart make the result the same on every run, and the wide
        // range makes two equal draws from different seeds very unlikely.
        engine::CalendarClock::SetFixed(data_test::At(2027, 1, 5, 9, 0, 0) + std::chrono::milliseconds(ms), 0);
        ScheduleManager::SeedRandomFromClock();
        draws.push_back(engine::Random::Range(10000000, 100000000));
    }
    EXPECT_NE(draws[0], draws[1]);
}

// Midnight is local: flying east so that the local date changes makes a new day even
// though less than a day has passed.
TEST_F(SavedAquariumTest, ANewDayAcrossATimeZoneChange) {
    engine::CalendarClock::SetFixed(data_test::At(2026, 12, 18, 22, 0, 0, -5 * 3600), -5 * 3600);  // 22:00 at UTC-5
    // Removes what the Init in SetUp stored under another clock reading, so the next Init is a
    // first start on the local 18th.
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(client().Init());
    client().mGameEventData.dailyWatchADNum = 4;
    // Without this save the next Init would not find the 4, and the check for 0 would pass without
    // any reset having happened.
    client().SaveGameEventData();
    // Three hours later, at UTC+1: 04:00 on the 19th.
    engine::CalendarClock::SetFixed(data_test::At(2026, 12, 19, 4, 0, 0, 3600), 3600);
    ASSERT_TRUE(client().Init());
    EXPECT_EQ(client().mGameEventData.dailyWatchADNum, 0);
    // The second start falls on the local 19th: the daily advert count is reset, while dayNum
    // moves on to 2 and is not cleared.
    EXPECT_EQ(client().mAdsMethodsData.dayNum, 2);
    EXPECT_EQ(client().mGameEventData.day, 1);  // local midnights are one day apart
}

TEST(DefineLayers, MasksHoldTheBitOfTheirLayer) {
    const auto& l = Define::Get();
    EXPECT_EQ(l.UILayer, 5);
    // Checked first, and fatally, because shifting by a negative layer number is undefined.
    ASSERT_GE(l.FishLayer, 0);
    EXPECT_EQ(l.FishLayerMask, 1 << l.FishLayer);
    // A combined mask is the OR of the single ones: layers 3 and 4, for example, would give 8 | 16
    // = 24.
    EXPECT_EQ(l.FishAndArchitecutLayerMask, l.FishLayerMask | l.ArchitectureLayerMask | l.CageLayerMask);
    EXPECT_NE(l.Model, l.UICageLayer);
}

}  // namespace
