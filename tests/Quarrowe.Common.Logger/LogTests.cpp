/*
 * Checks what the static Log calls hand to the engine, by reading the console capture, and in one
 * test what a subscribed writer gets from the same call. A tagged call becomes "[tag] message" in
 * a single engine string, which the writer side splits again. The fixture resets the engine's
 * shared default logger before and after each test, so a filter set in one does not leak into the
 * next.
 */
#include "Quarrowe.Common.Logger/Log.h"

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Logger/LogLevel.h"
#include "RecordingWriter.h"
#include "System/Exception.h"

namespace {

using Quarrowe::Common::Logger::LogLevel;
using Quarrowe::Common::Logger::Writer;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Debug::DefaultLogger().ResetForTests(); }
    void TearDown() override { Engine::Debug::DefaultLogger().ResetForTests(); }

    Engine::ConsoleCapture _console;
};

// The lambdas in the table capture nothing, so they convert to the plain function pointer held
// here.
struct FacadeCase {
    const char* name;
    void (*call)();
    Engine::LogType type;
    const char* condition;
};

// The message comes first and the tag second, so Debug(true, 42) gives "[42] True". An empty or
// null tag still counts as a tag and yields "[] m", unlike the untagged form, which adds no
// brackets. A null message becomes empty text, leaving "[T] " with its trailing space.
const FacadeCase kFacadeCases[] = {
    {"Debug untagged", [] { Log::Debug("hello"); }, Engine::LogType::Log, "hello"},
    {"Debug tagged", [] { Log::Debug("hello", "SQLite"); }, Engine::LogType::Log, "[SQLite] hello"},
    {"Warning untagged", [] { Log::Warning("careful"); }, Engine::LogType::Warning, "careful"},
    {"Warning tagged", [] { Log::Warning("careful", "Warehouse"); }, Engine::LogType::Warning, "[Warehouse] careful"},
    {"Error untagged", [] { Log::Error("broken"); }, Engine::LogType::Error, "broken"},
    {"Error tagged", [] { Log::Error("broken", "Net"); }, Engine::LogType::Error, "[Net] broken"},
    {"empty tag", [] { Log::Debug("m", ""); }, Engine::LogType::Log, "[] m"},
    {"null tag", [] { Log::Debug("m", static_cast<const char*>(nullptr)); }, Engine::LogType::Log, "[] m"},
    {"null message", [] { Log::Warning(static_cast<const char*>(nullptr), "T"); }, Engine::LogType::Warning, "[T] "},
    {"numbers and flags", [] { Log::Debug(true, 42); }, Engine::LogType::Log, "[42] True"},
    {"enum tag", [] { Log::Error(2.5, LogLevel::Fatal); }, Engine::LogType::Error, "[Fatal] 2.5"},
    {"exception message", [] { Log::Error(System::InvalidOperationException("no way"), "Cmd"); },
     Engine::LogType::Error, "[Cmd] System.InvalidOperationException: no way"},
};

TEST_F(LogTest, EachCallReachesTheEngineWithItsTypeAndText) {
    for (const FacadeCase& c : kFacadeCases) {
        SCOPED_TRACE(c.name);
        // Without this the capture would still hold the previous case's record and the size check
        // would fail.
        _console.Clear();
        c.call();
        const auto records = _console.Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].type, c.type);
        EXPECT_EQ(records[0].condition, c.condition);
    }
}

TEST_F(LogTest, TaggedDebugCallReachesAWriterAsTagAndMessage) {
    auto writer = Writer::Create<LoggerTests::RecordingWriter>(LogLevel::Debug);
    Log::Debug("loaded 3 tables", "SQLite");
    const auto records = writer->Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].tag, "SQLite");
    EXPECT_EQ(records[0].description, "loaded 3 tables");
    EXPECT_EQ(records[0].type, Engine::LogType::Log);
}

TEST_F(LogTest, EngineFilterDecidesWhatIsEmitted) {
    // This filter sits in the engine, ahead of the console, so the debug and warning calls leave
    // no record there at all.
    Engine::Debug::DefaultLogger().SetFilterLogType(Engine::LogType::Error);
    Log::Debug("d", "T");
    Log::Warning("w", "T");
    Log::Error("e", "T");
    EXPECT_EQ(_console.Conditions(), std::vector<std::string>{"[T] e"});
}

TEST_F(LogTest, RecordsTheCallerAsCallSite) {
    Log::Debug("where");
    const auto records = _console.Records();
    ASSERT_EQ(records.size(), 1u);
    // Searches the console's uncut stack for this file's name, so the check does not depend on
    // line numbers.
    EXPECT_NE(records[0].stackTrace.find("LogTests.cpp"), std::string::npos) << records[0].stackTrace;
}

} // namespace
