#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "System/Exception.h"
#include "System/NumberFormat.h"

namespace Definitions {

// "Definition '{0}' with key={1} not found!" with the row class's full name and the key.
class DefinitionNotFoundException : public System::Exception {
public:
    DefinitionNotFoundException(std::string_view rowTypeName, std::int32_t key)
        : DefinitionNotFoundException(rowTypeName, System::ToString(key)) {}
    DefinitionNotFoundException(std::string_view rowTypeName, std::string_view key)
        : System::Exception("Definition '" + std::string(rowTypeName) + "' with key=" + std::string(key) +
                            " not found!") {}
    const char* TypeName() const noexcept override { return "Definitions.DefinitionNotFoundException"; }
};

} // namespace Definitions
