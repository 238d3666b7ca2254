/*
 * Checks how SettingsManager reads, clamps, stores and announces player settings. Open builds a
 * client storage session from the given pairs, hooks a recorder to the session's event bus and
 * hands the manager an Environment of callbacks that read the storage or write into the fixture. A
 * test then changes a setting and compares the commands sent, the events raised and the engine's
 * quality level. Some tests build a manager of their own from a partly filled Environment, to see
 * what happens when a callback is not set.
 */
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Engine/QualitySettings.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Scripts/Game/Presentation/Events/FpsQualityEvents.h"
#include "Scripts/Game/Presentation/Managers/SettingsEvents.h"
#include "ClientStorageSession.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Presentation {
namespace {

using Engine::QualitySettings;
using Testing::ClientStorageSession;

// Records the order of what the settings do: store commands and events.
struct Recorder {
    // The text holds the number of commands sent before the event arrived. An event raised ahead
    // of its store command would read "after 0" instead of "after 1".
    void OnMusic(const OnMusicSettingChanged&) { Steps.push_back("music event after " + std::to_string(Sent())); }
    void OnSound(const OnSoundSettingChanged&) { Steps.push_back("sound event after " + std::to_string(Sent())); }
    void OnQuality(const FpsQualityEvents::QualityLevelChanged& e) { Levels.push_back(e.QualityLevel); }
    std::size_t Sent() const { return network->Sent.size(); }

    // Borrowed from the session. Open sets it before registering the handlers, because Sent
    // dereferences it on each music or sound event.
    const Testing::RecordingNetwork* network = nullptr;
    std::vector<std::string> Steps;
    std::vector<int> Levels;
};

class SettingsManagerTest : public TestSupport::EngineTest {
protected:
    // A test that uses session or settings must call this first, as both are null until then. The
    // pairs are the keys and values already in the storage when the manager is made.
    void Open(const std::vector<std::pair<std::string, std::string>>& stored = {}) {
        session = std::make_unique<ClientStorageSession>(stored);
        recorder.network = &session->network;
        auto* bus = session->context->EventAggregator();
        bus->Register<OnMusicSettingChanged>(Quarrowe::Common::MakeHandler<&Recorder::OnMusic>(&recorder));
        bus->Register<OnSoundSettingChanged>(Quarrowe::Common::MakeHandler<&Recorder::OnSound>(&recorder));
        bus->Register<FpsQualityEvents::QualityLevelChanged>(
            Quarrowe::Common::MakeHandler<&Recorder::OnQuality>(&recorder));
        SettingsManager::Environment environment;
        auto* model = session->model;
        environment.ClientStorage = [model] { return model; };
        environment.Events = bus;
        // Reads the fixture's member when asked, so a test may set culture before it calls Open.
        environment.CultureName = [this] { return culture; };
        environment.ApplyNotificationCategory = [this](int category) { appliedCategories.push_back(category); };
        environment.SelectedLocale = [] { return std::string("de"); };
        environment.TrackPlayerSettings = [this](const PlayerSettingsValues& values) { tracked.push_back(values); };
        settings = std::make_unique<SettingsManager>(environment);
    }
    void TearDown() override {
        // The manager goes first because its environment holds raw pointers to the session's model
        // and event bus.
        settings.reset();
        session.reset();
        EngineTest::TearDown();
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<ClientStorageSession> session;
    std::unique_ptr<SettingsManager> settings;
    Recorder recorder;
    std::string culture = "en-GB";
    std::vector<int> appliedCategories;
    std::vector<PlayerSettingsValues> tracked;
};

TEST_F(SettingsManagerTest, AbsentSettingsReadTheirDefaults) {
    Open();
    EXPECT_TRUE(settings->IsMusicOn());
    EXPECT_TRUE(settings->IsSoundOn());
    EXPECT_EQ(settings->GetNotificationCategory(), 1);
    EXPECT_FALSE(settings->IsBatterySaverOn());
    EXPECT_FALSE(settings->PaymentGemConfirmationEnabled()) << "false until the saved values are loaded";
}

TEST_F(SettingsManagerTest, AStoredBoolOtherThanZeroReadsOn) {
    Open({{"setting_sounds", "2"}, {"setting_music", "0"}});
    EXPECT_TRUE(settings->IsSoundOn());
    EXPECT_FALSE(settings->IsMusicOn());
}

TEST_F(SettingsManagerTest, MusicAndSoundWritesStoreThenRaiseTheirEvent) {
    Open();
    settings->SetMusicOn(false);
    settings->SetSoundOn(false);
    // An assert rather than an expect, since the lines below index into Sent.
    ASSERT_EQ(session->network.Sent.size(), 2U);
    EXPECT_EQ(session->network.Sent[0].Parameters,
              (Quarrowe::Common::Backend::Json{{"Key", "setting_music"}, {"Data", "0"}}));
    EXPECT_EQ(session->network.Sent[1].Parameters["Key"], "setting_sounds");
    EXPECT_EQ(recorder.Steps, (std::vector<std::string>{"music event after 1", "sound event after 2"}));
    EXPECT_FALSE(settings->IsMusicOn());
    EXPECT_FALSE(settings->IsSoundOn());
}

// A requested level and the level that must come out of it. Levels run from 0 to 3, so 9 gives 3
// and -4 gives 0, while 2 stays 2.
struct QualityCase {
    int Requested;
    int Applied;
};

class SettingsQualityClampTest : public SettingsManagerTest, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(SettingsQualityClampTest, SetQualitySettingLevelAppliesRaisesAndStoresTheClampedLevel) {
    Open();
    // No case expects level 1, so starting there proves that the call itself changed the engine's
    // level.
    QualitySettings::SetQualityLevel(1);
    settings->SetQualitySettingLevel(GetParam().Requested);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), GetParam().Applied);
    EXPECT_EQ(recorder.Levels, std::vector<int>{GetParam().Applied});
    // One command per call, and it carries the clamped level as text: a request for 9 stores "3".
    ASSERT_EQ(session->network.Sent.size(), 1U);
    EXPECT_EQ(session->network.Sent[0].Parameters["Key"], "setting_quality_level");
    EXPECT_EQ(session->network.Sent[0].Parameters["Data"], std::to_string(GetParam().Applied));
}

