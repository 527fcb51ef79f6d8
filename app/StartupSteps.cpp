// The game's start-up chain: every manager in the order the game initialises them.
#include "app/StartupSteps.h"

#include "aquarium/BehaviorManager.h"
#include "aquarium/FishMoveRuleManager.h"
#include "aquarium/LoadSceneTexture.h"
#include "collection/FishBoxMananger.h"
#include "collection/FishStandByController.h"
#include "collection/GameFishUnlock.h"
#include "collection/UnlockFishController.h"
#include "collection/UnlockFishMananger.h"
#include "data/LoadingEvent.h"
#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/DataManager.h"
#include "devtools/GMTool.h"
#include "effects/CoinBar.h"
#include "effects/CurveController.h"
#include "effects/MaskPostEffect.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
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
#include "services/EventLog.h"
#include "services/FirebaseManager.h"

using engine::Task;

namespace {

// Wraps a step that reports nothing: it always succeeds (unless it throws).
StartupStep Do(std::string name, std::function<void()> fn) {
    // The co_return makes this lambda a coroutine, which lets a plain void function stand where a
    // Task<bool> is expected. fn lives in the closure, not in the coroutine frame, so the
    // StartupStep has to stay alive until its task has finished.
    return {std::move(name), [fn = std::move(fn)]() -> Task<bool> {
                fn();
                co_return true;
            }};
}

// Adds no coroutine of its own: the task the function returns is the step's task, so its bool
// becomes the step's result.
StartupStep Await(std::string name, std::function<Task<bool>()> fn) { return {std::move(name), std::move(fn)}; }

}  // namespace

