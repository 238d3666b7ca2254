// The test backend's definitions answer, read through the real facade over loopback HTTP.
#ifdef CORVALE_FIXTURE_DEFINITIONS

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Backend/BackendTestFixture.h"
#include "System/IO/File.h"
#include "System/String.h"
#include "TestSupport/TemporaryFolder.h"

namespace {

using BackendTests::BackendTest;

// Trailing line ends and spaces are dropped so that the text can be compared with the bare
// checksum in the backend's answer. The emptiness test comes first because back() on an empty
// string is undefined.
std::string FixtureChecksum() {
    std::string text = System::IO::File::ReadAllText(std::string(CORVALE_FIXTURE_DEFINITIONS) + ".sha1");
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

class DefinitionsBackendTest : public BackendTest {};

// Goes the way a client does: ask for the version, then download from the URL in that answer. The
// bytes must equal the file on disk.
TEST_F(DefinitionsBackendTest, ReportsTheFixturesChecksumAndServesItsBytes) {
    Server().Definitions().SetFile(CORVALE_FIXTURE_DEFINITIONS, "42");
    ASSERT_TRUE(Discover());
    const auto response = Await(Facade().LoadDefinitionsVersionAsync());
    ASSERT_TRUE(response.Success);
    ASSERT_TRUE(response.Data.has_value());
    EXPECT_EQ(response.Data->Version, std::optional<std::string>("42"));
    EXPECT_EQ(response.Data->Checksum, std::optional(FixtureChecksum()));
    // A SHA-1 digest written in hexadecimal has 40 characters. Falling back to an empty text makes
    // an absent checksum a failed check and not an exception.
    EXPECT_EQ(response.Data->Checksum.value_or("").size(), 40u);
    EXPECT_EQ(response.Data->Url, std::optional(Server().BaseUrl() + "/definitions/data.sqlite"));
    ASSERT_TRUE(response.Data->Url.has_value());

    const auto download = Await(Facade().DownloadDefinitionsAsync(*response.Data->Url));
    ASSERT_TRUE(download.Success) << download.Error;
    ASSERT_TRUE(download.Bytes.has_value());
    EXPECT_EQ(*download.Bytes, System::IO::File::ReadAllBytes(CORVALE_FIXTURE_DEFINITIONS));
}

// The same path is rewritten between two version requests to the same server. The answers must be
// the SHA-1 of "abc" and then that of empty content, so a checksum kept from the first request
// would fail. An empty file still counts as a file and has a checksum.
TEST_F(DefinitionsBackendTest, TheChecksumFollowsTheFileAsItIsNow) {
    TestSupport::TemporaryFolder folder;
    const std::string path = (folder.Path() / "defs.sqlite").string();
    System::IO::File::WriteAllText(path, "abc");
    TestBackend::Options options;
    options.DefinitionsFile = path;
    Server(options);
    ASSERT_TRUE(Discover());
    EXPECT_EQ(Await(Facade().LoadDefinitionsVersionAsync()).Data->Checksum,
              std::optional<std::string>("a9993e364706816aba3e25717850c26c9cd0d89d"));
    System::IO::File::WriteAllText(path, "");
    EXPECT_EQ(Await(Facade().LoadDefinitionsVersionAsync()).Data->Checksum,
              std::optional<std::string>("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
}

// Without a file the version request still succeeds, so a caller learns of the absence only from
// the download, which fails with status 404.
TEST_F(DefinitionsBackendTest, WithoutAFileTheDownloadFails) {
    ASSERT_TRUE(Discover());
    EXPECT_TRUE(Await(Facade().LoadDefinitionsVersionAsync()).Success);
    const auto download = Await(Facade().DownloadDefinitionsAsync(Server().BaseUrl() + "/definitions/data.sqlite"));
    EXPECT_FALSE(download.Success);
    EXPECT_EQ(download.StatusCode, 404);
}

} // namespace

#endif
