// The cargo train builder's scene side: the building hold, the train built from the pool while the
// player chooses, and the hand-over to the cargo train manager on dispatch.
#include <algorithm>
#include <utility>

#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/Random.h"
#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/CargoJobDispatchingWizard/CargoJobDispatchingWizardCommands.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Train/IRailroadVehicle.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Presentation/GlobalConstants.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/CrateManager.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/GrayscaleManager.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Train/TrainBehaviour.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainCargoManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/Controller/VirtualCameraControllerData.h"

namespace Game::Presentation::Managers {

using Model::Train::AIConvoyData;
using Model::Train::RailroadVehicleAssetData;
using Model::Train::RailroadVehicleTypeEnum;
using Model::Train::VehicleState;
using Model::Trainyard::TrainyardUtils;
using TrainBuilder::TrainBuildingInstance;
using Trainyard::TrainyardTrain;

namespace {

constexpr float FloatingTextSeconds = 2.0f;

} // namespace

TrainBuilderManagerBehaviour::TrainBuilderManagerBehaviour(const TrainBuilderManagerBehaviour& other)
    : Engine::Cloneable<TrainBuilderManagerBehaviour, ManagerBehaviourBase<TrainBuilderManager>>(other),
      TrainyardTrainTemplate(other.TrainyardTrainTemplate),
      RegionTrainTemplate(other.RegionTrainTemplate) {}

// The reference is kept as a plain component, so Station() has to cast it back to the station type
// before use.
void TrainBuilderManagerBehaviour::SetTrainyardStation(TrainAI::TrainyardStation* station) {
    _station = Engine::Ref<Engine::Component>(station);
}

// Looks first at the station that was handed over, then asks the trainyard manager. Both ways can
// end in null, so callers have to test the result before reaching for rails or the trains holder.
TrainAI::TrainyardStation* TrainBuilderManagerBehaviour::Station() const {
    // The cast gives null for an empty reference as well as for a component of another type, and
    // both cases fall through to the trainyard manager.
    if (auto* station = dynamic_cast<TrainAI::TrainyardStation*>(_station.Get())) return station;
    // The station hands itself over when it wakes, which can be before this component has
    // registered with its manager: the trainyard manager knows it then.
    PresentationContext* context = Context();
    Managers::TrainyardManager* trainyard = context != nullptr ? context->TrainyardManager() : nullptr;
    return trainyard != nullptr ? trainyard->GetTrainyardStation() : nullptr;
}

// Gives null while there is no context. A service inside can be null as well, which is why callers
// test the pointer and then the service they need.
const PresentationServices* TrainBuilderManagerBehaviour::Services() const {
    PresentationContext* context = Context();
    return context != nullptr ? &context->Services() : nullptr;
}

// Subscribes the handlers that stay for as long as the component lives. The handlers for a
// canceled locomotive selection and for a despawn are left out here, because they matter only
// while a train is being built and OnJobSelected adds them then. The base Start runs last, when
// these handlers are already in place.
void TrainBuilderManagerBehaviour::Start() {
    auto& bus = Require(SubscriptionEventAggregator());
    _subscriptions.Add<&TrainBuilderManagerBehaviour::OnTrainDispatch>(bus, this);
    _subscriptions.Add<&TrainBuilderManagerBehaviour::OnDispatchStartEvent>(bus, this);
    _subscriptions.Add<&TrainBuilderManagerBehaviour::OnJobSelectionStart>(bus, this);
    _subscriptions.Add<&TrainBuilderManagerBehaviour::OnJobSelected>(bus, this);
    _subscriptions.Add<&TrainBuilderManagerBehaviour::OnLocomotiveSelected>(bus, this);
    _subscriptions.Add<&TrainBuilderManagerBehaviour::OnWagonSelectionStart>(bus, this);
    _subscriptions.Add<&TrainBuilderManagerBehaviour::OnWagonSelectionConfirm>(bus, this);
    _subscriptions.Add<&TrainBuilderManagerBehaviour::OnAdvancedWagonCountChanged>(bus, this);
    _subscriptions.Add<&TrainBuilderManagerBehaviour::OnDispatchTrainCanceled>(bus, this);
    ManagerBehaviourBase<TrainBuilderManager>::Start();
}

// The handlers are bound to this object by plain pointer, so all three sets have to be cleared
// before it goes, or a later event would call into freed memory.
void TrainBuilderManagerBehaviour::OnDestroy() {
    _subscriptions.Clear();
    _selectionCanceledSubscription.Clear();
    _despawnSubscription.Clear();
}

void TrainBuilderManagerBehaviour::OnDispatchStartEvent(const Events::OnTrainDispatchStartEvent& evt) {
    const PresentationServices* services = Services();
    if (services == nullptr || services->NewPopups == nullptr) return;
    std::optional<std::string> filter;
    // An empty item id is turned into no filter at all, so the popup is not asked to filter by an
    // empty id.
    if (!evt.PreselectedFilterItemId.empty()) filter = evt.PreselectedFilterItemId;
    services->NewPopups->Open(Popups::DispatchTrainPopupParameters(evt.JobData, std::move(filter)));
}

// Opens a build for the chosen job. A build already under way keeps its rail point; otherwise the
// first unoccupied cargo unloading point is taken. With no point the failure callback runs and
// nothing is changed. With one, the building instance is made first, then the cancel and despawn
// handlers are added, and the success callback comes last, so it finds everything set up.
void TrainBuilderManagerBehaviour::OnJobSelected(const Events::OnJobSelectedEvent& evt) {
    // An instance whose rail point no longer exists gives null here. The search below is skipped
    // for it, so the selection ends in the failure branch.
    Model::Trainyard::RailPoint* railPoint = _buildingInstance ? _buildingInstance->RailPoint.Get() : nullptr;
    if (!_buildingInstance) {
        TrainAI::TrainyardStation* station = Station();
        TrainAI::TrainyardRailsManager* rails = station != nullptr ? station->RailsManager() : nullptr;
        if (rails != nullptr) {
            // A missing list and an empty one are treated alike: there is no rail for the train.
            const auto free = rails->GetUnoccupiedPointsOfTypeAndCategory(
                Model::Trainyard::RailPointTypeEnum::Unload, Model::Trainyard::RailPointCategoryEnum::Cargo);
            if (free && !free->empty()) railPoint = free->front();
        }
    }
    if (railPoint == nullptr) {
        // The message depends on the flag in the event, while the failure callback runs with or
        // without it.
        if (evt.ShowWarningMessage) UI::Popup::PopupActions::ShowFloatingText(Context(), "GUI194", FloatingTextSeconds);
        if (evt.OnBuildTrainFailed) evt.OnBuildTrainFailed();
        return;
    }
    CreateTrainBuildingInstance(railPoint, evt);
    // Selecting again keeps one handler of each.
    _selectionCanceledSubscription.Clear();
    _selectionCanceledSubscription.Add<&TrainBuilderManagerBehaviour::OnLocomotiveSelectionCanceled>(
        SubscriptionEventAggregator(), this);
    _despawnSubscription.Clear();
    _despawnSubscription.Add<&TrainBuilderManagerBehaviour::OnLocomotiveDespawn>(SubscriptionEventAggregator(), this);
    if (evt.OnBuildTrainCreated) evt.OnBuildTrainCreated();
}

// Makes a new building instance on the given rail: marks the rail as held for building, tells the
// dispatching wizard which rail it is, turns the camera to it and fills in the job and the default
// wagon. A missing service skips just its own step, so the instance is stored in every case.
void TrainBuilderManagerBehaviour::CreateTrainBuildingInstance(Model::Trainyard::RailPoint* railPoint,
                                                               const Events::OnJobSelectedEvent& evt) {
    auto instance = std::make_shared<TrainBuildingInstance>();
    instance->RailPoint = Engine::Ref<Model::Trainyard::RailPoint>(railPoint);
    // A new instance on the same rail keeps the one hold of the rail.
    if (!railPoint->IsOccupiedBy(TrainyardUtils::BUILDING_TRAIN_HASH)) railPoint->OccupyBy(TrainyardUtils::BUILDING_TRAIN_HASH);
    const PresentationServices* services = Services();
    if (services != nullptr && services->CommandProcessor != nullptr) {
        Model::CargoJobDispatchingWizard::CargoJobDispatchingWizardSetupRailInput input;
        input.RailId = Model::Identifiers::RailId(railPoint->GetRailId());
        services->CommandProcessor->Process(input);
    }
    if (services != nullptr && services->CameraManager != nullptr) {
        services->CameraManager->ActivatePreset(CameraPresetTypeEnum::cargo, railPoint->Transform(),
                                                GlobalConstants::CameraCargoTrainOffset, nullptr, false);
    }
    // Without a job definition the id stays unset, and the instance still receives the wagon
    // category and the material.
    Model::Identifiers::JobId jobId;
    if (evt.JobDefinition) jobId = evt.JobDefinition->Id();
    instance->JobDefinition = evt.JobDefinition;
    instance->OnJobSelected(evt.WagonCategoryId, jobId, evt.MaterialId);
    // The default wagon depends on the category. As long as DefaultWagonId has no value,
    // PlatformWagonCount answers 0 and no wagons are put behind the locomotive.
    if (services != nullptr && services->WagonDepotModel != nullptr && services->Definitions != nullptr &&
        evt.WagonCategoryId.HasValue()) {
        const auto level = services->WagonDepotModel->GetActualDefaultWagonDefinition(evt.WagonCategoryId);
        if (level != nullptr && level->WagonId().HasValue()) {
            instance->DefaultWagonId = level->WagonId();
            if (const auto wagon = services->Definitions->Find<::Definitions::WagonDefinition>(level->WagonId().Id()))
                instance->DefaultWagonAsset = wagon->AssetName;
        }
        // The capacity is asked for by category, so it is set even when no default wagon level was
        // found above.
        instance->DefaultWagonCapacity = services->WagonDepotModel->GetDefaultWagonCapacity(evt.WagonCategoryId);
    }
    // A train of the instance this one replaces goes with it.
    if (_buildingInstance && _buildingInstance->Train) {
        // The old instance is held in a local while the member already points to the new one, so
        // code running during the destruction sees the new build. The rail hold is not released
        // here, because the new instance stands on the same rail point and goes on using it.
        auto previous = _buildingInstance;
        _buildingInstance = instance;
        if (TrainyardTrain* train = previous->Train.Get()) {
            TrainBuilderManager* manager = Context() != nullptr ? Context()->TrainBuildingManager() : nullptr;
            if (manager != nullptr) manager->DestroyTrain(train);
        }
        return;
    }
    _buildingInstance = std::move(instance);
}

// Records the chosen locomotive and its wagon limit. The train itself is not built here but in
// OnAdvancedWagonCountChanged, which looks the locomotive up again through the reference stored
// now. It needs a job to be selected first, since without an instance there is nowhere to store
// the choice.
void TrainBuilderManagerBehaviour::OnLocomotiveSelected(const Events::OnLocomotiveSelectedEvent& evt) {
    if (!_buildingInstance || !evt.ReferenceId.HasValue()) return;
    _buildingInstance->SetLocomotive(evt.ReferenceId, evt.LocomotiveId, evt.LocomotiveAssetName);
    const PresentationServices* services = Services();
    if (services != nullptr && services->LocomotiveModel != nullptr && services->GameModel != nullptr) {
        // The boosted power becomes the wagon limit used by GetVehiclesForTrain. If the
        // locomotive's data is not found, the limit keeps the value it had.
        if (const auto* locomotive = services->LocomotiveModel->GetLocomotiveData(evt.ReferenceId))
            _buildingInstance->MaxWagonCount = Model::Locomotive::BoostedStats::GetStatPower(*services->GameModel, *locomotive);
    }
    FocusCameraOnBuildRailPoint();
}

void TrainBuilderManagerBehaviour::OnWagonSelectionStart(const Events::OnWagonSelectionStartEvent&) { SetGrayscale(true); }

void TrainBuilderManagerBehaviour::OnWagonSelectionConfirm(const Events::OnWagonSelectionConfirmEvent&) {
    FocusCameraOnBuildRailPoint();
}

// Moves no camera: it just turns the grayscale on. The camera's move to a wagon is done in
// FocusCameraToLastAdvancedWagon.
void TrainBuilderManagerBehaviour::FocusCameraOnWagon() { SetGrayscale(true); }

// Uses the same preset and offset as CreateTrainBuildingInstance, so it brings the view back to
// the rail after the camera has been on the wagons. It does nothing without a rail point.
void TrainBuilderManagerBehaviour::FocusCameraOnBuildRailPoint() {
    const PresentationServices* services = Services();
    Model::Trainyard::RailPoint* point = _buildingInstance ? _buildingInstance->RailPoint.Get() : nullptr;
    if (point == nullptr || services == nullptr || services->CameraManager == nullptr) return;
    services->CameraManager->ActivatePreset(CameraPresetTypeEnum::cargo, point->Transform(),
                                            GlobalConstants::CameraCargoTrainOffset, nullptr, false);
}

// Asks the crane model how many wagons fit on the platform, given the wagons the player picked and
// the default wagon for the rest. Anything missing on the way gives 0, which GetVehiclesForTrain
// turns into a locomotive without wagons.
int TrainBuilderManagerBehaviour::PlatformWagonCount() const {
    const PresentationServices* services = Services();
    if (!_buildingInstance || services == nullptr || services->CargoCraneModel == nullptr ||
        services->Definitions == nullptr || !_buildingInstance->DefaultWagonId.HasValue()) {
        return 0;
    }
    const auto wagon =
        services->Definitions->Find<::Definitions::WagonDefinition>(_buildingInstance->DefaultWagonId.Id());
    if (wagon == nullptr) return 0;
    return services->CargoCraneModel->GetMaxWagonCountOnPeron(&_buildingInstance->AdvancedWagons, *wagon);
}

// Lists the vehicles in train order: the locomotive, the picked wagons in the order of their
// entries, then default wagons up to the limit. For example, with a limit of 5, a platform count
// of 8 and picks of 2 and 2, five places are open; the picks take four, one default wagon fills
// the last, and the list holds six vehicles.
TrainBuilderManagerBehaviour::VehicleList TrainBuilderManagerBehaviour::GetVehiclesForTrain(
    const TrainBuildingInstance& instance, int platformCount, ::Definitions::GameDefinitions& definitions) {
    // The smaller of the two limits counts, but a MaxWagonCount of zero or less means that no
    // limit is known, not that no wagons are allowed. A limit of 0 with a platform count of 8
    // therefore leaves 8 places.
    int left = instance.MaxWagonCount > 0 && instance.MaxWagonCount < platformCount ? instance.MaxWagonCount
                                                                                    : platformCount;
    VehicleList vehicles;
    for (const auto& entry : instance.AdvancedWagons) {
        if (left <= 0) break;
        // Skipped entries use up no places, so those places remain for later entries or for
        // default wagons.
        if (entry.Amount <= 0 || !entry.DefinitionId.HasValue()) continue;
        const auto wagon = definitions.Find<::Definitions::WagonDefinition>(entry.DefinitionId.Id());
        if (wagon == nullptr) continue;
        // An entry that asks for more than is left is cut: 4 wanted with 3 places left gives 3,
        // and the loop ends at the next entry.
        const int count = std::min<int>(entry.Amount, left);
        // Each wagon gets an asset data object of its own, even when several share one definition.
        for (int i = 0; i < count; ++i) {
            vehicles.push_back(std::make_shared<RailroadVehicleAssetData>(wagon->Id().Id(), RailroadVehicleTypeEnum::CargoWagon,
                                                                          wagon->AssetName));
        }
        left -= count;
    }
    for (int i = 0; i < left; ++i) {
        vehicles.push_back(std::make_shared<RailroadVehicleAssetData>(
            instance.DefaultWagonId.Id(), RailroadVehicleTypeEnum::CargoWagon, instance.DefaultWagonAsset));
    }
    // Added last but placed at the front, because the locomotive must not take one of the places
    // counted for wagons.
    vehicles.insert(vehicles.begin(),
                    std::make_shared<RailroadVehicleAssetData>(instance.LocomotiveId.Id(), RailroadVehicleTypeEnum::Locomotive,
                                                               instance.LocomotiveAssetName));
    return vehicles;
}

// Builds the train at the first wagon choice and rebuilds it at each later one. The train object
// is made once per instance and reused; its vehicles are given back and loaded anew. Job and
// locomotive have to be chosen before, or the method returns without building.
void TrainBuilderManagerBehaviour::OnAdvancedWagonCountChanged(const Events::OnAdvancedWagonCountChangeEvent& evt) {
    if (!_buildingInstance) return;
    const PresentationServices* services = Services();
    TrainAI::TrainyardStation* station = Station();
    if (services == nullptr || services->LocomotiveModel == nullptr || services->Definitions == nullptr ||
        station == nullptr) {
        return;
    }
    // The choice is stored before the locomotive is looked up, so it is kept even when the method
    // has to stop at the lookup.
    _buildingInstance->OnAdvancedWagonsSelected(evt.WagonData, evt.MaxAmount);
    const auto* locomotive = services->LocomotiveModel->GetLocomotiveData(_buildingInstance->LocomotiveReferenceId);
    if (locomotive == nullptr) return;
    TrainyardTrain* train = _buildingInstance->Train.Get();
    if (train == nullptr) {
        TrainBuilderManager* manager = Context() != nullptr ? Context()->TrainBuildingManager() : nullptr;
        if (manager == nullptr) return;
        train = manager->CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(station->TrainsHolder()), false);
        if (train == nullptr) return;
        _buildingInstance->Train = Engine::Ref<TrainyardTrain>(train);
        // The link back to the instance has two readers: CreateAndAddVehicles compares it when a
        // load finishes, and the trainyard manager takes the material from it when it makes convoy
        // data for the train.
        train->BuildingInstance = _buildingInstance;
        train->AddNavigationManagers(station->RailsManager(), station->PathfindingManager(), nullptr);
    } else {
        // The old vehicles have to leave before the new list is loaded, or the train would hold
        // both sets.
        ReleaseVehiclesInTrainSetup();
    }
    // Set at each rebuild as well, since another locomotive may have been selected since the last
    // one.
    train->SetLocomotiveData(*locomotive);
    const VehicleList vehicles = GetVehiclesForTrain(*_buildingInstance, PlatformWagonCount(), *services->Definitions);
    const bool focusOnLast = evt.FocusOnLastAdvancedWagon;
    // Copied because the event is passed by reference and may be gone by the time the vehicles
    // have loaded.
    const auto wagonData = evt.WagonData;
    // The callback holds a reference that can be tested rather than a bare pointer, since this
    // component may be destroyed while the load is running.
    Engine::Ref<TrainBuilderManagerBehaviour> self(this);
    CreateAndAddVehicles(train, vehicles, [self, focusOnLast, wagonData] {
        TrainBuilderManagerBehaviour* behaviour = self.Get();
        if (behaviour == nullptr) return;
        if (focusOnLast) behaviour->FocusCameraToLastAdvancedWagon(wagonData);
        behaviour->TriggerEvent(Events::OnTrainAssetsLoaded{});
        // The layer change in SetGrayscale reaches the objects that hang under the train at that
        // moment, so it has to wait until the new vehicles are there.
        behaviour->SetGrayscale(true);
    });
}

