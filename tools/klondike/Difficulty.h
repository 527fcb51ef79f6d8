#pragma once

#include "klondike/Deal.h"
#include "klondike/Solver.h"

#include <cstdint>
#include <string>

namespace klondike {

// What one proof of a deal in one draw mode says about the deal.
struct ProofFeatures {
    std::uint64_t nodes = 0;  // positions the solver entered
    int moves = 0;            // moves of the solution, stock clicks included
    int plays = 0;            // moves other than draws and recycles
    int recycles = 0;         // stock passes after the first
    int lateTurns = 0;        // face-down cards turned in the second half of the plays
};

ProofFeatures proofFeatures(const Deal& deal, DrawMode mode, const Solution& solution);

// Difficulty of a deal proven in both draw modes.
//   score = log2(nodes1) + log2(nodes3)           (search effort)
//         + 0.5 * (recycles1 + recycles3)         (stock passes)
//         + 0.25 * (lateTurns1 + lateTurns3)      (face-down cards freed late)
//         + (plays1 + plays3) / 80                (solution length)
//   lv = 0 below 22.5, 1 below 27, 2 below 35, 3 below 39, 4 below 44, else 5.
// A deal with lv above 2 is a hard deal.
double difficultyScore(const ProofFeatures& draw1, const ProofFeatures& draw3);
int difficultyLevel(double score);

inline constexpr int kHardLevelAbove = 2;

// The text of the formula above, for the generator's help.
std::string difficultyHelp();

}  // namespace klondike
