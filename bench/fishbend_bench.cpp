// The cost of bending the fish on the CPU: one frame of 30 swimming fish, each
// rewriting its copy of a generated model (about 1,900 vertices), and building
// one model.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/art/FishModelArt.h"
#include "app/art/GameArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/SpineBend.h"

namespace {

namespace art = SolitaireMarlune::art;

// Creates the 30 fish before the timed loop, so only setting the parameters and refreshing the
// meshes is measured.
void BM_BendThirtyFish(benchmark::State& state) {
    engine::Log::SetStderr(false);
    art::RegisterGameArt();
    const auto& views = art::FishModelViews();
    std::vector<engine::SpineBend*> fish;
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* go = engine::GameObject::Create("fish");
        auto* bend = go->AddComponent<engine::SpineBend>();
        // Wraps round when there are fewer views than fish: with 12 views, fish 12 takes view 0
        // again. The list must not be empty, or the modulus divides by zero.
        bend->SetRestFromLibrary(art::FishModelPath(views[i % views.size()]));
        bend->SetParameter("waveAmplitude", 0.075f);
        fish.push_back(bend);
    }
    float phase = 0;
    for (auto _ : state) {
        // The phase moves every frame, so each Refresh works from new values; the fin runs three
        // times as fast, 0.3 when the phase is 0.1.
        phase += 0.1f;
        for (engine::SpineBend* bend : fish) {
            bend->SetParameter("wavePhase", phase);
            bend->SetParameter("finLeft", phase * 3);
            bend->Refresh();
        }
        benchmark::DoNotOptimize(fish.front()->mesh()->vertices.data());
    }
    engine::World::Get().Clear();
}

// The model is a local of the loop body, so the time covers freeing it as well as building it.
void BM_BuildOneFishModel(benchmark::State& state) {
    for (auto _ : state) {
        art::FishModel model = art::BuildFishModel("RareFish_04");
        benchmark::DoNotOptimize(model.mesh->vertices.data());
    }
}

}  // namespace

BENCHMARK(BM_BendThirtyFish)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildOneFishModel)->Unit(benchmark::kMicrosecond);
