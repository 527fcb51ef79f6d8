// The running deal's record (key "GameData"): score, moves, play seconds and the
// counters read at the end of a deal, kept so a resumed deal keeps its numbers.
#pragma once

#include <string>

#include "data/Define.h"
#include "data/codec/RecordField.h"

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
    // Which deal this is, so that a resumed deal is booked as the deal it was even when
    // the play statistics were lost; -1 / EMPTY in records of older builds.
    int levelId = -1;
    QuorlyGame::Define::LevelType levelType = QuorlyGame::Define::LevelType::EMPTY;

    static constexpr auto Fields() {
        using G = GameData;
        return std::tuple{CountField("score", &G::score),
                          CountField("moveNum", &G::moveNum),
                          CountField("timeElapse", &G::timeElapse),
                          CountField("wands", &G::wands),
                          CountField("haveUndoTimes", &G::haveUndoTimes),
                          CountField("haveHintTimes", &G::haveHintTimes),
                          MakeField("reason", &G::reason),
                          CountField("deadTimes", &G::deadTimes),
                          CountField("buyWandsTimes", &G::buyWandsTimes),
                          MakeField("levelId", &G::levelId, -1, kMaxCount),
                          MakeField("levelType", &G::levelType, -1, 3)};
    }
    bool operator==(const GameData&) const = default;
};

}  // namespace Assets::Scripts::Game::Data
