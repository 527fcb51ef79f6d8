// Holds the built-in design tables. Init starts every table loader in a fixed order,
// waits for all of them and processes each table's text in the order the loaders were
// started, so a loader that writes into another loader's table always runs after it.
// A table that fails (missing resource, unreadable text, a repeated key...) is logged
// naming the table and, for CSV tables, the row and column; Init then reports false.
#pragma once

#include "engine/core/Seam.h"
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <memory>

#include "data/records/AdsMethodData.h"
#include "data/tables/AquariumInfo.h"
#include "data/tables/CollectionInfo.h"
#include "data/tables/FaAdData.h"
#include "data/tables/LevelSort.h"
#include "data/tables/MiscInfo.h"
#include "data/codec/OrderedMap.h"
#include "data/tables/RewardInfo.h"
#include "data/tables/ScoreMadnessManager.h"
#include "data/tables/ShopInfo.h"
#include "data/records/UserData.h"
#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

class DataManager : public engine::Singleton<DataManager> {
public:
    // One table loader: its place in the start-up order, its name, its resource path and
    // the step that builds the table from the resource's text (false and an error
    // message when the table is broken). `sync` loaders read their resource at once.
    struct TableLoader {
        int order = 0;
        std::string name;
        std::string resource;
        bool (*process)(DataManager& manager, std::string_view text, std::string& error) = nullptr;
        bool sync = false;
    };

    // Loads every registered table; true when all are in place.
    engine::Task<bool> Init();
    // Runs the given loaders with Init's rules (start in order, process in order, wait
    // for all, false when any failed).
    engine::Task<bool> LoadTables(std::vector<TableLoader> loaders);

    // The loaders of the tables built so far, in start-up order.
    static const std::vector<TableLoader>& Loaders();

    // Reads a text file of the device's file system; empty text and a log line when it
    // cannot be opened.
    static std::string ReadFile(const std::string& path);

    const FaLevelVersion& FaGameVersion() const { return mFaGameVersion; }
    void SetFaGameVersion(const FaLevelVersion& v) { mFaGameVersion = v; }

    // Shows a new player's start coins on the coin counter (wired by the start-up chain).
    static inline engine::Seam<void(int)> SetShownCoins{"DataManager.SetShownCoins"};

    FaLevelVersion mFaGameVersion;
    int ADPopDealNum = 6;  // completed deals from which the rating prompt is due

    // Deal tables (LevelTables.cpp). The deals themselves are SolvableData::levelDict.
    using LevelSort = Assets::Scripts::Utilities::Data::LevelSort;
    // The alternative normal order; start-up never loads it.
    engine::Task<bool> LoadLevelSortAConfig();
    const std::vector<LevelSort>& GetLevelSorts() const { return mLevelSorts; }
    // Makes the alternative order the current one (kept as it is when that is not loaded).
    void SetRoundOrderA();
    const std::vector<int>& GetLevelSortDailyInfo() const { return mLevelSortDailyChallengeInfo; }
    const OrderedMap<int, ::LevelSortHardInfo>& LevelSortHardInfo() const { return mLevelSortHardInfo; }
    // The hard row of the player's next hard deal; null once every row has been played.
    const ::LevelSortHardInfo* GetReachLevelSortHardInfo() const;
    // The row of hard deal number `deals` (0-based); past the table, the last row with
    // each coin prize raised by a random 0, 5, .., 30.
    std::optional<::LevelSortHardInfo> GetLevelSortHardInfo(int deals) const;
    bool IsHardLevel() const;
    const CustomLevel* GetCustomLevelByID(int id) const;

    // ---- aquarium tables (AquariumTables.cpp) ----
    const FishInfo* GetFishInfo(int id) const { return mFishAllInfo.Find(id); }
    const ArchitectureInfo* GetArchitectureInfo(int id) const { return mArchitectureAllInfo.Find(id); }
    // The gift-box loader's write; false when the decoration has no row.
    bool SetArchitectureFeedNum(int id, int feedNum);
    void AddArchitectures() {}
    const std::vector<BehaviorInfo>& GetBehaviorList() const { return mBehaviorList; }
    // Behaviours of a guide step, highest priority first; that map is never filled, so null.
    const std::vector<BehaviorInfo>* GetBehviorInfoByGuideStep(int step);
    static bool SortBehviorInfoList(const BehaviorInfo& b1, const BehaviorInfo& b2) {
        return b2.priority < b1.priority;
    }
    std::vector<SceneInfo> GetSceneAllInfo() const;
    const SceneInfo* GetSceneInfo(int id) const { return mSceneAllInfo.Find(id); }
    // The gift-box loader's write; false when the tank has no row.
    bool SetSceneInfo(int id, int feedNum);
    std::vector<FishTalkMessage> GetTalkMessages(TalkScene scene) const;

