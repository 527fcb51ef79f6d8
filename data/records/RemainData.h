// The saved retention marks (key "RemainData"): the first recorded login and, for set
// days after it, whether the player came back on that day.
#pragma once

#include <vector>

#include "data/codec/RecordField.h"
#include "data/codec/SaveTime.h"

class RemainDay {
public:
    int Day = 0;
    bool IsRemain = false;

    static constexpr auto Fields() {
        return std::tuple{CountField("Day", &RemainDay::Day), MakeField("IsRemain", &RemainDay::IsRemain)};
    }
    bool operator==(const RemainDay&) const = default;
};

class RemainData {
public:
    bool isLogin = false;
    DateTime FirstLoginTime = SaveTime::Zero();
    std::vector<RemainDay> days{{1, false}, {2, false},  {3, false},  {4, false},  {5, false},  {6, false},
                                {7, false}, {14, false}, {30, false}, {60, false}, {90, false}, {120, false}};

    static constexpr auto Fields() {
        return std::tuple{MakeField("isLogin", &RemainData::isLogin),
                          MakeField("FirstLoginTime", &RemainData::FirstLoginTime),
                          MakeField("days", &RemainData::days)};
    }
    bool operator==(const RemainData&) const = default;
};
