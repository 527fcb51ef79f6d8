// The design-table loaders and lookups: a broken table fails start-up with a line naming
// table, row and column; the lookups answer at their edges as the game relies on.
#include <gtest/gtest.h>

#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameTables.h"
#include "framework/helpers/HelperAdRate.h"
#include "tests/data/DataTestSupport.h"

namespace {

// Base classes are constructed in order, so DataFixture has already reset the singletons and the
// preferences when SetUp runs. Configuration comes first, then the client records, because some
// loaders and lookups consult them, such as the new player's coins and the current day number.
class GameTablesTest : public ::testing::Test, public data_test::DataFixture {
protected:
    // A fatal assertion here makes the test framework skip the test body, so no test runs with a
    // half-prepared state.
    void SetUp() override {
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(ClientManager::Instance().Init());
    }
    // Runs one start-up loader over `text`.
    bool Load(const char* loaderName, const std::string& text, std::string& error) {
        // Calls the registered process function directly, without resource reading, frame stepping
        // or logging. The message therefore arrives in `error`, without the table name the
        // start-up log puts in front.
        for (const auto& l : DataManager::Loaders())
            if (l.name == loaderName) return l.process(dm, text, error);
        // An unknown name is reported as a failure of its own. Returning false alone would satisfy
        // an EXPECT_FALSE(Load(...)) and hide a misspelled or renamed loader.
        ADD_FAILURE() << loaderName;
        return false;
    }
    // A member is initialised after the base classes, so this reference is taken after DataFixture
    // has reset the registry and refers to the instance the test will use.
    DataManager& dm = DataManager::Instance();
};

struct BrokenCase {
    const char* resource;
    const char* text;
    const char* says;  // part of the log line after the table's name
};

TEST_F(GameTablesTest, ABrokenTableFailsStartUpNamingTableRowAndColumn) {
    // Each case replaces one resource and leaves the others built in. CSV rows are counted with
    // the header as row 1, so the first data line is row 2; JSON tables name the entry's key
    // instead, as in row "Fish_01". Range messages quote the offending cell and, where the case
    // spells it out, the bounds. One resource may appear several times, once for each kind of
    // mistake.
    const BrokenCase cases[] = {
        // missing column
        {"csv/New_FishConfig", "id,view,name,addCoin\n1,a,b,2\n", "row 1 (header), column 'fishType': missing"},
        {"csv/SceneConfig", "id,name,fishCount\n1,t,8\n", "column 'initResIDs': missing"},
        {"csv/New_LevelConfig", "id,needExp\n1,10\n", "row 2 (id 1), column 'level': missing"},
        {"csv/New_StarBoxConfig", "id,prizeType1\n1,0\n", "row 2 (id 1), column 'needStar': missing"},
        {"csv/New_FishShopConfig", "id,posID,coinPrice1\n1,2,300\n", "column 'show': missing"},
        // bad number
        {"csv/New_ArchitectureConfig", "id,initPos,view,uiView,sceneID,unlockLevel\n1,\"1,x,2\",v,\"a,b\",1,1\n",
         "row 2 (id 1), column 'initPos'"},
        {"csv/MiscConfig", "watchADInLobby,winAddExp,winAddCoin,fishFoodPrice\nlots,1,2,3\n",
         "row 2, column 'watchADInLobby': cannot read \"lots\""},
        {"csv/GiftBagConfig", "id,prizeType1,prizeNum1\n1,0,many\n", "row 2 (id 1), column 'prizeNum1'"},
        {"csv/TalkMessageConfig", "id,english,scene,mood,state\n1,hi,sleepy,genty,wherever\n",
         "row 2, column 'scene': cannot read \"sleepy\""},
        {"Data/FishBox", R"({"1":{"id":1,"feed_num":5,"reward":["coin,100","Coin,5","hint,1"]}})",
         "row \"1\", column 'reward': \"Coin,5\""},
        {"Data/UnlockFish", R"({"Fish_01":{"id":3,"KeyNum":3}})", "row \"Fish_01\", column 'id'"},
        {"Data/IAPContent",
         R"({"p":{"type":"single","name":"n","desc":"d","price":"cheap","detailImgName":"i","content":"coin,5"}})",
         "product \"p\", column 'price'"},
        {"csv/json/VideoMethods",
         R"({"FreeCoin":[{"day":0,"frq":"x","limit":1}],"StarBoxDouble":[],"LevelDouble":[],"FreeFishFood":[]})",
         "member 'FreeCoin', row 1, column 'frq'"},
        // a number outside what the game computes with, in every table that has one
        {"csv/MiscConfig", "watchADInLobby,winAddExp,winAddCoin,fishFoodPrice\n100,10,20,-200\n",
         "row 2, column 'fishFoodPrice': \"-200\" is outside [0, 999999999]"},
        {"csv/New_FishConfig", "id,fishType,addCoin\n1,0,-2\n", "row 2, column 'addCoin': \"-2\" is outside"},
        {"csv/New_ArchitectureConfig",
         "id,initPos,view,uiView,sceneID,unlockLevel,cost\n1,\"1,2,3\",v,\"a,b\",1,1,-50\n",
         "row 2, column 'cost': \"-50\" is outside"},
        {"csv/BehaviorConfig", "id,type,priority,fishCount\n1,3001,1,-2\n", "row 2, column 'fishCount'"},
        {"csv/CoinShopConfig", "id,coinNum,tag,tagValue,iconName,platformID\n1,-5,,,i,p\n",
         "row 2, column 'coinNum': \"-5\" is outside"},
        {"Data/IAPContent",
         R"({"p":{"type":"single","name":"n","desc":"d","price":-1,"detailImgName":"i","content":"coin,5"}})",
         "product \"p\", column 'price': \"-1\" is outside [0, 1e+06]"},
        {"Data/IAPContent",
         R"({"p":{"type":"single","name":"n","desc":"d","price":1,"detailImgName":"i","content":"coin,-5"}})",
         "product \"p\", column 'content': content \"coin,-5\": -5 is outside"},
        {"csv/New_FishShopConfig", "id,posID,show,coinPrice1\n1,2,1,-300\n",
         "row 2 (id 1), column 'coinPrice1': \"-300\" is outside"},
        {"csv/New_LevelConfig", "id,level,prizeType1,prizeNum1\n1,1,0,-5\n", "row 2 (id 1), column 'prizeNum1'"},
        {"csv/GiftBagConfig", "id,prizeType1,prizeNum1\n1,99,5\n",
         "row 2 (id 1), column 'prizeType1': \"99\" is outside [0, 19]"},
        {"csv/LevelBoxConfig", "id,prizeType1,prizeNum1\n1,0,-5\n", "row 2 (id 1), column 'prizeNum1'"},
        {"csv/New_CoinBox_11", "id,prizeType1,prizeID1,prizeNum1\n1,0,-7,5\n", "row 2 (id 1), column 'prizeID1'"},
        {"csv/New_DiamondBox_12", "id,prizeType1,prizeNum1\n1,-1,5\n", "row 2 (id 1), column 'prizeType1'"},
        {"csv/New_MoneyBox_13", "id,prizeType1,prizeNum1\n1,0,-1\n", "row 2 (id 1), column 'prizeNum1'"},
        {"csv/New_StarBoxConfig", "id,needStar,prizeType1,prizeNum1\n1,-1,0,5\n", "row 2 (id 1), column 'needStar'"},
        {"csv/SceneConfig",
         "id,name,fishCount,initResIDs,unlockLevel,effectPosY,atlasPath,imgName\n1,t,0,1~2,1,2.6,a,i\n",
         "row 2, column 'fishCount': \"0\" is outside [1, 999999999]"},
        {"csv/FishPropertyConfig", "eatWaitTime,eatAddSpeedPre,eatAddSpeed,hungerMulSpeed\n1.5,0.2,-1.8,1\n",
         "row 2, column 'eatAddSpeed'"},
        {"csv/json/VideoMethods",
         R"({"FreeCoin":[{"day":0,"frq":-1,"limit":1}],"StarBoxDouble":[],"LevelDouble":[],"FreeFishFood":[]})",
         "member 'FreeCoin', row 1, column 'frq': -1 is outside"},
        {"csv/FreeCoinConfig", "day,coinNum\n1,-100\n", "row 2, column 'coinNum'"},
        {"csv/TaskContentConfig", "id,type,needNum,reward\nt,1,0,10\n", "row 2, column 'needNum'"},
        {"csv/TaskRewardConfig", "id,needNum,prizeCoin\nr,20,-200\n", "row 2, column 'prizeCoin'"},
        {"csv/LevelSortHard", "id,sort,levelID,prizeType1,prizeID1,prizeNum1\n0,15,770,0,0,-200\n",
         "row 2, column 'prizeNum1'"},
        {"Data/UnlockFish", R"({"Fish_01":{"id":"3","KeyNum":-3}})",
         "row \"Fish_01\", column 'KeyNum': \"-3\" is outside"},
        {"Data/FishBox", R"({"1":{"id":1,"feed_num":5,"reward":["coin,100","99,200","hint,1"]}})",
         "row \"1\", column 'reward': \"99,200\": \"99\" is not an item kind"},
        {"Data/FishBox", R"({"1":{"id":1,"feed_num":0,"reward":["coin,100","coin,200","hint,1"]}})",
         "row \"1\", column 'feed_num': \"0\" is outside"},
        // invalid JSON names the line and column
        {"Data/FishBox", "{\n  \"1\": {\"id\": 1,,\n}", "not valid JSON: parse error at line 2, column "},
        // empty table where a row is needed; a repeated key
        {"csv/FreeCoinConfig", "day,coinNum\n", "row 2: the table needs a data row"},
        {"csv/ResultAnimationConfig", "id,view\n1,a\n1,b\n", "row 3, column 'id': repeated id 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource);
        // Without this the broken text of the previous case would stay in force, and start-up
        // could fail for the wrong table.
        engine::Resources::ClearOverrides();
        engine::Resources::SetOverride(c.resource, c.text);
        engine::LogCapture log;
        // Init goes through the complete set of tables and spreads the building over frames, hence
        // 400 frames rather than the default 100. Run asks for the result once the frames are used
        // up, so the limit has to leave room for the slowest case.
        EXPECT_FALSE(data_test::Run(dm.Init(), 400));
        EXPECT_TRUE(log.Contains(std::string("table \"") + c.resource + "\": ")) << log.Text();
        EXPECT_TRUE(log.Contains(c.says)) << log.Text();
    }
    // A missing file.
    auto loaders = DataManager::Loaders();
    // Takes the second registered loader by position and changes just its resource. The log line
    // expected below contains "LoadFishConfig", so moving that entry in Loaders() means changing
    // this index too.
    std::vector<DataManager::TableLoader> one{loaders[1]};
    one[0].resource = "csv/New_FishConfig_gone";
    engine::LogCapture log;
    EXPECT_FALSE(data_test::Run(dm.LoadTables(one)));
    EXPECT_TRUE(log.Contains("LoadFishConfig failed: table \"csv/New_FishConfig_gone\" is missing")) << log.Text();
}

TEST_F(GameTablesTest, AquariumRowsAreCompletedAndLookedUp) {
    std::string e;
    // The three rows cover three forms of initPos: three numbers, two numbers and an empty cell.
    // The last two are both accepted and give the zero vector, whereas three parts with a
    // non-number, such as "1,x,2" in the start-up cases, fail the table.
    ASSERT_TRUE(Load("LoadArchitectureConfig",
                     "id,initPos,view,uiView,sceneID,unlockLevel\n"
                     "1,\"1.5,-2,0.3\",v,\"atlas,sprite\",2,0\n2,\"1,2\",v,a,1,0\n3,,v,a,1,-1\n",
                     e))
        << e;
    const auto* a = dm.GetArchitectureInfo(1);
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->targetPos.y, -2.0f);
    EXPECT_FLOAT_EQ(a->targetInitPos.z, 0.3f);
    EXPECT_EQ(a->uiViewPath, (std::vector<std::string>{"atlas", "sprite"}));
    EXPECT_FLOAT_EQ(dm.GetArchitectureInfo(2)->targetPos.x, 0.0f);  // two numbers: the zero vector
    EXPECT_FLOAT_EQ(dm.GetArchitectureInfo(3)->targetPos.x, 0.0f);
    EXPECT_EQ(dm.GetArchitectureInfo(9), nullptr);

    // Ids in initResIDs are separated by "~", so 3~7~12 becomes {3, 7, 12}. An empty cell leaves
    // the optional unset instead of holding an empty list, so callers must test it before
    // dereferencing.
    ASSERT_TRUE(Load("LoadSceneConfig",
                     "id,name,fishCount,initResIDs,unlockLevel,effectPosY,atlasPath,imgName\n"
                     "5,b,8,3~7~12,1,2.5,a,i\n2,a,8,,1,2.5,a,i\n",
                     e))
        << e;
    EXPECT_EQ(*dm.GetSceneInfo(5)->initArchitectureIDs, (std::vector<int>{3, 7, 12}));
    EXPECT_FALSE(dm.GetSceneInfo(2)->initArchitectureIDs.has_value());
    auto all = dm.GetSceneAllInfo();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].id, 5);  // file order, whatever the ids

    ASSERT_TRUE(
        Load("LoadFishTalkMessageConfig",
             "id,english,scene,mood,state\n1,a,hungry,genty,0\n2,b,Hungry,1,facetoface\n3,c,8,2,2\n4,d,story,0,0\n", e))
        << e;
    // Rows 1, 2 and 3 give the scene as "hungry", "Hungry" and 8, and all three land in the same
    // group: names ignore case and the enum's number is accepted as well. Row 4 belongs to another
    // scene. A scene without messages gives an empty list.
    auto hungry = dm.GetTalkMessages(TalkScene::hungry);
    EXPECT_EQ(hungry.size(), 3u);
    EXPECT_TRUE(dm.GetTalkMessages(TalkScene::eatfull).empty());

    ASSERT_TRUE(Load("LoadFishConfig", "id,fishType,addCoin\n1,0,2\n1001,1,20\n", e)) << e;
    // The lookup must not insert on a miss, as operator[] of a standard map would; the size check
    // after it guards that.
    EXPECT_EQ(dm.GetFishInfo(7), nullptr);
    EXPECT_EQ(dm.mFishAllInfo.size(), 2u);  // a miss adds no row
}