// Stores the vehicle list on the convoy, loads the vehicles and finishes the train when they
// arrive. The completion callback runs only after a load whose train still belongs to the same
// building instance; on an early return or a stale load it is not called.
void TrainBuilderManagerBehaviour::CreateAndAddVehicles(TrainyardTrain* train, const VehicleList& vehicles,
                                                        std::function<void()> onComplete) {
    AIConvoyData* convoy = train->ConvoyData();
    PresentationContext* context = Context();
    Managers::TrainyardManager* trainyard = context != nullptr ? context->TrainyardManager() : nullptr;
    if (convoy == nullptr || trainyard == nullptr) return;
    convoy->VehiclesAssetData = vehicles;
    // The behaviour has to exist before the load is asked for, because LoadAndAddVehicles returns
    // at once when it is given null.
    train->CreateTrainBehaviour();
    Engine::Ref<TrainyardTrain> trainRef(train);
    // Remembered for comparison in the callback. Selecting a job again makes a new instance, so a
    // late load for the old one can be told apart and dropped.
    std::shared_ptr<TrainBuildingInstance> instance = _buildingInstance;
    trainyard->LoadAndAddVehicles(
        train->TrainBehaviour(), vehicles, std::nullopt, [trainRef, instance, onComplete = std::move(onComplete)] {
            TrainyardTrain* built = trainRef.Get();
            AIConvoyData* loaded = built != nullptr ? built->ConvoyData() : nullptr;
            // A rebuild or a cancel may have come while the vehicles were on their way.
            if (loaded == nullptr || built->BuildingInstance != instance) return;
            for (const auto& group : loaded->RailroadVehicleGroups) {
                for (Model::Train::IRailroadVehicle* vehicle : group) {
                    if (vehicle == nullptr || !vehicle->IsCargoWagon()) continue;
                    if (Engine::Transform* transform = vehicle->Transform()) transform->SceneObject()->SetActive(true);
                    // The wagons already show what they are meant for but start out empty; loading
                    // begins at dispatch through StartLoading.
                    vehicle->SetCargo(instance->MaterialId.Id());
                    vehicle->SetRelativeLoad(0.0f);
                }
            }
            // Comes after the wagons have their cargo type and load, and before the completion
            // callback, which therefore sees a built train.
            built->BuildTrain();
            if (onComplete) onComplete();
        });
}

