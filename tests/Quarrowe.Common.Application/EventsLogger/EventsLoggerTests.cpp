/*
 * Exercises EventsLogger as a collector on an EventAggregator: entries triggered on the bus are
 * gathered in order until ClearAndReturnLog hands them over and empties the list. The tests also
 * cover null entries, disposal, several collectors on one bus and construction without a bus.
 */
#include "Quarrowe.Common.Application/EventsLogger/EventsLogger.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "System/Exception.h"

namespace {

using Quarrowe::Common::EventAggregator;
using Quarrowe::Common::EventsLogger;
using Quarrowe::Common::IEventLog;

class NamedLog : public IEventLog {
public:
    explicit NamedLog(std::string name) : _name(std::move(name)) {}
    const std::string& EventName() const override { return _name; }

private:
    std::string _name;
};

class EventsLoggerTest : public ::testing::Test {
protected:
    // Returns the same pointer it sent, so tests can compare entries by identity rather than by
    // name.
    std::shared_ptr<IEventLog> Raise(const std::string& name) {
        auto log = std::make_shared<NamedLog>(name);
        bus.Trigger(EventsLogger::SaveLogRequestedEvent{log});
        return log;
    }

    // As a fixture member it outlives the loggers, which are locals of the test bodies and get its
    // raw address.
    EventAggregator bus;
};

TEST_F(EventsLoggerTest, CollectsEntriesInOrderAndHandsEachOverOnce) {
    EventsLogger logger(&bus);
    // Braced initialisers run left to right, so the triggers happen in the order a, b, c.
    const std::vector<std::shared_ptr<IEventLog>> raised = {Raise("a"), Raise("b"), Raise("c")};
    EXPECT_EQ(logger.ClearAndReturnLog(), raised);
    EXPECT_TRUE(logger.ClearAndReturnLog().empty());
    const auto later = Raise("d");
    EXPECT_EQ(logger.ClearAndReturnLog(), std::vector<std::shared_ptr<IEventLog>>{later});
}

TEST_F(EventsLoggerTest, ANullEntryIsCollectedToo) {
    EventsLogger logger(&bus);
    bus.Trigger(EventsLogger::SaveLogRequestedEvent{nullptr});
    const auto entries = logger.ClearAndReturnLog();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], nullptr);
}

TEST_F(EventsLoggerTest, AfterDisposeNothingIsCollectedButEarlierEntriesRemain) {
    EventsLogger logger(&bus);
    const auto before = Raise("before");
    logger.Dispose();
    Raise("after");
    EXPECT_EQ(logger.ClearAndReturnLog(), std::vector<std::shared_ptr<IEventLog>>{before});
    // A second Dispose must be harmless.
    logger.Dispose();
}

TEST_F(EventsLoggerTest, TwoCollectorsOnOneBusEachKeepTheirOwnList) {
    EventsLogger first(&bus);
    const auto shared = Raise("shared");
    EventsLogger second(&bus);
    const auto both = Raise("both");
    first.Dispose();
    const auto last = Raise("last");
    // Each list covers only the time its collector was subscribed: first misses "last", second
    // misses "shared".
    EXPECT_EQ(first.ClearAndReturnLog(), (std::vector<std::shared_ptr<IEventLog>>{shared, both}));
    EXPECT_EQ(second.ClearAndReturnLog(), (std::vector<std::shared_ptr<IEventLog>>{both, last}));
}

TEST_F(EventsLoggerTest, ADestroyedCollectorIsNoLongerCalled) {
    {
        EventsLogger logger(&bus);
        Raise("collected");
    }
    // Would call into a dead logger if destruction left the subscription on the bus.
    EXPECT_NO_THROW(Raise("nobody listens"));
}

TEST_F(EventsLoggerTest, WithoutABusConstructionFails) {
    EXPECT_THROW(EventsLogger logger(nullptr), System::NullReferenceException);
}

} // namespace
