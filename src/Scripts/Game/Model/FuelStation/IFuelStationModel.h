#pragma once
// What the trainyard's rails need of the fuel station: its level (0 while not built).
namespace Game::Model::FuelStation {

class IFuelStationModel {
public:
    virtual ~IFuelStationModel() = default;
    virtual int Level() const = 0;
};

} // namespace Game::Model::FuelStation
