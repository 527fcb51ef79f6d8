/*
 * Builds the undo record of one table change and gives a short text of it.
 */
#include "solitaire/moves/Move.h"

namespace SolitaireMarlune {

Move Move::CreateMove(int from, int to, int count, bool flip, int score, bool reverse, int stackIndex, bool cardFlip) {
    Move m;
    m.from = from;
    m.to = to;
    m.count = count;
    m.flip = flip;
    m.score = score;
    m.reverse = reverse;
    m.stackIndex = stackIndex;
    m.cardFlip = cardFlip;
    return m;
}

std::string Move::ToString() const {
    // Names only the piles and the flip; count, score and the other undo details are left out.
    return "Move from = " + std::to_string(from) + ", to = " + std::to_string(to) +
           ", flip = " + (flip ? "True" : "False");
}

}  // namespace SolitaireMarlune
