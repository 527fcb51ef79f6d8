// A window frame of the tank with 30 fish at the 1080 × 1920 design size: the tank
// picture, the background school and 30 generated fish bending with their swimming
// clip, each frame's logic (the fish's ticks, the clips, the bends) and its drawing.
// Then the idle table over that tank as the window's own loop runs it: its CPU
// share and frame rates (with the tank's life, and with nothing moving).
// Under the offscreen driver this is Mesa's software OpenGL, a floor rather than a target.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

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

// The tank of the benchmarks: the picture, the background school (with `life`)
// and `fish` generated fish, swum in for 4 s. Null when no window opens.
struct TankScene {
    std::unique_ptr<engine::SdlBackend> backend;
    ScheduleManager* schedule = nullptr;

    bool Open(const engine::WindowOptions& options, int fish, bool life) {
        engine::Log::SetStderr(false);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        backend = std::make_unique<engine::SdlBackend>(options);
        engine::BackendConfig config;
        config.width = 1080;
        config.height = 1920;
        if (!backend->Init(config)) return false;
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
        if (life) engine::Template::Instantiate("Effects/eff_prefab/effects_bgfishsd_1");
        schedule = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
        schedule->SetStartupSteps({});
        schedule->SetInitedForTest(true);
        for (int i = 0; i < fish; ++i) {
            FishInfo info;
            info.id = i % 34 + 1;
            info.view = (info.id < 10 ? "Fish_0" : "Fish_") + std::to_string(info.id);
            FishBase::CreateInstance(info, FishData(std::to_string(1'800'000'000 + i), info.id, "bench"));
        }
        for (int i = 0; i < 240; ++i) Step(1.0f / 60);  // the school swims in
        return true;
    }
    void Step(float dt) const {
        engine::Time::BeginFrame(dt);
        schedule->Step(dt);
        engine::ParticleSystem::AdvanceAll(dt, dt);
        if (!FishBase::fishDict) return;  // none made yet in this run (a tank without fish)
        for (const auto& [uid, fish] : *FishBase::fishDict) {
            engine::GameObject* model = fish->visualGo();
            if (auto* clips = model->GetComponent<engine::ClipPlayer>()) clips->Advance(dt);
            if (auto* bend = model->GetComponent<engine::SpineBend>()) bend->Refresh();
        }
    }
    void Close() {
        engine::RenderSource::Set(nullptr);
        engine::World::Get().Clear();
        engine::SingletonRegistry::ResetAll();
        if (backend) backend->Shutdown();
    }
};

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);  // every thread of the process (the driver's too)
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// The window's memory: what the renderer asked the driver for (textures and
// buffers, counted by the renderer), the heap in use (malloc's own count, which
// holds those textures too where the driver keeps them in process memory, as the
// software rasteriser does), and the rest of the resident memory (the driver's
// code, its compiled shaders, stacks and mappings of its own).
void MemoryCounters(benchmark::State& state, const engine::gl::Renderer& renderer) {
    constexpr double kMiB = 1024.0 * 1024.0;
    const engine::gl::Renderer::MemoryUse use = renderer.memoryUse();
    const struct mallinfo2 heap = mallinfo2();
    const double heapBytes = static_cast<double>(heap.uordblks + heap.hblkhd);
    long pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    const double resident = static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE));
    const double own = std::max(heapBytes, static_cast<double>(use.textureBytes + use.bufferBytes));
    state.counters["texture_mib"] = static_cast<double>(use.textureBytes) / kMiB;
    state.counters["buffer_mib"] = static_cast<double>(use.bufferBytes) / kMiB;
    state.counters["heap_mib"] = heapBytes / kMiB;
    state.counters["driver_mib"] = std::max(0.0, resident - own) / kMiB;
    state.counters["resident_mib"] = resident / kMiB;
}

// The value below which the share `q` of the samples lie (nearest rank).
double Percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto k = static_cast<size_t>(std::ceil(q * static_cast<double>(values.size()))) - 1;
    return values[std::min(k, values.size() - 1)];
}

