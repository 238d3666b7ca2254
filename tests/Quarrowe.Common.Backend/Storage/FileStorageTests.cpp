/*
 * Covers the text, JSON and raw byte side of FileStorage and the two record stores built on it.
 * The first group checks where write errors are logged and how failing reads are repeated, with
 * the wait between tries replaced by a callback so that no test sleeps. The second saves a device
 * id and a login token, reads them with new store instances, and feeds the token store broken
 * files. Read failures come back as empty values, not exceptions.
 */
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Backend/BackendLog.h"
#include "Quarrowe.Common.Backend/Json/JsonParser.h"
#include "Quarrowe.Common.Backend/Storage/FileStorage.h"
#include "System/IO/File.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace BackendTests {
namespace {

using Quarrowe::Common::Backend::BackendLog;
using Quarrowe::Common::Backend::DeviceIdStorage;
using Quarrowe::Common::Backend::FileStorage;
using Quarrowe::Common::Backend::IDeviceIdStorage;
using Quarrowe::Common::Backend::IFileStorage;
using Quarrowe::Common::Backend::ILoginTokenStorage;
using Quarrowe::Common::Backend::JsonParser;
using Quarrowe::Common::Backend::JsonParserPolymorph;
using Quarrowe::Common::Backend::LoginTokenStorage;

class FileStorageTest : public TestSupport::EngineTest {
protected:
    // The logger set by a test is a local object, while BackendLog keeps a pointer to it beyond
    // the test. It is cleared here so that later tests do not log through a dead object.
    void TearDown() override {
        BackendLog::SetLogger(nullptr);
        EngineTest::TearDown();
    }
    FileStorage storage{nullptr, nullptr};
};

TEST_F(FileStorageTest, AWriteFailureGoesToTheEnginesLoggerNotTheBackends) {
    Engine::Logger backendLogger;
    // With the backend's logger switched off, a message sent through it would not be captured.
    // Finding the line therefore shows that it took the engine's logger.
    backendLogger.SetLogEnabled(false);
    BackendLog::SetLogger(&backendLogger);
    TestSupport::LogCapture capture;
    storage.SaveTxt("no-such-folder/file.txt", "text");
    EXPECT_TRUE(
        capture.Contains("[FileStorage] Write IOException: " + FileStorage::GetPath("no-such-folder/file.txt")));
}

// A file whose every read fails with an I/O error, even for root: the process's own memory
// image, which cannot be read at offset 0.
void MakeUnreadable(const std::string& path) { std::filesystem::create_symlink("/proc/self/mem", path); }

TEST_F(FileStorageTest, AFailingReadIsTriedThreeTimesWithAWaitAfterEach) {
    std::vector<std::chrono::milliseconds> waits;
    // Records each delay instead of sleeping.
    storage.SetRetryWait([&](std::chrono::milliseconds delay) { waits.push_back(delay); });
    MakeUnreadable(FileStorage::GetPath("text.json"));
    MakeUnreadable(FileStorage::GetPath("bytes.bin"));

    EXPECT_EQ(storage.LoadJson("text.json"), "");
    // Three waits for three tries: a full second also follows the last failed read, before the
    // empty result is returned.
    EXPECT_EQ(waits, std::vector<std::chrono::milliseconds>(3, std::chrono::milliseconds(1000)));
    waits.clear();
    // Bytes report failure as nullopt, where text gives an empty string.
    EXPECT_EQ(storage.LoadBytes("bytes.bin"), std::nullopt);
    EXPECT_EQ(waits.size(), 3u);
}

TEST_F(FileStorageTest, ARetryReadsTheFileAgain) {
    const std::string path = FileStorage::GetPath("text.json");
    MakeUnreadable(path);
    int waits = 0;
    // The callback runs between two tries, which makes it the place to repair the file: the first
    // read fails, one wait follows, and the second read finds "{}".
    storage.SetRetryWait([&](std::chrono::milliseconds) {
        ++waits;
        // The link has to go first, or the write would follow it to the process's memory instead
        // of creating a file.
        std::filesystem::remove(path);
        System::IO::File::WriteAllText(path, "{}");
    });

    EXPECT_EQ(storage.LoadJson("text.json"), "{}");
    EXPECT_EQ(waits, 1);
}

// A file that does not exist gives the same empty results as a failing read, but at once and
// without a wait.
TEST_F(FileStorageTest, AMissingFileIsNotRetried) {
    int waits = 0;
    storage.SetRetryWait([&](std::chrono::milliseconds) { ++waits; });
    EXPECT_EQ(storage.LoadJson("missing.json"), "");
    EXPECT_EQ(storage.LoadBytes("missing.bin"), std::nullopt);
    EXPECT_EQ(waits, 0);
}

class RecordStoreTest : public TestSupport::EngineTest {
protected:
    static std::string FileText(const std::string& name) {
        return System::IO::File::ReadAllText(FileStorage::GetPath(name));
    }

