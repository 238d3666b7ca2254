/*
 * Tests Preferences, a process-wide key and value store kept in memory and backed by a JSON file.
 * Setters and deletions change memory only, Save writes the file, and ReloadFromDisk or
 * ResetForTests drops the memory so that later reads come from the file again. Each test points
 * the store at its own temporary folder. A console capture shows how damaged files and failed
 * writes are reported.
 */
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Logger.h"
#include "Engine/Preferences.h"
#include "System/IO/File.h"
#include "TestSupport/TemporaryFolder.h"

using Engine::Application;
using Engine::Preferences;

namespace {

// The store and the application settings are static, so they are reset both before and after each
// test. Otherwise values or the folder path would leak into the next one.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetForTests();
        Application::SetPersistentDataPath(_folder);
        // The store is emptied after the path is set, so its first load reads from this test's
        // folder.
        Preferences::ResetForTests();
    }
    void TearDown() override {
        Preferences::ResetForTests();
        Application::ResetForTests();
    }

    std::string FilePath() const { return _folder + "/preferences.json"; }
    // Binary mode and an explicit length put the bytes on disk unchanged, including zero bytes and
    // invalid text.
    void PutFile(std::string_view bytes) const {
        std::ofstream out(FilePath(), std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // The directory order is unspecified, so a comparison with a list of several names would need
    // sorting first.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    Engine::ConsoleCapture _console;
    TestSupport::TemporaryFolder _temporary;
    // Members are initialised in the order of declaration, so this must stay below _temporary,
    // whose path it reads.
    std::string _folder = _temporary.Path().string();
};

TEST_F(PreferencesTest, ValuesOfEachTypeAndDefaults) {
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("a"), 0);
    EXPECT_EQ(Preferences::GetInt("a", -4), -4);
    EXPECT_EQ(Preferences::GetString("a", "none"), "none");
    EXPECT_EQ(Preferences::GetFloat("a", 2.5f), 2.5f);

    Preferences::SetInt("int", 42);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetString("string", "RememberMe \"token\"");
    Preferences::SetString("empty", "");
    EXPECT_TRUE(Preferences::HasKey("int"));
    EXPECT_TRUE(Preferences::HasKey("empty"));
    EXPECT_EQ(Preferences::GetInt("int"), 42);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetString("string"), "RememberMe \"token\"");
    // A stored empty string is a real value: the key exists and the default is not used.
    EXPECT_EQ(Preferences::GetString("empty", "default"), "");
}

