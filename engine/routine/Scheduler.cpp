/*
 * Holds suspended coroutines until their point in the frame and then resumes them. Add records a
 * wait with its deadline or condition, and the three Resume calls pass their phase to Drain, which
 * resumes what Due accepts. A routine is tracked by id and by frame address, so its waits can be
 * tied to it and dropped or skipped once it is stopped. Only the posted functions are guarded by a
 * mutex; the remaining state is unlocked and must stay on the main thread.
 */
#include "engine/routine/Scheduler.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/time/Time.h"

namespace engine {
namespace {

struct Wait {
    std::coroutine_handle<> handle;
    Scheduler::WaitKind kind;
    double deadline;  // for second waits: the (scaled or unscaled) time to resume at
    std::function<bool()> until;
    // 0 for a wait that belongs to no routine, such as a task's.
    RoutineId routine;
    std::int64_t frame;  // frame in which the wait was registered
};

struct State {
    std::vector<Wait> waits;
    std::mutex postMutex;
    std::vector<std::function<void()>> posted;
    std::unordered_set<RoutineId> alive;
    // Keyed by coroutine frame address. A routine that stopped itself stays here after leaving
    // alive, which is how Add recognises it.
    std::unordered_map<void*, RoutineId> frames;
    std::vector<RoutineId> executing;
};

State& S() {
    static State s;
    return s;
}

bool Due(const Wait& w, Scheduler::WaitKind phase) {
    using K = Scheduler::WaitKind;
    switch (w.kind) {
        // A wait registered in frame 10 fails 10 > 10 and is due in frame 11.
        case K::NextFrame: return phase == K::NextFrame && Time::frameCount() > w.frame;
        // Started at time 2.0 for 0.5 seconds, the deadline is 2.5: a frame at 2.48 leaves it
        // waiting and one at 2.51 resumes it.
        case K::Seconds: return phase == K::NextFrame && Time::time() >= w.deadline;
        case K::UnscaledSeconds: return phase == K::NextFrame && Time::unscaledTime() >= w.deadline;
        // The frame test comes first, so the condition is not called in the frame that registered
        // it.
        case K::Until: return phase == K::NextFrame && Time::frameCount() > w.frame && w.until();
        case K::EndOfFrame: return phase == K::EndOfFrame;
        case K::FixedUpdate: return phase == K::FixedUpdate;
    }
    return false;
}

void Drain(Scheduler::WaitKind phase) {
    auto& waits = S().waits;
    // Take the entries that are due now; anything registered while they run
    // lands in `waits` again and waits for a later drain.
    std::vector<Wait> due;
    std::size_t n = waits.size();
    std::vector<Wait> keep;
    keep.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (Due(waits[i], phase)) due.push_back(std::move(waits[i]));
        else keep.push_back(std::move(waits[i]));
    }
    // Put back before anything resumes, because resumed code can call Add, which appends to this
    // vector.
    waits = std::move(keep);
    for (auto& w : due) {
        // A routine stopped by an earlier resumption of this drain no longer owns this wait.
        if (w.routine != 0 && !S().alive.count(w.routine)) continue;
        if (w.routine != 0) S().executing.push_back(w.routine);
        w.handle.resume();
        if (w.routine != 0) S().executing.pop_back();
    }
}

}  // namespace

void Scheduler::Add(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> until) {
    RoutineId routine = 0;
    if (auto it = S().frames.find(h.address()); it != S().frames.end()) {
        routine = it->second;
        if (!S().alive.count(routine)) {
            // The address is forgotten before the frame is freed, as a later coroutine may be
            // given the same one.
            S().frames.erase(it);
            h.destroy();
            return;
        }
    }
    double deadline = 0;
    if (kind == WaitKind::Seconds) deadline = Time::time() + seconds;
    if (kind == WaitKind::UnscaledSeconds) deadline = Time::unscaledTime() + seconds;
    S().waits.push_back(Wait{h, kind, deadline, std::move(until), routine, Time::frameCount()});
}

std::vector<std::coroutine_handle<>> Scheduler::RemoveRoutine(RoutineId routine) {
    std::vector<std::coroutine_handle<>> out;
    auto& waits = S().waits;
    for (auto& w : waits) {
        if (w.routine == routine) out.push_back(w.handle);
    }
    waits.erase(std::remove_if(waits.begin(), waits.end(), [&](const Wait& w) { return w.routine == routine; }),
                waits.end());
    return out;
}

void Scheduler::Post(std::function<void()> fn) {
    std::lock_guard lock(S().postMutex);
    S().posted.push_back(std::move(fn));
}

void Scheduler::ResumeFixed() { Drain(WaitKind::FixedUpdate); }

void Scheduler::ResumeUpdate() {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(S().postMutex);
        // Swapped out so that the functions run unlocked: one that calls Post would otherwise
        // block on this mutex. What it posts waits for the next call.
        posted.swap(S().posted);
    }
    for (auto& fn : posted) fn();
    // Runs after the posted work, so a condition wait can see what a completion has just changed.
    Drain(WaitKind::NextFrame);
}

void Scheduler::ResumeEndOfFrame() { Drain(WaitKind::EndOfFrame); }

std::size_t Scheduler::PendingCount() { return S().waits.size(); }

void Scheduler::Reset() {
    S().waits.clear();
    S().alive.clear();
    S().frames.clear();
    std::lock_guard lock(S().postMutex);
    S().posted.clear();
}

void Scheduler::DestroyPendingTasks() {
    std::vector<std::coroutine_handle<>> tasks;
    auto& waits = S().waits;
    for (auto& w : waits)
        if (w.routine == 0 && !S().frames.count(w.handle.address())) tasks.push_back(w.handle);
    waits.erase(std::remove_if(waits.begin(), waits.end(),
                               [&](const Wait& w) { return w.routine == 0 && !S().frames.count(w.handle.address()); }),
                waits.end());
    // Tasks awaiting one of these are not in waits themselves; the promise's destructor destroys
    // them in turn.
    for (auto h : tasks) h.destroy();
}

bool Scheduler::IsRoutineFrame(void* frame) { return S().frames.count(frame) != 0; }

void Scheduler::RegisterRoutine(RoutineId id, void* frame) {
    S().alive.insert(id);
    S().frames[frame] = id;
}

void Scheduler::UnregisterRoutine(RoutineId id, void* frame) {
    S().alive.erase(id);
    S().frames.erase(frame);
}

// The frame's address stays registered, since the body is still running and Add must find it at
// the next wait.
void Scheduler::MarkRoutineStopped(RoutineId id) { S().alive.erase(id); }

void Scheduler::PushExecuting(RoutineId id) { S().executing.push_back(id); }
void Scheduler::PopExecuting() { S().executing.pop_back(); }
bool Scheduler::IsExecuting(RoutineId id) {
    // The whole stack is searched, because an outer routine may be stopped by one it started.
    return std::find(S().executing.begin(), S().executing.end(), id) != S().executing.end();
}

bool Scheduler::IsRoutineAlive(RoutineId id) { return S().alive.count(id) != 0; }

}  // namespace engine
