/*
 * Steps EngineLocalization through simulated frames to show when its string tables load, when its
 * answers change and what a failing load does. The fixture puts a German table without one key and
 * then the shipped folder into the resources, and Make builds settings with an optional project
 * locale, German selected and a replaceable table source. Initialize and SetSelectedLocale start
 * work that RunFrames finishes, so a test keeps the returned task, runs frames and then looks at
 * the result. Lookups made earlier give the key, or the text of the language before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Localization/LocalizationSettings.h"
#include "Quarrowe.Common.Localization/EngineLocalization.h"
#include "Quarrowe.Common.Localization/LocalizationConfig.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Quarrowe.Common.Localization/LocalizationResources.h"
#include "System/Exception.h"
#include "System/Task.h"
#include "Quarrowe.Common.Localization/GermanWithout.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace LocalizationTests {
namespace {

using Quarrowe::Common::Localization::EngineLocalization;
using Quarrowe::Common::Localization::LocalizationConfig;
using Quarrowe::Common::Localization::LocalizationProvider;
using Quarrowe::Common::Localization::LocalizationResources;

// Target of a bound change callback; the count tells a single notification from none or a repeated
// one.
struct Counter {
    void OnChanged() { ++calls; }
    int calls = 0;
};

// The string tables over the shipped language files, German selected.
class EngineLocalizationTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGermanWithout("era_pass_premium");
        LocalizationResources::RegisterFolder(CORVALE_LOCALIZATION_DATA);
    }
    void TearDown() override {
        // The service was created over *_settings, so it is released before them, and the provider
        // is reset last to leave no instance to the next test.
        _localization.reset();
        _settings.reset();
        LocalizationProvider::ResetForTests();
        EngineTest::TearDown();
    }

    // Builds a service with German selected; project names the locale that answers when German has
    // no text, and source supplies the tables. The reference points into _localization and is good
    // until TearDown.
    EngineLocalization& Make(
        std::optional<std::string> project = "en",
        Engine::LocalizationSettings::TableSource source = EngineLocalization::LanguageFileSource()) {
        _settings = std::make_unique<Engine::LocalizationSettings>(std::move(source), LocalizationConfig().GetLocales(),
                                                                   std::move(project), "de");
        _localization = LocalizationConfig().CreateLocalization(*_settings);
        // The cast is unchecked: it relies on CreateLocalization answering these settings with an
        // EngineLocalization.
        return static_cast<EngineLocalization&>(*_localization);
    }
    std::vector<std::string> Warnings() const { return _log.Conditions(Engine::LogType::Warning); }

    TestSupport::LogCapture _log;
    std::unique_ptr<Engine::LocalizationSettings> _settings;
    std::unique_ptr<Quarrowe::Common::Localization::ILocalization> _localization;
};

TEST_F(EngineLocalizationTest, BeforeInitializeKeysComeBackWithoutWarnings) {
    EngineLocalization& localization = Make();
    EXPECT_EQ(LocalizationProvider::GetActiveInstance(), &localization);
    EXPECT_FALSE(localization.IsInitialized());
    EXPECT_EQ(localization.SelectedLocale(), std::nullopt);
    // A switch is refused before initialization, even to a locale that the settings list.
    EXPECT_FALSE(localization.SetSelectedLocale("en"));
    EXPECT_EQ(localization.Translate("SYS008"), "SYS008");
    EXPECT_THAT(Warnings(), ::testing::IsEmpty());
}

// The settings' start, the fallback table and the selected one each finish in the main-thread
// phase that asks for them: the whole initialization takes one frame, not one a step.
TEST_F(EngineLocalizationTest, InitializeFinishesInTheFirstFramesMainThreadPhase) {
    auto& localization = Make();
    System::Task<void> initialize = localization.Initialize();
    EXPECT_FALSE(initialize.IsCompleted()) << "never inside the asking call";
    RunFrames(1);
    EXPECT_TRUE(initialize.IsCompletedSuccessfully());
    EXPECT_TRUE(localization.IsInitialized());
}

TEST_F(EngineLocalizationTest, InitializedServiceFallsBackToTheDefaultLocaleOnAnEmptyValue) {
    EngineLocalization& localization = Make();
    System::Task<void> initialize = localization.Initialize();
    RunFrames(10);
    ASSERT_TRUE(initialize.IsCompletedSuccessfully())
        << (initialize.IsFaulted() ? System::DescribeException(initialize.Exception()) : "running");
    EXPECT_TRUE(localization.IsInitialized());
    EXPECT_EQ(localization.SelectedLocale(), "de");
    EXPECT_THAT(localization.AvailableLocales(), ::testing::ElementsAre("en", "de"));
    const System::FormatValues code{std::string("E7")};
    // The single value takes the place of {0} in the German text, so E7 gives "Fehler E7".
    EXPECT_EQ(localization.Translate("GUI501", &code), "Fehler E7");
    EXPECT_THAT(Warnings(), ::testing::IsEmpty());

    EXPECT_EQ(localization.Translate("era_pass_premium"), "Premium era pass");
    // The missing German text costs a warning although the English table has one; the file-based
    // Localization makes the same step silently.
    EXPECT_THAT(Warnings(),
                ::testing::ElementsAre("[Localization] Entry not exist in this language! era_pass_premium"));
    // Shown again at the next refresh: the fallback answers without a second warning.
    EXPECT_EQ(localization.Translate("era_pass_premium"), "Premium era pass");
    EXPECT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(localization.InverseTranslate("OK"), "");
}

TEST_F(EngineLocalizationTest, SwitchingLocaleRunsCallbacksOnceAfterTheTableHasLoaded) {
    EngineLocalization& localization = Make();
    System::Task<void> initialize = localization.Initialize();
    RunFrames(10);
    Counter counter;
    localization.RegisterLanguageChangedEvent(EngineLocalization::LanguageChanged::Bind<&Counter::OnChanged>(&counter));
    ASSERT_TRUE(localization.SetSelectedLocale("en"));
    // SetSelectedLocale has returned true, but the English table is still to load: callbacks wait
    // and lookups keep giving German texts until the frames below have run.
    EXPECT_EQ(counter.calls, 0);
    EXPECT_EQ(localization.Translate("SYS002"), "Neu starten");
    RunFrames(5);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(localization.Translate("SYS002"), "Restart");
    EXPECT_FALSE(localization.SetSelectedLocale("fr"));
}

TEST_F(EngineLocalizationTest, WithoutAProjectLocaleTheFallbackIsEnglish) {
    EngineLocalization& localization = Make(std::nullopt);
    System::Task<void> initialize = localization.Initialize();
    RunFrames(10);
    ASSERT_TRUE(localization.IsInitialized());
    EXPECT_EQ(localization.Translate("era_pass_premium"), "Premium era pass");
}

TEST_F(EngineLocalizationTest, AFaultingTableLoadFaultsInitialize) {
    // This source throws for whichever table is asked for. The exception is kept in the task
    // instead of leaving RunFrames, the service stays uninitialized and Translate goes on
    // returning keys.
    EngineLocalization& localization = Make(
        "en", [](const std::string&, const std::string&) -> std::optional<tsl::ordered_map<std::string, std::string>> {
            throw System::IOException("disk gone");
        });
    System::Task<void> initialize = localization.Initialize();
    RunFrames(10);
    EXPECT_TRUE(initialize.IsFaulted());
    EXPECT_FALSE(localization.IsInitialized());
    EXPECT_EQ(localization.Translate("SYS008"), "SYS008");
}

} // namespace
} // namespace LocalizationTests
