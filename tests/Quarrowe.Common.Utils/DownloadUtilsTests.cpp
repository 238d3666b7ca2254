#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "Quarrowe.Common.Utils/DownloadUtils.h"
#include "Quarrowe.Common.Utils/FileUtils.h"
#include "System/IO/File.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

namespace UtilsTests {
namespace {

using Quarrowe::Common::Utils::DownloadOptions;
using Quarrowe::Common::Utils::DownloadUtils;
using Quarrowe::Common::Utils::FileUtils;

// A loopback server on a port the system picks, serving a few fixed answers.
class LoopbackServer {
public:
    static constexpr const char* Body = "definitions v2";

    LoopbackServer() {
        _server.Get("/data.sqlite", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            response.set_content(Body, "application/octet-stream");
        });
        _server.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/data.sqlite");
        });
        _server.Get("/slow", [this](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            std::unique_lock lock(_mutex);
            _released.wait(lock, [this] { return _release; });
            response.set_content("late", "text/plain");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // A stop before the loop runs would be lost, and the join would hang.
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        Release();
        _server.stop();
        _thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    void Release() {
        std::lock_guard lock(_mutex);
        _release = true;
        _released.notify_all();
    }
    std::vector<std::string> Targets() {
        std::lock_guard lock(_mutex);
        return _targets;
    }

private:
    void Record(const httplib::Request& request) {
        std::lock_guard lock(_mutex);
        _targets.push_back(request.target);
    }

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _release = false;
    std::vector<std::string> _targets;
};

class DownloadUtilsTest : public ::testing::Test {
protected:
    std::string Target() const { return (_folder.Path() / "data.sqlite").string(); }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
    void WriteOld() { System::IO::File::WriteAllText(Target(), "old"); }

    TestSupport::TemporaryFolder _folder;
    LoopbackServer _server;
    TestSupport::LogCapture _log;
};

TEST_F(DownloadUtilsTest, WritesTheBodyAndLogsEachStep) {
    WriteOld();
    ASSERT_TRUE(DownloadUtils::DownloadFile(_server.Url("/data.sqlite"), Target()));
    EXPECT_EQ(System::IO::File::ReadAllText(Target()), LoopbackServer::Body);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.sqlite"});

    // Every request gets its own URL: "?=" and the local time in ticks.
    ASSERT_EQ(_server.Targets().size(), 1U);
    EXPECT_TRUE(std::regex_match(_server.Targets()[0], std::regex(R"(/data\.sqlite\?=\d{18})")))
        << _server.Targets()[0];
    const auto lines = _log.Conditions(Engine::LogType::Log);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], "Downloading file! url=" + _server.Url(_server.Targets()[0]));
    EXPECT_EQ(lines[1], "File downloaded! path=" + Target());
}

TEST_F(DownloadUtilsTest, FollowsARedirect) {
    ASSERT_TRUE(DownloadUtils::DownloadFile(_server.Url("/moved"), Target()));
    EXPECT_EQ(System::IO::File::ReadAllText(Target()), LoopbackServer::Body);
}

TEST_F(DownloadUtilsTest, ANotFoundAnswerLeavesTheOldFileAndNothingElse) {
    WriteOld();
    EXPECT_FALSE(DownloadUtils::DownloadFile(_server.Url("/missing"), Target()));
    EXPECT_EQ(System::IO::File::ReadAllText(Target()), "old");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.sqlite"});
    const auto errors = _log.Conditions(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_TRUE(errors[0].starts_with("Error downloading file! url=" + _server.Url("/missing") + "?=")) << errors[0];
}

TEST_F(DownloadUtilsTest, ATimeOutFailsWithoutWriting) {
    DownloadOptions options;
    options.timeoutSeconds = 0.2;
    EXPECT_FALSE(DownloadUtils::DownloadFile(_server.Url("/slow"), Target(), options));
    _server.Release();
    EXPECT_FALSE(System::IO::File::Exists(Target()));
    EXPECT_TRUE(FolderEntries().empty());
    EXPECT_EQ(_log.Conditions(Engine::LogType::Error).size(), 1U);
}

TEST_F(DownloadUtilsTest, OnlyHttpAndHttpsAreFetched) {
    const std::string secret = (_folder.Path() / "secret").string();
    System::IO::File::WriteAllText(secret, "secret");
    for (const std::string& url :
         std::vector<std::string>{"file://" + secret, "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "data.sqlite"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(DownloadUtils::DownloadFile(url, Target()));
        EXPECT_FALSE(System::IO::File::Exists(Target()));
    }
    EXPECT_TRUE(_server.Targets().empty());
}

TEST_F(DownloadUtilsTest, ABodyWithTheWrongChecksumIsNotKept) {
    WriteOld();
    DownloadOptions options;
    options.expectedSha1 = std::string(40, '0');
    EXPECT_FALSE(DownloadUtils::DownloadFile(_server.Url("/data.sqlite"), Target(), options));
    EXPECT_EQ(System::IO::File::ReadAllText(Target()), "old");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.sqlite"});

    const std::string good = (_folder.Path() / "good").string();
    System::IO::File::WriteAllText(good, LoopbackServer::Body);
    options.expectedSha1 = FileUtils::SHA1Checksum(good);
    EXPECT_TRUE(DownloadUtils::DownloadFile(_server.Url("/data.sqlite"), Target(), options));
    EXPECT_EQ(System::IO::File::ReadAllText(Target()), LoopbackServer::Body);
}

TEST_F(DownloadUtilsTest, AMissingFolderIsAFailureNotACrash) {
    const std::string path = (_folder.Path() / "no-such-folder" / "data.sqlite").string();
    EXPECT_FALSE(DownloadUtils::DownloadFile(_server.Url("/data.sqlite"), path));
    EXPECT_EQ(_log.Conditions(Engine::LogType::Error).size(), 1U);
}

} // namespace
} // namespace UtilsTests
