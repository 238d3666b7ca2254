// What the application object offers beside its contexts: the boot component's console and boot
// graphics, the popups' context, the boot machine's hook, and the support page.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/Preferences.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.Popups/PopupMetadataHandler.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/AppInitializer.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace Quarrowe {
namespace {

using Game::Presentation::PresentationContext;

class BootComponentTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Preferences are reached through static calls, so values set by an earlier test, such as
        // the token of the restart test, are cleared before each one.
        Engine::Preferences::ResetForTests();
    }
    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
};

TEST_F(BootComponentTest, MakesAnInactiveConsoleTheHostAndDropsTheBootGraphicsAfterOneSecond) {
    auto* hostTemplate = Engine::SceneObject::CreatePrototype("ApplicationContext");
    auto* host = hostTemplate->AddComponent<Quarrowe::Common::ApplicationContextComponent>();
    auto* console = Engine::SceneObject::CreatePrototype("InGameConsole");
    Engine::SceneObject* graphics = Engine::SceneObject::Create("BootGraphics");
    // A Ref turns false once its object is destroyed, which a plain pointer cannot show; the
    // checks at the end depend on that.
    Engine::Ref<Engine::SceneObject> graphicsRef(graphics);

    // The component is set up on a prototype and then instantiated, so its fields are filled
    // before the live copy starts. The graphics are a real scene object and not a prototype, so
    // the copy refers to that same object.
    auto* second = Engine::SceneObject::CreatePrototype("Boot")->AddComponent<AppInitializer>();
    second->ApplicationContextTemplate = host;
    second->GraphicsRoot = graphicsRef;
    second->InGameConsoleTemplate = Engine::Ref<Engine::SceneObject>(console);
    auto* live = Engine::Instantiate(second);
    ASSERT_NE(live, nullptr);

    ASSERT_TRUE(live->InGameConsole());
    EXPECT_FALSE(live->InGameConsole()->ActiveSelf());
    // The host's prototype exists too but is not counted; the one found is the copy made from it.
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Quarrowe::Common::ApplicationContextComponent>().size(), 1u);
    // The second has to end after frame 30 and by frame 70. At 60 frames a second these are 0.5 s
    // and about 1.17 s.
    RunFrames(30);
    EXPECT_TRUE(graphicsRef) << "the boot graphics stay for one second";
    RunFrames(40);
    EXPECT_FALSE(graphicsRef);
}

TEST_F(BootComponentTest, TheApplicationMakesThePresentationThePopupsContextAndRunsTheBootHook) {
    int made = 0;
    // The factory is static and captures a local by reference, so it is removed again as soon as
    // the constructor has used it. It returns an empty pointer, and the application has to run
    // without a state manager.
    CorvaleApplication::SetAppStateManagerFactory(
        [&made](CV2Application::Networking::MainContext&, PresentationContext&) {
            ++made;
            return std::unique_ptr<CV2Application::IAppStateManager>();
        });
    auto app = std::make_unique<CorvaleApplication>();
    CorvaleApplication::SetAppStateManagerFactory({});
    EXPECT_EQ(made, 1);
    auto& presentation = app->GetContext<PresentationContext>();
    EXPECT_EQ(Common::Popups::Popup<PresentationContext>::Context(), &presentation);
    EXPECT_EQ(Common::Popups::PopupMetadataHandler<PresentationContext>::Context(), &presentation);
    EXPECT_NE(app->Backend(), nullptr);
    // The popup classes keep the context in static pointers; disposal has to clear them, or they
    // would point at a presentation that is gone.
    app->Dispose();
    EXPECT_EQ(Common::Popups::Popup<PresentationContext>::Context(), nullptr);
    EXPECT_EQ(Common::Popups::PopupMetadataHandler<PresentationContext>::Context(), nullptr);
}

