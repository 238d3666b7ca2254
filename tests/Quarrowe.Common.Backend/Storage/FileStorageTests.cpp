#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Backend/BackendLog.h"
#include "Quarrowe.Common.Backend/Storage/FileStorage.h"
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

} // namespace
} // namespace BackendTests
