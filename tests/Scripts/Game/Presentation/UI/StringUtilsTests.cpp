/*
 * Checks the text filters: stripping characters, finding banned words and recognising allowed
 * error texts. Tests that need table rows get their own copy of the fixture database, opened as
 * game definitions behind a context that offers little else. StringUtils keeps the pattern built
 * from the word table for the rest of the process, so the fixture clears it before and after each
 * test. A built-in word list answers when there are no definitions or the table is empty or
 * unreadable, and that list is not kept.
 */
#include "Scripts/Game/Presentation/UI/Utils/StringUtils.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "System/Exception.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

namespace Game::Presentation {
namespace {

// Only the definitions are reached by the text checks.
class DefinitionsOnlyContext final : public Model::IGameModelContext {
public:
    // The definitions are borrowed, not owned, so they must outlive the context. Null is allowed
    // and stands for a game that has none.
    explicit DefinitionsOnlyContext(::Definitions::GameDefinitions* definitions) : _definitions(definitions) {}

    Quarrowe::Common::EventAggregator* EventAggregator() const override { return nullptr; }
    ::Definitions::GameDefinitions* Definitions() const override { return _definitions; }
    System::DateTime ServerTime() const override { return {}; }
    Game::Services::ServiceProvider* Services() const override { return nullptr; }
    bool IsDebug() const override { return false; }
    void SetIsDebug(bool) override {}

protected:
    // The method returns a reference and so has no null to give back; a text check that reached
    // for the processor would fail its test with this exception.
    Quarrowe::Common::CommandProcessor<>& UntypedCommandProcessor() const override {
        throw System::NullReferenceException();
    }
    Model::ModelBase<>* FindModel(std::type_index) const override { return nullptr; }
    Model::ModelBase<>* FindReadOnly(std::type_index) const override { return nullptr; }

private:
    ::Definitions::GameDefinitions* _definitions;
};

class StringUtilsTest : public ::testing::Test {
protected:
    // A pattern kept from an earlier test would answer in place of this test's own table.
    void SetUp() override { StringUtils::ClearCache(); }
    void TearDown() override {
        StringUtils::ClearCache();
        // Tests that never call With have no definitions to dispose.
        if (definitions) definitions->Dispose();
    }

    // A copy of the fixture database whose tables hold exactly these rows.
    // With dropWords the word table is gone, so reading it fails.
    DefinitionsOnlyContext With(const std::vector<std::string>& words, const std::vector<std::string>& errors = {},
                                bool dropWords = false) {
        // Each call gets a new name, data1.sqlite and then data2.sqlite, because the previous
        // definitions may still have their file open and copy_file does not overwrite by default.
        const std::filesystem::path copy = folder.Path() / ("data" + std::to_string(++copies) + ".sqlite");
        std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, copy);
        {
            // The block closes this connection and its statements before the game definitions open
            // the same file.
            SQLite::Database database(copy.string(), SQLite::OPEN_READWRITE);
            // The fixture's own rows go first, so a test's results depend only on the rows it
            // passes in.
            database.exec("DELETE FROM profanity_blacklist; DELETE FROM error_to_allow;");
            SQLite::Statement word(database, "INSERT INTO profanity_blacklist (word) VALUES (?)");
            for (const auto& w : words) {
                word.bind(1, w);
                word.exec();
                // A prepared SQLite statement must be reset before it can be bound and run again.
                word.reset();
            }
            SQLite::Statement error(database, "INSERT INTO error_to_allow (error_description) VALUES (?)");
            for (const auto& e : errors) {
                error.bind(1, e);
                error.exec();
                error.reset();
            }
            // The drop comes last because preparing the inserts above needs the table to exist.
            if (dropWords) database.exec("DROP TABLE profanity_blacklist;");
        }
        // Contexts returned by earlier calls point to the definitions that go away here, so a test
        // must finish with one context before it asks for the next.
        if (definitions) definitions->Dispose();
        definitions = std::make_unique<::Definitions::GameDefinitions>("1", copy.string());
        return DefinitionsOnlyContext(definitions.get());
    }

