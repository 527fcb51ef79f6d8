// The start-up chain mechanism of ScheduleManager and its per-frame step. The list
// of steps itself names managers of every subsystem: the composition root (app/)
// makes it and hands it in.
#include <chrono>
#include <cstdint>
#include <exception>
#include <fstream>

#include <unistd.h>

#include "data/records/ClientManager.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "framework/PoolManager.h"
#include "framework/ScheduleManager.h"
#include "framework/ViewManager.h"

using engine::Task;

std::vector<StartupStep> ScheduleManager::DefaultStartupSteps() {
    return defaultStartupSteps_ ? defaultStartupSteps_() : std::vector<StartupStep>{};
}

void ScheduleManager::RegisterLowMemoryHandler() {
    if (!mLowMemoryHandlerId) {
        mLowMemoryHandlerId = engine::Application::AddLowMemoryHandler([this] { OnLowMemory(); });
    }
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
    if (onDailyGameTime) onDailyGameTime();
    if (mSaveGameTimer >= static_cast<float>(mAllSaveGameTime)) {
        mSaveGameTimer = 0;
        client.mGameEventData.gameTime += static_cast<float>(mAllSaveGameTime);
        if (onGameTime) onGameTime();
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
