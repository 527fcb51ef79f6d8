/*
 * Runs the player's records through whole app starts: each start drops the singletons, reloads the
 * configuration and lets ClientManager::Init rebuild its records from PlayerPrefs, which is what
 * survives between runs. The fixed calendar clock is moved between starts to reach the same-day
 * and later-day paths, and RefreshLoginData is called after Init to record the login. Other tests
 * plant stored text before a start to see which fields are repaired, defaulted or kept aside.
 * Changes made directly to a record's fields need the matching Save call before the next start,
 * while calls such as AddCoin store their own result.
 */
#include <gtest/gtest.h>

#include "data/records/ClientManager.h"
#include "data/CommonEvent.h"
#include "data/ItemType.h"
#include "data/codec/RecordJson.h"
#include "data/records/SaveDataDefine.h"
#include "engine/events/Messenger.h"
#include "tests/data/DataTestSupport.h"

namespace {

using data_test::At;
using engine::CalendarClock;
using engine::PlayerPrefs;

class ClientManagerTest : public ::testing::Test, public data_test::DataFixture {
protected:
    void SetUp() override { ASSERT_TRUE(LoadConfig()); }
    // A fresh run of the app on the store as it is now.
    ClientManager& Start() {
        // The reset also drops the loaded tables, so the configuration has to be loaded again
        // before Init. A reference obtained from an earlier start belongs to the previous run,
        // which is why the tests with several starts keep each one in its own block.
        engine::SingletonRegistry::ResetAll();
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns a reference.
        EXPECT_TRUE(LoadConfig());
        ClientManager& cm = ClientManager::Instance();
        EXPECT_TRUE(cm.Init());
        return cm;
    }
    // Parses the text in PlayerPrefs instead of looking at the object in memory, so a check
    // through it also proves that the record was saved.
    static Json Stored(const char* key) { return Json::parse(PlayerPrefs::GetString(key, "")); }
};

TEST_F(ClientManagerTest, FirstStartCreatesEveryRecordWithTheStartValues) {
    ClientManager& cm = Start();
    const auto& start = ConfigManager::Instance().UserConfig().user;
    EXPECT_EQ(cm.mUserData.Coin, start.coin);
    EXPECT_EQ(cm.mUserData.FishFoodNum, start.feed);
    EXPECT_EQ(cm.gameProp.hintTimes, start.hint);
    EXPECT_EQ(cm.gameProp.undoTimes, start.back);
    EXPECT_EQ(cm.mUserData.SceneIDs, std::vector<int>{1});
    EXPECT_EQ(cm.mUserData.CurSceneID, 1);
    EXPECT_EQ(cm.mUserData.levelID, 1);
    EXPECT_EQ(cm.mUserData.isNewPlayer, 1);
    // The generated name is "Player" followed by 8 more characters, 6 + 8 = 14.
    ASSERT_EQ(cm.mUserData.Name.size(), 14u);
    EXPECT_EQ(cm.mUserData.Name.substr(0, 6), "Player");
    EXPECT_EQ(cm.mGameEventData.isNewPlayer, 1);
    EXPECT_EQ(cm.mGameEventData.day, 0);
    EXPECT_EQ(cm.mAdsMethodsData.dayNum, 1);
    EXPECT_TRUE(cm.mAdsMethodsData.HomeFreeCoin && cm.mAdsMethodsData.LevelDouble);
    // The last login is kept as a date at midnight, so two logins on one day compare equal
    // whatever their hour.
    EXPECT_EQ(cm.mCommonData.lastLoginTime, SaveTime::Make(2026, 12, 18));
    ASSERT_NE(cm.mFishTankDataDict.Find("1"), nullptr);
    EXPECT_TRUE(cm.mFishTankDataDict.Find("1")->isInit);

    for (const char* key : {SaveDataDefine::UserData, SaveDataDefine::AdsMethodsData, SaveDataDefine::GameEventData,
                            SaveDataDefine::CommonData, SaveDataDefine::DailyChallengeData,
                            SaveDataDefine::CardStyleData, SaveDataDefine::UnlockFishData, SaveDataDefine::GamePropData,
                            SaveDataDefine::GuideData, SaveDataDefine::ScoreMadness})
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    // These records have nothing to hold yet, and the first start leaves their keys absent instead
    // of storing defaults.
    for (const char* key : {SaveDataDefine::RemainData, SaveDataDefine::GameWinData, SaveDataDefine::FirebaseData,
                            SaveDataDefine::FishData, SaveDataDefine::SettingData})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(Stored(SaveDataDefine::GameEventData)["date"], "12/18/2026 00:00:00");

    cm.RefreshLoginData();  // same day as the record's creation: nothing to do
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveDataDefine::RemainData));
}

