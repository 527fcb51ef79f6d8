/*
 * Gives a component numbered one-shot timers, on the schedule manager when there is one and
 * otherwise on a routine. Owner and id together name a timer, so restarting one replaces it.
 */
#include "screens/ScreenTimers.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "framework/ScheduleManager.h"

namespace ScreenTimers {
namespace {
std::string Tag(int id) { return "screenTimer" + std::to_string(id); }
}  // namespace

void Restart(engine::Component* owner, int id, float seconds, std::function<void()> fn) {
    Cancel(owner, id);
    engine::WeakRef<engine::Component> ref(owner);
    auto run = [ref, fn = std::move(fn)](float) {
        // Nothing is called if the owner has gone by the time the timer fires.
        if (ref) fn();
    };
    if (ScheduleManager* s = ScheduleManager::Instance()) {
        s->Once(seconds, ScheduleUpdateHandler::Keyed(owner, id, std::move(run)));
        return;
    }
    engine::Routines::Start(
        owner,
        [](float seconds, std::function<void(float)> run) -> engine::Routine {
            co_await engine::Wait::Seconds(seconds);
            run(seconds);
        }(seconds, std::move(run)),
        Tag(id));
}

void Cancel(engine::Component* owner, int id) {
    // Both places are cleared, since the timer may have been started before a manager existed.
    if (ScheduleManager* s = ScheduleManager::Instance()) s->Off(ScheduleUpdateHandler::Keyed(owner, id, {}));
    engine::Routines::StopTag(owner, Tag(id));
}

}  // namespace ScreenTimers
