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

// Holds one class per small table, each object being one row. Where a class has Fields(), that
// list ties the column names in the data to the members and gives the range a number must lie in,
// so common reading code can fill and check rows without code for each table. The quoted names
// belong to the data files: a member may be renamed freely, its string may not.
class MiscInfo {
public:
    int watchADInLobby = 0;  // coins of the free-coins video; replaced by today's free-coin amount
    int winAddExp = 0;
    int winAddCoin = 0;
    int fishFoodPrice = 0;
    float sellFishRate = 0;
    // The default 0 lies below the least value that Fields() accepts, so a value read from the
    // table is at least 1.
    int starLimitNum = 0;
    int StartCoins = 0;
    int levelWindowPopup = 0;
    int keyActivityStart = 0;

    static constexpr auto Fields() {
        using M = MiscInfo;
        // Amounts may be 0 but not negative, and sellFishRate is a share from 0 to 1.
        return std::tuple{MakeField("watchADInLobby", &M::watchADInLobby, 0, kMaxCount),
                          MakeField("winAddExp", &M::winAddExp, 0, kMaxCount),
                          MakeField("winAddCoin", &M::winAddCoin, 0, kMaxCount),
                          MakeField("fishFoodPrice", &M::fishFoodPrice, 0, kMaxCount),
                          MakeField("sellFishRate", &M::sellFishRate, 0, 1),
                          MakeField("starLimitNum", &M::starLimitNum, 1, kMaxCount),
                          MakeField("StartCoins", &M::StartCoins, 0, kMaxCount),
                          MakeField("levelWindowPopup", &M::levelWindowPopup, 0, kMaxCount),
                          MakeField("keyActivityStart", &M::keyActivityStart, 0, kMaxCount)};
    }
};

class FreeCoinInfo {
public:
    // Like the amount, it may be 0 but not negative.
    int day = 0;
    int coinNum = 0;
    static constexpr auto Fields() {
        return std::tuple{MakeField("day", &FreeCoinInfo::day, 0, kMaxCount),
                          MakeField("coinNum", &FreeCoinInfo::coinNum, 0, kMaxCount)};
    }
};

class ResultAnimationInfo {
public:
    int id = 0;
    std::string view;  // card-flight path template of the win animation
    static constexpr auto Fields() {
        // Neither field has a range here, so an id may be any int and view any text.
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
        // None of these may be negative, so feeding can be made neither to wait a negative time
        // nor to lose speed through a negative number. The wait has a much tighter upper bound,
        // 3600, than the others.
        return std::tuple{
            MakeField("eatWaitTime", &F::eatWaitTime, 0, 3600), MakeField("eatAddSpeedPre", &F::eatAddSpeedPre, 0, 1e6),
            MakeField("eatAddSpeed", &F::eatAddSpeed, 0, 1e6), MakeField("hungerMulSpeed", &F::hungerMulSpeed, 0, 1e6),
            MakeField("eatWaitDistanceFactor", &F::eatWaitDistanceFactor, 0, 1e6)};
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
    // Has no field list because the value's type is open; code that needs a string has to allow
    // for numbers and other kinds.
    nlohmann::json word;  // any JSON value; readers use its text
};

class TaskContentConfig {
public:
    std::string id;
    // Kept as text, like id, so compare it with "1" and not with the number 1.
    std::string type;  // "1" normal deals, "2" daily-challenge deals
    int needNum = 0;
    int reward = 0;
    int taskSwitch = 0;
    static constexpr auto Fields() {
        using T = TaskContentConfig;
        // needNum starts at 1, so no loaded task is already met at a count of zero. taskSwitch
        // takes just 0 or 1.
        return std::tuple{MakeField("id", &T::id), MakeField("type", &T::type),
                          MakeField("needNum", &T::needNum, 1, kMaxCount),
                          MakeField("reward", &T::reward, 0, kMaxCount), MakeField("taskSwitch", &T::taskSwitch, 0, 1)};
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
        // Each prize may be 0, so a row can grant any mix of the three, while the number needed is
        // at least 1.
        return std::tuple{MakeField("id", &T::id), MakeField("needNum", &T::needNum, 1, kMaxCount),
                          MakeField("prizeCoin", &T::prizeCoin, 0, kMaxCount),
                          MakeField("prizeFishFood", &T::prizeFishFood, 0, kMaxCount),
                          MakeField("prizeStar", &T::prizeStar, 0, kMaxCount)};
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
        // Covers id, type and cacheNum; reading through this list leaves offset, rotation, scale
        // and address untouched.
        return std::tuple{MakeField("id", &ViewInfo::id), MakeField("type", &ViewInfo::type),
                          MakeField("cacheNum", &ViewInfo::cacheNum)};
    }
};
