// One change of the card table that the player can take back: which piles the
// cards went between, how many, and what undo must restore (a turned card, the
// cards' faces, their order and place in the source pile) and the score it earned.
#pragma once

#include <string>

#include "data/codec/RecordField.h"

namespace SolitaireMarlune {

class Move {
public:
    int from = 0;
    int to = 0;
    int count = 0;
    bool flip = false;     // the move turned the source pile's new top card face up
    bool cardFlip = true;  // the moved cards were face up before the move
    int score = 0;
    bool reverse = false;  // the cards go back in reverse order
    int stackIndex = -1;   // where in the source pile they go back; -1 on top

    static Move CreateMove(int from, int to, int count, bool flip, int score, bool reverse, int stackIndex,
                           bool cardFlip);
    std::string ToString() const;

    static constexpr auto Fields() {
        return std::tuple{MakeField("from", &Move::from),         MakeField("to", &Move::to),
                          MakeField("count", &Move::count),       MakeField("flip", &Move::flip),
                          MakeField("cardFlip", &Move::cardFlip), MakeField("score", &Move::score),
                          MakeField("reverse", &Move::reverse),   MakeField("stackIndex", &Move::stackIndex)};
    }
    bool operator==(const Move&) const = default;
};

}  // namespace SolitaireMarlune