INSTANTIATE_TEST_SUITE_P(Levels, SettingsQualityClampTest,
                         ::testing::Values(QualityCase{9, 3}, QualityCase{-4, 0}, QualityCase{7, 3}, QualityCase{-1, 0},
                                           QualityCase{2, 2}, QualityCase{0, 0}),
                         [](const auto& info) {
                             // Test names allow no minus sign, so -4 becomes Minus4.
                             const int requested = info.param.Requested;
                             return (requested < 0 ? "Minus" + std::to_string(-requested) : std::to_string(requested));
                         });

// A rise at level 3 and a drop at level 0 are ignored completely: no event and no store command.
// Levels set directly on QualitySettings bypass the manager, so they leave no trace in the
// recorder either.
TEST_F(SettingsManagerTest, RiseAndLowerStopAtTheEndsOfTheAllowedLevels) {
    Open();
    QualitySettings::SetQualityLevel(3);
    settings->RiseQualitySettingLevel();
    QualitySettings::SetQualityLevel(0);
    settings->LowerQualitySettingLevel();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_TRUE(recorder.Levels.empty());
    EXPECT_TRUE(session->network.Sent.empty());

    settings->RiseQualitySettingLevel();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(settings->PreferredQualitySettingLevel(), 1);
    // The preferred level is 1 at this point while the engine is put at 3. The result of 2 shows
    // that the step counts from the engine's current level; counted from the preferred one it
    // would be 0.
    QualitySettings::SetQualityLevel(3);
    settings->LowerQualitySettingLevel();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

// With the manual flag set, a rise from engine level 1 makes the preferred level 2 but leaves the
// engine at 1, and SetQualityToPreferred has no effect. Once the flag is cleared, the same call
// brings the engine to 2.
TEST_F(SettingsManagerTest, ManualQualityMovesOnlyThePreferredLevel) {
    Open();
    settings->SetManualQualitySettingSet(true);
    QualitySettings::SetQualityLevel(1);
    settings->RiseQualitySettingLevel();
    EXPECT_EQ(settings->PreferredQualitySettingLevel(), 2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    settings->SetQualityToPreferred();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);

    settings->SetManualQualitySettingSet(false);
    settings->SetQualityToPreferred();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    // Both writes of the manual flag are stored, but the quality level just once, when it is
    // applied. Moving the preferred level alone stores nothing.
    EXPECT_EQ(session->network.StoredKeys(),
              (std::vector<std::string>{"setting_manual_quality", "setting_manual_quality", "setting_quality_level"}));
}

TEST_F(SettingsManagerTest, PreferredLevelSetterClamps) {
    Open();
    settings->SetPreferredQualitySettingLevel(12);
    EXPECT_EQ(settings->PreferredQualitySettingLevel(), 3);
    settings->SetPreferredQualitySettingLevel(-2);
    EXPECT_EQ(settings->PreferredQualitySettingLevel(), 0);
}

// Loading sets the engine to the stored level 2 without raising the quality event, so listeners to
// that event hear nothing of a load.
TEST_F(SettingsManagerTest, LoadingAppliesStoredManualQualityWithoutTheEvent) {
    Open({{"setting_manual_quality", "1"}, {"setting_quality_level", "2"}, {"setting_payment_confirmation", "0"}});
    settings->LoadSavedValues();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_TRUE(settings->ManualQualitySettingSet());
    EXPECT_TRUE(recorder.Levels.empty());
    // This value is also false before loading. Here the stored 0 keeps it false; with nothing
    // stored, a load turns it on, as the next test shows.
    EXPECT_FALSE(settings->PaymentGemConfirmationEnabled());
}

TEST_F(SettingsManagerTest, EveryLoadStoresTheNotificationCategoryOnceAndHandsItOn) {
    Open({{"setting_notification_category", "3"}});
    settings->LoadSavedValues();
    settings->LoadSavedValues();
    // Each load writes the category back once, even though it was read from the same storage and
    // has not changed. Two loads therefore give two commands and two calls of the callback, all
    // with 3.
    EXPECT_EQ(session->network.StoredKeys(),
              (std::vector<std::string>{"setting_notification_category", "setting_notification_category"}));
    EXPECT_EQ(session->network.Sent[0].Parameters["Data"], "3");
    EXPECT_EQ(appliedCategories, (std::vector<int>{3, 3}));
    EXPECT_TRUE(settings->PaymentGemConfirmationEnabled());
}

// With no storage to read, a load returns without touching the values: confirmation and metric
// units stay false, and music still reads its default of on.
TEST_F(SettingsManagerTest, LoadingWithoutClientStorageDoesNothing) {
    SettingsManager::Environment empty;
    SettingsManager lone(empty);
    lone.LoadSavedValues();
    EXPECT_FALSE(lone.PaymentGemConfirmationEnabled());
    EXPECT_FALSE(lone.MetricUnits());
    EXPECT_TRUE(lone.IsMusicOn());
}

struct CultureCase {
    const char* Culture;
    bool Metric;
};

// Runs each culture through the fixture. An empty culture counts as metric, and en-US is the one
// case that does not.
class SettingsMetricDefaultTest : public SettingsManagerTest, public ::testing::WithParamInterface<CultureCase> {};

TEST_P(SettingsMetricDefaultTest, TheMetricDefaultFollowsTheCultureUntilChosen) {
    culture = GetParam().Culture;
    Open();
    settings->LoadSavedValues();
    EXPECT_EQ(settings->MetricUnits(), GetParam().Metric);
    // Choosing the opposite of the default makes the second load tell the two sources apart. For
    // en-US the culture says false and the stored choice true, so true must win.
    settings->SetUseMetricUnits(!GetParam().Metric);
    settings->LoadSavedValues();
    EXPECT_EQ(settings->MetricUnits(), !GetParam().Metric) << "a stored choice overrides the culture";
}

INSTANTIATE_TEST_SUITE_P(Cultures, SettingsMetricDefaultTest,
                         ::testing::Values(CultureCase{"en-US", false}, CultureCase{"en-GB", true},
                                           CultureCase{"de-DE", true}, CultureCase{"", true}),
                         [](const auto& info) {
                             std::string name = info.param.Culture;
                             // Test names take no hyphens and cannot be empty, so en-US becomes
                             // enUS and the empty culture gets a name of its own.
                             std::erase(name, '-');
                             return name.empty() ? std::string("NoCulture") : name;
                         });

TEST_F(SettingsManagerTest, BatterySaverIsStoredButTheFrameRateStaysSixty) {
    Open();
    settings->SetBatterySaver(true);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(session->network.StoredKeys(), std::vector<std::string>{"setting_battery_saver"});
    // PostInit reports the values once. No load came before it, so music and the notification
    // category show their defaults, and the language comes from the SelectedLocale callback.
    settings->PostInit();
    ASSERT_EQ(tracked.size(), 1U);
    EXPECT_FALSE(tracked[0].BatterySaver);
    EXPECT_TRUE(tracked[0].Music);
    EXPECT_EQ(tracked[0].Language, "de");
    EXPECT_EQ(tracked[0].NotificationCategory, 1);
}

TEST_F(SettingsManagerTest, ALanguageChoiceGoesToTheLocalizationAndTheClientInformationHeader) {
    Quarrowe::Common::Backend::BackendFacade backend(
        "http://127.0.0.1:1/default-logs",
        Quarrowe::Common::Backend::ClientInformation("test_store", "1.2.3", std::nullopt), nullptr, nullptr);
    std::string locale = "en";
    SettingsManager::Environment environment;
    // These two callbacks act as a localization that refuses the code "xx" and keeps its locale.
    environment.SelectedLocale = [&] { return locale; };
    environment.SelectLocale = [&](const std::string& code) {
        if (code != "xx") locale = code;
    };
    environment.Backend = [&] { return &backend; };
    SettingsManager manager(environment);
    manager.SetLanguage("fr");
    EXPECT_EQ(backend.ClientInformation().Language, "fr");
    // The header takes the locale read back after the change, not the requested code. After the
    // refusal the selected locale is still "fr", so the header must be too.
    manager.SetLanguage("xx");
    EXPECT_EQ(backend.ClientInformation().Language, "fr") << "a refused locale leaves the selected one";

    // Without a backend there is no header to update, but the choice must still reach
    // SelectLocale.
    SettingsManager::Environment noBackend;
    noBackend.SelectLocale = [&](const std::string& code) { locale = code; };
    SettingsManager lone(noBackend);
    lone.SetLanguage("de");
    EXPECT_EQ(locale, "de");
}

TEST_F(SettingsManagerTest, LockedRegionVisitModeNeedsADevelopmentBuild) {
    Open();
    // Open sets no IsDevelopment callback, which counts as not being a development build, so the
    // setter below is ignored.
    settings->Init();
    settings->SetLockedRegionVisitMode(true);
    EXPECT_FALSE(settings->LockedRegionVisitMode());

    SettingsManager::Environment development;
    development.IsDevelopment = [] { return true; };
    SettingsManager developer(development);
    // In a development build Init turns the mode on by itself, and the setter can then turn it
    // off.
    developer.Init();
    EXPECT_TRUE(developer.LockedRegionVisitMode());
    developer.SetLockedRegionVisitMode(false);
    EXPECT_FALSE(developer.LockedRegionVisitMode());
}

} // namespace
} // namespace Game::Presentation