// Gives the vehicles back while the train object and the building instance stay, so that
// OnAdvancedWagonCountChanged can fill the same train again.
void TrainBuilderManagerBehaviour::ReleaseVehiclesInTrainSetup() {
    // Markers are found through the convoy's vehicles, so they have to be removed while those are
    // still attached.
    DestroyWagonMarkers();
    TrainyardTrain* train = _buildingInstance ? _buildingInstance->Train.Get() : nullptr;
    AIConvoyData* convoy = train != nullptr ? train->ConvoyData() : nullptr;
    if (convoy == nullptr) return;
    convoy->SetState(VehicleState::Despawning);
    if (Trainyard::TrainyardNavigationManager* navigation = train->NavigationManager()) navigation->FreeRail();
    TrainBuilderManager* manager = Context() != nullptr ? Context()->TrainBuildingManager() : nullptr;
    if (manager == nullptr) return;
    // A copy, because the convoy is handed over too and its own list may change while the objects
    // are being released.
    const std::vector<Engine::Ref<Engine::SceneObject>> objects = convoy->VehiclesSceneObjects;
    manager->ReleaseTrainVehicleAssets(objects, convoy);
}

void TrainBuilderManagerBehaviour::OnLocomotiveDespawn(const Events::OnLocomotiveDespawnEvent&) {
    ReleaseVehiclesInTrainSetup();
}

