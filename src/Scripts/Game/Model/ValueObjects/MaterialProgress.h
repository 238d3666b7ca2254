#pragma once
#include <cstdint>
#include <string>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/String.h"

namespace Game::Model::ValueObjects {

// How much of a material a job has gathered towards its total.
struct MaterialProgress {
    Identifiers::MaterialId DefinitionId;
    std::int32_t TotalAmount = 0;
    std::int32_t CurrentAmount = 0;

    MaterialProgress() = default;
    MaterialProgress(Identifiers::MaterialId definitionId, std::int32_t currentAmount, std::int32_t totalAmount)
        : DefinitionId(std::move(definitionId)), TotalAmount(totalAmount), CurrentAmount(currentAmount) {}

    // The id's text is not empty (an absent id counts as empty).
    bool IsValid() const noexcept { return DefinitionId.HasValue() && !DefinitionId.Id().empty(); }
    std::string ToString() const {
        return System::String::Format("{0}x/{1}x Material/{2}", CurrentAmount, TotalAmount,
                                      DefinitionId ? DefinitionId.Id() : std::string());
    }
    friend bool operator==(const MaterialProgress&, const MaterialProgress&) = default;
};

QUARROWE_BACKEND_JSON_DECLARE(MaterialProgress);

} // namespace Game::Model::ValueObjects
