/*
 * Checks how a read-only SQLite service turns the rows of a database file into row objects. The
 * fixture writes a small database and closes it before each of its tests, and the test then opens
 * its own service on the same path. Rows are read by key, as a whole table and through free
 * queries, using the table name and column list that two local row classes declare. The later
 * tests cover failure: a value of the wrong kind, a write, a missing file or table, and use after
 * Dispose. If a fixture path is defined at build time, one more test compares a definitions file
 * with a direct SQLite count.
 */
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/SQLiteDataService.h"
#include "TestSupport/TemporaryFolder.h"

namespace {

using namespace Definitions;

class ItemRow final : public DefinitionBase {
public:
    QUARROWE_TYPE_NAME(ItemRow, "Tests.ItemRow");
    static constexpr std::string_view TableName = "item";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &ItemRow::Id), MapColumn("name", &ItemRow::Name),
                          MapColumn("weight", &ItemRow::Weight)};
    }
    std::int32_t Id = 0;
    std::string Name;
    // The initialiser is what a test sees when the column is NULL or not selected, so the sack row
    // and a query without weight both read 0.
    float Weight = 0;
};

// Its primary key is text, so a lookup has to pass a string, quotes and all, to the database.
class TextKeyRow final : public DefinitionBase {
public:
    QUARROWE_TYPE_NAME(TextKeyRow, "Tests.TextKeyRow");
    static constexpr std::string_view TableName = "tag";
    static constexpr auto Columns() { return std::tuple{PrimaryKeyColumn("code", &TextKeyRow::Code)}; }
    std::string Code;
};

class SQLiteDataServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The connection is local to SetUp, so it is closed before a test opens the file through
        // the service.
        SQLite::Database db(Path(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("pragma user_version = 7");
        db.exec("CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT, weight REAL)");
        // The ids go in as 3, 1, 2 so that a test can tell key order from insertion order, and one
        // weight is NULL for the default case.
        db.exec("INSERT INTO item VALUES (3, 'crate', 1.5), (1, 'barrel', 2.25), (2, 'sack', NULL)");
        db.exec("CREATE TABLE tag (code TEXT PRIMARY KEY)");
        // The doubled quote is SQL's escape, so the stored key holds a single one: b'; DROP TABLE
        // item; --
        db.exec("INSERT INTO tag VALUES ('a'), ('b''; DROP TABLE item; --')");
    }
    std::string Path() const { return (_folder.Path() / "aux.sqlite").string(); }

    TestSupport::TemporaryFolder _folder;
};

TEST_F(SQLiteDataServiceTest, ReadsTheUserVersion) {
    SQLiteDataService service(Path());
    EXPECT_EQ(service.GetUserVersion(), 7);
}

TEST_F(SQLiteDataServiceTest, FindsAndGetsRowsByPrimaryKey) {
    SQLiteDataService service(Path());
    const auto barrel = service.Find<ItemRow>(1);
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(barrel->Name, "barrel");
    // 2.25 has an exact binary form, so comparing floats for equality is reliable here.
    EXPECT_EQ(barrel->Weight, 2.25F);
    EXPECT_EQ(service.Get<ItemRow>(2)->Weight, 0.0F); // NULL reads as the default
    EXPECT_EQ(service.Find<ItemRow>(99), nullptr);
    // The same absent key gives null from Find and an exception from Get.
    EXPECT_THROW(service.Get<ItemRow>(99), System::InvalidOperationException);
}

TEST_F(SQLiteDataServiceTest, ATextKeyIsBoundNotSpliced) {
    SQLiteDataService service(Path());
    const std::string hostile = "b'; DROP TABLE item; --";
    const auto row = service.Find<TextKeyRow>(hostile);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Code, hostile);
    // Spliced into the statement, this text would make the condition true for every row and return
    // one; bound as a value, it matches no code.
    EXPECT_EQ(service.Find<TextKeyRow>("a' OR '1'='1"), nullptr);
    EXPECT_EQ(service.GetTable<ItemRow>().size(), 3u);
}

