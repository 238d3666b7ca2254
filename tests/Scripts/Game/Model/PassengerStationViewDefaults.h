#pragma once
// Neutral answers to the passenger station view's level questions that a test stand-in of its
// rails does not ask about: no level row, no next level, no upgrade, never full. A stand-in
// derives from it and overrides what its tests need.
#include <memory>

#include "Scripts/Game/Model/PassengerStation/IPassengerStationModel.h"

namespace Game::Model::Testing {

class PassengerStationViewDefaults : public PassengerStation::IPassengerStationModel {
public:
    std::shared_ptr<const ::Definitions::PassengerStationLevelDefinition> LevelDefinition() const override {
        return nullptr;
    }
    std::shared_ptr<const ::Definitions::PassengerStationLevelDefinition> NextLevelDefinition() const override {
        return nullptr;
    }
    bool CanUpgrade() const override { return false; }
    bool CanFinishUpgrade() const override { return false; }
    bool HasMaxPassengers() const override { return false; }
};

} // namespace Game::Model::Testing
