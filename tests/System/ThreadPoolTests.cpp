/*
 * Checks the limits, ordering, error reporting and shutdown of the thread pool. The tests post
 * work that captures locals by reference and then call Shutdown, which runs the queue dry, so the
 * assertions read settled values and no work outlives its locals.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "RuntimeFixture.h"
#include "System/ThreadPool.h"

namespace System {
namespace {

using ThreadPoolTests = Testing::RuntimeFixture;

TEST_F(ThreadPoolTests, WorkRunsOnAtMostThreadCountWorkerThreads) {
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::atomic<int> onWorkers{0};
    for (int i = 0; i < 64; ++i) {
        ThreadPool::Post([&] {
            if (ThreadPool::IsWorkerThread() && !MainThread::IsCurrent()) ++onWorkers;
            std::lock_guard lock(mutex);
            threads.insert(std::this_thread::get_id());
        });
    }
    ThreadPool::Shutdown();

    EXPECT_EQ(onWorkers.load(), 64);
    // An upper bound only: a few quick threads may take all 64 items.
    EXPECT_LE(threads.size(), ThreadPool::ThreadCount);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    EXPECT_FALSE(ThreadPool::IsWorkerThread());
}

TEST_F(ThreadPoolTests, ShutdownDrainsWorkPostedByWorkAndAPostAfterwardsStartsItAgain) {
    std::atomic<int> runs{0};
    std::function<void(int)> chain = [&](int left) {
        ++runs;
        // Posts from inside a work item, possibly while Shutdown is already waiting; that work
        // must still run. From 10 down to 0 makes 11 runs.
        if (left > 0) ThreadPool::Post([&chain, left] { chain(left - 1); });
    };
    ThreadPool::Post([&] { chain(10); });
    ThreadPool::Shutdown();
    EXPECT_EQ(runs.load(), 11);

    ThreadPool::Post([&] { ++runs; });
    ThreadPool::Shutdown();
    EXPECT_EQ(runs.load(), 12);
}

TEST_F(ThreadPoolTests, OneWorkerPostsRunInPostingOrder) {
    // With every thread but one held, the queue's order is the running order.
    std::mutex gate;
    std::unique_lock hold(gate);
    std::atomic<int> held{0};
    // Starts at 1, so exactly one thread is left free.
    for (std::size_t i = 1; i < ThreadPool::ThreadCount; ++i) {
        ThreadPool::Post([&] {
            // Counted before blocking on the gate, so the test can tell when each of these threads
            // is taken.
            ++held;
            std::lock_guard wait(gate);
        });
    }
    std::vector<int> order;
    std::mutex orderMutex;
    for (int i = 0; i < 20; ++i) {
        ThreadPool::Post([&, i] {
            std::lock_guard lock(orderMutex);
            order.push_back(i);
        });
    }
    // Waits on the pool, not on time: the one free worker works through the queue alone.
    auto done = [&] {
        std::lock_guard lock(orderMutex);
        return order.size() == 20u;
    };
    while (held.load() < static_cast<int>(ThreadPool::ThreadCount) - 1 || !done()) std::this_thread::yield();
    // Must come before Shutdown, which would otherwise wait for workers stuck on the gate.
    hold.unlock();
    ThreadPool::Shutdown();

    std::vector<int> expected(20);
    for (int i = 0; i < 20; ++i) expected[i] = i;
    EXPECT_EQ(order, expected);
}

TEST_F(ThreadPoolTests, ExceptionEscapingWorkIsReportedAndThePoolGoesOn) {
    std::atomic<bool> later{false};
    ThreadPool::Post([] { throw InvalidOperationException("work item failed"); });
    ThreadPool::Post([&] { later = true; });
    ThreadPool::Shutdown();
    EXPECT_TRUE(later);
    EXPECT_EQ(Reported(), (std::vector<std::string>{"work item failed"}));
}

TEST_F(ThreadPoolTests, ShutdownFromAWorkerIsRefused) {
    std::atomic<bool> refused{false};
    ThreadPool::Post([&] {
        try {
            // A worker waiting for the pool to drain would be waiting for itself, so the call
            // throws.
            ThreadPool::Shutdown();
        } catch (const InvalidOperationException&) {
            refused = true;
        }
    });
    ThreadPool::Shutdown();
    EXPECT_TRUE(refused);
}

} // namespace
} // namespace System
