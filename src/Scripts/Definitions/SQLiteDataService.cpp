/*
 * Supplies the non-template parts of the reader: opening and closing the connection, binding
 * arguments, finding result columns and reporting a missing key. The header's Read fetches
 * Connection(), calls Bind, then asks ResultIndex once per mapped member before stepping through
 * the rows.
 */
#include "Scripts/Definitions/SQLiteDataService.h"

#include "System/NumberFormat.h"

namespace Definitions {

SQLiteDataService::SQLiteDataService(const std::string& databasePath)
    : _connection(std::make_unique<SQLite::Database>(databasePath, SQLite::OPEN_READONLY)) {}

std::int32_t SQLiteDataService::GetUserVersion() { return Connection().execAndGet("pragma user_version").getInt(); }

// Read's statements are locals and gone by now, so none outlives the connection.
void SQLiteDataService::Dispose() { _connection.reset(); }

SQLite::Database& SQLiteDataService::Connection() {
    if (_connection == nullptr) throw System::ObjectDisposedException("Cannot access a disposed database.");
    return *_connection;
}

void SQLiteDataService::Bind(SQLite::Statement& statement, const std::vector<Argument>& arguments) {
    // SQLite numbers parameters from 1, so the arguments 7 and "a" go to the first and second "?".
    int index = 1;
    for (const Argument& argument : arguments) {
        std::visit(
            [&](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::nullptr_t>) {
                    // With no value given, bind sets the parameter to NULL.
                    statement.bind(index);
                } else {
                    statement.bind(index, value);
                }
            },
            argument);
        ++index;
    }
}

int SQLiteDataService::ResultIndex(const SQLite::Statement& statement, std::string_view column) {
    for (int i = 0; i < statement.getColumnCount(); ++i) {
        // The match is exact and case-sensitive; among equal names the first column wins.
        if (column == statement.getColumnName(i)) return i;
    }
    return -1;
}

void SQLiteDataService::ThrowNotFound(std::string_view table, const Argument& key) {
    const std::string text = std::visit(
        [](const auto& value) -> std::string {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::nullptr_t>) {
                // Reached by Get with a null key, as "= NULL" matches no row in SQL.
                return "NULL";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return value;
            } else {
                return System::ToString(value);
            }
        },
        key);
    throw System::InvalidOperationException("No row of table '" + std::string(table) + "' has the primary key " + text +
                                            ".");
}

} // namespace Definitions
