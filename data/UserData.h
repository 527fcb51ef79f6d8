// The saved player record (key "UserData"): name, portrait, coins, fish food, tanks,
// deal counters and best results, with the level-table version the player was given.
#pragma once

#include <string>
#include <vector>

#include "data/OrderedMap.h"
#include "data/RecordField.h"

// The level-table variant assigned by remote configuration.
class FaLevelVersion {
public:
    std::string LevelVersion = "0";
    bool IsActive = false;

    static constexpr auto Fields() {
        return std::tuple{MakeField("LevelVersion", &FaLevelVersion::LevelVersion),
                          MakeField("IsActive", &FaLevelVersion::IsActive)};
    }
    bool operator==(const FaLevelVersion&) const = default;
};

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
    std::vector<int> SceneIDs{1};
    int CurSceneID = 1;
    int Cup = 0;
    OrderedMap<int, OrderedMap<int, int>> CurMonthCups;  // month 1..12 -> day 1..31 -> 1
    double BestScore = 0;
    double BestTime = 0;
    double BestMove = 0;
    OrderedMap<int, int> buyFishCount;  // fish id -> purchases
    int GuideStep = 0;
    float versionCode = 0;
    int isNewPlayer = 1;
    int PlayerNewOld = 0;
    int isShowNewPlayerWnd = 1;
    int isUsedHelpMagic = 0;
    int isGetLevelUpReward = 0;
    int completeDeals = 0;
    int IsFirstShowGuideLevel = 1;
    int completeHardDeals = 0;
    int preCompleteHardDeals = -1;
    int levelID = 1;
    bool shouldUseNewVersion = false;
    bool firstSetHeadPortrait = true;
    FaLevelVersion faLevelVersion;

    static constexpr auto Fields() {
        using U = UserData;
        return std::tuple{MakeField("Name", &U::Name),
                          MakeField("HeadPortraitName", &U::HeadPortraitName),
                          MakeField("Coin", &U::Coin),
                          MakeField("FishFoodNum", &U::FishFoodNum),
                          MakeField("feedTimes", &U::feedTimes),
                          MakeField("BuyFishFoodTimes", &U::BuyFishFoodTimes),
                          MakeField("openFishBoxID", &U::openFishBoxID),
                          MakeField("SceneIDs", &U::SceneIDs),
                          MakeField("CurSceneID", &U::CurSceneID),
                          MakeField("Cup", &U::Cup),
                          MakeField("CurMonthCups", &U::CurMonthCups),
                          MakeField("BestScore", &U::BestScore),
                          MakeField("BestTime", &U::BestTime),
                          MakeField("BestMove", &U::BestMove),
                          MakeField("buyFishCount", &U::buyFishCount),
                          MakeField("GuideStep", &U::GuideStep),
                          MakeField("versionCode", &U::versionCode),
                          MakeField("isNewPlayer", &U::isNewPlayer),
                          MakeField("PlayerNewOld", &U::PlayerNewOld),
                          MakeField("isShowNewPlayerWnd", &U::isShowNewPlayerWnd),
                          MakeField("isUsedHelpMagic", &U::isUsedHelpMagic),
                          MakeField("isGetLevelUpReward", &U::isGetLevelUpReward),
                          MakeField("completeDeals", &U::completeDeals),
                          MakeField("IsFirstShowGuideLevel", &U::IsFirstShowGuideLevel),
                          MakeField("completeHardDeals", &U::completeHardDeals),
                          MakeField("preCompleteHardDeals", &U::preCompleteHardDeals),
                          MakeField("levelID", &U::levelID),
                          MakeField("shouldUseNewVersion", &U::shouldUseNewVersion),
                          MakeField("firstSetHeadPortrait", &U::firstSetHeadPortrait),
                          MakeField("faLevelVersion", &U::faLevelVersion)};
    }
    bool operator==(const UserData&) const = default;
};
