/*
 * Shows one train in the render container, taking its vehicles from the convoy pool and giving
 * them back through the train building manager. SetData marks a train as awaited and RequestTrain
 * resolves the definition and starts the load. OnTrainLoaded places the vehicles, fits the shadow
 * and then either starts a tween or sets the train, rails and smoke going. Release withdraws the
 * mark, and a train that arrives while none is awaited is handed straight back.
 */
#include "Scripts/Game/Presentation/Rendering/LocomotiveRenderContainer.h"

#include "Engine/Logger.h"
#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Game/Presentation/Managers/PoolManager.h"
#include "Scripts/Game/Presentation/Managers/RenderTexture/RenderTextureManager.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicTrain.h"
#include "Scripts/Game/Presentation/Train/RailroadVehicle.h"
#include "Scripts/Game/Presentation/Train/TrainUtils.h"

namespace Game::Presentation::Rendering {

namespace {

// Throws without a context or manager, so the gyro calls need no null test of their own.
Managers::RenderTextureManager& Manager() {
    PresentationContext* context = BaseRenderContainer::Context();
    if (context == nullptr || context->RenderTextureManager() == nullptr) throw System::NullReferenceException();
    return *context->RenderTextureManager();
}

} // namespace

// Only the settings are copied. The vehicles, the tween and the load state start afresh, so that
// two containers never hold and return the same vehicles.
LocomotiveRenderContainer::LocomotiveRenderContainer(const LocomotiveRenderContainer& other)
    : Cloneable(other), CameraLookAtPoint(other.CameraLookAtPoint), IsAnimationEnabled(other.IsAnimationEnabled),
      PositionStart(other.PositionStart), PositionDuration(other.PositionDuration), PositionEase(other.PositionEase),
      LocomotiveWheelSpeed(other.LocomotiveWheelSpeed), RailsMover(other.RailsMover), Shadow(other.Shadow),
      ShadowOffset(other.ShadowOffset), ShadowExtraSize(other.ShadowExtraSize),
      DebugLocomotiveId(other.DebugLocomotiveId), DebugIsPassenger(other.DebugIsPassenger) {}

// The vehicle handles are not mapped, in line with the copy constructor, which leaves them out.
void LocomotiveRenderContainer::RemapReferences(const Engine::ReferenceMap& map) {
    BaseRenderContainer::RemapReferences(map);
    map(CameraLookAtPoint);
    map(RailsMover);
    map(Shadow);
}

// Pair each call with one StopUsingGyro, as the manager is told of an increase here and a decrease
// there.
void LocomotiveRenderContainer::StartUsingGyro() { Manager().IncreaseContainersUsingGyro(); }

void LocomotiveRenderContainer::StopUsingGyro() { Manager().DecreaseContainersUsingGyro(); }

Train::Kinematics::KinematicTrain* LocomotiveRenderContainer::KinematicTrain() const { return _kinematicTrain.Get(); }

// Searches the children, inactive ones too, on every call and does not rely on the stored handle,
// which SetData clears.
Train::Kinematics::KinematicTrain* LocomotiveRenderContainer::FindKinematicTrain() const {
    return SceneObject()->GetComponentInChildren<Train::Kinematics::KinematicTrain>(true);
}

// Vehicles already held are not returned here, and OnTrainLoaded overwrites their list, so call
// Release before asking for another train.
void LocomotiveRenderContainer::SetData(const std::string& definitionId, bool isPassengerTrain) {
    _kinematicTrain = Engine::Ref<Train::Kinematics::KinematicTrain>();
    _definitionId = definitionId;
    _isDataSet = true;
    // Set before the request, so that a load finishing inside the call already counts as awaited.
    _isWaitingForTrainToLoad = true;
    RequestTrain(definitionId, isPassengerTrain);
}

void LocomotiveRenderContainer::RequestTrain(const std::string& definitionId, bool isPassengerTrain) {
    PresentationContext* context = Context();
    if (context == nullptr || context->Definitions() == nullptr || context->Pool() == nullptr)
        throw System::NullReferenceException();
    std::string assetName;
    std::string probe;
    if (isPassengerTrain) {
        const auto definition = context->Definitions()->Get<::Definitions::PassengerTrainDefinition>(definitionId);
        assetName = definition->AssetName;
        probe = definition->ReflectionProbe;
        NameStandIn(definition->NameLocaKey);
    } else {
        const auto definition = context->Definitions()->Get<::Definitions::LocomotiveDefinition>(definitionId);
        assetName = definition->AssetName;
        probe = definition->ReflectionProbe;
        NameStandIn(definition->NameLocaKey);
    }
    SetReflectionProbe(probe);
    // Both kinds go to the pool as a list of one vehicle of type Locomotive; a passenger train
    // differs only in the definition that supplies its asset, probe and name.
    VehicleList vehicles{std::make_shared<::Game::Model::Train::RailroadVehicleAssetData>(
        definitionId, ::Game::Model::Train::RailroadVehicleTypeEnum::Locomotive, assetName)};
    context->Pool()->GetConvoyPool().LoadAsync(
        vehicles, Engine::Ref<Engine::Transform>(Transform()),
        [self = Engine::Ref<LocomotiveRenderContainer>(this)](const std::vector<Engine::SceneObject*>& loaded,
                                                              const VehicleList& requested) {
            if (auto* container = self.Get()) container->OnTrainLoaded(loaded, requested);
        });
}

// Null objects are skipped and one object can bring several views, so positions in the result do
// not match positions in the input.
std::vector<Train::RailroadVehicle*>
LocomotiveRenderContainer::GetRailroadVehicles(const std::vector<Engine::SceneObject*>& vehicles) {
    std::vector<Train::RailroadVehicle*> views;
    for (Engine::SceneObject* object : vehicles) {
        if (object == nullptr) continue;
        for (auto* view : object->GetComponentsInChildren<Train::RailroadVehicle>(true)) views.push_back(view);
    }
    return views;
}

void LocomotiveRenderContainer::OnTrainLoaded(const std::vector<Engine::SceneObject*>& vehicles, const VehicleList&) {
    if (vehicles.empty()) {
        Engine::Debug::DefaultLogger().Log(Engine::LogType::Warning, "Failed to load train for definition " + _definitionId);
        return;
    }
    PresentationContext* context = Context();
    // Release came before the train did: the vehicles go back without being placed or stored.
    if (!_isWaitingForTrainToLoad) {
        if (context != nullptr && context->TrainBuildingManager() != nullptr) {
            context->TrainBuildingManager()->ReleaseTrainVehicleAssets(
                std::vector<Engine::Ref<Engine::SceneObject>>(vehicles.begin(), vehicles.end()), nullptr);
        }
        return;
    }
    _vehicles.assign(vehicles.begin(), vehicles.end());
    // The distance still to travel, which the tween brings to 0. A PositionStart of -20 puts the
    // train at 20 units behind the container along z, with 20 left to go.
    _moveDistanceLeft = -PositionStart;
    const std::vector<Train::RailroadVehicle*> views = GetRailroadVehicles(vehicles);
    _railroadVehicles.assign(views.begin(), views.end());
    // A fixed +z, not the container's own forward direction, so the line of vehicles ignores the
    // container's rotation.
    const Engine::Vector3 forward(0.0F, 0.0F, 1.0F);
    const Engine::Vector3 start = IsAnimationEnabled ? Transform()->Position() + forward * PositionStart
                                                     : Transform()->Position();
    float totalLength = 0.0F;
    Train::TrainUtils::PositionVehiclesAlongLine(views, forward, start, totalLength);
    // Vehicles of length 12 and 8 with an extra size of 2 give 22: the shadow's y scale becomes 22
    // and its centre moves 11 back along z from ShadowOffset.
    float length = ShadowExtraSize;
    for (Train::RailroadVehicle* view : views) {
        length += view->Length();
        // Release switches this off again before the vehicles are returned.
        view->ForceNormalMaterials(true);
        view->UpdateSmoke(0.0F, false, false);
    }
    if (Engine::Transform* shadow = Shadow.Get()) {
        const Engine::Vector3 scale = shadow->LocalScale();
        shadow->SetLocalScale(Engine::Vector3(scale.x, length, scale.z));
        shadow->SetLocalPosition(ShadowOffset + Engine::Vector3(0.0F, 0.0F, -length / 2.0F));
    }
    // The vehicles take over the container's layer with all their children, so that they are drawn
    // by cameras that show this layer.
    const int layer = SceneObject()->Layer();
    for (Engine::SceneObject* object : vehicles) {
        if (object != nullptr) object->SetLayerRecursively(layer);
    }
    if (IsAnimationEnabled) {
        // The tween's callbacks also go through a handle; once the container is gone the getter
        // gives 0, the tween's end value.
        Engine::Ref<LocomotiveRenderContainer> self(this);
        _tween = Engine::Tweens::To([self] { const auto* container = self.Get();
            return container != nullptr ? container->_moveDistanceLeft : 0.0F; },
                                    [self](float value) {
                                        if (auto* container = self.Get()) container->_moveDistanceLeft = value;
                                    },
                                    0.0F, PositionDuration)
                     .SetEase(PositionEase)
                     .SetLink(SceneObject())
                     .OnUpdate([self] {
                         if (auto* container = self.Get()) container->OnTrainTweenUpdate();
                     })
                     .OnComplete([self] {
                         if (auto* container = self.Get()) container->OnTrainTweenCompleted();
                     });
        return;
    }
    // Reached only without the animation: the train already stands at its final place and just its
    // running parts are started. A model without a kinematic train stays still.
    Train::Kinematics::KinematicTrain* kinematic = FindKinematicTrain();
    _kinematicTrain = Engine::Ref<Train::Kinematics::KinematicTrain>(kinematic);
    if (kinematic == nullptr) return;
    // One random speed drives everything, which keeps the parts in proportion: a speed of 4 moves
    // the rails at 2 and adds an upward smoke velocity of 1.
    const float speed = Engine::Random::Range(LocomotiveWheelSpeed.x, LocomotiveWheelSpeed.y);
    kinematic->DebugUpdate = true;
    kinematic->Speed = speed;
    if (auto* rails = RailsMover.Get()) rails->UpdateSpeed(speed * 0.5F);
    kinematic->SetSmokesEnabled(true, false);
    kinematic->UpdateSmokeAddedVelocity(Engine::Vector3(0.0F, speed * 0.25F, 0.0F));
    kinematic->UpdateSmoke(0.1F, true, false, false);
    kinematic->SetOverrideSmoke(true);
}

// Undoes what OnTrainLoaded set on the kinematic train, so that the next user of the vehicles does
// not inherit its speed or smoke. This has to come before the vehicles are handed back, because
// the search covers only objects still under the container.
void LocomotiveRenderContainer::ReturnVehicles() {
    if (!IsAnimationEnabled) {
        if (Train::Kinematics::KinematicTrain* kinematic = FindKinematicTrain()) {
            kinematic->DebugUpdate = false;
            kinematic->Speed = 0.0F;
            kinematic->SetOverrideSmoke(false);
            kinematic->UpdateSmokeAddedVelocity(Engine::Vector3::zero);
            kinematic->SetSmokesEnabled(false, false);
        }
    }
    PresentationContext* context = Context();
    if (context != nullptr && context->TrainBuildingManager() != nullptr) {
        context->TrainBuildingManager()->ReleaseTrainVehicleAssets(_vehicles, nullptr);
    }
    _vehicles.clear();
    _railroadVehicles.clear();
    _kinematicTrain = Engine::Ref<Train::Kinematics::KinematicTrain>();
}

void LocomotiveRenderContainer::Release() {
    BaseRenderContainer::Release();
    // Cleared before the early return, so that a release during loading still turns the late train
    // away.
    _isWaitingForTrainToLoad = false;
    if (!_isDataSet || _vehicles.empty()) return;
    // The views are needed before ReturnVehicles, which empties this list.
    for (const auto& handle : _railroadVehicles) {
        if (Train::RailroadVehicle* view = handle.Get()) view->ForceNormalMaterials(false);
    }
    ReturnVehicles();
}

void LocomotiveRenderContainer::DebugLoadLocomotive() {
    // Held vehicles go back first, since the coming load replaces the list.
    ReturnVehicles();
    RequestTrain(DebugLocomotiveId, DebugIsPassenger);
}

void LocomotiveRenderContainer::OnDestroy() {
    BaseRenderContainer::OnDestroy();
    // Ends the tween where it is, without jumping to its end value.
    _tween.Kill(false);
    _tween = Engine::Tween();
    // Release leaves the rails mover alone, so it is stopped here.
    if (auto* rails = RailsMover.Get()) rails->UpdateSpeed(0.0F);
}

} // namespace Game::Presentation::Rendering