// Building the list initialises nothing; each manager is looked up inside its lambda, when the
// step runs. Position in the list is the only statement of what depends on what, so check the
// later steps before moving one.
std::vector<StartupStep> GameStartupSteps() {
    std::vector<StartupStep> steps;
    // Without a scheduler instance this step does nothing and still counts as a success.
    steps.push_back(Do("RegisterLowMemoryHandler", [] {
        if (ScheduleManager* self = ScheduleManager::Instance()) self->RegisterLowMemoryHandler();
    }));
    steps.push_back(Do("IAPManager.Init", [] { QuorlyGame::IAPManager::Instance().Init(); }));
    steps.push_back(Do("DataOrder.Init", [] { DataOrder::Instance().Init(); }));
    // Goes out ahead of ConfigManager.Init, so listeners cannot rely on anything that step or
    // later ones set up.
    steps.push_back(Do("LoadingUIInit", [] {
        engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::LoadingEvent::LoadingUIInit);
    }));
    steps.push_back(Await("ConfigManager.Init", [] { return ConfigManager::Instance().Init(); }));
    // Init returns a plain bool here, so it is wrapped by co_return; passing it through Do would
    // drop a false result.
    steps.push_back({"ClientManager.Init", []() -> Task<bool> { co_return ClientManager::Instance().Init(); }});
    steps.push_back(Do("DynamicProp", [] {
        AnalyticsService::Instance().SetDynamicSuperPropertiesProvider(std::make_shared<DynamicProp>());
    }));
    steps.push_back(Do("FirebaseManager.Init", [] { FirebaseManager::Instance().Init(); }));
    // Polls instead of awaiting a task, and the wait hands control back between checks. A flag
    // that is already non-zero passes at once; one set after 0.25 seconds is noticed at the fourth
    // check, about 0.3 seconds in. The loop has no time limit, so the step lasts as long as the
    // flag stays 0.
    steps.push_back({"FirebaseManager.HaveGetData", []() -> Task<bool> {
                         engine::Log::Info("Waiting for remote configuration values");
                         while (FirebaseManager::Instance().HaveGetData == 0) co_await engine::Wait::Seconds(0.1);
                         engine::Log::Info("Remote configuration values ready");
                         co_return true;
                     }});
    steps.push_back({"DataManager.Init", []() -> Task<bool> {
                         const bool ok = co_await DataManager::Instance().Init();
                         // ClientManager was initialised several steps earlier, before this data
                         // existed, so the sorting out of unknown entries waits until here. It is
                         // skipped when the load fails, and the step then reports that failure.
                         if (ok) ClientManager::Instance().SetAsideUnknownFishAndArchitecture();
                         co_return ok;
                     }});
    steps.push_back(
        Await("ActivityManager.InitActivities", [] { return ActivityManager::Instance().InitActivities(); }));
    steps.push_back(Await("ViewManager.Init", [] { return ViewManager::Instance().Init(); }));
    // Comes before UnlockFishMananger.Init, which reads mainCamera from this controller. The
    // result is GameController's alone, since the rule manager's Init is called without looking at
    // an outcome.
    steps.push_back({"GameController.Init", []() -> Task<bool> {
                         const bool ok = co_await GameController::Instance().Init();
                         // The swimming rules measure the tank once the camera is measured.
                         if (ok) FishMoveRuleManager::Instance().Init();
                         co_return ok;
                     }});
    steps.push_back(Await("LoadSceneTexture.Init", [] { return LoadSceneTexture::Instance().Init(); }));
    steps.push_back(Await("GuideManager.Init", [] { return GuideManager::Instance().Init(); }));
    steps.push_back(Do("GuideController.Init", [] { GuideController::Instance().Init(); }));
    steps.push_back(Do("FishBoxMananger.Init", [] { FishBoxMananger::Instance().Init(); }));
    steps.push_back(Do("UnlockFishMananger.Init", [] {
        UnlockFishMananger::Instance().Init();
        UnlockFishController::CreateInScene();  // the home cage, set up by the home overlay
        // The first deal's cage, set up by the game screen; it keeps the tank camera's mask.
        if (GameFishUnlock* cage = GameFishUnlock::CreateInScene())
            if (engine::Camera* cam = GameController::Instance().mainCamera.Get())
                cage->maskPostEffect = cam->gameObject()->GetComponent<MaskPostEffect>();
        // Stands outside the nested ifs, which cover only the mask assignment, so it is created
        // even when the cage or the camera is missing.
        FishStandByController::CreateInScene();
    }));
    steps.push_back(Await("UIManager.Init", [] { return UIManager::Instance().Init(); }));
    steps.push_back(Await("PoolManager.Init", [] { return PoolManager::Instance().Init(); }));
    steps.push_back({"BehaviorManager.Init", []() -> Task<bool> { co_return BehaviorManager::Instance().Init(); }});
    steps.push_back(Await("GMTool.Init", [] { return GMTool::Instance().Init(); }));
    steps.push_back(Do("LoadingUILoad", [] {
        engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::LoadingEvent::LoadingUILoad);
    }));
    steps.push_back(Do("ClientManager.RefreshLoginData", [] { ClientManager::Instance().RefreshLoginData(); }));
    // The scheduler is marked here, with two steps still to come: code that acts on the mark
    // cannot assume the curve prefab or the coin bar is ready.
    steps.push_back(Do("Inited", [] {
        if (ScheduleManager* self = ScheduleManager::Instance()) self->MarkInited();
    }));
    steps.push_back(Do("CurveController.InitCurvePrefab", [] { CurveController::Instance().InitCurvePrefab(); }));
    steps.push_back(Do("CoinBar.Init", [] { CoinBar::Init(); }));
    return steps;
}

void WireStartupSteps() {
    // Passes the function itself, not a finished list, so the steps are built when the scheduler
    // asks for them.
    ScheduleManager::SetDefaultStartupSteps(GameStartupSteps);
    // Both hooks are static members, so they can be set while no scheduler exists.
    ScheduleManager::onDailyGameTime = [] { FirebaseManager::CheckDailyGameTime(); };
    ScheduleManager::onGameTime = [] { FirebaseManager::CheckGameTime(); };
    // The local analytics sinks write to the data folder from here on.
    EventLog::enabled = true;
}
