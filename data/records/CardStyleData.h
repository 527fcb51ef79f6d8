// The saved choice of card style (key "CardStyleData").
#pragma once

#include "data/codec/RecordField.h"

class CardStyleData {
public:
    // The card styles the game ships (numbered from 1): the card sheets "UI_New/Card_NN",
    // the previews and the items of the card-style panel all come in this number.
    static constexpr int kStyleCount = 6;

    int index = 1;

    // Whether `n` names a style there is.
    static constexpr bool IsValid(int n) { return n >= 1 && n <= kStyleCount; }
    // The style to draw for a saved number: the number itself, or the first style for a
    // number that names none (a damaged or foreign record).
    static constexpr int Valid(int n) { return IsValid(n) ? n : 1; }

    static constexpr auto Fields() { return std::tuple{CountField("index", &CardStyleData::index)}; }
    bool operator==(const CardStyleData&) const = default;
};
