#pragma once
// Typed, cached reads of a read-only SQLite definitions database.
//
// - Get<T>() is the whole table, read once and kept in the process-wide DefinitionCache<T>; the same
//   list object is returned until a dispose empties it. An empty table is read again on each call.
//   A failed read (a missing table, a value of the wrong kind) is logged with tag "SQLite" and gives
//   no result, nothing kept: the caller tells it from an empty table (DefinitionRows).
// - Get/Find/Has by key build one key dictionary per row class on first use, from a read of their
//   own; a failed read or two rows with one key throw from that call.
// - Find/Get with a Where run one query with bound values each time (the statement is prepared
//   once and reused); a failure is logged with tag "SQLite" and gives none.
// Main thread only; nothing here is locked.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionCache.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Definitions/DefinitionQuery.h"
#include "Scripts/Definitions/IDefinitions.h"

namespace Definitions {

class SQLiteDefinitions : public IDefinitions {
public:
    ~SQLiteDefinitions() override;
    SQLiteDefinitions(const SQLiteDefinitions&) = delete;
    SQLiteDefinitions& operator=(const SQLiteDefinitions&) = delete;

    const std::string& Version() const override { return _version; }
    // Closes the connection, drops the key dictionaries and empties every whole-table list read
    // since this database was opened. A second call does nothing.
    void Dispose() override;
    bool IsDisposed() const noexcept { return _connection == nullptr; }

    template <DefinitionTable T>
    DefinitionRows<T> Get();

    // DefinitionNotFoundException when no row has the key.
    template <DefinitionTable T>
    requires std::derived_from<T, ISingleKeyDefinition> std::shared_ptr<const T> Get(std::int32_t definitionId) {
        auto row = Find<T>(definitionId);
        if (!row) throw DefinitionNotFoundException(T::QuarroweFullTypeName, definitionId);
        return row;
    }
    template <DefinitionTable T>
    requires std::derived_from<T, IStringKeyDefinition> std::shared_ptr<const T> Get(std::string_view definitionId) {
        auto row = Find<T>(definitionId);
        if (!row) throw DefinitionNotFoundException(T::QuarroweFullTypeName, definitionId);
        return row;
    }

    // Null when no row has the key.
    template <DefinitionTable T>
    requires std::derived_from<T, ISingleKeyDefinition> std::shared_ptr<const T> Find(std::int32_t definitionId) {
        const auto& rows = KeyDictionary<T, std::int32_t>(_intKeyCache);
        const auto found = rows.find(definitionId);
        return found == rows.end() ? nullptr : found->second;
    }
    template <DefinitionTable T>
    requires std::derived_from<T, IStringKeyDefinition> std::shared_ptr<const T> Find(std::string_view definitionId) {
        const auto& rows = KeyDictionary<T, std::string>(_textKeyCache);
        const auto found = rows.find(std::string(definitionId));
        return found == rows.end() ? nullptr : found->second;
    }

    template <DefinitionTable T>
    requires std::derived_from<T, ISingleKeyDefinition>
    bool Has(std::int32_t definitionId) { return Find<T>(definitionId) != nullptr; }
    template <DefinitionTable T>
    requires std::derived_from<T, IStringKeyDefinition>
    bool Has(std::string_view definitionId) { return Find<T>(definitionId) != nullptr; }

    // The first matching row, or null (also after a logged failure).
    template <DefinitionTable T>
    std::shared_ptr<const T> Find(const Where<T>& predicate);
    // A new list of the matching rows; none after a logged failure.
    template <DefinitionTable T>
    std::optional<DefinitionList<T>> Get(const Where<T>& predicate);

protected:
    // Opens the file read-only (and nothing else) and becomes DefinitionBase::Definitions.
    SQLiteDefinitions(std::string version, const std::string& databasePath);

private:
    template <DefinitionTable T>
    static constexpr std::size_t ColumnCount = std::tuple_size_v<decltype(T::Columns())>;

    // One column object per mapped member, made once per read: a column reads the statement's
    // current row each time it is asked.
    template <std::size_t... I>
    static std::array<SQLite::Column, sizeof...(I)> ResultColumns(SQLite::Statement& statement,
                                                                  std::index_sequence<I...>) {
        return {statement.getColumn(static_cast<int>(I))...};
    }

