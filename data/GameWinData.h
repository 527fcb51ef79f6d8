// The saved result snapshot of the last deal (key "GameWinData"), kept for the next start.
#pragma once

#include "data/RecordField.h"

class GameWinData {
public:
    int score = 0;
    int moveNum = 0;
    int timeElapse = 0;  // seconds
    bool isWin = false;

    static constexpr auto Fields() {
        return std::tuple{MakeField("score", &GameWinData::score), MakeField("moveNum", &GameWinData::moveNum),
                          MakeField("timeElapse", &GameWinData::timeElapse), MakeField("isWin", &GameWinData::isWin)};
    }
    bool operator==(const GameWinData&) const = default;
};
