#pragma once
#include <cstdint>
#include <string>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::ValueObjects {

// An amount of one material. The empty material has an absent id and amount 0.
struct Material {
    Identifiers::MaterialId DefinitionId;
    std::int32_t Amount = 0;

    Material() = default;
    Material(Identifiers::MaterialId definitionId, std::int32_t amount)
        : DefinitionId(std::move(definitionId)), Amount(amount) {}

    Material WithAmount(std::int32_t amount) const { return Material(DefinitionId, amount); }
    bool IsEmpty() const noexcept { return Amount == 0; }
    // The id is present and its text is not empty.
    bool IsValid() const noexcept { return DefinitionId.HasValue() && !DefinitionId.Id().empty(); }

    // Both throw InvalidOperationException for different ids; the sums and products wrap in
    // 32 bits.
    friend Material operator+(const Material& a, const Material& b);
    friend Material operator*(const Material& a, const Material& b);
    friend Material operator*(const Material& a, std::int32_t multiplier);

    friend bool operator==(const Material&, const Material&) = default;

    // "{0}x Material/{1}".
    std::string ToString() const;
};

QUARROWE_BACKEND_JSON_DECLARE(Material);

namespace Detail {
// Unchecked 32-bit arithmetic: results wrap, without undefined behaviour.
inline std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline std::int32_t WrappingMultiply(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
} // namespace Detail

} // namespace Game::Model::ValueObjects
