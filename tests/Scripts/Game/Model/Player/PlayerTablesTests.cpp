/*
 * Checks, against a SQLite fixture of definitions, that the allowed errors and banned words are
 * read by exact key, and that emptied tables give empty lists rather than failures. Each test
 * opens its database through the fixture class, which keeps the definitions object until TearDown
 * disposes it.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Definitions/ErrorToAllowDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/ProfanityDefinition.h"
#include "TestSupport/TemporaryFolder.h"

namespace Definitions {
namespace {

// The table lists are cached for the process until a database is disposed.
class PlayerTablesTest : public ::testing::Test {
protected:
    GameDefinitions& Open(const std::string& path) {
        definitions = std::make_unique<GameDefinitions>("1", path);
        return *definitions;
    }
    // Disposing drops the process-wide lists; without it the next test could be served rows of the
    // file opened here. The check covers a test that ends before Open.
    void TearDown() override {
        if (definitions) definitions->Dispose();
    }

    Engine::ConsoleCapture quiet;
    TestSupport::TemporaryFolder folder;
    // Declared after the folder, so it is destroyed first, before the folder that may hold its
    // database file.
    std::unique_ptr<GameDefinitions> definitions;
};

TEST_F(PlayerTablesTest, TheErrorAndProfanityListsReadByKey) {
    GameDefinitions& definitions = Open(CORVALE_FIXTURE_DEFINITIONS);
    const auto errors = definitions.Get<ErrorToAllowDefinition>();
    ASSERT_EQ(errors->size(), 2u);
    EXPECT_EQ(definitions.Get<ErrorToAllowDefinition>("Request timeout")->Key(), "Request timeout");
    EXPECT_EQ(definitions.Get<ProfanityDefinition>("badword")->Word, "badword");
    EXPECT_EQ(definitions.Get<ProfanityDefinition>()->size(), 2u);
    // Keys are exact: the check of names is the text utilities' business.
    EXPECT_EQ(definitions.Find<ProfanityDefinition>("BADWORD"), nullptr);
    // A missing key shows in two ways: Find returns null, while Get throws.
    EXPECT_THROW(definitions.Get<ErrorToAllowDefinition>("no such error"), DefinitionNotFoundException);
}

TEST_F(PlayerTablesTest, EmptyTablesGiveEmptyListsAndNoRows) {
    const std::filesystem::path copy = folder.Path() / "empty.sqlite";
    std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, copy);
    // The temporary connection closes at the end of this statement, so the rows are gone before
    // Open reads the copy. Deleting from a copy leaves the shared fixture intact for other tests.
    SQLite::Database(copy.string(), SQLite::OPEN_READWRITE)
        .exec("DELETE FROM profanity_blacklist; DELETE FROM error_to_allow;");

    GameDefinitions& definitions = Open(copy.string());
    ASSERT_NE(definitions.Get<ProfanityDefinition>(), nullptr);
    EXPECT_TRUE(definitions.Get<ProfanityDefinition>()->empty());
    EXPECT_TRUE(definitions.Get<ErrorToAllowDefinition>()->empty());
    EXPECT_EQ(definitions.Find<ProfanityDefinition>("badword"), nullptr);
    EXPECT_THROW(definitions.Get<ProfanityDefinition>("badword"), DefinitionNotFoundException);
}

} // namespace
} // namespace Definitions
