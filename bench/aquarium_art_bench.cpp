// The cost of the aquarium's generated art: one frame of 30 swimming fish, each
// rewriting its bent copy of a generated model (about 1,900 vertices) on the CPU;
// building one model; painting one tank picture (1080 × 1914) and one fish skin.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/art/FishModelArt.h"
#include "app/art/GameArt.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/SpineBend.h"

namespace {

namespace art = SolitaireMarlune::art;

// Fish creation and model lookup happen before the timed loop, so an iteration covers only setting
// two parameters on each fish and calling Refresh.
void BM_BendThirtyFish(benchmark::State& state) {
    engine::Log::SetStderr(false);
    art::RegisterGameArt();
    const auto& views = art::FishModelViews();
    std::vector<engine::SpineBend*> fish;
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* go = engine::GameObject::Create("fish");
        auto* bend = go->AddComponent<engine::SpineBend>();
        // The modulo cycles through the views when there are fewer than 30: with 8 views, fish 8
        // takes view 0 again. The view list must not be empty, or the modulo would divide by zero.
        bend->SetRestFromLibrary(art::FishModelPath(views[i % views.size()]));
        bend->SetParameter("waveAmplitude", 0.075f);
        fish.push_back(bend);
    }
    float phase = 0;
    for (auto _ : state) {
        // The phase moves on with each frame, so Refresh is asked for a new wave position instead
        // of repeating the last one.
        phase += 0.1f;
        for (engine::SpineBend* bend : fish) {
            bend->SetParameter("wavePhase", phase);
            bend->SetParameter("finLeft", phase * 3);
            bend->Refresh();
        }
        benchmark::DoNotOptimize(fish.front()->mesh()->vertices.data());
    }
    // The fish pointers are not used after the world is cleared.
    engine::World::Get().Clear();
}

void BM_BuildOneFishModel(benchmark::State& state) {
    for (auto _ : state) {
        // The model is a local of the loop body, so its destruction is timed along with its
        // construction.
        art::FishModel model = art::BuildFishModel("RareFish_04");
        benchmark::DoNotOptimize(model.mesh->vertices.data());
    }
}

// Shared body of the two painting benchmarks. The art is registered before the loop because
// PaintSheet finds its picture by path; only the painting and the release of its pixels are timed.
void Paint(benchmark::State& state, const std::string& path) {
    engine::Log::SetStderr(false);
    art::RegisterGameArt();
    for (auto _ : state) {
        engine::art::Pixels px = engine::art::ArtLibrary::Get().PaintSheet(path);
        benchmark::DoNotOptimize(px.argb.data());
    }
}
void BM_PaintTankPicture(benchmark::State& state) { Paint(state, "SceneTexture/scene1"); }
void BM_PaintFishSkin(benchmark::State& state) { Paint(state, art::FishSkinSheet("RareFish_07")); }

}  // namespace

BENCHMARK(BM_PaintTankPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintFishSkin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BendThirtyFish)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildOneFishModel)->Unit(benchmark::kMicrosecond);