// A wagon's marker sits on the first child of its transform, so wagons without children are passed
// over. The locomotive is skipped as well.
void TrainBuilderManagerBehaviour::DestroyWagonMarkers() {
    TrainyardTrain* train = _buildingInstance ? _buildingInstance->Train.Get() : nullptr;
    const AIConvoyData* convoy = train != nullptr ? train->ConvoyData() : nullptr;
    MarkerManager* markers = Context() != nullptr ? Context()->Markers() : nullptr;
    if (convoy == nullptr || markers == nullptr) return;
    for (Model::Train::IRailroadVehicle* vehicle : convoy->Vehicles()) {
        if (vehicle == nullptr || !vehicle->IsCargoWagon()) continue;
        Engine::Transform* transform = vehicle->Transform();
        if (transform == nullptr || transform->ChildCount() == 0) continue;
        Engine::Transform* anchor = transform->GetChild(0);
        if (markers->HasMarkerOnTransform(anchor)) markers->Remove(anchor);
    }
}

// Moves the camera along the train to the last wagon the player picked and lets it be dragged over
// the train's length. With a locomotive of length 12 and five wagons of length 10, the drag range
// runs from -62 to 0; with three wagons picked, the view is shifted by -30 from the first vehicle.
// The locomotive counts for the range but not for the shift.
void TrainBuilderManagerBehaviour::FocusCameraToLastAdvancedWagon(
    const std::vector<Model::WagonDepot::WagonData>& wagonData) {
    TrainyardTrain* train = _buildingInstance ? _buildingInstance->Train.Get() : nullptr;
    const AIConvoyData* convoy = train != nullptr ? train->ConvoyData() : nullptr;
    const PresentationServices* services = Services();
    if (convoy == nullptr || convoy->Vehicles().empty() || services == nullptr || services->CameraManager == nullptr)
        return;
    // The sum over all picked entries, which can be more than the train holds, because
    // GetVehiclesForTrain cuts the list at the wagon limit.
    int wanted = 0;
    for (const auto& entry : wagonData) wanted += entry.Amount;
    float total = 0.0f;
    for (const Model::Train::IRailroadVehicle* vehicle : convoy->Vehicles()) total += vehicle->Length();
    const Camera::VirtualCameraControllerLineDragData drag(-total, 0.0f);
    Engine::Transform* first = convoy->Vehicles().front()->Transform();
    Engine::Vector3 offset = GlobalConstants::CameraCargoTrainOffset;
    if (wanted > 0) {
        int counted = 0;
        float length = 0.0f;
        for (const Model::Train::IRailroadVehicle* vehicle : convoy->Vehicles()) {
            if (counted >= wanted) break;
            if (!vehicle->IsCargoWagon()) continue;
            length += vehicle->Length();
            ++counted;
        }
        // If the train has fewer wagons than were picked, say 4 for 6, the offset is left as it
        // was and the view stays at the front of the train.
        if (counted >= wanted) offset.x -= length;
    }
    services->CameraManager->ActivatePreset(CameraPresetTypeEnum::cargo_wagons, first, offset, &drag, false);
}

