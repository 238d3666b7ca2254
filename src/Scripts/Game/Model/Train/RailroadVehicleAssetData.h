#pragma once
// One vehicle of a convoy, by definition, before its view is loaded.
#include <string>

#include "Scripts/Game/Model/Train/VehicleState.h"

namespace Game::Model::Train {

class RailroadVehicleAssetData {
public:
    RailroadVehicleAssetData(std::string id, RailroadVehicleTypeEnum type, std::string assetName)
        : Id(std::move(id)), Type(type), AssetName(std::move(assetName)) {}

    std::string Id;
    RailroadVehicleTypeEnum Type;
    std::string AssetName;
};

} // namespace Game::Model::Train
