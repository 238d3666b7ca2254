// The session's finishing steps against the test backend: the definitions download and its
// checks, the start of the game, the models built from the backend's initial data.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Popups/Popup.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteModel.h"
#include "Scripts/Game/Presentation/Popups/ServerErrorPopupParameters.h"

namespace CV2Application::Networking::Testing {
namespace {

using TestBackend::DefinitionsEndpoints;

// Binary mode keeps line endings untouched, so two results can be compared byte for byte. A file
// that cannot be opened reads as an empty string, not as an error.
std::string ReadAll(const std::string& path) {
    std::ifstream input(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
}

// Adds shortcuts for running the finishing steps and for looking at what they downloaded and
// built.
class SessionFinishTest : public SessionTest {
protected:
    // Expects Start and LogIn to have run; false means that one of the finishing steps failed.
    bool Finish() { return Await(Session().Finish()); }
    // The version request and the file itself are recorded under the same key, so only the path
    // tells them apart. When the local file already matches, the key has one request and this
    // returns 0.
    std::size_t FileDownloads() {
        std::size_t count = 0;
        for (const auto& request : Server().RequestsTo(DefinitionsEndpoints::Key)) {
            if (request.Path == DefinitionsEndpoints::FilePath) ++count;
        }
        return count;
    }
    // Looked up anew on each call because a test may replace app; it must not be called between
    // app.reset() and the next Start.
    Game::Model::GameModelContext& Model() { return app->GetContext<Game::Model::GameModelContext>(); }
};

TEST_F(SessionFinishTest, FirstStartDownloadsTheDefinitionsAndBuildsEveryModelFromTheBackend) {
    Start();
    LogIn();
    bool initialized = false;
    using OnInitialized = Game::Model::GameModelContext::OnInitialized;
    // Registered before Finish, so that an event raised too early, during Finish itself, would be
    // noticed by the check before the tick.
    app->EventAggregator().Register<OnInitialized>(Quarrowe::Common::EventHandler<OnInitialized>::FromCallable(
        [&initialized](const OnInitialized&) { initialized = true; }));
    ASSERT_TRUE(Finish());

    EXPECT_EQ(FileDownloads(), 1u);
    EXPECT_EQ(ReadAll(DefinitionsPath()), ReadAll(CORVALE_FIXTURE_DEFINITIONS));
    // The download's temporary name must be gone once the file is in place.
    EXPECT_FALSE(std::filesystem::exists(DefinitionsPath() + ".download"));
    ASSERT_NE(Model().Definitions(), nullptr);
    ASSERT_TRUE(Session().SessionInfo().DefinitionsData.has_value());
    EXPECT_EQ(Session().SessionInfo().DefinitionsData->Version, std::optional<std::string>("1"));
    EXPECT_EQ(Server().RequestCount("start_game"), 1u);
    EXPECT_EQ(Server().RequestCount("initial_data"), 1u);
    // Comparing with the registry's own count keeps this check valid when models are added: each
    // registered model must have been built from the initial data.
    EXPECT_EQ(Model().ModelCount(), static_cast<std::size_t>(Game::Model::GameModels().Count()));
    ASSERT_NE(Model().Get<Game::Model::Player::PlayerModel>(), nullptr);
    EXPECT_EQ(Model().Get<Game::Model::Player::PlayerModel>()->GetData().Name, "Rail Co");
    EXPECT_FALSE(log.Contains("Server sent wrong data!"));
    EXPECT_TRUE(Session().IsNetworkProcessorInjected());
    EXPECT_TRUE(Session().Backend()->IsCommandSenderActive());
    // Consent has no tool here: the initialisation is queued for the next tick.
    EXPECT_FALSE(initialized);
    app->TickUpdate();
    EXPECT_TRUE(initialized);
}

TEST(InitialDataFilesTest, EveryRegisteredModelHasItsBlockFile) {
    for (const auto& entry : Game::Model::GameModels().Types()) {
        // Fatal, because the next line dereferences the attribute. The file check below is not, so
        // one run lists all the missing files.
        ASSERT_TRUE(entry.Annotation.Attribute.has_value()) << entry.FullName;
        const std::string name(entry.Annotation.Attribute->DataName);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(CORVALE_INITIAL_DATA) / (name + ".json")))
            << "no data/initial_data/" << name << ".json for " << entry.FullName;
    }
}

TEST_F(SessionFinishTest, AMatchingFileIsNotDownloadedAgain) {
    // Placed before the session starts, with the same content the backend serves, so the version
    // check finds nothing to fetch.
    std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, DefinitionsPath());
    Start();
    LogIn();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(FileDownloads(), 0u);
    // The single request is the question for the version; a download would add a second one under
    // the same key.
    EXPECT_EQ(Server().RequestCount(DefinitionsEndpoints::Key), 1u);
}

