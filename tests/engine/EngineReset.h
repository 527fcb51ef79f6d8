// The engine's process-wide state back to a fresh start, for test fixtures that
// run frames: the scene (with its components), tweens, routines and waits, the
// single instances and the messenger's bus. A fixture calls it in its teardown
// (or where it stands for a restarted process), then drops its application and
// resets what it set up itself (preferences, clock, log).
#pragma once

#include "engine/core/World.h"
#include "engine/events/Messenger.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/singleton/Singleton.h"
#include "engine/tween/TweenManager.h"

namespace enginetest {

inline void ResetEngine() {
    engine::World::Get().Clear();
    engine::TweenManager::KillAll();
    engine::Routines::StopAll();
    engine::Scheduler::DestroyPendingTasks();  // tasks still waiting when the run ends
    engine::Scheduler::Reset();
    engine::SingletonRegistry::ResetAll();
    engine::Messenger::Bus().Clear();
}

}  // namespace enginetest
