// The wagon query that reads a trainyard train: it lives with the model, which declares the train,
// since the definitions layer below the model cannot see it.
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Train/ITrainyardTrain.h"
#include "Scripts/Game/Model/Train/RailroadVehicleAssetData.h"

namespace Definitions {

std::optional<Game::Model::Identifiers::WagonCategoryId> WagonDefinitionExtension::GetWagonCategoryIdFromTrain(
    GameDefinitions& definitions, const Game::Model::Train::ITrainyardTrain& train) {
    const Game::Model::Train::AIConvoyData* convoy = train.ConvoyData();
    if (convoy == nullptr) return std::nullopt;
    for (const auto& vehicle : convoy->VehiclesAssetData) {
        if (vehicle == nullptr || vehicle->Type != Game::Model::Train::RailroadVehicleTypeEnum::CargoWagon) continue;
        const auto wagon = definitions.Find<WagonDefinition>(vehicle->Id);
        if (!wagon) return std::nullopt;
        return wagon->CategoryId();
    }
    return std::nullopt;
}

} // namespace Definitions
