#pragma once
// What the fuel cost reads of the player's passenger trains; the rolling-stock model implements it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainSessionData.h"
#include "Scripts/Game/Model/Train/TrainSessionData.h"

namespace Definitions {
class PassengerTrainStatDefinition;
}

namespace Game::Model::PassengerTrain {

class IPassengerTrainModel : public virtual IReadOnlyModel {
public:
    // Of the owned train's record; the model's own failure for an unknown reference.
    virtual Identifiers::PassengerTrainId GetPassengerTrainDefinitionId(
        const Identifiers::PassengerTrainReferenceId& reference) const = 0;
    virtual std::int32_t GetPassengerTrainFuelEfficiency(
        const Identifiers::PassengerTrainReferenceId& reference) const = 0;
    // None for a reference the player does not own.
    virtual std::optional<Train::PassengerTrainSessionData::PassengerTrainData> GetPassengerTrainData(
        const Identifiers::PassengerTrainReferenceId& reference) const = 0;
    // Every owned passenger train, in ownership order.
    virtual const std::vector<PassengerTrainSessionData::PassengerTrainData>& GetPassengerTrains() const = 0;
    // Whether an owned train has that definition.
    virtual bool OwnsPassengerTrainId(const Identifiers::PassengerTrainId& passengerTrainId) const = 0;
    // The owned passenger trains on a job, in ownership order.
    virtual std::vector<PassengerTrainSessionData::PassengerTrainData> GetPassengerTrainsInUse() const = 0;
    // The stat row of that category in the era or the nearest earlier one; null when none has it.
    virtual std::shared_ptr<const ::Definitions::PassengerTrainStatDefinition> GetPassengerTrainStatDefinition(
        const Identifiers::EraId& eraId, std::int32_t category) const = 0;
};

} // namespace Game::Model::PassengerTrain
