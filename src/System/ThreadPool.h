#pragma once
// The worker pool behind Task::Run and the continuations of awaits made off the main thread:
// ThreadCount threads, started on first use, one FIFO queue; a continuation made on a worker runs
// on that worker after its current item (System/Detail/SamePhasePost.h).
#include <cstddef>
#include <functional>

namespace System {

class ThreadPool {
public:
    // Enough for the parallel HTTP exchanges of one download list without crowding a phone.
    static constexpr std::size_t ThreadCount = 4;

    // Queues work; the threads take it in posting order. Safe from any thread. An exception that
    // escapes work goes to TaskFailureHandler. Once the process has begun to exit, work is kept
    // unrun: the statics it may use are being destroyed.
    static void Post(std::function<void()> work);
    // As Post, but leaves work untouched and returns false when the pool has closed for good.
    static bool TryPost(std::function<void()>& work);
    static bool IsWorkerThread() noexcept;
    // Lets the queue drain (work posted meanwhile included), then joins the threads. A later Post
    // starts them again (tests call this between cases). Throws InvalidOperationException on a
    // worker thread. At process exit the pool closes for good by itself: the items running finish,
    // the queued ones do not start.
    static void Shutdown();
};

} // namespace System
