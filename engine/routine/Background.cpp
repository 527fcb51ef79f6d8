/*
 * Queues jobs for one worker thread and hands their outcomes back through Scheduler::Post. Run
 * pushes a job, Loop takes jobs one at a time, oldest first, and then posts either the completion
 * or an error report for the main thread. mutex_ guards the queue, the counter and the stop flag
 * that both sides share.
 */
#include "engine/routine/Background.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/Log.h"
#include "engine/routine/Scheduler.h"

namespace engine {

namespace {

struct Job {
    std::function<void()> work;
    std::function<void()> done;
};

class Worker {
public:
    // Jobs still queued are run before the join returns, because Loop leaves only when the queue
    // is empty.
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Push(Job job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            ++pending_;
            // The thread starts with the first job; testing under the lock keeps two simultaneous
            // callers from each starting one.
            if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
        }
        wake_.notify_all();
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return pending_ == 0; });
    }

    int Pending() {
        std::lock_guard lock(mutex_);
        return pending_;
    }

private:
    void Loop() {
        while (true) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
                if (jobs_.empty()) return;  // stopping with nothing left
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            std::string error;
            try {
                if (job.work) job.work();
            } catch (const std::exception& e) {
                error = e.what();
            } catch (...) {
                error = "unknown error";
            }
            if (error.empty()) {
                if (job.done) Scheduler::Post(std::move(job.done));
            } else {
                Scheduler::Post([error] { Log::Error("Background job failed: ", error); });
            }
            {
                std::lock_guard lock(mutex_);
                // Lowered only after the post, so WaitIdle cannot return while a completion is
                // still unposted.
                --pending_;
            }
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    // Counts the running job too: one running and two queued gives 3 while jobs_ holds 2.
    int pending_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

Worker& W() {
    static Worker worker;
    return worker;
}

}  // namespace

void Background::Run(std::function<void()> work, std::function<void()> done) {
    W().Push({std::move(work), std::move(done)});
}

void Background::WaitIdle() { W().WaitIdle(); }

int Background::Pending() { return W().Pending(); }

}  // namespace engine
