// What an analytics call costs the frame that makes it: a main-service event through the
// sender (common properties, log lines, a JSON line queued for its file), and the flush
// at the next frame's update that writes a frame's worth of queued lines (one open and
// one write per file).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "data/records/ClientManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/routine/Scheduler.h"
#include "services/AnalyticsService.h"
#include "services/TAEvent.h"

namespace {

struct Folder {
    Folder() {
        engine::Log::SetStderr(false);
        engine::Log::SetFilter(engine::LogLevel::Error);  // as the game runs after start-up
        dir = std::filesystem::temp_directory_path() / ("analytics-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::Paths::SetDataFolder(dir.string());
        EventLog::enabled = true;
        ClientManager::Instance().Init();
    }
    ~Folder() {
        EventLog::enabled = false;
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

const QuorlyGame::TAEvent::Props kProps = {{"change_num", 120}, {"change_type", "win"}};

// One event sent; its line waits for the frame's flush.
void BM_SendEventQueued(benchmark::State& state) {
    Folder folder;
    EventLog& log = AnalyticsService::Instance().Files().Log(AnalyticsChannel::Main);
    int n = 0;
    for (auto _ : state) {
        QuorlyGame::TAEvent::SendEvent("coin_get", kProps);
        if (++n == 8) {  // a busy frame's worth, flushed outside the measured time
            state.PauseTiming();
            log.Flush();
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_SendEventQueued);

// The flush of a busy frame: eight main-service lines written to the file.
void BM_FlushEightLines(benchmark::State& state) {
    Folder folder;
    EventLog& log = AnalyticsService::Instance().Files().Log(AnalyticsChannel::Main);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 8; ++i) QuorlyGame::TAEvent::SendEvent("coin_get", kProps);
        state.ResumeTiming();
        log.Flush();
    }
}
BENCHMARK(BM_FlushEightLines);

}  // namespace
