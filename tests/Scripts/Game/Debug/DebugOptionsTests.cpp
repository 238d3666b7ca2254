// The environment tools against a real override file in the test's data folder: what each entry
// writes, that the other elements stay, and that a release build writes nothing.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/Game/Debug/DebugOptions.h"
#include "Scripts/Game/Debug/PlayerToolClient.h"
#include "Scripts/Game/Debug/SwitchEnvHelper.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Debug {
namespace {

// The address carries a port and a path on purpose: SetUp stores it as the file's apiUrl, and the
// last test expects GetApiUrl to keep host and port but put its own path in place of /discovery.
constexpr const char* Backend = "https://backend.test:4443/discovery";

// Each test starts from a development build, a configured CDN and a file holding an apiUrl and a
// deviceId. The tests then call the tools through options and compare the file byte for byte.
class DebugOptionsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetIsDevelopmentBuild(true);
        CV2Application::AppConfig::SetCdnUrl("https://cdn.backend.test/");
        // The file has to be in place before the next line constructs the AppConfig. The object
        // itself is never read: what counts is the configuration that the tools see after it is
        // gone.
        Write(std::string("<config><apiUrl>") + Backend + "</apiUrl><deviceId>d</deviceId></config>");
        CV2Application::AppConfig configured(true);
        options = Engine::SceneObject::Create("Options")->AddComponent<DebugOptions>();
    }
    void TearDown() override {
        CV2Application::AppConfig::SetCdnUrl(std::nullopt);
        // An empty root replaces the test backend before the configuration is built again, and
        // this comes before the base TearDown because Path depends on its data folder.
        Write("<config/>");
        CV2Application::AppConfig reset(true);
        EngineTest::TearDown();
    }
    std::filesystem::path Path() const { return DataFolder() / CV2Application::AppConfig::ConfigFileName; }
    // Opening for output drops the old content and creates a missing file. The temporary stream
    // closes at the end of the statement, so a following Read sees the whole text. Binary mode
    // keeps line ends as they are.
    void Write(const std::string& text) const { std::ofstream(Path(), std::ios::binary) << text; }
    // A missing file reads as an empty string, so the removal test asks the file system instead.
    std::string Read() const {
        std::ifstream file(Path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    DebugOptions* options = nullptr;
};

TEST_F(DebugOptionsTest, EachEntryWritesOnlyItsElementWithTheConfiguredBackendsEndpoints) {
    struct Case {
        const char* name;
        bool withCdn; // the file holds a CDN before
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        bool (*write)(DebugOptions&);
        std::string after;
    };
    // The writer's declaration, then the root.
    const std::string open = "<?xml version=\"1.0\"?>\n<config>\n";
    // The elements that every case must leave alone, indented as the writer puts them out,
    // although the input stands on one line.
    const std::string keep = std::string("  <apiUrl>") + Backend + "</apiUrl>\n  <deviceId>d</deviceId>\n";
    const Case cases[] = {
        {"environment entry", false, [](DebugOptions& o) { return o.ConnectToEntered("dev"); },
         open + keep + "</config>\n"},
        {"empty environment entry", false, [](DebugOptions& o) { return o.ConnectToEntered(""); },
         open + keep + "</config>\n"},
        {"CDN name", true, [](DebugOptions& o) { return o.SetCdnEntered("qa"); },
         open + keep + "  <cdnUrl>https://cdn.backend.test/</cdnUrl>\n</config>\n"},
        {"CDN URL as typed", true, [](DebugOptions& o) { return o.SetCdnEntered("https://typed.test/"); },
         open + keep + "  <cdnUrl>https://typed.test/</cdnUrl>\n</config>\n"},
        {"empty CDN removes it", true, [](DebugOptions& o) { return o.SetCdnEntered(""); },
         open + keep + "</config>\n"},
        {"production", false, [](DebugOptions& o) { return o.WriteConnectToProdConfig(); },
         open + keep + "</config>\n"},
        {"tool menu", false, [](DebugOptions&) { return SwitchEnvHelper::ConnectToDev(); },
         open + keep + "</config>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is written anew for each case, so no case builds on the result of the one
        // before.
        Write(std::string("<config><apiUrl>") + Backend + "</apiUrl><deviceId>d</deviceId>" +
              (c.withCdn ? "<cdnUrl>https://old/</cdnUrl>" : "") + "</config>");
        EXPECT_TRUE(c.write(*options));
        // Comparing the whole text also catches an added element, a lost one or a changed order.
        EXPECT_EQ(Read(), c.after);
    }
}

TEST_F(DebugOptionsTest, RemovingTheFileToleratesAMissingOneAndAReleaseBuildChangesNothing) {
    options->RemoveConfig();
    EXPECT_FALSE(std::filesystem::exists(Path()));
    // The first call deleted the file from SetUp, so this one finds nothing to delete and must
    // still return normally.
    options->RemoveConfig();
    EXPECT_FALSE(std::filesystem::exists(Path()));

    // The file is put back so that the refused calls below have something they could change.
    Write("<config/>");
    // The component already exists when the flag changes, so the build kind has to be checked at
    // each call and not once at creation.
    Engine::Application::SetIsDevelopmentBuild(false);
    EXPECT_FALSE(options->ConnectToEntered("dev"));
    EXPECT_FALSE(options->SetCdnEntered("https://typed.test/"));
    EXPECT_FALSE(SwitchEnvHelper::ConnectToProd());
    options->RemoveConfig();
    // RemoveConfig gives no result to check here, so the unchanged file is the proof that it was
    // refused too.
    EXPECT_EQ(Read(), "<config/>");
    EXPECT_TRUE(log.Contains("works in development builds only"));
}

TEST_F(DebugOptionsTest, TheImpersonationAnswerGivesTheLinkOrTheError) {
    using R = PlayerToolClient::InternalPlayerToolResponse;
    struct Case {
        const char* name;
        // The error comes first and the data second, so R{"denied", ...} is a refusal.
        R answer;
        std::optional<std::string> data;
        std::optional<std::string> error;
    };
    // The "link: " prefix is cut off if present, an empty error counts as no error, and a real
    // error wins over a link sent with it.
    const Case cases[] = {
        {"link", R{std::nullopt, "link: https://x.test/impersonate/t1"}, "https://x.test/impersonate/t1", std::nullopt},
        {"without the prefix", R{"", "https://x.test/impersonate/t2"}, "https://x.test/impersonate/t2", std::nullopt},
        {"both set is an error", R{"denied", "link: https://x.test/"}, std::nullopt, "denied"},
        {"nothing", R{std::nullopt, std::nullopt}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto response = PlayerToolClient::ToResponse(c.answer);
        EXPECT_EQ(response.Data, c.data);
        EXPECT_EQ(response.Error, c.error);
    }
    EXPECT_EQ(PlayerToolClient::GetApiUrl(PlayerToolClient::Env::PROD, "/p"), "https://backend.test:4443/p")
        << "the configured backend's host for either environment";
}

} // namespace
} // namespace Game::Debug
