/*
 * Implements arithmetic, text and JSON for an amount of one material. Operators return new values,
 * and those taking two materials compare the ids before computing an amount.
 */
#include "Scripts/Game/Model/ValueObjects/Material.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

#include "System/Exception.h"
#include "System/String.h"

namespace Game::Model::ValueObjects {

Material operator+(const Material& a, const Material& b) {
    if (a.DefinitionId != b.DefinitionId) {
        throw System::InvalidOperationException("You can't add MaterialVO with different Article Id");
    }
    // Two amounts of 2,000,000,000 wrap to -294,967,296 instead of failing, so a caller that needs
    // a limit has to check beforehand.
    return Material(a.DefinitionId, Detail::WrappingAdd(a.Amount, b.Amount));
}

Material operator*(const Material& a, const Material& b) {
    if (a.DefinitionId != b.DefinitionId) {
        throw System::InvalidOperationException("You can't multiply MaterialVO with different Article Id");
    }
    return Material(a.DefinitionId, Detail::WrappingMultiply(a.Amount, b.Amount));
}

Material operator*(const Material& a, std::int32_t multiplier) {
    // A plain number carries no id, so there is nothing to compare and this overload does not
    // throw InvalidOperationException itself.
    return Material(a.DefinitionId, Detail::WrappingMultiply(a.Amount, multiplier));
}

std::string Material::ToString() const {
    // An absent id prints as empty text.
    return System::String::Format("{0}x Material/{1}", Amount, DefinitionId ? DefinitionId.Id() : std::string());
}

QUARROWE_BACKEND_JSON_DEFINE(Material, DefinitionId, Amount)

} // namespace Game::Model::ValueObjects
