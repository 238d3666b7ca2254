#pragma once
// The column bindings of row classes and how one database value becomes a member. Table and
// column names are the row classes' own constants; values from outside never reach SQL text.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include <SQLiteCpp/Column.h>

#include "Quarrowe.Common.Utils/TypeName.h"
#include "System/DateTime.h"
#include "System/Decimal.h"

namespace Definitions {

template <class Row, class Member>
struct Column {
    using RowType = Row;
    using MemberType = Member;
    std::string_view Name;
    Member Row::*Field;
    bool PrimaryKey = false;
};

template <class Row, class Member>
constexpr Column<Row, Member> MapColumn(std::string_view name, Member Row::*field) {
    return {name, field, false};
}
template <class Row, class Member>
constexpr Column<Row, Member> PrimaryKeyColumn(std::string_view name, Member Row::*field) {
    return {name, field, true};
}

template <class T>
concept DefinitionTable = std::is_default_constructible_v<T> && Quarrowe::Common::Utils::NamedType<T> && requires {
    { T::TableName } -> std::convertible_to<std::string_view>;
    T::Columns();
};

namespace Detail {

// Each throws System::FormatException naming the table and column for a value of the wrong kind.
void ReadValue(const SQLite::Column& value, std::string& member, std::string_view table, std::string_view column);
// NULL stays apart from an empty text.
void ReadValue(const SQLite::Column& value, std::optional<std::string>& member, std::string_view table,
               std::string_view column);
void ReadValue(const SQLite::Column& value, std::int32_t& member, std::string_view table, std::string_view column);
void ReadValue(const SQLite::Column& value, std::int64_t& member, std::string_view table, std::string_view column);
void ReadValue(const SQLite::Column& value, bool& member, std::string_view table, std::string_view column);
void ReadValue(const SQLite::Column& value, float& member, std::string_view table, std::string_view column);
void ReadValue(const SQLite::Column& value, double& member, std::string_view table, std::string_view column);
void ReadValue(const SQLite::Column& value, System::DateTime& member, std::string_view table, std::string_view column);
// A REAL is read through SQLite's text of it (15 significant digits), so 0.07 is exactly 0.07.
void ReadValue(const SQLite::Column& value, System::Decimal& member, std::string_view table, std::string_view column);
void ReadValue(const SQLite::Column& value, std::optional<System::DateTime>& member, std::string_view table,
               std::string_view column);

// `SELECT "a","b" FROM "table"`.
template <DefinitionTable T>
std::string SelectSql() {
    std::string sql = "SELECT ";
    bool first = true;
    std::apply(
        [&](const auto&... column) {
            ((sql += (first ? "\"" : ",\""), sql += column.Name, sql += '"', first = false), ...);
        },
        T::Columns());
    sql += " FROM \"";
    sql += T::TableName;
    sql += '"';
    return sql;
}

// The column name of a mapped member; empty when the member is not mapped.
template <DefinitionTable T, class Member>
std::string_view ColumnNameOf(Member T::*field) {
    std::string_view name;
    std::apply(
        [&](const auto&... column) {
            (
                [&] {
                    if constexpr (std::is_same_v<typename std::decay_t<decltype(column)>::MemberType, Member>) {
                        if (name.empty() && column.Field == field) name = column.Name;
                    }
                }(),
                ...);
        },
        T::Columns());
    return name;
}

} // namespace Detail

} // namespace Definitions
