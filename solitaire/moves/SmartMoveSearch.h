// The one search for a useful move on the card table, shared by the hint (which
// shows what it finds) and the dead-game test (which only asks whether anything
// is left). It walks the table in a fixed order of move kinds and stops at the
// first move found:
//   1 a face-up run that uncovers a hidden card        5 a waste card reachable by drawing/recycling
//   2 a whole column onto a non-empty pile             6 a buried stock card that fits somewhere
//   3 a column top onto a foundation                   7 a foundation card back onto a column
//   4 the waste's top card onto a pile                 8 a run moved to free the next foundation card
// The piles are read through MoveRule; nothing on the table changes.
#pragma once

#include <optional>
#include <vector>

#include "solitaire/cards/CardBase.h"
#include "solitaire/moves/TableSolver.h"

namespace SolitaireMarlune {

class CardSlot;

class SmartMoveSearch {
public:
    struct Result {
        int step = 0;                  // 1..8, the kind of move above
        std::vector<CardBase*> cards;  // what to hint (empty when shineStock)
        CardSlot* target = nullptr;    // where they go
        // Step 5 with an empty stock: the waste has to be recycled; the hint shines
        // on the empty stock instead of moving cards.
        bool shineStock = false;
    };

    // The first move of the table in search order, or nothing.
    static std::optional<Result> Find(bool draw3);
    // Whether any move is left: the stock holds cards, or the search finds one.
    static bool HaveNextMove(bool draw3);
    // The positions (0 = bottom) of the waste cards a player can reach by drawing
    // again: in draw-3 mode every third card and the top one, in draw-1 mode all.
    static std::vector<int> RecycleCandidates(int count, bool draw3);
    // A plain copy of the table for the solver. A pile the game could not have
    // built (a face-down card over a face-up one in a column, a foundation out of
    // order) makes a table the solver refuses.
    static TableSolver::Table Capture(bool draw3);
};

}  // namespace SolitaireMarlune
