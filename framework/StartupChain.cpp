// The start-up chain of ScheduleManager and its per-frame step: both reach
// managers of every subsystem, so they live apart from the timer code.
#include <chrono>
#include <cstdint>
#include <exception>
#include <fstream>

#include <unistd.h>

#include "aquarium/BehaviorManager.h"
#include "aquarium/LoadSceneTexture.h"
#include "collection/FishBoxMananger.h"
#include "collection/UnlockFishMananger.h"
#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/DataManager.h"
#include "devtools/GMTool.h"
#include "effects/CoinBar.h"
#include "effects/CurveController.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/time/CalendarClock.h"
#include "events/ActivityManager.h"
#include "events/DataOrder.h"
#include "events/IAPManager.h"
#include "framework/GameController.h"
#include "framework/PoolManager.h"
#include "framework/ScheduleManager.h"
#include "framework/ViewManager.h"
#include "framework/ui/UIManager.h"
#include "screens/GuideController.h"
#include "screens/GuideManager.h"
#include "services/AnalyticsService.h"
#include "services/DynamicProp.h"
#include "services/FirebaseManager.h"

using engine::Task;

namespace {

// Wraps a step that reports nothing: it always succeeds (unless it throws).
StartupStep Do(std::string name, std::function<void()> fn) {
    return {std::move(name), [fn = std::move(fn)]() -> Task<bool> {
                fn();
                co_return true;
            }};
}

StartupStep Await(std::string name, std::function<Task<bool>()> fn) { return {std::move(name), std::move(fn)}; }

}  // namespace

std::vector<StartupStep> ScheduleManager::DefaultStartupSteps() {
    std::vector<StartupStep> steps;
    steps.push_back(Do("RegisterLowMemoryHandler", [] {
        ScheduleManager* self = ScheduleManager::Instance();
        if (self && !self->mLowMemoryHandlerId) {
            self->mLowMemoryHandlerId = engine::Application::AddLowMemoryHandler([self] { self->OnLowMemory(); });
        }
    }));
    steps.push_back(Do("IAPManager.Init", [] { QuorlyGame::IAPManager::Instance().Init(); }));
    steps.push_back(Do("DataOrder.Init", [] { DataOrder::Instance().Init(); }));
    steps.push_back(Do("LoadingUIInit", [] { engine::Messenger::Broadcast("LoadingUIInit"); }));
    steps.push_back(Await("ConfigManager.Init", [] { return ConfigManager::Instance().Init(); }));
    steps.push_back({"ClientManager.Init", []() -> Task<bool> { co_return ClientManager::Instance().Init(); }});
    steps.push_back(Do("DynamicProp", [] {
        AnalyticsService::Instance().SetDynamicSuperPropertiesProvider(std::make_shared<DynamicProp>());
    }));
    steps.push_back(Do("FirebaseManager.Init", [] { FirebaseManager::Instance().Init(); }));
    steps.push_back({"FirebaseManager.HaveGetData", []() -> Task<bool> {
                         engine::Log::Info("Waiting for remote configuration values");
                         while (!FirebaseManager::Instance().HaveGetData) co_await engine::Wait::Seconds(0.1);
                         engine::Log::Info("Remote configuration values ready");
                         co_return true;
                     }});
    steps.push_back({"DataManager.Init", []() -> Task<bool> {
                         DataManager::SetShownCoins = [](int coins) { CoinBar::coinNum = coins; };
                         const bool ok = co_await DataManager::Instance().Init();
                         if (ok) ClientManager::Instance().SetAsideUnknownFishAndArchitecture();
                         co_return ok;
                     }});
    steps.push_back(Await("ActivityManager.InitActivities", [] { return ActivityManager::Instance().InitActivities(); }));
    steps.push_back(Await("ViewManager.Init", [] { return ViewManager::Instance().Init(); }));
    steps.push_back(Await("GameController.Init", [] { return GameController::Instance().Init(); }));
    steps.push_back(Await("LoadSceneTexture.Init", [] { return LoadSceneTexture::Instance().Init(); }));
    steps.push_back(Await("GuideManager.Init", [] { return GuideManager::Instance().Init(); }));
    steps.push_back(Do("GuideController.Init", [] { GuideController::Instance().Init(); }));
    steps.push_back(Do("FishBoxMananger.Init", [] { FishBoxMananger::Instance().Init(); }));
    steps.push_back(Do("UnlockFishMananger.Init", [] { UnlockFishMananger::Instance().Init(); }));
    steps.push_back(Await("UIManager.Init", [] { return UIManager::Instance().Init(); }));
    steps.push_back(Await("PoolManager.Init", [] { return PoolManager::Instance().Init(); }));
    steps.push_back({"BehaviorManager.Init", []() -> Task<bool> { co_return BehaviorManager::Instance().Init(); }});
    steps.push_back(Await("GMTool.Init", [] { return GMTool::Instance().Init(); }));
    steps.push_back(Do("LoadingUILoad", [] { engine::Messenger::Broadcast("LoadingUILoad"); }));
    steps.push_back(Do("ClientManager.RefreshLoginData", [] { ClientManager::Instance().RefreshLoginData(); }));
    steps.push_back(Do("Inited", [] {
        if (ScheduleManager* self = ScheduleManager::Instance()) self->mInited = true;
    }));
    steps.push_back(Do("CurveController.InitCurvePrefab", [] { CurveController::Instance().InitCurvePrefab(); }));
    steps.push_back(Do("CoinBar.Init", [] { CoinBar::Init(); }));
    return steps;
}

