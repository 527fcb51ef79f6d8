// The Klondike search: whether a deal, or a table in play, can be won by legal
// play, and a winning game when it can. The game's dead-table call and hints and
// the content tools' deal prover all use it.
#pragma once

#include "klondike/Deal.h"
#include "klondike/Move.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace klondike {

enum class Verdict { Winnable, NotWinnable, Unknown };

const char* verdictName(Verdict verdict);

struct SolverOptions {
    DrawMode draw = DrawMode::One;
    // Distinct positions the search may enter before it gives up with Unknown.
    // The search is deterministic, so a budget fixes the answer.
    std::uint64_t nodeBudget = 1'000'000;
};

// A table in play, which the search may start from instead of a fresh deal. Cards
// absent from it (neither on the table nor on the foundations) never reach the
// foundations, so such a table is never won.
struct Position {
    // The highest rank on the foundations for each suit (0: none yet).
    std::array<int, kSuits> foundation{};
    // Each column bottom first, with the number of face-down cards under the rest
    // (a column's top card is always face up: it is turned as soon as it is uncovered).
    std::array<Pile, kColumns> columns;
    std::array<int, kColumns> faceDown{};
    // The waste bottom first, then the stock in drawing order (its next card first).
    Pile talon;
    int waste = 0;  // how many talon cards are in the waste
};

// A fresh deal as a table: every column's cards face down but the last, the whole
// stock still to draw.
Position positionOf(const Deal& deal);

// Whether the position is one the game can show: each card at most once (the
// foundations' cards included), face-down counts and the waste within their piles.
bool validPosition(const Position& position);

// The talon indices whose card drawing, and recycling, can bring to the waste's
// top from a waste of `waste` cards (bit i for index i; at most 64 cards). With
// `clicks` (room for talonLen entries), how many draws and recycles each reached
// card takes from here (counted up to 255).
std::uint64_t reachableTalon(DrawMode draw, int waste, int talonLen, std::uint8_t* clicks = nullptr);

// One move of the search's own line, before the stock clicks are written out. A
// talon card is named by its index in the talon as it stands at that move (the
// waste bottom first, then the stock in drawing order); a foundation by its suit.
struct LineStep {
    enum class Kind : std::uint8_t {
        ColumnToFoundation,  // from: column
        TalonToFoundation,   // from: talon index
        TalonToColumn,       // from: talon index, to: column
        ColumnToColumn,      // from, to: columns; count: cards moved
        FoundationToColumn,  // from: suit, to: column
    };
    Kind kind = Kind::ColumnToFoundation;
    int from = 0;
    int to = 0;
    int count = 1;
};

struct Solution {
    Verdict verdict = Verdict::Unknown;
    // For a winnable deal: a full game from the deal to four kings, with its draws and
    // recycles (foundation piles numbered in the order they are first used).
    std::vector<Move> moves;
    std::vector<LineStep> line;  // for Winnable (a deal or a position): the search's own moves
    std::uint64_t nodes = 0;     // distinct positions entered
};

// Depth-first search with full knowledge of the face-down cards. Positions are
// hashed in a canonical form (column order, and in draw-1 the waste position,
// do not matter) so each is searched once. Only moves of the game are used;
// a card is played to the foundation at once when no later move can need it
// on the table. NotWinnable is reported only after every move was tried.
class Solver {
public:
    explicit Solver(SolverOptions options);
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // A deal that fails validate(deal, Layout::Free) gives Unknown with no nodes.
    Solution solve(const Deal& deal);
    // A position that fails validPosition gives Unknown with no nodes.
    Solution solve(const Position& position);

private:
    Solution run(const Position& position, bool writeMoves);

    struct Search;
    SolverOptions options_;
    std::unique_ptr<Search> search_;
};

}  // namespace klondike
