// The definitions database against SQLite's own reading of the same data, in the same run:
// - the first whole-table read of a 10,000-row table (open, typed read of every row, dispose)
//   against sqlite3's "SELECT *" stepping and copying every column into a reserved vector;
// - a keyed Get once the key dictionary exists;
// - GetSetting (one bound query on a reused statement) against the bare prepared statement.
#include <filesystem>
#include <string>
#include <tuple>

#include <SQLiteCpp/Database.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "AllocationCounter.h"
#include <unistd.h>

#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"

namespace {

// Sets the rows inserted, the space reserved by the sqlite3 reading, the items reported and the
// range of keys in the keyed read, so these stay in step.
constexpr int RowCount = 10000;

class BenchRow final : public Definitions::DefinitionBase, public Definitions::IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(BenchRow, "Bench.BenchRow");
    static constexpr std::string_view TableName = "bench_row";
    // Ties each column name to a member. The names must match those in the CREATE TABLE statement
    // of DatabasePath.
    static constexpr auto Columns() {
        return std::tuple{
            Definitions::PrimaryKeyColumn("id", &BenchRow::Id), Definitions::MapColumn("count", &BenchRow::Count),
            Definitions::MapColumn("ratio", &BenchRow::Ratio), Definitions::MapColumn("tags", &BenchRow::TagsRaw),
            Definitions::MapColumn("reward", &BenchRow::RewardJson)};
    }
    std::string Id;
    std::int32_t Count = 0;
    float Ratio = 0;
    std::string TagsRaw;
    std::string RewardJson;
    std::string Key() const override { return Id; }
};

// The same five fields as BenchRow without its base classes, so the sqlite3 reading can fill it
// with a braced list.
struct PlainRow {
    std::string Id;
    std::int32_t Count = 0;
    float Ratio = 0;
    std::string TagsRaw;
    std::string RewardJson;
};

// Creates and fills the database on the first call; later calls return the same path. The process
// id in the folder name keeps benchmark programs running side by side from sharing a file.
const std::string& DatabasePath() {
    static const std::string path = [] {
        const auto folder =
            std::filesystem::temp_directory_path() / ("definitions-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const std::string file = (folder / "data.sqlite").string();
        SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(
            "CREATE TABLE bench_row (id TEXT PRIMARY KEY, count INTEGER, ratio REAL, tags TEXT, reward TEXT);"
            "CREATE TABLE game_settings (module TEXT, name TEXT, value TEXT, PRIMARY KEY (module, name));");
        SQLite::Statement insert(db, "INSERT INTO bench_row VALUES (?, ?, ?, ?, ?)");
        // One transaction for all the inserts. Without it SQLite would commit every row on its
        // own, which is far slower.
        db.exec("BEGIN");
        for (int i = 0; i < RowCount; ++i) {
            insert.bind(1, "id_" + std::to_string(i));
            insert.bind(2, i);
            insert.bind(3, i * 0.25);
            insert.bind(4, "raw;energy;tag" + std::to_string(i % 7));
            // Row 3 gets {"Items":[{"Id":1,"Value":"money","Amount":3}]}.
            insert.bind(5, R"({"Items":[{"Id":1,"Value":"money","Amount":)" + std::to_string(i) + "}]}");
            insert.exec();
            // A statement that has run must be reset before new values can be bound to it.
            insert.reset();
        }
        SQLite::Statement setting(db, "INSERT INTO game_settings VALUES (?, ?, ?)");
        for (int i = 0; i < 200; ++i) {
            // 200 keys over 20 modules, ten in each. i = 107 gives module_7 and key_107 with the
            // value "107", the pair both setting benchmarks look up, so their queries find a row.
            setting.bind(1, "module_" + std::to_string(i % 20));
            setting.bind(2, "key_" + std::to_string(i));
            setting.bind(3, std::to_string(i));
            setting.exec();
            setting.reset();
        }
        db.exec("COMMIT");
        return file;
    }();
    return path;
}

void BM_FirstWholeTableRead_GameDefinitions(benchmark::State& state) {
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        // A new object in every iteration, so each read is a first one and rows kept by an earlier
        // object cannot shorten it.
        Definitions::GameDefinitions definitions("1", DatabasePath());
        auto rows = definitions.Get<BenchRow>();
        benchmark::DoNotOptimize(rows->size());
        definitions.Dispose();
    }
    state.SetItemsProcessed(state.iterations() * RowCount);
}
BENCHMARK(BM_FirstWholeTableRead_GameDefinitions)->Unit(benchmark::kMillisecond);

