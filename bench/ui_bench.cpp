// Interface costs: making a panel from its template, and one frame of an interface
// with 200 active elements (canvas layout and collection, then a hit test).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/template/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphics.h"
#include "app/FirstScene.h"

namespace {

// Sets up a headless application with the interface components registered, then times two separate
// costs on it. One benchmark makes and destroys a panel under a root object; the other builds a
// fixed interface once and repeatedly collects its draw items and hit-tests them. Each benchmark
// owns its App, whose destructor clears the world while the application is still alive.
struct App {
    App() {
        engine::Log::SetStderr(false);
        app = std::make_unique<engine::Application>(std::make_unique<engine::HeadlessBackend>());
        app->Init({});
        RegisterUIComponents();
    }
    ~App() { engine::World::Get().Clear(); }
    std::unique_ptr<engine::Application> app;
};

void BM_InstantiatePanelTemplate(benchmark::State& state) {
    App app;
    engine::GameObject* root = engine::GameObject::Create("Root", nullptr, std::make_unique<engine::RectTransform>());
    engine::Template::Load("UIPrefab/HomeFuncBarUI");  // parsed once, cached
    for (auto _ : state) {
        engine::GameObject* go = engine::Template::Instantiate("UIPrefab/HomeFuncBarUI", root->transform());
        benchmark::DoNotOptimize(go);
        // Destroyed at once so that the root does not gather one more panel with every iteration;
        // this cost is part of the measured time.
        engine::GameObject::DestroyImmediate(go);
    }
}
BENCHMARK(BM_InstantiatePanelTemplate);

void BM_UIFrame200Elements(benchmark::State& state) {
    App app;
    // Two canvases; 10 panels of 19 buttons with a label each on the lower one, 10 images on the upper.
    auto canvas = [](const char* name, int order) {
        engine::GameObject* go = engine::GameObject::Create(name, nullptr, std::make_unique<engine::RectTransform>());
        go->AddComponent<engine::Canvas>()->sortingOrder = order;
        go->AddComponent<engine::CanvasScaler>();
        go->AddComponent<engine::GraphicRaycaster>();
        return go;
    };
    engine::GameObject* low = canvas("Low", 0);
    engine::GameObject* high = canvas("High", 1);
    int elements = 0;
    for (int p = 0; p < 10; ++p) {
        auto* panel = engine::GameObject::Create("Panel", low->transform(), std::make_unique<engine::RectTransform>());
        // The cast holds because Create was handed a RectTransform for this object; the same goes
        // for the casts below.
        static_cast<engine::RectTransform*>(panel->transform())->StretchToParent();
        for (int b = 0; b < 9; ++b) {
            auto* btn =
                engine::GameObject::Create("btn", panel->transform(), std::make_unique<engine::RectTransform>());
            auto* rt = static_cast<engine::RectTransform*>(btn->transform());
            rt->SetSizeDelta({100, 60});
            // Nine columns run from x -450 to 430 and ten rows from y -800 to 640. Steps of 110
            // and 160 exceed the 100 by 60 size, so the buttons do not overlap.
            rt->SetAnchoredPosition({-450.0f + 110 * static_cast<float>(b), -800.0f + 160 * static_cast<float>(p)});
            btn->AddComponent<engine::Image>();
            btn->AddComponent<engine::Button>();
            auto* label =
                engine::GameObject::Create("Text", btn->transform(), std::make_unique<engine::RectTransform>());
            label->AddComponent<engine::Text>()->text = "Label";
            elements += 2;
        }
    }
    // Ten panels of nine buttons, each with a label, make 180 elements, so 20 images go on the
    // upper canvas. The panels themselves are not counted.
    for (int i = 0; i < 200 - elements; ++i) {
        auto* img = engine::GameObject::Create("Img", high->transform(), std::make_unique<engine::RectTransform>());
        static_cast<engine::RectTransform*>(img->transform())->SetAnchoredPosition({static_cast<float>(i) * 5, 900});
        img->AddComponent<engine::Image>();
    }
    std::vector<engine::UIDrawItem> items;
    engine::Vector2 screen{1080, 1920};
    for (auto _ : state) {
        engine::UIGraphics::Collect(items, screen);
        // The hit test works on the items just collected, so it must follow Collect. The point is
        // the middle of the screen.
        benchmark::DoNotOptimize(engine::UIGraphics::HitTest(items, {540, 960}, screen));
    }
    // Reports the draw items of the last Collect, not the `elements` tally kept above.
    state.counters["elements"] = static_cast<double>(items.size());
}
BENCHMARK(BM_UIFrame200Elements);

}  // namespace
