// The rewarded-video offer schedule ("csv/json/VideoMethods" or the remote value
// "fa_video_method"): per offer kind, tiers that apply from a play day on, each with the
// events needed between offers and the offers a day may bring.
#pragma once

#include <vector>

#include "data/codec/RecordField.h"

class FaAdData {
public:
    int day = 0;
    int frq = 0;
    int limit = 0;
    float adjust = 0;
    static constexpr auto Fields() {
        return std::tuple{
            MakeField("day", &FaAdData::day, 0, kMaxCount), MakeField("frq", &FaAdData::frq, 0, kMaxCount),
            MakeField("limit", &FaAdData::limit, 0, kMaxCount), MakeField("adjust", &FaAdData::adjust, -1e6, 1e6)};
    }
};

class FaAdDataRoot {
public:
    std::vector<FaAdData> FreeCoin;
    std::vector<FaAdData> StarBoxDouble;
    std::vector<FaAdData> LevelDouble;
    std::vector<FaAdData> FreeFishFood;
    static constexpr auto Fields() {
        using R = FaAdDataRoot;
        return std::tuple{MakeField("FreeCoin", &R::FreeCoin), MakeField("StarBoxDouble", &R::StarBoxDouble),
                          MakeField("LevelDouble", &R::LevelDouble), MakeField("FreeFishFood", &R::FreeFishFood)};
    }
};
