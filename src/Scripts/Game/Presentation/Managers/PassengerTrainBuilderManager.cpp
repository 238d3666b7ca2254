/*
 * Follows one passenger dispatch from event to event and keeps its progress in a shared building
 * instance. A job choice holds a rail and creates the instance, a train choice gives it a
 * trainyard train whose vehicles arrive later through a callback, and a dispatch moves the
 * instance out, so a new one can begin while the old train boards. Cancelling, or opening the job
 * choice again, frees the rail and destroys the train built so far. The rail can carry two holds,
 * one under the building hash and one under the convoy's own hash, and both are released together.
 */
#include "Scripts/Game/Presentation/Managers/PassengerTrainBuilderManager.h"

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationCommands.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/GrayscaleManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/TrainBuilder/TrainBuilderEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardPassengerTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainCargoManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengersStationPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardRailsManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"

namespace Game::Presentation::Managers {

using Game::Model::Trainyard::TrainyardUtils;

namespace {
constexpr float FloatingTextSeconds = 2.0F;
const Engine::Vector3 BuildRailFocusOffset{-10.0F, 0.0F, 0.0F};
} // namespace

void PassengerTrainBuilderManagerBehaviour::SetTrainyardStation(TrainAI::TrainyardStation* station) {
    // Held as a reference to a plain component, so Station() has to cast it back to its real type.
    _station = Engine::Ref<Engine::Component>(station);
}

TrainAI::TrainyardStation* PassengerTrainBuilderManagerBehaviour::Station() const {
    // The cast gives null both for a station never set and for one already gone, and either case
    // falls through to the trainyard manager below.
    if (auto* station = dynamic_cast<TrainAI::TrainyardStation*>(_station.Get())) return station;
    // The station can hand itself over before this component has registered with its manager:
    // the trainyard manager knows it then.
    PresentationContext* context = Context();
    Managers::TrainyardManager* trainyard = context != nullptr ? context->TrainyardManager() : nullptr;
    return trainyard != nullptr ? trainyard->GetTrainyardStation() : nullptr;
}

void PassengerTrainBuilderManagerBehaviour::Start() {
    auto& bus = Require(SubscriptionEventAggregator());
    // Each subscription binds this component, which is why OnDestroy has to clear them.
    _subscriptions.Add<&PassengerTrainBuilderManagerBehaviour::OnDispatchStartEvent>(bus, this);
    _subscriptions.Add<&PassengerTrainBuilderManagerBehaviour::OnJobSelectionStart>(bus, this);
    _subscriptions.Add<&PassengerTrainBuilderManagerBehaviour::OnJobSelected>(bus, this);
    _subscriptions.Add<&PassengerTrainBuilderManagerBehaviour::OnPassengerTrainSelected>(bus, this);
    _subscriptions.Add<&PassengerTrainBuilderManagerBehaviour::OnPassengerTrainDispatch>(bus, this);
    // Heard at all times: without a held rail a cancel has nothing to free.
    _subscriptions.Add<&PassengerTrainBuilderManagerBehaviour::OnLocomotiveSelectionCanceled>(bus, this);
    ManagerBehaviourBase<PassengerTrainBuilderManager>::Start();
}

// Without this the bus would go on calling handlers on a destroyed component.
void PassengerTrainBuilderManagerBehaviour::OnDestroy() { _subscriptions.Clear(); }

void PassengerTrainBuilderManagerBehaviour::OnDispatchStartEvent(const Events::OnPassengerTrainDispatchStartEvent& evt) {
    PresentationContext* context = Context();
    if (context == nullptr || context->Services().NewPopups == nullptr) return;
    context->Services().NewPopups->Open(Popups::PassengersStationPopupParameters{evt.JobData});
}

void PassengerTrainBuilderManagerBehaviour::OnJobSelectionStart(const Events::OnJobSelectionStartEvent&) {
    // Going back to the job choice drops the train built for the previous one and frees its rail,
    // so the search in OnJobSelected can find that rail again.
    DestroyBuiltTrain();
}

void PassengerTrainBuilderManagerBehaviour::OnJobSelected(const Events::OnJobSelectedEvent& evt) {
    // DestroyBuiltTrain frees the rail but keeps the instance when no train had been created yet.
    // The next job choice then takes the same rail again, unless something else has occupied it
    // meanwhile.
    Game::Model::Trainyard::RailPoint* railPoint = _buildingInstance ? _buildingInstance->RailPoint.Get() : nullptr;
    if (railPoint == nullptr || railPoint->IsOccupied()) {
        railPoint = nullptr;
        TrainAI::TrainyardStation* station = Station();
        TrainAI::TrainyardRailsManager* rails = station != nullptr ? station->RailsManager() : nullptr;
        if (rails != nullptr) {
            const auto free = rails->GetUnoccupiedPointsOfTypeAndCategory(
                Game::Model::Trainyard::RailPointTypeEnum::Unload, Game::Model::Trainyard::RailPointCategoryEnum::Passenger);
            // The first free passenger unload point is taken, with no preference among several.
            if (free && !free->empty()) railPoint = free->front();
        }
    }
    if (railPoint == nullptr) {
        // Warning and callback are independent: a caller can ask for either, both or neither. An
        // existing instance is left as it was, because the new one has not been created at this
        // point.
        if (evt.ShowWarningMessage) UI::Popup::PopupActions::ShowFloatingText(Context(), "GUI194", FloatingTextSeconds);
        if (evt.OnBuildTrainFailed) evt.OnBuildTrainFailed();
        return;
    }
    auto instance = std::make_shared<PassengerTrainBuildingInstance>();
    instance->RailPoint = Engine::Ref<Game::Model::Trainyard::RailPoint>(railPoint);
    // The hold is taken under the building hash, as there is no convoy yet to hold the rail under
    // its own. It comes before the command and the camera, so code they reach already sees the
    // rail as occupied.
    railPoint->OccupyBy(TrainyardUtils::BUILDING_TRAIN_HASH);
    PresentationContext* context = Context();
    if (context != nullptr) {
        const PresentationServices& services = context->Services();
        if (services.CommandProcessor != nullptr) {
            services.CommandProcessor->Process(Game::Model::PassengerStation::PassengerJobDispatchingWizardSetupRailInput{
                Game::Model::Identifiers::RailId(railPoint->GetRailId())});
        }
        if (services.CameraManager != nullptr) {
            services.CameraManager->ActivatePreset(CameraPresetTypeEnum::pass, railPoint->Transform(), BuildRailFocusOffset,
                                                   nullptr, false);
        }
    }
    // The wagon category is passed empty; the job and material ids come from the event.
    instance->OnJobSelected(Game::Model::Identifiers::WagonCategoryId(), evt.JobId, evt.MaterialId);
    // Stored before the callback runs, so a listener that reads BuildingInstance() there gets the
    // new instance and not the previous one.
    _buildingInstance = std::move(instance);
    if (evt.OnBuildTrainCreated) evt.OnBuildTrainCreated();
}

void PassengerTrainBuilderManagerBehaviour::OnPassengerTrainSelected(const Events::OnPassengerTrainSelectedEvent& evt) {
    // A train can be chosen only after a job choice has created the instance and held a rail.
    if (!_buildingInstance) return;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    const PresentationServices& services = context->Services();
    if (services.PassengerTrainModel == nullptr || services.Definitions == nullptr) return;
    // The owned train's whole record, which the trainyard train carries.
    const auto* model = dynamic_cast<const Model::PassengerTrain::PassengerTrainModel*>(services.PassengerTrainModel);
    const Model::PassengerTrain::PassengerTrainData* data = nullptr;
    if (model != nullptr) {
        for (const auto& owned : model->GetPassengerTrains()) {
            if (owned.Reference == evt.ReferenceId) data = &owned;
        }
    }
    if (data == nullptr) return;
    // The same train chosen again is not loaded a second time; listeners just get the event at
    // once. The check on Train matters: an earlier choice may have recorded its ids and then
    // stopped for want of a station or builder, and that choice must be able to run through again.
    if (_buildingInstance->PassengerTrainReferenceId == evt.ReferenceId && _buildingInstance->Train) {
        TriggerEvent(TrainBuilder::TrainBuilderEvents::OnTrainAssetsLoaded{});
        return;
    }
    _buildingInstance->SetPassengerTrain(evt.ReferenceId, evt.PassengerTrainId, evt.PassengerTrainAssetName);
    TrainAI::TrainyardStation* station = Station();
    Managers::TrainyardManager* trainyard = context->TrainyardManager();
    if (station == nullptr || trainyard == nullptr) return;
    Trainyard::TrainyardTrain* train = _buildingInstance->Train.Get();
    if (train == nullptr) {
        TrainBuilderManager* builder = context->TrainBuildingManager();
        if (builder == nullptr) return;
        // One trainyard train serves the whole instance. It is created at the first choice, and
        // later choices swap its vehicles instead of making another train.
        train = builder->CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(station->TrainsHolder()), false);
        if (train == nullptr) return;
        _buildingInstance->Train = Engine::Ref<Trainyard::TrainyardTrain>(train);
        // The back link lets the load callback tell whether the train still belongs to the
        // dispatch that started the load.
        train->BuildingInstance = _buildingInstance;
        train->AddNavigationManagers(station->RailsManager(), station->PathfindingManager(), nullptr);
    } else {
        // Has to come before SetPassengerTrainData, while the convoy still describes the vehicles
        // of the previous choice.
        ReleaseVehiclesInTrainSetup();
    }
    train->SetPassengerTrainData(*data);
    // Read after SetPassengerTrainData, so the convoy filled below is the one that belongs to the
    // chosen train.
    Model::Train::AIConvoyData* convoy = train->ConvoyData();
    const auto definition = services.Definitions->Find<::Definitions::PassengerTrainDefinition>(data->DefinitionId.Id());
    if (convoy == nullptr || definition == nullptr) return;
    // The locomotive, then every wagon the definition can take, whatever the train's capacity now.
    std::vector<std::shared_ptr<Model::Train::RailroadVehicleAssetData>> vehicles = {
        std::make_shared<Model::Train::RailroadVehicleAssetData>(evt.PassengerTrainId.Id(),
                                                                 Model::Train::RailroadVehicleTypeEnum::Locomotive,
                                                                 evt.PassengerTrainAssetName)};
    // A wagon's name serves both as its id and as its asset name, whereas the locomotive has a
    // separate value for each.
    for (const std::string& name : definition->GetWagonNames(definition->MaxWagonsCount)) {
        vehicles.push_back(std::make_shared<Model::Train::RailroadVehicleAssetData>(
            name, Model::Train::RailroadVehicleTypeEnum::PassengerWagon, name));
    }
    // The convoy's list and the list given to the loader share the same vehicle records.
    convoy->VehiclesAssetData = vehicles;
    // Creates the behaviour that the load call below asks the train for.
    train->CreateTrainBehaviour();
    // The callback holds references instead of raw pointers, because the component or the train
    // may be destroyed before the vehicles arrive; Get() then gives null and the callback stops.
    // The instance is held by shared pointer, so comparing it stays valid even after
    // _buildingInstance has moved on.
    Engine::Ref<PassengerTrainBuilderManagerBehaviour> self(this);
    Engine::Ref<Trainyard::TrainyardTrain> trainRef(train);
    std::shared_ptr<PassengerTrainBuildingInstance> instance = _buildingInstance;
    trainyard->LoadAndAddVehicles(train->TrainBehaviour(), vehicles, std::nullopt, [self, trainRef, instance] {
        Trainyard::TrainyardTrain* built = trainRef.Get();
        PassengerTrainBuilderManagerBehaviour* behaviour = self.Get();
        // Another choice or a cancel may have come while the vehicles were on their way.
        if (built == nullptr || behaviour == nullptr || built->BuildingInstance != instance || built->ConvoyData() == nullptr)
            return;
        // The train is put together before the camera looks for its first vehicle and before
        // listeners hear that the assets are loaded.
        built->BuildTrain();
        const Model::Train::AIConvoyData* loaded = built->ConvoyData();
        PresentationContext* context = behaviour->Context();
        // The camera moves from the rail point, where OnJobSelected aimed it with an offset, to
        // the first vehicle itself with no offset. An empty convoy leaves the camera where it is.
        if (context != nullptr && context->CameraManager() != nullptr && loaded != nullptr && !loaded->Vehicles().empty()) {
            context->CameraManager()->ActivatePreset(CameraPresetTypeEnum::pass, loaded->Vehicles().front()->Transform(),
                                                     Engine::Vector3{0.0F, 0.0F, 0.0F}, nullptr, false);
        }
        behaviour->TriggerEvent(TrainBuilder::TrainBuilderEvents::OnTrainAssetsLoaded{});
    });
}

