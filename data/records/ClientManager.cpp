/*
 * Keeps the player's saved records in memory and in PlayerPrefs, one JSON text per key. Each load
 * starts from defaults and reads the stored fields over them, so one damaged field costs only
 * itself, and the stored text is handed to CorruptRecord before a save can replace it. Init runs
 * the loads in a fixed order, because some of them use or change records loaded earlier. After
 * that, the methods that change a record write the whole of it back, and some then raise an event
 * or broadcast for listeners. A save made before its load would put whatever is in memory over the
 * stored record.
 */
#include "data/records/ClientManager.h"
#include "data/records/ClientHooks.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/AnalyticsCalls.h"
#include "data/CommonEvent.h"
#include "data/tables/ConfigManager.h"
#include "data/codec/CorruptRecord.h"
#include "data/ItemType.h"
#include "data/codec/JsonFieldReader.h"
#include "data/codec/RecordJson.h"
#include "data/records/SaveDataDefine.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"

using Assets::Scripts::Config::ConfigManager;
using Assets::Scripts::Guide::Data::GuideData;
using Assets::Scripts::Utilities::Event::CommonEvent;
using engine::PlayerPrefs;

namespace {

void SendAnalytics(const std::string& name, nlohmann::ordered_json properties = nlohmann::ordered_json::object()) {
    // Without properties an empty object is sent, not a JSON null.
    AnalyticsCalls::SendEvent(name, std::move(properties));
}

// Replaces the whole stored text of the key, so the record must be complete in memory before the
// call. Only the score-madness record asks for the typed-converter form.
template <typename T>
void Write(const char* key, const T& record, JsonForm form = JsonForm::ObjectMapping) {
    PlayerPrefs::SetString(key, RecordJson::Write(record, form));
}

// The stored text of a key; nothing when the key is absent. A record is never written as
// the empty text, so an empty value is damage: it is reported, kept aside like any other
// unreadable text, and the key removed.
std::optional<std::string> StoredText(const char* key) {
    // This test comes first because GetString with an empty default gives the same result for an
    // absent key and for an empty value, and only the second one is damage.
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    std::string text = PlayerPrefs::GetString(key, "");
    if (text.empty()) {
        CorruptRecord::Keep(key, text, "empty text");
        PlayerPrefs::DeleteKey(key);
        return std::nullopt;
    }
    return text;
}

// The stored JSON object of a key. An absent key gives nothing; empty text or text that is
// not a JSON object is kept aside, the key removed, and nothing is returned.
std::optional<Json> StoredObject(const char* key) {
    auto text = StoredText(key);
    if (!text) return std::nullopt;
    std::string error;
    auto j = RecordJson::Parse(*text, error);
    // Text such as a bare number or a list parses well and so brings no parse error of its own;
    // the reason for keeping it is set here.
    if (j && !j->is_object()) error = "not a JSON object";
    if (!j || !j->is_object()) {
        CorruptRecord::Keep(key, *text, error);
        // With the key gone, the next load takes the record as absent instead of meeting the same
        // damage again.
        PlayerPrefs::DeleteKey(key);
        return std::nullopt;
    }
    return j;
}

// After a field-by-field load: the fields that could not be used are logged and the
// stored text is kept aside before the next save overwrites it.
void KeepBadFields(const char* key, std::vector<std::string>& problems) {
    // The text is read from the store again, so this has to run before the record is saved:
    // afterwards it would keep the new text instead of the damaged one.
    CorruptRecord::KeepFields(key, PlayerPrefs::GetString(key, ""), problems);
}

// Reads a whole record over its defaults, each field on its own: false when absent or not
// a JSON object (kept aside); a field that does not fit keeps its default and the text
// is kept aside.
template <typename T>
bool ReadWhole(const char* key, T& record, JsonForm form = JsonForm::ObjectMapping) {
    // On false the record is left exactly as the caller prepared it. True means only that a JSON
    // object was found: a record in which some fields were bad still gives true.
    auto j = StoredObject(key);
    if (!j) return false;
    std::vector<std::string> problems;
    RecordJson::ReadFields(*j, record, form, problems);
    KeepBadFields(key, problems);
    return true;
}

// Entries of a saved dictionary that are not records. They are kept once under
// "<key>_corrupt" (one JSON object of the damaged entries, added to what is kept there
// already), and the record is then rewritten without them, so the next start loads clean.
class DamagedEntries {
public:
    explicit DamagedEntries(const char* key) : key_(key) {}
    void Add(const std::string& entry, const Json& value) { entries_[entry] = value; }
    // True when entries were kept aside (the caller rewrites the record).
    bool Keep(std::size_t loaded) {
        // Without damaged entries neither the backup nor, through the false result, the record
        // itself is written.
        if (entries_.empty()) return false;
        const std::string backup = key_ + "_corrupt";
        Json kept = Json::object();
        std::string error;
        // A backup that is missing or cannot be read does not stop the work: the kept object
        // starts out empty and takes the old content only when that parses to an object.
        if (auto old = RecordJson::Parse(PlayerPrefs::GetString(backup, ""), error); old && old->is_object())
            kept = *old;
        for (const auto& [entry, value] : entries_.items()) {
            // Entries merge by name and the newer value wins: a backup holding a and b, with new
            // damage in b and c, ends up with a, the new b and c.
            kept[entry] = value;
            engine::Log::Error("saved record \"", key_, "\": entry \"", entry, "\" is not a record; kept in \"", backup,
                               "\" and left out of the record (its ", loaded, " other entries loaded)");
        }
        // The backup is written before the caller rewrites the record, so the damaged entries are
        // in the store before their original goes.
        PlayerPrefs::SetString(backup, RecordJson::Dump(kept));
        return true;
    }

private:
    std::string key_;
    Json entries_ = Json::object();
};

// Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. Converting a double outside the
// int range is undefined in C++, so NaN and infinities become 0 and large values are clamped
// first: 3e9 gives 2147483647.
int TruncateToInt(double v) {
    if (!std::isfinite(v)) return 0;
    v = std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return static_cast<int>(v);
}

}  // namespace

