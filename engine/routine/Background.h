// Work off the main thread. One engine worker runs queued jobs in order; each
// job's completion runs on the main thread at the next frame's resume step
// (through Scheduler::Post), so game code never sees the worker. A job must only
// touch data it owns (a copy taken on the main thread before it was queued).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

class Background {
public:
    // Queues `work`; `done` then runs on the main thread. An exception thrown by
    // `work` is logged (on the main thread) and `done` is not called.
    static void Run(std::function<void()> work, std::function<void()> done);

    // The same with a result handed to `done`.
    template <typename T>
    static void Run(std::function<T()> work, std::function<void(T)> done) {
        auto result = std::make_shared<std::optional<T>>();
        Run([result, w = std::move(work)] { result->emplace(w()); },
            [result, d = std::move(done)] {
                if (d && *result) d(std::move(**result));
            });
    }

    // Blocks until every queued job has run and posted its completion; the
    // completions themselves run at the next resume step. For tests and shutdown.
    static void WaitIdle();
    // Jobs queued or running.
    static int Pending();
};

}  // namespace engine
