#pragma once
// Creates trainyard trains from the train template and destroys them again, handing their vehicle
// objects back to the vehicle pool; builds vehicle lists for ambient trains; opens the cargo
// dispatch flow.
//
// The scene component holds the trainyard train template (an object with a TrainyardTrain) and the
// region train template.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Model/Train/RailroadVehicleAssetData.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"

namespace Game::Model::Train {
class AIConvoyData;
}
namespace Game::Presentation {
struct PresentationServices;
}
namespace Game::Presentation::Train {
class ConvoyPool;
}
namespace Game::Presentation::TrainAI {
class TrainyardStation;
}
namespace Game::Presentation::Trainyard {
class TrainyardTrain;
}

namespace Game::Presentation::Managers {

class TrainBuilderManager;
class TrainyardManager;

class TrainBuilderManagerBehaviour final
    : public Engine::Cloneable<TrainBuilderManagerBehaviour, ManagerBehaviourBase<TrainBuilderManager>> {
public:
    // Set by the builder of the scene.
    Engine::Ref<Engine::SceneObject> TrainyardTrainTemplate;
    Engine::Ref<Engine::SceneObject> RegionTrainTemplate;

    void SetTrainyardStation(TrainAI::TrainyardStation* station);
    TrainAI::TrainyardStation* Station() const;

    std::string TypeName() const override { return "TrainBuilderManagerBehaviour"; }
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(TrainyardTrainTemplate);
        map(RegionTrainTemplate);
    }

private:
    Engine::Ref<Engine::Component> _station;
};

class TrainBuilderManager final : public ManagerBase<TrainBuilderManagerBehaviour>, public ITrainBuilderManager {
public:
    QUARROWE_TYPE_NAME(TrainBuilderManager, "Game.Presentation.Managers.TrainBuilderManager");
    using VehicleList = std::vector<std::shared_ptr<Model::Train::RailroadVehicleAssetData>>;

    // In the manager list: the context's services, its vehicle pool and trainyard manager.
    TrainBuilderManager();
    // The services, pool and trainyard manager must outlive the manager; a null pool or trainyard
    // manager is looked up in the context.
    explicit TrainBuilderManager(const PresentationServices& services, Train::ConvoyPool* convoyPool = nullptr,
                                 TrainyardManager* trainyardManager = nullptr);

    void SetTrainyardStation(TrainAI::TrainyardStation* station);
    // A copy of the template under parent, smoke on at start, bound to this manager's services;
    // null while no behaviour with a template has registered.
    Trainyard::TrainyardTrain* CreateTrainFromTemplate(const Engine::Ref<Engine::Transform>& parent,
                                                       bool keepWorldPosition);
    Engine::SceneObject* GetTrainTemplate() const;
    Engine::SceneObject* GetRegionTrainTemplate() const;
    void StartBuildingTrain(const std::optional<Game::Model::Job::JobData>& jobData,
                            const std::string& preselectedFilterItemId) override;
    // Frees the train's rail, gives its vehicles back to the pool and destroys its object.
    void DestroyTrain(Trainyard::TrainyardTrain* train);
    // Each object to the pool under its name, the last first; then the convoy learns its vehicles
    // are gone.
    void ReleaseTrainVehicleAssets(const std::vector<Engine::Ref<Engine::SceneObject>>& vehicleObjects,
                                   Model::Train::AIConvoyData* convoyData);
    void ReleaseVehicleObject(Engine::SceneObject* vehicleObject);
    // The locomotive first, then one record per wagon asset, in order.
    static VehicleList CreateTrainAssetData(const std::string& locomotiveAsset,
                                            Model::Train::RailroadVehicleTypeEnum wagonType,
                                            const std::vector<std::string>& wagonsAssets);

private:
    const PresentationServices* Services() const;
    Train::ConvoyPool* ConvoyPool() const;
    TrainyardManager* Trainyard() const;

    const PresentationServices* _services;
    Train::ConvoyPool* _convoyPool;
    TrainyardManager* _trainyardManager;
};

} // namespace Game::Presentation::Managers
