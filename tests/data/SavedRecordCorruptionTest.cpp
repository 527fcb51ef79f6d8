// Every saved key, damaged in each of the ways a store can be damaged: the game still
// starts, says which record it could not use, keeps the damaged text under
// "<key>_corrupt", lets only the damaged field (or, for text that is no record at all,
// only that record) take its defaults, and leaves every other record as it was.
#include <gtest/gtest.h>

#include <map>

#include "data/records/ClientManager.h"
#include "data/records/DataSetting.h"
#include "data/records/DataStatistics.h"
#include "data/records/DataStorage.h"
#include "data/codec/RecordJson.h"
#include "data/records/SaveDataDefine.h"
#include "solitaire/control/TotalStats.h"
#include "tests/data/DataTestSupport.h"

namespace {

using engine::PlayerPrefs;
using SolitaireMarlune::DataSetting;
using SolitaireMarlune::DataStatistics;
using SolitaireMarlune::DataStorage;
using SolitaireMarlune::TotalStats;
using K = SaveDataDefine;

// The pointer goes into the record's own JSON, so for a wrapped key it applies only after the
// outer string is taken off.
struct SavedKey {
    const char* key;
    const char* field;     // JSON pointer of the field the field damages hit
    bool wrapped = false;  // the value is a JSON string holding the record's JSON
};

// A pointer has to name a member the record holds after SetUp: "/1000/hunger" works because SetUp
// adds fish "1000", and "/2000/id" because it adds decoration "2000". A key added here also has to
// be in the store by the end of SetUp, or the HasKey check there fails.
const std::vector<SavedKey> kKeys = {
    {K::UserData, "/Coin"},
    {K::FishData, "/1000/hunger"},
    {K::ArchitectureData, "/2000/id"},
    {K::FishTankData, "/1/isInit"},
    {K::SettingData, "/draw3"},
    {K::AdsMethodsData, "/dayNum"},
    {K::GameEventData, "/completeDeals"},
    {K::GameWinData, "/moveNum"},
    {K::DailyChallengeData, "/sum"},
    {K::CommonData, "/isFreeCoins"},
    {K::CardStyleData, "/index"},
    {K::UnlockFishData, "/activeWhenGetKeyRate"},
    {K::RemainData, "/days"},
    {K::GamePropData, "/hintTimes"},
    {K::GuideData, "/howToPlay"},
    {K::ScoreMadness, "/curScoreMadnessLevel"},
    {DataSetting::SaveName, "/sound"},
    {DataStatistics::keyData, "/roundOrder"},
    {TotalStats::kDraw1Key, "/gameWon", true},
    {TotalStats::kDraw3Key, "/bestScore", true},
};

// The order has to match the names array in Name, which is indexed by the enumerator's value.
enum class Damage { Truncated, WrongType, OutOfRange, NaN, Junk, Empty };
const char* Name(Damage d) {
    static const char* names[] = {"truncated", "wrong type", "out of range", "NaN", "junk", "empty"};
    return names[static_cast<int>(d)];
}
// These three leave valid JSON with one bad field, so the rest of the record can still be compared
// after the load. The other three spoil the text as a whole and leave nothing to parse.
bool HitsOneField(Damage d) { return d == Damage::WrongType || d == Damage::OutOfRange || d == Damage::NaN; }

class SavedRecordCorruption : public ::testing::Test, public data_test::DataFixture {
protected:
    // Loads every record as a start does, then writes each back as the running game would.
    static void StartAndSaveAll() {
        // The Instance() calls below have to build their objects anew from the store; records
        // still held in memory from the last start would hide the damage.
        engine::SingletonRegistry::ResetAll();
        // A failing ASSERT returns from this helper only, not from the test that called it.
        ASSERT_TRUE(LoadConfig());
        auto& c = ClientManager::Instance();
        c.Init();
        c.SaveUserData();
        c.SaveFishData();
        c.SaveArchitectureData();
        c.SaveFishTankData();
        c.SaveSettingData();
        c.SaveGameEventData();
        c.SaveLastMoveData();
        c.SaveRemainData();
        c.SaveScoreMadnessData();
        // Called for its effect alone: a damaged statistics record has to be reported during this
        // start, so the instance must be built here even though nothing uses it.
        DataStatistics::Instance();
        auto& setting = DataSetting::Instance();
        DataStorage::Instance().Save(DataSetting::SaveName, setting.save);
        auto& totals = TotalStats::Instance();
        // The typed form stores the record's JSON inside a JSON string, which is why both totals
        // keys are marked as wrapped in kKeys.
        DataStorage::Instance().Save(TotalStats::kDraw1Key,
                                     RecordJson::Write(totals.draw1ModelStats, JsonForm::TypedConverter));
        DataStorage::Instance().Save(TotalStats::kDraw3Key,
                                     RecordJson::Write(totals.draw3ModelStats, JsonForm::TypedConverter));
    }

