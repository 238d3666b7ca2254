/*
 * Turns one SQLite value into one typed row member, with the overload picked by the member's type.
 * Both integer widths and bool share one integer read, float goes through double, and the optional
 * date-time handles NULL itself before handing over to the plain one. The numeric and date-time
 * overloads check the stored type and end in one shared throw that names table and column, while
 * the two text overloads take whatever text SQLite gives for the value.
 */
#include "Scripts/Definitions/DefinitionColumns.h"

#include <sqlite3.h>

#include "Quarrowe.Common.Utils/FormatExtensions.h"
#include "System/Exception.h"

namespace Definitions::Detail {

namespace {

// Being noreturn lets ReadInteger end on this call with no return value after it.
[[noreturn]] void Fail(const SQLite::Column& value, std::string_view kind, std::string_view table,
                       std::string_view column) {
    throw System::FormatException("Column '" + std::string(column) + "' of table '" + std::string(table) + "' holds '" +
                                  value.getString() + "', not " + std::string(kind) + ".");
}

// One type test per value: each test is a call into SQLite.
std::int64_t ReadInteger(const SQLite::Column& value, std::string_view table, std::string_view column) {
    // SQLite types belong to values, not columns, so an integer column can still hold text.
    // Without the test, getInt64 would quietly turn 'abc' into 0.
    const int type = value.getType();
    if (type == SQLITE_NULL) return 0;
    if (type == SQLITE_INTEGER) return value.getInt64();
    Fail(value, "a whole number", table, column);
}

} // namespace

void ReadValue(const SQLite::Column& value, std::string& member, std::string_view, std::string_view) {
    // NULL reads as an empty text here; the text comes before its length, as SQLite asks.
    const char* text = value.getText();
    // The explicit length keeps a text with a zero byte inside it whole.
    member.assign(text, static_cast<std::size_t>(value.getBytes()));
}

void ReadValue(const SQLite::Column& value, std::optional<std::string>& member, std::string_view, std::string_view) {
    if (value.isNull()) {
        member.reset();
    } else {
        member = value.getString();
    }
}

void ReadValue(const SQLite::Column& value, std::int32_t& member, std::string_view table, std::string_view column) {
    const std::int64_t wide = ReadInteger(value, table, column);
    // The check must come before the cast: 3000000000 fits in 64 bits but would narrow to
    // -1294967296.
    if (wide < INT32_MIN || wide > INT32_MAX) Fail(value, "a 32-bit whole number", table, column);
    member = static_cast<std::int32_t>(wide);
}

void ReadValue(const SQLite::Column& value, std::int64_t& member, std::string_view table, std::string_view column) {
    member = ReadInteger(value, table, column);
}

void ReadValue(const SQLite::Column& value, bool& member, std::string_view table, std::string_view column) {
    member = ReadInteger(value, table, column) != 0;
}

void ReadValue(const SQLite::Column& value, double& member, std::string_view table, std::string_view column) {
    const int type = value.getType();
    if (type == SQLITE_NULL) {
        member = 0;
    } else if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        // A whole number such as 5 may be stored as an integer in a column of fractions, so both
        // types are accepted.
        member = value.getDouble();
    } else {
        Fail(value, "a number", table, column);
    }
}

void ReadValue(const SQLite::Column& value, float& member, std::string_view table, std::string_view column) {
    double wide = 0;
    ReadValue(value, wide, table, column);
    member = static_cast<float>(wide);
}

void ReadValue(const SQLite::Column& value, System::Decimal& member, std::string_view table, std::string_view column) {
    const int type = value.getType();
    if (type == SQLITE_NULL) {
        member = System::Decimal();
    } else if (type == SQLITE_INTEGER) {
        // Integers skip the text round trip; the remaining types are parsed from their text.
        member = System::Decimal(static_cast<long long>(value.getInt64()));
    } else if (!System::Decimal::TryParse(value.getString(), member)) {
        Fail(value, "a decimal number", table, column);
    }
}

void ReadValue(const SQLite::Column& value, System::DateTime& member, std::string_view table, std::string_view column) {
    const int type = value.getType();
    if (type == SQLITE_NULL) {
        member = System::DateTime::MinValue;
        return;
    }
    // The type is tested first, so a number is refused before the parser sees its text.
    if (type != SQLITE_TEXT ||
        !Quarrowe::Common::Utils::FormatExtensions::TryParseDateTime(value.getString(), member)) {
        Fail(value, "a date-time", table, column);
    }
}

void ReadValue(const SQLite::Column& value, std::optional<System::DateTime>& member, std::string_view table,
               std::string_view column) {
    if (value.isNull()) {
        member.reset();
        return;
    }
    // Reading into a local leaves the member's old value in place when the read throws.
    System::DateTime read;
    ReadValue(value, read, table, column);
    member = read;
}

} // namespace Definitions::Detail
