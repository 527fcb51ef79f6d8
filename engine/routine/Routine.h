// Routines: coroutines that wait across frames, owned by a component (or any
// owner pointer) and stoppable by owner or by text tag.
//
//   engine::Routine Blink(...) { while (true) { ...; co_await engine::Wait::Seconds(0.5); } }
//   Routines::Start(this, Blink(...), "blink");   // runs at once up to its first wait
//   Routines::StopTag(this, "blink");
//
// A routine starts when Start is called and runs synchronously up to its first
// wait. Stopping a suspended routine destroys its frame at once (its locals are
// destroyed; it never resumes). A routine may await a Task; it then resumes in
// the first frame after the task completed, so that a stop during the task is
// always safe. An exception ends the routine and is logged.
#pragma once

#include <coroutine>
#include <exception>
#include <string>
#include <utility>

#include "engine/routine/Task.h"

namespace engine {

class Routine {
public:
    struct promise_type {
        RoutineId id = 0;
        // The coroutine is created suspended; Routines::Start gives it an id and runs it.
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        void return_void() {}
        void unhandled_exception();

        template <typename A>
        A&& await_transform(A&& a) {
            return std::forward<A>(a);
        }
        // Awaiting a task polls it once a frame instead of becoming its
        // continuation, so a stop while the task runs never leaves it a dangling handle.
        template <typename T>
        struct TaskPoll {
            Task<T> task;
            bool await_ready() const noexcept { return task.IsCompleted(); }
            void await_suspend(std::coroutine_handle<> h) {
                Scheduler::Add(h, Scheduler::WaitKind::Until, 0, [t = task] { return t.IsCompleted(); });
            }
            T await_resume() const { return task.await_resume(); }
        };
        template <typename T>
        TaskPoll<T> await_transform(Task<T> t) {
            return TaskPoll<T>{std::move(t)};
        }
    };

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Release();
            handle_ = std::exchange(o.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

private:
    friend class Routines;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    // A routine never started is simply destroyed.
    void Release() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    std::coroutine_handle<promise_type> handle_;
};

class Routines {
public:
    // Starts the routine under `owner` (may be null) and an optional tag; returns its id.
    static RoutineId Start(const void* owner, Routine routine, const std::string& tag = "");
    static void Stop(RoutineId id);
    static void StopTag(const void* owner, const std::string& tag);
    static void StopOwner(const void* owner);
    static void StopAll();
    static bool IsRunning(RoutineId id);
    static int RunningCount(const void* owner);
    // Awaitable from a task: completes when the routine ends or is stopped.
    static Wait::Awaiter Join(RoutineId id) {
        return Wait::Until([id] { return !IsRunning(id); });
    }
};

}  // namespace engine
