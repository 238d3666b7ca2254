#pragma once
// The worker pool behind Task::Run and the continuations of awaits made off the main thread:
// ThreadCount threads, started on first use, one FIFO queue.
#include <cstddef>
#include <functional>

namespace System {

class ThreadPool {
public:
    // Enough for the parallel HTTP exchanges of one download list without crowding a phone.
    static constexpr std::size_t ThreadCount = 4;

    // Queues work; the threads take it in posting order. Safe from any thread. An exception that
    // escapes work goes to TaskFailureHandler. After the pool has closed at process exit, work is
    // discarded.
    static void Post(std::function<void()> work);
    // As Post, but leaves work untouched and returns false when the pool has closed for good.
    static bool TryPost(std::function<void()>& work);
    static bool IsWorkerThread() noexcept;
    // Lets the queue drain (work posted meanwhile included), then joins the threads. A later Post
    // starts them again (tests call this between cases). Runs by itself at process exit, after
    // which the pool stays closed. Throws InvalidOperationException on a worker thread.
    static void Shutdown();
};

} // namespace System
