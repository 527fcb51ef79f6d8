// Loading the shipped deal tables and choosing the next deal (designed order, random
// draw past the order, daily deal).
#include <benchmark/benchmark.h>

#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Scheduler.h"
#include "engine/singleton/Singleton.h"
#include "engine/time/Time.h"
#include "solitaire/selection/SolvableData.h"

namespace {

using SolitaireMarlune::SolvableData;

// Runs the table load for at most 100 simulated frames. It returns false both for a load that
// failed and for one that did not finish, and it asks for the result only once the task is
// complete.
bool LoadDealTables() {
    auto task = DataManager::Instance().Init();
    for (int i = 0; i < 100 && !task.IsCompleted(); ++i) {
        engine::Time::BeginFrame(1.0f / 60.0f);
        engine::Scheduler::ResumeUpdate();
    }
    return task.IsCompleted() && task.Result();
}

// Returns the process to a first-start state. The preferences are deleted last, so anything
// written while the singletons are torn down goes too.
void Fresh() {
    engine::Log::SetFilter(engine::LogLevel::Error);
    engine::SingletonRegistry::ResetAll();
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::DeleteAll();
}

void BM_LoadDealTables(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Fresh();
        // The clock restarts only after the reset, so the result is the table load alone.
        state.ResumeTiming();
        if (!LoadDealTables()) state.SkipWithError("deal tables failed to load");
    }
}
BENCHMARK(BM_LoadDealTables)->Unit(benchmark::kMillisecond);

void BM_NextDeal(benchmark::State& state) {
    Fresh();
    if (!LoadDealTables()) state.SkipWithError("deal tables failed to load");
    auto& solvable = SolvableData::Instance();
    // Init has to run before levelOrder is read below, because the second case depends on its
    // length.
    solvable.Init();
    auto& client = ClientManager::Instance();
    client.mGameEventData.completeDeals = 10;
    // 0: a deal of the designed order; 1: a random deal past its end.
    client.mUserData.levelID = state.range(0) == 0 ? 2 : static_cast<int>(solvable.levelOrder.size()) + 1;
    for (auto _ : state) benchmark::DoNotOptimize(solvable.GetNormalRoundByOrder());
}
BENCHMARK(BM_NextDeal)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DailyDeal(benchmark::State& state) {
    Fresh();
    if (!LoadDealTables()) state.SkipWithError("deal tables failed to load");
    auto& solvable = SolvableData::Instance();
    auto& client = ClientManager::Instance();
    auto& calendar = client.mDailyChallengeData;
    calendar.AddDayData("2026-12-", std::vector<DayStateEnum>(31, DayStateEnum::Normal));
    int day = 0;
    for (auto _ : state) {
        // A fresh day each time, so each call draws from the pool.
        state.PauseTiming();
        // The days come round again after 31 iterations, so the level stored for this day and the
        // cached list are cleared before each call; otherwise an earlier choice could be reused.
        calendar.dayData["2026-12-"].dayStateList[static_cast<std::size_t>(day)].levelID = 0;
        solvable.dailyChallengeList.reset();
        DailyChallengeData::SetDailyChallengeParam(client.GetChallengeParam(), "2026-12-", day, 1);
        // Days count from 0, matching the index into dayStateList, so day 30 is followed by day 0.
        day = (day + 1) % 31;
        state.ResumeTiming();
        benchmark::DoNotOptimize(solvable.GetDailyChallengeRound());
    }
}
BENCHMARK(BM_DailyDeal)->Unit(benchmark::kMicrosecond);

}  // namespace
