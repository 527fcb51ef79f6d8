/*
 * Turns the solutions of a deal into a difficulty score and a level from 0 to 5. One solution at a
 * time is played on a fresh Table to gather counts the solver does not give; the counts of both
 * draw modes are then summed with weights and held against fixed bounds. The help text repeats
 * weights and bounds by hand, so both must change together.
 */
#include "tools/klondike/Difficulty.h"

#include "tools/klondike/Replay.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace klondike {

ProofFeatures proofFeatures(const Deal& deal, DrawMode mode, const Solution& solution) {
    ProofFeatures f;
    f.nodes = solution.nodes;
    f.moves = static_cast<int>(solution.moves.size());
    Table table(deal, mode);
    std::vector<int> turnedAt;  // play index of each face-down card turned
    int plays = 0;
    for (const Move& m : solution.moves) {
        if (m.kind == MoveKind::Recycle) ++f.recycles;
        const bool play = m.kind != MoveKind::Draw && m.kind != MoveKind::Recycle;
        const int before = table.faceDownCount();
        if (table.apply(m)) break;  // an illegal move: the replay check reports it
        if (play) {
            // The index is zero-based, since plays goes up only after this line.
            for (int k = table.faceDownCount(); k < before; ++k) turnedAt.push_back(plays);
            ++plays;
        }
    }
    f.plays = plays;
    // Needs the final number of plays. With 5 plays, a card turned at index 2 is early (4 < 5),
    // one at index 3 is late (6 >= 5).
    f.lateTurns =
        static_cast<int>(std::count_if(turnedAt.begin(), turnedAt.end(), [&](int at) { return 2 * at >= plays; }));
    return f;
}

double difficultyScore(const ProofFeatures& a, const ProofFeatures& b) {
    // Zero nodes count as one, which adds 0 instead of minus infinity.
    auto lg = [](std::uint64_t n) { return std::log2(static_cast<double>(std::max<std::uint64_t>(n, 1))); };
    return lg(a.nodes) + lg(b.nodes) + 0.5 * (a.recycles + b.recycles) + 0.25 * (a.lateTurns + b.lateTurns) +
           (a.plays + b.plays) / 80.0;
}

int difficultyLevel(double score) {
    static constexpr double kBounds[] = {22.5, 27, 35, 39, 44};
    int lv = 0;
    // A score equal to a bound has reached it: 27 passes two bounds and gives 2.
    for (double bound : kBounds)
        if (score >= bound) ++lv;
    return lv;
}

std::string difficultyHelp() {
    return "Difficulty lv (0..5) comes from the two proofs, draw 1 and draw 3:\n"
           "  score = log2(nodes1) + log2(nodes3)          search effort (positions entered)\n"
           "        + 0.5  * (recycles1 + recycles3)       stock passes of the solutions\n"
           "        + 0.25 * (lateTurns1 + lateTurns3)     face-down cards turned in the second half\n"
           "        + (plays1 + plays3) / 80               solution length (moves besides stock clicks)\n"
           "  lv = 0 below 22.5, 1 below 27, 2 below 35, 3 below 39, 4 below 44, else 5.\n"
           "  A deal with lv above 2 is a hard deal.\n";
}

}  // namespace klondike