// ---- creation of a new player's records ----

UserData ClientManager::NewUserData() {
    // The starting amounts come from the configuration, which must therefore be available before
    // the first load or clear of the user data.
    const auto& start = ConfigManager::Instance().UserConfig().user;
    UserData u;
    u.Name = "Player" + std::to_string(engine::Random::Range(10000000, 100000000));
    u.Coin = start.coin;
    u.FishFoodNum = start.feed;
    return u;
}

// Also the base that LoadGameProp reads over, so a stored record without one of these counts falls
// back to the configured starting stock.
GameProp ClientManager::NewGameProp() {
    const auto& start = ConfigManager::Instance().UserConfig().user;
    GameProp p;
    p.hintTimes = start.hint;
    p.undoTimes = start.back;
    return p;
}

// ---- start-up load ----

bool ClientManager::Init() {
    // User data comes first: LoadFishTankData takes its tank list from it and LoadGameEventData
    // its new-player flag.
    LoadUserData();
    LoadFishData();
    LoadArchitectureData();
    LoadFishTankData();
    LoadSettingData();
    InitAdsMethodData();
    LoadGameEventData();
    LoadGameWinData();
    LoadDailyChallengeData();
    mChallengeParam = ChallengeParam{};
    // Has to follow LoadGameEventData: on a new day it clears two daily counters in that record,
    // and a later load would start from the stored text again.
    LoadCommonData();
    LoadCardStyleData();
    LoadUnlockFishData();
    // The flag covers the records loaded above; those below are still to be read when it turns
    // true.
    playerRecordsLoaded_ = true;
    LoadRemainData();
    LoadGameProp();
    LoadGuideData();
    LoadScoreMadnessSources();
    LoadScoreMadnessData();
    return true;
}

