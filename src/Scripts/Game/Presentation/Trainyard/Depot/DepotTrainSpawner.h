#pragma once
// The depot's show-room: shows one locomotive or passenger train at a time, lined up along +x from
// the spawner, with the depot camera on it, and plays the new-train cinematic: the train drives
// off with smoke and turning wheels while the "buy" bubble follows it, then rolls back into place.
// Everything runs from the depot events; a newer open makes a running load stale. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Ease.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Scripts/Game/Model/Train/RailroadVehicleAssetData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Trainyard/DepotEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Depot/BuyTrainBubbleBehaviour.h"
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/Controller/VirtualCameraControllerData.h"

namespace Game::Presentation::Train {
class RailroadVehicle;
namespace Camera {
class CinematicCameraData;
}
namespace Kinematics {
class KinematicTrain;
}
} // namespace Game::Presentation::Train

namespace Game::Presentation::Trainyard::Depot {

class DepotTrainSpawner
    : public Engine::Cloneable<DepotTrainSpawner, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* LogTag = "DepotTrainSpawner";
    static constexpr const char* TransparencyProperty = "_transparency";
    static constexpr float CAMERA_VIRTUAL_DEPOT_STARTING_PROGRESS = 1.65F;
    static inline const Engine::Vector3 CAMERA_VIRTUAL_DEPOT_OFFSET{0.0F, 2.5F, 0.0F};
    // The camera's look-around range before a train has loaded.
    static constexpr float InitialOffsetMin = -20.0F;

    bool DebugLog = false;
    Engine::Ref<Engine::SceneObject> _upgradeViewCamera;
    std::vector<Engine::Ref<Engine::SceneObject>> _trainBuyHideObjects;
    Engine::Ref<BuyTrainBubbleBehaviour> _trainBuyBubble;
    std::vector<Engine::Ref<Engine::Transform>> _moveWithTrainObjects;
    std::shared_ptr<Engine::Material> _trainBuyBubbleMaterial;

    void OnDepotOpened(const std::shared_ptr<DepotEvents::DepotOpenedEvent>& e);
    void OnTrainLoadComplete(const std::vector<Engine::SceneObject*>& vehicles,
                             const std::vector<std::shared_ptr<Model::Train::RailroadVehicleAssetData>>& asked);
    void OnStartCinematicCamera(const std::shared_ptr<DepotEvents::StartCinematicCameraEvent>& e);
    void OnSkipCinematicSequence(const std::shared_ptr<DepotEvents::SkipCinematicSequenceEvent>& e);
    void OnEndCinematicCamera(const std::shared_ptr<DepotEvents::EndCinematicCameraEvent>& e);
    void OnUpgradeViewCamera(const std::shared_ptr<DepotTrainSpawnerEvents::ShowUpgradeViewCameraEvent>& e);

    // What the show-room holds now (tests and the cinematic).
    const std::vector<Engine::Ref<Engine::SceneObject>>& Vehicles() const noexcept { return _vehicles; }
    const std::string& ShownDefinitionId() const noexcept { return _locoDefinitionId; }
    bool IsPassenger() const noexcept { return _isPassenger; }
    bool IsCinematicPlaying() const noexcept { return _playing; }
    float BaseXPosition() const noexcept { return _baseXPosition; }
    // The camera range the last activation asked for.
    const Camera::VirtualCameraControllerLineDragLookingAroundData& CameraData() const noexcept { return _cameraData; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "DepotTrainSpawner"; }

protected:
    // Registers at creation, so that an open raised as the depot's scene finishes loading is heard.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The cinematic's values, read from the train's cinematic data when it starts.
    struct Cinematic {
        float Total = 0.0F;
        float Cruise = 0.0F;
        float TimeTillMaxSpeed = 0.0F;
        float DistanceTillMaxSpeed = 0.0F;
        float DistancePerSecond = 0.0F;
        float FinalAnimTime = 0.0F;
        float TimeTillWheelStop = 0.0F;
        float FinalDistanceBackwards = 0.0F;
        float WheelMaxSpeed = 0.0F;
        float BubbleShowTime = 0.0F;
        float BubbleHideStart = 0.0F;
        float BubbleHideTime = 0.0F;
        Engine::Ease SpeedupEase = Engine::Ease::Linear;
        Engine::Ease SlowdownEase = Engine::Ease::Linear;
    };

    void ActivateDepotCamera(float offsetMin, bool instant);
    void ReleaseVehicles(const std::vector<Engine::Ref<Engine::SceneObject>>& vehicles) const;
    std::vector<Train::RailroadVehicle*> VehicleViews() const;
    // Sets every value of the sequence for its time, and runs the steps the time has passed.
    void ApplyCinematic(float time);
    // The end of the sequence: the train back at its place, smoke off, the bubble gone.
    void FinishCinematic();
    void SetHiddenObjectsActive(bool active) const;
    void SetBubbleTransparency(float value) const;
    Train::Kinematics::KinematicTrain* Kinematic() const;

    std::vector<Engine::Ref<Engine::SceneObject>> _vehicles;
    bool _startCinematicLater = false;
    std::shared_ptr<DepotEvents::StartCinematicCameraEvent> _lastCinematicCameraEvent;
    float _baseXPosition = 0.0F;
    bool _isPassenger = false;
    std::string _locoDefinitionId;
    bool _nextLoadInstantBlend = false;
    std::vector<std::shared_ptr<Model::Train::RailroadVehicleAssetData>> _vehicleStrings;
    Camera::VirtualCameraControllerLineDragLookingAroundData _cameraData;

    bool _playing = false;
    float _time = 0.0F;
    Cinematic _cinematic;
    Engine::Ref<Train::Kinematics::KinematicTrain> _kinematic;
    bool _bubbleShown = false;
    bool _bubbleHideStarted = false;
    bool _bubbleHidden = false;
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation::Trainyard::Depot
