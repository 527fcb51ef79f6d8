#pragma once

#include "tools/klondike/Deal.h"
#include "tools/klondike/Move.h"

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

struct Solution {
    Verdict verdict = Verdict::Unknown;
    std::vector<Move> moves;  // for Winnable: a full game from the deal to four kings
    std::uint64_t nodes = 0;  // distinct positions entered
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

private:
    struct Search;
    SolverOptions options_;
    std::unique_ptr<Search> search_;
};

}  // namespace klondike