void ClientManager::LoadUserData() {
    // The base is a new player's record even for a returning player, so a field missing from the
    // store keeps its starting value.
    mUserData = NewUserData();
    auto j = StoredObject(SaveDataDefine::UserData);
    if (!j) {
        // This path is taken for an absent record and also for one that StoredObject rejected as
        // unreadable.
        mUserData.isNewPlayer = 1;
        mUserData.isShowNewPlayerWnd = 1;
        // The draw is made once and saved with the record; later starts read it back below, so the
        // player stays with the same choice.
        mUserData.shouldUseNewVersion = engine::Random::Range(0, 2) == 0;
        mUserData.firstSetHeadPortrait = true;
        SendAnalytics("levelVersion_use", {{"user_level", mUserData.shouldUseNewVersion ? "level_B" : "level_A"}});
        // Saving at once makes the next start find a record and treat the player as a returning
        // one.
        SaveUserData();
        return;
    }
    UserData& u = mUserData;
    // Both flags are set here and never read from the store: having a usable record is what makes
    // the player a returning one.
    u.isNewPlayer = 0;
    u.isShowNewPlayerWnd = 0;
    FieldLoader r(*j);
    r.String("Name", u.Name);
    r.String("HeadPortraitName", u.HeadPortraitName);
    r.Double("Coin", u.Coin, 0, kMaxAmount);
    r.Int("FishFoodNum", u.FishFoodNum, 0, kMaxCount);
    r.Int("feedTimes", u.feedTimes, 0, kMaxCount);
    r.Int("BuyFishFoodTimes", u.BuyFishFoodTimes, 0, kMaxCount);
    r.Int("openFishBoxID", u.openFishBoxID, 0, kMaxCount);
    r.Int("CurSceneID", u.CurSceneID, 0, kMaxCount);
    r.Int("Cup", u.Cup, 0, kMaxCount);
    r.Double("BestScore", u.BestScore, 0, kMaxAmount);
    r.Double("BestTime", u.BestTime, 0, kMaxAmount);
    r.Double("BestMove", u.BestMove, 0, kMaxAmount);
    r.Int("GuideStep", u.GuideStep, 0, kMaxCount);
    r.Int("PlayerNewOld", u.PlayerNewOld);
    r.Int("isUsedHelpMagic", u.isUsedHelpMagic, 0, 1);
    r.Int("isGetLevelUpReward", u.isGetLevelUpReward, 0, 1);
    r.Int("completeDeals", u.completeDeals, 0, kMaxCount);
    r.Int("IsFirstShowGuideLevel", u.IsFirstShowGuideLevel, 0, 1);
    r.Int("completeHardDeals", u.completeHardDeals, 0, kMaxCount);
    r.Int("preCompleteHardDeals", u.preCompleteHardDeals, -1, kMaxCount);
    r.Bool("shouldUseNewVersion", u.shouldUseNewVersion);
    r.Int("levelID", u.levelID, 1, kMaxCount);
    r.Bool("firstSetHeadPortrait", u.firstSetHeadPortrait);

    // Needs shouldUseNewVersion to have been read already. For other players the stored
    // faLevelVersion is not looked at and the default stays.
    if (u.shouldUseNewVersion) {
        auto it = j->find("faLevelVersion");
        if (it != j->end() && !it->is_null()) {
            std::vector<std::string> bad;
            RecordJson::ReadFields(*it, u.faLevelVersion, JsonForm::ObjectMapping, bad);
            // The prefix makes a reported problem point to the nested object, not to a field of
            // the same name in the user record.
            for (auto& b : bad) r.Problem("faLevelVersion." + b);
        }
    }
    // Stored tanks join the default list (tank 1 stays first); unreadable entries are skipped.
    if (auto it = j->find("SceneIDs"); it != j->end() && !it->is_null()) {
        if (!it->is_array()) r.Problem("SceneIDs: expected a list");
        else
            for (std::size_t i = 0; i < it->size(); ++i) {
                auto id = r.IntValue((*it)[i], "SceneIDs[" + std::to_string(i) + "]", 0, kMaxCount);
                // An id already in the list is skipped: with a default list of 1, stored ids 1, 3,
                // 3 give 1, 3.
                if (id && std::find(u.SceneIDs.begin(), u.SceneIDs.end(), *id) == u.SceneIDs.end())
                    u.SceneIDs.push_back(*id);
            }
    }
    if (auto it = j->find("CurMonthCups"); it != j->end() && !it->is_null()) {
        if (!it->is_object()) r.Problem("CurMonthCups: expected an object");
        else
            for (int month = 1; month <= 12; ++month) {
                // Months are looked up by the names "1" to "12", and days below by "1" to "31", so
                // other names in the stored object are passed over without a report.
                auto m = it->find(std::to_string(month));
                if (m == it->end()) continue;
                if (!m->is_object()) {
                    r.Problem("CurMonthCups." + std::to_string(month) + ": expected an object");
                    continue;
                }
                auto& days = u.CurMonthCups[month];
                // Each month is searched up to day 31, whatever its real length. Days that are
                // absent are not set.
                for (int day = 1; day <= 31; ++day) {
                    auto d = m->find(std::to_string(day));
                    if (d == m->end()) continue;
                    if (auto v =
                            r.IntValue(*d, "CurMonthCups." + std::to_string(month) + "." + std::to_string(day), 0, 1))
                        days.Set(day, *v);
                }
            }
    }
    if (auto it = j->find("buyFishCount"); it != j->end() && !it->is_null()) {
        if (!it->is_object()) r.Problem("buyFishCount: expected an object");
        else {
            // The upper end is exclusive. Ids are looked up one by one instead of walking the
            // stored object, so unexpected names never reach the counts.
            auto readRange = [&](int from, int below) {
                for (int id = from; id < below; ++id) {
                    auto e = it->find(std::to_string(id));
                    if (e == it->end()) continue;
                    if (auto v = r.IntValue(*e, "buyFishCount." + std::to_string(id), 0, kMaxCount))
                        u.buyFishCount.Set(id, *v);
                }
            };
            // Counts are read for ids 1 to 99 and 1001 to 1099. A fish id outside both ranges does
            // not get its count back after a restart, so new ids must fit them or the ranges must
            // grow.
            readRange(1, 100);
            readRange(1001, 1100);
        }
    }
    // Nothing is saved on this path; the repaired record reaches the store with the next
    // SaveUserData.
    KeepBadFields(SaveDataDefine::UserData, r.problems());
}

void ClientManager::LoadFishData() {
    mFishDataDict.Clear();
    // The set-aside fish belong to the previous load. Left in place, they would be written into
    // the new record by SaveFishData.
    mUnknownFishData.Clear();
    auto j = StoredObject(SaveDataDefine::FishData);
    if (!j) return;
    std::vector<std::string> problems;
    DamagedEntries damaged(SaveDataDefine::FishData);
    for (const auto& [key, v] : j->items()) {
        if (!v.is_object()) {
            // The entry is only collected here; it is backed up and removed from the record after
            // the loop, when the number of good entries is known.
            damaged.Add(key, v);
            continue;
        }
        FishData f;
        // Set before the read, so an entry without this field counts as scene 0 whatever default
        // the class has.
        f.sceneID = 0;
        RecordJson::ReadTolerant(v, f, JsonForm::ObjectMapping, problems, key + ".", {"eatTime"});
        // A fish without a readable meal time last ate when it was gained.
        f.eatTime = f.uid;
        // The order matters: the uid must have been read before it can stand in for the meal time,
        // and a readable eatTime then replaces it. That is why ReadTolerant is told to leave
        // eatTime out.
        FieldLoader r(v, key + ".");
        r.String("eatTime", f.eatTime);
        problems.insert(problems.end(), r.problems().begin(), r.problems().end());
        mFishDataDict.Set(key, std::move(f));
    }
    KeepBadFields(SaveDataDefine::FishData, problems);
    // Comes after KeepBadFields, since this save replaces the very text that KeepBadFields reads
    // from the store.
    if (damaged.Keep(mFishDataDict.size())) SaveFishData();
}