    OrderedMap<int, FishInfo> mFishAllInfo;
    OrderedMap<int, ArchitectureInfo> mArchitectureAllInfo;
    OrderedMap<int, BehaviorInfo> mBehaviorAllInfo;
    std::vector<BehaviorInfo> mBehaviorList;
    OrderedMap<int, std::vector<BehaviorInfo>> mBehaviorAllInfoGuideStep;
    OrderedMap<int, SceneInfo> mSceneAllInfo;
    OrderedMap<int, FishTalkMessage> mFishTalkMessageInfo;

    // ---- caged fish and gift boxes (CollectionTables.cpp) ----
    // The row "Fish_" + index (at least two digits); null past the last caged fish.
    const UnlockFishInfo* GetUnlockFishInfo(int index) const;
    const FishBoxData* GetBoxReward(int feedNum) const;
    const FishBoxData* GetDefaultBoxReward() const;
    int GetMaxFeedTimes() const;
    const FishBoxData* GetNearBoxReward(int feedNum) const;
    // One reward per text; records the feed count in the granted tanks and decorations.
    // False and the reason when a text is broken or names a missing tank or decoration.
    bool GetRewardStr(const std::vector<std::string>& rewardStrArr, std::vector<BoxDetail>& reward, int feedNum,
                      std::string& error);

    OrderedMap<std::string, UnlockFishInfo> unlockFishAllInfo;
    OrderedMap<int, FishBoxData> fishBoxAllInfo;

    // ---- small tables (MiscTables.cpp) ----
    const MiscInfo& GetMiscInfo() const { return mMiscInfo; }
    // coinNum of the first row of that day; past the table, the last row's.
    int GetFreeCoinNum(int day) const;
    const ResultAnimationInfo* GetResultAnimInfoByID(int id) const { return mResultAnimationAllInfo.Find(id); }
    const FishPropertyInfo& GetFishPropertyInfo() const { return mFishPropertyInfo; }
    const std::vector<std::string>& RandomUserNameList() const { return mRandomUserNameList; }
    const std::vector<FilterWords>& FilterWordsList() const { return mFilterWordsList; }
    const OrderedMap<std::string, TaskContentConfig>& TaskContentAllInfo() const { return mTaskContentAllInfo; }
    const OrderedMap<std::string, TaskRewardConfig>& TaskRewardAllInfo() const { return mTaskRewardAllInfo; }
    const ViewInfo* GetViewInfo(const std::string& id) const { return mViewAllInfo ? mViewAllInfo->Find(id) : nullptr; }
    // The view table; nothing starts it.
    engine::Task<bool> LoadViewConfig();

    MiscInfo mMiscInfo;
    OrderedMap<int, ResultAnimationInfo> mResultAnimationAllInfo;
    FishPropertyInfo mFishPropertyInfo;
    std::optional<OrderedMap<std::string, ViewInfo>> mViewAllInfo;
    std::vector<FreeCoinInfo> mFreeCoinAllInfo;
    OrderedMap<std::string, TaskContentConfig> mTaskContentAllInfo;
    OrderedMap<std::string, TaskRewardConfig> mTaskRewardAllInfo;
    std::vector<std::string> mRandomUserNameList;
    std::vector<FilterWords> mFilterWordsList;

    // ---- level ladder and boxes (RewardTables.cpp) ----
    const LevelInfo* GetLevelInfo(int level) const { return mLevelAllInfo.Find(level); }
    const LevelInfo* GetLevelInfoByFishID(int fishID) const { return mLevelAllInfoWhenFishIDAsKey.Find(fishID); }
    const GiftBagInfo* GetGiftBagInfo(int id) const { return mGiftBagAllInfo.Find(id); }
    const LevelBoxInfo* GetLevelBoxInfo(int id) const { return mLevelBoxAllInfo.Find(id); }
    const LevelBoxInfo* GetLevelCoinBoxInfo(int id) const { return mLevelCoinBoxAllInfo.Find(id); }
    const LevelBoxInfo* GetLevelDiamondBoxInfo(int id) const { return mLevelDiamondBoxAllInfo.Find(id); }
    const LevelBoxInfo* GetLevelMoneyBoxInfo(int id) const { return mLevelMoneyBoxAllInfo.Find(id); }
    const StarBoxInfo* GetStarBoxInfo(int id) const { return mStarBoxAllInfo.Find(id); }
    const LevelInfo* GetLevelInfoByReachLevel(int level) const;
    const LevelInfo* GetNearFishLevel(int level) const;
    const LevelInfo* GetNearFishOrMoneyBox(int level, bool isForward) const;
    const LevelInfo* GetLevelInfoByReachLevelToUnlock(int level) const;
    const LevelInfo* GetLastReachUnlock(int level) const;
    const LevelInfo* GetNextReachUnlock(int level) const;
    bool CheckIsUnLockSceneByLevel(int level) const;

