// The saved rewarded-video offer counters of the current day (key "AdsMethodsData"),
// one counter per offer, with the day they count for and the number of days renewed.
#pragma once

#include <optional>

#include "data/codec/RecordField.h"
#include "data/codec/SaveTime.h"

class AdsMethodData {
public:
    class FaAdData {
    public:
        int num = 0;  // offers granted today
        int frq = 0;  // occasions since the last offer

        static constexpr auto Fields() {
            return std::tuple{CountField("num", &FaAdData::num), CountField("frq", &FaAdData::frq)};
        }
        bool operator==(const FaAdData&) const = default;
    };

    std::optional<FaAdData> HomeFreeCoin;
    std::optional<FaAdData> PauseCoin;
    std::optional<FaAdData> StarBoxDouble;
    std::optional<FaAdData> LevelDouble;
    std::optional<FaAdData> FreeFishFood = FaAdData{};
    DateTime date = SaveTime::Zero();
    int dayNum = 0;

    static constexpr auto Fields() {
        using A = AdsMethodData;
        return std::tuple{MakeField("HomeFreeCoin", &A::HomeFreeCoin),
                          MakeField("PauseCoin", &A::PauseCoin),
                          MakeField("StarBoxDouble", &A::StarBoxDouble),
                          MakeField("LevelDouble", &A::LevelDouble),
                          MakeField("FreeFishFood", &A::FreeFishFood),
                          MakeField("date", &A::date),
                          CountField("dayNum", &A::dayNum)};
    }
    bool operator==(const AdsMethodData&) const = default;
};