void ClientManager::LoadArchitectureData() {
    mArchitectureDataDict.Clear();
    mUnknownArchitectureData.Clear();
    auto j = StoredObject(SaveDataDefine::ArchitectureData);
    if (!j) return;
    std::vector<std::string> problems;
    DamagedEntries damaged(SaveDataDefine::ArchitectureData);
    for (const auto& [key, v] : j->items()) {
        if (!v.is_object()) {
            damaged.Add(key, v);
            continue;
        }
        ArchitectureData a;
        a.scale = 0;
        a.isScene = 0;
        a.isInit = true;
        RecordJson::ReadTolerant(v, a, JsonForm::ObjectMapping, problems, key + ".", {"pos"});
        // The position is taken only as a whole: three finite numbers.
        FieldLoader r(v, key + ".");
        // Only the first three items count: 1, 2, 3, 4 gives 1, 2, 3. Bad items are not replaced,
        // so a list whose second item is text yields two numbers and is refused as a whole,
        // leaving pos empty. An absent or null pos is no problem and is not reported.
        if (auto p = v.find("pos"); p != v.end() && !p->is_null()) {
            std::vector<double> pos;
            if (p->is_array() && p->size() >= 3)
                for (std::size_t i = 0; i < 3; ++i)
                    if ((*p)[i].is_number() && std::isfinite((*p)[i].get<double>()))
                        pos.push_back((*p)[i].get<double>());
            if (pos.size() == 3) a.pos = std::move(pos);
            else r.Problem("pos: expected a list of three numbers");
        }
        problems.insert(problems.end(), r.problems().begin(), r.problems().end());
        mArchitectureDataDict.Set(key, std::move(a));
    }
    KeepBadFields(SaveDataDefine::ArchitectureData, problems);
    if (damaged.Keep(mArchitectureDataDict.size())) SaveArchitectureData();
}

void ClientManager::LoadFishTankData() {
    mFishTankDataDict.Clear();
    auto j = StoredObject(SaveDataDefine::FishTankData);
    if (!j) {
        // Without a record, each tank the player owns is entered as initialised with its unlock
        // animation finished. This relies on LoadUserData having filled SceneIDs, and the result
        // is not saved here.
        for (int id : mUserData.SceneIDs) mFishTankDataDict.Set(std::to_string(id), FishTankData(true, true));
        return;
    }
    std::vector<std::string> problems;
    for (const auto& [key, v] : j->items()) {
        bool isInit = true, unlockAnimFinished = true;
        // Unlike a fish or decoration, a damaged tank entry is not left out: it is reported and
        // the tank still enters the dictionary, its flags starting from true.
        if (!v.is_object()) problems.push_back(key + ": not an object");
        FieldLoader r(v, key + ".");
        r.Bool("isInit", isInit);
        r.Bool("UnlockAnimFinished", unlockAnimFinished);
        problems.insert(problems.end(), r.problems().begin(), r.problems().end());
        mFishTankDataDict.Set(key, FishTankData(isInit, unlockAnimFinished));
    }
    KeepBadFields(SaveDataDefine::FishTankData, problems);
}

void ClientManager::LoadSettingData() {
    mSettingData = SettingData{};
    auto j = StoredObject(SaveDataDefine::SettingData);
    if (!j) return;
    SettingData& s = mSettingData;
    std::vector<std::string> problems;
    // The skin is left out here and read on its own below, over the default skin, so a stored skin
    // with only some pieces keeps the default for the others.
    RecordJson::ReadTolerant(*j, s, JsonForm::ObjectMapping, problems, "", {"skin"});
    // A stored record without its skin keeps the default skin; the skin's id is not taken
    // from the store (the skin is named by its pieces).
    if (auto skin = j->find("skin"); skin != j->end() && !skin->is_null()) {
        if (!skin->is_object()) problems.push_back("skin: expected an object");
        else RecordJson::ReadTolerant(*skin, s.skin, JsonForm::ObjectMapping, problems, "skin.", {"id"});
    }
    KeepBadFields(SaveDataDefine::SettingData, problems);
}

void ClientManager::InitAdsMethodData() {
    // Read once and used for both the comparison and the new stamp, so midnight passing during the
    // load cannot give them different days.
    const DateTime today = SaveTime::Today();
    AdsMethodData data;
    if (ReadWhole(SaveDataDefine::AdsMethodsData, data)) {
        // FreeFishFood must always hold a counter after loading. The other four may stay empty as
        // long as the day has not changed.
        if (!data.FreeFishFood) data.FreeFishFood = AdsMethodData::FaAdData{};
        if (!SaveTime::IsOneDay(data.date, today)) {
            // Counts the days on which the game was started, not the days that passed: a record
            // with dayNum 4 opened three days later becomes 5. All five offer counters restart
            // with it.
            data.dayNum = SaturatingAdd(data.dayNum, 1);
            data.HomeFreeCoin = data.PauseCoin = data.StarBoxDouble = data.LevelDouble = data.FreeFishFood =
                AdsMethodData::FaAdData{};
        }
    } else {
        data = AdsMethodData{};
        // The first day is number 1, while a default record holds 0.
        data.dayNum = 1;
        data.HomeFreeCoin = data.PauseCoin = data.StarBoxDouble = data.LevelDouble = data.FreeFishFood =
            AdsMethodData::FaAdData{};
    }
    // Stamped only after the comparison above; earlier, the stored day would always look like
    // today.
    data.date = today;
    mAdsMethodsData = data;
    SaveAdsMethodsData();
}