TEST_F(GameTablesTest, GiftBoxesWriteTheirFeedCountsAndAreFoundByFeedCount) {
    std::string e;
    // The tank and building tables have to be loaded before the gift boxes, because loading a box
    // writes its feed count into the rows its rewards point to. A reward whose target row is
    // absent fails the load, as the tank 9 case below shows.
    ASSERT_TRUE(Load("LoadSceneConfig",
                     "id,name,fishCount,initResIDs,unlockLevel,effectPosY,atlasPath,imgName\n3,t,8,,1,1,a,i\n", e));
    ASSERT_TRUE(Load("LoadArchitectureConfig", "id,initPos,view,uiView,sceneID,unlockLevel\n12,,v,a,3,0\n", e));
    // The first three rewards of a box are used, so the fourth of box "a" is neither kept nor
    // parsed. A kind may be given by name or by number, as in "0,50". The entry with id -1 is the
    // default box, which the feed-count lookups treat apart.
    ASSERT_TRUE(Load("LoadFishBoxConfig", R"({
        "a":{"id":1,"img":"x","feed_num":5,"reward":["coin,100","0,50","hint,1","ignored"]},
        "b":{"id":2,"img":"x","feed_num":10,"reward":["scene,3","building,12","back,2"]},
        "c":{"id":3,"img":"x","feed_num":20,"reward":["coin,1","coin,2","coin,3"]},
        "d":{"id":-1,"img":"x","feed_num":15,"reward":["coin,150","hint,1","back,1"]}})",
                     e))
        << e;
    // Box "b" needs 10 feeds and rewards scene 3 and building 12, so both rows now carry 10.
    EXPECT_EQ(dm.GetSceneInfo(3)->feedTimes, 10);
    EXPECT_EQ(dm.GetArchitectureInfo(12)->feedNum, 10);
    // The match is exact: 10 finds box 2, while 11 finds nothing rather than the next box up.
    const auto* box = dm.GetBoxReward(10);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->id, 2);
    EXPECT_EQ(box->rewards[0].itemType, ItemType::scene);
    // For a scene the number after the comma is the id and the amount is 1; for coins, as in
    // "0,50", it is the amount.
    EXPECT_EQ(box->rewards[0].id, 3);
    EXPECT_EQ(box->rewards[0].num, 1);
    EXPECT_EQ(dm.GetBoxReward(5)->rewards[1].num, 50);
    EXPECT_EQ(dm.GetBoxReward(5)->rewards.size(), 3u);
    EXPECT_EQ(dm.GetBoxReward(11), nullptr);
    EXPECT_EQ(dm.GetBoxReward(-1), nullptr);
    EXPECT_EQ(dm.GetMaxFeedTimes(), 20);
    EXPECT_EQ(dm.GetDefaultBoxReward()->feed_num, 15);
    // Searches upward from the given count: after 10 comes box 3 at 20. The default box at 15 lies
    // closer but is passed over.
    EXPECT_EQ(dm.GetNearBoxReward(10)->id, 3);

    EXPECT_FALSE(Load("LoadFishBoxConfig", R"({"a":{"id":1,"feed_num":5,"reward":["scene,9","coin,1","coin,1"]}})", e));
    EXPECT_NE(e.find("tank 9 is not in its table"), std::string::npos) << e;
    // With the default box as the sole entry the largest feed count is 0, so its own 15 does not
    // count. Loading again also replaces the earlier boxes, whose maximum was 20.
    ASSERT_TRUE(Load("LoadFishBoxConfig", R"({"d":{"id":-1,"feed_num":15,"reward":["coin,1","coin,1","coin,1"]}})", e));
    EXPECT_EQ(dm.GetMaxFeedTimes(), 0);

    // The lookup number comes from the key, not from the id: "Fish_03" is found under 3 although
    // its id is "5". The digits are read as a number, so leading zeros and three-digit keys both
    // work.
    ASSERT_TRUE(Load(
        "LoadUnlockFishConfig",
        R"({"Fish_03":{"id":"5","KeyNum":4},"Fish_12":{"id":"6","KeyNum":9},"Fish_100":{"id":"7","KeyNum":16}})", e));
    EXPECT_EQ(dm.GetUnlockFishInfo(3)->id, "5");
    EXPECT_EQ(dm.GetUnlockFishInfo(12)->KeyNum, 9);
    EXPECT_EQ(dm.GetUnlockFishInfo(100)->id, "7");
    EXPECT_EQ(dm.GetUnlockFishInfo(4), nullptr);

    // A fish id that is not a decimal number leaves only its own row out.
    for (const char* id : {"x7", "-3", "4.5", ""}) {
        const std::string table =
            std::string(R"({"Fish_01":{"id":")") + id + R"(","KeyNum":1},"Fish_02":{"id":"8","KeyNum":2}})";
        // The load still succeeds here. Compare the start-up case where the id is a bare JSON
        // number: a wrong type fails the whole table, while a string that is no decimal number
        // costs just that row.
        ASSERT_TRUE(Load("LoadUnlockFishConfig", table, e)) << id << ": " << e;
        EXPECT_EQ(dm.GetUnlockFishInfo(1), nullptr) << id;
        ASSERT_NE(dm.GetUnlockFishInfo(2), nullptr) << id;
        EXPECT_EQ(dm.GetUnlockFishInfo(2)->id, "8");
    }
}

