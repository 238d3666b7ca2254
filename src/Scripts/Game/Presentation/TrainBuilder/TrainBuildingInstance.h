/*
 * Gathers the choices of one train under construction as plain values, each group written by its
 * own setter or by direct assignment. Locomotive and passenger train have separate identity
 * fields, and setting one leaves the other as it was. The setters check nothing and call nothing,
 * so a reader sees whatever was stored last, and defaults for what has not been chosen yet.
 */
#pragma once
// The train being built on its loading rail: the rail, what it will carry and, for a passenger
// train, which one it is. Its builder fills it; the train reads it while it stands there.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotSessionData.h"

namespace Game::Presentation::Trainyard {
class TrainyardTrain;
}

namespace Game::Presentation::TrainBuilder {

struct TrainBuildingInstance {
    // Absent until the first wagon choice.
    Engine::Ref<Trainyard::TrainyardTrain> Train;
    std::string LocomotiveAssetName;
    Game::Model::Identifiers::LocomotiveReferenceId LocomotiveReferenceId;
    Game::Model::Identifiers::LocomotiveId LocomotiveId;
    Engine::Ref<Game::Model::Trainyard::RailPoint> RailPoint;
    Game::Model::Identifiers::WagonCategoryId WagonCategoryId;
    // Shared and read-only, null at first. OnJobSelected stores only the job's id, so this pointer
    // has to be assigned separately and kept in step with it.
    std::shared_ptr<const ::Definitions::JobDefinition> JobDefinition;
    Game::Model::Identifiers::JobId JobDefinitionId;
    Game::Model::Identifiers::MaterialId MaterialId;
    // The locomotive's boosted power: the wagons it pulls.
    std::int32_t MaxWagonCount = 0;
    Game::Model::Identifiers::WagonId DefaultWagonId;
    std::string DefaultWagonAsset;
    std::int32_t DefaultWagonCapacity = 0;
    std::vector<Game::Model::WagonDepot::WagonData> AdvancedWagons;
    std::int32_t MaxMaterialAmount = 0;
    Game::Model::Identifiers::PassengerTrainReferenceId PassengerTrainReferenceId;
    Game::Model::Identifiers::PassengerTrainId PassengerTrainId;
    std::string PassengerTrainAssetName;

    // Replaces reference, id and asset name together, so that the three keep describing the same
    // locomotive. The arguments are taken by value and moved into place.
    void SetLocomotive(Game::Model::Identifiers::LocomotiveReferenceId reference,
                       Game::Model::Identifiers::LocomotiveId locomotiveId, std::string assetName) {
        LocomotiveReferenceId = std::move(reference);
        LocomotiveId = std::move(locomotiveId);
        LocomotiveAssetName = std::move(assetName);
    }
    void SetPassengerTrain(Game::Model::Identifiers::PassengerTrainReferenceId reference,
                           Game::Model::Identifiers::PassengerTrainId id, std::string assetName) {
        PassengerTrainReferenceId = std::move(reference);
        PassengerTrainId = std::move(id);
        PassengerTrainAssetName = std::move(assetName);
    }
    // Stores ids only. The wagons, the material amount and JobDefinition keep their earlier values
    // when another job is chosen.
    void OnJobSelected(Game::Model::Identifiers::WagonCategoryId wagonCategory, Game::Model::Identifiers::JobId job,
                       Game::Model::Identifiers::MaterialId material) {
        WagonCategoryId = std::move(wagonCategory);
        JobDefinitionId = std::move(job);
        MaterialId = std::move(material);
    }
    // Replaces the whole list and its amount in one step and does not append: after three wagons
    // with 60, a call with two wagons and 40 leaves two and 40. An empty list clears the earlier
    // choice.
    void OnAdvancedWagonsSelected(std::vector<Game::Model::WagonDepot::WagonData> advancedWagons,
                                  std::int32_t maxMaterialAmount) {
        AdvancedWagons = std::move(advancedWagons);
        MaxMaterialAmount = maxMaterialAmount;
    }
};

} // namespace Game::Presentation::TrainBuilder