void ClientManager::LoadGameEventData() {
    const DateTime today = SaveTime::Today();
    mGameEventData = GameEventData{};
    // Here the days that passed are counted: day 3 saved on 1 March and opened on 4 March becomes
    // 6, and a second start on the same day adds 0. A new record takes its new-player flag from
    // the user data instead.
    if (ReadWhole(SaveDataDefine::GameEventData, mGameEventData))
        mGameEventData.day = SaturatingAdd(mGameEventData.day, SaveTime::GapDay(today, mGameEventData.date));
    else mGameEventData.isNewPlayer = mUserData.isNewPlayer;
    // Moving the date forward keeps the next start from adding the same gap again.
    mGameEventData.date = today;
    SaveGameEventData();
}

void ClientManager::LoadGameWinData() {
    lastMoveGameData = GameWinData{};
    // Written back only if a record was read, so the key stays absent until there is a move to
    // save.
    if (ReadWhole(SaveDataDefine::GameWinData, lastMoveGameData)) SaveLastMoveData();
}

void ClientManager::LoadDailyChallengeData() {
    mDailyChallengeData = DailyChallengeData{};
    // The result is not needed: read or not, the memory holds a complete record, and the save
    // below writes it out.
    ReadWhole(SaveDataDefine::DailyChallengeData, mDailyChallengeData);
    SaveDailyChallengeData();
}

void ClientManager::LoadCommonData() {
    const DateTime today = SaveTime::Today();
    mCommonData = CommonData{};
    if (ReadWhole(SaveDataDefine::CommonData, mCommonData)) {
        if (!SaveTime::IsOneDay(mCommonData.lastLoginTime, today)) {
            // On a new day the stored lastLoginTime is left as it is. RefreshLoginData compares it
            // with today to notice the day's first login and would return at once if it were moved
            // here.
            mCommonData.isFreeCoins = -1;
            mGameEventData.dailyWatchADNum = 0;
            mGameEventData.dailyGameTime = 0;
            SaveGameEventData();
        } else if (mCommonData.isFreeCoins == 1 && SaveTime::Now() >= mCommonData.freeCoinsEndDateTime) {
            // Free coins that were running (1) and whose end time has been reached, the exact
            // second included, are switched off. This is tested only within the same day, as a new
            // day has already set -1.
            mCommonData.isFreeCoins = 0;
        }
    } else {
        mCommonData.lastLoginTime = today;
    }
    SaveCommonData();
}

void ClientManager::LoadCardStyleData() {
    cardStyleData = CardStyleData{};
    ReadWhole(SaveDataDefine::CardStyleData, cardStyleData);
    // The number picks the card sheets by name: one that names no style draws the first.
    if (!CardStyleData::IsValid(cardStyleData.index)) {
        // With six styles, 6 is kept while 0 or 7 falls back to 1. The save below stores the
        // repaired number, so the error is not logged again at the next start.
        engine::Log::Error("saved record \"", SaveDataDefine::CardStyleData, "\": card style ", cardStyleData.index,
                           " does not exist (1 to ", CardStyleData::kStyleCount, "); style 1 is used");
        cardStyleData.index = 1;
    }
    SaveCardStyleData();
}

void ClientManager::LoadUnlockFishData() {
    unlockFishData = UnlockFishData{};
    ReadWhole(SaveDataDefine::UnlockFishData, unlockFishData);
    SaveUnlockFishData();
}

void ClientManager::LoadRemainData() {
    _remainData = RemainData{};
    // Nothing is saved here; RefreshLoginData writes this record at the first login of a new day.
    ReadWhole(SaveDataDefine::RemainData, _remainData);
}

void ClientManager::LoadGameProp() {
    gameProp = NewGameProp();
    if (auto j = StoredObject(SaveDataDefine::GamePropData)) {
        FieldLoader r(*j);
        r.Int("hintTimes", gameProp.hintTimes, 0, kMaxCount);
        r.Int("undoTimes", gameProp.undoTimes, 0, kMaxCount);
        r.Int("doubleScoreMinutes", gameProp.doubleScoreMinutes, 0, kMaxCount);
        r.String("doubleScoreEndDate", gameProp.doubleScoreEndDate);
        // The damaged text has to be kept before SaveGamePropData below replaces it.
        KeepBadFields(SaveDataDefine::GamePropData, r.problems());
    }
    SaveGamePropData();
}

void ClientManager::LoadGuideData() {
    guideData = GuideData{};
    ReadWhole(SaveDataDefine::GuideData, guideData);
    SaveGuideData();
}

