/*
 * Loads the player's saved records from PlayerPrefs into members at start-up, changes them on
 * request and writes them back. Init runs the loaders in a fixed order, because later ones read or
 * alter what earlier ones left in memory. Some records are read field by field over defaults, so a
 * missing field costs only itself; others are read whole, and a failed read sets the entire text
 * aside. Setters and counters change the record in memory and then rewrite all of it under its
 * key. Some also raise an event or broadcast a message so that listeners can follow the change.
 */
#include "data/ClientManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/CommonEvent.h"
#include "data/ConfigManager.h"
#include "data/CorruptRecord.h"
#include "data/ItemType.h"
#include "data/JsonFieldReader.h"
#include "data/RecordJson.h"
#include "data/SaveDataDefine.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"

using Assets::Scripts::Config::ConfigManager;
using Assets::Scripts::Guide::Data::GuideData;
using Assets::Scripts::Utilities::Event::CommonEvent;
using engine::PlayerPrefs;

namespace {

// Analytics events of the player's amounts go to the debug log until the analytics
// sender takes them over.
void SendAnalytics(const std::string& name, const nlohmann::json& properties = nlohmann::json::object()) {
    engine::Log::Debug("[analytics] ", name, " ", properties.dump());
}

// The form has to agree with the one the loader expects. Score madness is the one record written
// with TypedConverter; the rest use the default.
template <typename T>
void Write(const char* key, const T& record, JsonForm form = JsonForm::ObjectMapping) {
    PlayerPrefs::SetString(key, RecordJson::Write(record, form));
}

// The stored text of a key; nothing when the key is absent or holds the empty text.
std::optional<std::string> StoredText(const char* key) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    std::string text = PlayerPrefs::GetString(key, "");
    if (text.empty()) return std::nullopt;
    return text;
}

// The stored JSON object of a key. Absent or empty text gives nothing; text that is not a
// JSON object is kept aside, the key removed, and nothing is returned.
std::optional<Json> StoredObject(const char* key) {
    auto text = StoredText(key);
    if (!text) return std::nullopt;
    std::string error;
    auto j = RecordJson::Parse(*text, error);
    // Text such as [1,2] parses without trouble and leaves no error, so the reason logged with the
    // kept copy has to be set here.
    if (j && !j->is_object()) error = "not a JSON object";
    if (!j || !j->is_object()) {
        // The copy is taken before the key is deleted. With the key gone, the next start treats
        // the record as absent instead of failing on the same text again.
        CorruptRecord::Keep(key, *text, error);
        PlayerPrefs::DeleteKey(key);
        return std::nullopt;
    }
    return j;
}

// Reads a whole record over its defaults; false when absent or unreadable (kept aside).
template <typename T>
bool ReadWhole(const char* key, T& record, JsonForm form = JsonForm::ObjectMapping) {
    auto text = StoredText(key);
    // False covers both a record that was never saved and one that could not be read, so callers
    // cannot tell the two apart and handle both as a fresh start.
    if (!text) return false;
    std::string error;
    if (!RecordJson::Read(*text, record, form, error)) {
        CorruptRecord::Keep(key, *text, error);
        PlayerPrefs::DeleteKey(key);
        return false;
    }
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
        // With nothing damaged the caller is told not to rewrite, so an intact record is left as
        // it was stored.
        if (entries_.empty()) return false;
        const std::string backup = key_ + "_corrupt";
        Json kept = Json::object();
        std::string error;
        // Starts from the entries kept on earlier occasions, so they survive this write. A backup
        // that is not a JSON object is not merged and gets replaced.
        if (auto old = RecordJson::Parse(PlayerPrefs::GetString(backup, ""), error); old && old->is_object()) kept = *old;
        for (const auto& [entry, value] : entries_.items()) {
            // An entry name already in the backup takes the newer damaged value.
            kept[entry] = value;
            engine::Log::Error("saved record \"", key_, "\": entry \"", entry, "\" is not a record; kept in \"", backup,
                               "\" and left out of the record (its ", loaded, " other entries loaded)");
        }
        // The backup is stored before the caller rewrites the record, so the damaged entries are
        // not dropped from one place before they exist in the other.
        PlayerPrefs::SetString(backup, RecordJson::Dump(kept));
        return true;
    }

private:
    std::string key_;
    Json entries_ = Json::object();
};

// Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. The clamp is needed because
// converting a double outside the range of int is undefined in C++; 3e9 becomes 2147483647. NaN
// and the infinities give 0.
int TruncateToInt(double v) {
    if (!std::isfinite(v)) return 0;
    v = std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return static_cast<int>(v);
}

}  // namespace

