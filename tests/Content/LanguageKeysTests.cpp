// Every language key the game puts on screen has its text in both shipped language files: the
// keys of the test definitions' text columns, the keys the code hands to the localization, the
// keys the shipped templates translate their own texts from, and a key that a shipped template
// shows as its text.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "Content/ContentRegistry.h"
#include "Content/LanguageFiles.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Localization/LocalizationBehaviour.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/FixturePaths.h"

namespace Content {
namespace {

using Keys = std::map<std::string, std::string>; // key -> where it was found

// A column of localization keys: its name says so ("name_loca_key", "title_loca_keys",
// "badge_loca"); "location..." columns hold ids.
bool IsKeyColumn(const std::string& column) {
    return column.find("loca") != std::string::npos && column.rfind("locat", 0) != 0;
}

// The keys of the test definitions: every value of a key column, lists split at ";".
Keys DefinitionKeys() {
    Keys keys;
    SQLite::Database database(TestSupport::FixturePaths::Definitions(), SQLite::OPEN_READONLY);
    SQLite::Statement tables(database, "SELECT name FROM sqlite_master WHERE type = 'table'");
    std::vector<std::string> names;
    while (tables.executeStep()) names.push_back(tables.getColumn(0).getString());
    for (const std::string& table : names) {
        SQLite::Statement columns(database, "SELECT name FROM pragma_table_info(?)");
        columns.bind(1, table);
        while (columns.executeStep()) {
            const std::string column = columns.getColumn(0).getString();
            if (!IsKeyColumn(column)) continue;
            SQLite::Statement values(database, "SELECT \"" + column + "\" FROM \"" + table + "\"");
            while (values.executeStep()) {
                std::stringstream list(values.getColumn(0).getString());
                std::string key;
                while (std::getline(list, key, ';')) {
                    if (!key.empty()) keys.emplace(key, table + "." + column);
                }
            }
        }
    }
    return keys;
}

// The keys written in the code: the game's numbered keys ("GUI184", "SYS016", "BLD004",
// "NUVI038") wherever they stand, and any literal handed straight to a translation.
Keys CodeKeys() {
    static const std::regex numbered(R"re("((GUI|SYS|BLD|NUVI)[0-9]{3})")re");
    static const std::regex translated(R"re(Translate\(\s*(?:[A-Za-z_:.>-]+,\s*)?"([A-Za-z][A-Za-z0-9_]*)")re");
    Keys keys;
    const std::filesystem::path sources = std::filesystem::path(TestSupport::FixturePaths::SourceData()).parent_path() / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const std::string where = std::filesystem::relative(entry.path(), sources).string();
        for (const std::regex* pattern : {&numbered, &translated}) {
            for (std::sregex_iterator at(text.begin(), text.end(), *pattern), end; at != end; ++at)
                keys.emplace((*at)[1].str(), where);
        }
    }
    return keys;
}

// The keys the shipped templates translate their own texts from (a popup's fixed title).
Keys TemplateKeys() {
    Keys keys;
    for (const Engine::SceneObject* root : Engine::Resources::LoadAll<Engine::SceneObject>("")) {
        for (const auto* text : root->GetComponentsInChildren<Quarrowe::Common::Localization::LocalizationBehaviour>(true))
            keys.emplace(text->TranslationId, root->Name());
    }
    return keys;
}

class LanguageKeysTest : public TestSupport::EngineTest {};

TEST_F(LanguageKeysTest, EveryKeyOfTheDefinitionsTheCodeAndTheTemplatesHasItsEnglishAndGermanText) {
    RegisterAll();
    const std::set<std::string> english = Testing::LanguageKeys("en");
    const std::set<std::string> german = Testing::LanguageKeys("de");
    ASSERT_FALSE(english.empty());
    const Keys definitions = DefinitionKeys();
    const Keys code = CodeKeys();
    const Keys templates = TemplateKeys();
    EXPECT_EQ(templates.count("settings_title"), 1u) << "the settings popup's title";
    // What the scan reads: the definitions' names and the HUD's and the buildings' labels.
    for (const char* key : {"job_coal_1_name", "language_german", "year_1930"}) EXPECT_EQ(definitions.count(key), 1u) << key;
    for (const char* key : {"GUI184", "GUI616", "GUI181", "BLD004", "SYS016", "NUVI038"}) EXPECT_EQ(code.count(key), 1u) << key;
    for (const Keys* keys : {&definitions, &code, &templates}) {
        for (const auto& [key, where] : *keys) {
            EXPECT_EQ(english.count(key), 1u) << key << " (" << where << ") has no English text";
            EXPECT_EQ(german.count(key), 1u) << key << " (" << where << ") has no German text";
        }
    }
    for (const std::string& key : english) EXPECT_EQ(german.count(key), 1u) << key << " has no German text";
    for (const std::string& key : german) EXPECT_EQ(english.count(key), 1u) << key << " has no English text";
}

TEST_F(LanguageKeysTest, NoShippedTemplateShowsALanguageKeyAsItsText) {
    RegisterAll();
    const std::set<std::string> english = Testing::LanguageKeys("en");
    const Keys definitions = DefinitionKeys();
    static const std::regex numbered("(GUI|SYS|BLD|NUVI)[0-9]{3}");
    int texts = 0;
    for (const Engine::SceneObject* root : Engine::Resources::LoadAll<Engine::SceneObject>("")) {
        for (const auto* text : root->GetComponentsInChildren<Engine::TextComponent>(true)) {
            ++texts;
            const std::string& shown = text->Text();
            const bool key = english.count(shown) != 0 || definitions.count(shown) != 0 || std::regex_match(shown, numbered);
            EXPECT_FALSE(key) << root->Name() << " shows the key " << shown;
        }
    }
    EXPECT_GT(texts, 0);
}

} // namespace
} // namespace Content
