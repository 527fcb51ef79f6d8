// The activity framework and the weekly score event. So far: its start-up
// initialisation, which completes with true.
#pragma once

#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

class ActivityManager : public engine::Singleton<ActivityManager> {
public:
    engine::Task<bool> InitActivities() { co_return true; }
};