// ---- creation of a new player's records ----

UserData ClientManager::NewUserData() {
    // The starting amounts come from the configuration, so it has to be available before Init or
    // ClearUserData is called.
    const auto& start = ConfigManager::Instance().UserConfig().user;
    UserData u;
    u.Name = "Player" + std::to_string(engine::Random::Range(10000000, 100000000));
    u.Coin = start.coin;
    u.FishFoodNum = start.feed;
    return u;
}

// Also supplies the defaults for an existing player: a saved record without hintTimes or undoTimes
// gets the configured starting number for that field.
GameProp ClientManager::NewGameProp() {
    const auto& start = ConfigManager::Instance().UserConfig().user;
    GameProp p;
    p.hintTimes = start.hint;
    p.undoTimes = start.back;
    return p;
}

// ---- start-up load ----

bool ClientManager::Init() {
    // Must come first. LoadFishTankData takes its fallback tanks from SceneIDs, and
    // LoadGameEventData copies isNewPlayer.
    LoadUserData();
    LoadFishData();
    LoadArchitectureData();
    LoadFishTankData();
    LoadSettingData();
    InitAdsMethodData();
    // Has to run before LoadCommonData, which resets the daily counters in this record and saves
    // it when the day has changed. In the other order the reset would be overwritten by the stored
    // values.
    LoadGameEventData();
    LoadGameWinData();
    LoadDailyChallengeData();
    mChallengeParam = ChallengeParam{};
    LoadCommonData();
    LoadCardStyleData();
    LoadUnlockFishData();
    LoadRemainData();
    LoadGameProp();
    LoadGuideData();
    LoadScoreMadnessSources();
    LoadScoreMadnessData();
    // No loader reports failure, so the result is true whatever was found in storage.
    // RefreshLoginData and InitFirebaseData are not part of this sequence.
    return true;
}