void ClientManager::LoadScoreMadnessData() {
    mScoreMadnessData = ScoreMadnessData{};
    auto j = StoredObject(SaveDataDefine::ScoreMadness);
    if (!j) {
        // Only an absent or rejected record is written out here; one that was read stays as stored
        // until the next change.
        SaveScoreMadnessData();
        return;
    }
    ScoreMadnessData& s = mScoreMadnessData;
    FieldLoader r(*j);
    r.Bool("isInScoreMadness", s.isInScoreMadness);
    r.String("curScoreMadnessDate", s.curScoreMadnessDate);
    r.Int("curScoreMadnessLevel", s.curScoreMadnessLevel, 0, kMaxCount);
    // Items are taken one at a time, in order and with repeats, unlike SceneIDs. An item that does
    // not fit is dropped while the rest stay. The key must match the stored spelling letter for
    // letter.
    if (auto it = j->find("waitRecieveLevels"); it != j->end() && !it->is_null()) {
        if (!it->is_array()) r.Problem("waitRecieveLevels: expected a list");
        else
            for (std::size_t i = 0; i < it->size(); ++i)
                if (auto v = r.IntValue((*it)[i], "waitRecieveLevels[" + std::to_string(i) + "]", 0, kMaxCount))
                    s.waitRecieveLevels.push_back(*v);
    }
    r.Double("curScoreMadnessLevelScore", s.curScoreMadnessLevelScore, 0, kMaxAmount);
    r.Double("curScoreMadnessLevelScoreUpper", s.curScoreMadnessLevelScoreUpper, 0, kMaxAmount);
    KeepBadFields(SaveDataDefine::ScoreMadness, r.problems());
}

// Does its work once per calendar day: lastLoginTime is set to today near the end, so later calls
// on that day return here. Needs the common, remain and unlock-fish records loaded.
void ClientManager::RefreshLoginData() {
    const DateTime today = SaveTime::Today();
    if (SaveTime::IsOneDay(mCommonData.lastLoginTime, today)) return;
    const DateTime now = SaveTime::Now();
    if (!_remainData.isLogin) {
        // Set a single time and saved with isLogin; later days are measured from this moment.
        _remainData.FirstLoginTime = now;
        _remainData.isLogin = true;
    }
    // Only an entry whose Day equals the gap is marked. With a gap of 3, entries for days 1 and 2
    // that were missed stay unmarked, and an entry once marked is never cleared here.
    const int gap = SaveTime::GapDay(_remainData.FirstLoginTime, now);
    for (auto& d : _remainData.days)
        if (!d.IsRemain && d.Day == gap) d.IsRemain = true;
    SaveRemainData();
    mCommonData.lastLoginTime = today;
    SaveCommonData();
    // The rate is set to 100 again on the first login of each new day, whatever it was before.
    unlockFishData.activeWhenGetKeyRate = 100;
    SaveUnlockFishData();
}

// Init does not call this, so it must run on its own before anything saves the Firebase record;
// otherwise the defaults in memory would replace the stored one.
void ClientManager::InitFirebaseData() {
    mFirebaseData = FirebaseData{};
    if (!ReadWhole(SaveDataDefine::FirebaseData, mFirebaseData)) SaveFirebaseData();
}

// ---- writers ----

void ClientManager::SaveUserData() { Write(SaveDataDefine::UserData, mUserData); }
// Fish and decorations set aside for a missing table row are written back with the rest.
void ClientManager::SaveFishData() {
    if (mUnknownFishData.empty()) return Write(SaveDataDefine::FishData, mFishDataDict);
    // The merge is done in a copy, so the set-aside fish reach the stored text without entering
    // the live dictionary.
    auto all = mFishDataDict;
    // When a uid is in both dictionaries, the live fish is the one written.
    for (const auto& [uid, f] : mUnknownFishData)
        if (!all.Contains(uid)) all.Set(uid, f);
    Write(SaveDataDefine::FishData, all);
}
void ClientManager::SaveArchitectureData() {
    if (mUnknownArchitectureData.empty()) return Write(SaveDataDefine::ArchitectureData, mArchitectureDataDict);
    // Works as for the fish: a merged copy is stored and live decorations win over set-aside ones.
    auto all = mArchitectureDataDict;
    for (const auto& [uid, a] : mUnknownArchitectureData)
        if (!all.Contains(uid)) all.Set(uid, a);
    Write(SaveDataDefine::ArchitectureData, all);
}
void ClientManager::SaveFishTankData() { Write(SaveDataDefine::FishTankData, mFishTankDataDict); }
void ClientManager::SaveSettingData() { Write(SaveDataDefine::SettingData, mSettingData); }
void ClientManager::SaveAdsMethodsData() { Write(SaveDataDefine::AdsMethodsData, mAdsMethodsData); }
void ClientManager::SaveGameEventData() { Write(SaveDataDefine::GameEventData, mGameEventData); }
void ClientManager::SaveCommonData() { Write(SaveDataDefine::CommonData, mCommonData); }
void ClientManager::SaveDailyChallengeData() { Write(SaveDataDefine::DailyChallengeData, mDailyChallengeData); }
void ClientManager::SaveCardStyleData() { Write(SaveDataDefine::CardStyleData, cardStyleData); }
void ClientManager::SaveUnlockFishData() {
    Write(SaveDataDefine::UnlockFishData, unlockFishData);
    // The event follows each save of this record, including the one at start-up in
    // LoadUnlockFishData and the one RefreshLoginData makes on a new day.
    SendAnalytics("fish_unlock");
}
void ClientManager::SaveRemainData() { Write(SaveDataDefine::RemainData, _remainData); }
void ClientManager::SaveGamePropData() { Write(SaveDataDefine::GamePropData, gameProp); }
void ClientManager::SaveGuideData() { Write(SaveDataDefine::GuideData, guideData); }
void ClientManager::SaveLastMoveData() { Write(SaveDataDefine::GameWinData, lastMoveGameData); }
void ClientManager::SaveScoreMadnessData() {
    Write(SaveDataDefine::ScoreMadness, mScoreMadnessData, JsonForm::TypedConverter);
}
void ClientManager::SaveFirebaseData() { Write(SaveDataDefine::FirebaseData, mFirebaseData); }

