// The run-time typed once-only registration lives with the game's utilities; its tests run here,
// beside the bus it registers on.
#include "Scripts/Utils/EventReflectionUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Events/TestEvents.h"

namespace {

using namespace Quarrowe::Common;
using namespace BusTests;
using Utils::EventReflectionUtils;

class EventReflectionUtilsTest : public ::testing::Test {
protected:
    EventAggregator bus;
    int runs = 0;
    // Captures the fixture, so copies held by several registrations all add to the same runs.
    std::function<void()> count = [this] { ++runs; };
};

TEST_F(EventReflectionUtilsTest, ActionRunsOnceAtTheFirstEventOfItsTypeForRecordsOfEitherKind) {
    for (const EventTypeInfo* type : {&TypeOf<Ping>(), &TypeOf<Shared>()}) {
        SCOPED_TRACE(std::string(type->FullName));
        // Both rounds share the bus and the counter, so the count starts again from zero for each
        // type.
        runs = 0;
        EventReflectionUtils::RegisterOnce(&bus, type, count);
        // An event of another type neither runs the action nor uses up the registration.
        bus.Trigger(Pong{});
        EXPECT_EQ(runs, 0);
        bus.Trigger(*type);
        bus.Trigger(*type);
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(EventReflectionUtilsTest, EachCallIsItsOwnRegistrationInGroupZero) {
    EventReflectionUtils::RegisterOnce(&bus, &TypeOf<Ping>(), count);
    EventReflectionUtils::RegisterOnce(&bus, &TypeOf<Ping>(), count);
    // The same function passed twice gives two handlers that the bus holds as different, so
    // neither is dropped as a duplicate.
    EXPECT_EQ(bus.FindGroup(TypeOf<Ping>(), 0)->Count(TypeOf<Ping>()), 2u);
    bus.Trigger(Ping{});
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(bus.FindGroup(TypeOf<Ping>(), 0)->Count(TypeOf<Ping>()), 0u);
}

TEST_F(EventReflectionUtilsTest, NoBusOrATypeThatIsNoEventRegistersNothing) {
    EventReflectionUtils::RegisterOnce(nullptr, &TypeOf<Ping>(), count);
    // A type that is no event and the IEvent interface itself are skipped silently, while a null
    // type, tried last, throws.
    EventReflectionUtils::RegisterOnce(&bus, &TypeOf<NotAnEvent>(), count);
    EventReflectionUtils::RegisterOnce(&bus, &TypeOf<IEvent>(), count);
    bus.Trigger(Ping{});
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(bus.HasHandlersEntry(TypeOf<NotAnEvent>()));
    EXPECT_FALSE(bus.HasHandlersEntry(TypeOf<IEvent>()));
    EXPECT_THROW(EventReflectionUtils::RegisterOnce(&bus, nullptr, count), System::ArgumentNullException);
}

TEST_F(EventReflectionUtilsTest, ActionRegisteringItselfFromItsOwnCallRunsOncePerEvent) {
    // The lambda captures itself by reference, so it must stay in scope until the last Trigger.
    // The registration it makes waits for the next event, which is why the first Trigger ends with
    // runs at 1.
    std::function<void()> again = [&] {
        ++runs;
        EventReflectionUtils::RegisterOnce(&bus, &TypeOf<Ping>(), again);
    };
    EventReflectionUtils::RegisterOnce(&bus, &TypeOf<Ping>(), again);
    bus.Trigger(Ping{});
    EXPECT_EQ(runs, 1);
    bus.Trigger(Ping{});
    EXPECT_EQ(runs, 2);
}

TEST_F(EventReflectionUtilsTest, EmptyActionFailsLoggedWhileTheOtherHandlersRun) {
    LogCapture capture;
    // The null action is accepted here and fails only when called; count, registered after it,
    // still runs.
    EventReflectionUtils::RegisterOnce(&bus, &TypeOf<Ping>(), nullptr);
    EventReflectionUtils::RegisterOnce(&bus, &TypeOf<Ping>(), count);
    bus.Trigger(Ping{});
    bus.Trigger(Ping{});
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(capture.records.size(), 2u);
    EXPECT_EQ(capture.records[0].text, "EventAggregator: Exception occurred while aggregating BusTests.Ping event.");
}

} // namespace
