/*
 * Pins the logger's filtering, its text and stack formats, its console output and the threading
 * rules of its message event. The fixture resets the shared default logger around each test and
 * watches it from two sides: a Recorder subscribed to the event and a ConsoleCapture for the
 * console. Handlers are bound to an object by address, so each one has to be removed before its
 * object goes away. The last tests run emitters and unsubscriptions on several threads at once.
 */
#include <array>
#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/EngineReset.h"
#include "Engine/Logger.h"
#include "System/Exception.h"

using Engine::Application;
using Engine::LogRecord;
using Engine::LogType;
using Engine::StackTraceLogType;

namespace {

using Handler = Engine::LogMessageEvent::Handler;

struct Recorder {
    void On(const std::string& condition, const std::string& stack, LogType type) {
        // Records can arrive from several threads, and a test may read the list in the meantime.
        std::lock_guard lock(mutex);
        records.push_back(LogRecord{type, condition, stack});
    }
    // Returns a copy made under the lock, so callers can go through it while more records arrive.
    std::vector<LogRecord> Records() {
        std::lock_guard lock(mutex);
        return records;
    }
    // Two handlers bound to the same object and method compare equal, so a freshly made one is
    // enough to unsubscribe an earlier one.
    Handler AsHandler() { return Handler::Bind<&Recorder::On>(this); }

    std::mutex mutex;
    std::vector<LogRecord> records;
};

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The default logger is shared by the whole process, so settings left by an earlier test
        // are cleared before this one subscribes.
        Logger().ResetForTests();
        Application::LogMessageReceivedThreaded() += _recorder.AsHandler();
    }
    void TearDown() override {
        // Has to come before _recorder is destroyed, because the event holds a handler that points
        // to it.
        Application::LogMessageReceivedThreaded() -= _recorder.AsHandler();
        Logger().ResetForTests();
    }
    static Engine::Logger& Logger() { return Engine::Debug::DefaultLogger(); }

    Engine::ConsoleCapture _console;
    Recorder _recorder;
};

// The order matches the columns of the table in the next test, which pairs the two by index.
constexpr LogType kAllTypes[] = {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception};

TEST_F(LoggerTest, FilterPassesTypesUpToTheFilterAndExceptionsAlways) {
    // Rows: filter; columns: Error, Assert, Warning, Log, Exception.
    const std::map<LogType, std::array<bool, 5>> table = {
        {LogType::Error, {true, false, false, false, true}},      {LogType::Assert, {true, true, false, false, true}},
        {LogType::Warning, {true, true, true, false, true}},      {LogType::Log, {true, true, true, true, true}},
        {LogType::Exception, {false, false, false, false, true}},
    };
    for (const auto& [filter, expected] : table) {
        Logger().SetFilterLogType(filter);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(std::string("filter ") + Engine::ToString(filter) + ", type " +
                         Engine::ToString(kAllTypes[i]));
            EXPECT_EQ(Logger().IsLogTypeAllowed(kAllTypes[i]), expected[i]);
            _console.Clear();
            // The recorder keeps collecting over all 25 combinations, so only the growth is
            // compared; the console capture is cleared each time instead.
            const auto before = _recorder.Records().size();
            Logger().Log(kAllTypes[i], "message");
            EXPECT_EQ(_recorder.Records().size() - before, expected[i] ? 1u : 0u);
            EXPECT_EQ(_console.Records().size(), expected[i] ? 1u : 0u);
        }
    }
}

TEST_F(LoggerTest, ADisabledLoggerDropsEverything) {
    Logger().SetLogEnabled(false);
    for (LogType type : kAllTypes) Logger().Log(type, "message");
    // The off switch also stops exceptions, which no filter setting can hold back.
    Logger().LogException(System::InvalidOperationException("boom"));
    EXPECT_TRUE(_recorder.Records().empty());
    EXPECT_TRUE(_console.Records().empty());
}

TEST_F(LoggerTest, ATaggedRecordIsTagColonMessage) {
    Logger().LogWarning("Scheduler", "Callback failed");
    Logger().Log("plain");
    // Two strings mean tag and message here, not type and message, so the record has type Log.
    Logger().Log("Tag", "debug");
    const auto records = _recorder.Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].condition, "Scheduler: Callback failed");
    EXPECT_EQ(records[0].type, LogType::Warning);
    EXPECT_EQ(records[1].condition, "plain");
    EXPECT_EQ(records[2].condition, "Tag: debug");
    EXPECT_EQ(records[2].type, LogType::Log);
}

