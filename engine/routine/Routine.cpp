/*
 * Starts, tracks and ends routines. Start enters a routine in the table and in the Scheduler
 * before resuming it; it leaves the table either at its own end, through FinalAwaiter, or by a
 * call to Stop. Both remove the bookkeeping before they destroy the frame. The stops by tag, by
 * owner and for all gather ids and go through Stop.
 */
#include "engine/routine/Routine.h"

#include <unordered_map>

namespace engine {
namespace {

struct Entry {
    std::coroutine_handle<Routine::promise_type> handle;
    const void* owner;
    std::string tag;
};

std::unordered_map<RoutineId, Entry>& Table() {
    static std::unordered_map<RoutineId, Entry> table;
    return table;
}

RoutineId& NextId() {
    // Start increments before use, so the first id is 1 and 0 stays free to mean no routine.
    static RoutineId id = 0;
    return id;
}

}  // namespace

void Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    RoutineId id = h.promise().id;
    Table().erase(id);
    Scheduler::UnregisterRoutine(id, h.address());
    // This awaiter lives in the frame being destroyed, so nothing may follow that reads it.
    h.destroy();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception("Unhandled exception in routine: ", e.what());
    } catch (...) {
        Log::Exception("Unhandled exception in routine: unknown error");
    }
}

RoutineId Routines::Start(const void* owner, Routine routine, const std::string& tag) {
    // Taking the handle out keeps the parameter's destructor from destroying the frame.
    auto h = std::exchange(routine.handle_, nullptr);
    if (!h) return 0;
    RoutineId id = ++NextId();
    h.promise().id = id;
    Table()[id] = Entry{h, owner, tag};
    Scheduler::RegisterRoutine(id, h.address());
    Scheduler::PushExecuting(id);
    // The body may finish here and free its frame, so only the id is used afterwards.
    h.resume();
    Scheduler::PopExecuting();
    return id;
}

void Routines::Stop(RoutineId id) {
    auto it = Table().find(id);
    if (it == Table().end()) return;
    auto h = it->second.handle;
    // Erased before any destructor in the frame runs, so a nested Stop of the same id returns
    // early.
    Table().erase(it);
    Scheduler::RemoveRoutine(id);
    // Stopping from inside its own body only marks it: the frame is running and
    // is destroyed when it next suspends (or freed normally if it simply ends).
    if (Scheduler::IsExecuting(id)) {
        Scheduler::MarkRoutineStopped(id);
        return;
    }
    Scheduler::UnregisterRoutine(id, h.address());
    h.destroy();
}

void Routines::StopTag(const void* owner, const std::string& tag) {
    // Ids are copied first because Stop erases from the table being walked.
    std::vector<RoutineId> ids;
    for (auto& [id, e] : Table()) {
        if (e.owner == owner && e.tag == tag) ids.push_back(id);
    }
    for (RoutineId id : ids) Stop(id);
}

void Routines::StopOwner(const void* owner) {
    std::vector<RoutineId> ids;
    for (auto& [id, e] : Table()) {
        if (e.owner == owner) ids.push_back(id);
    }
    for (RoutineId id : ids) Stop(id);
}

void Routines::StopAll() {
    std::vector<RoutineId> ids;
    for (auto& [id, e] : Table()) ids.push_back(id);
    for (RoutineId id : ids) Stop(id);
}

bool Routines::IsRunning(RoutineId id) { return Table().count(id) != 0; }

int Routines::RunningCount(const void* owner) {
    int n = 0;
    for (auto& [id, e] : Table()) n += e.owner == owner ? 1 : 0;
    return n;
}

}  // namespace engine