void BM_FirstWholeTableRead_Sqlite3SelectAll(benchmark::State& state) {
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM bench_row", -1, &statement, nullptr);
        std::vector<PlainRow> rows;
        // The row count is known, so the vector does not grow and move its rows while they are
        // read.
        rows.reserve(RowCount);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // Copies the text, because SQLite's pointer holds only until the next step. The length
            // comes from sqlite3_column_bytes, asked after the text call, and a NULL column
            // becomes an empty string.
            auto text = [&](int i) {
                const auto* p = sqlite3_column_text(statement, i);
                return p ? std::string(reinterpret_cast<const char*>(p),
                                       static_cast<std::size_t>(sqlite3_column_bytes(statement, i)))
                         : std::string();
            };
            // The indexes follow the column order of CREATE TABLE, as the query is SELECT *: id,
            // count, ratio, tags, reward. A reordered table would need new indexes here.
            rows.push_back({text(0), sqlite3_column_int(statement, 1),
                            static_cast<float>(sqlite3_column_double(statement, 2)), text(3), text(4)});
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        benchmark::DoNotOptimize(rows.size());
    }
    state.SetItemsProcessed(state.iterations() * RowCount);
}
BENCHMARK(BM_FirstWholeTableRead_Sqlite3SelectAll)->Unit(benchmark::kMillisecond);

void BM_KeyedGetAfterCaching(benchmark::State& state) {
    Definitions::GameDefinitions definitions("1", DatabasePath());
    // Warms up before the timing and the allocation counter start, so building the key dictionary
    // is left out of the figures.
    definitions.Get<BenchRow>("id_0");
    int i = 0;
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        auto row = definitions.Get<BenchRow>("id_" + std::to_string(i));
        benchmark::DoNotOptimize(row.get());
        // 7919 shares no factor with 10,000, so the index visits every row once before it repeats:
        // 0, 7919, 5838, 3757 and so on. Neighbouring lookups thus hit rows far apart. Building
        // the key string is part of the measured time.
        i = (i + 7919) % RowCount;
    }
    definitions.Dispose();
}
BENCHMARK(BM_KeyedGetAfterCaching);

void BM_GetSetting_ReusedStatement(benchmark::State& state) {
    Definitions::GameDefinitions definitions("1", DatabasePath());
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        // The same pair every time, so only the first query can include preparing the statement.
        auto setting = Definitions::DefinitionExtensions::GetSetting(definitions, "module_7", "key_107");
        benchmark::DoNotOptimize(setting.get());
    }
    definitions.Dispose();
}
BENCHMARK(BM_GetSetting_ReusedStatement);

void BM_GetSetting_Sqlite3PreparedStatement(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    // Prepared once outside the loop; an iteration pays for binding, one step, the copy of the
    // value and the reset.
    sqlite3_prepare_v2(db, "SELECT module, name, value FROM game_settings WHERE module = ? AND name = ? LIMIT 1", -1,
                       &statement, nullptr);
    Bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        // SQLITE_STATIC tells SQLite not to copy the text. That holds here because string literals
        // live as long as the program.
        sqlite3_bind_text(statement, 1, "module_7", -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, "key_107", -1, SQLITE_STATIC);
        std::string value;
        if (sqlite3_step(statement) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
        benchmark::DoNotOptimize(value.data());
        // Makes the statement ready to run again. It must come after the value is copied, as the
        // column text does not outlive the reset. A reset keeps the bound values, so they are
        // cleared separately.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has an
    // unfinalized statement.
    sqlite3_finalize(statement);
    sqlite3_close(db);
}
BENCHMARK(BM_GetSetting_Sqlite3PreparedStatement);

} // namespace

BENCHMARK_MAIN();