// Splits at line feeds and expects the text to end with one: "a\nb\n" gives "a" and "b" with start
// at 4, the size. For "a\nb" start stays at 2 while the size is 3, and the check fails.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "every frame line ends with a line feed";
    return lines;
}

TEST_F(LoggerTest, StackTextFollowsThePolicyOfTheRecordsType) {
    // Sets None for Log and Full for Error; Warning is left alone to show that its default is
    // ScriptOnly.
    Logger().SetStackTraceLogType(LogType::Log, StackTraceLogType::None);
    Logger().SetStackTraceLogType(LogType::Error, StackTraceLogType::Full);
    Logger().Log("no stack");
    Logger().LogWarning("Tag", "script stack");
    Logger().LogError("Tag", "full stack");
    const auto records = _recorder.Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].stackTrace, "");

    const auto script = Lines(records[1].stackTrace);
    // ScriptOnly gives exactly two lines here, the logger's own entry and the call in this test.
    // Full begins the same way and then goes on.
    ASSERT_EQ(script.size(), 2u);
    EXPECT_TRUE(script[0].starts_with(std::string(Engine::Logger::FullName) + ":")) << script[0];
    EXPECT_NE(script[1].find("LoggerTests.cpp:"), std::string::npos) << script[1];

    const auto full = Lines(records[2].stackTrace);
    ASSERT_GT(full.size(), 2u);
    EXPECT_TRUE(full[0].starts_with("Engine.Logger:"));
    EXPECT_NE(full[1].find("LoggerTests.cpp:"), std::string::npos);
    EXPECT_EQ(Logger().GetStackTraceLogType(LogType::Warning), StackTraceLogType::ScriptOnly);
}

TEST_F(LoggerTest, TheEngineTestResetReturnsFilterAndStacksToTheirDefaultsAndKeepsTheConsoleSink) {
    Logger().SetFilterLogType(LogType::Error);
    Logger().SetStackTraceLogType(LogType::Warning, StackTraceLogType::None);
    Engine::ResetForTests();
    EXPECT_EQ(Logger().FilterLogType(), LogType::Log);
    EXPECT_EQ(Logger().GetStackTraceLogType(LogType::Warning), StackTraceLogType::ScriptOnly);
    Logger().LogWarning("Tag", "after the reset");
    // The capture was installed before the reset and still receives the record, so the reset
    // leaves the sink in place.
    EXPECT_EQ(_console.Conditions(), (std::vector<std::string>{"Tag: after the reset"}));
}

TEST_F(LoggerTest, ExceptionsCarryTheirInnerExceptionsAndStackText) {
    auto inner = std::make_shared<System::ArgumentException>("bad value");
    // One stack text ends with a line feed and the other does not, yet the joined text below has
    // exactly one after each part.
    inner->SetStackTrace("Inner:Frame()\n");
    System::InvalidOperationException outer("could not load", inner);
    outer.SetStackTrace("Outer:Frame()");
    Logger().LogException(outer);
    // This exception carries no stack text, so the logger supplies its own, starting at
    // LogException.
    Logger().LogException(System::KeyNotFoundException());
    // An int is not an exception object with a message, so the record falls back to a fixed text.
    Logger().LogException(std::make_exception_ptr(42));
    Logger().SetStackTraceLogType(LogType::Exception, StackTraceLogType::None);
    // The policy None wins even over stack text that the exception brings along, as the fourth
    // record shows.
    Logger().LogException(outer);

    const auto records = _recorder.Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].type, LogType::Exception);
    EXPECT_EQ(records[0].condition,
              "System.InvalidOperationException: could not load ---> System.ArgumentException: bad value");
    EXPECT_EQ(records[0].stackTrace, "Outer:Frame()\n--- End of inner exception stack trace ---\nInner:Frame()\n");
    EXPECT_EQ(records[1].condition,
              "System.Collections.Generic.KeyNotFoundException: The given key was not present in the dictionary.");
    EXPECT_TRUE(records[1].stackTrace.starts_with("Engine.Logger:LogException()\n")) << records[1].stackTrace;
    EXPECT_EQ(records[2].condition, "Exception: Unknown exception");
    EXPECT_EQ(records[3].stackTrace, "");
}

TEST_F(LoggerTest, TheConsoleWritesLogToStdoutAndTheRestToStderrAndCanBeSilenced) {
    // Removes the fixture's capture so that output reaches the real streams. The previous sink is
    // returned and put back at the end.
    const auto capture = Logger().SetConsoleSink(nullptr);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Logger().Log("to stdout");
    Logger().LogWarning("W", "to stderr");
    // Takes effect for the next record only, so the two lines above are already written.
    Logger().SetConsoleEnabled(false);
    Logger().LogError("E", "silenced");
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "to stdout\n");
    EXPECT_EQ(err, "W: to stderr\n");
    Logger().SetConsoleSink(capture);
    // Silencing the console does not silence the event.
    EXPECT_EQ(_recorder.Records().size(), 3u);
}

