// C++20 coroutine tasks for the game's asynchronous methods.
//
// A Task<T> starts running as soon as it is called and runs synchronously until
// its first suspension, like an asynchronous method of the original game. It can
// be awaited by another task or routine; the awaiter resumes on the main thread
// as soon as the task completes (in the same frame). A task whose caller drops
// it keeps running to its end.
//
// An exception thrown in a task ends that task and is written to the engine log
// once (where it was thrown); awaiting a failed task rethrows it in the awaiter,
// so a chain of awaits ends at the first failure.
//
// Waits (engine::Wait::*) suspend until the scheduler resumes them at their
// point of the frame.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/routine/Scheduler.h"

namespace engine {

namespace detail {

void LogTaskException(const std::exception_ptr& e);

struct TaskStateBase {
    bool done = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
};

template <typename T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

template <typename T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }

    // A task frame destroyed before it finished (the run ended while it waited) takes
    // the task frames awaiting it along; a routine awaiting it belongs to its owner.
    ~TaskPromiseBase() {
        if (!state || state->done) return;
        std::coroutine_handle<> next = std::exchange(state->continuation, nullptr);
        if (next && !Scheduler::IsRoutineFrame(next.address())) next.destroy();
    }
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            // Keep the state alive past the frame, free the frame, then continue the awaiter.
            std::shared_ptr<TaskState<T>> st = h.promise().state;
            st->done = true;
            std::coroutine_handle<> next = std::exchange(st->continuation, nullptr);
            h.destroy();
            if (next) next.resume();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() {
        state->error = std::current_exception();
        LogTaskException(state->error);
    }
};

}  // namespace detail

template <typename T = void>
class Task {
public:
    struct promise_type : detail::TaskPromiseBase<T> {
        Task get_return_object() { return Task(this->state); }
        template <typename U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
        }
    };

    Task() = default;
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return state_ && state_->error != nullptr; }
    bool Valid() const { return state_ != nullptr; }
    // The result of a completed task (a default value for a failed one).
    T Result() const { return state_ && state_->value ? *state_->value : T{}; }

    bool await_ready() const noexcept { return !state_ || state_->done; }
    void await_suspend(std::coroutine_handle<> h) const noexcept { state_->continuation = h; }
    T await_resume() const {
        if (!state_) return T{};
        if (state_->error) std::rethrow_exception(state_->error);
        return std::move(*state_->value);
    }

    // A task that has already completed with `v`.
    static Task FromResult(T v) {
        auto st = std::make_shared<detail::TaskState<T>>();
        st->done = true;
        st->value.emplace(std::move(v));
        return Task(st);
    }

private:
    explicit Task(std::shared_ptr<detail::TaskState<T>> st) : state_(std::move(st)) {}
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <>
class Task<void> {
public:
    struct promise_type : detail::TaskPromiseBase<void> {
        Task get_return_object() { return Task(this->state); }
        void return_void() {}
    };

    Task() = default;
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return state_ && state_->error != nullptr; }
    bool Valid() const { return state_ != nullptr; }

    bool await_ready() const noexcept { return !state_ || state_->done; }
    void await_suspend(std::coroutine_handle<> h) const noexcept { state_->continuation = h; }
    void await_resume() const {
        if (state_ && state_->error) std::rethrow_exception(state_->error);
    }

    static Task Completed() {
        auto st = std::make_shared<detail::TaskState<void>>();
        st->done = true;
        return Task(st);
    }

private:
    explicit Task(std::shared_ptr<detail::TaskState<void>> st) : state_(std::move(st)) {}
    std::shared_ptr<detail::TaskState<void>> state_;
};

// Awaitable waits. Inside a routine the wait belongs to that routine, so
// stopping the routine drops it.
namespace Wait {

struct Awaiter {
    Scheduler::WaitKind kind;
    double seconds = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { Scheduler::Add(h, kind, seconds, std::move(until)); }
    void await_resume() const noexcept {}
};

// Resume in the next frame, after Update.
inline Awaiter NextFrame() { return {Scheduler::WaitKind::NextFrame, 0, {}}; }
// Resume in the first frame whose scaled time is `s` seconds later or more.
inline Awaiter Seconds(double s) { return {Scheduler::WaitKind::Seconds, s, {}}; }
inline Awaiter UnscaledSeconds(double s) { return {Scheduler::WaitKind::UnscaledSeconds, s, {}}; }
// Resume after rendering of this frame.
inline Awaiter EndOfFrame() { return {Scheduler::WaitKind::EndOfFrame, 0, {}}; }
// Resume after the next fixed step.
inline Awaiter FixedUpdate() { return {Scheduler::WaitKind::FixedUpdate, 0, {}}; }
// Checked once a frame from the next frame on; resumes when it holds.
inline Awaiter Until(std::function<bool()> condition) { return {Scheduler::WaitKind::Until, 0, std::move(condition)}; }
inline Awaiter While(std::function<bool()> condition) {
    return Until([c = std::move(condition)] { return !c(); });
}

}  // namespace Wait

}  // namespace engine
