/*
 * Checks how the device language is picked from the command line, a settings file and the English
 * fallback, and how language names are parsed. One table drives most of it: each case writes its
 * file, calls ApplyLanguage and compares the returned language, the application's language and the
 * number of warnings.
 */
#include "Engine/DeviceSettings.h"

#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Engine {
namespace {

class DeviceSettingsTest : public TestSupport::EngineTest {
protected:
    std::filesystem::path File(const std::string& text) {
        const auto path = DataFolder() / DeviceSettings::FileName;
        // Binary mode keeps the text as given; in text mode Windows would turn "\n" into "\r\n"
        // and blur the line-ending cases.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    TestSupport::LogCapture log;
};

TEST_F(DeviceSettingsTest, TheCommandLineWinsOverTheFileWhichWinsOverEnglish) {
    // An empty CommandLine means that no language was given there, so the file decides.
    struct Case {
        const char* Name;
        std::optional<SystemLanguage> CommandLine;
        const char* File; // none: no file
        SystemLanguage Expected;
        int Warnings;
    };
    // Bad lines are skipped with one warning each and do not stop the reading. In the last case
    // the unknown key and the line without "=" give 2, and Czech still applies.
    const Case cases[] = {
        {"nothing set", std::nullopt, nullptr, SystemLanguage::English, 0},
        {"an empty file", std::nullopt, "", SystemLanguage::English, 0},
        {"the file", std::nullopt, "# pinned\n\n  language = German  \n", SystemLanguage::German, 0},
        {"CRLF lines", std::nullopt, "language=Japanese\r\n", SystemLanguage::Japanese, 0},
        {"the last line wins", std::nullopt, "language = German\nlanguage = Polish\n", SystemLanguage::Polish, 0},
        {"the command line", SystemLanguage::French, "language = German\n", SystemLanguage::French, 0},
        {"an unknown language", std::nullopt, "language = Klingon\n", SystemLanguage::English, 1},
        {"letter case counts", std::nullopt, "language = german\n", SystemLanguage::English, 1},
        {"a bad line among good ones", std::nullopt, "colour = blue\nlanguage German\nlanguage = Czech\n",
         SystemLanguage::Czech, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        log.Clear();
        // Removes the previous case's file, so a case without one really runs without it.
        std::filesystem::remove(DataFolder() / DeviceSettings::FileName);
        const auto path = c.File != nullptr ? File(c.File) : DataFolder() / DeviceSettings::FileName;
        // Set to a value that no case expects, so ApplyLanguage must write the result itself, even
        // when it is English.
        Application::SetSystemLanguage(SystemLanguage::Unknown);
        EXPECT_EQ(DeviceSettings::ApplyLanguage(c.CommandLine, path), c.Expected);
        EXPECT_EQ(Application::GetSystemLanguage(), c.Expected);
        EXPECT_EQ(static_cast<int>(log.Conditions(LogType::Warning).size()), c.Warnings);
    }
    // The last case leaves Czech behind, so English is put back.
    Application::SetSystemLanguage(SystemLanguage::English);
}

TEST_F(DeviceSettingsTest, LanguagesAreMemberNames) {
    EXPECT_EQ(DeviceSettings::ParseLanguage("ChineseSimplified"), SystemLanguage::ChineseSimplified);
    // Short language codes are not accepted, and an empty name gives no value either.
    EXPECT_EQ(DeviceSettings::ParseLanguage("de"), std::nullopt);
    EXPECT_EQ(DeviceSettings::ParseLanguage(""), std::nullopt);
}

} // namespace
} // namespace Engine
