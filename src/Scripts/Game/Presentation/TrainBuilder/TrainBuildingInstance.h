#pragma once
// The train being built on its loading rail: the rail, what it will carry and, for a passenger
// train, which one it is. Its builder fills it; the train reads it while it stands there.
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotSessionData.h"

namespace Game::Presentation::TrainBuilder {

struct TrainBuildingInstance {
    Engine::Ref<Game::Model::Trainyard::RailPoint> RailPoint;
    Game::Model::Identifiers::WagonCategoryId WagonCategoryId;
    Game::Model::Identifiers::JobId JobDefinitionId;
    Game::Model::Identifiers::MaterialId MaterialId;
    std::vector<Game::Model::WagonDepot::WagonData> AdvancedWagons;
    Game::Model::Identifiers::PassengerTrainReferenceId PassengerTrainReferenceId;
    Game::Model::Identifiers::PassengerTrainId PassengerTrainId;
    std::string PassengerTrainAssetName;

    void SetPassengerTrain(Game::Model::Identifiers::PassengerTrainReferenceId reference,
                           Game::Model::Identifiers::PassengerTrainId id, std::string assetName) {
        PassengerTrainReferenceId = std::move(reference);
        PassengerTrainId = std::move(id);
        PassengerTrainAssetName = std::move(assetName);
    }
    void OnJobSelected(Game::Model::Identifiers::WagonCategoryId wagonCategory, Game::Model::Identifiers::JobId job,
                       Game::Model::Identifiers::MaterialId material) {
        WagonCategoryId = std::move(wagonCategory);
        JobDefinitionId = std::move(job);
        MaterialId = std::move(material);
    }
};

} // namespace Game::Presentation::TrainBuilder
