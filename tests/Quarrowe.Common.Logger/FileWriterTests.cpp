/*
 * Drives a file-backed writer through the Log facade and compares log.txt in the test's data
 * folder with exact expected text. A record is a "[tag] message" line, then the stack text and a
 * line feed, then an empty line, so a record without a stack ends in three line feeds. The
 * engine's default logger is shared state, so the fixture resets it around each test. The
 * concurrent test relies on that three-line shape to read the file back.
 */
#include "Quarrowe.Common.Logger/FileWriter.h"

#include <atomic>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Logger.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/Exception.h"
#include "System/IO/File.h"
#include "TestSupport/EngineTest.h"

namespace {

using Quarrowe::Common::Logger::FileWriter;
using Quarrowe::Common::Logger::LogLevel;
using Quarrowe::Common::Logger::Writer;

class FileWriterTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Logger().ResetForTests();
        // Deterministic files: no stack text for these types.
        for (auto type : {Engine::LogType::Log, Engine::LogType::Warning, Engine::LogType::Error}) {
            // Exception and Assert keep their own setting, which is enough because these tests log
            // nothing of those types.
            Logger().SetStackTraceLogType(type, Engine::StackTraceLogType::None);
        }
    }
    void TearDown() override {
        Logger().ResetForTests();
        EngineTest::TearDown();
    }
    static Engine::Logger& Logger() { return Engine::Debug::DefaultLogger(); }
    std::string LogPath() const { return (DataFolder() / "log.txt").string(); }

    // Being a fixture member, it is constructed before SetUp runs and destroyed after TearDown.
    Engine::ConsoleCapture _console;
};

TEST_F(FileWriterTest, WritesEachRecordAsTagLineStackAndEmptyLine) {
    auto writer = Writer::Create<FileWriter>(LogLevel::Debug);
    EXPECT_EQ(FileWriter::LogFilePath(), LogPath());
    Log::Debug("first", "SQLite");
    // An untagged call still gets a bracket pair in the file: "plain" is written as "[] plain".
    Log::Warning("plain");
    // The file is complete after each record, before the writer is disposed.
    EXPECT_EQ(System::IO::File::ReadAllText(LogPath()), "[SQLite] first\n\n\n[] plain\n\n\n");
    writer->Dispose();
}

TEST_F(FileWriterTest, WritesTheCutStackAndOnlyRecordsAtItsLevel) {
    // Stack text is switched back on for errors, so the one record that passes the writer's level
    // has a stack to cut.
    Logger().SetStackTraceLogType(Engine::LogType::Error, Engine::StackTraceLogType::Full);
    auto writer = Writer::Create<FileWriter>(LogLevel::Error);
    Log::Warning("filtered", "T");
    Log::Error("kept", "T");
    writer->Dispose();
    const auto records = _console.Records();
    // The console holds both records because the level belongs to the writer, not to the engine;
    // index 1 is therefore the error.
    ASSERT_EQ(records.size(), 2u);
    const std::string expected = "[T] kept\n" + std::string(Writer::CutLoggerStack(records[1].stackTrace)) + "\n\n";
    EXPECT_EQ(System::IO::File::ReadAllText(LogPath()), expected);
}

TEST_F(FileWriterTest, ClearsTheTextOfAnEarlierRun) {
    // The old text is longer than the new record, so opening the file without truncating it would
    // leave a tail of old characters and fail the comparison.
    System::IO::File::WriteAllText(LogPath(), "[Old] a much longer record from an earlier run\n\n\n");
    auto writer = Writer::Create<FileWriter>(LogLevel::Debug);
    Log::Debug("new", "N");
    writer->Dispose();
    EXPECT_EQ(System::IO::File::ReadAllText(LogPath()), "[N] new\n\n\n");
}

TEST_F(FileWriterTest, DisposeClosesTheFileAndMayRunTwice) {
    auto writer = Writer::Create<FileWriter>(LogLevel::Debug);
    Log::Debug("kept", "T");
    writer->Dispose();
    // Logged with the writer object still alive, so its absence from the file comes from Dispose
    // and not from destruction.
    Log::Debug("after dispose", "T");
    EXPECT_NO_THROW(writer->Dispose());
    EXPECT_EQ(System::IO::File::ReadAllText(LogPath()), "[T] kept\n\n\n");
}

TEST_F(FileWriterTest, AFileThatCannotBeOpenedFailsTheConstructionAndSubscribesNothing) {
    // A directory occupying the log path makes opening it as a file fail.
    std::filesystem::create_directory(LogPath());
    // Compared with its own earlier value rather than zero, so other subscribers do not matter.
    const std::size_t before = Engine::Application::LogMessageReceivedThreaded().Count();
    EXPECT_THROW(Writer::Create<FileWriter>(LogLevel::Debug), System::IOException);
    EXPECT_EQ(Engine::Application::LogMessageReceivedThreaded().Count(), before);
}

TEST_F(FileWriterTest, RecordsFromWorkerThreadsAndTheMainThreadStayWhole) {
    constexpr int kWorkers = 4;
    constexpr int kPerWorker = 250;
    constexpr int kMain = 250;
    auto writer = Writer::Create<FileWriter>(LogLevel::Debug);
    std::atomic<bool> go{false};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([w, &go] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kPerWorker; ++i) Log::Debug("message " + std::to_string(i), "W" + std::to_string(w));
        });
    }
    go.store(true);
    for (int i = 0; i < kMain; ++i) Log::Error("message " + std::to_string(i), "Main");
    // Workers must finish before Dispose, or their late records would be missing from the count of
    // 4 * 250 + 250 = 1250.
    for (auto& t : workers) t.join();
    writer->Dispose();

    std::istringstream file(System::IO::File::ReadAllText(LogPath()));
    std::vector<int> next(kWorkers, 0);
    int nextMain = 0;
    int total = 0;
    std::string head;
    std::string stack;
    std::string empty;
    // Reads three lines per record; text torn or interleaved by another thread would shift this
    // grouping and break the checks below.
    while (std::getline(file, head)) {
        ASSERT_TRUE(std::getline(file, stack));
        ASSERT_TRUE(std::getline(file, empty));
        EXPECT_EQ(stack, "");
        EXPECT_EQ(empty, "");
        ++total;
        if (head.starts_with("[Main] ")) {
            EXPECT_EQ(head, "[Main] message " + std::to_string(nextMain++));
            continue;
        }
        // "[W0] " takes five characters, so a longer head has at least one character of message.
        ASSERT_TRUE(head.size() > 5 && head.starts_with("[W")) << head;
        // Reads a single digit, so kWorkers must stay at ten or below.
        const int w = head[2] - '0';
        ASSERT_TRUE(w >= 0 && w < kWorkers) << head;
        // Order is checked per thread: records of different workers may mix, but one worker's
        // numbers must rise without gaps.
        EXPECT_EQ(head, "[W" + std::to_string(w) + "] message " + std::to_string(next[w]++));
    }
    EXPECT_EQ(total, kWorkers * kPerWorker + kMain);
    EXPECT_EQ(nextMain, kMain);
    for (int w = 0; w < kWorkers; ++w) EXPECT_EQ(next[w], kPerWorker);
}

} // namespace
