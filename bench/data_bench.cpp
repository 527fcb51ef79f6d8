// Start-up cost of the game data: loading the user configuration and the registered
// tables, reading CSV tables of a realistic size, and loading the whole saved state.
#include <benchmark/benchmark.h>

#include <string>

#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "data/codec/CsvUtil.h"
#include "data/tables/DataManager.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Scheduler.h"
#include "engine/singleton/Singleton.h"
#include "engine/time/Time.h"

namespace {

// Drives a task to its end by stepping the clock a sixtieth of a second and resuming the
// scheduler, standing in for the game's frame loop. It has no frame limit, so the task must be
// able to finish through these two calls alone.
template <typename T>
T Run(engine::Task<T> task) {
    while (!task.IsCompleted()) {
        engine::Time::BeginFrame(1.0f / 60.0f);
        engine::Scheduler::ResumeUpdate();
    }
    return task.Result();
}

void StartupTables(benchmark::State& state) {
    engine::Log::SetFilter(engine::LogLevel::Error);
    for (auto _ : state) {
        // Without the reset, later iterations would find the singletons already loaded. The reset
        // itself is inside the timed region.
        engine::SingletonRegistry::ResetAll();
        bool ok = Run(ConfigManager::Instance().Init()) && Run(DataManager::Instance().Init());
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(StartupTables);

// A new player's first start: the user configuration, the saved state built from
// nothing, then every one of the 33 design tables.
void FirstStartEveryTable(benchmark::State& state) {
    engine::Log::SetFilter(engine::LogLevel::Error);
    for (auto _ : state) {
        engine::SingletonRegistry::ResetAll();
        // The stored preferences are wiped in each iteration as well, since resetting the
        // singletons alone would leave saved state behind for the next start.
        engine::PlayerPrefs::DeleteAll();
        // The order matters: configuration, then player state, then tables. The && stops at the
        // first failure, so a later step never runs on top of a failed one.
        bool ok = Run(ConfigManager::Instance().Init()) && ClientManager::Instance().Init() &&
                  Run(DataManager::Instance().Init());
        if (!ok) state.SkipWithError("start-up failed");
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(FirstStartEveryTable)->Unit(benchmark::kMillisecond);

// A row type with int, double and text members, so that filling it exercises several conversions.
struct BenchRow {
    int id = 0;
    std::string view;
    int fishType = 0;
    std::string name;
    double addCoin = 0;
    std::string description;
    int unlockLevel = 0;
    // Pairs each column name with the member it fills. The names must match the header written by
    // MakeTable, so a new column has to be added in both places.
    static constexpr auto Fields() {
        return std::tuple{MakeField("id", &BenchRow::id),
                          MakeField("view", &BenchRow::view),
                          MakeField("fishType", &BenchRow::fishType),
                          MakeField("name", &BenchRow::name),
                          MakeField("addCoin", &BenchRow::addCoin),
                          MakeField("description", &BenchRow::description),
                          MakeField("unlockLevel", &BenchRow::unlockLevel)};
    }
};

// Builds a header and the given number of rows; zero rows leave just the header. The description
// is quoted and holds a comma, so a parser that splits on every comma would see eight fields
// instead of seven. The last column wraps, so row 40 gets 0.
std::string MakeTable(int rows) {
    std::string t = "id,view,fishType,name,addCoin,description,unlockLevel\n";
    for (int i = 1; i <= rows; ++i)
        t += std::to_string(i) + ",Fish/fish_" + std::to_string(i) + ",0,Fish " + std::to_string(i) +
             ",2.5,\"A calm fish, fond of bubbles\"," + std::to_string(i % 40) + "\n";
    return t;
}

void CsvObjects(benchmark::State& state) {
    const std::string text = MakeTable(static_cast<int>(state.range(0)));
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(CsvUtil::LoadObjects<BenchRow>(text, error));
    // The text size times the iterations lets the library report throughput, which makes the
    // 100-row and 2,000-row runs comparable.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(CsvObjects)->Arg(100)->Arg(2000);

// Parses the same text as CsvObjects but without a row type, so the two results can be set side by
// side.
void CsvRows(benchmark::State& state) {
    const std::string text = MakeTable(static_cast<int>(state.range(0)));
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(CsvUtil::SimpleParseCsv(text, error));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(CsvRows)->Arg(100)->Arg(2000);

// The whole saved state of a player well into the game: 60 fish, 40 decorations,
// 8 tanks and a year of daily-challenge months.
void LoadSavedState(benchmark::State& state) {
    engine::Log::SetFilter(engine::LogLevel::Error);
    engine::SingletonRegistry::ResetAll();
    engine::PlayerPrefs::DeleteAll();
    Run(ConfigManager::Instance().Init());
    {
        // The reference is confined to this block because the loop below resets the singletons,
        // after which it must not be used.
        ClientManager& cm = ClientManager::Instance();
        cm.Init();
        // Sixty distinct keys, each the same as the fish's own uid. The second argument runs from
        // 1 to 20, so three fish share each value.
        for (int i = 0; i < 60; ++i)
            cm.mFishDataDict.Set(std::to_string(1766000000 + i),
                                 FishData(std::to_string(1766000000 + i), i % 20 + 1, "fish"));
        for (int i = 0; i < 40; ++i) {
            ArchitectureData a(std::to_string(1767000000 + i), i + 1);
            a.pos = std::vector<double>{1.0 * i, 2.0, 3.5};
            cm.mArchitectureDataDict.Set(a.uid, a);
        }
        for (int t = 2; t <= 8; ++t) cm.mUserData.SceneIDs.push_back(t);
        for (int m = 1; m <= 12; ++m) {
            // The key pads the month to two digits, so month 3 is written as 03 and month 12 stays
            // as it is.
            auto& month =
                cm.mDailyChallengeData.dayData["2026-" + std::string(m < 10 ? "0" : "") + std::to_string(m) + "-"];
            month.dayStateList.resize(31);
        }
        // Until here the records exist only in memory. Each kind has its own save call, and a kind
        // left unsaved would be absent from what the loop loads.
        cm.SaveFishData();
        cm.SaveArchitectureData();
        cm.SaveUserData();
        cm.SaveDailyChallengeData();
    }
    for (auto _ : state) {
        // Drops the loaded objects but keeps the stored preferences, so each Init has to read the
        // saved state back.
        engine::SingletonRegistry::ResetAll();
        Run(ConfigManager::Instance().Init());
        benchmark::DoNotOptimize(ClientManager::Instance().Init());
    }
}
BENCHMARK(LoadSavedState);

}  // namespace
