/*
 * Exercises the static application object: its defaults, data folders, quitting, opening of URLs,
 * and the events it raises to its handlers. Its state outlives a single test, so the fixture
 * resets it together with the preferences on both sides of each test. The tests call the static
 * functions directly, then read back the recorded state, the captured console or a small counting
 * handler. Tests that write preferences first point the data path at a temporary folder.
 */
#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/EngineReset.h"
#include "Engine/Logger.h"
#include "Engine/Preferences.h"
#include "System/IO/File.h"
#include "TestSupport/TemporaryFolder.h"

using Engine::Application;

namespace {

// Isolates tests that share static state. The reset in TearDown runs while the members still
// exist, because the test framework destroys the fixture object only afterwards, so the temporary
// folder outlasts it.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetForTests();
        Engine::Preferences::ResetForTests();
    }
    void TearDown() override {
        Engine::Preferences::ResetForTests();
        Application::ResetForTests();
    }

    Engine::ConsoleCapture _console;
    TestSupport::TemporaryFolder _temporary;
    // Members are initialized in the order they are declared, so this must stay below _temporary,
    // whose path it copies.
    std::string _folder = _temporary.Path().string();
};

// Handlers are bound to this object's address, so it must not be moved or destroyed while an event
// may still be raised. In the tests it is a local, and the reset in TearDown comes after it has
// gone.
struct Counter {
    void On() { ++calls; }
    void OnUrl(const std::string& url) { urls.push_back(url); }
    int calls = 0;
    std::vector<std::string> urls;
};