    template <DefinitionTable T>
    static std::shared_ptr<T> ReadRow(const std::array<SQLite::Column, ColumnCount<T>>& columns) {
        auto row = std::make_shared<T>();
        std::size_t index = 0;
        std::apply(
            [&](const auto&... column) {
                ((Detail::ReadValue(columns[index], (*row).*(column.Field), T::TableName, column.Name), ++index), ...);
            },
            T::Columns());
        return row;
    }

    // Every row of the table, in the order the database returns them; throws on failure.
    template <DefinitionTable T>
    std::shared_ptr<DefinitionList<T>> ReadTable(const std::string& sql, const std::vector<SqlValue>* values,
                                                 bool firstOnly) {
        SQLite::Statement& statement = Prepare(sql);
        StatementReset reset{statement};
        if (values) BindAll(statement, *values);
        auto rows = std::make_shared<DefinitionList<T>>();
        if (!statement.executeStep()) return rows;
        const auto columns = ResultColumns(statement, std::make_index_sequence<ColumnCount<T>>{});
        do {
            rows->push_back(ReadRow<T>(columns));
            if (firstOnly) break;
        } while (statement.executeStep());
        return rows;
    }

    template <DefinitionTable T, class Key>
    const std::unordered_map<Key, std::shared_ptr<const T>>& KeyDictionary(
        std::unordered_map<std::type_index, std::shared_ptr<void>>& cache) {
        using Dictionary = std::unordered_map<Key, std::shared_ptr<const T>>;
        const auto found = cache.find(typeid(T));
        if (found != cache.end()) return *static_cast<const Dictionary*>(found->second.get());

        auto dictionary = std::make_shared<Dictionary>();
        const auto rows = ReadTable<T>(Detail::SelectSql<T>(), nullptr, false);
        for (const auto& row : *rows) {
            Key key = row->Key();
            if (dictionary->contains(key)) ThrowDuplicateKey(KeyText(key));
            dictionary->emplace(std::move(key), row);
        }
        const auto* result = dictionary.get();
        cache.emplace(typeid(T), std::move(dictionary));
        return *result;
    }

    struct StatementReset {
        SQLite::Statement& Statement;
        ~StatementReset();
    };

    SQLite::Statement& Prepare(const std::string& sql);
    static void BindAll(SQLite::Statement& statement, const std::vector<SqlValue>& values);
    static std::vector<SqlValue> ValuesOf(const auto& predicate) {
        std::vector<SqlValue> values;
        for (const auto& term : predicate.Terms()) values.push_back(term.Value);
        return values;
    }
    static void LogError(const std::exception& error);
    [[noreturn]] static void ThrowDuplicateKey(const std::string& key);
    static std::string KeyText(std::int32_t key);
    static const std::string& KeyText(const std::string& key) { return key; }

    std::string _version;
    std::unique_ptr<SQLite::Database> _connection;
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> _statements;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _intKeyCache;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _textKeyCache;
    DefinitionCacheCleaner _cacheCleaner;
};

template <DefinitionTable T>
DefinitionRows<T> SQLiteDefinitions::Get() {
    auto& cache = DefinitionCache<T>::Cache();
    if (cache && !cache->empty()) return DefinitionRows<T>(cache);
    try {
        auto rows = ReadTable<T>(Detail::SelectSql<T>(), nullptr, false);
        cache = rows;
        // An empty list has nothing to clear; not registering it keeps repeated reads of an empty
        // table from growing the cleaner.
        if (!rows->empty()) {
            _cacheCleaner.AddClearCallback([list = std::weak_ptr<DefinitionList<T>>(rows)] {
                if (auto held = list.lock()) held->clear();
            });
        }
        return DefinitionRows<T>(rows);
    } catch (const std::exception& error) {
        LogError(error);
        return nullptr;
    }
}

template <DefinitionTable T>
std::shared_ptr<const T> SQLiteDefinitions::Find(const Where<T>& predicate) {
    try {
        const auto values = ValuesOf(predicate);
        auto rows = ReadTable<T>(Detail::SelectSql<T>() + predicate.Sql() + " LIMIT 1", &values, true);
        return rows->empty() ? nullptr : rows->front();
    } catch (const std::exception& error) {
        LogError(error);
        return nullptr;
    }
}

template <DefinitionTable T>
std::optional<DefinitionList<T>> SQLiteDefinitions::Get(const Where<T>& predicate) {
    try {
        const auto values = ValuesOf(predicate);
        return *ReadTable<T>(Detail::SelectSql<T>() + predicate.Sql(), &values, false);
    } catch (const std::exception& error) {
        LogError(error);
        return std::nullopt;
    }
}

} // namespace Definitions
