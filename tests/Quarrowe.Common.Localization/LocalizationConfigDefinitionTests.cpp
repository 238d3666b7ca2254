/*
 * Covers the definition that lists the language files and names their loader, then the shipped
 * data read through it. GetFiles resolves the loader's type name, Walk turns the entries into new
 * file objects, and Load on such a file fills its dictionary; the data tests follow exactly this
 * order. FromJson is the checked way in and rejects malformed paths or absent fields, while tests
 * that fill a definition by hand bypass it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Resources.h"
#include "Quarrowe.Common.Localization/CsvDictionaryLoader.h"
#include "Quarrowe.Common.Localization/LanguageFile.h"
#include "Quarrowe.Common.Localization/LocalizationConfigDefinition.h"
#include "Quarrowe.Common.Localization/LocalizationResources.h"
#include "Quarrowe.Common.Localization/XmlDictionaryLoader.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace LocalizationTests {
namespace {

using Quarrowe::Common::Localization::CsvDictionaryLoader;
using Quarrowe::Common::Localization::LocalizationConfigDefinition;
using Quarrowe::Common::Localization::LocalizationResources;
using Quarrowe::Common::Localization::XmlDictionaryLoader;

class LocalizationConfigDefinitionTest : public TestSupport::EngineTest {};

// Resolves typeName with no language files listed and returns the error text. GetFiles itself
// picks the loader, so a bad name shows up there rather than at the first Walk or Load.
std::string LoaderError(const std::string& typeName) {
    LocalizationConfigDefinition definition;
    definition.DefaultDictionaryFileType = typeName;
    try {
        definition.GetFiles();
    } catch (const System::Exception& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(LocalizationConfigDefinitionTest, LoaderIsChosenByItsTypeName) {
    EXPECT_EQ(LoaderError(""), "Dictionary file type empty!");
    EXPECT_EQ(LoaderError("System.IO.File"), "Dictionary file type not found! System.IO.File");
    // Both the bare class name and, below, the name with its namespace in front are accepted.
    EXPECT_EQ(LoaderError("CsvDictionaryLoader"), "no error");

    LocalizationConfigDefinition definition;
    definition.DefaultDictionaryFileType = "Quarrowe.Common.Localization.XmlDictionaryLoader";
    definition.AddLanguageFilePath("en", "en.xml", "Languages/en");
    const auto files = definition.GetFiles().Walk();
    ASSERT_EQ(files.size(), 1u);
    // The loader is held by its base type, so a dynamic cast is what tells which one the type name
    // led to.
    EXPECT_NE(dynamic_cast<const XmlDictionaryLoader*>(files[0]->DictionaryLoader().get()), nullptr);
}

TEST_F(LocalizationConfigDefinitionTest, EachWalkMakesNewUnloadedFilesOverOneLoader) {
    LocalizationConfigDefinition definition;
    definition.DefaultDictionaryFileType = "CsvDictionaryLoader";
    definition.LanguageFilePaths = {{"en", "en", "en.txt", "Languages/en", ""},
                                    {"de", "de", "de.txt", "Languages/de", ""}};
    const LocalizationConfigDefinition::Files files = definition.GetFiles();
    const auto first = files.Walk();
    const auto second = files.Walk();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1]->Path(), "Languages/de");
    EXPECT_EQ(first[1]->Locale(), "de");
    // The files differ between walks while the loader is the same object, also across languages:
    // first[0] is English and second[1] German.
    EXPECT_NE(first[0], second[0]);
    EXPECT_EQ(first[0]->DictionaryLoader(), second[1]->DictionaryLoader());
    // A null dictionary marks a file on which Load has not been called.
    EXPECT_EQ(first[0]->Dictionary(), nullptr);
}

TEST_F(LocalizationConfigDefinitionTest, AddLanguageFilePathAddsEachDistinctEntryOnce) {
    LocalizationConfigDefinition definition;
    definition.AddLanguageFilePath("en", "en.txt", "Languages/en");
    definition.AddLanguageFilePath("en", "en.txt", "Languages/en");
    EXPECT_EQ(definition.Count(), 1);
    // Code and file name repeat, but the path is new, so this counts as another entry. The lookup
    // by code below then has two candidates and returns the one added first.
    definition.AddLanguageFilePath("en", "en.txt", "Other/en");
    ASSERT_EQ(definition.Count(), 2);
    // AddLanguageFilePath takes no locale and leaves it empty. Converted to a string, the entry
    // gives the path it was added with.
    EXPECT_EQ(definition.LanguageFilePaths[1].Locale, "");
    EXPECT_EQ(static_cast<const std::string&>(definition.LanguageFilePaths[1]), "Other/en");
    ASSERT_NE(definition.GetLanguageFilePathByCode("en"), nullptr);
    EXPECT_EQ(definition.GetLanguageFilePathByCode("en")->ToolRelativePath, "Languages/en");
    EXPECT_EQ(definition.GetLanguageFilePathByCode("fr"), nullptr);
}

TEST_F(LocalizationConfigDefinitionTest, ShippedFormAdmitsOnlySafePaths) {
    const auto config = [](const std::string& path) {
        // One object inside an array: the outer pair of braces around the entry makes the list,
        // the next pair the object. The other fields are fixed, so a rejection can be put down to
        // the path.
        return nlohmann::json{{"DefaultDictionaryFileType", "CsvDictionaryLoader"},
                              {"DefaultStringTableName", "Texts"},
                              {"LanguageFilePaths",
                               {{{"LanguageCode", "en"},
                                 {"Locale", "en"},
                                 {"FileName", "en.txt"},
                                 {"ToolRelativePath", path},
                                 {"ExportRelativePath", ""}}}}};
    };
    EXPECT_EQ(LocalizationConfigDefinition::FromJson(config("Languages/en"))->LanguageFilePaths[0].ToolRelativePath,
              "Languages/en");
    // One form for each rule: a parent step at the start or in the middle, an absolute path, no
    // path, an empty segment, a backslash and a "." segment.
    for (const char* path : {"../secret", "Languages/../../x", "/etc/passwd", "", "a//b", "a\\b", "a/./b"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(LocalizationConfigDefinition::FromJson(config(path)), System::ArgumentException);
    }
    // Fields may not be left out either: this form lacks the table name and the file list.
    EXPECT_THROW(LocalizationConfigDefinition::FromJson(nlohmann::json{{"DefaultDictionaryFileType", "x"}}),
                 System::ArgumentException);
}

TEST_F(LocalizationConfigDefinitionTest, ShippedDataHoldsEnglishAndGermanWithEveryEnglishKeyParsed) {
    LocalizationResources::RegisterFolder(CORVALE_LOCALIZATION_DATA);
    const auto* definition = Engine::Resources::Load<LocalizationConfigDefinition>("Configs/Localization");
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->DefaultStringTableName, "Texts");
    std::vector<std::string> locales;
    // The order matters below, where files[0] is taken as English and files[1] as German.
    for (const auto& entry : definition->LanguageFilePaths) locales.push_back(entry.Locale);
    EXPECT_THAT(locales, ::testing::ElementsAre("en", "de"));

    auto files = definition->GetFiles().Walk();
    // Walk hands out unloaded files, so each is loaded here before its dictionary is dereferenced.
    for (const auto& file : files) file->Load();
    const auto& english = *files[0]->Dictionary();
    for (const char* key : {"SYS001", "SYS008", "SYS016", "GUI148", "GUI501", "BLD039", "era_pass_premium"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(english.contains(key));
    }
    EXPECT_EQ(english.at("GUI501"), "Error {0}");
    // Checks one direction, that German adds no key of its own. Such a key would have no text in
    // the fallback language.
    for (const auto& [key, value] : *files[1]->Dictionary()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(english.contains(key)) << "a German key the English file lacks";
    }
}

TEST_F(LocalizationConfigDefinitionTest, ShippedEnglishTextsSayWhatTheirKeysMean) {
    LocalizationResources::RegisterFolder(CORVALE_LOCALIZATION_DATA);
    const auto* definition = Engine::Resources::Load<LocalizationConfigDefinition>("Configs/Localization");
    ASSERT_NE(definition, nullptr);
    auto files = definition->GetFiles().Walk();
    ASSERT_FALSE(files.empty());
    files[0]->Load();
    const auto& english = *files[0]->Dictionary();
    struct Case {
        const char* key;
        const char* meaning; // where the client shows it
        const char* text;
    };
    const Case cases[] = {
        {"SYS006", "errors 2 and 3", "Your session has expired. Please restart the game."},
        {"SYS008", "error 5", "The game data has changed. Please restart the game to load the new data."},
        {"SYS009", "request time-out, error 3001",
         "The server did not answer in time. Please check your connection and restart the game."},
        {"SYS010", "unreadable answer, error 3002", "Something went wrong. Please restart the game."},
        {"SYS031", "update popup title (error 4)", "Update required"},
        {"SYS007", "update popup body (error 4)", "A new version of the game is available. Please update to continue."},
        {"SYS001", "update popup button (error 4)", "Update"},
        {"SYS032", "maintenance title (errors 10 to 12)", "Maintenance"},
        {"SYS033", "maintenance text (errors 10 to 12)", "The game is being updated. Please come back in a few minutes."},
        {"SYS002", "the restart button", "Restart"},
        {"SYS016", "title of an error", "An unexpected error occurred."},
        {"GUI501", "title of an error with its code", "Error {0}"},
        {"GUI149", "the OK button", "OK"},
        {"SYS020", "gem spending confirmation", "Do you want to spend gems on this?"},
        {"SYS004", "restore button, account not connected", "Connect your account"},
        {"SYS005", "restore button, account connected", "Account connected"},
        {"GUI148", "an amount below 1", "Free"},
        {"GUI313", "event pass reward", "Event pass"},
        {"GUI320", "era pass reward", "Era pass"},
        {"BLD004", "warehouse name", "Warehouse"},
        {"BLD006", "locomotive depot name", "Locomotive depot"},
        {"BLD007", "wagon depot name", "Wagon depot"},
        {"BLD003", "fuel station name", "Fuel station"},
        {"BLD001", "cargo crane name", "Cargo crane"},
        {"GUI017", "supply depot name", "Supply depot"},
        {"BLD005", "passenger station name", "Passenger station"},
    };
    for (const auto& c : cases) {
        // The meaning is not compared; it tells a reader of a failure where the changed text would
        // appear.
        SCOPED_TRACE(std::string(c.key) + ": " + c.meaning);
        // Guards at(), which would throw for a key that is not there; the assertion ends the test
        // at the first such key, while a differing text lets the loop go on.
        ASSERT_TRUE(english.contains(c.key));
        EXPECT_EQ(english.at(c.key), c.text);
    }
}

} // namespace
} // namespace LocalizationTests
