// The saved daily-challenge calendar (key "DailyChallengeData"): per month id
// ("2026-12-") one state and chosen deal per day, with the solved-day sums.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ChallengeParam.h"
#include "data/DayStateEnum.h"
#include "data/codec/OrderedMap.h"
#include "data/codec/RecordField.h"
#include "data/codec/SaveTime.h"

class DailyChallengeData {
public:
    class MonthData {
    public:
        class DayData {
        public:
            DayStateEnum stateEnum = DayStateEnum::OutOfDate;
            int levelID = 0;  // the deal chosen for the day; 0 = not chosen yet

            static constexpr auto Fields() {
                return std::tuple{MakeField("stateEnum", &DayData::stateEnum, 0, 4),
                                  CountField("levelID", &DayData::levelID)};
            }
            bool operator==(const DayData&) const = default;
        };

        std::vector<DayData> dayStateList;  // index 0 is the 1st
        int sum = 0;
        bool needUpdate = false;

        static constexpr auto Fields() {
            return std::tuple{MakeField("dayStateList", &MonthData::dayStateList), CountField("sum", &MonthData::sum),
                              MakeField("needUpdate", &MonthData::needUpdate)};
        }
        bool operator==(const MonthData&) const = default;
    };

    OrderedMap<std::string, MonthData> dayData;
    int sum = 0;
    DateTime signData = SaveTime::Zero();

    static constexpr auto Fields() {
        return std::tuple{MakeField("dayData", &DailyChallengeData::dayData),
                          CountField("sum", &DailyChallengeData::sum),
                          MakeField("signData", &DailyChallengeData::signData)};
    }
    bool operator==(const DailyChallengeData&) const = default;

    // Calendar operations. None of them writes the record: the caller saves it (the ones
    // that return true changed it). A missing month or day is logged and changes nothing.
    bool HaveDayDataKey(const std::string& id) const { return dayData.Contains(id); }
    MonthData* GetMonthData(const std::string& id) { return dayData.Find(id); }
    // Replaces the month by a new record with one day per state, in order.
    void AddDayData(const std::string& id, const std::vector<DayStateEnum>& dayStateEnumsList);
    void RemoveMonthData(const std::string& id) { dayData.Remove(id); }
    bool ChangeDayState(const std::string& id, int dayState, int day);
    bool AddSum(const std::string& id);
    // The selected day was won: one more solved day, and the day is Finish.
    bool ChallengeSuceess(const ChallengeParam& param);
    // Keeps the deal of the selected day; a day whose deal is chosen keeps it (false).
    bool SetDailyChallengeLevelId(const ChallengeParam& param, int levelID);
    // The selected day's deal, 0 when none is chosen yet.
    int GetDailyChallengeLevelId(const ChallengeParam& param) const;
    // Whether today is a Finish day of the current month.
    bool IsCompleteChallenge() const;

    // The selected day: month id, day index and state; isToday from the calendar clock.
    static void SetDailyChallengeParam(ChallengeParam& param, const std::string& id, int day, int state);
    // The selected month id and day number (index + 1, no leading zero): "2026-12-5".
    static std::string GetChallengeDate(const ChallengeParam& param);
    // "2026-03-07"; day -1 gives the month id "2026-03-"; a month of 0 or less counts
    // back into the previous year once; a year of 0 or less gives "".
    static std::string TimeToStr(int year, int month, int day);
    // Midnight of that day of the month id; nothing for a bad id or a day outside the month.
    static std::optional<DateTime> StrToTime(const std::string& id, int day);

    // The player's day cups (month 1..12 -> day -> 1). A cup of a month that has none
    // replaces the whole table, dropping other months' cups.
    static void SetDayChallengeSuc(OrderedMap<int, OrderedMap<int, int>>& cups, int month, int day);
    static bool CheckDailyChallenge(const OrderedMap<int, OrderedMap<int, int>>& cups, int month, int day);

private:
    // The selected day's record, or null (logged) when its month or index is missing.
    MonthData::DayData* FindDay(const std::string& id, int day, const char* operation);
};
