// The saved player record (key "UserData"): name, portrait, coins, fish food, tanks,
// deal counters and best results, with the level-table version the player was given.
#pragma once

#include <string>
#include <vector>

#include "data/codec/OrderedMap.h"
#include "data/codec/RecordField.h"

// The level-table variant assigned by remote configuration.
class FaLevelVersion {
public:
    // The version is text, not a number, so it must be compared as a string; "0" with IsActive
    // false is the state before a variant is assigned.
    std::string LevelVersion = "0";
    bool IsActive = false;

    static constexpr auto Fields() {
        return std::tuple{MakeField("LevelVersion", &FaLevelVersion::LevelVersion),
                          MakeField("IsActive", &FaLevelVersion::IsActive)};
    }
    bool operator==(const FaLevelVersion&) const = default;
};

// One flat record for the whole player. The initial values below are what a fresh object holds
// before the configured ones are filled in, so changing one changes what new players start with. A
// member takes part in the field list only if it is also named in Fields().
class UserData {
public:
    // A new player's name, coins and fish food come from the user configuration;
    // ClientManager fills them when it creates the record.
    std::string Name;
    std::string HeadPortraitName = "img_headpor_01";
    double Coin = 0;
    int FishFoodNum = 0;
    int feedTimes = 0;
    int BuyFishFoodTimes = 0;
    int openFishBoxID = 0;
    // A fresh record owns tank 1, and CurSceneID below also starts at 1. The two defaults belong
    // together: changing one alone would make the current tank one that is not in the owned list.
    std::vector<int> SceneIDs{1};
    int CurSceneID = 1;
    int Cup = 0;
    // A mark for 5 March is held as 3 -> {5 -> 1}. The keys carry no year, so the same day of
    // another year falls on the same entry.
    OrderedMap<int, OrderedMap<int, int>> CurMonthCups;  // month 1..12 -> day 1..31 -> 1
    // The three bests start at 0, which is also their lower bound, so 0 is what they hold until a
    // result is stored.
    double BestScore = 0;
    double BestTime = 0;
    double BestMove = 0;
    OrderedMap<int, int> buyFishCount;  // fish id -> purchases
    int GuideStep = 0;
    float versionCode = 0;
    // The int flags in this record go through SwitchField, while the bool ones further down go
    // through MakeField; a flag that changes type has to change its entry as well.
    int isNewPlayer = 1;
    int PlayerNewOld = 0;
    int isShowNewPlayerWnd = 1;
    int isUsedHelpMagic = 0;
    int isGetLevelUpReward = 0;
    int completeDeals = 0;
    int IsFirstShowGuideLevel = 1;
    int completeHardDeals = 0;
    // Starts at -1, a value completeHardDeals does not start from, so the two differ in a fresh
    // record. Its entry therefore has the lower bound -1 instead of 0.
    int preCompleteHardDeals = -1;
    // Level ids begin at 1, both in this default and in the bound given below.
    int levelID = 1;
    bool shouldUseNewVersion = false;
    bool firstSetHeadPortrait = true;
    FaLevelVersion faLevelVersion;

    static constexpr auto Fields() {
        using U = UserData;
        // The quoted names repeat the members exactly, mixed capitals included. PlayerNewOld and
        // versionCode are listed without bounds, unlike the counters and switches around them.
        return std::tuple{MakeField("Name", &U::Name),
                          MakeField("HeadPortraitName", &U::HeadPortraitName),
                          MakeField("Coin", &U::Coin, 0, kMaxAmount),
                          CountField("FishFoodNum", &U::FishFoodNum),
                          CountField("feedTimes", &U::feedTimes),
                          CountField("BuyFishFoodTimes", &U::BuyFishFoodTimes),
                          CountField("openFishBoxID", &U::openFishBoxID),
                          MakeField("SceneIDs", &U::SceneIDs),
                          CountField("CurSceneID", &U::CurSceneID),
                          CountField("Cup", &U::Cup),
                          MakeField("CurMonthCups", &U::CurMonthCups),
                          MakeField("BestScore", &U::BestScore, 0, kMaxAmount),
                          MakeField("BestTime", &U::BestTime, 0, kMaxAmount),
                          MakeField("BestMove", &U::BestMove, 0, kMaxAmount),
                          MakeField("buyFishCount", &U::buyFishCount),
                          CountField("GuideStep", &U::GuideStep),
                          MakeField("versionCode", &U::versionCode),
                          SwitchField("isNewPlayer", &U::isNewPlayer),
                          MakeField("PlayerNewOld", &U::PlayerNewOld),
                          SwitchField("isShowNewPlayerWnd", &U::isShowNewPlayerWnd),
                          SwitchField("isUsedHelpMagic", &U::isUsedHelpMagic),
                          SwitchField("isGetLevelUpReward", &U::isGetLevelUpReward),
                          CountField("completeDeals", &U::completeDeals),
                          SwitchField("IsFirstShowGuideLevel", &U::IsFirstShowGuideLevel),
                          CountField("completeHardDeals", &U::completeHardDeals),
                          MakeField("preCompleteHardDeals", &U::preCompleteHardDeals, -1, kMaxCount),
                          MakeField("levelID", &U::levelID, 1, kMaxCount),
                          MakeField("shouldUseNewVersion", &U::shouldUseNewVersion),
                          MakeField("firstSetHeadPortrait", &U::firstSetHeadPortrait),
                          MakeField("faLevelVersion", &U::faLevelVersion)};
    }
    // Compares every member, the maps and the nested level version included; doubles must match
    // exactly.
    bool operator==(const UserData&) const = default;
};
