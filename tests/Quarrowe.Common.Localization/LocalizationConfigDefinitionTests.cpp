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
    EXPECT_EQ(LoaderError("CsvDictionaryLoader"), "no error");

    LocalizationConfigDefinition definition;
    definition.DefaultDictionaryFileType = "Quarrowe.Common.Localization.XmlDictionaryLoader";
    definition.AddLanguageFilePath("en", "en.xml", "Languages/en");
    const auto files = definition.GetFiles().Walk();
    ASSERT_EQ(files.size(), 1u);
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
    EXPECT_NE(first[0], second[0]);
    EXPECT_EQ(first[0]->DictionaryLoader(), second[1]->DictionaryLoader());
    EXPECT_EQ(first[0]->Dictionary(), nullptr);
}

TEST_F(LocalizationConfigDefinitionTest, AddLanguageFilePathAddsEachDistinctEntryOnce) {
    LocalizationConfigDefinition definition;
    definition.AddLanguageFilePath("en", "en.txt", "Languages/en");
    definition.AddLanguageFilePath("en", "en.txt", "Languages/en");
    EXPECT_EQ(definition.Count(), 1);
    definition.AddLanguageFilePath("en", "en.txt", "Other/en");
    ASSERT_EQ(definition.Count(), 2);
    EXPECT_EQ(definition.LanguageFilePaths[1].Locale, "");
    EXPECT_EQ(static_cast<const std::string&>(definition.LanguageFilePaths[1]), "Other/en");
    ASSERT_NE(definition.GetLanguageFilePathByCode("en"), nullptr);
    EXPECT_EQ(definition.GetLanguageFilePathByCode("en")->ToolRelativePath, "Languages/en");
    EXPECT_EQ(definition.GetLanguageFilePathByCode("fr"), nullptr);
}

TEST_F(LocalizationConfigDefinitionTest, ShippedFormAdmitsOnlySafePaths) {
    const auto config = [](const std::string& path) {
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
    for (const char* path : {"../secret", "Languages/../../x", "/etc/passwd", "", "a//b", "a\\b", "a/./b"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(LocalizationConfigDefinition::FromJson(config(path)), System::ArgumentException);
    }
    EXPECT_THROW(LocalizationConfigDefinition::FromJson(nlohmann::json{{"DefaultDictionaryFileType", "x"}}),
                 System::ArgumentException);
}

TEST_F(LocalizationConfigDefinitionTest, ShippedDataHoldsEnglishAndGermanWithEveryEnglishKeyParsed) {
    LocalizationResources::RegisterFolder(CORVALE_LOCALIZATION_DATA);
    const auto* definition = Engine::Resources::Load<LocalizationConfigDefinition>("Configs/Localization");
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->DefaultStringTableName, "Texts");
    std::vector<std::string> locales;
    for (const auto& entry : definition->LanguageFilePaths) locales.push_back(entry.Locale);
    EXPECT_THAT(locales, ::testing::ElementsAre("en", "de"));

    auto files = definition->GetFiles().Walk();
    for (const auto& file : files) file->Load();
    const auto& english = *files[0]->Dictionary();
    for (const char* key : {"SYS001", "SYS008", "SYS016", "GUI148", "GUI501", "BLD039", "era_pass_premium"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(english.contains(key));
    }
    EXPECT_EQ(english.at("GUI501"), "Error {0}");
    for (const auto& [key, value] : *files[1]->Dictionary()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(english.contains(key)) << "a German key the English file lacks";
    }
}

} // namespace
} // namespace LocalizationTests