    // A player with something in every record.
    void SetUp() override {
        StartAndSaveAll();
        auto& c = ClientManager::Instance();
        // 569 and 7 are read back by NumbersOutsideTheirFieldAreNotTaken to show that good fields
        // survive beside bad ones.
        c.mUserData.Coin = 569;
        c.mUserData.levelID = 7;
        c.mFishDataDict.Set("1000", FishData("1000", 3, "Bubbles"));
        c.mFishDataDict.Find("1000")->hunger = 4;
        ArchitectureData deco;
        deco.uid = "2000";
        deco.id = 12;
        c.mArchitectureDataDict.Set("2000", deco);
        c.mSettingData.draw3 = 1;
        c.mGameEventData.completeDeals = 3;
        c.lastMoveGameData.moveNum = 88;
        c.mDailyChallengeData.sum = 2;
        c.gameProp.hintTimes = 9;
        c.guideData.howToPlay = Assets::Scripts::Guide::Data::GuideState::FINISHED;
        c.mScoreMadnessData.curScoreMadnessLevel = 2;
        c.cardStyleData.index = 2;
        c.SaveUserData();
        c.SaveFishData();
        c.SaveArchitectureData();
        c.SaveSettingData();
        c.SaveGameEventData();
        c.SaveLastMoveData();
        c.SaveScoreMadnessData();
        c.SaveCardStyleData();
        c.SaveGamePropData();
        c.SaveGuideData();
        c.SaveDailyChallengeData();
        TotalStats::Instance().SetGameStats(0, true, 700, 120, 300);
        TotalStats::Instance().SetGameStats(1, true, 800, 130, 310);
        DataStatistics::Instance().StartGame(352, QuorlyGame::Define::LevelType::NORMAL);
        StartAndSaveAll();  // what a second start leaves: the reference every case compares with
        for (const auto& k : kKeys) {
            ASSERT_TRUE(PlayerPrefs::HasKey(k.key)) << k.key;
            // Kept as the raw stored text, so a wrapped key still has its outer string here.
            good_[k.key] = PlayerPrefs::GetString(k.key, "");
        }
    }

    // Clearing the whole store also removes the "_corrupt" copies of earlier cases, so a copy
    // found later was made by the current one.
    void Restore() {
        PlayerPrefs::DeleteAll();
        for (const auto& [key, text] : good_) PlayerPrefs::SetString(key, text);
    }

    // Json::parse throws on text that is not JSON, so callers pass whole records only: the good
    // text, the text a start saved, or damage for which HitsOneField is true.
    static Json RecordOf(const SavedKey& k, const std::string& stored) {
        std::string text = stored, error;
        if (k.wrapped) RecordJson::Read(stored, text, JsonForm::TypedConverter, error);
        return Json::parse(text);
    }

    static std::string Damaged(const SavedKey& k, const std::string& good, Damage d) {
        switch (d) {
            // Half of a JSON object has lost its closing brace, and half of a wrapped record its
            // closing quote: a text of 100 characters keeps the first 50.
            case Damage::Truncated: return good.substr(0, good.size() / 2);
            case Damage::Junk: return "\x01zz{]not a record";
            case Damage::Empty: return "";
            default: break;
        }
        Json j = RecordOf(k, good);
        // Indexing a non-const Json by pointer adds a missing member instead of failing, so a
        // misspelt pointer in kKeys would damage a field the record does not have.
        const Json::json_pointer at(k.field);
        // JSON has no NaN literal and dump() would write a NaN number as null, so that damage is
        // the string "NaN". A list field gets a list with one bad element instead of a bare -5,
        // which keeps its type right and leaves only the number wrong.
        if (d == Damage::WrongType) j[at] = "abc";
        else if (d == Damage::NaN) j[at] = "NaN";
        else j[at] = j[at].is_array() ? Json::array({Json{{"Day", -5}, {"IsRemain", true}}}) : Json(-5);
        const std::string text = j.dump();
        // Wrapping again keeps the outer string valid, so the damage sits only in the inner
        // record.
        return k.wrapped ? RecordJson::Write(text, JsonForm::TypedConverter) : text;
    }

