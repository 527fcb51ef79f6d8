// The saved double-coin, sale and free-coin times and the last login day (key "CommonData").
#pragma once

#include "data/codec/RecordField.h"
#include "data/codec/SaveTime.h"

class CommonData {
public:
    int isStartDoubleCoins = 0;
    DateTime doubleCoinsEndDateTime = SaveTime::Zero();
    DateTime saleEndDateTime = SaveTime::Zero();
    DateTime lastLoginTime = SaveTime::Zero();  // midnight of the last day start-up ran its new-day step
    int isFreeCoins = -1;                       // -1 none, 0 used up, 1 running
    DateTime freeCoinsEndDateTime = SaveTime::Zero();

    static constexpr auto Fields() {
        using C = CommonData;
        return std::tuple{SwitchField("isStartDoubleCoins", &C::isStartDoubleCoins),
                          MakeField("doubleCoinsEndDateTime", &C::doubleCoinsEndDateTime),
                          MakeField("saleEndDateTime", &C::saleEndDateTime),
                          MakeField("lastLoginTime", &C::lastLoginTime),
                          MakeField("isFreeCoins", &C::isFreeCoins, -1, 1),
                          MakeField("freeCoinsEndDateTime", &C::freeCoinsEndDateTime)};
    }
    bool operator==(const CommonData&) const = default;
};
