// The cheat panel's commands: each accepted one is found in the saved records once the
// records are read back from the store; each rejected text changes nothing saved.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "collection/UnlockFishMananger.h"
#include "data/records/ClientManager.h"
#include "data/records/DataStatistics.h"
#include "data/tables/DataManager.h"
#include "devtools/GMToolCheats.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Scheduler.h"
#include "engine/time/Time.h"
#include "screens/GuideManager.h"
#include "tests/data/DataTestSupport.h"

namespace {

using engine::PlayerPrefs;
using SolitaireMarlune::DataStatistics;

class GMToolCheatsTest : public ::testing::Test, public data_test::DataFixture {
protected:
    void SetUp() override { Start(); }
    // The time scale is static engine state, so a test that speeds it up would otherwise pass its
    // scale on to the next one.
    void TearDown() override { engine::Time::SetTimeScale(1); }

    // A fresh run over the same store: every record as it was saved.
    void Start() {
        // Dropping the managers leaves PlayerPrefs alone, so the Init below has only the stored
        // records to read. Changes that were never saved are lost here, which is what the tests
        // rely on.
        engine::SingletonRegistry::ResetAll();
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(ClientManager::Instance().Init());
        std::string error;
        for (const auto& l : DataManager::Loaders())
            if (l.name == std::string("LoadFishConfig")) {
                // Replaces the fish table with two rows, ids 2 and 5. The AddFish cases depend on
                // them: "5" is accepted and "9" is refused.
                ASSERT_TRUE(l.process(DataManager::Instance(), "id,fishType,addCoin\n2,0,2\n5,0,2\n", error)) << error;
            }
    }
    // Steps n frames of 1/60 second and resumes the scheduler in each, so work that a command
    // leaves for later frames can run before the records are compared or reloaded.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Time::BeginFrame(1.0f / 60.0f);
            engine::Scheduler::ResumeUpdate();
        }
    }
    // Every key of the records the commands write, as stored.
    static std::string Saved() {
        std::string all;
        // A missing key and a key holding an empty text give the same line, so the comparison
        // cannot tell these two apart.
        for (const char* key :
             {"UserData", "UnlockFishData", "FishData", "GameEventData", "DataStatistics", "FishTankData",
              "ArchitectureData", "ScoreMadness", "DataOrderSave", GuideManager::GuideEvent::GuideToOpenStarBox})
            all += std::string(key) + "=" + PlayerPrefs::GetString(key, "") + "\n";
        return all;
    }
    // Fetched anew on each call, since Start resets the managers and a reference kept across it
    // would belong to the earlier instance.
    ClientManager& client() { return ClientManager::Instance(); }
};

// Counts by the fish's id, not by the uid that keys the dictionary, so two fish of the same kind
// count as two.
int FishWithId(const ClientManager& c, int id) {
    int n = 0;
    for (const auto& [uid, fish] : c.mFishDataDict)
        if (fish.id == id) ++n;
    return n;
}

