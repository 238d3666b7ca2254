#include "System/ThreadPool.h"

#include "System/Detail/SamePhasePost.h"

#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "System/Exception.h"
#include "System/RingQueue.h"
#include "System/Task.h"

namespace System {

namespace {

thread_local bool t_isWorker = false;
// Continuations made on this worker while it runs an item (PostOnThisWorker).
thread_local std::vector<std::function<void()>> t_local;

void RunReporting(std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        TaskFailureHandler::Report(std::current_exception());
    }
}

struct PoolState {
    // Serialises starting and joining, so two Shutdowns or a Post racing a Shutdown stay sound.
    std::mutex lifecycle;
    std::mutex mutex;
    std::condition_variable wake;
    // Its ring is reused: posting allocates nothing once the queue has been as long before (nor does
    // work small enough for std::function's own room, such as a lambda holding one pointer).
    RingQueue<std::function<void()>> queue;
    std::vector<std::thread> threads;
    // Work left or posted once the process has begun to exit: never run (what it uses may be
    // destroyed already) and never destroyed (destroying a suspended coroutine runs its code too).
    std::vector<std::function<void()>> keptAtExit;
    bool stopping = false;
    // The process is exiting: a worker ends after the item it runs and takes no more.
    bool exiting = false;
    bool closedForGood = false;
    bool exitHookInstalled = false;
};

// Never destroyed: work posted while other statics are torn down must not touch a dead pool.
PoolState& Pool() {
    static PoolState* state = new PoolState;
    return *state;
}

void WorkerLoop() {
    t_isWorker = true;
    auto& pool = Pool();
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(pool.mutex);
            pool.wake.wait(lock, [&] { return pool.stopping || !pool.queue.empty(); });
            if (pool.queue.empty() || pool.exiting) return;
            work = std::move(pool.queue.front());
            pool.queue.pop_front();
        }
        RunReporting(work);
        // The continuations the item made for this worker (PostOnThisWorker), and theirs.
        std::vector<std::function<void()>>& local = t_local;
        for (std::size_t i = 0; i < local.size(); ++i) {
            std::function<void()> next = std::move(local[i]);
            RunReporting(next);
        }
        local.clear();
    }
}

void Stop(bool forGood);

void CloseAtExit() { Stop(true); }

// Called with the lifecycle lock held.
void StartLocked(PoolState& pool) {
    if (!pool.threads.empty()) return;
    if (!pool.exitHookInstalled) {
        pool.exitHookInstalled = true;
        std::atexit(CloseAtExit);
    }
    pool.threads.reserve(ThreadPool::ThreadCount);
    for (std::size_t i = 0; i < ThreadPool::ThreadCount; ++i) pool.threads.emplace_back(WorkerLoop);
}

} // namespace

bool ThreadPool::TryPost(std::function<void()>& work) {
    auto& pool = Pool();
    bool start = false;
    {
        std::lock_guard lock(pool.mutex);
        if (pool.closedForGood) return false;
        pool.queue.push_back(std::move(work));
        // While a Shutdown drains, its threads take this too.
        start = !pool.stopping;
    }
    if (start) {
        std::unique_lock lifecycle(pool.lifecycle, std::try_to_lock);
        if (lifecycle.owns_lock()) {
            StartLocked(pool);
        } else if (!IsWorkerThread()) {
            // Another thread starts or joins the pool; wait for it, then make sure threads run.
            lifecycle.lock();
            StartLocked(pool);
        }
    }
    pool.wake.notify_one();
    return true;
}

void ThreadPool::Post(std::function<void()> work) {
    if (!work) return;
    if (!TryPost(work)) {
        auto& pool = Pool();
        std::lock_guard lock(pool.mutex);
        pool.keptAtExit.push_back(std::move(work));
    }
}

bool ThreadPool::IsWorkerThread() noexcept { return t_isWorker; }

namespace detail {

void PostOnThisWorker(std::function<void()> work) {
    if (!work) return;
    if (t_isWorker) {
        t_local.push_back(std::move(work));
        return;
    }
    ThreadPool::Post(std::move(work));
}

} // namespace detail

namespace {

void Stop(bool forGood) {
    auto& pool = Pool();
    std::lock_guard lifecycle(pool.lifecycle);
    {
        std::lock_guard lock(pool.mutex);
        pool.stopping = true;
        pool.exiting = forGood;
    }
    pool.wake.notify_all();
    for (auto& thread : pool.threads) thread.join();
    pool.threads.clear();
    std::lock_guard lock(pool.mutex);
    pool.stopping = false;
    if (forGood) {
        pool.closedForGood = true;
        while (!pool.queue.empty()) {
            pool.keptAtExit.push_back(std::move(pool.queue.front()));
            pool.queue.pop_front();
        }
    } else if (!pool.queue.empty()) {
        // Work posted after the last thread looked at the queue: start again for it.
        StartLocked(pool);
    }
}

} // namespace

void ThreadPool::Shutdown() {
    if (IsWorkerThread())
        throw InvalidOperationException("The worker pool cannot be shut down from one of its threads.");
    Stop(false);
}

} // namespace System
