#pragma once
// A row of the table "profanity_blacklist": a word refused in names the player enters.
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"

namespace Definitions {

class ProfanityDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(ProfanityDefinition, "Definitions.ProfanityDefinition");
    static constexpr std::string_view TableName = "profanity_blacklist";
    static constexpr auto Columns() { return std::tuple{PrimaryKeyColumn("word", &ProfanityDefinition::Word)}; }

    std::string Word;

    std::string Key() const override { return Word; }
};

} // namespace Definitions