// ---- clearing ----

void ClientManager::ClearUserData() {
    // Gives the starting amounts only. The first-start steps of LoadUserData, such as the
    // new-player flags and the version draw, are not repeated.
    mUserData = NewUserData();
    SaveUserData();
}
void ClientManager::ClearFishData() {
    mFishDataDict.Clear();
    // Without this, SaveFishData would write the set-aside fish straight back into the cleared
    // record.
    mUnknownFishData.Clear();
    SaveFishData();
}
void ClientManager::ClearArchitectureData() {
    mArchitectureDataDict.Clear();
    mUnknownArchitectureData.Clear();
    SaveArchitectureData();
}
void ClientManager::ClearFishTankData() {
    mFishTankDataDict.Clear();
    SaveFishTankData();
}
void ClientManager::ClearSettingData() {
    mSettingData = SettingData{};
    SaveSettingData();
}
void ClientManager::ClearAdsMethodsData() {
    // The default date is in year 1 and dayNum is 0, so the next InitAdsMethodData sees another
    // day and brings the record to day 1 with fresh counters.
    mAdsMethodsData = AdsMethodData{};
    SaveAdsMethodsData();
}
void ClientManager::ClearGameEventData() {
    mGameEventData = GameEventData{};
    SaveGameEventData();
}
void ClientManager::ClearCommonData() {
    mCommonData = CommonData{};
    SaveCommonData();
}
void ClientManager::ClearDailyChallengeData() {
    mDailyChallengeData = DailyChallengeData{};
    SaveDailyChallengeData();
}
void ClientManager::ClearCardStyleData() {
    cardStyleData = CardStyleData{};
    SaveCardStyleData();
}
void ClientManager::ClearFirebaseData() {
    mFirebaseData = FirebaseData{};
    SaveFirebaseData();
}
// Clears the whole preference store, including plain values saved through SaveInt and the like.
// The records in memory stay as they are, so a later save writes its record back unless the loads
// are run first.
void ClientManager::ClearAllData() { PlayerPrefs::DeleteAll(); }

// ---- plain preferences ----

void ClientManager::SaveInt(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }
int ClientManager::GetInt(const std::string& key, int defaultValue) { return PlayerPrefs::GetInt(key, defaultValue); }
void ClientManager::SaveFloat(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }
float ClientManager::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}
void ClientManager::SaveString(const std::string& key, const std::string& value) { PlayerPrefs::SetString(key, value); }
std::string ClientManager::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}
void ClientManager::DeleteString(const std::string& key) { PlayerPrefs::DeleteKey(key); }

// ---- coins and fish food ----

void ClientManager::AddCoin(double num, const std::string& type) {
    // The amount asked for is reported, not the one applied. A change of 0 counts as coins gained
    // here, but as food used in AddFishFood.
    SendAnalytics(num < 0 ? "coin_cost" : "coin_get", {{"change_num", num}, {"change_type", type}});
    // The balance stays within what a saved record can hold.
    mUserData.Coin = std::clamp(mUserData.Coin + num, 0.0, kMaxAmount);
    // Listeners get the requested change without its fraction, even where the balance was clamped:
    // with 30 coins, a change of -50 leaves 0 and raises -50.
    coinChangeEvent.Raise(TruncateToInt(num));
    // Sent only when coins are spent. The new balance is already in memory at this point, but the
    // store still holds the old one until the save below.
    if (num < 0) engine::Messenger::Broadcast<ItemType>(CommonEvent::UpdateItem, ItemType::coin);
    SaveUserData();
}

void ClientManager::AddFishFood(int num, const std::string& type) {
    SendAnalytics(num <= 0 ? "fishfood_use" : "fishfood_get", {{"change_num", num}, {"change_type", type}});
    mUserData.FishFoodNum = SaturatingAdd(mUserData.FishFoodNum, num);
    SaveUserData();
}

void ClientManager::AddBuyFishfoodTimes() {
    mUserData.BuyFishFoodTimes = SaturatingAdd(mUserData.BuyFishFoodTimes, 1);
    AnalyticsCalls::BuyFishfoodEvent();
    SaveUserData();
}

void ClientManager::AddFeedTimes() {
    // The count and whatever it earns (a gift box's rewards) are one commit.
    engine::PlayerPrefs::Transaction together;
    // Counted and saved before the broadcast, so a listener that looks at feedTimes finds the new
    // number.
    mUserData.feedTimes = SaturatingAdd(mUserData.feedTimes, 1);
    SaveUserData();
    engine::Messenger::Broadcast(CommonEvent::AddFeedTimes);
}

void ClientManager::SetFeedTimes(int times) {
    // Sets the count without the AddFeedTimes broadcast, so listeners are not told of it.
    mUserData.feedTimes = times;
    SaveUserData();
}

// ---- player and progress ----

engine::Task<void> ClientManager::AddLevelID(int num) {
    mUserData.levelID = SaturatingAdd(mUserData.levelID, num, 1);
    SaveUserData();
    // Called after the save, so the hook finds the new level in memory and in the store. While
    // nothing is plugged in, the step is skipped.
    if (const auto& levelUp = ClientHooks::Get().levelUp) levelUp();
    co_return;
}