void ClientManager::LoadUserData() {
    // Fills in defaults for every field first; the reads below pass the current value as the
    // fallback, so a field missing from an older save keeps its default.
    mUserData = NewUserData();
    auto j = StoredObject(SaveDataDefine::UserData);
    if (!j) {
        // A record that was unreadable and set aside also ends up here, so its owner is treated as
        // a new player.
        mUserData.isNewPlayer = 1;
        mUserData.isShowNewPlayerWnd = 1;
        // The level version is drawn once. Saving at the end of this branch makes the choice
        // stick, since later starts read it back from the record.
        mUserData.shouldUseNewVersion = engine::Random::Range(0, 2) == 0;
        mUserData.firstSetHeadPortrait = true;
        SendAnalytics("levelVersion_use", {{"user_level", mUserData.shouldUseNewVersion ? "level_B" : "level_A"}});
        SaveUserData();
        return;
    }
    using R = JsonFieldReader;
    UserData& u = mUserData;
    // Finding a stored record is what makes the player an old one. The two flags are cleared
    // without looking at their saved values.
    u.isNewPlayer = 0;
    u.isShowNewPlayerWnd = 0;
    u.Name = R::String(*j, "Name", u.Name);
    u.HeadPortraitName = R::String(*j, "HeadPortraitName", u.HeadPortraitName);
    u.Coin = R::Double(*j, "Coin", u.Coin);
    u.FishFoodNum = R::Int(*j, "FishFoodNum", u.FishFoodNum);
    u.feedTimes = R::Int(*j, "feedTimes", u.feedTimes);
    u.BuyFishFoodTimes = R::Int(*j, "BuyFishFoodTimes", u.BuyFishFoodTimes);
    u.openFishBoxID = R::Int(*j, "openFishBoxID", u.openFishBoxID);
    u.CurSceneID = R::Int(*j, "CurSceneID", u.CurSceneID);
    u.Cup = R::Int(*j, "Cup", u.Cup);
    u.BestScore = R::Double(*j, "BestScore", u.BestScore);
    u.BestTime = R::Double(*j, "BestTime", u.BestTime);
    u.BestMove = R::Double(*j, "BestMove", u.BestMove);
    u.GuideStep = R::Int(*j, "GuideStep", u.GuideStep);
    u.PlayerNewOld = R::Int(*j, "PlayerNewOld", u.PlayerNewOld);
    u.isUsedHelpMagic = R::Int(*j, "isUsedHelpMagic", u.isUsedHelpMagic);
    u.isGetLevelUpReward = R::Int(*j, "isGetLevelUpReward", u.isGetLevelUpReward);
    u.completeDeals = R::Int(*j, "completeDeals", u.completeDeals);
    u.IsFirstShowGuideLevel = R::Int(*j, "IsFirstShowGuideLevel", u.IsFirstShowGuideLevel);
    u.completeHardDeals = R::Int(*j, "completeHardDeals", u.completeHardDeals);
    u.preCompleteHardDeals = R::Int(*j, "preCompleteHardDeals", u.preCompleteHardDeals);
    u.shouldUseNewVersion = R::Bool(*j, "shouldUseNewVersion", u.shouldUseNewVersion);
    u.levelID = R::Int(*j, "levelID", u.levelID);
    u.firstSetHeadPortrait = R::Bool(*j, "firstSetHeadPortrait", u.firstSetHeadPortrait);

    // The level version details are read only for players on the new version. If they cannot be
    // read, only this field falls back and the rest of the record still loads.
    if (u.shouldUseNewVersion) {
        auto it = j->find("faLevelVersion");
        std::string error;
        if (it != j->end() && !it->is_null() && !RecordJson::FromJson(*it, u.faLevelVersion, JsonForm::ObjectMapping, error))
            engine::Log::Warning("ClientManager: \"UserData\".faLevelVersion unreadable (", error, "), default kept");
    }
    // Stored tanks join the default list (tank 1 stays first); unreadable entries are skipped.
    if (auto it = j->find("SceneIDs"); it != j->end() && it->is_array()) {
        for (const auto& e : *it) {
            // The reader looks values up by name, so a bare array element is wrapped in a small
            // object. The lowest int marks an element that gave no number.
            Json holder = {{"v", e}};
            int id = R::Int(holder, "v", std::numeric_limits<int>::min());
            if (id == std::numeric_limits<int>::min()) continue;
            // Merging skips ids already present: a default list of [1] and a stored list of
            // [1,3,3] give [1,3].
            if (std::find(u.SceneIDs.begin(), u.SceneIDs.end(), id) == u.SceneIDs.end()) u.SceneIDs.push_back(id);
        }
    }
    if (auto it = j->find("CurMonthCups"); it != j->end() && it->is_object()) {
        // Only months 1 to 12 and days 1 to 31 are looked up. Any other key in the stored object
        // is not carried into memory and disappears with the next save.
        for (int month = 1; month <= 12; ++month) {
            auto m = it->find(std::to_string(month));
            if (m == it->end() || !m->is_object()) continue;
            auto& days = u.CurMonthCups[month];
            for (int day = 1; day <= 31; ++day) {
                constexpr int kAbsent = std::numeric_limits<int>::min();
                // The lowest int stands for no entry, which keeps a day saved as 0 distinct from a
                // day that was not saved.
                int v = R::Int(*m, std::to_string(day), kAbsent);
                if (v != kAbsent) days.Set(day, v);
            }
        }
    }
    if (auto it = j->find("buyFishCount"); it != j->end() && it->is_object()) {
        // The upper bound is excluded, so the two calls cover ids 1 to 99 and 1001 to 1099. A fish
        // id outside these ranges needs a wider range here, or its purchase count will not come
        // back after a restart.
        auto readRange = [&](int from, int below) {
            for (int id = from; id < below; ++id) {
                constexpr int kAbsent = std::numeric_limits<int>::min();
                int v = R::Int(*it, std::to_string(id), kAbsent);
                if (v != kAbsent) u.buyFishCount.Set(id, v);
            }
        };
        readRange(1, 100);
        readRange(1001, 1100);
    }
}

void ClientManager::LoadFishData() {
    mFishDataDict.Clear();
    mUnknownFishData.Clear();
    auto j = StoredObject(SaveDataDefine::FishData);
    if (!j) return;
    DamagedEntries damaged(SaveDataDefine::FishData);
    for (const auto& [key, v] : j->items()) {
        // One damaged fish is collected and passed over, so the others still load.
        if (!v.is_object()) {
            damaged.Add(key, v);
            continue;
        }
        using R = JsonFieldReader;
        FishData f;
        f.uid = R::String(v, "uid", "");
        f.id = R::Int(v, "id", 0);
        f.name = R::String(v, "name", "");
        f.hunger = R::Int(v, "hunger", 0);
        f.sceneID = R::Int(v, "sceneID", 0);
        // Needs uid to have been read already, because a fish without its own eatTime takes the
        // uid text in its place.
        f.eatTime = R::String(v, "eatTime", f.uid);
        f.love = R::Int(v, "love", 0);
        mFishDataDict.Set(key, std::move(f));
    }
    // The rewrite waits until the loop has finished, so the saved dictionary holds all the fish
    // that loaded and not just those before the damaged entry.
    if (damaged.Keep(mFishDataDict.size())) SaveFishData();
}