TEST_F(BootComponentTest, RestartBuildsNewContextsAndKeepsWhatLivesOnDiskAndInTheProcess) {
    auto* prototype = Engine::SceneObject::CreatePrototype("ApplicationContext");
    auto* hostTemplate = prototype->AddComponent<Quarrowe::Common::ApplicationContextComponent>();
    // The builder runs at every load of the scene, so the restart goes through the same boot path
    // as the first start. The template is assigned after AddComponent returns, so the component
    // may read it only later.
    Engine::SceneManager::RegisterScene("Assets/Scenes/AppScene.scene", [hostTemplate](Engine::Scene scene) {
        Engine::SceneObject::Create("AppInitializer", scene)
            ->AddComponent<AppInitializer>()
            ->ApplicationContextTemplate = hostTemplate;
    });
    const auto config = DataFolder() / "config.xml";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // scene loads and the application reads it.
    std::ofstream(config) << "<config><cdnUrl>https://cdn.example.invalid/</cdnUrl></config>";
    Engine::Preferences::SetString("RememberMeToken", "kept-token");
    Engine::SceneManager::LoadScene("AppScene");
    RunFrames(2);
    auto hosts = Engine::Object::FindObjectsOfType<Quarrowe::Common::ApplicationContextComponent>();
    ASSERT_EQ(hosts.size(), 1u);
    CorvaleApplication* first = hosts[0]->Application();
    // Kept only to compare addresses later; it must not be dereferenced after the restart.
    auto* firstSession = &first->GetContext<CV2Application::Networking::MainContext>();
    // With the file gone, the second start cannot read the address again. If it is still there
    // afterwards, it was kept in the process.
    std::filesystem::remove(config);

    bool restarted = false;
    auto id = Driver().AddPhaseCallback(Engine::FramePhase::Update, [&] {
        // The callback runs every frame, but exchange returns the old flag: false on the first
        // frame, which restarts, and true from then on. Without the flag, later frames would call
        // Restart through a pointer to the disposed application.
        if (!std::exchange(restarted, true)) first->Restart();
    });
    RunFrames(3);
    // The callback captures locals of this test by reference, so it has to go before they do.
    Driver().RemovePhaseCallback(id);

    hosts = Engine::Object::FindObjectsOfType<Quarrowe::Common::ApplicationContextComponent>();
    ASSERT_EQ(hosts.size(), 1u);
    CorvaleApplication* second = hosts[0]->Application();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(&second->GetContext<CV2Application::Networking::MainContext>(), firstSession);
    EXPECT_EQ(CV2Application::AppConfig::CdnUrl(), "https://cdn.example.invalid/");
    EXPECT_EQ(Engine::Preferences::GetString("RememberMeToken"), "kept-token");

    // The file is read directly after Quit to show that the token really reached the disk.
    second->Quit();
    std::ifstream saved(Engine::Preferences::FilePath());
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("kept-token"), std::string::npos);

    // The process-wide override ends with a file that has none.
    std::ofstream(config) << "<config/>";
    CV2Application::AppConfig cleared(true);
    // Otherwise later tests in the same process would start with this address.
    EXPECT_NE(CV2Application::AppConfig::CdnUrl(), "https://cdn.example.invalid/");
}

struct SupportCase {
    const char* Name;
    std::string EndpointQuery; // the discovered URL's query; empty = none
    std::string From;
    std::string ExpectedQuery;
};
// Without this GoogleTest would print the case as raw bytes when a test fails.
void PrintTo(const SupportCase& c, std::ostream* os) { *os << c.Name; }

// Uses WithParamInterface because SessionTest already is a GoogleTest fixture; TestWithParam would
// bring in a second Test base.
class OpenSupportTest : public CV2Application::Networking::Testing::SessionTest,
                        public ::testing::WithParamInterface<SupportCase> {};

TEST_P(OpenSupportTest, AsksForThePageAndOpensItsUrl) {
    const SupportCase& c = GetParam();
    // The endpoint is changed before the session starts and asks for its endpoints, so the
    // discovered URL already carries the query.
    if (!c.EndpointQuery.empty()) {
        Server().SetEndpointUrl("support_url", Server().Url("support_url") + "?" + c.EndpointQuery);
    }
    Server().SetHandler("support_url", [this](const TestBackend::RecordedRequest&) {
        return TestBackend::Reply::Of(Server().Envelope({{"Url", "https://support.example.invalid/page"}}));
    });
    Start();
    ASSERT_TRUE(Await(Session().GetEndpoints()).Success);
    // The list of opened URLs is static and may hold entries of earlier tests, so only its growth
    // counts.
    const std::size_t before = Engine::Application::OpenedUrls().size();
    app->OpenSupport(c.From);
    ASSERT_TRUE(DriveUntil([before] { return Engine::Application::OpenedUrls().size() > before; }));
    // "from" starts the query when there is none and is joined with "&" to an existing one:
    // "lang=en" becomes "lang=en&from=RateBox". An empty From adds nothing.
    EXPECT_EQ(Server().RequestsTo("support_url").at(0).Query, c.ExpectedQuery);
    ASSERT_EQ(Engine::Application::OpenedUrls().size(), before + 1);
    EXPECT_EQ(Engine::Application::OpenedUrls().back(), "https://support.example.invalid/page");
}

INSTANTIATE_TEST_SUITE_P(Parameters, OpenSupportTest,
                         ::testing::Values(SupportCase{"NoFromLeavesTheUrl", "", "", ""},
                                           SupportCase{"FromStartsTheQuery", "", "RateBox", "from=RateBox"},
                                           SupportCase{"FromJoinsAQuery", "lang=en", "RateBox",
                                                       "lang=en&from=RateBox"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(OpenSupportTest, AFailedAnswerOpensNothing) {
    Server().SetFault("support_url", TestBackend::Fault::Error(7));
    Start();
    ASSERT_TRUE(Await(Session().GetEndpoints()).Success);
    const std::size_t before = Engine::Application::OpenedUrls().size();
    app->OpenSupport("RateBox");
    // No opened URL can be waited for here, so the wait is for the request to reach the server;
    // Settle then gives the failed answer time to be handled before the count is compared.
    ASSERT_TRUE(DriveUntil([this] { return Server().RequestCount("support_url") >= 1; }));
    Settle();
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), before);
}

} // namespace
} // namespace Quarrowe
