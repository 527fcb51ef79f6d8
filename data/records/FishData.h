// The saved record of one fish (values of the "FishData" dictionary, keyed by uid).
#pragma once

#include <string>

#include "data/codec/RecordField.h"

class FishData {
public:
    std::string uid;  // time stamp in seconds at which the fish was gained
    int id = 0;       // row of the fish table
    int hunger = 0;
    std::string eatTime;  // time stamp in seconds of the last meal
    std::string name;
    int sceneID = -1;  // the tank it lives in
    int love = 0;

    FishData() = default;
    FishData(std::string uid_, int id_, std::string name_)
        : uid(std::move(uid_)), id(id_), eatTime(uid), name(std::move(name_)) {}

    static constexpr auto Fields() {
        return std::tuple{
            MakeField("uid", &FishData::uid),        CountField("id", &FishData::id),
            CountField("hunger", &FishData::hunger), MakeField("eatTime", &FishData::eatTime),
            MakeField("name", &FishData::name),      MakeField("sceneID", &FishData::sceneID, -1, kMaxCount),
            CountField("love", &FishData::love)};
    }
    bool operator==(const FishData&) const = default;
};
