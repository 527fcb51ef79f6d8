// The game's start-up chain, handed to the scheduler (ScheduleManager runs it when
// it starts). The composition root is the one place that lists every subsystem's
// managers in the order they initialise.
#pragma once

#include <vector>

#include "framework/ScheduleManager.h"

// The steps, in order, with the names the start-up log and the state report use.
std::vector<StartupStep> GameStartupSteps();
// Hands the steps and the play-time reports to the scheduler (before one is created).
void WireStartupSteps();
