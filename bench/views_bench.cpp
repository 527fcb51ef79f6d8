// The view cache and the scroll lists: a view of a template made and handed back
// (the cache's reuse path), and a list of 1,000 items scrolled for 600 frames,
// where only the items near the viewport are looked at each frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/singleton/Singleton.h"
#include "framework/ViewManager.h"
#include "tests/framework/uilib/ScrollListsTest.h"

namespace {

struct App {
    App() {
        engine::Log::SetStderr(false);
        app = std::make_unique<engine::Application>(std::make_unique<engine::HeadlessBackend>());
        app->Init({});
    }
    ~App() {
        engine::World::Get().Clear();
        engine::SingletonRegistry::ResetAll();
        engine::Resources::ClearOverrides();
    }
    std::unique_ptr<engine::Application> app;
};

void BM_ViewCreateRelease(benchmark::State& state) {
    App app;
    engine::Resources::SetOverride("Effects/BenchSpark",
                                   R"({"name": "Spark", "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
    ViewManager& vm = ViewManager::Instance();
    vm.Init();
    for (auto _ : state) {
        ViewNormal* v = vm.CreateView("Effects/BenchSpark");
        benchmark::DoNotOptimize(v);
        v->Release();
    }
    state.counters["cached"] = static_cast<double>(vm.CachedCount("Effects/BenchSpark"));
}
BENCHMARK(BM_ViewCreateRelease);

// The first request of a path (template instantiated) against a reuse.
void BM_ViewCreateNew(benchmark::State& state) {
    App app;
    engine::Resources::SetOverride("Effects/BenchSpark",
                                   R"({"name": "Spark", "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
    ViewManager& vm = ViewManager::Instance();
    vm.Init();
    for (auto _ : state) {
        ViewNormal* v = vm.CreateView("Effects/BenchSpark");
        benchmark::DoNotOptimize(v);
        v->DestroyView();
        app.app->Frame();  // the destroyed objects go at the end of the frame
    }
}
BENCHMARK(BM_ViewCreateNew);

void BM_ScrollList1000For600Frames(benchmark::State& state) {
    App app;
    engine::GameObject* canvas = uitest::MakeCanvas();
    uitest::VerticalList list(canvas->transform(), 1000);
    app.app->Frame();
    list.list->DoSetItemsVisible();
    std::size_t touched = 0;
    for (auto _ : state) {
        const std::size_t before = list.list->window().touched;
        for (int f = 0; f < 600; ++f) {
            // Down the whole list and back, a little every frame.
            const float t = static_cast<float>(f) / 599.0f;
            list.scroll->SetVerticalNormalizedPosition(1 - (t < 0.5f ? 2 * t : 2 - 2 * t));
            app.app->Frame();
        }
        touched += list.list->window().touched - before;
    }
    state.counters["itemsTouchedPerFrame"] =
        static_cast<double>(touched) / (600.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ScrollList1000For600Frames)->Unit(benchmark::kMillisecond);

}  // namespace
