// The saved result snapshot of the last deal (key "GameWinData"), kept for the next start.
#pragma once

#include "data/codec/RecordField.h"

class GameWinData {
public:
    int score = 0;
    int moveNum = 0;
    int timeElapse = 0;  // seconds
    bool isWin = false;

    static constexpr auto Fields() {
        return std::tuple{CountField("score", &GameWinData::score), CountField("moveNum", &GameWinData::moveNum),
                          CountField("timeElapse", &GameWinData::timeElapse), MakeField("isWin", &GameWinData::isWin)};
    }
    bool operator==(const GameWinData&) const = default;
};
