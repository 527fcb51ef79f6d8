// A frame of the tank with 30 fish: headless, the logic only. At home: each fish's tick
// with its swimming rules (targets, tank test, clamps), its three obstacle rays among
// the school and two decorations, the swimming clip bending its body, the shadow and
// bubble placement, and the area balancing. In a deal: the crossings behind the cards.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/FirstScene.h"
#include "app/TankModels.h"
#include "app/art/GameArt.h"
#include "aquarium/FishBase.h"
#include "aquarium/FishMoveRuleManager.h"
#include "data/LayerDefine.h"
#include "engine/physics/BoxCollider.h"
#include "data/tables/ConfigManager.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/routine/Scheduler.h"
#include "engine/singleton/Singleton.h"
#include "engine/time/Time.h"
#include "framework/GameController.h"
#include "framework/ScheduleManager.h"

namespace {

// Builds a headless application holding a school of fish and times single calls of
// Application::Frame on it. The constructor does the untimed work in order: the app, the art and
// models, the config tables, the camera and controller fields, then the fish, the decorations and
// the area rule. Deal switches that ready tank to the game state and runs it on before the second
// benchmark enters its loop. Much of the state lives in the world and in singletons rather than in
// TankApp, so the destructor empties both before another tank is made.
struct TankApp {
    explicit TankApp(int fishCount) {
        engine::Log::SetStderr(false);
        app = std::make_unique<engine::Application>(std::make_unique<engine::HeadlessBackend>());
        engine::AppConfig config;
        config.backend.width = 1080;
        config.backend.height = 1920;
        app->Init(config);
        SolitaireMarlune::art::RegisterGameArt();
        WireTankModels();
        // Init is polled while frames run to move it on, so the app must be initialised first and
        // the fish wait until the tables are complete.
        auto init = ConfigManager::Instance().Init();
        while (!init.IsCompleted()) app->Frame();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0, 0, -10});
        GameController& gc = GameController::Instance();
        gc.mainCamera = cam->AddComponent<engine::Camera>();
        gc.mConfinePos = {3.25f, 5.77f};
        gc.mSceneState = eSceneState::main;
        // Set before the decorations, which are parented to fishPart below.
        gc.fishPart = engine::GameObject::Create("FishPart");
        gc.HungerBarPart = engine::GameObject::Create("HungerBarPart");
        auto* schedule = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
        schedule->SetStartupSteps({});
        schedule->SetInitedForTest(true);
        for (int i = 0; i < fishCount; ++i) {
            FishInfo info;
            // Ids run from 1 to 34 and then wrap, so 30 fish get 30 different ones. The view name
            // pads to two digits: id 9 gives Fish_09, id 10 gives Fish_10.
            info.id = i % 34 + 1;
            info.view = (info.id < 10 ? "Fish_0" : "Fish_") + std::to_string(info.id);
            FishBase::CreateInstance(info, FishData(std::to_string(1'800'000'000 + i), info.id, "bench"));
        }
        for (engine::Vector3 at : {engine::Vector3{-1.5f, -2.5f, -1}, engine::Vector3{2, -2, 2}}) {
            engine::GameObject* deco = engine::GameObject::Create("Deco", gc.fishPart->transform());
            engine::GameObject* holder = engine::GameObject::Create("holder", deco->transform());
            engine::GameObject* box = engine::GameObject::Create("box", holder->transform());
            box->transform()->SetPosition(at);
            box->SetLayer(Define::Get().ArchitectureLayer);
            box->AddComponent<engine::BoxCollider>()->size = {1.2f, 1.2f, 1.2f};
        }
        FishMoveRuleManager::Instance().Init();
        schedule->On(2, ScheduleUpdateHandler::Of(&FishMoveRuleManager::Instance(), &FishMoveRuleManager::CheckArea),
                     2147483647);
        for (int i = 0; i < 120; ++i) app->Frame();  // the school swims in
    }
    // The cards are dealt: the fish leave and cross behind them.
    void Deal() {
        GameController::Instance().mSceneState = eSceneState::game;
        // fishDict stays null until a fish is made, so Deal needs a tank built with at least one;
        // its caller passes 30.
        for (auto& [uid, fish] : *FishBase::fishDict) fish->SetState(eFishState::exit);
        FishMoveRuleManager::Instance().StartGamingMove();
        // These 1800 frames run before the benchmark loop starts, so they are not in the measured
        // time.
        for (int i = 0; i < 60 * 30; ++i) app->Frame();
    }
    ~TankApp() {
        // The member `app` is destroyed only after this body, so the objects and singletons go
        // while the application still exists.
        engine::World::Get().Clear();
        engine::SingletonRegistry::ResetAll();
    }
    std::unique_ptr<engine::Application> app;
};

void BM_TankFrame30FishHeadless(benchmark::State& state) {
    TankApp tank(30);
    for (auto _ : state) tank.app->Frame();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TankFrame30FishHeadless)->Unit(benchmark::kMicrosecond);

void BM_TankFrame30FishInADealHeadless(benchmark::State& state) {
    TankApp tank(30);
    tank.Deal();
    for (auto _ : state) tank.app->Frame();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TankFrame30FishInADealHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