void ClientManager::ChangeNameAndHeadPortrait(const std::string& name, const std::string& HeadName) {
    mUserData.Name = name;
    // An empty HeadName means that the portrait stays; the name is replaced in either case.
    if (!HeadName.empty()) mUserData.HeadPortraitName = HeadName;
    SaveUserData();
}

void ClientManager::SetNewOld(int type) {
    mUserData.PlayerNewOld = type;
    SaveUserData();
}

void ClientManager::SetResultData(double score, double time, double move) {
    // No comparison with the old values is made: the caller decides whether a result is a best one
    // and passes all three figures together.
    mUserData.BestScore = score;
    mUserData.BestTime = time;
    mUserData.BestMove = move;
    SaveUserData();
}

void ClientManager::AddBuyFishCount(int id) {
    mUserData.buyFishCount[id] = SaturatingAdd(mUserData.buyFishCount[id], 1);
    SaveUserData();
}

int ClientManager::GetBuyFishCount(int fishID) const {
    const int* n = mUserData.buyFishCount.Find(fishID);
    // The answer is capped at 4 while the record keeps the full count: 7 purchases give 4, and a
    // fish never bought gives 0.
    return n ? std::min(*n, 4) : 0;
}

void ClientManager::AddExp(int) {}

// ---- props ----

void ClientManager::AddHintNum(int num) {
    gameProp.hintTimes = SaturatingAdd(gameProp.hintTimes, num);
    SaveGamePropData();
}

void ClientManager::AddUndoNum(int num) {
    gameProp.undoTimes = SaturatingAdd(gameProp.undoTimes, num);
    SaveGamePropData();
}

void ClientManager::AddDoubleScoreNum(int num) {
    gameProp.doubleScoreMinutes = SaturatingAdd(gameProp.doubleScoreMinutes, num);
    SaveGamePropData();
}

void ClientManager::AddDoubleScoreTime() {
    const DateTime base = Helper::ParseDateTime(gameProp.doubleScoreEndDate).value_or(SaveTime::Now());
    // Written in the full date and time form, one that Helper::ParseDateTime reads back on the
    // next call. An end of 10:30:00 with 15 saved minutes becomes 10:45:00; without a readable
    // end, the minutes run from now.
    gameProp.doubleScoreEndDate = SaveTime::FullText(base + std::chrono::minutes(gameProp.doubleScoreMinutes));
    // The minutes are now part of the end time; left in place, they would be added again by the
    // next call.
    gameProp.doubleScoreMinutes = 0;
    SaveGamePropData();
}

// ---- settings ----

void ClientManager::SetDraw3Data(int value) {
    mSettingData.draw3 = value;
    // Saved before the event is raised, so listeners find the new setting both in memory and in
    // the store.
    SaveSettingData();
    draw3ChangeEvent.Raise();
}

void ClientManager::SetLeftHandData(int value) {
    mSettingData.leftHand = value;
    SaveSettingData();
    leftHandChangeEvent.Raise();
}

// ---- counters ----

void ClientManager::AddWatchNum() {
    mGameEventData.watchADNum = SaturatingAdd(mGameEventData.watchADNum, 1);
    SaveGameEventData();
    // A video counted here also counts in the total: watchADNum 2 and watchAllADNum 5 become 3 and
    // 6. Calling AddWatchAllADNum as well would count the same video twice.
    AddWatchAllADNum();
}

void ClientManager::AddWatchAllADNum() {
    mGameEventData.watchAllADNum = SaturatingAdd(mGameEventData.watchAllADNum, 1);
    SaveGameEventData();
}

void ClientManager::AddWatchADNumWhenResult() {
    // A count for the day, put back to 0 by LoadCommonData when the game starts on a new day.
    mGameEventData.dailyWatchADNum = SaturatingAdd(mGameEventData.dailyWatchADNum, 1);
    SaveGameEventData();
}

void ClientManager::SetCurLevelState(int type) {
    mGameEventData.curLevelState = type;
    SaveGameEventData();
}

void ClientManager::AddStoredFish(int id) {
    // The dictionary is keyed by the id written as text, and RemoveStoredFish and GetStoreFish
    // must build the key in the same way to find the count.
    auto& stored = mGameEventData.storedFish[std::to_string(id)];
    stored = SaturatingAdd(stored, 1);
    SaveGameEventData();
}

void ClientManager::RemoveStoredFish(int id) {
    // An id without an entry is left alone and no entry is made for it. An entry stays in the
    // dictionary even when its count reaches 0.
    if (int* n = mGameEventData.storedFish.Find(std::to_string(id))) *n -= 1;
    SaveGameEventData();
}

int ClientManager::GetStoreFish(int id) const {
    const int* n = mGameEventData.storedFish.Find(std::to_string(id));
    // An absent id and a count of 0 or below both read as 0, so callers never get a negative
    // number.
    return n && *n > 0 ? *n : 0;
}

nlohmann::json ClientManager::StateSnapshot() const {
    // The nested pairs become one JSON object, since each starts with a string. The values are
    // copied from memory, so changes made later do not show in a snapshot already taken.
    return {{"coins", mUserData.Coin},     {"fishFood", mUserData.FishFoodNum},        {"hints", gameProp.hintTimes},
            {"undos", gameProp.undoTimes}, {"completeDeals", mUserData.completeDeals}, {"levelID", mUserData.levelID}};
}
