// The activity framework and the weekly score event. So far: its start-up
// initialisation, which completes with true, and the score event's design holder.
#pragma once

#include "data/tables/ScoreMadnessManager.h"
#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

class ActivityManager : public engine::Singleton<ActivityManager> {
public:
    engine::Task<bool> InitActivities() { co_return true; }
    // The score event's manager, created empty on first use and kept for the run.
    static ScoreMadnessManager& ScoreMadnessFlag() { return ScoreMadnessManager::Instance(); }
};