void BM_TankWindowFrame30Fish(benchmark::State& state) {
    engine::WindowOptions options;
    options.vsync = false;
    options.drawEveryFrame = true;
    options.windowWidth = 1080;
    options.windowHeight = 1920;
    TankScene tank;
    if (!tank.Open(options, 30, true)) {
        state.SkipWithError("no window");
        tank.Close();
        return;
    }
    engine::RenderSource::Set([](engine::RenderList& list) { engine::RenderModel::Build(list); });
    tank.backend->Render();  // uploads the meshes and sheets once
    glFinish();
    std::vector<double> frameMs;
    const double cpu0 = CpuSeconds();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        tank.Step(1.0f / 60);
        tank.backend->Render();
        glFinish();
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    const double cpuMs = 1000 * (CpuSeconds() - cpu0);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["p99_ms"] = Percentile(frameMs, 0.99);
    // Every thread's CPU time (the rasteriser's too) a frame: steadier than the
    // wall-clock figures on a machine busy with other work.
    state.counters["cpu_ms_per_frame"] = frameMs.empty() ? 0 : cpuMs / static_cast<double>(frameMs.size());
    state.counters["draw_calls"] = tank.backend->renderer().drawCalls();
    MemoryCounters(state, tank.backend->renderer());
    tank.Close();
}

// An untouched card table over the live tank, as the window's own loop runs it
// (paced by the backend, frames equal to the last skipped, the calm rate once no
// input came for a while): the CPU share of the whole process over 2 s of wall
// time, and the frames run and drawn a second. Range 0: the background school
// swims (as behind the table); 1: nothing in the tank moves.
void BM_IdleTableOverTank(benchmark::State& state) {
    const bool moving = state.range(0) == 0;
    engine::WindowOptions options;
    options.vsync = false;
    options.windowWidth = 1080;
    options.windowHeight = 1920;
    options.calmAfterSeconds = 0.5f;  // the game waits 2 s; the figures are the same after any wait
    TankScene tank;
    if (!tank.Open(options, 0, moving)) {
        state.SkipWithError("no window");
        tank.Close();
        return;
    }
    // The table's interface: the see-through felt and two rows of cards.
    engine::RenderSource::Set([](engine::RenderList& list) {
        engine::RenderModel::Build(list);
        auto quad = [&](float x, float y, float w, float h, engine::SpriteRef sprite, engine::Color c) {
            engine::DrawCommand q;
            q.corners[0] = {x, y};
            q.corners[1] = {x + w, y};
            q.corners[2] = {x + w, y + h};
            q.corners[3] = {x, y + h};
            q.sprite = std::move(sprite);
            q.color = c;
            list.ui.push_back(q);
        };
        quad(0, 0, 1080, 1920, {"UI_New/Game", "table_felt"}, {1, 1, 1, 0.45f});
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 7; ++i)
                quad(20.0f + 150 * static_cast<float>(i), 1300.0f - 500 * static_cast<float>(row), 140, 200, {},
                     {0.97f, 0.97f, 0.95f, 1});
    });
    constexpr double kSeconds = 2;
    for (auto _ : state) {
        // The calm rate sets in once the window has been quiet for its wait.
        const auto quietEnd = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(static_cast<int>(options.calmAfterSeconds * 1000) + 300);
        std::vector<engine::InputEvent> events;
        auto frame = [&] {
            tank.Step(tank.backend->BeginFrame());
            events.clear();
            tank.backend->PollEvents(events);
            tank.backend->Render();
        };
        while (std::chrono::steady_clock::now() < quietEnd) frame();
        const long drawn0 = tank.backend->framesDrawn();
        const double cpu0 = CpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        long frames = 0;
        double wall = 0;
        for (; wall < kSeconds; ++frames) {
            frame();
            wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
        state.counters["cpu_percent_of_a_core"] = 100 * (CpuSeconds() - cpu0) / wall;
        state.counters["frames_per_s"] = static_cast<double>(frames) / wall;
        state.counters["drawn_per_s"] = static_cast<double>(tank.backend->framesDrawn() - drawn0) / wall;
        state.counters["calm"] = tank.backend->calm() ? 1 : 0;
        MemoryCounters(state, tank.backend->renderer());
    }
    tank.Close();
}

BENCHMARK(BM_TankWindowFrame30Fish)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IdleTableOverTank)
    ->ArgName("still")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
