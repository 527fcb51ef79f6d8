// The player's saved state for the whole run: loads every saved record at start-up
// (creating a new player's records and doing the new-day processing), holds them, and
// writes a record back to its preferences key as soon as it changes. Records are
// public and shared: callers change them and call the matching Save operation.
#pragma once

#include "engine/core/Seam.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/records/AdsMethodData.h"
#include "data/records/ArchitectureData.h"
#include "data/records/CardStyleData.h"
#include "data/ChallengeParam.h"
#include "data/ChangeEvent.h"
#include "data/records/CommonData.h"
#include "data/records/DailyChallengeData.h"
#include "data/records/FirebaseData.h"
#include "data/records/FishData.h"
#include "data/records/FishTankData.h"
#include "data/records/GameEventData.h"
#include "data/records/GameProp.h"
#include "data/records/GameWinData.h"
#include "data/records/GuideData.h"
#include "data/codec/OrderedMap.h"
#include "data/records/RemainData.h"
#include "data/records/ScoreMadnessData.h"
#include "data/tables/ScoreMadnessManager.h"
#include "data/records/SettingData.h"
#include "data/records/UnlockFishData.h"
#include "data/records/UserData.h"
#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

class ClientManager : public engine::Singleton<ClientManager> {
public:
    // Loads every saved record in its fixed order. A stored record that cannot be read is
    // logged, kept under "<key>_corrupt" and replaced by its defaults; the others load as
    // usual. Always returns true.
    bool Init();
    // Whether Init has loaded the user record, the fish dictionary and the caged-fish
    // record (the analytics sender adds its common properties from them only then).
    bool PlayerRecordsLoaded() const { return playerRecordsLoaded_; }
    // Once a day, at the end of start-up: retention marks, last login, the key rate.
    void RefreshLoginData();
    // Renews the offer counters on a new day; also run each time the home panel shows.
    void InitAdsMethodData();

    // Writers: each serialises its record under its key (no flush).
    void SaveUserData();
    void SaveFishData();
    void SaveArchitectureData();
    void SaveFishTankData();
    void SaveSettingData();
    void SaveAdsMethodsData();
    void SaveGameEventData();
    void SaveCommonData();
    void SaveDailyChallengeData();
    void SaveCardStyleData();
    void SaveUnlockFishData();
    void SaveRemainData();
    void SaveGamePropData();
    void SaveGuideData();
    void SaveLastMoveData();
    void SaveScoreMadnessData();
    void SaveWorkingActivity();
    void SaveFirebaseData();

    // Each replaces its record by a new default one and writes it.
    void ClearUserData();
    void ClearFishData();
    void ClearArchitectureData();
    void ClearFishTankData();
    void ClearSettingData();
    void ClearAdsMethodsData();
    void ClearGameEventData();
    void ClearCommonData();
    void ClearDailyChallengeData();
    void ClearCardStyleData();
    void ClearFirebaseData();
    // Deletes every key of the preferences store.
    void ClearAllData();

    // Reads "FirebaseData", or writes a default one when absent (not part of Init).
    void InitFirebaseData();

