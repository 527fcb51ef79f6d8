// The saved caged-fish progress (key "UnlockFishData"): keys in hand, the next caged
// fish to free and the key rate of the day.
#pragma once

#include "data/codec/RecordField.h"

class UnlockFishData {
public:
    int keyNum = 0;
    int saveFishIndex = 1;
    int activeWhenGetKeyRate = 100;  // percent, back to 100 on every new day

    static constexpr auto Fields() {
        return std::tuple{CountField("keyNum", &UnlockFishData::keyNum),
                          CountField("saveFishIndex", &UnlockFishData::saveFishIndex),
                          MakeField("activeWhenGetKeyRate", &UnlockFishData::activeWhenGetKeyRate, 0, 100)};
    }
    bool operator==(const UnlockFishData&) const = default;
};
