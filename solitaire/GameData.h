// The running deal's record (key "GameData"): score, moves, play seconds and the
// counters read at the end of a deal, kept so a resumed deal keeps its numbers.
#pragma once

#include <string>

#include "data/RecordField.h"

namespace Assets::Scripts::Game::Data {

class GameData {
public:
    int score = 0;
    int moveNum = 0;
    int timeElapse = 0;
    int wands = 0;
    int haveUndoTimes = 0;
    int haveHintTimes = 0;
    std::string reason;
    int deadTimes = 0;
    int buyWandsTimes = 0;

    static constexpr auto Fields() {
        using G = GameData;
        return std::tuple{MakeField("score", &G::score),
                          MakeField("moveNum", &G::moveNum),
                          MakeField("timeElapse", &G::timeElapse),
                          MakeField("wands", &G::wands),
                          MakeField("haveUndoTimes", &G::haveUndoTimes),
                          MakeField("haveHintTimes", &G::haveHintTimes),
                          MakeField("reason", &G::reason),
                          MakeField("deadTimes", &G::deadTimes),
                          MakeField("buyWandsTimes", &G::buyWandsTimes)};
    }
    bool operator==(const GameData&) const = default;
};

}  // namespace Assets::Scripts::Game::Data
