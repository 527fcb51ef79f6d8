// The dead-table solver at the game's node budget: how long one question takes on
// the worker, for whole deals (the hardest tables it is asked about), per draw mode.

#include <benchmark/benchmark.h>

#include <vector>

#include "solitaire/control/GamePlayControl.h"
#include "solitaire/moves/TableSolver.h"
#include "tools/klondike/Shuffle.h"

namespace {

using SolitaireMarlune::TableSolver;

// Turns the deals of seeds 1 to 40 into solver tables as they stand before the first move: seven
// columns, and the whole stock as the talon.
std::vector<TableSolver::Table> Tables(bool draw3) {
    std::vector<TableSolver::Table> out;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const klondike::Deal deal = klondike::dealFromSeed(seed);
        TableSolver::Table t;
        t.draw3 = draw3;
        for (int c = 0; c < 7; ++c) {
            for (auto card : deal.columns[c]) t.columns[c].push_back(card.code());
            // Only the last card of a column is face up: seven cards give 6 face down, a single
            // card gives 0. An empty column would give -1.
            t.faceDown[c] = static_cast<int>(deal.columns[c].size()) - 1;
        }
        for (auto card : deal.stock) t.talon.push_back(card.code());
        out.push_back(t);
    }
    return out;
}

void SolveAtGameBudget(benchmark::State& state, bool draw3) {
    const auto tables = Tables(draw3);
    // Taken from the game's own constant, so the benchmark follows when that budget is changed.
    const std::uint64_t budget = SolitaireMarlune::GamePlayControl::kDeadTableNodeBudget;
    double nodes = 0, solves = 0;
    for (auto _ : state) {
        for (const auto& t : tables) {
            const auto r = TableSolver::Solve(t, budget);
            nodes += static_cast<double>(r.nodes);
            // Counts questions, 40 per pass, for the rate reported below.
            solves += 1;
            benchmark::DoNotOptimize(r.verdict);
        }
    }
    state.counters["positions/s"] = benchmark::Counter(nodes, benchmark::Counter::kIsRate);
    state.counters["questions/s"] = benchmark::Counter(solves, benchmark::Counter::kIsRate);
}

void BM_DeadTableDraw1(benchmark::State& state) { SolveAtGameBudget(state, false); }
void BM_DeadTableDraw3(benchmark::State& state) { SolveAtGameBudget(state, true); }

// The printed time covers all 40 tables: 80 ms would mean 2 ms a question on average.
BENCHMARK(BM_DeadTableDraw1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DeadTableDraw3)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
