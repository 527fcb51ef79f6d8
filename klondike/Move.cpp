/*
 * Formats a move as a short text with zero-based column and foundation numbers, such as "C2>F0"
 * for a foundation play or "C2>C5 x3" for a run of three cards.
 */
#include "klondike/Move.h"

namespace klondike {

std::string Move::text() const {
    const std::string f = std::to_string(from), t = std::to_string(to), n = std::to_string(count);
    switch (kind) {
        case MoveKind::Draw: return "draw " + n;
        case MoveKind::Recycle: return "recycle";
        case MoveKind::WasteToFoundation: return "waste>F" + t;
        case MoveKind::WasteToColumn: return "waste>C" + t;
        case MoveKind::ColumnToFoundation: return "C" + f + ">F" + t;
        case MoveKind::ColumnToColumn: return "C" + f + ">C" + t + " x" + n;
        case MoveKind::FoundationToColumn: return "F" + f + ">C" + t;
    }
    return "?";
}

}  // namespace klondike