struct Thrower {
    void On(const std::string&, const std::string&, LogType) { throw System::InvalidOperationException("sink"); }
};

TEST_F(LoggerTest, AThrowingHandlerNeitherStopsTheOthersNorReachesTheCaller) {
    Thrower thrower;
    // Subscribed after the thrower, so it gets the record only if delivery goes on past the
    // exception.
    Recorder after;
    auto& event = Application::LogMessageReceivedThreaded();
    event += Handler::Bind<&Thrower::On>(&thrower);
    event += after.AsHandler();
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(Logger().Log("x"));
    // The failure of a handler is reported on stderr and not through the event, so the handlers do
    // not receive a second record.
    const std::string err = ::testing::internal::GetCapturedStderr();
    event -= Handler::Bind<&Thrower::On>(&thrower);
    event -= after.AsHandler();
    EXPECT_EQ(after.Records().size(), 1u);
    EXPECT_NE(err.find("System.InvalidOperationException: sink"), std::string::npos);
}

struct Relogger {
    void On(const std::string& condition, const std::string&, LogType) {
        ++calls;
        // Logs from inside a delivery. If this record went back to the event, the handler would
        // call itself without end.
        Engine::Debug::DefaultLogger().Log("again: " + condition);
    }
    int calls = 0;
};

TEST_F(LoggerTest, ARecordLoggedByAHandlerGoesToTheConsoleOnly) {
    Relogger relogger;
    auto& event = Application::LogMessageReceivedThreaded();
    event += Handler::Bind<&Relogger::On>(&relogger);
    Logger().Log("first");
    event -= Handler::Bind<&Relogger::On>(&relogger);
    EXPECT_EQ(relogger.calls, 1);
    EXPECT_EQ(_recorder.Records().size(), 1u);
    // The console gets both records while the event gets only the first, so neither the fixture's
    // recorder nor the relogger sees "again: first".
    EXPECT_EQ(_console.Conditions(), (std::vector<std::string>{"first", "again: first"}));
}

TEST_F(LoggerTest, MinusRemovesTheLastEqualHandlerOnly) {
    Recorder twice;
    auto& event = Application::LogMessageReceivedThreaded();
    // The fixture's own handler is already in the count, so the test compares with this number and
    // not with zero.
    const auto baseline = event.Count();
    event += twice.AsHandler();
    event += twice.AsHandler();
    Logger().Log("a");
    event -= twice.AsHandler();
    Logger().Log("b");
    event -= twice.AsHandler();
    event -= twice.AsHandler(); // nothing left to remove
    Logger().Log("c");
    // "a" arrives twice, "b" once and "c" not at all, which makes three.
    EXPECT_EQ(twice.Records().size(), 3u);
    EXPECT_EQ(event.Count(), baseline);
}

struct Remover {
    void On(const std::string&, const std::string&, LogType) {
        ++calls;
        Application::LogMessageReceivedThreaded() -= victim;
        // Removes itself while its own call is running; this has to return at once, as waiting for
        // the call to end would block forever.
        Application::LogMessageReceivedThreaded() -= Handler::Bind<&Remover::On>(this);
    }
    Handler victim;
    int calls = 0;
};

TEST_F(LoggerTest, AHandlerRemovedDuringAnEmissionIsNotCalledLaterInIt) {
    Remover remover;
    Recorder victim;
    // Set before subscribing, since the first delivery already uses it.
    remover.victim = victim.AsHandler();
    auto& event = Application::LogMessageReceivedThreaded();
    event += Handler::Bind<&Remover::On>(&remover);
    event += victim.AsHandler();
    // The remover is called first and takes the victim out before its turn in this same emission.
    // By "two" both are gone, so calls stays at 1.
    Logger().Log("one");
    Logger().Log("two");
    EXPECT_EQ(remover.calls, 1);
    EXPECT_TRUE(victim.Records().empty());
}

