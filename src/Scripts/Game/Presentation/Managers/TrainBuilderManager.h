#pragma once
// Creates trainyard trains from the train template and destroys them again, handing their vehicle
// objects back to the vehicle pool; builds vehicle lists for ambient trains; opens the cargo
// dispatch flow.
//
// The scene component holds the trainyard train template (an object with a TrainyardTrain) and the
// region train template.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Model/Train/RailroadVehicleAssetData.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/TrainBuilder/TrainBuilderEvents.h"
#include "Scripts/Game/Presentation/TrainBuilder/TrainBuildingInstance.h"

namespace Definitions {
class GameDefinitions;
}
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

// The scene side of the cargo train builder: while the dispatch screen is open it holds a free cargo
// unload rail ("building_train"), builds the chosen train on it from the pool, rebuilds it on every
// wagon change and raises OnTrainAssetsLoaded once the train stands complete; on dispatch it hands
// the train to the cargo train manager and starts its loading (a raw-material train leaves empty).
// Idle (no instance) or Building; events that need an instance are ignored without one.
class TrainBuilderManagerBehaviour final
    : public Engine::Cloneable<TrainBuilderManagerBehaviour, ManagerBehaviourBase<TrainBuilderManager>> {
public:
    using Events = TrainBuilder::TrainBuilderEvents;
    using VehicleList = std::vector<std::shared_ptr<Model::Train::RailroadVehicleAssetData>>;

    // Set by the builder of the scene.
    Engine::Ref<Engine::SceneObject> TrainyardTrainTemplate;
    Engine::Ref<Engine::SceneObject> RegionTrainTemplate;

    TrainBuilderManagerBehaviour() = default;
    // A copy takes the templates, not the station or a building.
    TrainBuilderManagerBehaviour(const TrainBuilderManagerBehaviour& other);

    void SetTrainyardStation(TrainAI::TrainyardStation* station);
    // The one handed over, else the trainyard manager's; null while there is none.
    TrainAI::TrainyardStation* Station() const;
    // None while idle.
    const std::shared_ptr<TrainBuilder::TrainBuildingInstance>& BuildingInstance() const noexcept {
        return _buildingInstance;
    }

    void OnDispatchStartEvent(const Events::OnTrainDispatchStartEvent& evt);
    void OnJobSelectionStart(const Events::OnJobSelectionStartEvent& evt);
    void OnJobSelected(const Events::OnJobSelectedEvent& evt);
    void OnLocomotiveSelected(const Events::OnLocomotiveSelectedEvent& evt);
    void OnWagonSelectionStart(const Events::OnWagonSelectionStartEvent& evt);
    void OnWagonSelectionConfirm(const Events::OnWagonSelectionConfirmEvent& evt);
    void OnAdvancedWagonCountChanged(const Events::OnAdvancedWagonCountChangeEvent& evt);
    void OnDispatchTrainCanceled(const Events::OnDispatchTrainCanceledEvent& evt);
    void OnTrainDispatch(const Events::OnTrainDispatchEvent& evt);
    void OnLocomotiveSelectionCanceled(const Events::OnLocomotiveSelectionCanceledEvent& evt);
    void OnLocomotiveDespawn(const Events::OnLocomotiveDespawnEvent& evt);
    void FocusCameraOnWagon();

    // The locomotive first, then min(amount, left) wagons of each advanced entry in order, then
    // basic wagons up to the count shown: the locomotive's power when above 0 and below the
    // platform count, else the platform count.
    static VehicleList GetVehiclesForTrain(const TrainBuilder::TrainBuildingInstance& instance, int platformCount,
                                           ::Definitions::GameDefinitions& definitions);

    std::string TypeName() const override { return "TrainBuilderManagerBehaviour"; }
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(TrainyardTrainTemplate);
        map(RegionTrainTemplate);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    const PresentationServices* Services() const;
    void CreateTrainBuildingInstance(Model::Trainyard::RailPoint* railPoint, const Events::OnJobSelectedEvent& evt);
    void CreateAndAddVehicles(Trainyard::TrainyardTrain* train, const VehicleList& vehicles,
                              std::function<void()> onComplete);
    void ReleaseVehiclesInTrainSetup();
    void DestroyWagonMarkers();
    void DestroyBuiltTrain();
    void FocusCameraOnBuildRailPoint();
    void FocusCameraToLastAdvancedWagon(const std::vector<Model::WagonDepot::WagonData>& wagonData);
    void SetGrayscale(bool on);
    int PlatformWagonCount() const;

    Engine::Ref<Engine::Component> _station;
    std::shared_ptr<TrainBuilder::TrainBuildingInstance> _buildingInstance;
    Quarrowe::Common::EventSubscriptions _subscriptions;
    // Each heard only while a train is being built: added when a job is selected, each cleared on
    // its own as the build goes on, and gone with the component.
    Quarrowe::Common::EventSubscriptions _selectionCanceledSubscription;
    Quarrowe::Common::EventSubscriptions _despawnSubscription;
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
