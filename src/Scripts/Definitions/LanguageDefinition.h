/*
 * Ties the two text columns of a language row to plain string fields, so a loaded row needs no
 * parsing or cached ids.
 */
#pragma once
// A row of the table "language": a language the settings can switch to.
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"

namespace Definitions {

class LanguageDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(LanguageDefinition, "Definitions.LanguageDefinition");
    static constexpr std::string_view TableName = "language";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("lang_code", &LanguageDefinition::LangCode),
                          MapColumn("name_loca_key", &LanguageDefinition::NameLocaKey)};
    }

    std::string LangCode;
    std::string NameLocaKey;

    // Returns the same field that Columns() marks as primary key; change both together, or the row
    // would report a key other than its lang_code.
    std::string Key() const override { return LangCode; }
};

} // namespace Definitions
