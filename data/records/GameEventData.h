// The saved play statistics and daily counters (key "GameEventData"): days since the
// first start, total and daily play time, ads watched, deal state, fish put aside.
#pragma once

#include <string>

#include "data/codec/OrderedMap.h"
#include "data/codec/RecordField.h"
#include "data/codec/SaveTime.h"

class GameEventData {
public:
    int isNewPlayer = 1;
    int day = 0;                       // calendar days since the first start
    DateTime date = SaveTime::Zero();  // the day `day` was last brought up to date
    int completeDeals = 0;
    float gameTime = 0;       // seconds of play in total
    float dailyGameTime = 0;  // seconds of play today
    int watchADNum = 0;
    int dailyWatchADNum = 0;
    int watchAllADNum = 0;
    int feedNum = 0;
    int curLevelState = -1;
    int deadTimes = 0;
    int fishFullTips = 0;
    OrderedMap<std::string, int> storedFish;  // fish id as text -> count

    static constexpr auto Fields() {
        using G = GameEventData;
        return std::tuple{SwitchField("isNewPlayer", &G::isNewPlayer),
                          CountField("day", &G::day),
                          MakeField("date", &G::date),
                          CountField("completeDeals", &G::completeDeals),
                          MakeField("gameTime", &G::gameTime, 0, kMaxAmount),
                          MakeField("dailyGameTime", &G::dailyGameTime, 0, kMaxAmount),
                          CountField("watchADNum", &G::watchADNum),
                          CountField("dailyWatchADNum", &G::dailyWatchADNum),
                          CountField("watchAllADNum", &G::watchAllADNum),
                          CountField("feedNum", &G::feedNum),
                          MakeField("curLevelState", &G::curLevelState, -1, 1),
                          CountField("deadTimes", &G::deadTimes),
                          CountField("fishFullTips", &G::fishFullTips),
                          MakeField("storedFish", &G::storedFish)};
    }
    bool operator==(const GameEventData&) const = default;
};
