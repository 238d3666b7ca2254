#pragma once
// What the trainyard's rails need of the passenger station: the platform rails it has.
#include <optional>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::PassengerStation {

class IPassengerStationModel {
public:
    virtual ~IPassengerStationModel() = default;
    virtual int GetMaxAvailablePassengerRails() const = 0;
    virtual int GetPassengerRailCount() const = 0;
    // True when a new rail was made for the id.
    virtual bool CreatePassengerRail(const std::string& railId) = 0;
    virtual std::optional<Identifiers::RailId> GetPassengerRail(const std::string& railId) const = 0;
};

} // namespace Game::Model::PassengerStation