TEST_F(ClientManagerTest, LaterStartsOnTheSameDayAndThreeDaysOn) {
    {
        ClientManager& cm = Start();
        // Values differing from the daily defaults, so that the next two starts can tell a record
        // that was kept from one that was reset.
        cm.mGameEventData.dailyWatchADNum = 2;
        cm.mGameEventData.dailyGameTime = 300;
        cm.SaveGameEventData();
        cm.mAdsMethodsData.LevelDouble->num = 2;
        cm.SaveAdsMethodsData();
        cm.mCommonData.isFreeCoins = 1;
        cm.mCommonData.freeCoinsEndDateTime = SaveTime::Make(2026, 12, 18, 23);
        cm.SaveCommonData();
        // The start coins are 500, so the next start must find 500 - 120 = 380. AddCoin stores the
        // balance itself, so no Save call follows.
        cm.AddCoin(-120, "test");
        cm.RefreshLoginData();
    }
    // Eleven hours can pass without a new day: 21:00 local time is still 18 December, so the daily
    // counters have to survive this start.
    CalendarClock::SetFixed(At(2026, 12, 18, 21, 0, 0, 3600), 3600);
    {
        ClientManager& cm = Start();
        EXPECT_EQ(cm.mUserData.isNewPlayer, 0);
        EXPECT_EQ(cm.mUserData.Coin, 380.0);
        EXPECT_EQ(cm.mGameEventData.day, 0);
        EXPECT_EQ(cm.mGameEventData.dailyWatchADNum, 2);
        EXPECT_EQ(cm.mAdsMethodsData.dayNum, 1);
        EXPECT_EQ(cm.mAdsMethodsData.LevelDouble->num, 2);
        EXPECT_EQ(cm.mCommonData.isFreeCoins, 1);
        cm.RefreshLoginData();
        EXPECT_FALSE(PlayerPrefs::HasKey(SaveDataDefine::RemainData));
    }
    // Now the date has moved from 18 to 21 December. The event day becomes 21 - 18 = 3, whereas
    // the ad record's dayNum goes from 1 to 2: it advances by one for the new day, not by the
    // calendar days missed. The free coins, which ended on the 18th at 23:00, have run out and
    // read -1.
    CalendarClock::SetFixed(At(2026, 12, 21, 8, 30, 0, 3600), 3600);
    {
        ClientManager& cm = Start();
        EXPECT_EQ(cm.mGameEventData.day, 3);
        EXPECT_EQ(cm.mGameEventData.dailyWatchADNum, 0);
        EXPECT_EQ(cm.mGameEventData.dailyGameTime, 0);
        EXPECT_EQ(cm.mCommonData.isFreeCoins, -1);
        EXPECT_EQ(cm.mAdsMethodsData.dayNum, 2);
        ASSERT_TRUE(cm.mAdsMethodsData.LevelDouble && cm.mAdsMethodsData.HomeFreeCoin);
        EXPECT_EQ(cm.mAdsMethodsData.LevelDouble->num, 0);
        cm.mAdsMethodsData.LevelDouble->num = 1;  // counters are independent records
        EXPECT_EQ(cm.mAdsMethodsData.HomeFreeCoin->num, 0);

        // A rate other than 100 is set first, so that the value checked below can come only from
        // the new-day refresh.
        cm.unlockFishData.activeWhenGetKeyRate = 40;
        cm.RefreshLoginData();
        EXPECT_TRUE(cm._remainData.isLogin);
        // The first login keeps its time of day, 08:30, while the last login beside it is cut to
        // the date.
        EXPECT_EQ(cm._remainData.FirstLoginTime, SaveTime::Make(2026, 12, 21, 8, 30));
        EXPECT_EQ(cm.mCommonData.lastLoginTime, SaveTime::Make(2026, 12, 21));
        EXPECT_EQ(cm.unlockFishData.activeWhenGetKeyRate, 100);
        EXPECT_TRUE(PlayerPrefs::HasKey(SaveDataDefine::RemainData));
    }
    // The first recorded login was on the 21st, so the 23rd is day 2 and sets index 1. Index 0
    // stands for the 22nd, when the app was not started, and stays false.
    CalendarClock::SetFixed(At(2026, 12, 23, 9, 0, 0, 3600), 3600);
    {
        ClientManager& cm = Start();
        cm.RefreshLoginData();
        EXPECT_TRUE(cm._remainData.days[1].IsRemain);  // day 2 after the first recorded login
        EXPECT_FALSE(cm._remainData.days[0].IsRemain);
    }
}

