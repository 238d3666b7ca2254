#include "Scripts/Definitions/SQLiteDefinitions.h"

#include "Quarrowe.Common.Backend/Json/JsonParserPolymorph.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/Exception.h"
#include "System/NumberFormat.h"

namespace Definitions {

namespace {

// Made once, before the first database is opened, and kept for the process.
const Quarrowe::Common::Backend::IJsonParser& JsonParser() {
    static const Quarrowe::Common::Backend::JsonParserPolymorph parser;
    return parser;
}

} // namespace

SQLiteDefinitions::SQLiteDefinitions(std::string version, const std::string& databasePath)
    : _version(std::move(version)) {
    const auto& parser = JsonParser();
    // No connection mutex: the database is used from the main thread only (see the header), and
    // the mutex costs a lock per column read.
    _connection = std::make_unique<SQLite::Database>(databasePath, SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX);
    DefinitionBase::Inject(this, &parser);
}

SQLiteDefinitions::~SQLiteDefinitions() {
    // A database that goes without Dispose leaves nothing behind either: the whole-table lists it
    // filled are process-wide, and the next database would otherwise be handed this one's rows.
    // Dispose also drops the statements before their connection and the process-wide pointer.
    SQLiteDefinitions::Dispose();
    if (DefinitionBase::Definitions() == this) DefinitionBase::Inject(nullptr, DefinitionBase::Parser());
}

void SQLiteDefinitions::Dispose() {
    if (_connection == nullptr) return;
    _statements.clear();
    _connection.reset();
    _intKeyCache.clear();
    _textKeyCache.clear();
    _cacheCleaner.Clear();
    if (DefinitionBase::Definitions() == this) DefinitionBase::Inject(nullptr, DefinitionBase::Parser());
}

SQLiteDefinitions::StatementReset::~StatementReset() {
    try {
        Statement.reset();
        Statement.clearBindings();
    } catch (...) {
        // A statement that fails to reset is prepared anew next time.
    }
}

SQLite::Statement& SQLiteDefinitions::Prepare(const std::string& sql) {
    if (_connection == nullptr) throw System::ObjectDisposedException("Cannot access a disposed definitions database.");
    auto found = _statements.find(sql);
    if (found == _statements.end()) {
        found = _statements.emplace(sql, std::make_unique<SQLite::Statement>(*_connection, sql)).first;
    }
    return *found->second;
}

void SQLiteDefinitions::BindAll(SQLite::Statement& statement, const std::vector<SqlValue>& values) {
    int index = 1;
    for (const SqlValue& value : values) {
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>) {
                    statement.bind(index, v);
                } else {
                    statement.bind(index, v);
                }
            },
            value);
        ++index;
    }
}

void SQLiteDefinitions::LogError(const std::exception& error) { Log::Error(std::string(error.what()), "SQLite"); }

void SQLiteDefinitions::ThrowDuplicateKey(const std::string& key) {
    throw System::ArgumentException("An item with the same key has already been added. Key: " + key);
}

std::string SQLiteDefinitions::KeyText(std::int32_t key) { return System::ToString(key); }

} // namespace Definitions