TEST_F(LoggerTest, ConcurrentEmittersAreDeliveredOnceEachInThreadOrder) {
    constexpr int kThreads = 8;
    constexpr int kMessages = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kMessages; ++i) {
                Engine::Debug::DefaultLogger().Log(LogType::Warning, std::to_string(t) + "/" + std::to_string(i));
            }
        });
    }
    // The main thread logs alongside the eight others, which makes nine senders and 2700 records
    // in all.
    for (int i = 0; i < kMessages; ++i) Logger().Log("main/" + std::to_string(i));
    for (auto& thread : threads) thread.join();

    std::map<std::string, std::vector<int>> byThread;
    for (const auto& record : _recorder.Records()) {
        const auto slash = record.condition.find('/');
        ASSERT_NE(slash, std::string::npos);
        // "3/17" is filed as 17 under the key "3", so each list shows the order in which one
        // thread's records arrived.
        byThread[record.condition.substr(0, slash)].push_back(std::stoi(record.condition.substr(slash + 1)));
    }
    ASSERT_EQ(byThread.size(), static_cast<std::size_t>(kThreads + 1));
    for (const auto& [thread, sequence] : byThread) {
        SCOPED_TRACE("thread " + thread);
        // The exact length together with the check of every index rules out lost, repeated and
        // reordered records. It also keeps the indexing below in range.
        ASSERT_EQ(sequence.size(), static_cast<std::size_t>(kMessages));
        for (int i = 0; i < kMessages; ++i) ASSERT_EQ(sequence[i], i);
    }
}

// Counts calls that arrive after its owner has finished unsubscribing it.
struct Subscriber {
    void On(const std::string&, const std::string&, LogType) {
        // Tested before and after the yield, so a removal that finishes in the middle of this call
        // is caught as well.
        if (!subscribed.load()) lateCalls.fetch_add(1);
        std::this_thread::yield(); // widens the window in which a removal could overtake the call
        if (!subscribed.load()) lateCalls.fetch_add(1);
    }
    Handler AsHandler() { return Handler::Bind<&Subscriber::On>(this); }
    // Written by the subscribing thread and read by whichever thread is logging, hence atomic.
    std::atomic<bool> subscribed{false};
    std::atomic<int> lateCalls{0};
};

TEST_F(LoggerTest, NoCallReachesAHandlerAfterItsUnsubscriptionReturns) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 300;
    auto& event = Application::LogMessageReceivedThreaded();
    const auto baseline = event.Count();
    std::atomic<int> finished{0};
    std::atomic<int> lateCalls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                // A fresh object each round: a late call would also touch freed memory.
                auto subscriber = std::make_unique<Subscriber>();
                // Set before subscribing; otherwise a record delivered right after += would be
                // counted as late.
                subscriber->subscribed.store(true);
                event += subscriber->AsHandler();
                std::this_thread::yield();
                event -= subscriber->AsHandler();
                // Cleared only once -= has returned, so a call that reads false has run past its
                // removal.
                subscriber->subscribed.store(false);
                lateCalls += subscriber->lateCalls.load();
            }
            finished.fetch_add(1);
        });
    }
    int logged = 0;
    // Logging goes on until every thread is done, so that subscriptions and removals keep meeting
    // deliveries in progress.
    while (finished.load() < kThreads) {
        Logger().Log("tick " + std::to_string(logged++));
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(lateCalls.load(), 0);
    EXPECT_EQ(event.Count(), baseline);
}

// Holds one delivery open until the test lets it go. It works for a single record, because a
// promise can be fulfilled only once.
struct Blocker {
    void On(const std::string&, const std::string&, LogType) {
        entered.set_value();
        release.get_future().wait();
        // Set as the last step, so true means that the call was finishing and no longer blocked.
        done.store(true);
    }
    std::promise<void> entered;
    std::promise<void> release;
    std::atomic<bool> done{false};
};

TEST_F(LoggerTest, UnsubscribingWaitsForACallRunningOnAnotherThread) {
    Blocker blocker;
    auto& event = Application::LogMessageReceivedThreaded();
    const Handler handler = Handler::Bind<&Blocker::On>(&blocker);
    event += handler;
    std::thread emitter([] { Engine::Debug::DefaultLogger().Log("blocked"); });
    // Makes sure the handler is running before anyone unsubscribes; otherwise the removal could
    // come first and there would be no call to wait for.
    blocker.entered.get_future().wait();

    bool doneWhenRemoved = false;
    std::promise<void> removing;
    std::thread remover([&] {
        removing.set_value();
        event -= handler;
        // Sampled right after the removal returns. A plain bool is enough, as the test reads it
        // only after joining this thread.
        doneWhenRemoved = blocker.done.load();
    });
    // Released once the remover is about to unsubscribe, so an unsubscription that does not wait
    // would return while the call is still blocked.
    removing.get_future().wait();
    blocker.release.set_value();
    remover.join();
    emitter.join();
    EXPECT_TRUE(doneWhenRemoved);
}

} // namespace