TEST_F(ClientManagerTest, StoredUserDataIsReadFieldByField) {
    // One bad field does not cost the player the rest of this record. Numeric text such as "4" is
    // accepted as a number, while "lots" falls back to the start value and the fractional scene
    // 2.5 to scene 1.
    PlayerPrefs::SetString(SaveDataDefine::UserData,
                           R"({"Name":"Ann","Coin":"lots","FishFoodNum":"4","SceneIDs":[3,1,"x",2],"CurSceneID":2.5,)"
                           R"("buyFishCount":{"5":2,"100":1,"1001":3,"1100":1},"CurMonthCups":{"12":{"3":1,"40":1}},)"
                           R"("shouldUseNewVersion":"TRUE","faLevelVersion":{"LevelVersion":"7"},"unknown":1})");
    // Without a tank record, the tanks have to be rebuilt from the scene ids. They are marked as
    // having finished their unlock animation, as the player already owned them.
    PlayerPrefs::DeleteKey(SaveDataDefine::FishTankData);
    ClientManager& cm = Start();
    const UserData& u = cm.mUserData;
    EXPECT_EQ(u.Name, "Ann");
    EXPECT_EQ(u.Coin, 500.0);  // not a number: the start coins
    EXPECT_EQ(u.FishFoodNum, 4);
    // The entry "x" is dropped and scene 1 moves to the front, while 3 and 2 keep their order.
    EXPECT_EQ(u.SceneIDs, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(u.CurSceneID, 1);
    EXPECT_EQ(u.levelID, 1);
    EXPECT_EQ(u.isNewPlayer, 0);
    // Two of the four stored entries survive: 1001 keeps its count of 3 and 100 reads as 0.
    EXPECT_EQ(u.buyFishCount.size(), 2u);
    EXPECT_EQ(cm.GetBuyFishCount(1001), 3);
    EXPECT_EQ(cm.GetBuyFishCount(100), 0);
    EXPECT_EQ(u.CurMonthCups.Find(12)->size(), 1u);
    EXPECT_TRUE(u.shouldUseNewVersion);
    EXPECT_EQ(u.faLevelVersion.LevelVersion, "7");
    for (const char* tank : {"1", "3", "2"}) {
        ASSERT_NE(cm.mFishTankDataDict.Find(tank), nullptr) << tank;
        EXPECT_TRUE(cm.mFishTankDataDict.Find(tank)->UnlockAnimFinished);
    }
}

TEST_F(ClientManagerTest, FishDecorationAndSettingRecordsUseTheirLoadDefaults) {
    PlayerPrefs::SetString(SaveDataDefine::FishData, R"({"17":{"uid":"17","id":"4","name":"Bo"},"18":{"id":2}})");
    PlayerPrefs::SetString(SaveDataDefine::ArchitectureData,
                           R"({"9":{"uid":"9","id":12,"pos":[1,2,3,4]},"10":{"pos":[1]}})");
    PlayerPrefs::SetString(SaveDataDefine::SettingData, R"({"draw3":1,"skin":{"id":5,"cardBack":"B2"}})");
    ClientManager& cm = Start();
    const FishData& f = *cm.mFishDataDict.Find("17");
    EXPECT_EQ(f.id, 4);
    // No eatTime is stored, and it comes out equal to the uid. Fish 18 shows that a missing uid
    // stays empty and is not filled in from its dictionary key.
    EXPECT_EQ(f.eatTime, "17");
    EXPECT_EQ(f.sceneID, 0);
    EXPECT_EQ(cm.mFishDataDict.Find("18")->uid, "");
    const ArchitectureData& a = *cm.mArchitectureDataDict.Find("9");
    // A position needs three numbers: a fourth is cut off, and a list with fewer, as in record 10,
    // gives no position at all.
    EXPECT_EQ(a.pos, (std::vector<double>{1, 2, 3}));
    EXPECT_TRUE(a.isInit);
    EXPECT_EQ(a.scale, 0);
    EXPECT_FALSE(cm.mArchitectureDataDict.Find("10")->pos.has_value());
    EXPECT_EQ(cm.mSettingData.draw3, 1);
    // The stored skin id 5 is not taken over, although the card back from the same object is.
    EXPECT_EQ(cm.mSettingData.skin.id, 1);
    EXPECT_EQ(cm.mSettingData.skin.cardBack, "B2");
    EXPECT_EQ(cm.mSettingData.autoFollow, 1);
}

// A stored record that cannot be read restarts from its defaults, its text is kept under
// "<key>_corrupt", and every other record loads as usual.
TEST_F(ClientManagerTest, UnreadableRecordsAreKeptAsideAndRestartFromDefaults) {
    struct Case {
        const char* key;
        const char* text;
    };
    // The texts fail in different ways: broken JSON, a valid value of the wrong kind such as a
    // list or null, and a single field of the wrong type. The last kind shows that these records
    // are stricter than the user data, since "3" for keyNum makes the whole record unreadable.
    const Case cases[] = {
        {SaveDataDefine::UserData, R"({"Name":"Ann","Coin":12)"},
        {SaveDataDefine::FishData, "[1,2]"},
        {SaveDataDefine::ArchitectureData, "{\"a\":"},
        {SaveDataDefine::FishTankData, "null"},
        {SaveDataDefine::SettingData, "{{"},
        {SaveDataDefine::AdsMethodsData, R"({"dayNum":"two"})"},
        {SaveDataDefine::GameEventData, R"({"day":[1]})"},
        {SaveDataDefine::GameWinData, R"({"isWin":1})"},
        {SaveDataDefine::DailyChallengeData, R"({"dayData":{"2026-12-":{"dayStateList":[{"stateEnum":"x"}]}}})"},
        {SaveDataDefine::CommonData, R"({"lastLoginTime":"yesterday"})"},
        {SaveDataDefine::CardStyleData, R"({"index":1.5})"},
        {SaveDataDefine::UnlockFishData, R"({"keyNum":"3"})"},
        {SaveDataDefine::RemainData, R"({"days":{}})"},
        {SaveDataDefine::GamePropData, "{\"hintTimes\":"},
        {SaveDataDefine::GuideData, R"({"howToPlay":true})"},
        {SaveDataDefine::ScoreMadness, "\"running\""},
    };
    Start();
    PlayerPrefs::SetString("keepme", "1");
    const std::string goodUser = PlayerPrefs::GetString(SaveDataDefine::UserData, "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::SingletonRegistry::ResetAll();
        PlayerPrefs::DeleteAll();
        ASSERT_TRUE(LoadConfig());
        EXPECT_TRUE(ClientManager::Instance().Init());  // a first start: every record present
        // The text is planted between two starts, so exactly one record is damaged and the others
        // are the valid ones just written.
        PlayerPrefs::SetString(c.key, c.text);
        PlayerPrefs::SetInt("unrelated", 7);
        engine::LogCapture log;
        ClientManager& cm = Start();
        EXPECT_TRUE(log.Contains(c.key)) << log.Text();
        EXPECT_EQ(PlayerPrefs::GetString(std::string(c.key) + "_corrupt", ""), c.text);
        EXPECT_EQ(PlayerPrefs::GetInt("unrelated", 0), 7);
        // Both values equal their defaults, so they hold whether the damaged record is their own
        // or another one.
        EXPECT_EQ(cm.mSettingData.sound, 1);
        EXPECT_EQ(cm.cardStyleData.index, 1);
        // A second start finds nothing more to keep aside.
        log.Clear();
        Start();
        EXPECT_FALSE(log.Contains("cannot be read")) << log.Text();
    }
}

TEST_F(ClientManagerTest, CoinsPropsAndCounters) {
    ClientManager& cm = Start();
    std::vector<int> raised;
    cm.coinChangeEvent.Add([&](int n) { raised.push_back(n); });
    int updates = 0;
    engine::Messenger::AddListener<ItemType>(
        Assets::Scripts::Utilities::Event::CommonEvent::UpdateItem, [&](ItemType t) { updates += t == ItemType::coin; },
        this);
    // The event carries whole numbers, so a change of -0.5 is announced as 0 although the balance
    // does lose the half coin: 500 - 0.5 + 0 + 20 = 519.5. The event fires for all three calls,
    // but UpdateItem is broadcast for just one of them.
    cm.AddCoin(-0.5, "level");
    cm.AddCoin(0, "level");
    cm.AddCoin(20, "level");
    EXPECT_EQ(raised, (std::vector<int>{0, 0, 20}));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Stored(SaveDataDefine::UserData)["Coin"].get<double>(), 519.5);
    // The listener refers to a local counter, so it must be gone before the test returns.
    engine::Messenger::RemoveOwner(this);

    CalendarClock::SetFixed(At(2026, 12, 18, 10, 0, 0, 3600), 3600);
    // Minutes are first banked and then turned into an end time, which empties the bank: 10:00
    // plus 30 gives 10:30.
    cm.AddDoubleScoreNum(30);
    cm.AddDoubleScoreTime();
    EXPECT_EQ(cm.gameProp.doubleScoreEndDate, "Friday, 18 December 2026 10:30:00");
    EXPECT_EQ(cm.gameProp.doubleScoreMinutes, 0);
    CalendarClock::SetFixed(At(2026, 12, 18, 10, 10, 0, 3600), 3600);
    // While the bonus still runs, new minutes extend its end instead of counting from now: 10:30
    // plus 15 is 10:45, not 10:25.
    cm.AddDoubleScoreNum(15);
    cm.AddDoubleScoreTime();
    EXPECT_EQ(cm.gameProp.doubleScoreEndDate, "Friday, 18 December 2026 10:45:00");
    // An end date that cannot be parsed counts as no running bonus, so the 5 minutes start at the
    // current 10:10.
    cm.gameProp.doubleScoreEndDate = "soon";
    cm.AddDoubleScoreNum(5);
    cm.AddDoubleScoreTime();
    EXPECT_EQ(cm.gameProp.doubleScoreEndDate, "Friday, 18 December 2026 10:15:00");

    // The purchase count stops at 4, so the last two of the six calls change nothing.
    for (int i = 0; i < 6; ++i) cm.AddBuyFishCount(8);
    EXPECT_EQ(cm.GetBuyFishCount(8), 4);
    cm.ChangeNameAndHeadPortrait("Bea", "");
    EXPECT_EQ(cm.mUserData.HeadPortraitName, "img_headpor_01");
    cm.AddStoredFish(1003);
    cm.AddStoredFish(1003);
    cm.RemoveStoredFish(1003);
    EXPECT_EQ(cm.GetStoreFish(1003), 1);
    EXPECT_EQ(Stored(SaveDataDefine::GameEventData)["storedFish"]["1003"], 1);
    // AddLevelID hands back work that has to be run to its end before the new level can be
    // checked.
    data_test::Run(cm.AddLevelID(1));
    EXPECT_EQ(cm.StateSnapshot()["levelID"], 2);
    EXPECT_EQ(cm.StateSnapshot()["hints"], ConfigManager::Instance().UserConfig().user.hint);
}

}  // namespace