void ClientManager::LoadArchitectureData() {
    mArchitectureDataDict.Clear();
    mUnknownArchitectureData.Clear();
    auto j = StoredObject(SaveDataDefine::ArchitectureData);
    if (!j) return;
    DamagedEntries damaged(SaveDataDefine::ArchitectureData);
    for (const auto& [key, v] : j->items()) {
        if (!v.is_object()) {
            damaged.Add(key, v);
            continue;
        }
        using R = JsonFieldReader;
        ArchitectureData a;
        a.uid = R::String(v, "uid", "");
        a.id = R::Int(v, "id", 0);
        a.scale = R::Double(v, "scale", 0);
        a.isScene = R::Int(v, "isScene", 0);
        a.rotate = R::Int(v, "rotate", 0);
        a.sceneID = R::Int(v, "sceneID", 0);
        a.isInit = R::Bool(v, "isInit", true);
        // A position needs at least three elements, and those after the third are ignored. It is
        // taken only if all three convert to numbers: [1,"x",3] yields two values, so the default
        // pos stays instead of a shifted one.
        if (auto p = v.find("pos"); p != v.end() && p->is_array() && p->size() >= 3) {
            std::vector<double> pos;
            for (std::size_t i = 0; i < 3; ++i) {
                // Wrapped for the same reason as the tank ids: the reader fetches by name. Going
                // through text lets a number stored as a string count as well.
                Json holder = {{"v", (*p)[i]}};
                auto d = JsonFieldReader::Text(holder, "v");
                auto n = d ? JsonFieldReader::ParseDouble(*d) : std::nullopt;
                if (n) pos.push_back(*n);
            }
            if (pos.size() == 3) a.pos = std::move(pos);
        }
        mArchitectureDataDict.Set(key, std::move(a));
    }
    if (damaged.Keep(mArchitectureDataDict.size())) SaveArchitectureData();
}

void ClientManager::LoadFishTankData() {
    mFishTankDataDict.Clear();
    auto j = StoredObject(SaveDataDefine::FishTankData);
    if (!j) {
        // Without a stored record each of the player's tanks counts as initialised with its unlock
        // animation finished. This fills memory only; storage follows with the next
        // SaveFishTankData. A stored object with no entries does not take this path and leaves the
        // dictionary empty.
        for (int id : mUserData.SceneIDs) mFishTankDataDict.Set(std::to_string(id), FishTankData(true, true));
        return;
    }
    for (const auto& [key, v] : j->items()) {
        mFishTankDataDict.Set(key, FishTankData(JsonFieldReader::Bool(v, "isInit", true),
                                                JsonFieldReader::Bool(v, "UnlockAnimFinished", true)));
    }
}

void ClientManager::LoadSettingData() {
    // Resetting first keeps values from an earlier load out of fields the stored record lacks.
    // Nothing is written back here.
    mSettingData = SettingData{};
    auto j = StoredObject(SaveDataDefine::SettingData);
    if (!j) return;
    using R = JsonFieldReader;
    SettingData& s = mSettingData;
    s.sound = R::Int(*j, "sound", s.sound);
    s.draw3 = R::Int(*j, "draw3", s.draw3);
    s.leftHand = R::Int(*j, "leftHand", s.leftHand);
    s.music = R::Int(*j, "music", s.music);
    s.autoGuide = R::Int(*j, "autoGuide", s.autoGuide);
    s.autoFollow = R::Int(*j, "autoFollow", s.autoFollow);
    // A stored record without its skin keeps the default skin.
    if (auto skin = j->find("skin"); skin != j->end() && skin->is_object()) {
        s.skin.rank = R::String(*skin, "rank", s.skin.rank);
        s.skin.suit = R::String(*skin, "suit", s.skin.suit);
        s.skin.pattern = R::String(*skin, "pattern", s.skin.pattern);
        s.skin.cardBack = R::String(*skin, "cardBack", s.skin.cardBack);
    }
}