// Values are never converted between types, even when they would fit: the text "1" does not read
// as the integer 1, nor the integer 1 as a float.
TEST_F(PreferencesTest, ReadingAKeyAsAnotherTypeGivesTheDefault) {
    Preferences::SetInt("int", 1);
    Preferences::SetFloat("float", 1.0f);
    Preferences::SetString("string", "1");
    EXPECT_EQ(Preferences::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetString("int", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("float", -1), -1);
    EXPECT_EQ(Preferences::GetString("float", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("string", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("string", -1.0f), -1.0f);

    // Setting another type replaces the value.
    Preferences::SetString("int", "now text");
    // A key holds a single value, so the earlier integer is gone and does not remain beside the
    // text.
    EXPECT_EQ(Preferences::GetInt("int", -1), -1);
    EXPECT_EQ(Preferences::GetString("int"), "now text");
}

TEST_F(PreferencesTest, SavedValuesSurviveAReloadAndUnsavedOnesDoNot) {
    Preferences::SetInt("kept", 7);
    // JSON has no number form for NaN or infinity, so these values check that the file format can
    // still carry them. The next ones cover the largest finite float and text that needs escaping.
    Preferences::SetFloat("nan", NAN);
    Preferences::SetFloat("inf", -INFINITY);
    Preferences::SetFloat("max", 3.4028235e38f);
    Preferences::SetString("text", "Zürich\n\"quoted\"");
    Preferences::Save();
    Preferences::SetInt("unsaved", 1);
    // Changing a saved key again shows that the reload brings back 7 from the file and discards
    // the 8 in memory.
    Preferences::SetInt("kept", 8);

    Preferences::ReloadFromDisk();
    EXPECT_EQ(Preferences::GetInt("kept"), 7);
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
    // NaN never compares equal to itself, so EXPECT_EQ cannot be used here.
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
    EXPECT_EQ(Preferences::GetFloat("inf"), -INFINITY);
    EXPECT_EQ(Preferences::GetFloat("max"), 3.4028235e38f);
    EXPECT_EQ(Preferences::GetString("text"), "Zürich\n\"quoted\"");
    EXPECT_TRUE(_console.Records().empty());
}

TEST_F(PreferencesTest, TheStoreOutlivesAnApplicationRestartAndAFreshLoad) {
    Preferences::SetString("impersonate_editor", "link");
    // A restart inside the process keeps unsaved values: the store is process-wide.
    Application::ResetForTests();
    Application::SetPersistentDataPath(_folder);
    EXPECT_EQ(Preferences::GetString("impersonate_editor"), "link");

    Preferences::Save();
    Preferences::ResetForTests(); // as in a new process: nothing in memory
    EXPECT_EQ(Preferences::GetString("impersonate_editor"), "link");
    EXPECT_EQ(Preferences::FilePath(), FilePath());
}

TEST_F(PreferencesTest, DeletionsAreSavedToo) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::Save();
    Preferences::DeleteKey("a");
    // Deleting a key that does not exist is allowed and has no effect on the others.
    Preferences::DeleteKey("missing");
    Preferences::Save();
    Preferences::ReloadFromDisk();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);

    // The file still holds "b" here, so it can only be missing after the reload if the emptied
    // store was really written.
    Preferences::DeleteAll();
    Preferences::Save();
    Preferences::ReloadFromDisk();
    EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, TheFileIsOwnerOnlyAndNoTemporaryFileRemains) {
    // With no umask, the system removes no permission bits, so the 0600 found below must come from
    // the save itself.
    const mode_t previous = ::umask(0);
    Preferences::SetInt("a", 1);
    Preferences::Save();
    // A changed value is needed for the second save to write anything. It then covers replacing an
    // existing file, not just creating one.
    Preferences::SetInt("a", 2);
    Preferences::Save();
    ::umask(previous);
    struct stat info {};
    ASSERT_EQ(::stat(FilePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The complete folder listing is compared, so a leftover temporary file of whatever name would
    // fail the test.
    EXPECT_EQ(Names(), std::vector<std::string>{"preferences.json"});
}

TEST_F(PreferencesTest, SavingWithoutChangesWritesNothing) {
    // A read loads the store but must not mark it as changed, or the save below would create a
    // file.
    EXPECT_EQ(Preferences::GetInt("a"), 0);
    Preferences::Save();
    EXPECT_FALSE(System::IO::File::Exists(FilePath()));
}

TEST_F(PreferencesTest, ACorruptFileIsLoggedAndReadAsEmpty) {
    // These inputs fail as a whole: empty, cut off, the wrong root type, entries of the wrong type
    // or absent, and binary data. The length 11 keeps the leading zero byte, at which a plain C
    // string would end.
    const std::string corrupt[] = {
        "",
        "{",
        "[1, 2]",
        "{\"version\": 1, \"entries\": 5}",
        "{\"version\": 1}",
        std::string("\x00\xFF\xFE garbage", 11),
        // An entry nested past the JSON reader's limit.
        "{\"version\": 1, \"entries\": {\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}}",
    };
    for (const auto& bytes : corrupt) {
        // Only the first 60 bytes go into the trace, because the nested case is more than 200,000
        // bytes long.
        SCOPED_TRACE(::testing::PrintToString(bytes.substr(0, 60)));
        PutFile(bytes);
        // The order matters: the file is in place before memory is dropped, and the console is
        // cleared before HasKey triggers the load, so the one record belongs to this input.
        Preferences::ResetForTests();
        _console.Clear();
        EXPECT_FALSE(Preferences::HasKey("a"));
        const auto records = _console.Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].type, Engine::LogType::Error);
        EXPECT_TRUE(records[0].condition.starts_with("Preferences: ")) << records[0].condition;
    }
    // The next save replaces the corrupt file with a readable one.
    Preferences::SetInt("a", 3);
    Preferences::Save();
    Preferences::ReloadFromDisk();
    EXPECT_EQ(Preferences::GetInt("a"), 3);
}

TEST_F(PreferencesTest, UnreadableEntriesAreSkippedAndTheRestIsKept) {
    // The five bad entries each fail alone: 4294967296 is 2^32 and too big for an int, 1e300 is
    // beyond the largest float of about 3.4e38, and the others have a wrong payload, two types or
    // an unknown type.
    PutFile(R"({"version": 1, "entries": {
        "good": {"int": 5},
        "text": {"string": "x"},
        "huge": {"int": 4294967296},
        "wrongPayload": {"int": "five"},
        "twoTypes": {"int": 1, "float": 1.0},
        "unknownType": {"bool": true},
        "tooBigFloat": {"float": 1e300}
    }})");
    Preferences::ResetForTests();
    EXPECT_EQ(Preferences::GetInt("good"), 5);
    EXPECT_EQ(Preferences::GetString("text"), "x");
    for (const char* key : {"huge", "wrongPayload", "twoTypes", "unknownType", "tooBigFloat"}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    }
    const auto records = _console.Records();
    // All skipped entries share one record, and it is a warning because the rest of the file was
    // still usable.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].type, Engine::LogType::Warning);
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedAndRetriedLater) {
    std::filesystem::create_directory(FilePath()); // a folder where the file should go
    Preferences::SetInt("a", 1);
    EXPECT_NO_THROW(Preferences::Save());
    auto records = _console.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].type, Engine::LogType::Error);

    std::filesystem::remove(FilePath());
    // Nothing is set between the two saves. The failed one must leave the change pending, since a
    // save without changes writes nothing.
    Preferences::Save();
    Preferences::ReloadFromDisk();
    EXPECT_EQ(Preferences::GetInt("a"), 1);
}

} // namespace
