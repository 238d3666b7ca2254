/*
 * Drives tasks through the runtime fixture and checks on which thread, and in which main-thread
 * pass, their awaiters resume. Tests start a coroutine, finish what it awaits by hand, on a pool
 * worker or by advancing the simulated clock, and then let queued continuations run with
 * RunPending or Pump. AwaitInto records the end of an await in a Probe that plain assertions can
 * read. Order matters: checks that nothing has resumed stand before RunPending, and
 * ThreadPool::Shutdown comes before checks that need the workers to be done.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "RuntimeFixture.h"
#include "System/TaskCompletionSource.h"

namespace System {
namespace {

using Testing::RuntimeFixture;

// Filled by AwaitInto once its await ends; until then the defaults show that the coroutine is
// still suspended.
struct Probe {
    bool resumed = false;
    bool onMainThread = false;
    // Stays empty when the await throws or when the task is not a Task<int>.
    std::optional<int> value;
    std::string error;
    std::thread::id thread;
};

// The task is taken by value, so the coroutine frame keeps its own handle while suspended. The
// probe is a raw pointer and must outlive the coroutine; callers here drop the returned task and
// rely on the coroutine running on without it.
template <class T>
Task<> AwaitInto(Task<T> task, Probe* probe) {
    try {
        // Only an int fits Probe::value, so other kinds of task are awaited just for their end or
        // their exception.
        if constexpr (std::is_same_v<T, int>) {
            probe->value = co_await task;
        } else {
            co_await task;
        }
    } catch (const std::exception& error) {
        // Failures and cancellations both land here, since the exceptions awaited in these tests
        // derive from std::exception.
        probe->error = error.what();
    }
    // Reached after success and after an exception alike: it tells that the await ended, not that
    // it succeeded.
    probe->resumed = true;
    // Read after the co_await, so this describes the thread that resumed the coroutine, not the
    // one that started it.
    probe->onMainThread = MainThread::IsCurrent();
    probe->thread = std::this_thread::get_id();
}

// Sets *flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
    // Shared with the test, which reads the flag after the frame is gone.
    std::shared_ptr<bool> destroyed;
    ~FrameGuard() {
        if (destroyed) *destroyed = true;
    }
};

using TaskTests = RuntimeFixture;

// Both tasks are finished before they are awaited, so the probes are filled by the time AwaitInto
// returns, without any RunPending.
TEST_F(TaskTests, AwaitingAFinishedTaskContinuesInline) {
    Probe value, completed;
    AwaitInto(Task<>::FromResult(5), &value);
    AwaitInto(Task<>::CompletedTask(), &completed);

    EXPECT_TRUE(value.resumed);
    EXPECT_EQ(value.value, 5);
    EXPECT_TRUE(completed.resumed);
    // A resumption that went through the main thread's queue would still be counted here.
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST_F(TaskTests, CoroutineStartsOnTheCallingThreadBeforeReturning) {
    std::thread::id ranOn;
    // The output pointer is a parameter, not a capture: parameters are copied into the coroutine
    // frame, whereas captures live in the lambda object and would die with it.
    auto body = [](std::thread::id* out) -> Task<int> {
        *out = std::this_thread::get_id();
        co_return 3;
    };
    auto task = body(&ranOn);

    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 3);
}

TEST_F(TaskTests, WorkerResultResumesOnTheMainThreadOnlyInsideRunPending) {
    std::atomic<std::thread::id> workerThread;
    std::promise<void> awaited;
    // A shared future can be copied, so the worker's lambda holds its own copy by value.
    auto gate = awaited.get_future().share();
    Probe probe;
    AwaitInto(Task<>::Run([&, gate] {
                  gate.wait(); // finish only once the main thread has suspended on the task
                  workerThread = std::this_thread::get_id();
                  return 7;
              }),
              &probe);
    // AwaitInto has returned, so its coroutine is suspended by now. Opening the gate earlier could
    // let the task finish first, and the await would then continue inline.
    awaited.set_value();

    ThreadPool::Shutdown(); // the worker has finished and posted the continuation
    EXPECT_NE(workerThread.load(), std::this_thread::get_id());
    EXPECT_FALSE(probe.resumed);

    MainThread::RunPending();
    EXPECT_TRUE(probe.resumed);
    EXPECT_TRUE(probe.onMainThread);
    EXPECT_EQ(probe.thread, std::this_thread::get_id());
    EXPECT_EQ(probe.value, 7);
}

// Completing the source on the awaiter's own thread does not resume the awaiter inside SetResult;
// it still goes through the queue.
TEST_F(TaskTests, TaskFinishedOnTheMainThreadStillResumesItsAwaiterInRunPending) {
    TaskCompletionSource<int> source;
    Probe probe;
    AwaitInto(source.Task(), &probe);

    source.SetResult(4);
    EXPECT_TRUE(source.Task().IsCompleted());
    EXPECT_FALSE(probe.resumed);

    MainThread::RunPending();
    EXPECT_TRUE(probe.resumed);
    EXPECT_EQ(probe.value, 4);
}

// Three awaits deep, each step finished by a post of the main thread: the whole chain ends in
// the pass that runs the first post, since each continuation joins the pass that made it; a post
// made on purpose still waits for the next pass.
Task<int> Step(int value) {
    // The posted lambda holds a copy of the source, and completing that copy finishes the task
    // awaited below, so copies share one state.
    TaskCompletionSource<int> source;
    MainThread::Post([source, value] { source.TrySetResult(value); });
    // co_await binds tighter than +, so the one is added to the awaited value: Step(1) gives 2.
    co_return co_await source.Task() + 1;
}
// The outer Step starts only when the inner one has ended, so its post is made while a pass is
// running. The values go 1, 2, 3.
Task<int> TwoSteps() { co_return co_await Step(co_await Step(1)); }

TEST_F(TaskTests, AChainOfAwaitsFinishedInOneMainThreadPassEndsInThatPass) {
    Probe probe;
    AwaitInto(TwoSteps(), &probe);
    bool postedOnPurpose = false;
    // Follows the same timing as the second step: the outer post runs in the first pass and the
    // inner one in the second.
    MainThread::Post([&] { MainThread::Post([&] { postedOnPurpose = true; }); });

    MainThread::RunPending();
    EXPECT_FALSE(probe.resumed) << "the second step's post was made in this pass: it waits for the next";
    // Runs the second step's post and, in the same pass, the continuations of Step, TwoSteps and
    // AwaitInto, which leaves the queue empty.
    MainThread::RunPending();
    EXPECT_TRUE(probe.resumed);
    EXPECT_EQ(probe.value, 3);
    EXPECT_TRUE(postedOnPurpose);
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

// A continuation made on a worker runs on that same worker once the item that made it returns.
TEST_F(TaskTests, AContinuationMadeOnAWorkerRunsOnThatWorker) {
    std::atomic<std::thread::id> ranOn;
    std::atomic<std::thread::id> resumedOn;
    // The function returns a task itself, and Run gives back a Task<int> that stands for the inner
    // result, 2 * 3 = 6, not a task of a task.
    auto task = Task<>::Run([&]() -> Task<int> {
        const int value = co_await Task<>::Run([&] {
            ranOn = std::this_thread::get_id();
            return 2;
        });
        resumedOn = std::this_thread::get_id();
        co_return value * 3;
    });
    // The lambdas write to locals by reference, so the test must not go on to its end before the
    // task has finished.
    ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), 6);
    EXPECT_NE(resumedOn.load(), std::this_thread::get_id());
    EXPECT_EQ(resumedOn.load(), ranOn.load());
}

TEST_F(TaskTests, FailureIsStoredAndRethrownAtAwait) {
    // The co_return is never reached, but it makes the lambda a coroutine. Without it the
    // exception would leave the call itself and not be stored in the task.
    auto failing = []() -> Task<int> {
        throw ArgumentException("bad argument");
        co_return 0;
    };
    auto task = failing();
    // Faulted as soon as the call returns, because the body runs on the calling thread up to its
    // first suspension.
    ASSERT_TRUE(task.IsFaulted());

    Probe probe;
    AwaitInto(task, &probe);
    EXPECT_EQ(probe.error, "bad argument");
    EXPECT_FALSE(probe.value.has_value());

    try {
        // Reads the exception a second time after the await above: awaiting does not use it up,
        // and its concrete type is kept.
        std::rethrow_exception(task.Exception());
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.Message(), "bad argument");
    }
}

TEST_F(TaskTests, CancellationErrorLeavingACoroutineCancelsItsTask) {
    // As in the failure test, the trailing co_return is what makes this a coroutine, so the
    // exception ends up in the task.
    auto canceling = []() -> Task<> {
        CancellationTokenSource source;
        source.Cancel();
        source.Token().ThrowIfCancellationRequested();
        co_return;
    };
    auto task = canceling();

    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(task.IsFaulted());
    // A canceled task stores no exception to hand out, although reading its result still throws
    // one.
    EXPECT_EQ(task.Exception(), nullptr);
    EXPECT_THROW(task.GetResult(), OperationCanceledException);
}

struct ResultCase {
    const char* name;
    // Called inside the loop, so each case builds its task under its own trace.
    std::function<Task<int>()> make;
    TaskStatus status;
    std::string error; // empty: the value 9 is read
};

TEST_F(TaskTests, ResultReadNeverBlocksAndTellsEachState) {
    // Kept alive for the whole test, so the running case has a source that could still complete
    // it.
    auto pending = std::make_shared<TaskCompletionSource<int>>();
    const std::vector<ResultCase> cases = {
        {"running", [&] { return pending->Task(); }, TaskStatus::Running, "The task has not finished yet."},
        {"succeeded", [] { return Task<>::FromResult(9); }, TaskStatus::RanToCompletion, ""},
        {"faulted", [] { return Task<>::FromException<int>(std::make_exception_ptr(FormatException("bad"))); },
         TaskStatus::Faulted, "bad"},
        {"canceled", [] { return Task<>::FromCanceled<int>(); }, TaskStatus::Canceled, "A task was canceled."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = c.make();
        EXPECT_EQ(task.Status(), c.status);
        // Success, failure and cancellation all count as completed; only the running case does
        // not.
        EXPECT_EQ(task.IsCompleted(), c.status != TaskStatus::Running);
        if (c.error.empty()) {
            EXPECT_EQ(task.Result(), 9);
            continue;
        }
        try {
            task.Result();
            // Reached only if Result returned normally; it records the failure without throwing,
            // so the remaining cases still run.
            ADD_FAILURE() << "no exception";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), c.error);
        }
    }
    // A default-constructed handle refers to no task, which is told apart from a task that has not
    // finished.
    EXPECT_THROW(Task<int>().Result(), NullReferenceException);
}

// Unlike an OperationCanceledException thrown out of a coroutine, which cancels the task, the same
// exception passed to FromException makes it faulted.
TEST_F(TaskTests, FromExceptionFaultsEvenWithACancellationError) {
    auto task = Task<>::FromException(std::make_exception_ptr(OperationCanceledException()));
    EXPECT_TRUE(task.IsFaulted());
    // SetException also accepts exception objects, so its null is written as a typed
    // std::exception_ptr.
    const std::vector<std::pair<const char*, std::function<void()>>> nulls = {
        {"FromException", [] { Task<>::FromException(nullptr); }},
        {"SetException", [] { TaskCompletionSource<>().SetException(std::exception_ptr()); }},
    };
    for (const auto& [name, call] : nulls) {
        SCOPED_TRACE(name);
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const ArgumentNullException& error) {
            EXPECT_EQ(error.Message(), "Value cannot be null. (Parameter 'exception')");
        }
    }
}

TEST_F(TaskTests, RunAcceptsValueVoidAndTaskFunctions) {
    std::atomic<bool> ranVoid{false};
    auto value = Task<>::Run([] { return std::string("text"); });
    auto nothing = Task<>::Run([&] { ranVoid = true; });
    // Run is given a coroutine that awaits another Run; the outer task finishes only with the
    // final value, 20 + 1 = 21.
    auto inner = Task<>::Run([]() -> Task<int> {
        auto first = co_await Task<>::Run([] { return 20; });
        co_return first + 1;
    });
    // The declared return type makes this a value task; a lambda that only throws would otherwise
    // be deduced as void.
    auto failing = Task<>::Run([]() -> int { throw InvalidOperationException("worker failed"); });

    ASSERT_TRUE(Pump(
        [&] { return value.IsCompleted() && nothing.IsCompleted() && inner.IsCompleted() && failing.IsCompleted(); }));
    EXPECT_EQ(value.Result(), "text");
    EXPECT_TRUE(ranVoid);
    EXPECT_TRUE(nothing.IsCompletedSuccessfully());
    EXPECT_EQ(inner.Result(), 21);
    EXPECT_TRUE(failing.IsFaulted());
}

// Records which kind of thread runs each stretch between awaits. After each await the coroutine is
// back on the kind of thread it was suspended on.
Task<> NestedAcrossThreads(std::vector<std::string>* trace) {
    auto onMain = [] { return MainThread::IsCurrent() ? "main" : "worker"; };
    trace->push_back(std::string("start ") + onMain());
    // Captures by value what it needs from the outer body: the trace pointer and the small helper.
    int fromWorker = co_await Task<>::Run([trace, onMain]() -> Task<int> {
        // Trace entries are written by one coroutine at a time, in order.
        trace->push_back(std::string("worker body ") + onMain());
        co_await Task<>::Delay(1.0);
        trace->push_back(std::string("after delay ") + onMain());
        co_return 2;
    });
    trace->push_back(std::string("back ") + onMain() + " " + std::to_string(fromWorker));
    co_await Task<>::Delay(0.5);
    trace->push_back(std::string("after main delay ") + onMain());
}

TEST_F(TaskTests, NestedAwaitsHopBetweenWorkerAndMainThread) {
    std::vector<std::string> trace;
    auto task = NestedAcrossThreads(&trace);
    // The predicate is never true, so this pumps up to its limit and the result is ignored. It
    // shows that the worker part does not get past its delay while the clock stands still.
    Pump([] { return false; }, 3);
    EXPECT_EQ(trace.size(), 2u) << "the worker waits for the clock";

    Advance(1.0);
    ASSERT_TRUE(Pump([&] { return trace.size() == 4; }));
    // The second delay starts in the same stretch that writes the fourth entry. An advance made
    // before that entry would not count towards it.
    Advance(0.5);
    ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));

    EXPECT_EQ(trace, (std::vector<std::string>{"start main", "worker body worker", "after delay worker", "back main 2",
                                               "after main delay main"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// All parameters are held by value in the frame, so the coroutine needs nothing from a caller that
// drops the returned task.
Task<> WaitsOn(Task<int> task, std::shared_ptr<bool> destroyed, std::shared_ptr<int> seen) {
    // A local of the coroutine, so its destructor runs both when the body ends and when the frame
    // is destroyed while still suspended.
    FrameGuard guard{destroyed};
    *seen = co_await task;
}

TEST_F(TaskTests, TaskWhoseHandleIsDroppedRunsToItsEndAndFreesItsFrame) {
    TaskCompletionSource<int> source;
    auto destroyed = std::make_shared<bool>(false);
    auto seen = std::make_shared<int>(0);
    WaitsOn(source.Task(), destroyed, seen); // handle dropped at once

    // Only queues the awaiter; the value is stored and the frame freed during the pass that
    // follows.
    source.SetResult(11);
    MainThread::RunPending();

    EXPECT_EQ(*seen, 11);
    EXPECT_TRUE(*destroyed);
}

TEST_F(TaskTests, SourceDroppedUnsetAbandonsTheTaskAndDestroysItsAwaiterUnresumed) {
    auto destroyed = std::make_shared<bool>(false);
    auto seen = std::make_shared<int>(0);
    // Declared outside the block so that both handles outlive the source: holding a task does not
    // keep its completion possible.
    Task<> waiting;
    Task<int> abandoned;
    {
        TaskCompletionSource<int> source;
        abandoned = source.Task();
        waiting = WaitsOn(abandoned, destroyed, seen);
    }
    MainThread::RunPending(); // the awaiter is disposed of on its own thread

    // Destroyed while seen is still 0: the frame was torn down at its co_await and never resumed.
    EXPECT_TRUE(*destroyed);
    EXPECT_EQ(*seen, 0);
    EXPECT_FALSE(abandoned.IsCompleted());
    // The abandonment passes on: the awaiter's own task never ends either, neither as faulted nor
    // as canceled.
    EXPECT_FALSE(waiting.IsCompleted());
}

TEST_F(TaskTests, DelayOfTenSecondsFinishesOnTheSimulatedClock) {
    Probe probe;
    auto delay = Task<>::Delay(10.0);
    AwaitInto(delay, &probe);

    // Stops a millisecond short of the ten seconds, so the second advance is what makes the delay
    // due.
    Advance(9.999);
    MainThread::RunPending();
    EXPECT_FALSE(delay.IsCompleted());

    Advance(0.001);
    MainThread::RunPending();
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
    EXPECT_TRUE(probe.resumed) << "a main-thread awaiter resumes in the call that finishes the delay";
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST_F(TaskTests, DelayOfZeroOrLessIsFinishedAtOnce) {
    // -1 is left out on purpose of the list's meaning: it asks for an endless delay, while
    // negative values on either side of it finish at once.
    for (double seconds : {0.0, -0.5, -2.0}) {
        SCOPED_TRACE(seconds);
        EXPECT_TRUE(Task<>::Delay(seconds).IsCompletedSuccessfully());
    }
    EXPECT_EQ(MainThread::PendingCount(), 0u);
    EXPECT_THROW(Task<>::Delay(std::nan("")), ArgumentOutOfRangeException);
}

TEST_F(TaskTests, InfiniteDelayFinishesOnlyByCancellation) {
    CancellationTokenSource source;
    Probe probe;
    auto delay = Task<>::Delay(Task<>::InfiniteDelay, source.Token());
    AwaitInto(delay, &probe);
    // Moves the clock far ahead to show that the delay is not merely a very long one.
    Advance(1e9);
    MainThread::RunPending();
    EXPECT_FALSE(delay.IsCompleted());
    EXPECT_EQ(MainThread::PendingCount(), 0u) << "no timer waits for it";

    // Cancellation finishes the delay, and the awaiter then resumes with an exception like that of
    // any canceled task.
    source.Cancel();
    MainThread::RunPending();
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_TRUE(probe.resumed);
    EXPECT_EQ(probe.error, "A task was canceled.");

    // Without a token that can cancel it, nothing ever finishes it.
    auto forever = Task<>::Delay(-1);
    Advance(1e9);
    MainThread::RunPending();
    EXPECT_FALSE(forever.IsCompleted());
}

TEST_F(TaskTests, WhenAllFaultsWithTheFirstListedFailureNotTheFirstToHappen) {
    TaskCompletionSource<int> a, b, c;
    auto all = Task<>::WhenAll({a.Task(), b.Task(), c.Task()});

    // One failure does not finish the combined task early; it waits until every listed task has
    // ended.
    c.SetException(FormatException("third, failed first"));
    EXPECT_FALSE(all.IsCompleted());
    b.SetResult(2);
    // The last task to end finishes the whole. Its failure is reported because a is listed before
    // c, although c failed earlier.
    a.SetException(FormatException("first, failed last"));

    ASSERT_TRUE(all.IsFaulted());
    Probe probe;
    AwaitInto(all, &probe);
    EXPECT_EQ(probe.error, "first, failed last");
}

TEST_F(TaskTests, WhenAllGathersValuesInListOrderOrReportsCancellation) {
    TaskCompletionSource<int> first, second;
    auto all = Task<>::WhenAll(std::vector<Task<int>>{first.Task(), second.Task()});
    // Completed in reverse, so a result gathered in order of completion would read 2, 1.
    second.SetResult(2);
    first.SetResult(1);
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));

    auto canceled = Task<>::WhenAll({Task<>::CompletedTask(), Task<>::FromCanceled()});
    EXPECT_TRUE(canceled.IsCanceled());

    // A failure outweighs a cancellation, even when the canceled task is listed first.
    auto failedAndCanceled =
        Task<>::WhenAll({Task<>::FromCanceled(), Task<>::FromException(std::make_exception_ptr(FormatException("x")))});
    EXPECT_TRUE(failedAndCanceled.IsFaulted());

    // With nothing to wait for, the combined task is finished at once, while a list holding an
    // empty handle is refused.
    EXPECT_TRUE(Task<>::WhenAll(std::vector<Task<int>>{}).IsCompletedSuccessfully());
    EXPECT_THROW(Task<>::WhenAll(std::vector<Task<int>>{Task<int>()}), ArgumentException);
}

TEST_F(TaskTests, WhenAllOfMixedKindsAndWhenAny) {
    TaskCompletionSource<std::string> text;
    TaskCompletionSource<> nothing;
    auto mixed = Task<>::WhenAll(text.Task(), nothing.Task());
    // The other task is still open, so the mixed form must keep waiting.
    nothing.SetResult();
    EXPECT_FALSE(mixed.IsCompleted());
    text.SetResult("done");
    EXPECT_TRUE(mixed.IsCompletedSuccessfully());

    TaskCompletionSource<int> slow, fast;
    auto any = Task<>::WhenAny(std::vector<Task<int>>{slow.Task(), fast.Task()});
    fast.SetResult(5);
    slow.SetResult(6);
    ASSERT_TRUE(any.IsCompletedSuccessfully());
    // The result is the winning task itself, not its value 5; slow finishing later does not change
    // it.
    EXPECT_EQ(any.Result(), fast.Task());
    // An empty list could never have a winner, so it is refused, unlike in WhenAll.
    EXPECT_THROW(Task<>::WhenAny(std::vector<Task<int>>{}), ArgumentException);
}

TEST_F(TaskTests, ForgetReportsAFailureButNotACancellationOrSuccess) {
    TaskCompletionSource<> later;
    Forget(Task<>::FromException(std::make_exception_ptr(InvalidOperationException("lost batch"))));
    Forget(Task<>::FromCanceled());
    // This task is faulted, not canceled, yet its failure is left out of the report because of the
    // exception it carries.
    Forget(Task<>::FromException(std::make_exception_ptr(OperationCanceledException())));
    Forget(Task<>::FromResult(1));
    // Still running here, so Forget has to watch it and report when it fails.
    Forget(later.Task());
    EXPECT_EQ(Reported(), (std::vector<std::string>{"lost batch"}));

    later.SetException(FormatException("late failure"));
    // No RunPending comes in between: the report is made during SetException.
    EXPECT_EQ(Reported(), (std::vector<std::string>{"lost batch", "late failure"}));
}

TEST_F(TaskTests, ForgetReportsAWorkerFailureFromTheWorker) {
    Forget(Task<>::Run([] { throw InvalidOperationException("upload failed"); }));
    // Waits for the worker. RunPending is never called, so the report cannot depend on the main
    // thread's queue.
    ThreadPool::Shutdown();
    EXPECT_EQ(Reported(), (std::vector<std::string>{"upload failed"}));
}

TEST_F(TaskTests, CompletionSourceCompletedFromAWorkerResumesTheMainThreadAwaiter) {
    TaskCompletionSource<int> source;
    Probe probe;
    AwaitInto(source.Task(), &probe);
    // The lambda owns a copy of the source, and the handle returned by Run is dropped without
    // stopping the work.
    Task<>::Run([source] { source.SetResult(8); });

    ThreadPool::Shutdown();
    EXPECT_TRUE(source.Task().IsCompletedSuccessfully());
    EXPECT_FALSE(probe.resumed);
    MainThread::RunPending();
    EXPECT_TRUE(probe.onMainThread);
    EXPECT_EQ(probe.value, 8);
}

TEST_F(TaskTests, CompletionSourceRefusesASecondCompletion) {
    using Set = std::function<void(TaskCompletionSource<int>&)>;
    const std::vector<std::pair<const char*, Set>> firsts = {
        {"result", [](auto& s) { s.SetResult(1); }},
        {"exception", [](auto& s) { s.SetException(FormatException("x")); }},
        {"canceled", [](auto& s) { s.SetCanceled(); }},
    };
    for (const auto& [name, first] : firsts) {
        SCOPED_TRACE(name);
        TaskCompletionSource<int> source;
        first(source);
        // Taken before the refused attempts, to show at the end that none of them changed the
        // outcome.
        const auto status = source.Task().Status();
        EXPECT_THROW(source.SetResult(2), InvalidOperationException);
        EXPECT_THROW(source.SetException(FormatException("y")), InvalidOperationException);
        EXPECT_THROW(source.SetCanceled(), InvalidOperationException);
        // The Try forms answer false where the Set forms throw.
        EXPECT_FALSE(source.TrySetResult(3));
        EXPECT_FALSE(source.TrySetCanceled());
        EXPECT_EQ(source.Task().Status(), status);
    }
}

TEST_F(TaskTests, CompletionSourceCanceledWithATokenNamesItAtAwait) {
    CancellationTokenSource cancellation;
    TaskCompletionSource<> source;
    // The token was never canceled; it is only recorded as the cause, so that the exception can
    // name it.
    source.SetCanceled(cancellation.Token());
    try {
        source.Task().GetResult();
        ADD_FAILURE() << "no exception";
    } catch (const TaskCanceledException& error) {
        EXPECT_EQ(CancellationTokenOf(error), cancellation.Token());
    }
}

TEST_F(TaskTests, ManyWorkersCompletingOneSourceFinishItOnce) {
    TaskCompletionSource<int> source;
    std::atomic<int> winners{0};
    std::vector<Task<>> racers;
    for (int i = 0; i < 16; ++i) {
        // Each racer gets its own i and a copy of the one source; winners is shared by reference,
        // so it must be atomic and outlive them all.
        racers.push_back(Task<>::Run([source, i, &winners] {
            if (source.TrySetResult(i)) ++winners;
        }));
    }
    // Each check combines the racers anew, and the result is complete only once all of them have
    // ended.
    ASSERT_TRUE(Pump([&] { return Task<>::WhenAll(racers).IsCompleted(); }));
    EXPECT_EQ(winners.load(), 1);
    EXPECT_TRUE(source.Task().IsCompletedSuccessfully());
}

} // namespace
} // namespace System