void PassengerTrainBuilderManagerBehaviour::ReleaseVehiclesInTrainSetup() {
    // Clears the vehicles but keeps the trainyard train and the building hold on the rail, so the
    // next choice is built in the same place.
    Trainyard::TrainyardTrain* train = _buildingInstance ? _buildingInstance->Train.Get() : nullptr;
    Model::Train::AIConvoyData* convoy = train != nullptr ? train->ConvoyData() : nullptr;
    if (convoy == nullptr) return;
    convoy->SetState(Model::Train::VehicleState::Despawning);
    // Frees what the train's navigation holds, while the hold under the building hash stays.
    if (Trainyard::TrainyardNavigationManager* navigation = train->NavigationManager()) navigation->FreeRail();
    PresentationContext* context = Context();
    TrainBuilderManager* builder = context != nullptr ? context->TrainBuildingManager() : nullptr;
    if (builder == nullptr) return;
    // A copy, because the convoy that owns the list is handed over too and may be changed while
    // its vehicles are released.
    const std::vector<Engine::Ref<Engine::SceneObject>> objects = convoy->VehiclesSceneObjects;
    builder->ReleaseTrainVehicleAssets(objects, convoy);
}

void PassengerTrainBuilderManagerBehaviour::OnLocomotiveSelectionCanceled(
    const Events::OnPassengerTrainSelectionCanceledEvent&) {
    DestroyBuiltTrain();
}

