// The saved record of one owned tank (values of the "FishTankData" dictionary, keyed by
// the tank id as text): whether it has been entered and its unlock animation shown.
#pragma once

#include "data/codec/RecordField.h"

class FishTankData {
public:
    bool isInit = false;
    bool UnlockAnimFinished = false;

    FishTankData() = default;
    FishTankData(bool isInit_, bool unlockAnimFinished) : isInit(isInit_), UnlockAnimFinished(unlockAnimFinished) {}

    static constexpr auto Fields() {
        return std::tuple{MakeField("isInit", &FishTankData::isInit),
                          MakeField("UnlockAnimFinished", &FishTankData::UnlockAnimFinished)};
    }
    bool operator==(const FishTankData&) const = default;
};