void ClientManager::InitAdsMethodData() {
    const DateTime today = SaveTime::Today();
    AdsMethodData data;
    if (ReadWhole(SaveDataDefine::AdsMethodsData, data)) {
        // Fills the free food offer when a readable record does not hold one, even if the day has
        // not changed.
        if (!data.FreeFishFood) data.FreeFishFood = AdsMethodData::FaAdData{};
        if (!SaveTime::IsOneDay(data.date, today)) {
            // Counts the days on which the game was started, not calendar days: after a week away
            // dayNum still rises by 1. The offers begin afresh at the same time.
            data.dayNum += 1;
            data.HomeFreeCoin = data.PauseCoin = data.StarBoxDouble = data.LevelDouble = data.FreeFishFood =
                AdsMethodData::FaAdData{};
        }
    } else {
        // Discards whatever a failed read may have left in data before the first day is set up.
        data = AdsMethodData{};
        data.dayNum = 1;
        data.HomeFreeCoin = data.PauseCoin = data.StarBoxDouble = data.LevelDouble = data.FreeFishFood =
            AdsMethodData::FaAdData{};
    }
    // Set after the comparison above. Moving it earlier would make each start look like the same
    // day, and the offers would not renew.
    data.date = today;
    mAdsMethodsData = data;
    SaveAdsMethodsData();
}

void ClientManager::LoadGameEventData() {
    const DateTime today = SaveTime::Today();
    mGameEventData = GameEventData{};
    if (ReadWhole(SaveDataDefine::GameEventData, mGameEventData))
        mGameEventData.day += SaveTime::GapDay(today, mGameEventData.date);
    else
        mGameEventData.isNewPlayer = mUserData.isNewPlayer;
    mGameEventData.date = today;
    SaveGameEventData();
}

void ClientManager::LoadGameWinData() {
    lastMoveGameData = GameWinData{};
    // Written back only after a successful read, so a player without a last deal does not get a
    // record of one.
    if (ReadWhole(SaveDataDefine::GameWinData, lastMoveGameData)) SaveLastMoveData();
}

void ClientManager::LoadDailyChallengeData() {
    mDailyChallengeData = DailyChallengeData{};
    // The result is not needed: the record in memory is saved in either case, so the key exists
    // after the first start. Card styles, fish unlocks and the guide load the same way.
    ReadWhole(SaveDataDefine::DailyChallengeData, mDailyChallengeData);
    SaveDailyChallengeData();
}

