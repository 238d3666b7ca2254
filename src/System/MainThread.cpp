#include "System/MainThread.h"

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace System {

namespace {

struct State {
    std::mutex mutex;
    Runtime::ClockFunction clock;
    std::thread::id mainThread;
    std::deque<std::function<void()>> posts;
    // due time -> callbacks in adding order
    std::multimap<double, std::function<void()>> timers;
};

State& GetState() {
    static State state;
    return state;
}

double SteadySeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

void Runtime::SetClock(ClockFunction clock) {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    s.clock = std::move(clock);
}

double Runtime::Now() {
    auto& s = GetState();
    ClockFunction clock;
    {
        std::lock_guard lock(s.mutex);
        clock = s.clock;
    }
    return clock ? clock() : SteadySeconds();
}

void MainThread::Bind() {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    s.mainThread = std::this_thread::get_id();
}

bool MainThread::IsCurrent() {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.mainThread == std::this_thread::get_id();
}

void MainThread::Post(std::function<void()> work) {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    s.posts.push_back(std::move(work));
}

void MainThread::AddTimer(double dueTime, std::function<void()> callback) {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    s.timers.emplace(dueTime, std::move(callback));
}

void MainThread::RunPending() {
    auto& s = GetState();
    const double now = Runtime::Now();
    std::vector<std::function<void()>> due;
    std::deque<std::function<void()>> posts;
    {
        std::lock_guard lock(s.mutex);
        auto end = s.timers.upper_bound(now);
        for (auto it = s.timers.begin(); it != end; ++it) due.push_back(std::move(it->second));
        s.timers.erase(s.timers.begin(), end);
        posts.swap(s.posts);
    }
    for (auto& callback : due) callback();
    for (auto& work : posts) work();
}

std::size_t MainThread::PendingCount() {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.posts.size() + s.timers.size();
}

void MainThread::Reset() {
    auto& s = GetState();
    std::deque<std::function<void()>> posts;
    std::multimap<double, std::function<void()>> timers;
    {
        std::lock_guard lock(s.mutex);
        posts.swap(s.posts);
        timers.swap(s.timers);
    }
}

} // namespace System
