#pragma once
// The price of an offer pack: a material, or a store purchase named by its payment reference.
#include <optional>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"

namespace Game::Model::ValueObjects {

struct PackPrice {
    std::optional<ValueObjects::Material> Material;
    Identifiers::PaymentReferenceId ReferenceId;

    PackPrice() = default;
    PackPrice(const ValueObjects::Material& material) : Material(material) {} // NOLINT: implicit, a material is a price
    PackPrice(Identifiers::PaymentReferenceId referenceId) : ReferenceId(std::move(referenceId)) {} // NOLINT

    bool IsInAppPurchase() const noexcept { return ReferenceId.HasValue(); }
    bool IsValid() const noexcept { return Material.has_value() || IsInAppPurchase(); }
};

} // namespace Game::Model::ValueObjects