TEST_F(GameTablesTest, TheLevelLadderIsReadByRowKeyAndWalked) {
    std::string e;
    // Row key and level are different things: the row with key 5 has level 6, and there is no
    // level 5. Row 3 unlocks fish 4 (unlock type 3), row 4 has a prize of type 13, and row 5
    // unlocks scene 2 (unlock type 9). The short rows simply lack the trailing columns.
    ASSERT_TRUE(Load("LoadLevelConfig",
                     "id,level,needExp,prizeType1,prizeID1,prizeNum1,prizeType2,prizeType3,unlockType1,unlockID1\n"
                     "1,1,10\n"
                     "2,2,20,0,0,50\n"
                     "3,3,30,,,,,,3,4\n"
                     "4,4,40,13,1,1\n"
                     "5,6,50,1,,,,3,9,2\n",
                     e))
        << e;
    EXPECT_EQ(dm.GetLevelInfo(5)->level, 6);
    // The empty prizeType2 cell is skipped, not stored as a zero, so the third column's 3 moves up
    // to index 1.
    EXPECT_EQ(dm.GetLevelInfo(5)->prizeTypes, (std::vector<int>{1, 3}));
    EXPECT_EQ(dm.GetLevelInfoByFishID(4)->level, 3);
    EXPECT_EQ(dm.mLevelAllInfoWhenSceneIDAsKey.Find(2)->level, 6);
    // Looks past the given position for the next fish: from 1 that is the row of level 3. From 4
    // no later row unlocks one, so the answer is null and callers have to allow for it.
    EXPECT_EQ(dm.GetNearFishLevel(1)->level, 3);
    EXPECT_EQ(dm.GetNearFishLevel(4), nullptr);
    // Answers with the row after the one reached: 4 leads to row key 5, whose level is 6. Adding
    // one to the level would look for a level 5 that does not exist.
    EXPECT_EQ(dm.GetLevelInfoByReachLevel(4)->level, 6);
    // The flag sets the direction. With true the search goes down from 5 and stops at row 4 with
    // its prize of type 13; with false it goes up from 2 and stops at row 3 with its fish.
    EXPECT_EQ(dm.GetNearFishOrMoneyBox(5, true)->level, 4);
    EXPECT_EQ(dm.GetNearFishOrMoneyBox(2, false)->level, 3);
    EXPECT_EQ(dm.GetLastReachUnlock(1), nullptr);
    EXPECT_EQ(dm.GetNextReachUnlock(2)->level, 2);
    EXPECT_EQ(dm.GetLevelInfoByReachLevelToUnlock(1)->level, 2);

    // A fish may be unlocked by one row at most, since the table is also looked up by fish id and
    // a second row would make that answer ambiguous.
    EXPECT_FALSE(Load("LoadLevelConfig", "id,level,unlockType1,unlockID1\n1,1,3,4\n2,2,3,4\n", e));
    EXPECT_NE(e.find("fish 4 is already unlocked"), std::string::npos) << e;

    ASSERT_TRUE(Load("LoadGiftBagConfig", "id,prizeType1,prizeType2,prizeNum2\n7,0,4,10\n", e));
    // The lists can differ in length: the only count, 10, was written for the second prize but
    // sits at index 0 of prizeNums. Pairing types and counts by index needs care.
    EXPECT_EQ(dm.GetGiftBagInfo(7)->prizeTypes.size(), 2u);
    EXPECT_EQ(dm.GetGiftBagInfo(7)->prizeNums.size(), 1u);  // lists are not padded
    ASSERT_TRUE(Load("LoadStarBoxConfig", "id,needStar,prizeType1,prizeID1,prizeNum1\n1,10,0,5,100\n", e));
    // The cell prizeID1 holds 5, but a prize of type 0 stores no id, so the list stays empty.
    EXPECT_TRUE(dm.GetStarBoxInfo(1)->prizeIDs.empty());
}

