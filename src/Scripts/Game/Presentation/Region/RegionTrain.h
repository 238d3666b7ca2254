#pragma once
// One decorative train of a region scene, on an instance of the region-train template: it owns the
// train's navigation (and through it the convoy) and, once spawned, the convoy's movement driver.
// It runs from a start rail point to a location's stop, fills or empties its wagons one after the
// other there, runs on to an end rail point and is then removed by the rails manager.
//
// Its services come from the presentation context, unless whoever creates it binds others first
// (Bind).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteSessionData.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainPathfindingManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation {
struct PresentationServices;
}
namespace Game::Presentation::Managers {
class TrainyardManager;
}
namespace Game::Presentation::Train {
class TrainBehaviour;
}

namespace Game::Presentation::Region {

class RegionNavigationManager;
class RegionRailsManager;

class RegionTrain final
    : public Engine::Cloneable<RegionTrain, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using RailPoint = Model::Trainyard::RailPoint;

    RegionTrain();
    // A copy takes nothing but what the template set: no navigation, services or location.
    RegionTrain(const RegionTrain& other);
    RegionTrain& operator=(const RegionTrain&) = delete;
    ~RegionTrain() override;

    // The services and trainyard manager to use instead of the context's; both must outlive the
    // train.
    void Bind(const PresentationServices* services, Managers::TrainyardManager* trainyardManager);

    void CreateTrain(RegionRailsManager* railsManager, Model::Trainyard::TrainPathfindingManager* pathfindingManager,
                     std::shared_ptr<Model::Train::AIConvoyData> convoyData);
    // Nothing for an empty list; an override path is used as it is instead of one searched
    // through the rail points.
    void AddPathToTrain(const std::vector<RailPoint*>& railPoints,
                        std::shared_ptr<Model::Train::NavigationPath::PointList> overridePath = nullptr);
    void SetLocationData(Model::Identifiers::LocationId locationId,
                         std::optional<Model::TrainRoute::TrainRouteData> trainRouteData, bool isTrainLoaded);
    // The first rail point occupied, the stop the next target, the driver bound and the vehicles
    // asked of the trainyard manager.
    void SpawnTrain();
    void CreateTrainBehaviour();
    void OnClick();
    void StartCargoAction();

    // None before CreateTrain.
    Model::Train::AIConvoyData* ConvoyData() const;
    // None without a convoy.
    const std::vector<Engine::Ref<Engine::SceneObject>>* GetTrainVehicleObjects() const;
    RegionNavigationManager* NavigationManager() const noexcept { return _navigationManager.get(); }
    Train::TrainBehaviour* TrainBehaviour() const { return _trainBehaviour.Get(); }
    const Model::Identifiers::LocationId& LocationId() const noexcept { return _locationId; }
    const std::optional<Model::TrainRoute::TrainRouteData>& TrainRouteData() const noexcept { return _trainRouteData; }
    bool IsTrainLoaded() const noexcept { return _isTrainLoaded; }
    RegionRailsManager* RailsManager() const noexcept { return _railsManager; }
    bool IsCargoAnimationRunning() const { return _manipulationWagonTween.has_value(); }

    std::string TypeName() const override { return "RegionTrain"; }

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct WagonStep {
        float Seconds;
        Model::Train::IRailroadVehicle* Wagon;
    };
    const PresentationServices& Services() const;
    Managers::TrainyardManager* TrainyardManager() const;
    void StartCargoAnimation(std::vector<WagonStep> list);
    void OnTrainLoadingAnimationEnded();
    void KillWagonTween();

    const PresentationServices* _services = nullptr;
    Managers::TrainyardManager* _trainyardManager = nullptr;
    Engine::Ref<Train::TrainBehaviour> _trainBehaviour;
    Model::Trainyard::TrainPathfindingManager* _pathFinder = nullptr;
    RegionRailsManager* _railsManager = nullptr;
    std::unique_ptr<RegionNavigationManager> _navigationManager;
    std::optional<Engine::Tween> _manipulationWagonTween;
    Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr _loadingEndEntry;
    Model::Identifiers::LocationId _locationId;
    std::optional<Model::TrainRoute::TrainRouteData> _trainRouteData;
    bool _isTrainLoaded = false;
};

} // namespace Game::Presentation::Region
