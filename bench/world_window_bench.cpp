// The world layer: building it for 30 meshes of about 2,000 triangles each (the
// tank with 30 fish, headless: what every frame pays), and a window frame at the
// 1080 × 1920 design size drawing them lit against the depth buffer, each
// turning a little every frame. Under the offscreen driver this is Mesa's
// software OpenGL, a floor rather than a target.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModel.h"
#include "engine/render/RenderSource.h"
#include "engine/render/WorldRenderModel.h"

namespace {

using namespace engine;

// A sphere of `segments` around and `rings` from pole to pole: 2 × segments × (rings − 1) triangles.
std::shared_ptr<Mesh> Sphere(int segments, int rings, Color color) {
    auto m = std::make_shared<Mesh>();
    m->name = "Bench/Sphere";
    for (int r = 0; r <= rings; ++r) {
        float v = static_cast<float>(r) / rings, theta = v * kPi;
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / segments, phi = u * 2 * kPi;
            Vector3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            m->vertices.push_back({n * 0.5f, n, {u, 1 - v}, color});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            std::uint32_t a = r * row + s, b = a + row;
            if (r != 0) m->indices.insert(m->indices.end(), {a, a + 1, b});
            if (r != rings - 1) m->indices.insert(m->indices.end(), {a + 1, b + 1, b});
        }
    }
    return m;
}

// The tank camera and 30 spheres spread over the view; returns their transforms.
std::vector<Transform*> Tank() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->fieldOfView = 44;
    cam->SetPixelSize({1080, 1920});
    std::vector<Transform*> fish;
    for (int i = 0; i < 30; ++i) {
        GameObject* go = GameObject::Create("Fish" + std::to_string(i));
        const int column = i % 5, row = i / 5;  // six rows of five
        go->transform()->SetPosition(
            {(column - 2) * 0.9f, (static_cast<float>(row) - 2.5f) * 1.2f, static_cast<float>(i % 3)});
        go->transform()->SetLocalScale({1.4f, 0.8f, 0.8f});
        go->AddComponent<MeshFilter>()->mesh = Sphere(32, 32, {1, 0.6f + (i % 4) * 0.1f, 0.3f, 1});
        go->AddComponent<MeshRenderer>()->material()->SetColor({0.9f, 0.8f, 1, 1});
        fish.push_back(go->transform());
    }
    return fish;
}

void Turn(std::vector<Transform*>& fish, int frame) {
    for (std::size_t i = 0; i < fish.size(); ++i)
        fish[i]->SetLocalEulerAngles({0, static_cast<float>((frame * 3 + static_cast<int>(i) * 12) % 360), 0});
}

void BM_WorldLayerBuild30Meshes(benchmark::State& state) {
    std::vector<Transform*> fish = Tank();
    WorldLayer layer;
    int frame = 0;
    for (auto _ : state) {
        Turn(fish, ++frame);
        WorldRenderModel::Build(layer);
        benchmark::DoNotOptimize(layer.draws.data());
    }
    state.counters["draws"] = static_cast<double>(layer.draws.size());
    World::Get().Clear();
}

void BM_WindowFrame30Meshes(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions options;
    options.vsync = false;
    options.drawEveryFrame = true;
    options.windowWidth = 1080;
    options.windowHeight = 1920;
    SdlBackend backend(options);
    if (!backend.Init(BackendConfig{})) {
        state.SkipWithError("no window");
        return;
    }
    std::vector<Transform*> fish = Tank();
    RenderSource::Set([](RenderList& list) { RenderModel::Build(list); });
    backend.Render();  // uploads the meshes once
    glFinish();
    int frame = 0;
    for (auto _ : state) {
        Turn(fish, ++frame);
        backend.Render();
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = backend.renderer().drawCalls();
    const std::size_t triangles = 30 * (Sphere(32, 32, {})->indices.size() / 3);
    state.counters["triangles"] = static_cast<double>(triangles);
    RenderSource::Set(nullptr);
    World::Get().Clear();
    backend.Shutdown();
}

BENCHMARK(BM_WorldLayerBuild30Meshes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowFrame30Meshes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