    OrderedMap<int, LevelInfo> mLevelAllInfo;
    OrderedMap<int, LevelInfo> mLevelAllInfoWhenFishIDAsKey;
    OrderedMap<int, LevelInfo> mLevelAllInfoWhenSceneIDAsKey;
    OrderedMap<int, GiftBagInfo> mGiftBagAllInfo;
    OrderedMap<int, LevelBoxInfo> mLevelBoxAllInfo;
    OrderedMap<int, LevelBoxInfo> mLevelCoinBoxAllInfo;
    OrderedMap<int, LevelBoxInfo> mLevelDiamondBoxAllInfo;
    OrderedMap<int, LevelBoxInfo> mLevelMoneyBoxAllInfo;
    OrderedMap<int, StarBoxInfo> mStarBoxAllInfo;

    // ---- shops (ShopTables.cpp) ----
    using ShopItemBase = Assets::Scripts::Shop::Data::ShopItemBase;
    const ShopItemBase* GetShopItemByPlatformID(const std::string& platformID) const;
    const CoinShopInfo* GetCoinShopInfo(const std::string& id) const { return mCoinShopAllInfo.Find(id); }
    std::vector<CoinShopInfo> GetCoinShopAllInfo() const;
    const FishShopInfo* GetFishShopInfo(int id) const;
    std::vector<FishShopInfo> GetFishShopAllInfo() const;
    // The dormant position table: read once, then each shown offer takes its position's fish.
    bool LoadFishShopPosConfig();
    const std::optional<OrderedMap<std::string, FishShopPosInfo>>& FishShopPosAllInfo() const {
        return mFishShopPosAllInfo;
    }

    OrderedMap<std::string, CoinShopInfo> mCoinShopAllInfo;
    OrderedMap<std::string, std::shared_ptr<ShopItemBase>> shopAllInfo;
    std::vector<std::string> shopKeyAllInfo;
    OrderedMap<int, FishShopInfo> mFishShopAllInfo;
    std::optional<OrderedMap<std::string, FishShopPosInfo>> mFishShopPosAllInfo;

    // ---- rewarded-video schedule (VideoMethods.cpp) ----
    const std::optional<FaAdDataRoot>& GetAdsMethodsData() const { return mFaAdDataRoot; }
    void SetAdsMethodsData(const FaAdDataRoot& root) { mFaAdDataRoot = root; }
    // Whether the offer with these tiers and this saved counter is due now.
    bool GetTodayAdsMethods(const std::vector<FaAdData>& defaultList, AdsMethodData::FaAdData& faAdData,
                            bool isUpdateFrq);
    // Whether the doubled-coins offer is due now; when it is, Helper::dailyADRate is its
    // multiplier.
    bool GetTodayDoubleCoinAdsMethods(AdsMethodData::FaAdData& faAdData, bool isUpdateFrq);

    std::optional<FaAdDataRoot> mFaAdDataRoot;

    // ---- score event (ScoreMadnessConfig.cpp) ----
    const Activity* GetActivity(int ID) const;
    const std::optional<OrderedMap<ACTIVITY_ID, Activity>>& ActivityAllInfo() const { return _activityAllInfo; }
    std::optional<OrderedMap<ACTIVITY_ID, Activity>> _activityAllInfo;

    std::vector<LevelSort> mLevelSorts;
    std::optional<std::vector<LevelSort>> mLevelSortAs;
    OrderedMap<int, ::LevelSortHardInfo> mLevelSortHardInfo;
    std::vector<int> mLevelSortDailyChallengeInfo;
    CustomLevelInfo mCustomLevelInfo;
    bool mLevelDataLoaded = false;  // whether the deal table is in place to check ids against
};
