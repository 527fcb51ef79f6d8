// Helper's class-wide state of the weekly score event that other screens read.
#pragma once

namespace Helper {

// Set by the result screen when it prepares a score-event prize flight, cleared by the
// score event's progress bar; while it is set and the event runs, fish do not eat.
inline bool scoreActivityCheckFlag = false;

}  // namespace Helper
