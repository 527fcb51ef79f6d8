/*
 * Solves a deal in both draw modes and accepts a win only after its moves have been replayed on a
 * separate table. Failure texts of the two modes are joined, and an empty text is what marks the
 * deal as proven.
 */
#include "tools/klondike/Prover.h"

#include "tools/klondike/Replay.h"

namespace klondike {

std::string Prover::proveMode(const Deal& deal, DrawMode mode, Solution* out) {
    Solver& solver = mode == DrawMode::One ? draw1_ : draw3_;
    Solution solution = solver.solve(deal);
    std::string failure;
    if (solution.verdict != Verdict::Winnable) {
        failure = std::string(drawName(mode)) + ": " + verdictName(solution.verdict) + " after " +
                  std::to_string(solution.nodes) + " positions";
    } else {
        const ReplayReport report = replay(deal, mode, solution.moves);
        if (!report.won) failure = std::string(drawName(mode)) + ": replay failed: " + report.error;
    }
    // Must follow the replay and the failure text, as the move empties solution.
    if (out) *out = std::move(solution);
    return failure;
}

DealProof Prover::prove(const Deal& deal) {
    DealProof proof;
    Solution s1, s3;
    const std::string f1 = proveMode(deal, DrawMode::One, &s1);
    const std::string f3 = proveMode(deal, DrawMode::Three, &s3);
    proof.draw1 = s1.verdict;
    proof.draw3 = s3.verdict;
    proof.failure = f1.empty() ? f3 : (f3.empty() ? f1 : f1 + "; " + f3);
    // Unproven deals keep score 0 and level 0, so check proven() before reading either.
    if (proof.proven()) {
        proof.features1 = proofFeatures(deal, DrawMode::One, s1);
        proof.features3 = proofFeatures(deal, DrawMode::Three, s3);
        proof.score = difficultyScore(proof.features1, proof.features3);
        proof.lv = difficultyLevel(proof.score);
    }
    return proof;
}

unsigned defaultThreads() {
    const unsigned n = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the number of cores is unknown.
    return n == 0 ? 4 : n;
}

}  // namespace klondike