// One way for the download to go wrong. Name also becomes part of the test's name, so it may hold
// only letters, digits and underscores.
struct DamagedDownload {
    const char* Name;
    DefinitionsEndpoints::FileFault Fault;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const DamagedDownload& c, std::ostream* os) { *os << c.Name; }

class DamagedDefinitionsTest : public SessionFinishTest, public ::testing::WithParamInterface<DamagedDownload> {};

TEST_P(DamagedDefinitionsTest, LeavesTheOldFileAndFailsFinishWithItsLogLine) {
    {
        // The inner scope closes the stream, so the old content is on disk before the session
        // looks at the file.
        std::ofstream old(DefinitionsPath(), std::ios::binary);
        old << "the previous definitions";
    }
    Server().Definitions().SetFileFault(GetParam().Fault);
    Start();
    LogIn();
    EXPECT_FALSE(Finish());

    // A damaged download must not cost the player the file that was there: the old content
    // survives, and no partial file stays beside it.
    EXPECT_EQ(ReadAll(DefinitionsPath()), "the previous definitions");
    EXPECT_FALSE(std::filesystem::exists(DefinitionsPath() + ".download"));
    EXPECT_TRUE(log.Contains("[MainContext] Error occurred at MainContext.Login: Can't download definitions!"));
    // The start stops at the definitions, so the initial data is not requested and no model
    // exists.
    EXPECT_EQ(Server().RequestCount("initial_data"), 0u);
    EXPECT_EQ(Model().ModelCount(), 0u);
    // A failed file download is only logged, whereas a failed version request also opens a popup.
    EXPECT_TRUE(popups->Requests().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Downloads, DamagedDefinitionsTest,
    ::testing::Values(DamagedDownload{"TruncatedBody", DefinitionsEndpoints::FileFault::Truncated},
                      DamagedDownload{"HtmlPageWithStatus200", DefinitionsEndpoints::FileFault::HtmlPage},
                      DamagedDownload{"WrongChecksum", DefinitionsEndpoints::FileFault::WrongChecksum},
                      DamagedDownload{"FailedDownload", DefinitionsEndpoints::FileFault::Failed}),
    [](const auto& info) { return std::string(info.param.Name); });

// Another client starting on the same data folder downloads at the same time: its download in
// progress beside the file is not this client's to touch.
TEST_F(SessionFinishTest, ADownloadOfAnotherClientBesideTheFileIsLeftAlone) {
    // The plain ".download" name is deliberately occupied, so this client has to get its own
    // definitions without using or removing that file.
    const std::string other = DefinitionsPath() + ".download";
    {
        std::ofstream partial(other, std::ios::binary);
        partial << "another client's download, half written";
    }
    Start();
    LogIn();
    ASSERT_TRUE(Finish());

    EXPECT_EQ(ReadAll(DefinitionsPath()), ReadAll(CORVALE_FIXTURE_DEFINITIONS));
    EXPECT_EQ(ReadAll(other), "another client's download, half written");
    std::vector<std::string> beside;
    // Looks for leftovers by prefix, so this client's own temporary file is found whatever suffix
    // it was given. The definitions and the other client's file are left out.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(MainContext::DefinitionsFileName) && entry.path().string() != DefinitionsPath() &&
            entry.path().string() != other) {
            beside.push_back(name);
        }
    }
    // The message is evaluated only when the expectation fails, that is when the list has an
    // entry, so front() is not called on an empty vector.
    EXPECT_TRUE(beside.empty()) << "left behind: " << beside.front();
}

TEST_F(SessionFinishTest, AReleaseBuildReportsADownloadThatDoesNotMatchItsChecksum) {
    // Set before Start, so that the whole session runs as a release build.
    TestSupport::SetDevelopmentBuild(false);
    Server().Definitions().SetFileFault(DefinitionsEndpoints::FileFault::WrongChecksum);
    Start();
    LogIn();
    EXPECT_FALSE(Finish());
    // No earlier file exists here, so after the rejected download the path must stay empty.
    EXPECT_FALSE(std::filesystem::exists(DefinitionsPath()));
    // Only lines of type Error are searched, because the severity is the point: the same text
    // logged as a warning would not satisfy this test.
    const auto errors = log.Conditions(Engine::LogType::Error);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("[MainContext] The downloaded definitions do not match the checksum") != std::string::npos;
    })) << "an error, which a release build's filter lets through";
}

TEST_F(SessionFinishTest, AFailedVersionRequestShowsItsPopupAndDownloadsNothing) {
    // The fault sits on the key shared by version and file requests. The version is asked for
    // first, so the start fails there and no file is requested.
    Server().SetFault(DefinitionsEndpoints::Key, TestBackend::Fault::Error(5, "Maintenance"));
    Start();
    LogIn();
    EXPECT_FALSE(Finish());
    EXPECT_EQ(FileDownloads(), 0u);
    EXPECT_TRUE(log.Contains("Error occurred at MainContext.Login: Can't get definitions version!"));
    EXPECT_FALSE(popups->Requests().empty());
    EXPECT_FALSE(std::filesystem::exists(DefinitionsPath()));
}

