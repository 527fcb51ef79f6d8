#pragma once

#include "klondike/Deal.h"
#include "tools/klondike/Difficulty.h"
#include "klondike/Solver.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace klondike {

// Node budget per deal and draw mode with which the shipped deals are made
// and re-proven.
inline constexpr std::uint64_t kContentNodeBudget = 150'000;

// The proof of one deal in both draw modes, each solution checked by replay.
struct DealProof {
    Verdict draw1 = Verdict::Unknown;
    Verdict draw3 = Verdict::Unknown;
    ProofFeatures features1, features3;
    double score = 0;
    int lv = 0;
    std::string failure;  // empty when both modes are proven and replayed to four kings

    bool proven() const { return failure.empty(); }
};

// Proves deals in both draw modes with one solver per mode (one per thread).
class Prover {
public:
    explicit Prover(std::uint64_t nodeBudget)
        : draw1_({DrawMode::One, nodeBudget}), draw3_({DrawMode::Three, nodeBudget}) {}

    DealProof prove(const Deal& deal);

    // One draw mode only: the verdict, and a failure text unless a replayed win.
    std::string proveMode(const Deal& deal, DrawMode mode, Solution* out = nullptr);

private:
    Solver draw1_, draw3_;
};

// Runs work(worker, i) for every i in [0, count) on `threads` threads; each
// thread first builds its own worker with makeWorker(). The first exception
// thrown by a work item is rethrown after all threads have ended.
template <typename MakeWorker, typename Work>
void parallelFor(std::size_t count, unsigned threads, MakeWorker makeWorker, Work work) {
    threads = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(std::max<std::size_t>(count, 1))));
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto run = [&] {
        try {
            auto worker = makeWorker();
            for (std::size_t i = next++; i < count; i = next++) work(worker, i);
        } catch (...) {
            std::lock_guard lock(failureMutex);
            if (!failure) failure = std::current_exception();
            next = count;
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(run);
    run();
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
}

// Threads to use by default: every core the machine reports.
unsigned defaultThreads();

}  // namespace klondike
