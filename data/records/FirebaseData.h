// The attribution counters record (key "FirebaseData"); declared with its reader and
// writer, not loaded at start.
#pragma once

#include "data/codec/RecordField.h"

class FirebaseData {
public:
    int day = 0;
    int completeDeals = 0;
    float gameTime = 0;
    int watchADNum = 0;
    int feedNum = 0;

    static constexpr auto Fields() {
        return std::tuple{
            CountField("day", &FirebaseData::day), CountField("completeDeals", &FirebaseData::completeDeals),
            MakeField("gameTime", &FirebaseData::gameTime, 0, kMaxAmount),
            CountField("watchADNum", &FirebaseData::watchADNum), CountField("feedNum", &FirebaseData::feedNum)};
    }
    bool operator==(const FirebaseData&) const = default;
};