    // Records are stored as JSON, so this storage gets real parsers, unlike the one above. The
    // stores of a test share it.
    std::shared_ptr<IFileStorage> files =
        std::make_shared<FileStorage>(std::make_shared<JsonParser>(), std::make_shared<JsonParserPolymorph>());
};

TEST_F(RecordStoreTest, EachStoreKeepsItsRecordInItsOwnFileForTheNextInstance) {
    std::unique_ptr<IDeviceIdStorage> devices = std::make_unique<DeviceIdStorage>(files);
    std::unique_ptr<ILoginTokenStorage> tokens = std::make_unique<LoginTokenStorage>(files);
    devices->Init();
    tokens->Init();
    EXPECT_EQ(devices->GetDeviceId(), "");
    // A missing token is nullopt, while a missing device id is an empty string.
    EXPECT_EQ(tokens->GetLoginToken(), std::nullopt);
    devices->SaveDeviceId("device-7");
    tokens->SaveLoginToken("token-3");
    EXPECT_EQ(FileText(DeviceIdStorage::FILENAME), R"({"DeviceId":"device-7"})");
    EXPECT_EQ(FileText(LoginTokenStorage::FILENAME), R"({"LoginToken":"token-3"})");

    DeviceIdStorage devicesAgain(files);
    LoginTokenStorage tokensAgain(files);
    // New instances have nothing in memory, so what they return after Init() was read from the
    // files.
    devicesAgain.Init();
    tokensAgain.Init();
    EXPECT_EQ(devicesAgain.GetDeviceId(), "device-7");
    EXPECT_EQ(tokensAgain.GetLoginToken(), "token-3");
    tokensAgain.ExpireLoginToken();
    EXPECT_EQ(tokensAgain.GetLoginToken(), std::nullopt);
    // Expiring writes the record back without its member. The file stays, and a later Init() would
    // find no token in it.
    EXPECT_EQ(FileText(LoginTokenStorage::FILENAME), "{}");
}

// Whatever the file holds, Init() must not throw and the store must end up without a token. Broken
// JSON, a number where text belongs and extreme nesting are logged as parse errors; "null" and an
// empty file count as no record and log nothing.
TEST_F(RecordStoreTest, AFileThatDoesNotReadBackGivesAnEmptyRecord) {
    const struct {
        const char* name;
        std::string text;
        bool logged;
    } cases[] = {
        {"not JSON", "{\"LoginToken\":", true},
        {"a member of another type", R"({"LoginToken":5})", true},
        {"nested a hundred thousand deep", std::string(100000, '[') + std::string(100000, ']'), true},
        {"null", "null", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        System::IO::File::WriteAllText(FileStorage::GetPath(LoginTokenStorage::FILENAME), c.text);
        // A new capture for each case, so a line logged for an earlier file cannot satisfy a later
        // one.
        TestSupport::LogCapture capture;
        LoginTokenStorage tokens(files);
        tokens.Init();
        EXPECT_EQ(tokens.GetLoginToken(), std::nullopt);
        EXPECT_EQ(
            capture.Contains("[FileStorage] Parse error: " + FileStorage::GetPath(LoginTokenStorage::FILENAME) + ", "),
            c.logged);
    }
}

} // namespace
} // namespace BackendTests
