// The saved daily-challenge calendar (key "DailyChallengeData"): per month id
// ("2026-12-") one state and chosen deal per day, with the solved-day sums.
#pragma once

#include <string>
#include <vector>

#include "data/DayStateEnum.h"
#include "data/OrderedMap.h"
#include "data/RecordField.h"
#include "data/SaveTime.h"

class DailyChallengeData {
public:
    class MonthData {
    public:
        class DayData {
        public:
            DayStateEnum stateEnum = DayStateEnum::OutOfDate;
            int levelID = 0;  // the deal chosen for the day; 0 = not chosen yet

            static constexpr auto Fields() {
                return std::tuple{MakeField("stateEnum", &DayData::stateEnum), MakeField("levelID", &DayData::levelID)};
            }
            bool operator==(const DayData&) const = default;
        };

        std::vector<DayData> dayStateList;  // index 0 is the 1st
        int sum = 0;
        bool needUpdate = false;

        static constexpr auto Fields() {
            return std::tuple{MakeField("dayStateList", &MonthData::dayStateList), MakeField("sum", &MonthData::sum),
                              MakeField("needUpdate", &MonthData::needUpdate)};
        }
        bool operator==(const MonthData&) const = default;
    };

    OrderedMap<std::string, MonthData> dayData;
    int sum = 0;
    DateTime signData = SaveTime::Zero();

    static constexpr auto Fields() {
        return std::tuple{MakeField("dayData", &DailyChallengeData::dayData), MakeField("sum", &DailyChallengeData::sum),
                          MakeField("signData", &DailyChallengeData::signData)};
    }
    bool operator==(const DailyChallengeData&) const = default;
};
