// Main-thread resumption of suspended coroutines (tasks and routines).
//
// Every suspension point of a coroutine that waits on time or frames registers
// here; the application loop drains the queues at fixed points of the frame:
//   - fixed step:   ResumeFixed()       after each fixed step (frame order step 2)
//   - update:       ResumeUpdate()      after Update (step 5): next-frame waits,
//                                       scaled and unscaled second waits, conditions
//   - end of frame: ResumeEndOfFrame()  after rendering (step 10)
// A wait registered during a drain is never resumed by that same drain, so
// "next frame" really means the next frame. Work posted from engine worker
// threads (Post) runs at the start of ResumeUpdate.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

using RoutineId = std::uint64_t;

class Scheduler {
public:
    enum class WaitKind { NextFrame, Seconds, UnscaledSeconds, Until, EndOfFrame, FixedUpdate };

    // Registers `h` to be resumed. When `h` is a routine's frame the wait belongs
    // to that routine, so that stopping the routine drops it; a routine that was
    // stopped from inside its own body is destroyed here, at its next wait.
    static void Add(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> until);
    // Drops every wait of the routine; returns the handles that were waiting.
    static std::vector<std::coroutine_handle<>> RemoveRoutine(RoutineId routine);

    // Thread-safe: runs fn on the main thread at the next ResumeUpdate.
    static void Post(std::function<void()> fn);

    static void ResumeFixed();
    static void ResumeUpdate();
    static void ResumeEndOfFrame();

    static std::size_t PendingCount();
    // Destroys nothing: forgets every wait (a new application starts clean).
    static void Reset();
    // At shutdown: destroys the frames of the tasks still waiting (with the tasks that
    // await them), so that a run that ends while tasks are suspended frees them.
    // Routines' waits stay: their owners stop them.
    static void DestroyPendingTasks();
    // Whether `frame` is the frame of a running routine.
    static bool IsRoutineFrame(void* frame);

    // Routine bookkeeping (Routines calls these): a routine's frame is known by
    // its address; a stopped routine is no longer alive.
    static void RegisterRoutine(RoutineId id, void* frame);
    static void UnregisterRoutine(RoutineId id, void* frame);
    static void MarkRoutineStopped(RoutineId id);
    static bool IsRoutineAlive(RoutineId id);
    // Routines whose bodies are on the call stack right now (being run or resumed).
    static void PushExecuting(RoutineId id);
    static void PopExecuting();
    static bool IsExecuting(RoutineId id);
};

}  // namespace engine
