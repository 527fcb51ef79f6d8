// Rows of the small tables: the game's general numbers ("csv/MiscConfig"), free coins by
// day ("csv/FreeCoinConfig"), win animations ("csv/ResultAnimationConfig"), feeding
// parameters ("csv/FishPropertyConfig"), random player names, forbidden words, the task
// tables and the (unloaded) view table.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/codec/RecordField.h"
#include "engine/math/Math.h"

class MiscInfo {
public:
    int watchADInLobby = 0;  // coins of the free-coins video; replaced by today's free-coin amount
    int winAddExp = 0;
    int winAddCoin = 0;
    int fishFoodPrice = 0;
    float sellFishRate = 0;
    int starLimitNum = 0;
    int StartCoins = 0;
    int levelWindowPopup = 0;
    int keyActivityStart = 0;

    static constexpr auto Fields() {
        using M = MiscInfo;
        return std::tuple{MakeField("watchADInLobby", &M::watchADInLobby),
                          MakeField("winAddExp", &M::winAddExp),
                          MakeField("winAddCoin", &M::winAddCoin),
                          MakeField("fishFoodPrice", &M::fishFoodPrice),
                          MakeField("sellFishRate", &M::sellFishRate),
                          MakeField("starLimitNum", &M::starLimitNum),
                          MakeField("StartCoins", &M::StartCoins),
                          MakeField("levelWindowPopup", &M::levelWindowPopup),
                          MakeField("keyActivityStart", &M::keyActivityStart)};
    }
};

class FreeCoinInfo {
public:
    int day = 0;
    int coinNum = 0;
    static constexpr auto Fields() {
        return std::tuple{MakeField("day", &FreeCoinInfo::day), MakeField("coinNum", &FreeCoinInfo::coinNum)};
    }
};

class ResultAnimationInfo {
public:
    int id = 0;
    std::string view;  // card-flight path template of the win animation
    static constexpr auto Fields() {
        return std::tuple{MakeField("id", &ResultAnimationInfo::id), MakeField("view", &ResultAnimationInfo::view)};
    }
};

class FishPropertyInfo {
public:
    float eatWaitTime = 0;
    float eatAddSpeedPre = 0;
    float eatAddSpeed = 0;
    float hungerMulSpeed = 0;
    float eatWaitDistanceFactor = 0;
    static constexpr auto Fields() {
        using F = FishPropertyInfo;
        return std::tuple{MakeField("eatWaitTime", &F::eatWaitTime), MakeField("eatAddSpeedPre", &F::eatAddSpeedPre),
                          MakeField("eatAddSpeed", &F::eatAddSpeed), MakeField("hungerMulSpeed", &F::hungerMulSpeed),
                          MakeField("eatWaitDistanceFactor", &F::eatWaitDistanceFactor)};
    }
};

class RandomUserNameInfo {
public:
    std::string name;
    static constexpr auto Fields() { return std::tuple{MakeField("name", &RandomUserNameInfo::name)}; }
};

// NOLINTNEXTLINE(bugprone-exception-escape): the json member's noexcept destructor is seen to allocate
class FilterWords {
public:
    nlohmann::json word;  // any JSON value; readers use its text
};

class TaskContentConfig {
public:
    std::string id;
    std::string type;  // "1" normal deals, "2" daily-challenge deals
    int needNum = 0;
    int reward = 0;
    int taskSwitch = 0;
    static constexpr auto Fields() {
        using T = TaskContentConfig;
        return std::tuple{MakeField("id", &T::id), MakeField("type", &T::type), MakeField("needNum", &T::needNum),
                          MakeField("reward", &T::reward), MakeField("taskSwitch", &T::taskSwitch)};
    }
};

class TaskRewardConfig {
public:
    std::string id;
    int needNum = 0;
    int prizeCoin = 0;
    int prizeFishFood = 0;
    int prizeStar = 0;
    static constexpr auto Fields() {
        using T = TaskRewardConfig;
        return std::tuple{MakeField("id", &T::id), MakeField("needNum", &T::needNum),
                          MakeField("prizeCoin", &T::prizeCoin), MakeField("prizeFishFood", &T::prizeFishFood),
                          MakeField("prizeStar", &T::prizeStar)};
    }
};

class ViewInfo {
public:
    std::string id;
    int type = 0;
    engine::Vector3 offset, rotation, scale;
    std::vector<std::string> address;
    int cacheNum = 0;
    static constexpr auto Fields() {
        return std::tuple{MakeField("id", &ViewInfo::id), MakeField("type", &ViewInfo::type),
                          MakeField("cacheNum", &ViewInfo::cacheNum)};
    }
};
