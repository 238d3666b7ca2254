#pragma once
// What the fuel cost reads of the player's locomotives; the rolling-stock model implements it.
#include <cstdint>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Locomotive {

class ILocomotiveFuelCostSource : public virtual IReadOnlyModel {
public:
    // Of the owned locomotive's record; the model's own failure for an unknown reference.
    virtual Identifiers::LocomotiveId GetLocomotiveDefinitionId(
        const Identifiers::LocomotiveReferenceId& reference) const = 0;
    // Its stats' fuel efficiency.
    virtual std::int32_t GetLocomotiveFuelEfficiency(const Identifiers::LocomotiveReferenceId& reference) const = 0;
};

} // namespace Game::Model::Locomotive
