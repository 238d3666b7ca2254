#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Resources.h"
#include "Quarrowe.Common.Localization/CsvDictionaryLoader.h"
#include "Quarrowe.Common.Localization/EngineDictionaryLoader.h"
#include "Quarrowe.Common.Localization/EngineLanguageFileDefinition.h"
#include "Quarrowe.Common.Localization/XmlDictionaryLoader.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace LocalizationTests {
namespace {

using Quarrowe::Common::Localization::CsvDictionaryLoader;
using Quarrowe::Common::Localization::EngineDictionaryLoader;
using Quarrowe::Common::Localization::EngineLanguageFileDefinition;
using Quarrowe::Common::Localization::LanguageDictionary;
using Quarrowe::Common::Localization::XmlDictionaryLoader;
using Entries = std::vector<std::pair<std::string, std::string>>;

Entries EntriesOf(const LanguageDictionary& dictionary) {
    Entries entries;
    for (const auto& [key, value] : dictionary) entries.emplace_back(key, value);
    return entries;
}

class DictionaryLoaderTest : public TestSupport::EngineTest {};

struct LineCase {
    const char* name;
    std::string text;
    Entries expected;
};

TEST_F(DictionaryLoaderTest, LineFormReadsEachLineAsWritten) {
    const std::vector<LineCase> cases = {
        {"plain entry", "GUI001*#*Hello", {{"GUI001", "Hello"}}},
        {"spaces around the separator stay", "key *#* value ", {{"key ", " value "}}},
        {"a second separator belongs to the value", "a*#*b*#*c", {{"a", "b*#*c"}}},
        {"separator at the end gives an empty value", "a*#*", {{"a", ""}}},
        {"CRLF line ends leave no carriage return", "a*#*1\r\nb*#*2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"lone CR ends a line", "a*#*1\rb*#*2", {{"a", "1"}, {"b", "2"}}},
        {"empty lines are skipped", "\n\na*#*1\n\n", {{"a", "1"}}},
        {"a line starting with the separator is skipped", "*#*orphan\na*#*1", {{"a", "1"}}},
        {"the last of two equal keys wins, in the first one's place", "a*#*1\nb*#*2\na*#*3", {{"a", "3"}, {"b", "2"}}},
        {"a backslash sequence stays as written", "a*#*line\\nbreak", {{"a", "line\\nbreak"}}},
        {"empty text", "", {}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EntriesOf(CsvDictionaryLoader::Parse(c.text)), c.expected);
    }
}

TEST_F(DictionaryLoaderTest, LineFormRejectsTheWholeFileForALineWithoutSeparator) {
    EXPECT_THROW(CsvDictionaryLoader::Parse("a*#*1\njust some text\nb*#*2"), System::IndexOutOfRangeException);
}

TEST_F(DictionaryLoaderTest, LoadersNameTheMissingResource) {
    try {
        CsvDictionaryLoader().LoadDictionary("Languages/none");
        FAIL() << "no error";
    } catch (const System::NullReferenceException& error) {
        EXPECT_STREQ(error.what(), "The Dictionary you've been trying to load doesn't exist. path=Languages/none");
    }
    EXPECT_THROW(XmlDictionaryLoader().LoadDictionary("Languages/none"), System::NullReferenceException);
    EXPECT_THROW(EngineDictionaryLoader().LoadDictionary("Languages/none"), System::NullReferenceException);
}

TEST_F(DictionaryLoaderTest, LineFormLoadsFromTheResourceStore) {
    Engine::Resources::Create<Engine::TextAsset>("Languages/xx", std::string("a*#*1\r\nb*#*2"));
    EXPECT_EQ(EntriesOf(CsvDictionaryLoader().LoadDictionary("Languages/xx")), (Entries{{"a", "1"}, {"b", "2"}}));
}

constexpr const char* XmlFile = R"(<?xml version="1.0" encoding="utf-8"?>
<xml>
  <language>
    <category name="gui">
      <item index="GUI001">Fish &amp; chips &#x263A;</item>
      <item index="GUI002">Bold <b>text</b> here<![CDATA[ <raw>]]></item>
      <other index="X">ignored</other>
    </category>
    <category name="sys"><item index="SYS001">OK</item></category>
  </language>
  <category><item index="OUTSIDE">not on the path</item></category>
</xml>)";

TEST_F(DictionaryLoaderTest, XmlFormSharesOneDictionaryAcrossCategories) {
    Engine::Resources::Create<Engine::TextAsset>("Languages/en", std::string(XmlFile));
    EXPECT_EQ(EntriesOf(XmlDictionaryLoader().LoadDictionary("Languages/en")),
              (Entries{{"GUI001", "Fish & chips \xE2\x98\xBA"}, {"GUI002", "Bold text here <raw>"}, {"SYS001", "OK"}}));
}

TEST_F(DictionaryLoaderTest, XmlFormFailsOnAKeyInTwoCategories) {
    const std::string text =
        "<?xml version=\"1.0\"?>\n<xml><language><category><item index=\"a\">1</item></category>"
        "<category><item index=\"a\">2</item></category></language></xml>";
    EXPECT_THROW(XmlDictionaryLoader::Parse(text, "en"), System::ArgumentException);
}

TEST_F(DictionaryLoaderTest, XmlFormFailsOnAnItemWithoutIndex) {
    const std::string text =
        "<?xml version=\"1.0\"?>\n<xml><language><category><item>1</item></category></language></xml>";
    EXPECT_THROW(XmlDictionaryLoader::Parse(text, "en"), System::NullReferenceException);
}

TEST_F(DictionaryLoaderTest, XmlFormWithTheRootOnTheFirstLineLogsAndFails) {
    TestSupport::LogCapture log;
    const std::string text = "<xml><language><category>\n<item index=\"a\">1</item></category></language></xml>";
    EXPECT_THROW(XmlDictionaryLoader::Parse(text, "en"), System::NullReferenceException);
    const std::vector<std::string> errors = log.Conditions(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::StartsWith("Language file 'en' couldn't be loaded:\n"));
}

TEST_F(DictionaryLoaderTest, XmlFormExpandsNoDeclaredEntity) {
    TestSupport::LogCapture log;
    const std::string text =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE xml [<!ENTITY secret SYSTEM \"file:///etc/passwd\"><!ENTITY big \"boom\">]>\n"
        "<xml><language><category><item index=\"a\">x&big;&secret;</item>"
        "<item index=\"b\">2</item></category></language></xml>";
    const LanguageDictionary dictionary = XmlDictionaryLoader::Parse(text, "en");
    ASSERT_TRUE(dictionary.contains("a"));
    EXPECT_EQ(dictionary.at("a").find("boom"), std::string::npos);
    EXPECT_EQ(dictionary.at("a").find("root"), std::string::npos);
}

std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

TEST_F(DictionaryLoaderTest, XmlFormReadsAnItemNested100000DeepWithoutACrash) {
    constexpr int depth = 100000;
    const std::string head = "<?xml version=\"1.0\"?>\n<xml><language><category><item index=\"a\">";
    const std::pair<const char*, std::string> cases[] = {
        {"closed",
         head + Repeated("<b>", depth) + "deep" + Repeated("</b>", depth) + "</item></category></language></xml>"},
        {"never closed", head + Repeated("<b>", depth) + "deep"},
    };
    TestSupport::LogCapture log;
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        const LanguageDictionary dictionary = XmlDictionaryLoader::Parse(text, "en");
        EXPECT_EQ(EntriesOf(dictionary), (Entries{{"a", "deep"}}));
    }
}

TEST_F(DictionaryLoaderTest, XmlFormKeepsWhiteSpaceTextAndReadsNothingUnderAnotherRoot) {
    struct Case {
        const char* name;
        std::string body;
        Entries expected;
    };
    const Case cases[] = {
        {"spaces only",
         R"(<xml><language><category><item index="A">   </item></category></language></xml>)",
         {{"A", "   "}}},
        {"spaces around markup",
         R"(<xml><language><category><item index="A"> <b>x</b> </item></category></language></xml>)",
         {{"A", " x "}}},
        {"another root", R"(<root><language><category><item index="A">x</item></category></language></root>)", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EntriesOf(XmlDictionaryLoader::Parse("<?xml version=\"1.0\"?>\n" + c.body, "en")), c.expected);
    }
    // Without any root element the load fails.
    EXPECT_THROW(XmlDictionaryLoader::Parse("<?xml version=\"1.0\"?>\n<!-- nothing -->", "en"),
                 System::NullReferenceException);
}

TEST_F(DictionaryLoaderTest, DataAssetFormReadsPairsInOrderAndRefusesRepeatedKeys) {
    auto* definition = Engine::Resources::Create<EngineLanguageFileDefinition>("Languages/asset");
    definition->Dictionary = {{"b", "2"}, {"a", "1"}};
    EXPECT_EQ(EntriesOf(EngineDictionaryLoader().LoadDictionary("Languages/asset")), (Entries{{"b", "2"}, {"a", "1"}}));
    definition->Dictionary.push_back({"b", "3"});
    EXPECT_THROW(EngineDictionaryLoader().LoadDictionary("Languages/asset"), System::ArgumentException);
}

TEST_F(DictionaryLoaderTest, RefillDropsBlankValuesAndTrimsTheRest) {
    LanguageDictionary source;
    source.insert({"blank", "   "});
    source.insert({"  padded  ", "  text  "});
    source.insert({"plain", "x"});
    EngineLanguageFileDefinition definition;
    definition.Dictionary = {{"old", "gone"}};
    definition.RefillDictionary(source);
    EXPECT_EQ(EntriesOf(definition.ToDictionary()), (Entries{{"padded", "text"}, {"plain", "x"}}));
}

} // namespace
} // namespace LocalizationTests
