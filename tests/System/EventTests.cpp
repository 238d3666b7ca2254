/*
 * Exercises an event as an ordered list of handlers that may repeat and is called front to back.
 * Handlers are removed by equality, so a freshly bound handler can take out an earlier one. An
 * invocation keeps walking the list it started with, which lets handlers edit or clear the event
 * while it runs. The letters gathered in Recorder show which handlers ran and in what order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "System/Event.h"

namespace {

// Records the order of calls as letters.
struct Recorder {
    std::string calls;
    void A(int) { calls += 'a'; }
    void B(int) { calls += 'b'; }
    void C(int) { calls += 'c'; }
};

using IntEvent = System::Event<int>;
using Handler = IntEvent::Handler;

TEST(Event, AddAppendsWithDuplicatesAndRemoveTakesTheLastEqualEntry) {
    Recorder r;
    IntEvent event;
    const Handler a = Handler::Bind<&Recorder::A>(&r);
    const Handler b = Handler::Bind<&Recorder::B>(&r);
    event += a;
    event += b;
    event += a;
    event.Invoke(0);
    EXPECT_EQ(r.calls, "aba");

    r.calls.clear();
    // The list is a, b, a. Removing the first match would leave "ba", so the expected "ab" shows
    // that the search runs from the end.
    event -= a;
    event.Invoke(0);
    EXPECT_EQ(r.calls, "ab") << "the last 'a' went, the first stays";

    r.calls.clear();
    event -= Handler::Bind<&Recorder::C>(&r);
    event -= Handler();
    event += Handler();
    event.Invoke(0);
    EXPECT_EQ(r.calls, "ab") << "removing an absent handler and adding an empty one change nothing";
    EXPECT_EQ(event.Count(), 2U);
}

TEST(Event, ChangesDuringAnInvocationTakeEffectFromTheNextOne) {
    Recorder r;
    IntEvent event;
    const Handler b = Handler::Bind<&Recorder::B>(&r);
    const Handler c = Handler::Bind<&Recorder::C>(&r);
    bool changed = false;
    event += Handler::FromCallable([&](int) {
        r.calls += 'x';
        // Limits the edit to the first call; otherwise every later invocation would append another
        // c.
        if (changed) return;
        changed = true;
        event -= b;
        event += c;
    });
    event += b;
    event.Invoke(0);
    EXPECT_EQ(r.calls, "xb") << "the walk keeps the list it started with";
    r.calls.clear();
    event.Invoke(0);
    EXPECT_EQ(r.calls, "xc");
}

TEST(Event, ClearDuringAnInvocationEndsOnlyLaterOnes) {
    Recorder r;
    IntEvent event;
    // This handler removes itself and its successor while running, yet the successor still gets
    // its call in the current walk.
    event += Handler::FromCallable([&](int) { event.Clear(); });
    event += Handler::Bind<&Recorder::A>(&r);
    event.Invoke(0);
    EXPECT_EQ(r.calls, "a");
    EXPECT_TRUE(event.Empty());
    event.Invoke(0);
    EXPECT_EQ(r.calls, "a");
}

TEST(Event, ACopyIsIndependentOfItsOriginal) {
    Recorder r;
    IntEvent original;
    original += Handler::Bind<&Recorder::A>(&r);
    IntEvent copy(original);
    copy += Handler::Bind<&Recorder::B>(&r);
    original -= Handler::Bind<&Recorder::A>(&r);
    original.Invoke(0);
    EXPECT_EQ(r.calls, "");
    copy.Invoke(0);
    EXPECT_EQ(r.calls, "ab");

    IntEvent assigned;
    assigned = copy;
    // Clearing the source after the assignment shows that assigned does not follow later changes
    // to copy.
    copy.Clear();
    r.calls.clear();
    assigned.Invoke(0);
    EXPECT_EQ(r.calls, "ab");
    ASSERT_EQ(assigned.Snapshot().size(), 2U);
    EXPECT_TRUE(copy.Snapshot().empty());
}

TEST(Event, AThrowingHandlerStopsTheWalkAndTheListStaysUsable) {
    Recorder r;
    IntEvent event;
    event += Handler::Bind<&Recorder::A>(&r);
    event += Handler::FromCallable([](int) { throw std::runtime_error("stop"); });
    event += Handler::Bind<&Recorder::B>(&r);
    EXPECT_THROW(event.Invoke(0), std::runtime_error);
    // The exception leaves Invoke after the first handler, so B is not reached, but all three
    // entries remain.
    EXPECT_EQ(r.calls, "a");
    EXPECT_EQ(event.Count(), 3U);
}

} // namespace