TEST_F(ApplicationTest, DefaultsAfterAReset) {
    // Each setter moves its value away from the default, so a value the reset missed would show up
    // below.
    Application::SetVersion("9.9");
    Application::SetIsDevelopmentBuild(true);
    Application::SetSystemLanguage(Engine::SystemLanguage::German);
    Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Application::SetFocused(false);
    Application::SetPaused(true);
    Application::SetAbsoluteURL("https://example.test/x");
    Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    Application::ResetForTests();

    EXPECT_EQ(Application::Version(), "1.0.0");
    EXPECT_EQ(Application::Identifier(), "com.quarrowe.corvale");
    EXPECT_EQ(Application::ProductName(), "Corvale");
    EXPECT_FALSE(Application::IsDevelopmentBuild());
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_TRUE(Application::IsPlaying());
    EXPECT_EQ(Application::Platform(), Engine::RuntimePlatform::Android);
    EXPECT_STREQ(Engine::ToString(Application::Platform()), "Android");
    EXPECT_EQ(Application::GetSystemLanguage(), Engine::SystemLanguage::English);
    EXPECT_EQ(Application::InternetReachability(), Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(Application::IsFocused());
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_EQ(Application::AbsoluteURL(), "");
    EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(ApplicationTest, DataFoldersHaveNoTrailingSeparatorAndExistOnceRead) {
    const std::string persistent = Application::PersistentDataPath();
    EXPECT_TRUE(persistent.ends_with("/data")) << persistent;
    EXPECT_TRUE(System::IO::Directory::Exists(persistent));
    EXPECT_TRUE(Application::TemporaryCachePath().ends_with("/cache"));

    // All trailing separators are cut, not just one: "given//" becomes "given", so callers can
    // append "/name" without doubling it.
    Application::SetPersistentDataPath(_folder + "/given//");
    EXPECT_EQ(Application::PersistentDataPath(), _folder + "/given");
    EXPECT_TRUE(System::IO::Directory::Exists(_folder + "/given"));
    Application::SetTemporaryCachePath(_folder + "/tmp/");
    EXPECT_EQ(Application::TemporaryCachePath(), _folder + "/tmp");
    // The root keeps its separator, since cutting it would leave an empty path.
    Application::SetPersistentDataPath("/");
    EXPECT_EQ(Application::PersistentDataPath(), "/");
}

TEST_F(ApplicationTest, TheFirstQuitSavesPreferencesAndRaisesQuittingOnce) {
    // The path is set before quitting so that the saved preferences.json lands in the temporary
    // folder.
    Application::SetPersistentDataPath(_folder);
    Engine::Preferences::SetInt("level", 7);
    Counter counter;
    Application::Quitting() += System::Event<>::Handler::Bind<&Counter::On>(&counter);

    // The first call decides the exit code, saves and notifies. The second only raises the count,
    // so the code stays 3 and the handler has run once.
    Application::Quit(3);
    Application::Quit(5);

    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Application::QuitCount(), 2);
    EXPECT_EQ(Application::ExitCode(), 3);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_TRUE(System::IO::File::Exists(_folder + "/preferences.json"));

    Application::ResetForTests();
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(Application::QuitCount(), 0);
    // After a reset the quit state starts afresh, so this would notify again if the handler were
    // still attached.
    Application::Quit();
    EXPECT_EQ(counter.calls, 1) << "the reset removed the test's handler";
}

TEST_F(ApplicationTest, OnlyWebUrlsAndTheStorePageAreOpened) {
    struct Case {
        std::string url;
        bool opened;
    };
    // A web address needs a host, and its scheme is matched without regard to case. A market link
    // passes only with the application's own identifier, and other schemes are refused.
    const Case cases[] = {
        {"https://example.test/support?from=RateBox", true},
        {"http://example.test", true},
        {"HTTPS://EXAMPLE.TEST", true},
        {"market://details?id=com.quarrowe.corvale", true},
        {"market://details?id=com.other.app", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;end", false},
        {"https:///no-host", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The URL lists and the console records accumulate, so both are emptied for each case;
        // otherwise the exact comparisons below would see earlier cases.
        Application::ResetForTests();
        _console.Clear();
        Application::OpenURL(c.url);
        // Every URL ends up in exactly one of the two lists, spelled as it was given.
        EXPECT_EQ(Application::OpenedUrls(), c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        EXPECT_EQ(Application::RefusedUrls(), c.opened ? std::vector<std::string>{} : std::vector<std::string>{c.url});
        const auto records = _console.Records();
        // An assertion rather than an expectation, because the refused case indexes the first
        // record below.
        ASSERT_EQ(records.size(), c.opened ? 0u : 1u);
        if (!c.opened) {
            EXPECT_EQ(records[0].type, Engine::LogType::Warning);
        }
    }
}

TEST_F(ApplicationTest, AnEngineResetForgetsTheUrlRecordsAndTheUnsavedPreferences) {
    Application::SetPersistentDataPath(_folder);
    Engine::Preferences::SetString("left", "by the last test");
    Application::OpenURL("https://example.invalid/opened");
    Application::OpenURL("ftp://example.invalid/refused");
    // The engine-wide reset reaches both the application and the preferences. Before it, each URL
    // list holds one entry and the preference has been set without an explicit save.
    Engine::ResetForTests();
    EXPECT_TRUE(Application::OpenedUrls().empty());
    EXPECT_TRUE(Application::RefusedUrls().empty());
    EXPECT_FALSE(Engine::Preferences::HasKey("left"));
}

TEST_F(ApplicationTest, ARefusedUrlIsLoggedByItsSchemeOnly) {
    // A link's query can carry a login token, so the warning may name the scheme but must not
    // repeat the rest of the URL.
    Application::OpenURL("corvale://login?token=SECRET123");
    const auto records = _console.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records[0].condition.find("corvale"), std::string::npos);
    EXPECT_EQ(records[0].condition.find("SECRET123"), std::string::npos);
}

TEST_F(ApplicationTest, ADeepLinkSetsTheLaunchUrlThenRaisesTheEvent) {
    Counter counter;
    Application::DeepLinkActivated() += System::Event<const std::string&>::Handler::Bind<&Counter::OnUrl>(&counter);
    // Setting the URL by itself stays silent. Only activating a deep link both replaces the URL
    // and calls the handlers with it.
    Application::SetAbsoluteURL("https://example.test/start");
    EXPECT_EQ(Application::AbsoluteURL(), "https://example.test/start");
    EXPECT_TRUE(counter.urls.empty());
    Application::ActivateDeepLink("https://example.test/impersonate/abc");
    EXPECT_EQ(Application::AbsoluteURL(), "https://example.test/impersonate/abc");
    EXPECT_EQ(counter.urls, std::vector<std::string>{"https://example.test/impersonate/abc"});
}

TEST_F(ApplicationTest, MemorySignalsReachTheirHandlers) {
    // The memory usage event passes a level, so its handler needs a matching parameter, whereas
    // the low memory event carries nothing and can use the plain counter.
    struct Levels {
        void On(Engine::ApplicationMemoryUsage usage) { seen.push_back(usage); }
        std::vector<Engine::ApplicationMemoryUsage> seen;
    } levels;
    Counter counter;
    Application::LowMemory() += System::Event<>::Handler::Bind<&Counter::On>(&counter);
    Application::MemoryUsageChanged() +=
        System::Event<Engine::ApplicationMemoryUsage>::Handler::Bind<&Levels::On>(&levels);
    Application::RaiseLowMemory();
    Application::RaiseMemoryUsageChanged(Engine::ApplicationMemoryUsage::Critical);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(levels.seen, std::vector<Engine::ApplicationMemoryUsage>{Engine::ApplicationMemoryUsage::Critical});
}

TEST(SystemLanguageTest, EveryMemberHasANameThatParsesBack) {
    // The loop relies on the enum's values running without gaps from 0 and on Unknown being the
    // last; a member placed after Unknown would not be covered.
    for (int i = 0; i <= static_cast<int>(Engine::SystemLanguage::Unknown); ++i) {
        const auto language = static_cast<Engine::SystemLanguage>(i);
        SCOPED_TRACE(Engine::ToString(language));
        Engine::SystemLanguage parsed = Engine::SystemLanguage::Unknown;
        ASSERT_TRUE(Engine::TryParse(Engine::ToString(language), parsed));
        EXPECT_EQ(parsed, language);
    }
    EXPECT_STREQ(Engine::ToString(Engine::SystemLanguage::ChineseSimplified), "ChineseSimplified");
    // Names are matched by exact case, and a failed parse leaves the caller's variable as it was.
    Engine::SystemLanguage parsed = Engine::SystemLanguage::German;
    EXPECT_FALSE(Engine::TryParse("german", parsed));
    EXPECT_EQ(parsed, Engine::SystemLanguage::German);
}

} // namespace
