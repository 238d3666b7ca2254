#pragma once
// A row of the table "status_code": the message shown for a status code.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"

namespace Definitions {

class StatusCodeDefinition final : public DefinitionBase, public ISingleKeyDefinition {
public:
    QUARROWE_TYPE_NAME(StatusCodeDefinition, "Definitions.StatusCodeDefinition");
    static constexpr std::string_view TableName = "status_code";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("code", &StatusCodeDefinition::Code),
                          MapColumn("name_loca_key", &StatusCodeDefinition::NameLocaKey)};
    }

    std::int32_t Code = 0;
    std::string NameLocaKey;

    std::int32_t Key() const override { return Code; }
};

} // namespace Definitions
