/*
 * Checks cancellation sources, their tokens and callbacks, and the delays that watch them.
 * Cancelling a source runs the registered callbacks on the spot, while time-outs and resumed
 * awaiters go through the main-thread queue. Timed tests therefore move the clock with Advance and
 * then call MainThread::RunPending to let due work happen. The final test cancels from a worker
 * and pumps until the awaiter has resumed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "System/CancellationToken.h"

namespace System {
namespace {

using CancellationTests = Testing::RuntimeFixture;

TEST_F(CancellationTests, CancelRunsEachCallbackOnceLatestFirst) {
    CancellationTokenSource source;
    std::vector<int> order;
    auto token = source.Token();
    token.Register([&] { order.push_back(1); });
    token.Register([&] { order.push_back(2); });
    auto removed = token.Register([&] { order.push_back(3); });
    // Disposing a registration before the cancel takes its callback out, so 3 never appears in the
    // order.
    removed.Dispose();

    source.Cancel();
    // The repeated call is accepted and runs nothing again.
    source.Cancel();

    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(CancellationTests, RegisteringOnACanceledTokenRunsAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    int runs = 0;
    // The callback runs inside Register itself, so the registration has nothing left to remove and
    // disposing it changes nothing.
    auto registration = source.Token().Register([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    registration.Dispose();
    EXPECT_EQ(runs, 1);
}

TEST_F(CancellationTests, ThrowIfCancellationRequestedNamesItsToken) {
    CancellationTokenSource source;
    auto token = source.Token();
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    source.Cancel();
    try {
        token.ThrowIfCancellationRequested();
        ADD_FAILURE() << "no exception";
    } catch (const OperationCanceledException& error) {
        EXPECT_EQ(error.Message(), "The operation was canceled.");
        EXPECT_STREQ(error.TypeName(), "System.OperationCanceledException");
        // The error carries the token it came from, which lets a catcher tell its own cancellation
        // from another.
        EXPECT_EQ(CancellationTokenOf(error), token);
        EXPECT_TRUE(CancellationTokenOf(error).IsCancellationRequested());
    }
    // A cancellation error of no token (a client-side time-out) reports None.
    EXPECT_FALSE(CancellationTokenOf(OperationCanceledException()).CanBeCanceled());
}

TEST_F(CancellationTests, NoneIsNeverCanceledAndDropsCallbacks) {
    auto none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    bool ran = false;
    // Registering on None still returns an object that can be disposed, so callers need no special
    // case.
    none.Register([&] { ran = true; }).Dispose();
    EXPECT_FALSE(ran);
    EXPECT_EQ(none, CancellationToken());
}

TEST_F(CancellationTests, EveryCallbackRunsWhenOneThrowsAndTheFirstErrorIsRethrown) {
    CancellationTokenSource source;
    std::vector<std::string> ran;
    source.Token().Register([&] {
        ran.push_back("first registered");
        throw FormatException("second thrown");
    });
    // Callbacks run latest first, so this one throws first although it was registered second. Its
    // error comes out of Cancel after both have run, and the other error is dropped.
    source.Token().Register([&] {
        ran.push_back("last registered");
        throw FormatException("first thrown");
    });
    try {
        source.Cancel();
        ADD_FAILURE() << "no exception";
    } catch (const FormatException& error) {
        EXPECT_EQ(error.Message(), "first thrown");
    }
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(CancellationTests, CancelAfterFollowsTheRuntimeClockAndALaterCallReplacesIt) {
    CancellationTokenSource source;
    source.CancelAfter(5.0);
    // The limit of 8 replaces the limit of 5: nothing happens when the clock reaches 5, and the
    // cancel comes at 5 + 3 = 8.
    source.CancelAfter(8.0);
    Advance(5.0);
    MainThread::RunPending();
    EXPECT_FALSE(source.IsCancellationRequested());
    Advance(3.0);
    MainThread::RunPending();
    EXPECT_TRUE(source.IsCancellationRequested());

    CancellationTokenSource immediate;
    // A zero limit cancels within the call, with no clock step or pump.
    immediate.CancelAfter(0);
    EXPECT_TRUE(immediate.IsCancellationRequested());
}

TEST_F(CancellationTests, DisposedSourceRefusesUseAndNeverCancels) {
    CancellationTokenSource source;
    auto token = source.Token();
    bool ran = false;
    token.Register([&] { ran = true; });
    // Disposal has to disarm this time-out as well: the clock reaches 1.0 below, and neither the
    // callback nor the token may react.
    source.CancelAfter(1.0);
    source.Dispose();

    EXPECT_THROW(source.Cancel(), ObjectDisposedException);
    EXPECT_THROW(source.Token(), ObjectDisposedException);
    Advance(1.0);
    MainThread::RunPending();
    EXPECT_FALSE(ran);
    // A token taken before the disposal can still be queried, although the source itself now
    // throws.
    EXPECT_FALSE(token.IsCancellationRequested());
}

// The callers drop the returned task, so the outcome goes through the pointers, and their targets
// must outlive the coroutine. The delay is taken by value so that the coroutine holds its own copy
// while suspended.
Task<> AwaitDelay(Task<> delay, std::string* error, bool* resumed) {
    try {
        co_await delay;
    } catch (const TaskCanceledException& canceled) {
        *error = canceled.Message();
    }
    *resumed = true;
}

TEST_F(CancellationTests, CanceledDelayEndsCanceledAtOnceAndItsAwaiterSeesIt) {
    CancellationTokenSource source;
    auto delay = Task<>::Delay(30.0, source.Token());
    std::string error;
    bool resumed = false;
    AwaitDelay(delay, &error, &resumed);

    source.Cancel();
    EXPECT_TRUE(delay.IsCanceled()) << "no frame or clock needed";
    try {
        delay.GetResult();
    } catch (const TaskCanceledException& canceled) {
        EXPECT_EQ(CancellationTokenOf(canceled), source.Token());
    }
    // The delay is canceled already, but its awaiter is only queued and stays suspended until
    // RunPending.
    EXPECT_FALSE(resumed);
    MainThread::RunPending();
    EXPECT_TRUE(resumed);
    EXPECT_EQ(error, "A task was canceled.");

    // The timer that stays behind does nothing when it comes due.
    Advance(30.0);
    MainThread::RunPending();
    EXPECT_TRUE(delay.IsCanceled());
}

TEST_F(CancellationTests, DelayWithAnAlreadyCanceledTokenIsCanceledAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    EXPECT_TRUE(Task<>::Delay(1.0, source.Token()).IsCanceled());
    // Cancellation wins over a zero duration, which would otherwise complete at once.
    EXPECT_TRUE(Task<>::Delay(0.0, source.Token()).IsCanceled());
}

TEST_F(CancellationTests, DelayThatRunsOutUnregistersFromItsToken) {
    auto source = std::make_unique<CancellationTokenSource>();
    auto delay = Task<>::Delay(2.0, source->Token());
    Advance(2.0);
    MainThread::RunPending();
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
    // The delay has already finished, so this late cancel must not change its outcome.
    source->Cancel();
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

TEST_F(CancellationTests, CancelFromAWorkerCancelsAMainThreadDelay) {
    CancellationTokenSource source;
    auto delay = Task<>::Delay(60.0, source.Token());
    std::string error;
    bool resumed = false;
    AwaitDelay(delay, &error, &resumed);
    Task<>::Run([&source] { source.Cancel(); });

    // The worker may not have run yet, so a single RunPending could come too early; pumping on a
    // condition waits for the cancel and the resumption.
    ASSERT_TRUE(Pump([&] { return resumed; }));
    EXPECT_EQ(error, "A task was canceled.");
}

} // namespace
} // namespace System
