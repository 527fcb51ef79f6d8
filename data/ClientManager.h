// The player's saved state for the whole run: loads every saved record at start-up
// (creating a new player's records and doing the new-day processing), holds them, and
// writes a record back to its preferences key as soon as it changes. Records are
// public and shared: callers change them and call the matching Save operation.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "data/AdsMethodData.h"
#include "data/ArchitectureData.h"
#include "data/CardStyleData.h"
#include "data/ChallengeParam.h"
#include "data/ChangeEvent.h"
#include "data/CommonData.h"
#include "data/DailyChallengeData.h"
#include "data/FirebaseData.h"
#include "data/FishData.h"
#include "data/FishTankData.h"
#include "data/GameEventData.h"
#include "data/GameProp.h"
#include "data/GameWinData.h"
#include "data/GuideData.h"
#include "data/OrderedMap.h"
#include "data/RemainData.h"
#include "data/ScoreMadnessData.h"
#include "data/SettingData.h"
#include "data/UnlockFishData.h"
#include "data/UserData.h"
#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

class ClientManager : public engine::Singleton<ClientManager> {
public:
    // Loads every saved record in its fixed order. A stored record that cannot be read is
    // logged, kept under "<key>_corrupt" and replaced by its defaults; the others load as
    // usual. Always returns true.
    bool Init();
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
    void LoadRemainData();
    void LoadGameProp();
    void LoadGuideData();
    void LoadScoreMadnessData();
};
