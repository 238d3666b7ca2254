/*
 * Exercises the read-only definitions database, from whole-table lists and keyed lookups to
 * filtered queries, and the parsers for its text columns. Two row classes made for these tests map
 * columns to fields, one with an integer key and one with a text key. Data comes either from the
 * shared fixture file or from small databases that a test writes and then opens by path.
 * Whole-table lists are shared by the whole process, so every opened database must be disposed or
 * destroyed before the next one can be expected to show its own rows. Failed reads are checked
 * through the captured log as well as through the result.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "Quarrowe.Common.Utils/FileUtils.h"
#include "Scripts/Definitions/DefinitionTables.h"
#include "Scripts/Definitions/DefinitionUtils.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "System/IO/File.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

namespace {

using namespace Definitions;
using Game::Model::ValueObjects::ItemCollectionVO;

// A keyed row class over the fixture's player levels, with a parsed JSON view.
class LevelRow final : public DefinitionBase, public ISingleKeyDefinition {
public:
    // This name appears in the message of a failed keyed lookup, which KeyedLookupsGetFindAndHas
    // compares word for word.
    QUARROWE_TYPE_NAME(LevelRow, "Tests.LevelRow");
    static constexpr std::string_view TableName = "player_level";
    // Ties each column name to the member that receives it; the reader fills the rows from this
    // list. A field left out would keep its initial value.
    static constexpr auto Columns() {
        return std::tuple{
            PrimaryKeyColumn("level", &LevelRow::Level), MapColumn("min_level_point", &LevelRow::MinLevelPoint),
            MapColumn("reward", &LevelRow::RewardJson), MapColumn("fuel_cost_coef", &LevelRow::FuelCostCoef)};
    }
    std::int32_t Level = 0;
    std::int32_t MinLevelPoint = 0;
    std::string RewardJson;
    float FuelCostCoef = 0;

    std::int32_t Key() const override { return Level; }
    // None for an empty column; parsed once.
    const std::optional<ItemCollectionVO>& Reward() const {
        // The outer optional says whether parsing has taken place, the inner one whether there is
        // a reward. An empty column is therefore also remembered and not looked at again.
        if (!_reward) {
            ++ParseCount;
            // The new value is worked out before emplace is entered. If parsing throws, nothing is
            // stored and the next call tries again.
            _reward.emplace(RewardJson.empty() ? std::nullopt
                                               : Quarrowe::Common::Backend::DeserializeObject<ItemCollectionVO>(
                                                     *DefinitionBase::Parser(), RewardJson));
        }
        return *_reward;
    }
    // Counts attempts to parse, so that a test can tell a kept result from a repeated one. It is
    // mutable because Reward() is const.
    mutable int ParseCount = 0;

private:
    mutable std::optional<std::optional<ItemCollectionVO>> _reward;
};

// A text-keyed row class over a table the tests make themselves.
class ThingRow final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(ThingRow, "Tests.ThingRow");
    static constexpr std::string_view TableName = "thing";
    static constexpr auto Columns() {
        // OpenedAt is optional so that a NULL in the column can be told from a date.
        return std::tuple{PrimaryKeyColumn("id", &ThingRow::Id), MapColumn("count", &ThingRow::Count),
                          MapColumn("opened_at", &ThingRow::OpenedAt)};
    }
    std::string Id;
    std::int32_t Count = 0;
    std::optional<System::DateTime> OpenedAt;
    std::string Key() const override { return Id; }
};

std::string FixturePath() { return CORVALE_FIXTURE_DEFINITIONS; }

class DefinitionsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The whole-table lists are process-wide: leave none behind for the next test.
        for (auto& definitions : _open) definitions->Dispose();
    }

    // The database lives on the heap and its owner stays in _open, so the returned reference
    // survives later calls and TearDown can dispose it.
    GameDefinitions& Open(const std::string& path, std::string version = "1") {
        _open.push_back(std::make_unique<GameDefinitions>(std::move(version), path));
        return *_open.back();
    }

    // A database of its own, written through a second, writable connection.
    std::string MakeDatabase(const std::string& name, const std::string& sql) {
        // The writing connection closes when this function returns, so the file is complete before
        // a test opens it through GameDefinitions. One call may carry several SQL statements.
        const std::string path = (_folder.Path() / name).string();
        SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(sql);
        return path;
    }

    // Declared before _open and so destroyed after it: the databases close before their folder is
    // removed.
    TestSupport::TemporaryFolder _folder;
    std::vector<std::unique_ptr<GameDefinitions>> _open;
};

TEST_F(DefinitionsTest, WholeTableIsReadOnceAndSharedUntilDispose) {
    auto& definitions = Open(FixturePath());
    const auto first = definitions.Get<LevelRow>();
    ASSERT_EQ(first->size(), 3U);
    // Compares the handles and not the rows, so equality means that the second call gave back the
    // very same list.
    EXPECT_EQ(definitions.Get<LevelRow>(), first);
    EXPECT_EQ((*first)[2]->Level, 3);
    EXPECT_FLOAT_EQ((*first)[2]->FuelCostCoef, 1.05F);

    // A second Dispose must do no harm. The list is emptied in place, which is why a handle taken
    // earlier sees no rows either.
    definitions.Dispose();
    definitions.Dispose();
    EXPECT_TRUE(first->empty());

    const std::string other =
        MakeDatabase("other.sqlite",
                     "CREATE TABLE player_level (level INTEGER PRIMARY KEY, min_level_point INTEGER,"
                     " reward TEXT, fuel_cost_coef REAL);"
                     "INSERT INTO player_level VALUES (7, 70, '', 2.0);");
    // Uses the same row class over another file. A list left from the first database would show
    // three rows here in place of the single level 7.
    auto& reopened = Open(other, "2");
    const auto rows = reopened.Get<LevelRow>();
    ASSERT_EQ(rows->size(), 1U);
    EXPECT_EQ((*rows)[0]->Level, 7);
    EXPECT_EQ(reopened.Version(), "2");
    EXPECT_EQ(DefinitionBase::Definitions(), &reopened);
}

// An application may go without disposing its database: the lists it filled go with it, and the
// next database reads its own rows.
TEST_F(DefinitionsTest, ADatabaseDestroyedWithoutDisposeLeavesNoListBehind) {
    const auto first = Open(FixturePath()).Get<LevelRow>();
    ASSERT_EQ(first->size(), 3U);
    // Destroys the database without calling Dispose on it. The handle in first keeps the list
    // object alive, so its emptiness can be checked.
    _open.clear();
    EXPECT_TRUE(first->empty());
    EXPECT_EQ(DefinitionBase::Definitions(), nullptr);

    const std::string other =
        MakeDatabase("other.sqlite",
                     "CREATE TABLE player_level (level INTEGER PRIMARY KEY, min_level_point INTEGER,"
                     " reward TEXT, fuel_cost_coef REAL);"
                     "INSERT INTO player_level VALUES (7, 70, '', 2.0);");
    const auto rows = Open(other, "2").Get<LevelRow>();
    ASSERT_EQ(rows->size(), 1U);
    EXPECT_EQ((*rows)[0]->Level, 7);
}

// Only a list with rows is kept. An empty result is read anew, so the row that the second
// connection inserts appears without reopening.
TEST_F(DefinitionsTest, AnEmptyTableIsReadAgainOnEveryCall) {
    const std::string path =
        MakeDatabase("empty.sqlite", "CREATE TABLE thing (id TEXT PRIMARY KEY, count INTEGER, opened_at TEXT);");
    auto& definitions = Open(path);
    EXPECT_TRUE(definitions.Get<ThingRow>()->empty());

    SQLite::Database writer(path, SQLite::OPEN_READWRITE);
    writer.exec("INSERT INTO thing VALUES ('a', 1, NULL)");
    ASSERT_EQ(definitions.Get<ThingRow>()->size(), 1U);
    EXPECT_FALSE((*definitions.Get<ThingRow>())[0]->OpenedAt.has_value());
}

TEST_F(DefinitionsTest, KeyedLookupsGetFindAndHas) {
    auto& definitions = Open(FixturePath());
    EXPECT_EQ(definitions.Get<LevelRow>(2)->MinLevelPoint, 50);
    try {
        // The line after this one is reached only if nothing is thrown. For the same absent key,
        // Get throws with type and key in the message, Find gives null and Has gives false.
        definitions.Get<LevelRow>(999);
        ADD_FAILURE() << "no exception";
    } catch (const DefinitionNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Definition 'Tests.LevelRow' with key=999 not found!");
    }
    EXPECT_EQ(definitions.Find<LevelRow>(999), nullptr);
    EXPECT_FALSE(definitions.Has<LevelRow>(999));
    EXPECT_TRUE(definitions.Has<LevelRow>(1));

    EXPECT_EQ(definitions.Get<MaterialDefinition>("coal")->SpriteId, "icon_coal");
    // Text keys are matched with case, so "Coal" does not find "coal".
    EXPECT_THROW(definitions.Get<MaterialDefinition>("Coal"), DefinitionNotFoundException);
    EXPECT_FALSE(definitions.Has<MaterialDefinition>("Coal"));
}

TEST_F(DefinitionsTest, ParsedViewsParseOnceAndKeepTheirResult) {
    auto& definitions = Open(FixturePath());
    const auto level = definitions.Get<LevelRow>(2);
    ASSERT_TRUE(level->Reward().has_value());
    EXPECT_TRUE(level->Reward()->Items()->at(0).IsDoubleable);
    EXPECT_EQ(level->ParseCount, 1);
    EXPECT_FALSE(definitions.Get<LevelRow>(1)->Reward().has_value());

    const auto coal = definitions.Get<MaterialDefinition>("coal");
    // The empty second entry is kept, so positions in the list match those in the column's text.
    EXPECT_EQ(coal->Tags(), (std::vector<std::string>{"raw", "", "energy", "raw_material"}));
    // Equal addresses mean that the second call returned the stored list and not a fresh copy.
    EXPECT_EQ(&coal->Tags(), &coal->Tags());
    EXPECT_EQ(coal->UnlockByKeys().size(), 2U);
    EXPECT_EQ(coal->ScaleTypeId().Id(), "raw_energy");
    EXPECT_FALSE(definitions.Get<MaterialDefinition>("money")->ScaleTypeId().HasValue());
    EXPECT_EQ(definitions.Get<MaterialDefinition>("event_coin")->EventId().Id(), "event_tutorial");
}

// Row 1 holds JSON that breaks off; row 2 is well formed but has text where a number belongs. Both
// rows still load, because the column is read as plain text and parsed only when Reward() is
// called.
TEST_F(DefinitionsTest, AMalformedJsonColumnFailsOnlyItsParsedView) {
    const std::string path =
        MakeDatabase("json.sqlite",
                     "CREATE TABLE player_level (level INTEGER PRIMARY KEY, min_level_point INTEGER,"
                     " reward TEXT, fuel_cost_coef REAL);"
                     "INSERT INTO player_level VALUES (1, 0, '{\"Items\":[{\"Id\":', 1.0);"
                     "INSERT INTO player_level VALUES (2, 0, '{\"Items\":[{\"Amount\":\"x\"}]}', 1.0);");
    auto& definitions = Open(path);
    EXPECT_THROW(definitions.Get<LevelRow>(1)->Reward(), std::exception);
    EXPECT_THROW(definitions.Get<LevelRow>(2)->Reward(), System::FormatException);
    EXPECT_EQ(definitions.Get<LevelRow>()->size(), 2U);
}

// The id column has no primary key here, since SQLite would otherwise refuse the second 'a'. Even
// the lookup for "b", which is in no row, throws: the fault lies in the table's keys and not in
// the key asked for. The whole-table read needs no unique keys and gives both rows.
TEST_F(DefinitionsTest, DuplicateKeysFailTheKeyedLookup) {
    const std::string path = MakeDatabase("dup.sqlite",
                                          "CREATE TABLE thing (id TEXT, count INTEGER, opened_at TEXT);"
                                          "INSERT INTO thing VALUES ('a', 1, NULL), ('a', 2, NULL);");
    auto& definitions = Open(path);
    EXPECT_THROW(definitions.Find<ThingRow>("a"), System::ArgumentException);
    EXPECT_THROW(definitions.Has<ThingRow>("b"), System::ArgumentException);
    EXPECT_EQ(definitions.Get<ThingRow>()->size(), 2U);
}

TEST_F(DefinitionsTest, AMissingTableIsLoggedAndGivesNoResult) {
    const std::string path = MakeDatabase("bare.sqlite", "CREATE TABLE unrelated (x INTEGER);");
    auto& definitions = Open(path);
    TestSupport::LogCapture log;
    // No result, not an empty table; reaching into it fails as walking an absent list does.
    EXPECT_FALSE(definitions.Get<ThingRow>());
    EXPECT_THROW((void)definitions.Get<ThingRow>()->size(), System::NullReferenceException);
    EXPECT_EQ(definitions.Find<ThingRow>(Where(&ThingRow::Id, "a")), nullptr);
    EXPECT_FALSE(definitions.Get<ThingRow>(Where(&ThingRow::Id, "a")).has_value());
    // Each of the four reads above logs one error, including the one whose result is then
    // dereferenced. The lines are collected before the final keyed lookup, so that one is not in
    // the count.
    const auto errors = log.Conditions(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 4U);
    // rfind with position 0 can only match at the start, so this is a prefix test.
    for (const auto& line : errors) EXPECT_EQ(line.rfind("[SQLite] no such table: thing", 0), 0U) << line;
    EXPECT_THROW(definitions.Find<ThingRow>("a"), std::exception);
}

// SQLite keeps 'many' as text even in an INTEGER column, so the mismatch shows only on reading.
// The whole-table read meets row b and yields nothing, yet a filter that selects only row a
// succeeds. Row c has a good count but a date that cannot be parsed, so its lookup gives null and
// a log entry.
TEST_F(DefinitionsTest, AColumnOfTheWrongKindFailsTheWholeRead) {
    const std::string path = MakeDatabase("bad.sqlite",
                                          "CREATE TABLE thing (id TEXT, count INTEGER, opened_at TEXT);"
                                          "INSERT INTO thing VALUES ('a', 1, '2024-03-01T10:00:00Z');"
                                          "INSERT INTO thing VALUES ('b', 'many', NULL);"
                                          "INSERT INTO thing VALUES ('c', 3, 'yesterday');");
    auto& definitions = Open(path);
    TestSupport::LogCapture log;
    EXPECT_FALSE(definitions.Get<ThingRow>()) << "a failed read is no result, not an empty table";
    EXPECT_TRUE(log.Contains("Column 'count' of table 'thing' holds 'many'"));
    EXPECT_EQ(definitions.Find<ThingRow>(Where(&ThingRow::Id, "a"))->OpenedAt->Hour(), 10);
    EXPECT_EQ(definitions.Find<ThingRow>(Where(&ThingRow::Id, "c")), nullptr);
    EXPECT_TRUE(log.Contains("not a date-time"));
}

TEST_F(DefinitionsTest, FilteredQueriesBindTheirValues) {
    auto& definitions = Open(FixturePath());
    // Both conditions must hold, and each compares a mapped member with a value of its own type.
    const auto matches = definitions.Get<MaterialDefinition>(Where(&MaterialDefinition::ScaleTypeIdRaw, "raw_energy") &&
                                                             Where(&MaterialDefinition::Hidden, false));
    ASSERT_TRUE(matches.has_value());
    ASSERT_EQ(matches->size(), 2U);
    EXPECT_EQ((*matches)[1]->IdRaw, "diesel");
    // Text that would change a spliced statement is only ever a value.
    EXPECT_TRUE(definitions.Get<MaterialDefinition>(Where(&MaterialDefinition::IdRaw, "x' OR '1'='1"))->empty());
    EXPECT_EQ(
        definitions.Find<MaterialDefinition>(Where(&MaterialDefinition::IdRaw, "coal\"; DROP TABLE material; --")),
        nullptr);
    // The full table is read last, to show that the text with DROP TABLE in it left all 33 rows in
    // place.
    EXPECT_EQ(definitions.Get<MaterialDefinition>()->size(), 33U);
}

TEST_F(DefinitionsTest, TheDatabaseIsOpenedReadOnly) {
    const std::string path = MakeDatabase("ro.sqlite", "CREATE TABLE thing (id TEXT, count INTEGER, opened_at TEXT);");
    // Takes away the write permission, so reading must work on a file that its owner may only
    // read.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read, std::filesystem::perm_options::replace);
    auto& definitions = Open(path);
    EXPECT_TRUE(definitions.Get<ThingRow>()->empty());
    EXPECT_THROW(GameDefinitions("1", (_folder.Path() / "missing.sqlite").string()), std::exception);
    // Opening a path without a file must throw and must also leave no new, empty database behind.
    EXPECT_FALSE(std::filesystem::exists(_folder.Path() / "missing.sqlite"));
}

TEST_F(DefinitionsTest, EveryRegisteredTableReadsFromTheFixture) {
    auto& definitions = Open(FixturePath());
    TestSupport::LogCapture log;
    EXPECT_GT(definitions.Get<GameSettingDefinition>()->size(), 0U);
    EXPECT_GT(definitions.Get<MaterialDefinition>()->size(), 0U);
    // A separate plain connection checks the tables, so the registry is compared with the file
    // itself and not with what GameDefinitions reports.
    const SQLite::Database fixture(FixturePath(), SQLite::OPEN_READONLY);
    for (const auto& entry : DefinitionTables().Types()) {
        SCOPED_TRACE(entry.Name);
        EXPECT_TRUE(fixture.tableExists(entry.Name));
    }
    EXPECT_NE(DefinitionTables().FindByName("game_settings"), nullptr);
    // A table that cannot be read is logged and does not throw, so the log has to be empty as
    // well.
    EXPECT_TRUE(log.Conditions(Engine::LogType::Error).empty());
}

TEST(DefinitionsFixture, ChecksumFileHoldsTheLowerCaseSha1) {
    const auto checksum = Quarrowe::Common::Utils::FileUtils::SHA1Checksum(FixturePath());
    ASSERT_TRUE(checksum.has_value());
    // Compared without trimming, so the checksum file may hold nothing but the digest, not even a
    // final line break.
    EXPECT_EQ(System::IO::File::ReadAllText(FixturePath() + ".sha1"), *checksum);
    EXPECT_EQ(checksum->size(), 40U);
}

// An empty text gives no entries at all, but an empty piece between or after separators counts:
// "gem;" gives two ids, the second one empty.
TEST(DefinitionUtils, ParseStringsKeepsEmptyEntries) {
    EXPECT_TRUE(DefinitionUtils::ParseStrings("", ';').empty());
    EXPECT_EQ(DefinitionUtils::ParseStrings("a;;b", ';'), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(DefinitionUtils::ParseMaterialIds("gem;", ';').size(), 2U);
}

// One bad entry rejects the whole list, and the message quotes the full source. Unlike in
// ParseStrings, an empty piece is an error here: "1;;2" fails just as "1;2;x" does.
TEST(DefinitionUtils, ParseIntsFailsOnAnyBadEntry) {
    EXPECT_EQ(DefinitionUtils::ParseInts("1;-2;3", ';'), (std::vector<std::int32_t>{1, -2, 3}));
    for (const char* source : {"1;2;x", "1;;2"}) {
        SCOPED_TRACE(source);
        try {
            DefinitionUtils::ParseInts(source, ';');
            ADD_FAILURE() << "no exception";
        } catch (const System::Exception& error) {
            EXPECT_EQ(error.Message(), std::string("Parsing ints failed! Source: [") + source + "].");
        }
    }
    EXPECT_THROW(SQLiteTable::ParseInts("x", ';'), System::Exception);
}

// Ids lead and amounts are taken by position. Two ids with three amounts give two materials and
// the third amount is ignored; with one amount the second id has no partner and the call throws.
TEST(DefinitionUtils, ParseMaterialsNeedsAnAmountPerId) {
    const auto ids = DefinitionUtils::ParseMaterialIds("gem;coal", ';');
    EXPECT_EQ(DefinitionUtils::ParseMaterials(ids, {1, 2, 3}).size(), 2U);
    EXPECT_THROW(DefinitionUtils::ParseMaterials(ids, {1}), System::IndexOutOfRangeException);
}

struct Flagged {
    bool Enabled = false;
};
// Found through argument-dependent lookup, so it has to stay in the same namespace as Flagged.
void from_json(const Quarrowe::Common::Backend::Json& j, Flagged& value) {
    value.Enabled = DefinitionUtils::ReadBoolean(j.at("Enabled"));
}

// Accepts real booleans, numbers and numbers written as text. Any of the tried numbers other than
// zero is true, as 2 shows. Text that is no number, such as "yes", throws, while an absent source
// gives no object and no error.
TEST(DefinitionUtils, DeserializeObjectReadsBooleansFromNumberText) {
    struct Case {
        const char* json;
        bool expected;
    };
    for (const Case& c : {Case{R"({"Enabled":"1"})", true}, Case{R"({"Enabled":"0"})", false},
                          Case{R"({"Enabled":2})", true}, Case{R"({"Enabled":false})", false}}) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(DefinitionUtils::DeserializeObject<Flagged>(std::string(c.json))->Enabled, c.expected);
    }
    EXPECT_FALSE(DefinitionUtils::DeserializeObject<Flagged>(std::nullopt).has_value());
    EXPECT_THROW(DefinitionUtils::DeserializeObject<Flagged>(std::string(R"({"Enabled":"yes"})")),
                 System::FormatException);
}

} // namespace