void ClientManager::LoadCommonData() {
    const DateTime today = SaveTime::Today();
    mCommonData = CommonData{};
    if (ReadWhole(SaveDataDefine::CommonData, mCommonData)) {
        // The old lastLoginTime is deliberately left in place on a new day. RefreshLoginData
        // compares against it, and would return at once if it had been moved to today here.
        if (!SaveTime::IsOneDay(mCommonData.lastLoginTime, today)) {
            mCommonData.isFreeCoins = -1;
            mGameEventData.dailyWatchADNum = 0;
            mGameEventData.dailyGameTime = 0;
            SaveGameEventData();
        } else if (mCommonData.isFreeCoins == 1 && SaveTime::Now() >= mCommonData.freeCoinsEndDateTime) {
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
    SaveCardStyleData();
}

void ClientManager::LoadUnlockFishData() {
    unlockFishData = UnlockFishData{};
    ReadWhole(SaveDataDefine::UnlockFishData, unlockFishData);
    SaveUnlockFishData();
}

void ClientManager::LoadRemainData() {
    _remainData = RemainData{};
    // Unlike most loaders this one does not write back; the record is saved by RefreshLoginData.
    ReadWhole(SaveDataDefine::RemainData, _remainData);
}

void ClientManager::LoadGameProp() {
    gameProp = NewGameProp();
    // Read field by field, so a record lacking one prop keeps the others. The save below then
    // stores it complete.
    if (auto j = StoredObject(SaveDataDefine::GamePropData)) {
        using R = JsonFieldReader;
        gameProp.hintTimes = R::Int(*j, "hintTimes", gameProp.hintTimes);
        gameProp.undoTimes = R::Int(*j, "undoTimes", gameProp.undoTimes);
        gameProp.doubleScoreMinutes = R::Int(*j, "doubleScoreMinutes", gameProp.doubleScoreMinutes);
        gameProp.doubleScoreEndDate = R::String(*j, "doubleScoreEndDate", gameProp.doubleScoreEndDate);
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
        SaveScoreMadnessData();
        return;
    }
    using R = JsonFieldReader;
    ScoreMadnessData& s = mScoreMadnessData;
    s.isInScoreMadness = R::Bool(*j, "isInScoreMadness", s.isInScoreMadness);
    s.curScoreMadnessDate = R::String(*j, "curScoreMadnessDate", s.curScoreMadnessDate);
    s.curScoreMadnessLevel = R::Int(*j, "curScoreMadnessLevel", s.curScoreMadnessLevel);
    if (auto it = j->find("waitRecieveLevels"); it != j->end()) {
        std::string error;
        // This list is written in the TypedConverter form by SaveScoreMadnessData and must be read
        // in the same form. A failure affects the list alone; the scores after it are still read.
        if (!RecordJson::FromJson(*it, s.waitRecieveLevels, JsonForm::TypedConverter, error))
            engine::Log::Warning("ClientManager: \"ScoreMadness\".waitRecieveLevels unreadable (", error, "), left empty");
    }
    s.curScoreMadnessLevelScore = R::Double(*j, "curScoreMadnessLevelScore", s.curScoreMadnessLevelScore);
    s.curScoreMadnessLevelScoreUpper = R::Double(*j, "curScoreMadnessLevelScoreUpper", s.curScoreMadnessLevelScoreUpper);
}

void ClientManager::RefreshLoginData() {
    const DateTime today = SaveTime::Today();
    // Makes the rest run at most once a day, because lastLoginTime is moved to today further down.
    if (SaveTime::IsOneDay(mCommonData.lastLoginTime, today)) return;
    const DateTime now = SaveTime::Now();
    if (!_remainData.isLogin) {
        _remainData.FirstLoginTime = now;
        _remainData.isLogin = true;
    }
    // Taken after FirstLoginTime may have been set just above, so the pass that sets it measures
    // from that same moment.
    const int gap = SaveTime::GapDay(_remainData.FirstLoginTime, now);
    // Only the entry whose Day equals the gap is marked. With a gap of 3 the entry for day 3 is
    // set, and one for day 2 that was missed stays unmarked.
    for (auto& d : _remainData.days)
        if (!d.IsRemain && d.Day == gap) d.IsRemain = true;
    SaveRemainData();
    mCommonData.lastLoginTime = today;
    SaveCommonData();
    unlockFishData.activeWhenGetKeyRate = 100;
    SaveUnlockFishData();
}

void ClientManager::InitFirebaseData() {
    mFirebaseData = FirebaseData{};
    if (!ReadWhole(SaveDataDefine::FirebaseData, mFirebaseData)) SaveFirebaseData();
}

// ---- writers ----

void ClientManager::SaveUserData() { Write(SaveDataDefine::UserData, mUserData); }
// Fish and decorations set aside for a missing table row are written back with the rest.
void ClientManager::SaveFishData() {
    // The usual case, with nothing set aside, avoids copying the dictionary.
    if (mUnknownFishData.empty()) return Write(SaveDataDefine::FishData, mFishDataDict);
    // Merges into a copy, so the fish set aside reach storage without showing up among the
    // playable ones in memory. Leaving them out would erase them from the save at the next write.
    auto all = mFishDataDict;
    // If a uid is in both dictionaries, the one in play wins.
    for (const auto& [uid, f] : mUnknownFishData)
        if (!all.Contains(uid)) all.Set(uid, f);
    Write(SaveDataDefine::FishData, all);
}
// Merges exactly as SaveFishData does, for the decorations.
void ClientManager::SaveArchitectureData() {
    if (mUnknownArchitectureData.empty()) return Write(SaveDataDefine::ArchitectureData, mArchitectureDataDict);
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
// Each write also logs the event, including the one made while loading and the daily one from
// RefreshLoginData.
void ClientManager::SaveUnlockFishData() {
    Write(SaveDataDefine::UnlockFishData, unlockFishData);
    SendAnalytics("fish_unlock");
}
void ClientManager::SaveRemainData() { Write(SaveDataDefine::RemainData, _remainData); }
void ClientManager::SaveGamePropData() { Write(SaveDataDefine::GamePropData, gameProp); }
void ClientManager::SaveGuideData() { Write(SaveDataDefine::GuideData, guideData); }
void ClientManager::SaveLastMoveData() { Write(SaveDataDefine::GameWinData, lastMoveGameData); }
void ClientManager::SaveScoreMadnessData() {
    // Pairs with the TypedConverter read in LoadScoreMadnessData; change both together or saved
    // levels will no longer load.
    Write(SaveDataDefine::ScoreMadness, mScoreMadnessData, JsonForm::TypedConverter);
}
void ClientManager::SaveFirebaseData() { Write(SaveDataDefine::FirebaseData, mFirebaseData); }

// ---- clearing ----

void ClientManager::ClearUserData() { mUserData = NewUserData(); SaveUserData(); }
// Both dictionaries have to be emptied before saving, because SaveFishData would otherwise write
// the fish set aside back into the record.
void ClientManager::ClearFishData() { mFishDataDict.Clear(); mUnknownFishData.Clear(); SaveFishData(); }
void ClientManager::ClearArchitectureData() {
    mArchitectureDataDict.Clear();
    mUnknownArchitectureData.Clear();
    SaveArchitectureData();
}
void ClientManager::ClearFishTankData() { mFishTankDataDict.Clear(); SaveFishTankData(); }
void ClientManager::ClearSettingData() { mSettingData = SettingData{}; SaveSettingData(); }
void ClientManager::ClearAdsMethodsData() { mAdsMethodsData = AdsMethodData{}; SaveAdsMethodsData(); }
void ClientManager::ClearGameEventData() { mGameEventData = GameEventData{}; SaveGameEventData(); }
void ClientManager::ClearCommonData() { mCommonData = CommonData{}; SaveCommonData(); }
void ClientManager::ClearDailyChallengeData() { mDailyChallengeData = DailyChallengeData{}; SaveDailyChallengeData(); }
void ClientManager::ClearCardStyleData() { cardStyleData = CardStyleData{}; SaveCardStyleData(); }
void ClientManager::ClearFirebaseData() { mFirebaseData = FirebaseData{}; SaveFirebaseData(); }
// Wipes storage only, including plain preferences and kept corrupt copies. The records in memory
// stay as they are, and any later save writes its record out again.
void ClientManager::ClearAllData() { PlayerPrefs::DeleteAll(); }

// ---- plain preferences ----

void ClientManager::SaveInt(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }
int ClientManager::GetInt(const std::string& key, int defaultValue) { return PlayerPrefs::GetInt(key, defaultValue); }
void ClientManager::SaveFloat(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }
float ClientManager::GetFloat(const std::string& key, float defaultValue) { return PlayerPrefs::GetFloat(key, defaultValue); }
void ClientManager::SaveString(const std::string& key, const std::string& value) { PlayerPrefs::SetString(key, value); }
std::string ClientManager::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}
void ClientManager::DeleteString(const std::string& key) { PlayerPrefs::DeleteKey(key); }

// ---- coins and fish food ----

void ClientManager::AddCoin(double num, const std::string& type) {
    // The sign picks the event, and a change of 0 counts as a gain. The total is not held above
    // zero here, so callers have to check that the player can afford a cost.
    SendAnalytics(num < 0 ? "coin_cost" : "coin_get", {{"change_num", num}, {"change_type", type}});
    mUserData.Coin += num;
    // Raised after the total has changed, so a listener reading Coin sees the new amount. The
    // argument is a whole number: a change of -0.5 arrives as 0, so use Coin itself for exact
    // values.
    coinChangeEvent.Raise(TruncateToInt(num));
    // Broadcast for spending only; gains are announced through coinChangeEvent alone.
    if (num < 0) engine::Messenger::Broadcast<ItemType>(CommonEvent::UpdateItem, ItemType::coin);
    SaveUserData();
}

void ClientManager::AddFishFood(int num, const std::string& type) {
    // A change of 0 is logged as use here, whereas AddCoin logs 0 as a gain.
    SendAnalytics(num <= 0 ? "fishfood_use" : "fishfood_get", {{"change_num", num}, {"change_type", type}});
    mUserData.FishFoodNum += num;
    SaveUserData();
}

void ClientManager::AddBuyFishfoodTimes() {
    mUserData.BuyFishFoodTimes += 1;
    const int count = mUserData.BuyFishFoodTimes;
    // The count has already been raised, so the first purchase sends both events and later ones
    // send only the second.
    if (count == 1) SendAnalytics("{0}_first_feed_food", {{"af_first_feed_food", count}});
    SendAnalytics("{0}_feed_food", {{"af_feed_food", count}});
    SaveUserData();
}

void ClientManager::AddFeedTimes() {
    mUserData.feedTimes += 1;
    SaveUserData();
    // Sent after the save, so receivers find the new count both in memory and in storage.
    // SetFeedTimes changes the same count without a broadcast.
    engine::Messenger::Broadcast(CommonEvent::AddFeedTimes);
}

void ClientManager::SetFeedTimes(int times) {
    mUserData.feedTimes = times;
    SaveUserData();
}

// ---- player and progress ----

engine::Task<void> ClientManager::AddLevelID(int num) {
    mUserData.levelID += num;
    SaveUserData();
    // Makes the function a coroutine although it awaits nothing, so the change and the save happen
    // in one go when the task runs.
    co_return;
}

void ClientManager::ChangeNameAndHeadPortrait(const std::string& name, const std::string& HeadName) {
    mUserData.Name = name;
    // An empty portrait name means keep the current one. The player's name has no such rule and is
    // replaced even by an empty text.
    if (!HeadName.empty()) mUserData.HeadPortraitName = HeadName;
    SaveUserData();
}

void ClientManager::SetNewOld(int type) {
    mUserData.PlayerNewOld = type;
    SaveUserData();
}

void ClientManager::SetResultData(double score, double time, double move) {
    // Overwrites without comparing, so the caller decides whether the values really are the best.
    mUserData.BestScore = score;
    mUserData.BestTime = time;
    mUserData.BestMove = move;
    SaveUserData();
}

void ClientManager::AddBuyFishCount(int id) {
    mUserData.buyFishCount[id] += 1;
    SaveUserData();
}

int ClientManager::GetBuyFishCount(int fishID) const {
    const int* n = mUserData.buyFishCount.Find(fishID);
    // Capped at 4 for callers, while the stored count keeps growing: 7 purchases are reported as
    // 4. A fish never bought gives 0.
    return n ? std::min(*n, 4) : 0;
}

void ClientManager::AddExp(int) {}

// ---- props ----

void ClientManager::AddHintNum(int num) {
    // A negative number spends hints. No lower limit is applied, and the same holds for the undo
    // and double score amounts below.
    gameProp.hintTimes += num;
    SaveGamePropData();
}

void ClientManager::AddUndoNum(int num) {
    gameProp.undoTimes += num;
    SaveGamePropData();
}

void ClientManager::AddDoubleScoreNum(int num) {
    gameProp.doubleScoreMinutes += num;
    SaveGamePropData();
}

void ClientManager::AddDoubleScoreTime() {
    const DateTime base = SaveTime::ParseFull(gameProp.doubleScoreEndDate).value_or(SaveTime::Now());
    gameProp.doubleScoreEndDate = SaveTime::FullText(base + std::chrono::minutes(gameProp.doubleScoreMinutes));
    // Cleared only after the line above has used it. With 30 minutes banked, the end moves by 30
    // once, and a second call adds nothing.
    gameProp.doubleScoreMinutes = 0;
    SaveGamePropData();
}

// ---- settings ----

void ClientManager::SetDraw3Data(int value) {
    // Stored and saved before the event, so listeners read the new value. The event is raised even
    // if the value did not change; the left-hand setting works the same way.
    mSettingData.draw3 = value;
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
    mGameEventData.watchADNum += 1;
    SaveGameEventData();
    // An ad counted here also goes into the overall total, so callers must not call
    // AddWatchAllADNum for the same ad.
    AddWatchAllADNum();
}

void ClientManager::AddWatchAllADNum() {
    mGameEventData.watchAllADNum += 1;
    SaveGameEventData();
}

void ClientManager::AddWatchADNumWhenResult() {
    // The daily count is set back to 0 by LoadCommonData at the first start on a new day.
    mGameEventData.dailyWatchADNum += 1;
    SaveGameEventData();
}

void ClientManager::SetCurLevelState(int type) {
    mGameEventData.curLevelState = type;
    SaveGameEventData();
}

void ClientManager::AddStoredFish(int id) {
    mGameEventData.storedFish[std::to_string(id)] += 1;
    SaveGameEventData();
}

void ClientManager::RemoveStoredFish(int id) {
    // Looks the fish up without creating an entry, so removing one that was never stored changes
    // nothing. The entry remains when its count reaches 0.
    if (int* n = mGameEventData.storedFish.Find(std::to_string(id))) *n -= 1;
    SaveGameEventData();
}

int ClientManager::GetStoreFish(int id) const {
    const int* n = mGameEventData.storedFish.Find(std::to_string(id));
    // Missing, zero and negative counts all read as 0, so callers need no check of their own.
    return n && *n > 0 ? *n : 0;
}

nlohmann::json ClientManager::StateSnapshot() const {
    // The values are copied, so the snapshot does not follow later changes. The list of name and
    // value pairs becomes a JSON object.
    return {{"coins", mUserData.Coin},
            {"fishFood", mUserData.FishFoodNum},
            {"hints", gameProp.hintTimes},
            {"undos", gameProp.undoTimes},
            {"completeDeals", mUserData.completeDeals},
            {"levelID", mUserData.levelID}};
}
