// A tank frame in the window backend at 1080 x 1920: the tank picture under a
// caustic light, first without image effects, then with 30 drag ripples and
// the blur running (the ripples drawn in one pass, the blur at about 512 pixels
// high), then under the home screen's water distortion. The ripples' ages and the
// water's time move each frame, so nothing is reused between frames.
// Compare the two frame times for the cost of the effects. Under
// the offscreen driver this is Mesa's software OpenGL, a floor rather than a target.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <sys/resource.h>

#include <cstdlib>

#include "app/art/EffectArt.h"
#include "app/art/GameArt.h"
#include "effects/AddRipper.h"
#include "effects/DistortPostEffect.h"
#include "effects/PostGaussianBlur.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModel.h"
#include "engine/render/RenderSource.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::RenderList;

// Every thread's CPU seconds (the rasteriser's too).
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

DrawCommand Quad(float x, float y, float w, float h, engine::SpriteRef sprite, Color c = Color::White()) {
    DrawCommand q;
    q.corners[0] = {x, y};
    q.corners[1] = {x + w, y};
    q.corners[2] = {x + w, y + h};
    q.corners[3] = {x, y + h};
    q.sprite = std::move(sprite);
    q.color = c;
    return q;
}

enum class Effects { None, RipplesAndBlur, Water };

void RenderFrames(benchmark::State& state, Effects effects) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SolitaireMarlune::art::RegisterGameArt();
    engine::WindowOptions options;
    options.vsync = false;
    options.drawEveryFrame = true;
    options.windowWidth = 1080;
    options.windowHeight = 1920;
    engine::SdlBackend backend(options);
    if (!backend.Init(engine::BackendConfig{})) {
        state.SkipWithError("no window");
        return;
    }
    RenderList tank;
    tank.scene.push_back(Quad(0, 0, 1080, 1920, {"SceneTexture/scene1", "scene1"}));
    for (int y = 0; y < 1920; y += 540)
        for (int x = 0; x < 1080; x += 540)
            tank.scene.push_back(Quad(static_cast<float>(x), static_cast<float>(y), 540, 540,
                                      SolitaireMarlune::art::CausticFrames()[3], Color(1, 1, 1, 0.55f)));
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->AddComponent<engine::Camera>();
    std::vector<RipperDragPostEffect*> ripples;
    if (effects == Effects::Water) {
        auto* distort = camera->AddComponent<DistortPostEffect>();
        distort->NoiseTexture = SolitaireMarlune::art::MakeNoiseTexture();
    }
    if (effects == Effects::RipplesAndBlur) {
        for (int i = 0; i < AddRipper::kMaxDragRipples; ++i) {
            RipperDragPostEffect* r =
                AddRipper::StartDrag(camera, ripples, "RippleDrag", {100.0f + 28 * i, 500.0f + 30 * i});
            r->Start();
            r->waveStartTime -= 0.02f * static_cast<float>(i);
        }
        camera->AddComponent<PostGaussianBlur>()->BlurSize = 2.55f;
    }
    int frame = 0;
    engine::RenderSource::Set([&](RenderList& out) {
        out = tank;
        engine::RenderList fx;
        engine::RenderModel::Build(fx);
        out.sceneEffects = fx.sceneEffects;
        for (auto& e : out.sceneEffects)
            if (e.name == "Distort") {
                for (auto& [name, value] : e.params)
                    if (name == "_Time") value.x = 0.016f * static_cast<float>(frame);
            } else if (e.name == "Ripples") {
                for (size_t k = 1; k < e.instances.size(); k += 3)
                    e.instances[k].x += 0.001f * static_cast<float>(frame % 600);
            }
    });
    backend.Render();  // paints and uploads the sheets once
    glFinish();
    const double cpu0 = CpuSeconds();
    for (auto _ : state) {
        ++frame;
        backend.Render();
        glFinish();
    }
    // Steadier than the wall-clock figures on a machine busy with other work.
    state.counters["cpu_ms_per_frame"] = frame > 0 ? 1000 * (CpuSeconds() - cpu0) / static_cast<double>(frame) : 0;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frame_ms"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::RenderSource::Set(nullptr);
    engine::World::Get().Clear();
    backend.Shutdown();
}

void BM_TankFrameNoEffects(benchmark::State& state) { RenderFrames(state, Effects::None); }
void BM_TankFrame30DragRipplesAndBlur(benchmark::State& state) { RenderFrames(state, Effects::RipplesAndBlur); }
void BM_TankFrameWaterDistortion(benchmark::State& state) { RenderFrames(state, Effects::Water); }

BENCHMARK(BM_TankFrameNoEffects)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TankFrame30DragRipplesAndBlur)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TankFrameWaterDistortion)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
