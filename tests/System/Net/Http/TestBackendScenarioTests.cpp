// The test backend's scenarios: a road's starting state laid over a copy of the backend's data
// (blocks replaced whole, SQL run on a copy of the definitions), the data itself left as it was,
// the errors that name the scenario and the file at fault, and every shipped scenario laid over
// the shipped data.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "TestSupport/FixturePaths.h"
#include "TestSupport/TemporaryFolder.h"

#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/PlayerState.h"
#include "TestBackend/Scenarios.h"

namespace {

namespace fs = std::filesystem;
using TestBackend::ScenarioError;
using TestBackend::ScenarioOverlay;

// The folders come first, as a stream does not create them. The stream is a temporary, so the text
// is written and the file closed when the statement ends, before anything reads it.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Binary mode keeps the bytes as they are, line ends included. A file that cannot be opened reads
// as empty text.
std::string Read(const fs::path& file) {
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

// The database is opened for reading alone, so looking at a setting cannot change or create the
// file under test. A setting without a row gives empty text.
std::string Setting(const fs::path& definitions, const std::string& name) {
    SQLite::Database database(definitions.string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(database, "SELECT value FROM game_settings WHERE name = ?");
    query.bind(1, name);
    return query.executeStep() ? query.getColumn(0).getString() : "";
}

// A data folder of two blocks and a definitions file of one setting, and a scenario folder.
class ScenarioOverlayTest : public ::testing::Test {
protected:
    // GoogleTest runs this before each test on a new fixture object, so no test sees another's
    // scenarios. The database closes at the end, before an overlay copies or opens it.
    void SetUp() override {
        Write(Data() / "initial_data" / "warehouse.json", R"({"Materials": []})");
        Write(Data() / "initial_data" / "gifts.json", R"({"Gifts": []})");
        SQLite::Database database((Data() / "data.sqlite").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        database.exec("CREATE TABLE game_settings (name TEXT, value TEXT);"
                      "INSERT INTO game_settings VALUES ('survey', '0');");
    }

    fs::path Data() const { return _root.Path() / "data"; }
    fs::path Scenario(const std::string& name) const { return Data() / "scenarios" / name; }

    // The overlay is built just for its error and is gone again when the try block ends. An
    // exception of another type passes through and fails the test.
    std::string Failure(const std::vector<std::string>& scenarios) const {
        try {
            ScenarioOverlay overlay(Data(), scenarios);
        } catch (const ScenarioError& error) {
            return error.what();
        }
        // None of the expected messages contains this text, so a scenario that was laid after all
        // fails the comparison and shows why.
        return "(laid)";
    }

private:
    TestSupport::TemporaryFolder _root;
};

TEST_F(ScenarioOverlayTest, LaysBlocksAndSqlOverACopyInOrderAndLeavesTheDataAsItWas) {
    Write(Scenario("rich") / "initial_data" / "warehouse.json", R"({"Materials": [{"DefinitionId": "gem"}]})");
    // The script opens with an SQL comment, which must not keep the statement after it from
    // running.
    Write(Scenario("rich") / "definitions.sql", "-- the survey on\nUPDATE game_settings SET value = '1';");
    // A second scenario by its folder: its block replaces the first's, its SQL runs after it.
    const fs::path other = Data() / "elsewhere";
    Write(other / "initial_data" / "warehouse.json", R"({"Materials": [{"DefinitionId": "coal"}]})");
    // Appending makes the order visible: "0" becomes "1" and then "1+". The other way round it
    // would end as "1".
    Write(other / "definitions.sql", "UPDATE game_settings SET value = value || '+';");
    fs::path folder;
    {
        // One scenario is given by its name and one by its path; both forms work in one list.
        ScenarioOverlay overlay(Data(), {"rich", other.string()});
        // The path is kept outside the block so that its removal can be checked once the overlay
        // is gone.
        folder = overlay.InitialDataFolder();
        EXPECT_NE(folder.parent_path(), Data());
        const auto blocks = TestBackend::InitialDataEndpoints::BlocksFromFolder(folder.string());
        // The gifts block, which neither scenario touches, has to come along from the data folder.
        // The blocks are indexed below, so a wrong count stops the test.
        ASSERT_EQ(blocks.size(), 2u);
        EXPECT_EQ(blocks[0]["Type"], "gifts");
        EXPECT_EQ(blocks[1]["Type"], "warehouse");
        EXPECT_EQ(blocks[1]["Data"]["Materials"][0]["DefinitionId"], "coal");
        EXPECT_EQ(Setting(overlay.DefinitionsFile(), "survey"), "1+");
        // The changed definitions lie beside the copied blocks, so both go with the same folder.
        EXPECT_EQ(overlay.DefinitionsFile().parent_path(), folder.parent_path());
    }
    EXPECT_FALSE(fs::exists(folder)) << "the copy goes with the overlay";
    // The originals are read last, after the overlay's end, so neither laying it nor removing it
    // may have touched them.
    EXPECT_EQ(Read(Data() / "initial_data" / "warehouse.json"), R"({"Materials": []})");
    EXPECT_EQ(Setting(Data() / "data.sqlite", "survey"), "0");
}

TEST_F(ScenarioOverlayTest, BlocksAloneServeTheDataFoldersOwnDefinitions) {
    Write(Scenario("gifted") / "initial_data" / "gifts.json", R"({"Gifts": [{"Reference": "g"}]})");
    ScenarioOverlay overlay(Data(), {"gifted"});
    // Without SQL there is nothing to change, so the path is the original's and no copy is served.
    EXPECT_EQ(overlay.DefinitionsFile(), Data() / "data.sqlite");
    EXPECT_EQ(Read(overlay.InitialDataFolder() / "gifts.json"), R"({"Gifts": [{"Reference": "g"}]})");
}

TEST_F(ScenarioOverlayTest, RefusesWhatCannotBeLaidNamingTheScenarioAndTheFile) {
    // The valid scenario goes first in two cases, so the error has to name the second one and not
    // merely the first in the list.
    Write(Scenario("good") / "initial_data" / "gifts.json", "{}");
    Write(Scenario("not-json") / "initial_data" / "gifts.json", "{\"Gifts\": [");
    Write(Scenario("misspelt") / "initial_data" / "gift.json", "{}");
    // The stray scenarios differ in one thing: a valid block beside an unexpected file, and an
    // unexpected file among the blocks.
    Write(Scenario("stray") / "initial_data" / "gifts.json", "{}");
    Write(Scenario("stray") / "notes.txt", "a note");
    Write(Scenario("stray-block") / "initial_data" / "gifts.txt", "{}");
    Write(Scenario("bad-sql") / "definitions.sql", "UPDATE no_such_table SET value = 1;");
    fs::create_directories(Scenario("empty"));
    // Each case pairs the scenarios to lay with the parts the error must contain. The parts leave
    // room for words between them, such as SQLite's own message.
    const struct {
        std::vector<std::string> scenarios;
        std::vector<std::string> said;
    } cases[] = {
        {{"no-such"}, {"no scenario no-such", "it has: bad-sql, empty, good, misspelt, not-json, stray, stray-block"}},
        {{"good", "/no/such/folder"}, {"no scenario folder /no/such/folder"}},
        {{"good", "not-json"}, {"scenario not-json: initial_data/gifts.json is not JSON"}},
        {{"misspelt"}, {"scenario misspelt: initial_data/gift.json names no block of the player's"}},
        {{"stray"}, {"scenario stray: unexpected notes.txt"}},
        {{"stray-block"}, {"scenario stray-block: unexpected initial_data/gifts.txt"}},
        {{"bad-sql"}, {"scenario bad-sql: definitions.sql: ", "no_such_table"}},
        {{"empty"}, {"scenario empty holds neither initial_data nor definitions.sql"}},
    };
    for (const auto& c : cases) {
        const std::string failure = Failure(c.scenarios);
        // The failure is printed whole, as the missing part alone would not tell which case it
        // was.
        for (const auto& part : c.said) EXPECT_NE(failure.find(part), std::string::npos) << failure;
    }
    // SQL needs definitions to run on.
    fs::remove(Data() / "data.sqlite");
    // This scenario is written after the cases above, whose list of known names would otherwise
    // have to include it.
    Write(Scenario("survey") / "definitions.sql", "UPDATE game_settings SET value = '1';");
    EXPECT_NE(Failure({"survey"}).find("scenario survey: definitions.sql, but"), std::string::npos);
}

// Each scenario of data/scenarios lays over the data folder the build makes (the shipped initial
// data and definitions): its blocks are the player's, JSON, and its SQL runs.
TEST(ShippedScenariosTest, EachLaysOverTheShippedData) {
    const fs::path data = fs::path(TestSupport::FixturePaths::Definitions()).parent_path();
    std::vector<std::string> names;
    // The names come from the source folder, while the overlay looks them up in the built one, so
    // a scenario the build did not bring along fails here.
    for (const auto& entry : fs::directory_iterator(fs::path(TestSupport::FixturePaths::SourceData()) / "scenarios"))
        names.push_back(entry.path().filename().string());
    // With no names the loop would pass without having tested anything.
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        // The error is caught inside the loop, so one broken scenario is reported and the others
        // are still tried.
        try {
            ScenarioOverlay overlay(data, {name});
            EXPECT_FALSE(TestBackend::InitialDataEndpoints::BlocksFromFolder(overlay.InitialDataFolder().string()).empty());
            // Finding a known job shows that the definitions still open and answer after the
            // scenario's SQL.
            EXPECT_TRUE(TestBackend::PlayerState::DefinitionsOf(overlay.DefinitionsFile().string())(
                            "SELECT id FROM job WHERE id = ?", "job_coal_1")
                            .has_value());
        } catch (const ScenarioError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

} // namespace
