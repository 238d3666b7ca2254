#pragma once
// A recipe price entry that names a material by id or by tag.
#include <cstdint>
#include <string>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"

namespace Game::Model::ValueObjects {

struct SegmentedMaterial {
    // "id" or "tag".
    std::string Type;
    std::int32_t Amount = 0;
    // A material id for "id", a material tag for "tag".
    std::string Value;
};

struct SegmentedMaterialVO {
    std::vector<SegmentedMaterial> Items;
};

QUARROWE_BACKEND_JSON_DECLARE(SegmentedMaterial);
QUARROWE_BACKEND_JSON_DECLARE(SegmentedMaterialVO);

} // namespace Game::Model::ValueObjects