TEST_F(GameTablesTest, ShopsAndSmallTables) {
    std::string e;
    // Prices and hours may be numbers or quoted numbers, and blanks inside a content entry are
    // ignored, so "hint, 2 " counts 2. The type text decides which class is created; the casts
    // below return null if another class was built.
    ASSERT_TRUE(Load("LoadShopConfig", R"({
        "a":{"type":"multi","name":"A","desc":"d","price":"1.99","detailImgName":"i","content":["coin,100","hint, 2 ","back,3"]},
        "b":{"type":5,"name":"B","desc":"d","price":1,"detailImgName":"i","content":"coin,1"},
        "c":{"type":"limitedTime","name":"C","desc":"d","price":2,"detailImgName":"i","content":["coin,5"],"totalHours":"48"}})",
                     e))
        << e;
    using namespace Assets::Scripts::Shop::Data;
    const auto* multi = dynamic_cast<const MultipleItem*>(dm.GetShopItemByPlatformID("a"));
    ASSERT_NE(multi, nullptr);
    ASSERT_EQ(multi->shopItemContents.size(), 3u);
    EXPECT_EQ(multi->shopItemContents[1].num, 2);
    EXPECT_FLOAT_EQ(multi->price, 1.99f);
    EXPECT_EQ(dm.GetShopItemByPlatformID("b"), nullptr);  // an unknown kind is skipped
    EXPECT_FLOAT_EQ(dynamic_cast<const LimitedTimeBag*>(dm.GetShopItemByPlatformID("c"))->totalHours, 48.0f);

    ASSERT_TRUE(
        Load("LoadFishShopConfig", "id,posID,show,coinPrice1,coinPrice2,coinPrice3\n1,5,1,100,,300\n2,6,0,100\n", e));
    // The row with show 0 is left out when the table is loaded, so neither the full list nor the
    // lookup knows position 6. The lookup goes by posID, not by id, and the empty coinPrice2 cell
    // is skipped in the price list.
    EXPECT_EQ(dm.GetFishShopAllInfo().size(), 1u);
    EXPECT_EQ(dm.GetFishShopInfo(5)->coinPrices, (std::vector<int>{100, 300}));
    EXPECT_EQ(dm.GetFishShopInfo(6), nullptr);

    // The value -1 marks "not called", as no coin count can be negative.
    int shown = -1;
    // The hook is static and captures the local `shown` by reference, so it must be cleared before
    // this test ends; a later load would otherwise write through a dead reference.
    DataManager::SetShownCoins = [&](int coins) { shown = coins; };
    // The table is a single record: the first data row counts and the row of nines is ignored.
    ASSERT_TRUE(Load("LoadMiscConfig", "watchADInLobby,winAddExp,winAddCoin,fishFoodPrice\n1,2,3,4\n9,9,9,9\n", e));
    EXPECT_EQ(dm.GetMiscInfo().winAddCoin, 3);
    EXPECT_EQ(shown, ConfigManager::Instance().UserConfig().user.coin);  // a new player's coin counter
    shown = -1;
    ClientManager::Instance().mUserData.isNewPlayer = 0;
    ASSERT_TRUE(Load("LoadMiscConfig", "watchADInLobby,winAddExp,winAddCoin,fishFoodPrice\n1,2,3,4\n", e));
    EXPECT_EQ(shown, -1);  // a returning player's counter is left alone
    DataManager::SetShownCoins = nullptr;
    // The day number must be set before the load, because loading this table also writes the
    // current day's amount into the misc record. Day 2 occurs twice and its first row wins, giving
    // 150 rather than 999.
    ClientManager::Instance().mAdsMethodsData.dayNum = 2;
    ASSERT_TRUE(Load("LoadFreeCoinConfig", "day,coinNum\n1,100\n2,150\n2,999\n3,200\n", e));
    EXPECT_EQ(dm.GetMiscInfo().watchADInLobby, 150);
    // A day without a row of its own, whether past the end (9) or before the start (0), gets the
    // last row's 200.
    EXPECT_EQ(dm.GetFreeCoinNum(9), 200);
    EXPECT_EQ(dm.GetFreeCoinNum(0), 200);
    EXPECT_EQ(dm.GetResultAnimInfoByID(3), nullptr);
}

