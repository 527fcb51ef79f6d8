// Start-up cost of the generated art: painting the card sheet of one theme (the
// 52 faces and three backs the table loads first) and the table's game sheet.
#include <benchmark/benchmark.h>

#include "app/art/GameArt.h"
#include "engine/art/ArtLibrary.h"
#include "engine/platform/Log.h"

namespace {

void PaintSheet(benchmark::State& state, const char* path) {
    engine::Log::SetStderr(false);
    SolitaireMarlune::art::RegisterGameArt();
    auto& art = engine::art::ArtLibrary::Get();
    for (auto _ : state) {
        engine::art::Pixels px = art.PaintSheet(path);
        benchmark::DoNotOptimize(px.argb.data());
        state.counters["MiB"] = static_cast<double>(px.argb.size()) * 4 / (1024.0 * 1024.0);
    }
}

void BM_PaintCardSheet(benchmark::State& state) { PaintSheet(state, "UI_New/Card_01"); }
void BM_PaintGameSheet(benchmark::State& state) { PaintSheet(state, "UI_New/Game"); }

}  // namespace

BENCHMARK(BM_PaintCardSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintGameSheet)->Unit(benchmark::kMillisecond);
