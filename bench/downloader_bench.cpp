// One downloader round trip on the loopback host: a request queued on the main thread,
// fetched by the network worker, handed back at the next resume step — a small text
// answer, and a 64 KiB file stored under the MD5 of its address.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/net/Http.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/routine/Scheduler.h"
#include "services/AssetDownloader.h"
#include "tests/support/LoopbackHost.h"

namespace {

void RoundTrip(benchmark::State& state, bool file) {
    engine::Log::SetStderr(false);
    const auto dir = std::filesystem::temp_directory_path() / ("downloader-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Paths::SetDataFolder(dir.string());
    nettest::LoopbackHost host;
    if (!host.Start()) {
        state.SkipWithError("the loopback host did not start");
        return;
    }
    host.Set("/text", {200, R"({"is_hit":0,"is_teu":0})"});
    host.Set("/file", {200, std::string(64 * 1024, 'f')});
    auto& d = QuorlySDK::AssetDownloader::Instance();
    const std::string url = host.Url(file ? "/file" : "/text");
    for (auto _ : state) {
        bool done = false;
        auto cb = [&done](const std::string& v) {
            benchmark::DoNotOptimize(v.data());
            done = true;
        };
        if (file) d.DownloadFile(url, 0, 0, cb);
        else d.DownloadContent(url, 0, 0, cb);
        for (int i = 0; i < 100 && !done; ++i) {
            engine::Http::WaitIdle();
            engine::Scheduler::ResumeUpdate();
        }
        if (!done) state.SkipWithError("no answer");
    }
    host.Stop();
    engine::Http::WaitIdle();
    std::filesystem::remove_all(dir);
    engine::Paths::SetDataFolder("");
}

void BM_DownloadText(benchmark::State& state) { RoundTrip(state, false); }
void BM_DownloadFile64K(benchmark::State& state) { RoundTrip(state, true); }

}  // namespace

BENCHMARK(BM_DownloadText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DownloadFile64K)->Unit(benchmark::kMicrosecond);
