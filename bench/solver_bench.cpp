// Solver throughput on a fixed set of 200 seeds, per draw mode.

#include "tools/klondike/Shuffle.h"
#include "klondike/Solver.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace klondike;

constexpr int kSeeds = 200;
constexpr std::uint64_t kBudget = 50'000;

// Deals seeds 1 to 200 once, on the first call, and keeps them for the process, so both draw modes
// solve the very same deals.
const std::vector<Deal>& benchDeals() {
    static const std::vector<Deal> deals = [] {
        std::vector<Deal> d;
        for (int seed = 1; seed <= kSeeds; ++seed) d.push_back(dealFromSeed(static_cast<std::uint64_t>(seed)));
        return d;
    }();
    return deals;
}

void solveSeeds(benchmark::State& state, DrawMode mode) {
    // One solver serves all the deals and is built before timing starts.
    Solver solver({mode, kBudget});
    double nodes = 0, proven = 0, deals = 0;
    for (auto _ : state) {
        for (const Deal& deal : benchDeals()) {
            const Solution s = solver.solve(deal);
            nodes += static_cast<double>(s.nodes);
            // Adds 1 for a Winnable verdict and 0 for any other, so deals shown to be unwinnable
            // do not count as proven. With 150 of 200 winnable, proven% is 75.
            proven += s.verdict == Verdict::Winnable;
            deals += 1;
            benchmark::DoNotOptimize(s.moves.data());
        }
    }
    state.counters["positions/s"] = benchmark::Counter(nodes, benchmark::Counter::kIsRate);
    state.counters["proven/s"] = benchmark::Counter(proven, benchmark::Counter::kIsRate);
    state.counters["deals/s"] = benchmark::Counter(deals, benchmark::Counter::kIsRate);
    state.counters["proven%"] = deals > 0 ? 100.0 * proven / deals : 0.0;
}

void BM_SolveDraw1(benchmark::State& state) { solveSeeds(state, DrawMode::One); }
void BM_SolveDraw3(benchmark::State& state) { solveSeeds(state, DrawMode::Three); }

// One iteration is the whole set, so the printed time is for 200 deals, not for one.
BENCHMARK(BM_SolveDraw1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SolveDraw3)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
