// Whether a card table in play can still be won, and whether auto-complete can
// finish it by legal play. Works on a plain copy of the table (no scene objects),
// so it can run on a worker thread while the game goes on.
//
// The search is the Klondike search library's (klondike/Solver.h), the one the
// content tools prove the shipped deals with; this is the game's view of it. It
// knows the face-down cards, uses only the game's moves (a foundation card may come
// back down onto a column) and gives up with Unknown when its node budget runs out,
// so NotWinnable is a proof.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace SolitaireMarlune {

class TableSolver {
public:
    enum class Verdict { Winnable, NotWinnable, Unknown };

    // A card is suit * 13 + rank - 1 (suits spade 0, heart 1, club 2, diamond 3).
    struct Table {
        bool draw3 = false;
        // The highest rank on the foundations for each suit (0: none yet).
        std::array<int, 4> foundation{};
        // Each column bottom first, with the number of face-down cards under the rest.
        std::array<std::vector<int>, 7> columns;
        std::array<int, 7> faceDown{};
        // The waste bottom first, then the stock in drawing order (its next card first).
        std::vector<int> talon;
        int waste = 0;  // how many talon cards are in the waste

        // A short text naming the whole position (equal texts, equal tables).
        std::string Key() const;
    };

    struct Result {
        Verdict verdict = Verdict::Unknown;
        std::uint64_t nodes = 0;  // distinct positions entered
    };

    // One move of a winning line. Columns are 0 to 6 (left to right); a talon index
    // counts the waste bottom first, then the stock in drawing order (the card that
    // drawing, and recycling, brings to the waste's top); a foundation is a suit.
    struct Step {
        enum class Kind { ColumnToFoundation, TalonToFoundation, TalonToColumn, ColumnToColumn, FoundationToColumn };
        Kind kind = Kind::ColumnToFoundation;
        int from = 0;   // column, talon index or suit
        int to = 0;     // column (the column kinds' target)
        int count = 1;  // cards moved (ColumnToColumn)
    };

    // A table that is not a table of the game (a card twice, a face-down card over
    // a face-up one, a talon split outside it) is Unknown with no nodes. Cards that
    // are absent never reach the foundations, so such a table is never won. With
    // `line`, a Winnable table also gives the moves that win it, in order.
    static Result Solve(const Table& table, std::uint64_t nodeBudget, std::vector<Step>* line = nullptr);

    // The cards auto-complete plays, in its order: each time the first card, by
    // rank and then spades, hearts, clubs, diamonds, that fits its foundation and
    // that legal play can reach (a column's top card; a waste or stock card that
    // drawing, and recycling, brings to the waste's top). Nothing when no such card
    // is left before all 52 are on the foundations: auto-complete cannot finish it.
    static std::optional<std::vector<int>> AutoCompleteOrder(const Table& table);
    static bool AutoCompletePlayable(const Table& table) { return AutoCompleteOrder(table).has_value(); }

    static const char* VerdictName(Verdict verdict);
};

}  // namespace SolitaireMarlune
