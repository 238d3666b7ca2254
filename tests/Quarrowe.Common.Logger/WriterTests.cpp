/*
 * Exercises the Writer base class through recording sinks: filtering by level, splitting the
 * engine's condition string into tag and description, cutting the stack, and subscribing to and
 * leaving the engine's log event. Messages mostly enter through Log or the engine logger and come
 * out as records in a sink; the static helpers are also tested directly with tables. A writer is
 * subscribed once Create returns and stays so until it is disposed or released. The last test runs
 * these paths together under several threads.
 */
#include "Quarrowe.Common.Logger/Writer.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Logger.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "RecordingWriter.h"

namespace {

using Engine::LogType;
using LoggerTests::RecordingWriter;
using LoggerTests::TextRecordingWriter;
using Quarrowe::Common::Logger::LogLevel;
using Quarrowe::Common::Logger::Writer;

class WriterTest : public ::testing::Test {
protected:
    void SetUp() override { Logger().ResetForTests(); }
    void TearDown() override { Logger().ResetForTests(); }
    static Engine::Logger& Logger() { return Engine::Debug::DefaultLogger(); }

    Engine::ConsoleCapture _console;
};

// Keeps the order of arrival, so comparing the result with a list checks sequence as well as
// content.
std::vector<LogType> TypesOf(const std::vector<LoggerTests::WrittenRecord>& records) {
    std::vector<LogType> types;
    for (const auto& r : records) types.push_back(r.type);
    return types;
}

TEST_F(WriterTest, LevelDecidesWhichEngineTypesPass) {
    struct Case {
        LogLevel level;
        std::vector<LogType> passing;
    };
    // Each level adds to the one before it. Exception and Assert share the strictest step, so
    // Fatal passes two types, Error three, Warning four and Debug five. The lists follow the order
    // in which the loop below logs the types.
    const Case cases[] = {
        {LogLevel::None, {}},
        {LogLevel::Fatal, {LogType::Exception, LogType::Assert}},
        {LogLevel::Error, {LogType::Exception, LogType::Assert, LogType::Error}},
        {LogLevel::Warning, {LogType::Exception, LogType::Assert, LogType::Error, LogType::Warning}},
        {LogLevel::Debug, {LogType::Exception, LogType::Assert, LogType::Error, LogType::Warning, LogType::Log}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(System::Enum::ToString(c.level));
        // Created inside the loop, so the writer of the previous case is released before the next
        // one is tested.
        auto writer = Writer::Create<RecordingWriter>(c.level);
        for (LogType type : {LogType::Exception, LogType::Assert, LogType::Error, LogType::Warning, LogType::Log}) {
            Logger().Log(type, "message");
        }
        EXPECT_EQ(TypesOf(writer->Records()), c.passing);
    }
}

TEST_F(WriterTest, TypeOutsideTheFivePassesAtEveryLevelButNone) {
    const auto unknown = static_cast<LogType>(9);
    auto none = Writer::Create<RecordingWriter>(LogLevel::None);
    auto fatal = Writer::Create<RecordingWriter>(LogLevel::Fatal);
    // Raises the event directly instead of going through the logger, so the odd type value reaches
    // the writers' own filter.
    Engine::Application::LogMessageReceivedThreaded().Invoke("odd", "", unknown);
    EXPECT_TRUE(none->Records().empty());
    EXPECT_EQ(TypesOf(fatal->Records()), std::vector<LogType>{unknown});
}

TEST_F(WriterTest, LevelCanChangeWhileSubscribed) {
    auto writer = Writer::Create<RecordingWriter>(LogLevel::Error);
    Log::Warning("first");
    // The level is applied to messages as they arrive: "first" stays dropped and only "second" is
    // recorded.
    writer->SetLogLevel(LogLevel::Warning);
    Log::Warning("second");
    const auto records = writer->Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].description, "second");
    EXPECT_EQ(writer->LogLevel(), LogLevel::Warning);
}

