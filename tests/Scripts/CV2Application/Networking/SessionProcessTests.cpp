// Two starts of the client against the test backend, each in a process of its own over one data
// folder: this test program runs itself with a filter that selects the disabled child test, which
// runs one start (discovery, login, finish) and quits.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Application.h"
#include "Engine/Preferences.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/ModelRegistry.h"

extern char** environ;

namespace CV2Application::Networking::Testing {
namespace {

constexpr const char* DataDirVariable = "CORVALE_SESSION_DATA_DIR";
constexpr const char* CaFileVariable = "CORVALE_SESSION_CA_FILE";

// One start of the client in a new process; its exit code.
int RunStartInNewProcess(const std::string& dataDir) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> args = {self, "--gtest_filter=SessionChildProcess.DISABLED_OneStart",
                                     "--gtest_also_run_disabled_tests"};
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    env.push_back(std::string(DataDirVariable) + "=" + dataDir);
    env.push_back(std::string(CaFileVariable) + "=" + TestBackend::TestCertificates::Instance().CaFile());
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The endpoints in the order the backend received them; the definitions file apart from its version.
std::vector<std::string> Sequence(const TestBackend::Server& server) {
    std::vector<std::string> sequence;
    for (const auto& request : server.Requests()) {
        if (request.Path == TestBackend::DefinitionsEndpoints::FilePath) {
            sequence.push_back("definitions file");
        } else {
            sequence.push_back(request.Endpoint);
        }
    }
    return sequence;
}

std::size_t Position(const std::vector<std::string>& sequence, const std::string& endpoint) {
    return static_cast<std::size_t>(std::find(sequence.begin(), sequence.end(), endpoint) - sequence.begin());
}

class SessionProcessTest : public SessionTest {};

TEST_F(SessionProcessTest, FirstStartDownloadsEverythingAndASecondProcessLogsInByToken) {
    // The device update is held at the server past the first start's end: a request still on its
    // way when the process exits must let it exit cleanly.
    Server().SetFault("update_device_id", TestBackend::Fault::Delay(2.0), 1);
    WriteConfig();
    const std::string dir = DataFolder().string();

    ASSERT_EQ(RunStartInNewProcess(dir), 0);
    const auto first = Sequence(Server());
    SCOPED_TRACE(::testing::PrintToString(first));
    ASSERT_GE(first.size(), 7u);
    EXPECT_EQ(first[0], "discovery");
    EXPECT_EQ(first[1], "login");
    EXPECT_EQ(LoginTypes(), std::vector<std::string>{"device_id"});
    const std::vector<std::string> inOrder = {"login", "definitions", "definitions file", "initial_data"};
    for (std::size_t i = 0; i + 1 < inOrder.size(); ++i) {
        EXPECT_LT(Position(first, inOrder[i]), Position(first, inOrder[i + 1])) << inOrder[i];
    }
    EXPECT_LT(Position(first, "login"), Position(first, "update_device_id"));
    EXPECT_LT(Position(first, "update_device_id"), first.size());
    EXPECT_LT(Position(first, "login"), Position(first, "start_game"));
    EXPECT_LT(Position(first, "start_game"), Position(first, "initial_data"));
    EXPECT_EQ(std::count(first.begin(), first.end(), "definitions file"), 1);

    // The remember-me token is on disk, readable by its owner only.
    const auto preferences = DataFolder() / Engine::Preferences::FileName;
    struct stat info {};
    ASSERT_EQ(stat(preferences.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u);
    std::ifstream file(preferences);
    const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(stored.find(Server().CurrentPlayer().RememberMeToken), std::string::npos);

    Server().ClearRequests();
    ASSERT_EQ(RunStartInNewProcess(dir), 0);
    const auto second = Sequence(Server());
    SCOPED_TRACE(::testing::PrintToString(second));
    EXPECT_EQ(LoginTypes(), std::vector<std::string>{"remember_me_token"});
    EXPECT_EQ(std::count(second.begin(), second.end(), "definitions"), 1);
    EXPECT_EQ(std::count(second.begin(), second.end(), "definitions file"), 0);
    EXPECT_EQ(std::count(second.begin(), second.end(), "initial_data"), 1);
}

// Run only by the test above, in a process of its own.
class SessionChildProcess : public SessionTest {};

TEST_F(SessionChildProcess, DISABLED_OneStart) {
    const char* dir = std::getenv(DataDirVariable);
    const char* ca = std::getenv(CaFileVariable);
    if (dir == nullptr || ca == nullptr) GTEST_SKIP() << "run by SessionProcessTest";
    Engine::Application::SetPersistentDataPath(dir);
    Engine::Preferences::ResetForTests();
    Quarrowe::Common::Backend::HttpClientSendBehaviour::SetAdditionalCaFile(ca);
    Start();
    LogIn();
    ASSERT_TRUE(Await(Session().Finish()));
    EXPECT_EQ(app->GetContext<Game::Model::GameModelContext>().ModelCount(),
              static_cast<std::size_t>(Game::Model::GameModels().Count()));
    Settle();
    app->Quit();
    EXPECT_TRUE(Engine::Application::QuitRequested());
}

} // namespace
} // namespace CV2Application::Networking::Testing
