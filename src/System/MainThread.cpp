#include "System/MainThread.h"

#include "System/Detail/SamePhasePost.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "System/Exception.h"
#include "System/Task.h"
#include "System/ThreadPool.h"

namespace System {

namespace {

struct State {
    std::mutex mutex;
    // Shared so a read copies a pointer, never the function (whose captures may allocate), and a
    // clock replaced while another thread reads it stays alive until that read ends.
    std::shared_ptr<const Runtime::ClockFunction> clock;
    // Read without the lock: every frame asks, and a worker posting meanwhile must not wait.
    std::atomic<std::thread::id> mainThread;
    std::vector<std::function<void()>> posts;
    // Lists RunPending borrows while it runs work, so a frame with nothing or little to run
    // allocates nothing; a nested RunPending takes lists of its own.
    std::vector<std::function<void()>> dueScratch;
    std::vector<std::function<void()>> postScratch;
    // due time -> callbacks in adding order
    std::multimap<double, std::function<void()>> timers;
    // What RunPending looks at before it takes the lock, kept with the lists under it: the number
    // of posts waiting, and the earliest timer's due time (infinity for none).
    std::atomic<std::size_t> postCount{0};
    std::atomic<double> firstDue{std::numeric_limits<double>::infinity()};
    // The work of the RunPending running on the main thread, while it runs: a continuation made
    // there joins it (see PostSamePhase).
    std::vector<std::function<void()>>* running = nullptr;
};

// Never destroyed: posts made while other statics are torn down (a discarded task's awaiter)
// must still find a live queue.
State& GetState() {
    static State* state = new State;
    return *state;
}

double SteadySeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RunReporting(std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        TaskFailureHandler::Report(std::current_exception());
    }
}

} // namespace

void Runtime::SetClock(ClockFunction clock) {
    auto& s = GetState();
    std::shared_ptr<const ClockFunction> installed;
    if (clock) installed = std::make_shared<const ClockFunction>(std::move(clock));
    std::lock_guard lock(s.mutex);
    s.clock.swap(installed);
}

double Runtime::Now() {
    auto& s = GetState();
    std::shared_ptr<const ClockFunction> clock;
    {
        std::lock_guard lock(s.mutex);
        clock = s.clock;
    }
    return clock ? (*clock)() : SteadySeconds();
}

SynchronizationContext SynchronizationContext::Current() { return SynchronizationContext(MainThread::IsCurrent()); }

void SynchronizationContext::Post(std::function<void()> work) const {
    if (_main) {
        MainThread::Post(std::move(work));
    } else {
        ThreadPool::Post(std::move(work));
    }
}

void MainThread::Bind() {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    s.mainThread.store(std::this_thread::get_id());
}

bool MainThread::IsCurrent() {
    auto& s = GetState();
    return s.mainThread.load() == std::this_thread::get_id();
}

void MainThread::Post(std::function<void()> work) {
    if (!work) return;
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    s.posts.push_back(std::move(work));
    s.postCount.store(s.posts.size());
}

void MainThread::AddTimer(double dueTime, std::function<void()> callback) {
    if (std::isnan(dueTime)) throw ArgumentOutOfRangeException("The due time is not a number.");
    if (!callback) return;
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    s.timers.emplace(dueTime, std::move(callback));
    s.firstDue.store(s.timers.begin()->first);
}

void MainThread::RunPending() {
    if (!IsCurrent()) throw InvalidOperationException("RunPending must be called on the main thread.");
    auto& s = GetState();
    // Nothing waiting, or only timers not due yet: no lock taken, nothing a posting worker waits for.
    const double firstDue = s.firstDue.load();
    if (s.postCount.load() == 0 && firstDue == std::numeric_limits<double>::infinity()) return;
    const double now = Runtime::Now();
    if (s.postCount.load() == 0 && firstDue > now) return;
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(s.mutex);
        auto end = s.timers.upper_bound(now);
        if (end != s.timers.begin()) {
            due.swap(s.dueScratch);
            for (auto it = s.timers.begin(); it != end; ++it) due.push_back(std::move(it->second));
            s.timers.erase(s.timers.begin(), end);
            s.firstDue.store(s.timers.empty() ? std::numeric_limits<double>::infinity() : s.timers.begin()->first);
        }
    }
    if (!due.empty()) {
        for (auto& callback : due) RunReporting(callback);
        due.clear();
        std::lock_guard lock(s.mutex);
        if (due.capacity() > s.dueScratch.capacity()) due.swap(s.dueScratch);
    }
    std::vector<std::function<void()>> posts;
    {
        std::lock_guard lock(s.mutex);
        if (s.posts.empty()) return;
        // The emptied scratch list becomes the queue, so posting keeps its capacity.
        posts.swap(s.posts);
        s.posts.swap(s.postScratch);
        s.postCount.store(0);
    }
    // Indexed: a continuation made while the posts run joins this list.
    auto* outer = std::exchange(s.running, &posts);
    for (std::size_t i = 0; i < posts.size(); ++i) {
        std::function<void()> work = std::move(posts[i]);
        RunReporting(work);
    }
    s.running = outer;
    posts.clear();
    std::lock_guard lock(s.mutex);
    if (posts.capacity() > s.postScratch.capacity()) posts.swap(s.postScratch);
}

std::size_t MainThread::PendingCount() {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.posts.size() + s.timers.size();
}

std::size_t MainThread::PendingPostCount() {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.posts.size();
}

namespace detail {

void PostSamePhase(std::function<void()> work) {
    if (!work) return;
    auto& s = GetState();
    // Only the main thread sets or reads the running list.
    if (MainThread::IsCurrent() && s.running != nullptr) {
        s.running->push_back(std::move(work));
        return;
    }
    MainThread::Post(std::move(work));
}

} // namespace detail

void MainThread::Reset() {
    auto& s = GetState();
    for (;;) {
        std::vector<std::function<void()>> posts;
        std::multimap<double, std::function<void()>> timers;
        {
            std::lock_guard lock(s.mutex);
            if (s.posts.empty() && s.timers.empty()) return;
            posts.swap(s.posts);
            timers.swap(s.timers);
            s.postCount.store(0);
            s.firstDue.store(std::numeric_limits<double>::infinity());
        }
        // Destroyed here, outside the lock: a discarded awaiter posts its own disposal.
    }
}

} // namespace System
