/*
 * Splits a job into numbered parts and shares them between one process-wide pool of threads and
 * the caller. Run publishes the job under the mutex and raises a generation number; the woken
 * workers and the caller then draw part numbers from one atomic counter until none are left. Run
 * returns after each worker has reported in. The pool holds a single job, so calls that run or
 * resize it must not overlap.
 */
#include "engine/render/RenderWorkers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

class Pool {
  public:
    ~Pool() { Resize(1); }

    // The count includes the caller, so 4 means three workers. A resize joins the old workers and
    // starts new ones.
    void Resize(int threads) {
        threads = std::max(threads, 1);
        if (threads == static_cast<int>(workers_.size()) + 1) return;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            ++generation_;
        }
        wake_.notify_all();
        for (std::thread& t : workers_) t.join();
        workers_.clear();
        stopping_ = false;
        for (int i = 1; i < threads; ++i) workers_.emplace_back([this, seen = generation_] { Work(seen); });
    }

    int size() const { return static_cast<int>(workers_.size()) + 1; }

    void Run(int parts, const std::function<void(int)>& part) {
        if (parts <= 0) return;
        if (workers_.empty() || parts == 1) {
            for (int i = 0; i < parts; ++i) part(i);
            return;
        }
        {
            std::lock_guard lock(mutex_);
            job_ = &part;
            parts_ = parts;
            next_.store(0);
            // Each worker reports in, even one that wakes too late to get a part; until then it
            // may still use `part` and `next_`, so Run must not return.
            busy_ = static_cast<int>(workers_.size());
            ++generation_;
        }
        wake_.notify_all();
        Take(part, parts);
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return busy_ == 0; });
        job_ = nullptr;
    }

  private:
    void Take(const std::function<void(int)>& part, int parts) {
        // With 3 parts and two threads, 0 to 2 are handed out once each; then each thread draws a
        // number past the end, 3 or 4, and stops.
        for (int i = next_.fetch_add(1); i < parts; i = next_.fetch_add(1)) part(i);
    }

    // `seen` is the generation at the worker's start: only later jobs are its own.
    void Work(long seen) {
        for (;;) {
            const std::function<void(int)>* job = nullptr;
            int parts = 0;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return generation_ != seen; });
                seen = generation_;
                if (stopping_) return;
                job = job_;
                parts = parts_;
            }
            if (job) Take(*job, parts);
            {
                std::lock_guard lock(mutex_);
                --busy_;
            }
            done_.notify_one();
        }
    }

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* job_ = nullptr;
    int parts_ = 0;
    std::atomic<int> next_{0};
    int busy_ = 0;
    long generation_ = 0;
    bool stopping_ = false;
};

Pool& ThePool() {
    static Pool pool;
    static const bool started = (pool.Resize(RenderWorkers::DefaultThreadCount()), true);
    (void)started;
    return pool;
}

}  // namespace

void RenderWorkers::SetThreadCount(int threads) {
    ThePool().Resize(std::clamp(threads, 1, 64));
}

int RenderWorkers::threadCount() {
    return ThePool().size();
}

int RenderWorkers::DefaultThreadCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when it cannot tell; the clamp makes that 1.
    return std::clamp(static_cast<int>(cores), 1, 8);
}

void RenderWorkers::Run(int parts, const std::function<void(int)>& part) {
    ThePool().Run(parts, part);
}

}  // namespace engine