    Engine::ConsoleCapture quiet;
    // Declared before the definitions and so destroyed after them: the folder outlives the
    // database opened from it.
    TestSupport::TemporaryFolder folder;
    std::unique_ptr<::Definitions::GameDefinitions> definitions;
    int copies = 0;
};

TEST_F(StringUtilsTest, StripRemovesWhatTheFilterMatches) {
    struct Case {
        std::string text;
        std::string_view filter;
        std::string expected;
    };
    // In the first case both bytes of the accented letter go, as do the ampersand and the
    // punctuation, but the spaces around the ampersand stay and leave a double space. Tabs and
    // line breaks count as space, while underscore and hyphen do not. The rich text filter takes
    // out the angle brackets, the slash and the equals sign and keeps the tag letters.
    const Case cases[] = {
        {"Caf\xC3\xA9 & Co.!", TextFilter::NotAlphanumericOrSpace, "Caf  Co"},
        {"a b\tc\nd\r\ne", TextFilter::NotAlphanumericOrSpace, "a b\tc\nd\r\ne"},
        {"Rail_Way-42", TextFilter::NotAlphanumericOrSpace, "RailWay42"},
        {"<b>bold</b> a=b", TextFilter::RichTextCharacters, "bboldb ab"},
        {"", TextFilter::RichTextCharacters, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::Strip(c.text, c.filter), c.expected);
    }
}

TEST_F(StringUtilsTest, AnUnknownFilterIsLoggedAndLeavesTheText) {
    TestSupport::LogCapture log;
    // A name that is not a known filter must not be used as a pattern itself, so the text comes
    // back whole.
    EXPECT_EQ(StringUtils::Strip("a<b>", "Emoji"), "a<b>");
    EXPECT_TRUE(log.Contains("Unknown filter type of 'Emoji'."));
    EXPECT_TRUE(log.Contains("StringUtils"));
    // Empty text returns before the filter is looked up.
    log.Clear();
    EXPECT_EQ(StringUtils::Strip("", "Emoji"), "");
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(StringUtilsTest, ProfanityMatchesTheTableWordsLiterallyInAnyCase) {
    // These words are full of regular expression signs and must be matched as plain text. Read as
    // patterns, c++ would match the Accc case and x|y would match a lone x.
    const auto context = With({"badword", "a(b", ".*", "x|y", "c++", "[z]"});
    const std::pair<std::string, bool> cases[] = {
        {"SuperBADWORDRail", true}, // upper case, inside a longer word
        {"bad word", false},
        {"Ja(bc", true},
        {"ab", false},
        {"Rail.*Co", true},
        {"Anything", false}, // ".*" is not a pattern
        {"x|y", true},
        {"x", false},
        {"Ac++", true},
        {"Accc", false},
        {"[z]", true},
        {"z", false},
        {"", false},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StringUtils::ContainsProfanity(context, text), expected);
    }
}

TEST_F(StringUtilsTest, ProfanityFoldsLettersBeyondAscii) {
    // The table holds lower-case words and the texts use upper or mixed case, so folding has to
    // work on whole letters and not on single bytes. It changes case only: ARGER lacks the accent
    // and does not match. The last text has just two of the word's three letters.
    const auto context = With({"\xC3\xA4rger", "\xD0\xB1\xD0\xBB\xD1\x8F"}); // "ärger", "бля"
    const std::pair<std::string, bool> cases[] = {
        {"\xC3\x84RGER Rail", true},               // "ÄRGER"
        {"Big \xD0\x91\xD0\x9B\xD0\xAF Co", true}, // "БЛЯ"
        {"\xD0\x91\xD0\xBB\xD1\x8F", true},        // "Бля"
        {"ARGER", false},
        {"\xD0\x91\xD0\x9B", false},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StringUtils::ContainsProfanity(context, text), expected);
    }
}

TEST_F(StringUtilsTest, AnEmptyOrUnreadableTableFallsBackToTheBuiltInList) {
    const auto empty = With({});
    EXPECT_TRUE(StringUtils::ContainsProfanity(empty, "HITLERrail"));
    EXPECT_FALSE(StringUtils::ContainsProfanity(empty, "Fine Name"));
    EXPECT_FALSE(StringUtils::ContainsProfanity(empty, ""));

    // The word was inserted before its table was dropped, so finding no match for it shows that
    // the built-in list answered. The failed read does not reach the caller.
    const auto unreadable = With({"badword"}, {}, /*dropWords=*/true);
    EXPECT_TRUE(StringUtils::ContainsProfanity(unreadable, "HITLERrail"));
    EXPECT_FALSE(StringUtils::ContainsProfanity(unreadable, "badword"));

    // Nothing of the fallback is kept: the next definitions' table is read.
    const auto loaded = With({"northern"});
    EXPECT_TRUE(StringUtils::ContainsProfanity(loaded, "Northern Rail"));
    EXPECT_FALSE(StringUtils::ContainsProfanity(loaded, "HITLERrail"));

    // Empty rows are skipped, not turned into a match-everything alternative (in a new process:
    // the table read above is kept).
    StringUtils::ClearCache();
    const auto withEmptyRow = With({"", "badword"});
    EXPECT_FALSE(StringUtils::ContainsProfanity(withEmptyRow, "Fine Name"));
    EXPECT_TRUE(StringUtils::ContainsProfanity(withEmptyRow, "badword"));
}