TEST_F(WriterTest, TwoWritersFilterTheSameMessageIndependently) {
    auto debug = Writer::Create<RecordingWriter>(LogLevel::Debug);
    // Uses the sink that overrides the other overload, so the two delivery forms run side by side
    // on the same messages.
    auto errors = Writer::Create<TextRecordingWriter>(LogLevel::Error);
    Log::Debug("d", "A");
    Log::Error("e", "B");
    ASSERT_EQ(debug->Records().size(), 2u);
    const auto records = errors->Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].tag, "B");
    EXPECT_EQ(records[0].description, "e");
    EXPECT_EQ(records[0].type, LogType::Error);
}

TEST_F(WriterTest, UntaggedNologMessagesAreDroppedTaggedOnesWritten) {
    auto writer = Writer::Create<TextRecordingWriter>(LogLevel::Debug);
    // Dropped although it is an error and the level is Debug: the prefix rule applies whatever the
    // type.
    Log::Error("nolog upload failed");
    // The prefix needs no word boundary, so "nologging" is dropped too.
    Log::Debug("nologging here");
    Log::Debug("nolog but tagged", "Sender");
    // An empty untagged message is dropped as well, which leaves two records out of five calls.
    Log::Debug("");
    Log::Debug("Nolog is case-sensitive");
    const auto records = writer->Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].tag, "Sender");
    EXPECT_EQ(records[0].description, "nolog but tagged");
    EXPECT_EQ(records[1].description, "Nolog is case-sensitive");
}

TEST_F(WriterTest, SplitConditionUndoesTheFacadeFormat) {
    struct Case {
        const char* condition;
        const char* tag;
        const char* description;
    };
    // The tag ends at the first closing bracket, and one character after it is skipped without
    // checking that it is a space. In "[Tag]xyz" the bracket is at index 4, so the description
    // starts at 6 and is "yz". For "[Tag]" that start lies past the end and the description must
    // come out empty. Text that does not open with a bracket, or lacks the closing one, is
    // returned whole with an empty tag.
    const Case cases[] = {
        {"[Tag] message", "Tag", "message"},
        {"[] message", "", "message"},
        {"plain text", "", "plain text"},
        {"[no closing bracket", "", "[no closing bracket"},
        {"[Tag]", "Tag", ""},
        {"[Tag]x", "Tag", ""},
        {"[Tag]xyz", "Tag", "yz"},
        {"[a]b] c", "a", "] c"},
        {"text [Tag] later", "", "text [Tag] later"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        // Preset to a marker so that a case expecting empty text fails if the function leaves an
        // output untouched.
        std::string_view tag = "unset";
        std::string_view description = "unset";
        Writer::SplitCondition(c.condition, tag, description);
        EXPECT_EQ(tag, c.tag);
        EXPECT_EQ(description, c.description);
    }
}

TEST_F(WriterTest, IndexOfNthCountsFromOne) {
    struct Case {
        const char* source;
        int instance;
        int expected;
    };
    // Instances count from one but the returned index counts from zero: in "a\nb\nc" the second
    // line feed is at index 3. Asking for more matches than exist, or for instance zero or below,
    // gives -1.
    const Case cases[] = {
        {"a\nb\nc", 1, 1}, {"a\nb\nc", 2, 3}, {"a\nb\nc", 3, -1}, {"a\nb", 0, -1},
        {"a\nb", -1, -1},  {"", 1, -1},       {"\n\n", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.instance << " in \"" << c.source << "\"");
        EXPECT_EQ(Writer::IndexOfNth(c.source, '\n', c.instance), c.expected);
    }
}

TEST_F(WriterTest, CutLoggerStackDropsTheLoggerFrameAndItsCaller) {
    struct Case {
        const char* stack;
        const char* expected;
    };
    // The cut needs both the "Engine.Logger:" prefix and a second line feed, and removes
    // everything up to and including that feed. In the second case that feed is the last
    // character, so nothing remains. With one feed, or with "Engine.LoggerX:", the text comes back
    // unchanged.
    const Case cases[] = {
        {"Engine.Logger:Log()\nLog::Debug (at Log.h:1)\nGame::Run (at Game.cpp:9)\n", "Game::Run (at Game.cpp:9)\n"},
        {"Engine.Logger:Log()\ncaller (at a.cpp:1)\n", ""},
        {"Engine.Logger:Log()\nonly one line feed", "Engine.Logger:Log()\nonly one line feed"},
        {"Other.Logger:Log()\na\nb\n", "Other.Logger:Log()\na\nb\n"},
        {"Engine.LoggerX:Log()\na\nb\n", "Engine.LoggerX:Log()\na\nb\n"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stack);
        EXPECT_EQ(Writer::CutLoggerStack(c.stack), c.expected);
    }
}

TEST_F(WriterTest, WriterReceivesTheStackCutAsTheEngineWroteIt) {
    Logger().SetStackTraceLogType(LogType::Error, Engine::StackTraceLogType::Full);
    auto writer = Writer::Create<RecordingWriter>(LogLevel::Debug);
    Log::Error("deep", "T");
    Log::Debug("shallow", "T");
    const auto console = _console.Records();
    const auto records = writer->Records();
    ASSERT_EQ(records.size(), 2u);
    ASSERT_EQ(console.size(), 2u);
    // The console's copy is uncut, so the expected text can be worked out from it without calling
    // CutLoggerStack.
    const std::string& full = console[0].stackTrace;
    ASSERT_TRUE(full.starts_with("Engine.Logger:"));
    // The inner search finds the end of the first line; starting one past it finds the end of the
    // second.
    const std::size_t second = full.find('\n', full.find('\n') + 1);
    EXPECT_EQ(records[0].stackTrace, full.substr(second + 1));
    // Guards against a stack of just two lines, for which the comparison above would hold with
    // empty text on both sides.
    EXPECT_FALSE(records[0].stackTrace.empty());
}

TEST_F(WriterTest, AFacadeCallKeepsItsCallerAfterTheCut) {
    auto writer = Writer::Create<RecordingWriter>(LogLevel::Debug);
    Log::Debug("tagged", "T");
    Log::Warning("untagged");
    // Goes straight to the engine logger, so there is no facade frame between the engine's frame
    // and this test's.
    Logger().Log("T", "direct");
    const auto records = writer->Records();
    ASSERT_EQ(records.size(), 3u);
    // The engine shows the facade's frame below its own, so the cut drops exactly those two.
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(records[i].description);
        EXPECT_NE(records[i].stackTrace.find("WriterTests.cpp:"), std::string::npos) << records[i].stackTrace;
        EXPECT_EQ(records[i].stackTrace.find("Log:"), std::string::npos) << records[i].stackTrace;
    }
    // A direct engine call: the frame cut as its caller's is this test's, so nothing is left.
    EXPECT_EQ(records[2].stackTrace, "");
}