TEST_F(GMToolCheatsTest, EachCommandIsSavedAsTheGameSavesIt) {
    // Stored as "1" beforehand so that the "0" expected by the SetOrder case can only come from
    // that command.
    PlayerPrefs::SetString(GuideManager::GuideEvent::GuideToOpenStarBox, "1");
    // Copies of the starting values; they stay valid while the loop below replaces the managers
    // again and again.
    const double coins = client().mUserData.Coin;
    const int food = client().mUserData.FishFoodNum;
    struct Case {
        const char* name;
        const char* text;
        std::function<void(ClientManager&)> check;
    };
    // The cases share one store and run in this order, so results add up. The empty AddStar makes
    // 0 + 1 = 1 key and the next one 1 + 3 = 4; moving or adding a case can change what later ones
    // expect.
    const Case cases[] = {
        {"AddCoin", "250", [&](ClientManager& c) { EXPECT_EQ(c.mUserData.Coin, coins + 250); }},
        {"AddFishFood", " 7 ", [&](ClientManager& c) { EXPECT_EQ(c.mUserData.FishFoodNum, food + 7); }},
        {"AddStar", "", [](ClientManager& c) { EXPECT_EQ(c.unlockFishData.keyNum, 1) << "an empty field is one key"; }},
        {"AddStar", "3", [](ClientManager& c) { EXPECT_EQ(c.unlockFishData.keyNum, 4); }},
        {"AddFish", "5", [](ClientManager& c) { EXPECT_EQ(FishWithId(c, 5), 1); }},
        {"SetFeedTimes", "12", [](ClientManager& c) { EXPECT_EQ(c.mUserData.feedTimes, 12); }},
        {"AddDailyChallenge", "3,15",
         [](ClientManager& c) {
             EXPECT_TRUE(c.CheckDailyChallenge(3, 15));
             EXPECT_FALSE(c.CheckDailyChallenge(3, 14));
         }},
        {"SetOrder", "4",
         [](ClientManager& c) {
             EXPECT_EQ(DataStatistics::Instance().roundOrder(), 4);
             EXPECT_EQ(c.mGameEventData.completeDeals, 4);
             EXPECT_EQ(PlayerPrefs::GetString(GuideManager::GuideEvent::GuideToOpenStarBox, ""), "0");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " \"" + c.text + "\"");
        ASSERT_TRUE(devtools::RunCommand(c.name, c.text));
        Frames(3);
        Start();
        // The client is fetched after the restart, so each check sees reloaded values and not
        // those the command left in memory.
        c.check(client());
    }
}

TEST_F(GMToolCheatsTest, AnEmptyFishFieldSavesAFishOfTheTableAndBadTextsChangeNothing) {
    // The random fish of an empty field is one the table knows, or nothing at all.
    const std::size_t before = client().mFishDataDict.size();
    // Either answer is allowed, but it must match the store: true means exactly one more fish
    // after the reload, false means none.
    const bool added = devtools::RunCommand("AddFish", "");
    Frames(3);
    Start();
    EXPECT_EQ(client().mFishDataDict.size(), before + (added ? 1 : 0));
    for (const auto& [uid, fish] : client().mFishDataDict)
        EXPECT_NE(DataManager::Instance().GetFishInfo(fish.id), nullptr);

    client().AddCoin(10, "");
    // Gives the records some content to compare and sets up the overflow case below: with at least
    // 2 keys held, adding 2147483647 passes the largest int.
    UnlockFishMananger::Instance().AddKey(2);
    const std::string saved = Saved();
    struct Case {
        const char* name;
        const char* text;
    };
    // Covers texts that are no whole number, negative amounts, ids or dates out of range, a date
    // lacking its second part, and an unknown command name.
    const Case rejected[] = {
        {"AddCoin", "12a"},
        {"AddCoin", ""},
        {"AddFishFood", "lots"},
        {"AddStar", "x"},
        {"AddStar", "-1"},
        {"AddStar", "2147483647"},
        {"AddFish", "abc"},
        {"AddFish", "9"},
        {"SetFeedTimes", "-3"},
        {"AddDailyChallenge", "3"},
        {"AddDailyChallenge", "13,1"},
        {"AddDailyChallenge", "3,x"},
        {"SetOrder", ""},
        {"SetOrder", "4.5"},
        {"AddScene", "x"},
        {"AddScene", "99"},
        {"AddArchitecture", "999"},
        {"RemoveArchitecture", "3"},
        {"AddEventScore", ""},  // no event running
        {"BuyProduct", "1"},    // no catalogue
        {"NoSuchCommand", "1"},
    };
    for (const Case& c : rejected) {
        SCOPED_TRACE(std::string(c.name) + " \"" + c.text + "\"");
        EXPECT_FALSE(devtools::RunCommand(c.name, c.text));
        Frames(2);
        // Each case is compared with the one snapshot taken before the loop, after two frames for
        // late writes. A stray write therefore also fails the cases after it; the first failing
        // trace names the cause.
        EXPECT_EQ(Saved(), saved);
    }
}

TEST_F(GMToolCheatsTest, SpeedButtonsStepTheEngineTimeScaleAndRestoreIt) {
    for (int i = 0; i < 3; ++i) devtools::SpeedUp();
    // Three presses from 1 reach 4, which fits steps of one (2, 3, 4); doubling would give 8.
    EXPECT_EQ(engine::Time::timeScale(), 4.0f);
    devtools::NormalSpeed();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GMToolCheatsTest, ClearingDeletesEverySavedRecordButTheLoadedGameKeepsItsState) {
    client().AddCoin(40, "");
    const double coins = client().mUserData.Coin;
    // Makes sure the record is in the store first, so that its absence below proves a deletion.
    ASSERT_TRUE(PlayerPrefs::HasKey("UserData"));
    devtools::ClearAllData();
    EXPECT_FALSE(PlayerPrefs::HasKey("UserData"));
    // Start is deliberately not called here: the loaded manager must still hold its coins although
    // the store is empty.
    EXPECT_EQ(client().mUserData.Coin, coins);
}

TEST(GMToolReadInt, OnlyWholeDecimalIntegersRead) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Spaces around the number and a leading sign are accepted; a space inside it is not.
    // 99999999999 is above the int limit of 2147483647 and reads as no value, not as a clipped
    // one.
    const Case cases[] = {{"42", 42},
                          {" -7 ", -7},
                          {"+3", 3},
                          {"", std::nullopt},
                          {"4x", std::nullopt},
                          {"0x10", std::nullopt},
                          {"99999999999", std::nullopt},
                          {"1 2", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(devtools::ReadInt(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
