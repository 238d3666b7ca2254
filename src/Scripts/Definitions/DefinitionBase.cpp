/*
 * Holds the process-wide database and JSON parser pointers that Inject sets and the static getters
 * return.
 */
#include "Scripts/Definitions/DefinitionBase.h"

namespace Definitions {

namespace {
SQLiteDefinitions* g_definitions = nullptr;
const Quarrowe::Common::Backend::IJsonParser* g_parser = nullptr;
} // namespace

SQLiteDefinitions* DefinitionBase::Definitions() noexcept { return g_definitions; }

const Quarrowe::Common::Backend::IJsonParser* DefinitionBase::Parser() noexcept { return g_parser; }

// Overwrites both pointers without taking ownership; to clear only the database, pass null with
// the current parser.
void DefinitionBase::Inject(SQLiteDefinitions* provider,
                            const Quarrowe::Common::Backend::IJsonParser* parser) noexcept {
    g_definitions = provider;
    g_parser = parser;
}

} // namespace Definitions