TEST_F(SessionFinishTest, ARefusedStartOfTheGameFailsWithoutALogLine) {
    Start();
    LogIn();
    // Set after the login, so that only the finishing steps meet the fault. The refusal reaches
    // the player as a popup and, unlike the definitions' failures, leaves no login error in the
    // log.
    Server().SetFault("start_game", TestBackend::Fault::Error(10, "Refused"));
    EXPECT_FALSE(Finish());
    EXPECT_FALSE(log.Contains("Error occurred at MainContext.Login"));
    EXPECT_EQ(Server().RequestCount("initial_data"), 0u);
    EXPECT_FALSE(popups->Requests().empty());
}

// A null date reads as absent; a block that cannot be read fails its answer, and the answer the
// start: the player's data is never replaced by defaults.
TEST_F(SessionFinishTest, AnUnreadableBlockFailsTheStartAndANullDateReadsAsAbsent) {
    // The date is kept as JSON so that one field can be given a null, a text or a number.
    struct Case {
        const char* name;
        TestBackend::InitialDataEndpoints::Json date;
        bool starts;
    };
    const Case cases[] = {
        {"null", nullptr, true},
        {"no date", "yesterday", false},
        {"a number", 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto blocks = TestBackend::InitialDataEndpoints::BlocksFromFolder(CORVALE_INITIAL_DATA);
        // Only this one field is changed; the other blocks stay as in the folder, so a failed
        // start can be put down to the date alone.
        for (auto& block : blocks) {
            if (block["Type"] == "social_invite") block["Data"]["LastLinkWithRewardsGeneratedAt"] = c.date;
        }
        Server().InitialData().SetPart("1", blocks);
        // The three starts share one popup list and one log. Without clearing, the number case
        // could pass on the popup and the "wrong data" line left by the text case.
        popups->ClearRequests();
        log.Clear();
        Start();
        LogIn();
        EXPECT_EQ(Finish(), c.starts);
        if (c.starts) {
            const auto* socialInvite = Model().Get<Game::Model::SocialInvite::SocialInviteModel>();
            ASSERT_NE(socialInvite, nullptr);
            // An absent date is the default DateTime, and the player's name shows that the other
            // blocks were still read.
            EXPECT_EQ(socialInvite->Data().LastLinkWithRewardsGeneratedAt, System::DateTime());
            EXPECT_EQ(Model().Get<Game::Model::Player::PlayerModel>()->GetData().Name, "Rail Co");
        } else {
            // One unreadable field in one block leaves no models at all, not a partly built set.
            EXPECT_EQ(Model().ModelCount(), 0u);
            EXPECT_TRUE(log.Contains("Server sent wrong data!"));
            EXPECT_FALSE(popups->Requests().empty());
            EXPECT_FALSE(log.Contains("Error occurred at MainContext.Login"));
        }
        // The old context is disposed of and released before the next pass starts a fresh one, so
        // no models carry over between cases.
        app->Dispose();
        app.reset();
    }
}

TEST_F(SessionFinishTest, TheServerTimeDropsItsMilliseconds) {
    Server().SetServerTime("2026-03-10T12:00:00.750Z");
    Start();
    // No login is needed: the server's time is already known once the endpoints have been fetched.
    ASSERT_TRUE(Await(Session().GetEndpoints()).Success);
    // The remainder is the part below a second. For 12:00:00.750 it must be 0 in ServerTime and
    // 750 milliseconds in ServerTimeMilliseconds.
    EXPECT_EQ(Session().ServerTime().Ticks() % System::TimeSpan::TicksPerSecond, 0);
    EXPECT_EQ(Session().ServerTimeMilliseconds().Ticks() % System::TimeSpan::TicksPerSecond,
              750 * System::TimeSpan::TicksPerMillisecond);
    // Equal seconds show that the fraction is cut off, not rounded: rounding .750 would give
    // second 1 instead of 0.
    EXPECT_EQ(Session().ServerTime().Second(), Session().ServerTimeMilliseconds().Second());
    EXPECT_EQ(Model().ServerTime(), Session().ServerTime());
}

TEST_F(SessionFinishTest, TheNetworkProcessorIsInjectedOncePerContext) {
    Start();
    LogIn();
    Session().InjectNetworkProcessor();
    // The repeated call must be harmless and leave the processor injected.
    Session().InjectNetworkProcessor();
    EXPECT_TRUE(Session().IsNetworkProcessorInjected());
    app->Dispose();
    app.reset();
    Start();
    // A new context starts without the processor, so the flag belongs to the context and does not
    // survive it.
    EXPECT_FALSE(Session().IsNetworkProcessorInjected());
}

} // namespace
} // namespace CV2Application::Networking::Testing
