#pragma once
// One entry of the warehouse's stock.
#include <cstdint>
#include <memory>
#include <string>

#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model {

class MaterialData {
public:
    Identifiers::MaterialId MaterialId;
    std::shared_ptr<const Definitions::MaterialDefinition> Definition;
    std::int32_t Amount = 0;

    MaterialData() = default;
    // The id comes from the definition, which must be present.
    MaterialData(std::shared_ptr<const Definitions::MaterialDefinition> definition, std::int32_t amount);

    // 0 for the same object, 1 against none; else the larger amount first, then by id.
    int CompareTo(const MaterialData* other) const;
    // "{0}x Material/{1}".
    std::string ToString() const;
};

} // namespace Game::Model