// Switches the grayscale of the scene and moves the train to a layer that is spared from it, or
// back to layer 0. It finds the train through the building instance, so it has to be called before
// the instance or its train reference is reset.
void TrainBuilderManagerBehaviour::SetGrayscale(bool on) {
    PresentationContext* context = Context();
    GrayscaleManager* grayscale = context != nullptr ? context->GrayscaleManager() : nullptr;
    if (grayscale == nullptr) return;
    grayscale->SetGrayscaleAnimated(on);
    TrainyardTrain* train = _buildingInstance ? _buildingInstance->Train.Get() : nullptr;
    if (train == nullptr) return;
    train->SceneObject()->SetLayerRecursively(on ? grayscale->NonGrayscaleLayerIndex() : 0);
}

// Starting a new selection throws away the previous build. The train has to be destroyed before
// the instance is reset, since DestroyBuiltTrain reaches the rail and the train through it.
void TrainBuilderManagerBehaviour::OnJobSelectionStart(const Events::OnJobSelectionStartEvent&) {
    DestroyBuiltTrain();
    _buildingInstance.reset();
    if (auto* camera = Context() != nullptr ? Context()->CameraManager() : nullptr)
        camera->DeactivatePreset(CameraPresetTypeEnum::cargo);
}

// Releases the rail and destroys the train but keeps the instance with its job. After a canceled
// locomotive selection, OnJobSelected can thus use the same rail point again and renew the hold.
void TrainBuilderManagerBehaviour::DestroyBuiltTrain() {
    if (!_buildingInstance) return;
    if (Model::Trainyard::RailPoint* point = _buildingInstance->RailPoint.Get())
        point->Unoccupy(TrainyardUtils::BUILDING_TRAIN_HASH);
    TrainyardTrain* train = _buildingInstance->Train.Get();
    // Without a train, the building hold released above was all there was to undo.
    if (train == nullptr) return;
    if (Trainyard::TrainyardNavigationManager* navigation = train->NavigationManager()) navigation->FreeRail();
    if (const AIConvoyData* convoy = train->ConvoyData()) {
        // The rail can also be taken under the convoy's own hash, which is separate from the
        // building hold and needs its own release.
        if (Model::Trainyard::RailPoint* point = _buildingInstance->RailPoint.Get()) point->Unoccupy(convoy->ConvoyHash);
    }
    SetGrayscale(false);
    TrainBuilderManager* manager = Context() != nullptr ? Context()->TrainBuildingManager() : nullptr;
    if (manager != nullptr) {
        manager->DestroyTrain(train);
    } else {
        Engine::Object::Destroy(train->SceneObject());
    }
    _buildingInstance->Train.Reset();
}

