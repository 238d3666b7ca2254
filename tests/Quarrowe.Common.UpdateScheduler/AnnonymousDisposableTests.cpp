/*
 * Checks that a disposable handle runs its action until one run succeeds and does nothing after
 * that, even when it is disposed again from inside the action.
 */
#include "Quarrowe.Common.UpdateScheduler/AnnonymousDisposable.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using Quarrowe::Common::UpdateScheduler::AnnonymousDisposable;

TEST(AnnonymousDisposableTest, RunsItsActionOnlyOnTheFirstDispose) {
    int runs = 0;
    AnnonymousDisposable handle([&] { ++runs; });
    EXPECT_FALSE(handle.IsDisposed());
    handle.Dispose();
    handle.Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(handle.IsDisposed());
}

TEST(AnnonymousDisposableTest, AFailingActionReachesTheCallerAndLeavesTheHandleArmed) {
    int attempts = 0;
    AnnonymousDisposable handle([&] {
        // Throws on the first attempt alone, so the second Dispose shows that the action is still
        // there to retry.
        if (++attempts == 1) throw std::runtime_error("not yet");
    });
    EXPECT_THROW(handle.Dispose(), std::runtime_error);
    EXPECT_FALSE(handle.IsDisposed());
    handle.Dispose();
    EXPECT_EQ(attempts, 2);
    EXPECT_TRUE(handle.IsDisposed());
}

TEST(AnnonymousDisposableTest, DisposingFromInsideItsOwnActionDoesNotRunItTwice) {
    int runs = 0;
    // The action needs the handle's address before the handle exists, so it captures this pointer
    // by reference.
    AnnonymousDisposable* self = nullptr;
    AnnonymousDisposable handle([&] {
        ++runs;
        self->Dispose();
    });
    self = &handle;
    handle.Dispose();
    EXPECT_EQ(runs, 1);
}

} // namespace
