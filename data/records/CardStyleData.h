// The saved choice of card style (key "CardStyleData").
#pragma once

#include "data/codec/RecordField.h"

class CardStyleData {
public:
    int index = 1;

    static constexpr auto Fields() { return std::tuple{CountField("index", &CardStyleData::index)}; }
    bool operator==(const CardStyleData&) const = default;
};
