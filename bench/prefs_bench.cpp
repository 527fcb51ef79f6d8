// Cost of the preferences store's hot paths: the per-frame write of a ~2 KB record and
// a save of a few changed keys to a file.
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

using engine::PlayerPrefs;

std::string Record(int variant) {
    std::string text = "{\"coins\":" + std::to_string(variant) + ",\"fish\":[";
    while (text.size() < 2048) text += "{\"id\":12,\"hunger\":0.5},";
    return text;
}

void BM_SetString2KB(benchmark::State& state) {
    PlayerPrefs::Close();
    const std::string records[2] = {Record(1), Record(2)};
    int i = 0;
    for (auto _ : state) {
        PlayerPrefs::SetString("UserData", records[i ^= 1]);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 2048);
    PlayerPrefs::Close();
}
BENCHMARK(BM_SetString2KB);

void BM_SaveFewChangedKeys(benchmark::State& state) {
    engine::Log::SetStderr(false);
    const auto dir = std::filesystem::temp_directory_path() / ("prefs-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    PlayerPrefs::Open((dir / "prefs.db").string());
    for (int k = 0; k < 200; ++k) PlayerPrefs::SetString("key" + std::to_string(k), Record(k));
    PlayerPrefs::Save();
    int generation = 0;
    for (auto _ : state) {
        ++generation;
        PlayerPrefs::SetString("UserData", Record(generation));
        PlayerPrefs::SetInt("coins", generation);
        PlayerPrefs::SetFloat("volume", static_cast<float>(generation));
        if (!PlayerPrefs::Save()) state.SkipWithError("save failed");
    }
    PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveFewChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
