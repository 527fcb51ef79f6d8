// The saved card-game props (key "GamePropData"): hints and undos in stock, their uses
// this run, and the banked and running double-score time.
#pragma once

#include <string>

#include "data/codec/RecordField.h"

class GameProp {
public:
    // A new player's hints and undos come from the user configuration; ClientManager
    // fills them when it creates the record.
    int hintTimes = 0;
    int undoTimes = 0;
    int hintUseTimes = 0;
    int undoUseTimes = 0;
    int doubleScoreMinutes = 0;      // won, not yet started
    std::string doubleScoreEndDate;  // end of the running double-score time, full date-time text

    static constexpr auto Fields() {
        using G = GameProp;
        return std::tuple{CountField("hintTimes", &G::hintTimes),
                          CountField("undoTimes", &G::undoTimes),
                          CountField("hintUseTimes", &G::hintUseTimes),
                          CountField("undoUseTimes", &G::undoUseTimes),
                          CountField("doubleScoreMinutes", &G::doubleScoreMinutes),
                          MakeField("doubleScoreEndDate", &G::doubleScoreEndDate)};
    }
    bool operator==(const GameProp&) const = default;
};
