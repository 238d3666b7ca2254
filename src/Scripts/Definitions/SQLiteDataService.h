#pragma once
// A small read-only reader of any SQLite file over the row classes' column bindings, uncached.
// The game's own definitions go through GameDefinitions; this serves databases shipped with the
// application.
//
// Rows are filled by column name: a mapped member whose column the result lacks keeps its default,
// a result column no member maps is ignored. Every value reaches SQL as a bound parameter, and
// the SQL text of Query must be a constant of the caller's code (a runtime text does not compile).
// Database errors throw SQLite::Exception; any use after Dispose throws ObjectDisposedException.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "Scripts/Definitions/DefinitionColumns.h"
#include "System/Exception.h"

namespace Definitions {

// SQL text fixed at compile time.
class ConstantSql {
public:
    consteval ConstantSql(const char* text) : _text(text) {}
    const char* Text() const noexcept { return _text; }

private:
    const char* _text;
};

class SQLiteDataService {
public:
    // One bound value: NULL, a whole number, a real or a text.
    using Argument = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

    // Opens the file read-only; SQLite::Exception when it cannot be opened.
    explicit SQLiteDataService(const std::string& databasePath);
    SQLiteDataService(const SQLiteDataService&) = delete;
    SQLiteDataService& operator=(const SQLiteDataService&) = delete;

    // "pragma user_version".
    std::int32_t GetUserVersion();

    // The row whose primary key equals the value, or null. T must have exactly one primary-key
    // column.
    template <DefinitionTable T, class Key>
    std::shared_ptr<T> Find(const Key& primaryKeyValue) {
        auto rows = Read<T>(PrimaryKeySql<T>(), {ToArgument(primaryKeyValue)});
        return rows.empty() ? nullptr : rows.front();
    }
    // As Find, but InvalidOperationException when no row has the key.
    template <DefinitionTable T, class Key>
    std::shared_ptr<T> Get(const Key& primaryKeyValue) {
        auto row = Find<T>(primaryKeyValue);
        if (!row) ThrowNotFound(T::TableName, ToArgument(primaryKeyValue));
        return row;
    }
    // Every row of the table, in the order the database returns them.
    template <DefinitionTable T>
    std::vector<std::shared_ptr<T>> GetTable() {
        return Read<T>(Detail::SelectSql<T>(), {});
    }
    // The rows of a query of the caller's, its "?" parameters bound to args in order.
    template <DefinitionTable T, class... Args>
    std::vector<std::shared_ptr<T>> Query(ConstantSql query, const Args&... args) {
        return Read<T>(query.Text(), {ToArgument(args)...});
    }

    // Closes the connection; a second call does nothing.
    void Dispose();
    bool IsDisposed() const noexcept { return _connection == nullptr; }

    template <class Value>
    static Argument ToArgument(const Value& value) {
        using V = std::decay_t<Value>;
        if constexpr (std::is_same_v<V, std::nullptr_t>) {
            return nullptr;
        } else if constexpr (std::is_same_v<V, bool>) {
            return std::int64_t{value ? 1 : 0};
        } else if constexpr (std::is_integral_v<V>) {
            static_assert(sizeof(V) < sizeof(std::int64_t) || std::is_signed_v<V>,
                          "a 64-bit unsigned value does not fit SQLite's integers");
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_floating_point_v<V>) {
            return static_cast<double>(value);
        } else {
            return std::string(std::string_view(value));
        }
    }

private:
    template <DefinitionTable T>
    static constexpr std::size_t PrimaryKeyCount() {
        return std::apply([](const auto&... column) { return (std::size_t{column.PrimaryKey ? 1U : 0U} + ... + 0U); },
                          T::Columns());
    }

    template <DefinitionTable T>
    static std::string PrimaryKeySql() {
        static_assert(PrimaryKeyCount<T>() == 1, "a lookup by primary key needs exactly one primary-key column");
        std::string_view key;
        std::apply([&](const auto&... column) { ((column.PrimaryKey ? (key = column.Name, 0) : 0), ...); },
                   T::Columns());
        return Detail::SelectSql<T>() + " WHERE \"" + std::string(key) + "\" = ? LIMIT 1";
    }

    template <DefinitionTable T>
    std::vector<std::shared_ptr<T>> Read(const std::string& sql, const std::vector<Argument>& arguments) {
        SQLite::Statement statement(Connection(), sql);
        Bind(statement, arguments);
        constexpr std::size_t mapped = std::tuple_size_v<decltype(T::Columns())>;
        // Result column of each mapped member, -1 when the result lacks it.
        std::array<int, mapped> indices{};
        std::size_t member = 0;
        std::apply([&](const auto&... column) { ((indices[member++] = ResultIndex(statement, column.Name)), ...); },
                   T::Columns());

        std::vector<std::shared_ptr<T>> rows;
        while (statement.executeStep()) {
            auto row = std::make_shared<T>();
            member = 0;
            std::apply(
                [&](const auto&... column) {
                    (
                        [&] {
                            const int index = indices[member++];
                            if (index >= 0) {
                                Detail::ReadValue(statement.getColumn(index), (*row).*(column.Field), T::TableName,
                                                  column.Name);
                            }
                        }(),
                        ...);
                },
                T::Columns());
            rows.push_back(std::move(row));
        }
        return rows;
    }

    SQLite::Database& Connection();
    static void Bind(SQLite::Statement& statement, const std::vector<Argument>& arguments);
    static int ResultIndex(const SQLite::Statement& statement, std::string_view column);
    [[noreturn]] static void ThrowNotFound(std::string_view table, const Argument& key);

    std::unique_ptr<SQLite::Database> _connection;
};

} // namespace Definitions
