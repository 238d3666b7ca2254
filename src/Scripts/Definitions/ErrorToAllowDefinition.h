#pragma once
// A row of the table "error_to_allow": an error text the text utilities let through.
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"

namespace Definitions {

class ErrorToAllowDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(ErrorToAllowDefinition, "Definitions.ErrorToAllowDefinition");
    static constexpr std::string_view TableName = "error_to_allow";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("error_description", &ErrorToAllowDefinition::ErrorDescription)};
    }

    std::string ErrorDescription;

    std::string Key() const override { return ErrorDescription; }
};

} // namespace Definitions