    // Plain preference operations (the tutorial flags use SaveString / GetString).
    void SaveInt(const std::string& key, int value);
    int GetInt(const std::string& key, int defaultValue);
    void SaveFloat(const std::string& key, float value);
    float GetFloat(const std::string& key, float defaultValue);
    void SaveString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key, const std::string& defaultValue);
    void DeleteString(const std::string& key);

    // Coins and fish food.
    void AddCoin(double num, const std::string& type);
    void AddFishFood(int num, const std::string& type);
    void AddBuyFishfoodTimes();
    void AddFeedTimes();
    void SetFeedTimes(int times);

    // Player and progress.
    engine::Task<void> AddLevelID(int num);
    void ChangeNameAndHeadPortrait(const std::string& name, const std::string& HeadName);
    void SetNewOld(int type);
    void SetResultData(double score, double time, double move);
    void AddBuyFishCount(int id);
    int GetBuyFishCount(int fishID) const;
    void AddExp(int v);

    // Props.
    void AddHintNum(int num);
    void AddUndoNum(int num);
    void AddDoubleScoreNum(int num);
    void AddDoubleScoreTime();

    // Settings.
    void SetDraw3Data(int value);
    void SetLeftHandData(int value);

    // Counters.
    void AddWatchNum();
    void AddWatchAllADNum();
    void AddWatchADNumWhenResult();
    void SetCurLevelState(int type);
    void AddStoredFish(int id);
    void RemoveStoredFish(int id);
    int GetStoreFish(int id) const;

    ChallengeParam& GetChallengeParam() { return mChallengeParam; }

    // ---- fish, decorations and tanks (ClientManagerAquarium.cpp) ----
    // What the aquarium does when the saved state gains a fish or a decoration; the
    // aquarium plugs these in (none in a bare data set-up). `parent` is a scene object.
    struct AquariumHooks {
        engine::Seam<engine::Task<void>(int id, const FishData& data, bool isNew, void* parent)> CreateFishByID{
            "ClientManager.aquarium.CreateFishByID"};
        engine::Seam<engine::Task<void>(int id, const ArchitectureData& data)> CreateArchitectureByID{
            "ClientManager.aquarium.CreateArchitectureByID"};
        // A fish that asked for a companion got one (the fish-event director's state 3002).
        engine::Seam<void(const std::string& newFishUid)> OnFishBought{"ClientManager.aquarium.OnFishBought"};
        engine::Seam<void()> RefreshFeedButton{"ClientManager.aquarium.RefreshFeedButton"};
    };
    AquariumHooks aquariumHooks;

    void AddFishData(FishData fishData);
    engine::Task<void> AddFish(int id);
    engine::Task<void> FishBackScene(const std::string& uid, int sceneID);
    void RemoveFish(const std::string& uid);
    void CreateFishByID(int id, const FishData& fishData, void* obj);
    engine::Task<void> AddArchitecture(int id, bool isAutoPlayAnim);
    void AddArchitectureByID(int id);
    void RemoveArchitecture(int id);
    void AddScene(int id);
    void AddFishTank(const std::string& id, bool isInit, bool UnlockAnimFinished);
    void SetScene(int id);
    FishTankData* GetFishTankData(const std::string& id) { return mFishTankDataDict.Find(id); }
    // Sets aside saved fish and decorations whose id has no table row (logged); they stay
    // in the saved record. Run once the tables are loaded.
    void SetAsideUnknownFishAndArchitecture();

    // ---- daily challenge, score event and activities (ClientManagerEvents.cpp) ----
    // Each operation that changes the calendar writes it.
    bool HaveDayDataKey(const std::string& id) const { return mDailyChallengeData.HaveDayDataKey(id); }
    DailyChallengeData::MonthData* GetMonthData(const std::string& id) { return mDailyChallengeData.GetMonthData(id); }
    void AddDayData(const std::string& id, const std::vector<DayStateEnum>& dayStateEnumsList);
    void RemoveMonthData(const std::string& id);
    void ChangeDayState(const std::string& id, int dayState, int day);
    void AddSum(const std::string& id);
    void ChallengeSuceess();
    void SetDailyChallengeLevelId(int levelID);
    int GetDailyChallengeLevelId() const { return mDailyChallengeData.GetDailyChallengeLevelId(mChallengeParam); }
    void SetDailyChallengeParam(const std::string& id, int day, int state);
    int GetCurChallengeState() const { return mChallengeParam.state; }
    std::string GetChallengeDate() const { return DailyChallengeData::GetChallengeDate(mChallengeParam); }
    static std::string TimeToStr(int year, int month, int day) {
        return DailyChallengeData::TimeToStr(year, month, day);
    }
    static std::optional<DateTime> StrToTime(const std::string& id, int day) {
        return DailyChallengeData::StrToTime(id, day);
    }
    bool IsCompleteChallenge() const { return mDailyChallengeData.IsCompleteChallenge(); }
    void SetDayChallengeSuc(int month, int day);
    bool CheckDailyChallenge(int month, int day) const {
        return DailyChallengeData::CheckDailyChallenge(mUserData.CurMonthCups, month, day);
    }

    // The score event; each writes "ScoreMadness". Ending also deletes the saved design.
    void StartScoreMadness(const std::string& endDate);
    void EndScoreMadness();
    void AddScoreMadnessScore(double score);
    void SetScoreMadnessLevel(int level);
    void SetScoreMadnessState(int score);
    void SetScoreMadnessDate(const std::string& str);
    // Writes the event's design under its five source keys / deletes them.
    void SaveScoreMadnessSource();
    void DeleteScoreMadnessSource();

    // Working activities (nothing fills them yet).
    void InitWorkingActivity();
    std::optional<OrderedMap<ACTIVITY_ID, OceanRaceData>> _workingActivity;
    // Finished activities and the activity home record: never filled or saved.
    std::optional<OrderedMap<ACTIVITY_ID, OceanRaceData>> _finishedActivity;
    std::optional<OceanRaceData> _activityHomeData;

    // Writes one log line per entry; changes nothing.
    template <typename K, typename V>
    static void DictionarySortAsKey(const OrderedMap<K, V>& dictionary);

    // The player's main numbers for state dumps: coins, fish food, hints, undos,
    // completed deals and level id.
    nlohmann::json StateSnapshot() const;

    // Records, in declaration order.
    OrderedMap<std::string, FishData> mFishDataDict;
    OrderedMap<std::string, FishTankData> mFishTankDataDict;
    OrderedMap<std::string, ArchitectureData> mArchitectureDataDict;
    UserData mUserData;
    ScoreMadnessData mScoreMadnessData;
    SettingData mSettingData;
    AdsMethodData mAdsMethodsData;
    FirebaseData mFirebaseData;
    GameEventData mGameEventData;
    CommonData mCommonData;
    DailyChallengeData mDailyChallengeData;
    ChallengeParam mChallengeParam;
    RemainData _remainData;
    CardStyleData cardStyleData;
    UnlockFishData unlockFishData;
    GameProp gameProp;
    Assets::Scripts::Guide::Data::GuideData guideData;
    GameWinData lastMoveGameData;

    // Typed change events.
    ChangeEvent<int> coinChangeEvent;
    ChangeEvent<int> diamondChangeEvent;
    ChangeEvent<> levelChangeEvent;
    ChangeEvent<> expChangeEvent;
    ChangeEvent<> starChangeEvent;
    ChangeEvent<int> fishFoodChangeEvent;
    ChangeEvent<> restartItemChangeEvent;
    ChangeEvent<> addSceneEvent;
    ChangeEvent<> sceneChangeEvent;
    ChangeEvent<> draw3ChangeEvent;
    ChangeEvent<> leftHandChangeEvent;
    ChangeEvent<> skinChangeEvent;
    ChangeEvent<int> fishBuyEvent;
    ChangeEvent<int> fishSellEvent;

    // The records a new player starts with (start values of "Data/User").
    static UserData NewUserData();
    static GameProp NewGameProp();

private:
    void LoadUserData();
    void LoadFishData();
    void LoadArchitectureData();
    void LoadFishTankData();
    void LoadSettingData();
    void LoadGameEventData();
    void LoadGameWinData();
    void LoadDailyChallengeData();
    void LoadCommonData();
    void LoadCardStyleData();
    void LoadUnlockFishData();
    bool playerRecordsLoaded_ = false;
    void LoadRemainData();
    void LoadGameProp();
    void LoadGuideData();
    void LoadScoreMadnessData();
    void LoadScoreMadnessSources();
    static void LogDictionaryEntry(const std::string& key);

    // Saved fish and decorations without a table row: written back with the record.
    OrderedMap<std::string, FishData> mUnknownFishData;
    OrderedMap<std::string, ArchitectureData> mUnknownArchitectureData;
};

template <typename K, typename V>
void ClientManager::DictionarySortAsKey(const OrderedMap<K, V>& dictionary) {
    for (const auto& [key, value] : dictionary) {
        if constexpr (std::is_same_v<K, std::string>) LogDictionaryEntry(key);
        else LogDictionaryEntry(std::to_string(key));
    }
}
