// A feeding of 30 hungry fish, headless: one portion dropped through the fish-event
// director and run frame by frame (1/60 s) until it is eaten up or fades. Reports the
// simulated frames per second of wall time while the school chases and bites.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/TankModels.h"
#include "app/art/GameArt.h"
#include "aquarium/BehaviorManager.h"
#include "aquarium/FishBase.h"
#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/singleton/Singleton.h"
#include "framework/GameController.h"
#include "framework/helpers/HelperTime.h"
#include "framework/PoolManager.h"
#include "framework/ScheduleManager.h"
#include "framework/ui/UIManager.h"

namespace {

// Puts a stocked main scene on a headless application: the constructor builds it and lets it
// settle, Feed runs one portion, and the destructor undoes it. The managers it fills are
// process-wide singletons, so two tanks alive together would share state, and destroying one would
// reset the other's.
struct FeedingTank {
    explicit FeedingTank(int fishCount) {
        engine::Log::SetStderr(false);
        engine::PlayerPrefs::DeleteAll();
        app = std::make_unique<engine::Application>(std::make_unique<engine::HeadlessBackend>());
        engine::AppConfig config;
        config.backend.width = 1080;
        config.backend.height = 1920;
        app->Init(config);
        SolitaireMarlune::art::RegisterGameArt();
        WireTankModels();
        // The load finishes over several frames, so frames are run until it reports completion;
        // everything below starts with the tables in place.
        auto init = ConfigManager::Instance().Init();
        while (!init.IsCompleted()) app->Frame();
        ClientManager& client = ClientManager::Instance();
        client.Init();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0, 0, -10});
        GameController& gc = GameController::Instance();
        gc.mainCamera = cam->AddComponent<engine::Camera>();
        gc.mConfinePos = {3.25f, 5.77f};
        gc.mSceneState = eSceneState::main;
        gc.fishPart = engine::GameObject::Create("FishPart");
        gc.architecturePart = engine::GameObject::Create("ArchitecturePart");
        gc.HungerBarPart = engine::GameObject::Create("HungerBarPart");
        auto* schedule = engine::GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
        schedule->SetStartupSteps({});
        schedule->SetInitedForTest(true);
        (void)PoolManager::Instance().Init();
        UIManager::Instance().onlyHomeUI = true;
        for (int i = 0; i < fishCount; ++i) {
            FishInfo info;
            // Ids cycle through 1 to 34: fish 0 gets 1, fish 29 gets 30, and a 35th fish would get
            // 1 again.
            info.id = i % 34 + 1;
            // Pads the number to two digits: id 7 gives Fish_07, id 12 gives Fish_12.
            info.view = (info.id < 10 ? "Fish_0" : "Fish_") + std::to_string(info.id);
            const std::string uid = std::to_string(1'800'000'000 + i);
            FishData data(uid, info.id, "bench");
            data.eatTime = std::to_string(Helper::GetTimeStamp());
            client.mFishDataDict.Set(uid, data);
            FishBase::CreateInstance(info, data);
        }
        for (int i = 0; i < 60 * 6; ++i) app->Frame();  // the school swims in and wanders
    }
    ~FeedingTank() {
        // The app member outlives this body, so the world is cleared and the singletons are reset
        // while the application still exists.
        engine::World::Get().Clear();
        engine::SingletonRegistry::ResetAll();
        engine::PlayerPrefs::DeleteAll();
    }
    // One feeding: frames until the portion has gone; returns the frames run.
    long Feed() {
        // Bound by reference, so the stored records themselves change and every feeding starts
        // from the same hunger value.
        for (auto& [uid, data] : ClientManager::Instance().mFishDataDict) data.hunger = 0;
        BehaviorManager& director = BehaviorManager::Instance();
        // The portion must be in mFishFoodBases when this returns, because an empty list ends the
        // loop below at zero frames.
        director.SetState(BehaviorManager::State::eatFood, {});
        long frames = 0;
        // The cap of 720 frames, 12 simulated seconds, ends a feeding whose food never goes.
        while (!director.mFishFoodBases.empty() && frames < 60 * 12) {
            app->Frame();
            ++frames;
        }
        return frames;
    }
    std::unique_ptr<engine::Application> app;
};

void BM_Feeding30Fish(benchmark::State& state) {
    FeedingTank tank(30);
    long frames = 0;
    for (auto _ : state) frames += tank.Feed();
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["sim_frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
// Five feedings share one tank, and the frames counter is their sum. The fixed count also spares
// the library's trial runs, each of which would build a new tank.
BENCHMARK(BM_Feeding30Fish)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