TEST_F(GameTablesTest, VideoOffersAreDueByTierAndCounter) {
    auto& client = ClientManager::Instance();
    // A tier lists its starting day, the frequency and the daily limit. On day 1 the tier from day
    // 0 applies: the counter {0, 2} has reached frequency 2 with none used, so the offer is due
    // and the call sets frq back to 0.
    const std::vector<FaAdData> tiers{{0, 2, 3, 0}, {3, 1, 5, 0}};
    client.mAdsMethodsData.dayNum = 1;
    AdsMethodData::FaAdData c{0, 2};
    EXPECT_TRUE(dm.GetTodayAdsMethods(tiers, c, true));
    EXPECT_EQ(c.frq, 0);
    client.mAdsMethodsData.dayNum = 3;
    // A count of 5 is at or past the limit of either tier (3 and 5), so nothing is due even though
    // the frequency is met. An empty tier list never makes an offer due.
    c = {5, 1};
    EXPECT_FALSE(dm.GetTodayAdsMethods(tiers, c, true));
    EXPECT_FALSE(dm.GetTodayAdsMethods({}, c, true));

    // Overwrites the loaded configuration in place with rates {2, 3}, frequency 3 and limit 4. The
    // change lives in the singleton, which the fixture's destructor resets, so it does not reach
    // the next test.
    const_cast<Assets::Scripts::Config::LevelVedio&>(ConfigManager::Instance().UserConfig().levelVedio) = {
        {2, 3}, 3, 4};
    // The number of videos watched today picks the rate: 0 gives 2, 1 gives 3, and 3 lies past the
    // end of the list and stays on the last rate, 3. At 4 the limit is reached and no offer is
    // due; the 0 in that tuple is not compared.
    for (auto [watched, due, rate] : {std::tuple{0, true, 2}, {1, true, 3}, {3, true, 3}, {4, false, 0}}) {
        client.mGameEventData.dailyWatchADNum = watched;
        // A new counter for each round, since a due call can change the one it is given, as the
        // frq check above shows.
        AdsMethodData::FaAdData d{0, 3};
        EXPECT_EQ(dm.GetTodayDoubleCoinAdsMethods(d, true), due) << watched;
        if (due) {
            EXPECT_EQ(Helper::dailyADRate, rate) << watched;
        }
    }
}

