/*
 * Checks how work reaches the main thread: posts and timers wait in queues until RunPending is
 * called there. The fixture's clock moves only through Advance, so timer tests need no real
 * waiting. Captured contexts send callbacks back to the main thread or to the pool, depending on
 * where they were captured. Errors in posted work are reported without stopping the rest, and
 * Reset drops everything still waiting, including suspended coroutines.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "RuntimeFixture.h"
#include "System/MainThread.h"

namespace System {
namespace {

using MainThreadTests = Testing::RuntimeFixture;

TEST_F(MainThreadTests, PostsRunInOrderAndWorkPostedMeanwhileWaitsForTheNextCall) {
    std::vector<std::string> ran;
    MainThread::Post([&] {
        ran.push_back("a");
        // Queued while RunPending is working, so it waits for the next call; otherwise work that
        // keeps posting itself could hold the main thread forever.
        MainThread::Post([&] { ran.push_back("posted by a"); });
    });
    MainThread::Post([&] { ran.push_back("b"); });
    EXPECT_TRUE(ran.empty()) << "a post from the main thread never runs inline";

    MainThread::RunPending();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    MainThread::RunPending();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "posted by a"}));
}

TEST_F(MainThreadTests, TimersFireInDueOrderThenAddingOrderOnceTheClockReachesThem) {
    std::vector<std::string> ran;
    const double now = Runtime::Now();
    MainThread::AddTimer(now + 2, [&] { ran.push_back("late"); });
    MainThread::AddTimer(now + 1, [&] { ran.push_back("early 1"); });
    MainThread::AddTimer(now + 1, [&] { ran.push_back("early 2"); });
    MainThread::AddTimer(now + 3, [&] { ran.push_back("not yet"); });

    MainThread::RunPending();
    EXPECT_TRUE(ran.empty());
    // Moves the clock exactly to the "late" timer, which shows that a timer is due at its time and
    // not only after it. The timer at now + 3 stays pending.
    Advance(2);
    MainThread::RunPending();
    EXPECT_EQ(ran, (std::vector<std::string>{"early 1", "early 2", "late"}));
    EXPECT_EQ(MainThread::PendingCount(), 1u);
    // NaN compares false with every time, so such a timer could be neither ordered nor become due.
    EXPECT_THROW(MainThread::AddTimer(std::nan(""), [] {}), ArgumentOutOfRangeException);
}

TEST_F(MainThreadTests, PostsFromWorkersKeepTheirOrder) {
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i) MainThread::Post([&ran, i] { ran.push_back(i); });
    });
    // The worker only queues the closures. They touch ran later on this thread, so the vector
    // needs no lock.
    worker.join();
    MainThread::RunPending();
    ASSERT_EQ(ran.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ran[i], i);
}

TEST_F(MainThreadTests, ContextCapturedOnTheMainThreadBringsAWorkerCallbackBack) {
    auto context = MainThread::Capture();
    EXPECT_TRUE(context.IsMainThread());
    std::atomic<bool> ranOnMain{false};
    std::thread plugin([&] { context.Post([&] { ranOnMain = MainThread::IsCurrent(); }); });
    plugin.join();
    EXPECT_FALSE(ranOnMain);
    MainThread::RunPending();
    EXPECT_TRUE(ranOnMain);
}

TEST_F(MainThreadTests, ContextCapturedOffTheMainThreadPostsToThePool) {
    // Starts as the main context so that the false below proves the capture on the other thread
    // replaced it.
    SynchronizationContext captured = SynchronizationContext::Main();
    std::thread other([&] { captured = MainThread::Capture(); });
    other.join();
    EXPECT_FALSE(captured.IsMainThread());

    std::atomic<bool> onWorker{false};
    captured.Post([&] { onWorker = ThreadPool::IsWorkerThread(); });
    // The result is read only after shutdown, which must therefore let the queued callback run
    // first.
    ThreadPool::Shutdown();
    EXPECT_TRUE(onWorker);
}

TEST_F(MainThreadTests, FailingPostIsReportedAndTheRestStillRun) {
    bool after = false;
    MainThread::Post([] { throw FormatException("post failed"); });
    MainThread::Post([&] { after = true; });
    MainThread::RunPending();
    EXPECT_TRUE(after);
    EXPECT_EQ(Reported(), (std::vector<std::string>{"post failed"}));
}

TEST_F(MainThreadTests, RunPendingOffTheMainThreadIsRefused) {
    std::atomic<bool> refused{false};
    std::thread other([&] {
        // Caught inside the thread, because an exception escaping a thread function terminates the
        // process.
        try {
            MainThread::RunPending();
        } catch (const InvalidOperationException&) {
            refused = true;
        }
    });
    other.join();
    EXPECT_TRUE(refused);
}

Task<> WaitForDelay(std::shared_ptr<int> destroyedCount) {
    // Lives in the coroutine frame, so the count rises when the frame is destroyed, even if the
    // body never resumes.
    struct Guard {
        std::shared_ptr<int> count;
        ~Guard() { ++*count; }
    } guard{destroyedCount};
    co_await Task<>::Delay(100.0);
    ADD_FAILURE() << "resumed after Reset";
}

TEST_F(MainThreadTests, ResetDiscardsPostsTimersAndTheCoroutinesWaitingOnThem) {
    bool ran = false;
    auto destroyed = std::make_shared<int>(0);
    MainThread::Post([&] { ran = true; });
    auto task = WaitForDelay(destroyed);
    EXPECT_EQ(*destroyed, 0);

    MainThread::Reset();
    EXPECT_EQ(MainThread::PendingCount(), 0u);
    // The frame is destroyed by Reset itself while task is still held, and the task is not marked
    // completed.
    EXPECT_EQ(*destroyed, 1);
    EXPECT_FALSE(task.IsCompleted());
    // Goes to the end of the dropped 100-second delay, so a timer that survived Reset would resume
    // the coroutine and fail the test.
    Advance(100.0);
    MainThread::RunPending();
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace System