TEST_F(WriterTest, ExceptionsLoggedByTheEngineReachWriters) {
    // Even the strictest level that writes anything lets an exception through.
    auto writer = Writer::Create<RecordingWriter>(LogLevel::Fatal);
    Logger().LogException(System::InvalidOperationException("state lost"));
    const auto records = writer->Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].type, LogType::Exception);
    EXPECT_EQ(records[0].tag, "");
    // The text is the exception's type name and message; it has no leading bracket, so the tag is
    // empty.
    EXPECT_EQ(records[0].description, "System.InvalidOperationException: state lost");
}

TEST_F(WriterTest, DisposeStopsWritingAndMayRunTwice) {
    auto writer = Writer::Create<RecordingWriter>(LogLevel::Debug);
    // Taken after creation, so it includes this writer and must fall by exactly one.
    const std::size_t subscribed = Engine::Application::LogMessageReceivedThreaded().Count();
    Log::Debug("before");
    writer->Dispose();
    EXPECT_EQ(Engine::Application::LogMessageReceivedThreaded().Count(), subscribed - 1);
    Log::Debug("after");
    writer->Dispose();
    EXPECT_EQ(writer->Records().size(), 1u);
    // OnDispose runs on both calls, so an override has to tolerate being repeated; the
    // subscription is given up just once, as the next check shows.
    EXPECT_EQ(writer->DisposeCount(), 2);
    EXPECT_EQ(Engine::Application::LogMessageReceivedThreaded().Count(), subscribed - 1);
}

