// The scheduler's per-frame step with 10, 100 and 1,000 timers, a tenth of them
// re-arming themselves on every call; reported as time per timer per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "framework/ScheduleManager.h"

namespace {

struct Ticker {
    ScheduleManager* sm = nullptr;
    bool rearm = false;
    float total = 0;
    void Tick(float dt) {
        total += dt;
        if (rearm) {
            sm->Off(ScheduleUpdateHandler::Of(this, &Ticker::Tick));
            sm->Once(0.05f, ScheduleUpdateHandler::Of(this, &Ticker::Tick));
        }
    }
};

void BM_ScheduleStep(benchmark::State& state) {
    engine::Log::SetStderr(false);
    auto* sm = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
    sm->SetInitedForTest(true);
    const int n = static_cast<int>(state.range(0));
    std::vector<Ticker> tickers(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        Ticker& t = tickers[static_cast<std::size_t>(i)];
        t.sm = sm;
        t.rearm = i % 10 == 0;
        // Mixed intervals: every frame (fish), a few frames, and long countdowns.
        float interval = i % 3 == 0 ? 0.016f : (i % 3 == 1 ? 0.05f : 1.0f);
        sm->On(interval, ScheduleUpdateHandler::Of(&t, &Ticker::Tick), 2147483647);
    }
    for (auto _ : state) sm->Step(1.0f / 60);
    state.counters["time_per_timer_frame"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::World::Get().Clear();
}

}  // namespace

BENCHMARK(BM_ScheduleStep)->Arg(10)->Arg(100)->Arg(1000);
