#pragma once
// What the trainyard's rails and the presentation need of the passenger station: its platform
// rails, its level and its passengers.
#include <cstdint>
#include <memory>
#include <optional>

#include "Scripts/Definitions/PassengerStationLevelDefinition.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationRailData.h"

namespace Game::Model::PassengerStation {

class IPassengerStationModel : public virtual IReadOnlyModel {
public:
    virtual ~IPassengerStationModel() = default;
    virtual int GetMaxAvailablePassengerRails() const = 0;
    virtual int GetPassengerRailCount() const = 0;
    // True when a new rail was made for the id.
    virtual bool CreatePassengerRail(const std::string& railId) = 0;
    virtual std::optional<Identifiers::RailId> GetPassengerRail(const std::string& railId) const = 0;
    // The passenger rail of that train; none when it has none.
    virtual std::optional<Identifiers::RailId> GetPassengerRailIdByReference(
        const Identifiers::PassengerTrainReferenceId& reference) const = 0;
    // The record of that rail, shared with the model; null when the station has no such rail.
    virtual std::shared_ptr<const PassengerStationRailData> GetPassengerRailDataById(
        const Identifiers::RailId& railId) const = 0;
    // Seconds the station takes over that many passengers.
    virtual std::int32_t GetTotalManipulationTimeWithTrain(std::int32_t passengersCount) const = 0;
    // The current level's row; the next one is null at the last level.
    virtual std::shared_ptr<const ::Definitions::PassengerStationLevelDefinition> LevelDefinition() const = 0;
    virtual std::shared_ptr<const ::Definitions::PassengerStationLevelDefinition> NextLevelDefinition() const = 0;
    // A next level exists, its price is held and its era year visited.
    virtual bool CanUpgrade() const = 0;
    // A running upgrade's finish time is set and has passed on the server clock.
    virtual bool CanFinishUpgrade() const = 0;
    // The passengers held reach the level's capacity.
    virtual bool HasMaxPassengers() const = 0;
};

} // namespace Game::Model::PassengerStation