TEST_F(WriterTest, ReleasingAWriterUnsubscribesIt) {
    const std::size_t before = Engine::Application::LogMessageReceivedThreaded().Count();
    {
        // Leaving the scope releases the writer with no call to Dispose, and that alone must
        // remove the subscription.
        auto writer = Writer::Create<RecordingWriter>(LogLevel::Debug);
        EXPECT_EQ(Engine::Application::LogMessageReceivedThreaded().Count(), before + 1);
    }
    EXPECT_EQ(Engine::Application::LogMessageReceivedThreaded().Count(), before);
    // Logs once more after the release, when a leftover subscription would refer to a writer that
    // is gone.
    Log::Debug("nobody listens");
}

// Fails on each message it is handed, standing in for a broken sink.
class ThrowingWriter : public Writer {
public:
    explicit ThrowingWriter(Quarrowe::Common::Logger::LogLevel level) : Writer(level) {}

protected:
    using Writer::WriteLogMessage;
    void WriteLogMessage(const std::string&, const std::string&, const std::string&, LogType) override {
        throw std::runtime_error("sink failed");
    }
};

TEST_F(WriterTest, ASinkThatThrowsDoesNotStopOthersNorReachTheCaller) {
    auto throwing = Writer::Create<ThrowingWriter>(LogLevel::Debug);
    auto recording = Writer::Create<RecordingWriter>(LogLevel::Debug);
    // The exception must be contained during delivery: the logging call returns normally and the
    // other sink still gets its record.
    EXPECT_NO_THROW(Log::Debug("still delivered", "T"));
    EXPECT_EQ(recording->Records().size(), 1u);
}

// Workers log while the main thread logs and sinks come and go: every record that reaches a sink
// is whole, and none reaches a sink being built or torn down.
TEST_F(WriterTest, SinksReceiveMessagesFromWorkerThreadsWhileTheMainThreadLogs) {
    constexpr int kWorkers = 4;
    constexpr int kPerWorker = 300;
    _console.Clear();
    // Lives through the whole run, so it must end up with 4 * 300 + 50 = 1250 records, whatever
    // happens to the short-lived sinks.
    auto steady = Writer::Create<RecordingWriter>(LogLevel::Debug);
    std::atomic<bool> go{false};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([w, &go] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kPerWorker; ++i) Log::Warning(std::to_string(i), "W" + std::to_string(w));
        });
    }
    go.store(true);
    int mainCount = 0;
    for (int round = 0; round < 50; ++round) {
        // Subscribes and leaves fifty times while workers may be logging; the Warning level admits
        // both their warnings and the main thread's errors.
        auto transient = Writer::Create<TextRecordingWriter>(LogLevel::Warning);
        Log::Error(std::to_string(round), "Main");
        ++mainCount;
        // How many worker records land here depends on timing, so just the presence of a tag is
        // checked.
        for (const auto& r : transient->Records()) ASSERT_FALSE(r.tag.empty());
        transient->Dispose();
    }
    // After the join no worker can add records, so the exact count below is reliable.
    for (auto& t : workers) t.join();

    const auto records = steady->Records();
    ASSERT_EQ(records.size(), static_cast<std::size_t>(kWorkers * kPerWorker + mainCount));
    std::vector<int> next(kWorkers, 0);
    int nextMain = 0;
    for (const auto& r : records) {
        if (r.tag == "Main") {
            EXPECT_EQ(r.description, std::to_string(nextMain++));
            EXPECT_EQ(r.type, LogType::Error);
            continue;
        }
        // A worker tag is "W" plus one digit, which holds while there are at most ten workers.
        ASSERT_EQ(r.tag.size(), 2u) << r.tag;
        const int w = r.tag[1] - '0';
        ASSERT_TRUE(w >= 0 && w < kWorkers) << r.tag;
        // Threads may interleave, but each worker's own numbers must arrive in the order it logged
        // them.
        EXPECT_EQ(r.description, std::to_string(next[w]++));
        EXPECT_EQ(r.type, LogType::Warning);
    }
    for (int w = 0; w < kWorkers; ++w) EXPECT_EQ(next[w], kPerWorker);
}

} // namespace