void PassengerTrainBuilderManagerBehaviour::OnPassengerTrainDispatch(const Events::OnPassengerTrainDispatchEvent&) {
    if (!_buildingInstance) return;
    // Moving the pointer out leaves _buildingInstance empty, so a later cancel or job choice
    // cannot touch the dispatched train. From here on the local copy, and then the boarding
    // callback, keep the instance alive.
    const std::shared_ptr<PassengerTrainBuildingInstance> instance = std::move(_buildingInstance);
    Trainyard::TrainyardTrain* train = instance->Train.Get();
    Trainyard::TrainCargoManager* cargo = train != nullptr ? train->CargoManager() : nullptr;
    if (train == nullptr || cargo == nullptr || train->ConvoyData() == nullptr) {
        // Nothing stands on the rail to board there: the hold goes, or the rail stays taken for good.
        ClearUnloadSpawnPoint(*instance);
        return;
    }
    // Raised before the boarding starts, so listeners know the train by the time loading can
    // report its end.
    TriggerEvent(Trainyard::TrainyardPassengerTrainEvents::TrainBuildEvent{train});
    // The callback captures the instance by value, since by the time boarding ends this method has
    // long returned and the component may be busy with another dispatch.
    cargo->StartLoading([instance] { ClearUnloadSpawnPoint(*instance); }, std::string());
}