    std::map<std::string, std::string> good_;
};

// Twenty keys with six damages each make 120 starts, and each begins from the full set of good
// records.
TEST_F(SavedRecordCorruption, EveryKeyEveryDamage) {
    for (const auto& k : kKeys) {
        for (Damage d :
             {Damage::Truncated, Damage::WrongType, Damage::OutOfRange, Damage::NaN, Damage::Junk, Damage::Empty}) {
            SCOPED_TRACE(std::string(k.key) + ", " + Name(d));
            Restore();
            const std::string bad = Damaged(k, good_[k.key], d);
            PlayerPrefs::SetString(k.key, bad);
            // Made anew for each case and before the start, so a report from an earlier case
            // cannot satisfy the check below.
            engine::LogCapture log;
            StartAndSaveAll();

            EXPECT_TRUE(log.Contains(std::string("\"") + k.key + "\"")) << log.Text();
            EXPECT_EQ(PlayerPrefs::GetString(std::string(k.key) + "_corrupt", "<none>"), bad);
            for (const auto& other : kKeys) {
                // This compares pointers, not text, which is enough because both sides are entries
                // of the same table.
                if (other.key != k.key) {
                    EXPECT_EQ(PlayerPrefs::GetString(other.key, ""), good_[other.key]) << other.key;
                }
            }
            if (HitsOneField(d)) {
                // Only the damaged field took its default; the rest of the record loaded.
                Json now = RecordOf(k, PlayerPrefs::GetString(k.key, ""));
                Json was = RecordOf(k, good_[k.key]);
                const Json::json_pointer at(k.field);
                EXPECT_NE(now[at], RecordOf(k, bad)[at]);
                // Blanking the field on both sides leaves the rest to compare: a Coin that fell
                // from 569 to its default is ignored, while a changed levelID still fails.
                now[at] = nullptr;
                was[at] = nullptr;
                EXPECT_EQ(now, was);
            }
        }
    }
}

// The figures the campaign found taken as they were.
TEST_F(SavedRecordCorruption, NumbersOutsideTheirFieldAreNotTaken) {
    Restore();
    Json user = Json::parse(good_[K::UserData]);
    user["FishFoodNum"] = -5;
    // Written as a double, so the dumped text is 2147483647.0 with a decimal point.
    user["completeDeals"] = 2147483647.0;
    PlayerPrefs::SetString(K::UserData, user.dump());
    Json setting = Json::parse(good_[K::SettingData]);
    // SetUp stored 1 here, so the 0 expected below can be neither the old value nor the bad one.
    setting["draw3"] = 2;
    PlayerPrefs::SetString(K::SettingData, setting.dump());
    StartAndSaveAll();
    const auto& c = ClientManager::Instance();
    // Taking the expected value from a new record keeps the test right if the starting amount of
    // fish food changes.
    const UserData fresh = ClientManager::NewUserData();
    EXPECT_EQ(c.mUserData.FishFoodNum, fresh.FishFoodNum);
    EXPECT_EQ(c.mUserData.completeDeals, 0);
    EXPECT_EQ(c.mUserData.Coin, 569);
    EXPECT_EQ(c.mUserData.levelID, 7);
    EXPECT_EQ(c.mSettingData.draw3, 0);
}

// Plain int addition of 1 to 2147483647 would overflow, which is undefined in C++. The sum is also
// held at the lower bound: 3 and -5 give 0, not -2.
TEST(SaturatingCounters, StopAtTheirBound) {
    EXPECT_EQ(SaturatingAdd(kMaxCount, 1), kMaxCount);
    EXPECT_EQ(SaturatingAdd(2147483647, 1, 0, 2147483647), 2147483647);
    EXPECT_EQ(SaturatingAdd(3, -5), 0);
    EXPECT_EQ(SaturatingAdd(3, 4), 7);
}

}  // namespace