// Works once per selection: it drops its own subscription first, and the next OnJobSelected adds
// it again.
void TrainBuilderManagerBehaviour::OnLocomotiveSelectionCanceled(const Events::OnLocomotiveSelectionCanceledEvent&) {
    _selectionCanceledSubscription.Clear();
    DestroyBuiltTrain();
}

void TrainBuilderManagerBehaviour::OnDispatchTrainCanceled(const Events::OnDispatchTrainCanceledEvent&) {
    if (!_buildingInstance) return;
    if (Model::Trainyard::RailPoint* point = _buildingInstance->RailPoint.Get())
        point->Unoccupy(TrainyardUtils::BUILDING_TRAIN_HASH);
    // This is the event that OnLocomotiveSelectionCanceled handles by destroying the train. The
    // instance is reset after it, because the handler needs it to find the train.
    if (_buildingInstance->Train) TriggerEvent(Events::OnLocomotiveSelectionCanceledEvent{});
    _buildingInstance.reset();
    _despawnSubscription.Clear();
}

// Hands the finished train over: it announces the train, passes the rail from the building hold to
// the convoy, starts the departure or the loading, and then forgets the instance without
// destroying the train. If there is no complete train, the rail is simply released.
void TrainBuilderManagerBehaviour::OnTrainDispatch(const Events::OnTrainDispatchEvent&) {
    if (!_buildingInstance) return;
    // Dropped first, so that a later cancel or despawn event no longer reaches a train that is on
    // its way.
    _selectionCanceledSubscription.Clear();
    _despawnSubscription.Clear();
    DestroyWagonMarkers();
    const std::shared_ptr<TrainBuildingInstance> instance = _buildingInstance;
    TrainyardTrain* train = instance->Train.Get();
    Model::Trainyard::RailPoint* point = instance->RailPoint.Get();
    AIConvoyData* convoy = train != nullptr ? train->ConvoyData() : nullptr;
    if (train != nullptr && convoy != nullptr && point != nullptr) {
        TriggerEvent(Trainyard::TrainyardCargoTrainEvents::TrainBuiltEvent{train});
        // The convoy takes the rail before the building hold is dropped, so there is no moment at
        // which the rail counts as free.
        point->OccupyBy(convoy->ConvoyHash);
        // A raw material train leaves at once, so its hold and its link to the building instance
        // end here. Another train stands at the rail to be loaded, and its hold lasts until
        // StartLoading calls back.
        if (train->IsRawMaterialJob()) {
            train->SendTrainFromLoadingPoint();
            point->Unoccupy(TrainyardUtils::BUILDING_TRAIN_HASH);
            train->BuildingInstance.reset();
        } else if (Trainyard::TrainCargoManager* cargo = train->CargoManager()) {
            // The callback keeps its own reference to the rail point, because the building
            // instance is reset below, possibly long before loading ends. The point is tested
            // again when the callback runs.
            Engine::Ref<Model::Trainyard::RailPoint> hold = instance->RailPoint;
            cargo->StartLoading(
                [hold] {
                    if (Model::Trainyard::RailPoint* held = hold.Get())
                        held->Unoccupy(TrainyardUtils::BUILDING_TRAIN_HASH);
                },
                point->GetRailId());
        }
        // A crate may fall from one of its wagons (the vehicles after the locomotive).
        if (auto* crates = Context()->CrateManager()) {
            Engine::Vector3 from;
            const auto* vehicles = train->GetTrainVehicleObjects();
            // A train with a single vehicle has no wagon to pick, and the crates are then spawned
            // with the starting value of the position.
            if (vehicles != nullptr && vehicles->size() > 1) {
                const auto pick = static_cast<std::size_t>(Engine::Random::Range(1, static_cast<int>(vehicles->size())));
                if (const Engine::SceneObject* wagon = (*vehicles)[pick].Get()) from = wagon->Transform()->Position();
            }
            crates->SpawnCrates(Model::Identifiers::RailId(point->GetRailId()), from);
        }
        convoy->UpdateSounds(true, true, false, 1.0f);
    } else if (point != nullptr) {
        // Nothing was built: the hold goes, or the rail would stay taken for good.
        point->Unoccupy(TrainyardUtils::BUILDING_TRAIN_HASH);
    }
    // Must stay ahead of the reset below, because the train's layer is put back through the
    // building instance.
    SetGrayscale(false);
    _buildingInstance.reset();
}

} // namespace Game::Presentation::Managers