void PassengerTrainBuilderManagerBehaviour::ClearUnloadSpawnPoint(const PassengerTrainBuildingInstance& instance) {
    // Works on the instance it is given and not on _buildingInstance, because a dispatched
    // instance has already been moved out when its rail is freed.
    Game::Model::Trainyard::RailPoint* point = instance.RailPoint.Get();
    if (Trainyard::TrainyardTrain* train = instance.Train.Get()) {
        if (Trainyard::TrainyardNavigationManager* navigation = train->NavigationManager()) navigation->FreeRail();
        if (const Model::Train::AIConvoyData* convoy = train->ConvoyData(); convoy != nullptr && point != nullptr)
            point->Unoccupy(convoy->ConvoyHash);
    }
    // The building hold is released only if it is still there, so the rail is left alone if it has
    // passed to another holder.
    if (point != nullptr && point->IsOccupiedBy(TrainyardUtils::BUILDING_TRAIN_HASH))
        point->Unoccupy(TrainyardUtils::BUILDING_TRAIN_HASH);
}

void PassengerTrainBuilderManagerBehaviour::DestroyBuiltTrain() {
    if (!_buildingInstance) return;
    // Comes before the check for a train, so a cancel between job choice and train choice still
    // frees the rail. It must also precede the destruction, as it reads the train's navigation and
    // convoy hash.
    ClearUnloadSpawnPoint(*_buildingInstance);
    Trainyard::TrainyardTrain* train = _buildingInstance->Train.Get();
    if (train == nullptr || train->ConvoyData() == nullptr) return;
    // Done while the train still exists and _buildingInstance still names it, because SetGrayscale
    // also puts the train back on layer 0.
    SetGrayscale(false);
    PresentationContext* context = Context();
    TrainBuilderManager* builder = context != nullptr ? context->TrainBuildingManager() : nullptr;
    if (builder != nullptr) {
        builder->DestroyTrain(train);
    } else {
        // Without a builder manager the scene object is destroyed directly, so the train does not
        // stay behind in the yard.
        Engine::Object::Destroy(train->SceneObject());
    }
    _buildingInstance.reset();
}