TEST_F(GameTablesTest, ScoreEventDesignIsReadAndRejectedWhenUnplayable) {
    // Builds a design whose number of reward lists is independent of the number of scores, so a
    // case can make the two disagree. The keys are padded to three digits, such as reward_001, and
    // each list appears under both "activity" and "resource".
    auto design = [](const std::string& scores, const std::string& start, const std::string& end, int lists) {
        std::string a = R"("activity":{"name":"S","score":[)" + scores + "]";
        std::string r = R"("resource":{"path":"p/")";
        for (int k = 1; k <= lists; ++k) {
            std::string n = std::to_string(k);
            while (n.size() < 3) n = "0" + n;
            a += std::string(",\"reward_") + n + "\":[\"coin,10\"]";
            r += std::string(",\"reward_") + n + "\":[\"s\"]";
        }
        return R"({"activitytime":{"starttime":")" + start + R"(","endtime":")" + end + R"("},)" + a + "}," + r + "}}";
    };
    auto& m = ScoreMadnessManager::Instance();
    std::string e;
    // Blanks around the numbers of a time are accepted: " 1 , 0" reads as 1 and 0, the same as
    // "1,0" further down.
    ASSERT_TRUE(GameTables::ReadScoreMadnessDesign(design("100,200,300", " 1 , 0", "6,24", 3), m, e)) << e;
    EXPECT_EQ(m.LevelCount, 3);
    EXPECT_EQ(m.TimeLimit, ActivityDateLimit(1, 0, 6, 24));
    EXPECT_NE(m.DataDic().Find("Score_Madness_Reward_02"), nullptr);
    // A level beyond the last stage answers with the last target, so 7 gives 300 in a design of
    // three stages.
    EXPECT_EQ(m.GetScoreUpperByLevel(7), 300);
    // Read again over an existing design: the stage keys do not repeat.
    ASSERT_TRUE(GameTables::ReadScoreMadnessDesign(design("100,200", "1,0", "6,24", 2), m, e)) << e;
    EXPECT_EQ(m.DataDic().size(), 2u);

    // Stages are counted from 0 in the messages, so three scores with two lists complain about
    // stage 2. The design of 26 stages also lacks its last list, but the message names the stage
    // count. A start of "5,0" with an end of "1,12" would run over the turn of the week and is
    // refused.
    const std::pair<std::string, const char*> bad[] = {
        {design("100,0", "1,0", "6,24", 2), "target 0"},
        {design("100,200,300", "1,0", "6,24", 2), "stage 2 has no list"},
        {design("5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5", "1,0", "6,24", 25), "26 stages"},
        {design("100", "5,0", "1,12", 1), "within one week"},
        {design("100", "1", "6,24", 1), "not two integers"},
    };
    for (const auto& [text, says] : bad) {
        EXPECT_FALSE(GameTables::ReadScoreMadnessDesign(text, m, e)) << says;
        EXPECT_NE(e.find(says), std::string::npos) << e;
        // The manager held a complete design before this loop. A refused read must not leave that
        // one in force, so the data counts as incomplete after each failure.
        EXPECT_FALSE(m.CheckDataComplete());
    }
    EXPECT_EQ(dm.GetActivity(0), nullptr);
}

}  // namespace
