// The one-shot timers of the card-table panels, keyed by their owner and a number:
// restarting one cancels the pending run first, as the scheduler refuses a timer
// that is still on. Without the scheduler (it is made with the first scene) the
// run waits on a routine of the owner instead.
#pragma once

#include <functional>

namespace engine {
class Component;
}

namespace ScreenTimers {

// Cancels the owner's pending timer `id`, then starts it again to run `fn` in `seconds`.
void Restart(engine::Component* owner, int id, float seconds, std::function<void()> fn);
// Cancels the owner's pending timer `id`.
void Cancel(engine::Component* owner, int id);

}  // namespace ScreenTimers