void PassengerTrainBuilderManagerBehaviour::FocusCameraOnBuildRailPoint(float zoomValue,
                                                                         Engine::Vector3 rotationAngles) {
    (void)zoomValue;
    (void)rotationAngles;
    PresentationContext* context = Context();
    Game::Model::Trainyard::RailPoint* point = _buildingInstance ? _buildingInstance->RailPoint.Get() : nullptr;
    if (context != nullptr && point != nullptr && context->CameraManager() != nullptr) {
        context->CameraManager()->ActivatePreset(CameraPresetTypeEnum::pass, point->Transform(), BuildRailFocusOffset,
                                                 nullptr, false);
    }
    // The grey comes on even if no rail is held or no camera exists; those only decide whether the
    // view moves.
    SetGrayscale(true);
}

void PassengerTrainBuilderManagerBehaviour::StopBuildFocus() { SetGrayscale(false); }

void PassengerTrainBuilderManagerBehaviour::SetGrayscale(bool on) {
    PresentationContext* context = Context();
    GrayscaleManager* grayscale = context != nullptr ? context->GrayscaleManager() : nullptr;
    if (grayscale == nullptr) return;
    grayscale->SetGrayscaleAnimated(on);
    Trainyard::TrainyardTrain* train = _buildingInstance ? _buildingInstance->Train.Get() : nullptr;
    // While the grey is on, the train and its children stand on the layer the effect leaves out.
    // Switching it off puts them all on layer 0, whatever layer they had before.
    if (train != nullptr) train->SceneObject()->SetLayerRecursively(on ? grayscale->NonGrayscaleLayerIndex() : 0);
}

void PassengerTrainBuilderManager::StartBuildingTrain(Game::Model::Trainyard::RailPoint* railPoint,
                                                      const std::optional<Game::Model::Job::JobData>& jobData) {
    (void)railPoint;
    (void)jobData;
    // This is the event type that OnPassengerTrainDispatch handles. It carries no data, so the
    // train that leaves is the one in the component's current building instance.
    TriggerEvent(TrainBuilder::PassengerTrainBuilderEvents::OnPassengerTrainDispatchEvent{});
}

void PassengerTrainBuilderManager::SetTrainyardStation(TrainAI::TrainyardStation* station) {
    if (PassengerTrainBuilderManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->SetTrainyardStation(station);
}

} // namespace Game::Presentation::Managers