TEST_F(StringUtilsTest, TheTablePatternIsKeptForTheRestOfTheProcess) {
    const auto first = With({"badword"});
    EXPECT_TRUE(StringUtils::ContainsProfanity(first, "badword"));
    EXPECT_TRUE(StringUtils::ContainsProfanity(first, "BadWord"));
    // A later table is not seen until the application restarts.
    const auto second = With({"other"});
    // The row for badword is not in this database, so the match can only come from the pattern
    // kept from the first table.
    EXPECT_TRUE(StringUtils::ContainsProfanity(second, "badword"));
    EXPECT_FALSE(StringUtils::ContainsProfanity(second, "other"));
}

TEST_F(StringUtilsTest, TheKeptProfanityPatternStripsTheWordsInAnyCase) {
    TestSupport::LogCapture log;
    // Strip knows this filter only after ContainsProfanity has built the pattern from a table;
    // until then its name is unknown and the text is left alone.
    EXPECT_EQ(StringUtils::Strip("a bad word", StringUtils::Profanity), "a bad word") << "not built yet";
    EXPECT_TRUE(log.Contains("Unknown filter type of 'Profanity'."));

    const auto context = With({"bad", "\xC3\xA4rger"}); // "ärger"
    // Called for its side effect, since it builds the pattern that Strip uses below. It is an
    // ASSERT because the cases mean nothing without that pattern.
    ASSERT_TRUE(StringUtils::ContainsProfanity(context, "Bad Rail"));
    // Only the matched letters are cut, even inside a longer word: BADLY becomes LY. The spaces
    // around a removed word stay, which gives the double spaces.
    const std::pair<std::string, std::string> cases[] = {
        {"a bad word, BADLY", "a  word, LY"},
        {"BaD \xC3\x84RGER Co", "  Co"}, // "ÄRGER"
        {"clean", "clean"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StringUtils::Strip(text, StringUtils::Profanity), expected);
    }
}

TEST_F(StringUtilsTest, WithoutDefinitionsTheBuiltInListIsUsedAndNotKept) {
    const DefinitionsOnlyContext none(nullptr);
    EXPECT_TRUE(StringUtils::ContainsProfanity(none, "HITLERrail"));
    // This name is not in the built-in list, so the match further down must come from the table.
    // It also shows that asking without definitions left nothing behind.
    EXPECT_FALSE(StringUtils::ContainsProfanity(none, "Northern Rail"));
    const auto loaded = With({"northern"});
    EXPECT_TRUE(StringUtils::ContainsProfanity(loaded, "Northern Rail"));
    EXPECT_FALSE(StringUtils::ContainsProfanity(loaded, "HITLERrail"));
}

TEST_F(StringUtilsTest, AllowedErrorsMatchExactly) {
    const DefinitionsOnlyContext none(nullptr);
    // With no definitions an arbitrary text is allowed, the opposite of an empty table, which
    // allows none of the texts tried here.
    EXPECT_TRUE(StringUtils::ContainsErrorToAllow(none, "anything at all"));

    const auto context = With({}, {"Request timeout", "a(b"});
    // The whole text has to be equal, unlike the word search: a lower-case first letter or a
    // trailing space is enough to miss.
    const std::pair<std::string, bool> cases[] = {
        {"Request timeout", true}, {"request timeout", false}, {"Request timeout ", false}, {"a(b", true}, {"", false},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StringUtils::ContainsErrorToAllow(context, text), expected);
    }
    // The cache is not cleared in between, so the changed answer for the same text shows that
    // allowed errors are read from the current definitions.
    const auto empty = With({}, {});
    EXPECT_FALSE(StringUtils::ContainsErrorToAllow(empty, "Request timeout"));
}

} // namespace
} // namespace Game::Presentation