Task<bool> ScheduleManager::RunStartupChain(std::vector<StartupStep> steps) {
    // Tasks are not stopped with their owner: if the scheduler's object is destroyed
    // while a step waits, the chain must end without touching it.
    engine::WeakRef<ScheduleManager> self(this);
    mStepsDone.clear();
    mFailedStep.reset();
    for (StartupStep& step : steps) {
        bool ok = false;
        std::string failure;
        try {
            ok = co_await step.run();
            if (!ok) failure = "reported failure";
        } catch (const std::exception& e) {
            failure = std::string("threw: ") + e.what();
        } catch (...) {
            failure = "threw an unknown error";
        }
        if (!self) {
            engine::Log::Warning("Start-up chain ended: the scheduler was destroyed during step \"", step.name, "\"");
            co_return false;
        }
        if (!ok) {
            // The chain stops here; the log says where and why.
            engine::Log::Error("Start-up stopped: step \"", step.name, "\" ", failure);
            mFailedStep = step.name;
            // Nothing can be played: the run ends here instead of showing a loading screen forever.
            if (engine::Application* app = engine::Application::Current()) app->Quit();
            co_return false;
        }
        mStepsDone.push_back(step.name);
    }
    co_return true;
}

void ScheduleManager::Step(float deltaTime) {
    if (!mInited || mPaused || ApplicationIsQuitting) return;
    mSaveGameTimer += deltaTime;
    ClientManager& client = ClientManager::Instance();
    client.mGameEventData.dailyGameTime += deltaTime;
    client.SaveGameEventData();
    FirebaseManager::CheckDailyGameTime();
    if (mSaveGameTimer >= static_cast<float>(mAllSaveGameTime)) {
        mSaveGameTimer = 0;
        client.mGameEventData.gameTime += static_cast<float>(mAllSaveGameTime);
        FirebaseManager::CheckGameTime();
    }
    mTimePassedInGame += deltaTime;
    WalkTimers(deltaTime);
}

namespace {
// Resident memory of the process in bytes (0 where the system does not say).
long long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<long long>(sysconf(_SC_PAGESIZE));
}
}  // namespace

void ScheduleManager::OnLowMemory() {
    const long long heapBefore = ResidentBytes();
    const std::size_t objectsBefore = engine::World::Get().ObjectCount();
    PoolManager& pools = PoolManager::Instance();
    pools.SetClean(true);
    pools.CleanAllPools();
    ViewManager::Instance().DestroyFreeCaches();
    pools.SetClean(false);
    // Without a managed heap, the process's resident memory and the engine's live
    // objects stand for the two sizes.
    engine::Log::Warning("Size Now: ", heapBefore, " after: ", ResidentBytes());
    engine::Log::Warning("UsedSize Now: ", objectsBefore, " after: ", engine::World::Get().ObjectCount());
}
