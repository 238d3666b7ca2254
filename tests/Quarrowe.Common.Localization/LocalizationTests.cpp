/*
 * Exercises the file-based Localization, which loads its files in the constructor and inside
 * SetSelectedLocale, so that no frames have to run. A lookup goes through the current language,
 * then English, then gives back the key, and placeholders are filled when arguments are passed.
 * The device language, the provider's active instance and the default global variables are static
 * state behind the service, so the fixture or the test that changes them puts them back. The later
 * tests cover the provider's forwarding and the smart formatter's global variables.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/Resources.h"
#include "Engine/Localization/SmartFormatter.h"
#include "Quarrowe.Common.Localization/CsvDictionaryLoader.h"
#include "Quarrowe.Common.Localization/GlobalVariableSource.h"
#include "Quarrowe.Common.Localization/LanguageFile.h"
#include "Quarrowe.Common.Localization/Localization.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Quarrowe.Common.Localization/LocalizationResources.h"
#include "Quarrowe.Common.Localization/LocalizationUtils.h"
#include "Quarrowe.Common.Localization/StringExtensions.h"
#include "System/Exception.h"
#include "System/Task.h"
#include "Quarrowe.Common.Localization/GermanWithout.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace LocalizationTests {
namespace {

using Engine::SystemLanguage;
using Quarrowe::Common::Localization::CsvDictionaryLoader;
using Quarrowe::Common::Localization::LanguageFile;
using Quarrowe::Common::Localization::Localization;
using Quarrowe::Common::Localization::LocalizationProvider;
using Quarrowe::Common::Localization::LocalizationResources;
using Quarrowe::Common::Localization::LocalizationUtils;

// The shipped language data on a device whose language each test pins.
class LocalizationTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGermanWithout("era_pass_premium");
        LocalizationResources::RegisterFolder(CORVALE_LOCALIZATION_DATA);
        Engine::Application::SetSystemLanguage(SystemLanguage::German);
    }
    void TearDown() override {
        // The provider and the device language are static and outlive a test, so both are put back
        // here.
        LocalizationProvider::ResetForTests();
        Engine::Application::SetSystemLanguage(SystemLanguage::English);
        EngineTest::TearDown();
    }

    std::vector<std::string> Warnings() const { return _log.Conditions(Engine::LogType::Warning); }

    TestSupport::LogCapture _log;
};

struct Counter {
    void OnChanged() { ++calls; }
    int calls = 0;
};

TEST_F(LocalizationTest, GermanDeviceFallsBackToEnglishThenToTheKey) {
    // A null file lets the service choose by the device language; false keeps it from becoming the
    // provider's active instance.
    const Localization localization(nullptr, false);
    EXPECT_EQ(localization.SelectedLocale(), "de");
    EXPECT_EQ(localization.GetCurrentLanguageFilePath(), "Languages/de");
    EXPECT_EQ(localization.GetFallbackLanguageFilePath(), "Languages/en");
    EXPECT_THAT(localization.AvailableLocales(), ::testing::ElementsAre("en", "de"));
    EXPECT_TRUE(localization.IsInitialized());

    EXPECT_EQ(localization.Translate("SYS008"), "Die Spieldaten haben sich geändert. Bitte starte das Spiel neu, um sie zu laden.");
    EXPECT_EQ(localization.Translate("era_pass_premium"), "Premium era pass");
    // The step from German to English is silent; a warning comes when both files lack the key.
    EXPECT_THAT(Warnings(), ::testing::IsEmpty());

    EXPECT_EQ(localization.Translate("NOPE001"), "NOPE001");
    EXPECT_THAT(Warnings(), ::testing::ElementsAre("[Localization] Translation doesn't exist. ID=\"NOPE001\";\n"
                                                   "Default language file: Languages/en"));
}

// A text on screen is translated at every refresh: a missing key is looked up and warned of once,
// until the texts change.
TEST_F(LocalizationTest, AMissingKeyIsWarnedOfOnceUntilTheTextsChange) {
    Localization localization(nullptr, false);
    // Six lookups give one warning: Translate and SmartTranslate share the record of keys already
    // found missing.
    for (int refresh = 0; refresh < 3; ++refresh) {
        EXPECT_EQ(localization.Translate("NOPE001"), "NOPE001");
        EXPECT_EQ(localization.SmartTranslate("NOPE001", nullptr), "NOPE001");
    }
    EXPECT_EQ(Warnings().size(), 1u);
    // An override has to lift that record for its key, or the key would go on being answered as
    // missing.
    localization.OverrideKey("NOPE001", "Now there");
    EXPECT_EQ(localization.Translate("NOPE001"), "Now there");
    EXPECT_EQ(localization.Translate("NOPE002"), "NOPE002");
    EXPECT_EQ(Warnings().size(), 2u) << "another missing key is warned of on its own";
}

TEST_F(LocalizationTest, DeviceLanguageChoosesTheLocale) {
    // Simplified Chinese has a code of its own, while traditional and unspecified Chinese go to
    // English, as do Ukrainian and an unknown language. Catalan gives "ca" and simplified Chinese
    // "zh-Hans" although the data has no such files: this step does not look at what is shipped.
    const std::vector<std::pair<SystemLanguage, const char*>> cases = {
        {SystemLanguage::German, "de"},
        {SystemLanguage::English, "en"},
        {SystemLanguage::ChineseSimplified, "zh-Hans"},
        {SystemLanguage::ChineseTraditional, "en"},
        {SystemLanguage::Chinese, "en"},
        {SystemLanguage::Ukrainian, "en"},
        {SystemLanguage::Unknown, "en"},
        {SystemLanguage::Catalan, "ca"},
    };
    for (const auto& [language, code] : cases) {
        SCOPED_TRACE(code);
        Engine::Application::SetSystemLanguage(language);
        EXPECT_EQ(LocalizationUtils::GetLanguageByDevice(), code);
    }
    // A language the data has no file for keeps English as the current language.
    Engine::Application::SetSystemLanguage(SystemLanguage::French);
    const Localization localization(nullptr, false);
    EXPECT_EQ(localization.SelectedLocale(), "en");
    EXPECT_EQ(LocalizationUtils::GetNativeName("de"), "Deutsch");
    EXPECT_EQ(LocalizationUtils::GetNativeName(""), std::nullopt);
}

TEST_F(LocalizationTest, ArgumentsFormatPositionallyOnlyWhenGiven) {
    const Localization localization(nullptr, false);
    const System::FormatValues code{std::string("E42")};
    EXPECT_EQ(localization.Translate("GUI501", &code), "Fehler E42");
    const System::FormatValues none;
    // An empty list counts like no list at all: the text is returned unformatted and {0} stays
    // visible.
    EXPECT_EQ(localization.Translate("GUI501", &none), "Fehler {0}");
    EXPECT_EQ(localization.Translate("GUI501", nullptr), "Fehler {0}");
    EXPECT_EQ(localization.Translate("NOPE001", &code), "NOPE001");
    // SmartTranslate returns a missing key as it is. Translate runs the key through the formatter
    // like a text, which is why NOPE{1} with a single value throws below: index 1 lies outside a
    // list of one.
    EXPECT_EQ(localization.SmartTranslate("NOPE{0}", &code), "NOPE{0}");
    const System::FormatValues number{3};
    EXPECT_EQ(localization.Translate("GUI195", &number), "Fabrik 3 ist noch nicht verfügbar.");
    EXPECT_THROW(localization.Translate("NOPE{1}", &code), System::FormatException);
}

TEST_F(LocalizationTest, EmptyKeyGivesEmptyTextAndAWarning) {
    const Localization localization(nullptr, false);
    EXPECT_EQ(localization.Translate(""), "");
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_THAT(Warnings()[0], ::testing::StartsWith("[Localization] Can't translate null or empty string!"));
}

TEST_F(LocalizationTest, SwitchingLanguageRunsTheCallbacksAndAnUnlistedLocaleChangesNothing) {
    Localization localization(nullptr, false);
    Counter counter;
    localization.RegisterLanguageChangedEvent(Localization::LanguageChanged::Bind<&Counter::OnChanged>(&counter));

    // "fr" is not in the shipped list. The refusal leaves a warning and returns false; the locale
    // stays and the callback is not called.
    EXPECT_FALSE(localization.SetSelectedLocale("fr"));
    EXPECT_THAT(Warnings(), ::testing::ElementsAre(
                                ::testing::StartsWith("[Localization] Non-existing locale selected! locale=fr")));
    EXPECT_EQ(localization.SelectedLocale(), "de");
    EXPECT_EQ(counter.calls, 0);

    EXPECT_TRUE(localization.SetSelectedLocale("en"));
    // The new language is loaded inside SetSelectedLocale, so the English text and the callback
    // are there as soon as it returns.
    EXPECT_EQ(localization.Translate("SYS008"), "The game data has changed. Please restart the game to load the new data.");
    EXPECT_EQ(counter.calls, 1);

    // Unregistering works with a newly bound delegate: it is matched by object and method, so no
    // copy of the first has to be kept.
    localization.UnregisterLanguageChangedEvent(Localization::LanguageChanged::Bind<&Counter::OnChanged>(&counter));
    EXPECT_TRUE(localization.SetSelectedLocale("de"));
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(LocalizationTest, ShowingTranslationCodesReturnsKeysAndNotifiesOnlyOnAChange) {
    Localization localization(nullptr, false);
    Counter counter;
    localization.RegisterLanguageChangedEvent(Localization::LanguageChanged::Bind<&Counter::OnChanged>(&counter));
    localization.SetShowTranslationCodes(true);
    // Repeats the value already set, so it notifies nobody and the count stays at 1.
    localization.SetShowTranslationCodes(true);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(localization.Translate("SYS008"), "SYS008");
    EXPECT_EQ(localization.Translate("NOPE001"), "NOPE001");
    EXPECT_THAT(Warnings(), ::testing::IsEmpty());
}

TEST_F(LocalizationTest, InverseTranslateIgnoresCaseAndOverridesLiveWithTheFile) {
    Localization localization(nullptr, false);
    // A part of the text is enough: SYS008 begins with "Die Spieldaten haben sich", and the case
    // differs.
    EXPECT_EQ(localization.InverseTranslate("die SPIELDATEN"), "SYS008");
    EXPECT_EQ(localization.InverseTranslate(""), "SYS001");
    EXPECT_EQ(localization.InverseTranslate("zzz"), std::nullopt);

    localization.OverrideKey("SYS001", "Jawohl");
    // Goes into the fallback table, so Translate reaches it after German has no such key.
    localization.OverrideFallbackKey("ONLY_EN", "English only");
    EXPECT_EQ(localization.Translate("SYS001"), "Jawohl");
    EXPECT_EQ(localization.Translate("ONLY_EN"), "English only");
    // A switch reads the file afresh: the override is gone.
    ASSERT_TRUE(localization.SetSelectedLocale("de"));
    // "de" was already selected: choosing the current locale again still reloads it.
    EXPECT_EQ(localization.Translate("SYS001"), "Aktualisieren");
}

TEST_F(LocalizationTest, AGivenFileIsBothCurrentAndFallback) {
    // One line in the language file format: the key, the separator *#* and the text.
    Engine::Resources::Create<Engine::TextAsset>("External/fr", std::string("SYS001*#*D'accord"));
    // Passed in without Load having been called; the constructor sees to it, or the lookup below
    // would throw.
    auto file = std::make_shared<LanguageFile>("External/fr", "fr", std::make_shared<CsvDictionaryLoader>());
    const Localization localization(file, false);
    EXPECT_EQ(localization.GetCurrentLanguageFilePath(), "External/fr");
    EXPECT_EQ(localization.GetFallbackLanguageFilePath(), "External/fr");
    EXPECT_EQ(localization.Translate("SYS001"), "D'accord");
    EXPECT_EQ(localization.GetCurrentLanguageDefaultFont(), nullptr);
}

TEST_F(LocalizationTest, ConstructionFailsWithoutAnEnglishOrALoadableFile) {
    auto* definition =
        Engine::Resources::Load<Quarrowe::Common::Localization::LocalizationConfigDefinition>("Configs/Localization");
    // The fallback is found by the exact locale "en"; "en-GB" does not stand in for it. The
    // definition loaded here is the instance the constructor reads, so edits to it take effect
    // directly.
    definition->LanguageFilePaths[0].Locale = "en-GB";
    EXPECT_THROW(Localization(nullptr, false), System::NullReferenceException);
    definition->LanguageFilePaths[0].Locale = "en";
    // The device is German, so entry 1 is the file to load as current, and a path with no resource
    // behind it makes construction fail.
    definition->LanguageFilePaths[1].ToolRelativePath = "Languages/missing";
    EXPECT_THROW(Localization(nullptr, false), System::NullReferenceException);
}

TEST_F(LocalizationTest, AnUnloadedFileRefusesLookups) {
    const LanguageFile file("Languages/en", "en", std::make_shared<CsvDictionaryLoader>());
    try {
        file.ContainsKey("SYS001");
        FAIL() << "no error";
    } catch (const System::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "The LanguageFile has not been loaded yet. Please call Load() first");
    }
}

TEST_F(LocalizationTest, ProviderForwardsToTheActiveInstanceAndExternalTranslationLeavesItActive) {
    EXPECT_THROW(LocalizationProvider::Translate("SYS001"), System::NullReferenceException);
    {
        const Localization active(nullptr, true);
        EXPECT_EQ(LocalizationProvider::GetActiveInstance(), &active);
        EXPECT_EQ(LocalizationProvider::Translate("SYS002"), "Neu starten");
        EXPECT_EQ(Quarrowe::Common::Localization::StringExtensions::Translate("SYS001"), "Aktualisieren");

        Engine::Resources::Create<Engine::TextAsset>("External/en", std::string("SYS002*#*Reboot"));
        // Translates with a file of its own for this one call. Getting "Reboot" shows that file
        // was used, and "Neu starten" afterwards shows the active service untouched.
        EXPECT_EQ(LocalizationProvider::TranslateExternal("External/en", "en", std::make_shared<CsvDictionaryLoader>(),
                                                          "SYS002", nullptr),
                  "Reboot");
        EXPECT_EQ(LocalizationProvider::GetActiveInstance(), &active);
        EXPECT_EQ(LocalizationProvider::Translate("SYS002"), "Neu starten");
    }
    // The service went away: the provider does not keep a dangling instance.
    EXPECT_EQ(LocalizationProvider::GetActiveInstance(), nullptr);

    auto file = std::make_shared<LanguageFile>("Languages/en", "en", std::make_shared<CsvDictionaryLoader>());
    // With no instance left, this gives the provider a service over the passed file; no variable
    // in the test holds that service, so ResetForTests in TearDown clears it away.
    LocalizationProvider::ChangeLanguage(file, true);
    EXPECT_EQ(LocalizationProvider::Translate("SYS002"), "Restart");
    EXPECT_EQ(LocalizationProvider::GetCurrentLanguageFilePath(), "Languages/en");
}

} // namespace
} // namespace LocalizationTests

namespace LocalizationTests {
namespace {

using Quarrowe::Common::Localization::GlobalVariableSource;

TEST_F(LocalizationTest, SmartTranslateReadsGlobalVariablesByExactName) {
    Engine::SmartFormatter formatter;
    // AddSource takes ownership and returns a reference to the base type; the cast gets at
    // GlobalVariables(), and the reference lasts as long as the formatter.
    GlobalVariableSource& source =
        static_cast<GlobalVariableSource&>(formatter.AddSource(std::make_unique<GlobalVariableSource>(formatter)));
    source.GlobalVariables()["Gems"] = 5;
    source.GlobalVariables()["level"] = 9;
    const System::FormatValues none;
    EXPECT_EQ(formatter.Format("{global.Gems} gems", none), "5 gems");
    // "level" was set, "Level" was not: names are case-sensitive, and an unknown one throws
    // instead of leaving a gap.
    EXPECT_THROW(formatter.Format("{global.Level}", none), System::FormatException);

    GlobalVariableSource::Default().GlobalVariables()["Bonus"] = 50;
    Localization localization(nullptr, false);
    localization.OverrideKey("SMART001", "+{global.Bonus} gems, {0}");
    const System::FormatValues args{std::string("Ada")};
    // One text mixes both kinds: {global.Bonus} becomes 50 from the shared source and {0} becomes
    // Ada from the arguments.
    EXPECT_EQ(localization.SmartTranslate("SMART001", &args), "+50 gems, Ada");
    // Default() is shared by the whole process, so the entry is taken out again for later tests.
    GlobalVariableSource::Default().GlobalVariables().erase("Bonus");
}

} // namespace
} // namespace LocalizationTests