TEST_F(SQLiteDataServiceTest, GetTableReadsEveryRowInTheDatabasesOrder) {
    SQLiteDataService service(Path());
    std::vector<std::int32_t> ids;
    for (const auto& row : service.GetTable<ItemRow>()) ids.push_back(row->Id);
    // An INTEGER PRIMARY KEY is the table's rowid, and a plain scan walks in rowid order, whatever
    // the order of insertion.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(SQLiteDataServiceTest, QueryBindsItsArgumentsAndMapsColumnsByName) {
    SQLiteDataService service(Path());
    // Columns in another order, one left out, one extra: members follow the names.
    const auto rows = service.Query<ItemRow>(
        "SELECT name, 42 AS other, id FROM item WHERE weight > ? AND name <> ? "
        "ORDER BY id DESC",
        1.0, std::string("nothing"));
    // Weights 1.5 and 2.25 pass the filter; the sack's NULL > 1.0 is not true, so its row drops
    // out. Descending ids then give 3 before 1.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Id, 3);
    EXPECT_EQ(rows[0]->Name, "crate");
    // The crate weighs 1.5 in the table, but weight was not selected, so the member keeps its
    // default.
    EXPECT_EQ(rows[0]->Weight, 0.0F);
    EXPECT_EQ(rows[1]->Name, "barrel");

    // A null argument binds as SQL NULL, and name = NULL is never true, so no row comes back.
    EXPECT_TRUE(service.Query<ItemRow>("SELECT * FROM item WHERE name = ?", nullptr).empty());
    // The bool binds as the integer 1, which is the barrel's id.
    EXPECT_EQ(service.Query<ItemRow>("SELECT * FROM item WHERE id = ?", true).at(0)->Name, "barrel");
}

TEST_F(SQLiteDataServiceTest, AValueOfTheWrongKindIsAFormatError) {
    SQLiteDataService service(Path());
    EXPECT_THROW(service.Query<ItemRow>("SELECT 'heavy' AS weight"), System::FormatException);
}

TEST_F(SQLiteDataServiceTest, TheFileIsOpenedReadOnly) {
    SQLiteDataService service(Path());
    EXPECT_THROW(service.Query<ItemRow>("DELETE FROM item"), SQLite::Exception);
    EXPECT_EQ(service.GetTable<ItemRow>().size(), 3u);
}

TEST_F(SQLiteDataServiceTest, AMissingFileOrTableThrows) {
    // Opening must not create the file: the constructor itself throws.
    EXPECT_THROW(SQLiteDataService((_folder.Path() / "none.sqlite").string()), SQLite::Exception);
    SQLiteDataService service(Path());
    // Here the constructor succeeds and the absent table shows up when it is read.
    EXPECT_THROW(service.GetTable<MaterialDefinition>(), SQLite::Exception);
}

TEST_F(SQLiteDataServiceTest, DisposeClosesAndLaterUseThrows) {
    SQLiteDataService service(Path());
    service.Dispose();
    // A second Dispose has to be harmless.
    service.Dispose();
    EXPECT_TRUE(service.IsDisposed());
    EXPECT_THROW(service.GetUserVersion(), System::ObjectDisposedException);
    EXPECT_THROW(service.Find<ItemRow>(1), System::ObjectDisposedException);
}

#ifdef CORVALE_FIXTURE_DEFINITIONS
TEST(SQLiteDataServiceFixtureTest, ReadsTheDefinitionsFixtureWithItsRowClasses) {
    SQLiteDataService service(CORVALE_FIXTURE_DEFINITIONS);
    // A separate connection supplies the expected count, so the test does not depend on how many
    // materials the fixture holds.
    SQLite::Database db(CORVALE_FIXTURE_DEFINITIONS, SQLite::OPEN_READONLY);
    const auto count = db.execAndGet("SELECT count(*) FROM material").getInt();
    EXPECT_EQ(static_cast<int>(service.GetTable<MaterialDefinition>().size()), count);
    EXPECT_EQ(service.Get<MaterialDefinition>(std::string("gem"))->TagsRaw, "currency;premium");
}
#endif

} // namespace
