// The attribution counters record (key "FirebaseData"); declared with its reader and
// writer, not loaded at start.
#pragma once

#include "data/RecordField.h"

class FirebaseData {
public:
    int day = 0;
    int completeDeals = 0;
    float gameTime = 0;
    int watchADNum = 0;
    int feedNum = 0;

    static constexpr auto Fields() {
        return std::tuple{MakeField("day", &FirebaseData::day), MakeField("completeDeals", &FirebaseData::completeDeals),
                          MakeField("gameTime", &FirebaseData::gameTime), MakeField("watchADNum", &FirebaseData::watchADNum),
                          MakeField("feedNum", &FirebaseData::feedNum)};
    }
    bool operator==(const FirebaseData&) const = default;
};
