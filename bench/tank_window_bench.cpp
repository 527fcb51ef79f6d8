// A window frame of the tank with 30 fish at the 1080 × 1920 design size: the tank
// picture, the background school and 30 generated fish bending with their swimming
// clip, each frame's logic (the fish's ticks, the clips, the bends) and its drawing.
// Under the offscreen driver this is Mesa's software OpenGL, a floor rather than a target.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "app/FirstScene.h"
#include "app/TankModels.h"
#include "app/art/GameArt.h"
#include "aquarium/FishBase.h"
#include "aquarium/LoadSceneTexture.h"
#include "data/tables/ConfigManager.h"
#include "engine/art/ArtLibrary.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/fx/ClipPlayer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModel.h"
#include "engine/render/RenderSource.h"
#include "engine/render/SpineBend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Scheduler.h"
#include "engine/singleton/Singleton.h"
#include "engine/template/Template.h"
#include "engine/time/Time.h"
#include "framework/GameController.h"
#include "framework/ScheduleManager.h"

namespace {

void BM_TankWindowFrame30Fish(benchmark::State& state) {
    engine::Log::SetStderr(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions options;
    options.vsync = false;
    options.drawEveryFrame = true;
    options.windowWidth = 1080;
    options.windowHeight = 1920;
    engine::SdlBackend backend(options);
    engine::BackendConfig config;
    config.width = 1080;
    config.height = 1920;
    if (!backend.Init(config)) {
        state.SkipWithError("no window");
        return;
    }
    SolitaireMarlune::art::RegisterGameArt();
    engine::art::ArtLibrary::InstallSpriteProvider();
    WireTankModels();
    auto init = ConfigManager::Instance().Init();
    while (!init.IsCompleted()) {
        engine::Time::BeginFrame(1.0f / 60);
        engine::Scheduler::ResumeUpdate();
    }
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetPixelSize({1080, 1920});
    GameController& gc = GameController::Instance();
    gc.mainCamera = camera;
    gc.mConfinePos = {3.25f, 5.77f};
    gc.mSceneState = eSceneState::main;
    gc.fishPart = engine::GameObject::Create("FishPart");
    gc.HungerBarPart = engine::GameObject::Create("HungerBarPart");
    engine::GameObject* plane = engine::GameObject::Create("Plane");
    plane->transform()->SetLocalPosition({0, 0, kTankBackDepth});
    auto* picture = plane->AddComponent<engine::SpriteRenderer>();
    picture->sprite = {"SceneTexture/scene1", "scene1"};
    picture->size = {11.2f, 19.8f};
    engine::Template::Instantiate("Effects/eff_prefab/effects_bgfishsd_1");
    auto* schedule = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
    schedule->SetStartupSteps({});
    schedule->SetInitedForTest(true);
    for (int i = 0; i < 30; ++i) {
        FishInfo info;
        info.id = i % 34 + 1;
        info.view = (info.id < 10 ? "Fish_0" : "Fish_") + std::to_string(info.id);
        FishBase::CreateInstance(info, FishData(std::to_string(1'800'000'000 + i), info.id, "bench"));
    }
    auto step = [&] {
        engine::Time::BeginFrame(1.0f / 60);
        schedule->Step(1.0f / 60);
        engine::ParticleSystem::AdvanceAll(1.0f / 60, 1.0f / 60);
        for (const auto& [uid, fish] : *FishBase::fishDict) {
            engine::GameObject* model = fish->visualGo();
            if (auto* clips = model->GetComponent<engine::ClipPlayer>()) clips->Advance(1.0f / 60);
            if (auto* bend = model->GetComponent<engine::SpineBend>()) bend->Refresh();
        }
    };
    for (int i = 0; i < 240; ++i) step();  // the school swims in
    engine::RenderSource::Set([](engine::RenderList& list) { engine::RenderModel::Build(list); });
    backend.Render();  // uploads the meshes and sheets once
    glFinish();
    for (auto _ : state) {
        step();
        backend.Render();
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = backend.renderer().drawCalls();
    engine::RenderSource::Set(nullptr);
    engine::World::Get().Clear();
    engine::SingletonRegistry::ResetAll();
    backend.Shutdown();
}
BENCHMARK(BM_TankWindowFrame30Fish)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
