#include <chrono>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Backend/BackendLog.h"
#include "Quarrowe.Common.Backend/Storage/FileStorage.h"
#include "System/IO/File.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace BackendTests {
namespace {

using Quarrowe::Common::Backend::BackendLog;
using Quarrowe::Common::Backend::FileStorage;

class FileStorageTest : public TestSupport::EngineTest {
protected:
    void TearDown() override {
        BackendLog::SetLogger(nullptr);
        EngineTest::TearDown();
    }
    FileStorage storage{nullptr, nullptr};
};

TEST_F(FileStorageTest, AWriteFailureGoesToTheEnginesLoggerNotTheBackends) {
    Engine::Logger backendLogger;
    backendLogger.SetLogEnabled(false);
    BackendLog::SetLogger(&backendLogger);
    TestSupport::LogCapture capture;
    storage.SaveTxt("no-such-folder/file.txt", "text");
    EXPECT_TRUE(capture.Contains("[FileStorage] Write IOException: " + FileStorage::GetPath("no-such-folder/file.txt")));
}

// A file whose every read fails with an I/O error, even for root: the process's own memory
// image, which cannot be read at offset 0.
void MakeUnreadable(const std::string& path) { std::filesystem::create_symlink("/proc/self/mem", path); }

TEST_F(FileStorageTest, AFailingReadIsTriedThreeTimesWithAWaitAfterEach) {
    std::vector<std::chrono::milliseconds> waits;
    storage.SetRetryWait([&](std::chrono::milliseconds delay) { waits.push_back(delay); });
    MakeUnreadable(FileStorage::GetPath("text.json"));
    MakeUnreadable(FileStorage::GetPath("bytes.bin"));

    EXPECT_EQ(storage.LoadJson("text.json"), "");
    EXPECT_EQ(waits, std::vector<std::chrono::milliseconds>(3, std::chrono::milliseconds(1000)));
    waits.clear();
    EXPECT_EQ(storage.LoadBytes("bytes.bin"), std::nullopt);
    EXPECT_EQ(waits.size(), 3u);
}

TEST_F(FileStorageTest, ARetryReadsTheFileAgain) {
    const std::string path = FileStorage::GetPath("text.json");
    MakeUnreadable(path);
    int waits = 0;
    storage.SetRetryWait([&](std::chrono::milliseconds) {
        ++waits;
        std::filesystem::remove(path);
        System::IO::File::WriteAllText(path, "{}");
    });

    EXPECT_EQ(storage.LoadJson("text.json"), "{}");
    EXPECT_EQ(waits, 1);
}

TEST_F(FileStorageTest, AMissingFileIsNotRetried) {
    int waits = 0;
    storage.SetRetryWait([&](std::chrono::milliseconds) { ++waits; });
    EXPECT_EQ(storage.LoadJson("missing.json"), "");
    EXPECT_EQ(storage.LoadBytes("missing.bin"), std::nullopt);
    EXPECT_EQ(waits, 0);
}

} // namespace
} // namespace BackendTests
