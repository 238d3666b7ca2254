/*
 * Shows preset views by rotating through a pool of camera rigs and steers the main camera's brain
 * between cutting and easing. The pool is built when a scene behaviour with the building template
 * registers; until then an activation only records its type. _activeVirtualCameraIndex names the
 * rig used last and stays set after that rig is turned off, so the next activation moves on from
 * it. Popup and follow events arrive through subscriptions made in PostInit and dropped in
 * Dispose. A running cinematic blocks activations until CinematicSequenceEnded clears the flag.
 */
#include "Scripts/Game/Presentation/Managers/CameraManager.h"

#include <string>

#include "Engine/Camera.h"
#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Utils/ComponentExtensions.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/PopupBehaviours.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/Controller/VirtualCameraControllerLineDragBehaviour.h"
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/Controller/VirtualCameraControllerLineDragLookingAroundBehaviour.h"

namespace Game::Presentation::Managers {

namespace {

// Null when there is no presentation context or its services hold no popup manager; the callers
// test for it.
Quarrowe::Common::Popups::IPopupManager* Popups() {
    PresentationContext* context = ManagerBase<>::Context();
    return context != nullptr ? context->Services().NewPopups : nullptr;
}

} // namespace

// The base registration comes first because CreateCameras reads ActiveBehaviour(). Each
// registration tries again until the pool exists.
void CameraManager::Register(ManagerBehaviourBase<>* behavior) {
    ManagerBase<CameraManagerBehaviour>::Register(behavior);
    CreateCameras();
}

void CameraManager::PostInit() {
    // A missing main camera is no error here: CameraBrain() searches again when it is next asked.
    if (Engine::Camera* main = Engine::Camera::Main()) {
        _cameraBrain = Engine::Ref<Engine::CameraBrain>(main->GetComponent<Engine::CameraBrain>());
    }
    RegisterEvent<&CameraManager::OnPopupClosed>();
    RegisterEvent<&CameraManager::OnCameraStartFollow>();
    RegisterEvent<&CameraManager::OnCameraStoppedFollow>();
    _registered = true;
}

// The scheduled popup opening is cancelled before the guard, so it goes even if PostInit never
// ran. The flag then lets the unsubscribing happen once per PostInit.
void CameraManager::Dispose() {
    Unschedule(Callback<&CameraManager::OpenTrainFollowPopup>());
    if (!_registered || SubscriptionEventAggregator() == nullptr) return;
    _registered = false;
    UnregisterEvent<&CameraManager::OnPopupClosed>();
    UnregisterEvent<&CameraManager::OnCameraStartFollow>();
    UnregisterEvent<&CameraManager::OnCameraStoppedFollow>();
}

// Searches only while the held reference is dead, and returns null if there is no main camera or
// it has no brain. A failed search is repeated at the next call.
Engine::CameraBrain* CameraManager::CameraBrain() {
    if (_cameraBrain.Get() == nullptr) {
        Engine::Camera* main = Engine::Camera::Main();
        Engine::CameraBrain* brain = main != nullptr ? main->GetComponent<Engine::CameraBrain>() : nullptr;
        _cameraBrain = Engine::Ref<Engine::CameraBrain>(brain);
    }
    return _cameraBrain.Get();
}

void CameraManager::CreateCameras() {
    if (_poolCreated) return;
    CameraManagerBehaviour* behaviour = ActiveBehaviour();
    const Camera::VirtualCameraBehaviour* prototype =
        behaviour != nullptr ? behaviour->VCPresetBuildingTemplate.Get() : nullptr;
    // Without the building template there is nothing to copy: the pool is made once one registers
    // that has it.
    if (prototype == nullptr) return;
    // Set once and not cleared in this class, so a behaviour registered later does not get a
    // second pool.
    _poolCreated = true;
    _virtualCameras.clear();
    const Engine::Ref<Engine::Transform> parent(behaviour->Transform());
    for (int i = 0; i < PoolSize; ++i) {
        Camera::VirtualCameraBehaviour* copy = Engine::Instantiate(prototype, parent);
        copy->SceneObject()->SetName("VirtualCamera_" + std::to_string(i));
        _virtualCameras.emplace_back(copy);
        // Copies start switched off; ActivatePreset switches on the one it picks. They are named
        // VirtualCamera_0 to VirtualCamera_9.
        Quarrowe::Common::Utils::ComponentExtensions::SetActive(Engine::Ref<Engine::Component>(copy), false);
    }
}

// Null can mean no active behaviour, a template the scene has not set, or a type outside the
// switch. The building and city_building types share one template.
const Camera::VirtualCameraBehaviour* CameraManager::TemplateOf(CameraPresetTypeEnum type) const {
    const CameraManagerBehaviour* b = ActiveBehaviour();
    if (b == nullptr) return nullptr;
    switch (type) {
    case CameraPresetTypeEnum::building:
    case CameraPresetTypeEnum::city_building: return b->VCPresetBuildingTemplate.Get();
    case CameraPresetTypeEnum::cargo: return b->VCPresetCargoTemplate.Get();
    case CameraPresetTypeEnum::pass: return b->VCPresetPassengerTemplate.Get();
    case CameraPresetTypeEnum::cargo_wagons: return b->VCPresetCargoWagonsTemplate.Get();
    case CameraPresetTypeEnum::train_ride: return b->VCPresetTrainRideTemplate.Get();
    case CameraPresetTypeEnum::depot: return b->VCPresetDepotTemplate.Get();
    case CameraPresetTypeEnum::hq_main: return b->VCPresetHQMainTemplate.Get();
    case CameraPresetTypeEnum::hq_company: return b->VCPresetHQCompanyTemplate.Get();
    case CameraPresetTypeEnum::mega_job: return b->VCPresetMegaJobTemplate.Get();
    case CameraPresetTypeEnum::region_location: return b->VCPresetRegionLocationTemplate.Get();
    }
    return nullptr;
}

void CameraManager::ApplyBlendStyle(bool instant) {
    if (Engine::CameraBrain* brain = CameraBrain()) {
        // Reads the whole definition, changes the style and writes it back, so the other blend
        // settings survive. The style then stays on the brain until the next call.
        Engine::CameraBlendDefinition blend = brain->DefaultBlend();
        blend.Style = instant ? Engine::CameraBlendStyle::Cut : Engine::CameraBlendStyle::EaseInOut;
        brain->SetDefaultBlend(blend);
    }
}

// Switches the view to a preset. The order matters: the old rig is turned off while the index
// still points to it, then the index advances, the blend style is set, and only then is the new
// rig switched on and initialised.
void CameraManager::ActivatePreset(CameraPresetTypeEnum type, Engine::Transform* parent, Engine::Vector3 focusOffset,
                                   const Camera::VirtualCameraControllerBaseData* controllerData, bool isInstantBlend) {
    // Leaves before the type is recorded, so a request ignored during a cinematic does not change
    // which type DeactivatePreset answers to.
    if (_isInCinematic) return;
    _lastCameraPresetType = type;
    TurnOffActiveCamera();
    // Without a pool (no scene behaviour with its templates yet) there is no camera to show.
    if (!_poolCreated || _virtualCameras.empty()) return;
    // The index starts at -1, so the first activation uses rig 0 and the tenth rig 9; the eleventh
    // reaches 10, the pool size, and wraps to 0.
    _activeVirtualCameraIndex += 1;
    if (_activeVirtualCameraIndex >= static_cast<int>(_virtualCameras.size())) _activeVirtualCameraIndex = 0;
    // Set before the rig is switched on, so that the change of camera this causes already uses the
    // requested style.
    ApplyBlendStyle(isInstantBlend);
    Camera::VirtualCameraBehaviour* camera = _virtualCameras[static_cast<std::size_t>(_activeVirtualCameraIndex)].Get();
    // The pool holds references, and a rig may have been destroyed with its scene.
    if (camera == nullptr) return;
    Quarrowe::Common::Utils::ComponentExtensions::SetActive(Engine::Ref<Engine::Component>(camera), true);
    // A template the scene lacks leaves the copy's own (building) values.
    const Camera::VirtualCameraBehaviour* preset = TemplateOf(type);
    camera->Init(parent, preset != nullptr ? *preset : *camera, focusOffset);
    // The kind of data picks the controller. Null or any other kind fails both casts, and the rig
    // stays without one. The reference is kept so that TurnOffActiveCamera can remove the
    // component.
    if (const auto* lineDrag = dynamic_cast<const Camera::VirtualCameraControllerLineDragData*>(controllerData)) {
        auto* controller = camera->SceneObject()->AddComponent<Camera::VirtualCameraControllerLineDragBehaviour>();
        controller->Init(camera, *lineDrag);
        _activeController = Engine::Ref<Engine::Component>(controller);
    } else if (const auto* around =
                   dynamic_cast<const Camera::VirtualCameraControllerLineDragLookingAroundData*>(controllerData)) {
        auto* controller =
            camera->SceneObject()->AddComponent<Camera::VirtualCameraControllerLineDragLookingAroundBehaviour>();
        controller->Init(camera, *around);
        _activeController = Engine::Ref<Engine::Component>(controller);
    }
}

// The controller goes first: rigs are reused, and one left behind would still be on the rig when
// its turn comes again. The range test covers the index of -1 before the first activation.
void CameraManager::TurnOffActiveCamera() {
    if (_activeController.Get() != nullptr) Engine::Object::Destroy(_activeController.Get());
    _activeController.Reset();
    if (_activeVirtualCameraIndex < 0 || _activeVirtualCameraIndex >= static_cast<int>(_virtualCameras.size())) return;
    if (Camera::VirtualCameraBehaviour* camera =
            _virtualCameras[static_cast<std::size_t>(_activeVirtualCameraIndex)].Get()) {
        Quarrowe::Common::Utils::ComponentExtensions::SetActive(Engine::Ref<Engine::Component>(camera), false);
    }
}

// A late call for a preset that has been replaced does nothing: after building and then depot,
// deactivating building leaves the depot view up.
void CameraManager::DeactivatePreset(CameraPresetTypeEnum type) {
    if (type == _lastCameraPresetType) TurnOffActiveCamera();
}

// Changes the brain at once, without waiting for the next preset; ActivatePreset sets the style
// again from its own argument.
void CameraManager::SetInstantBlending(bool isActive) {
    _instantBlending = isActive;
    ApplyBlendStyle(isActive);
}

// Does nothing before the first activation or when the rig is gone. The values go straight to the
// rig and leave its template alone.
void CameraManager::UpdateActiveCameraDistanceRotation(float distance, const Engine::Quaternion& rotation) {
    if (_activeVirtualCameraIndex < 0 || _activeVirtualCameraIndex >= static_cast<int>(_virtualCameras.size())) return;
    Camera::VirtualCameraBehaviour* camera = _virtualCameras[static_cast<std::size_t>(_activeVirtualCameraIndex)].Get();
    if (camera == nullptr) return;
    camera->SetDistance(distance);
    camera->SetRotationAndTilt(rotation);
}

void CameraManager::StartCinematicCamera(Train::Camera::CinematicCameraData* cinematicCameraData) {
    // Raised before the behaviour is called, so that an end reported during that call is not
    // overwritten and presets left blocked.
    _isInCinematic = true;
    if (CameraManagerBehaviour* behaviour = ActiveBehaviour()) {
        behaviour->StartCinematicCamera(cinematicCameraData);
    } else {
        // Nothing can play: the sequence ends at once.
        CinematicSequenceEnded();
    }
}

// Only asks the behaviour to stop. The cinematic flag is not touched here; CinematicSequenceEnded
// lowers it.
void CameraManager::StopTrainCinematicCamera() {
    if (CameraManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->StopCinematicCamera();
}

// Acts only when no popup is left open. The screen transition popup does not count as a closing
// that gives the view back.
void CameraManager::OnPopupClosed(const UI::Popup::OnPopupClosed& evt) {
    const Quarrowe::Common::Popups::IPopupManager* popups = Popups();
    if ((popups != nullptr && popups->Peek() != nullptr) || !_poolCreated || evt.PopupId == ScreenTransitionPopupId)
        return;
    // Goes through the whole pool instead of trusting the index, so no rig stays switched on.
    for (const Engine::Ref<Camera::VirtualCameraBehaviour>& ref : _virtualCameras) {
        Camera::VirtualCameraBehaviour* camera = ref.Get();
        if (camera == nullptr || !camera->SceneObject()->ActiveSelf()) continue;
        // Raised while the preset still holds the view: the world camera is moved to the pivot
        // first and takes over from there.
        TriggerEvent(
            std::make_shared<Camera::WorldCameraEvents::CameraSetPositionInstantlyEvent>(camera->PivotPosition()));
        Quarrowe::Common::Utils::ComponentExtensions::SetActive(Engine::Ref<Engine::Component>(camera), false);
    }
}

// A repeated event for the train already shown keeps its popup; another object closes it before a
// new opening is scheduled.
void CameraManager::OnCameraStartFollow(const std::shared_ptr<Camera::WorldCameraEvents::CameraStartFollowEvent>& evt) {
    Quarrowe::Common::Popups::IPopupManager* popups = Popups();
    if (const auto* open = popups != nullptr ? popups->Get<Popups::TrainFollowPopupBehaviour>(0) : nullptr) {
        if (open->GetFollowedTrain() == evt->FollowObject) return;
        CloseTrainFollowPopup();
    }
    // The fourth argument is the inverse of LockPan: a follow that locks panning passes false.
    _pendingTrainFollowPopup = Popups::TrainFollowPopupParameters(evt->FollowObject, evt->IsCargoTrain, evt->TrainId,
                                                                  !evt->LockPan, evt->IsRegionTrain);
    ScheduleOnce(Callback<&CameraManager::OpenTrainFollowPopup>(), TrainFollowPopupDelay);
}

void CameraManager::OnCameraStoppedFollow(const std::shared_ptr<Camera::WorldCameraEvents::CameraStoppedFollowEvent>&) {
    CloseTrainFollowPopup();
}

void CameraManager::OpenTrainFollowPopup() {
    if (!_pendingTrainFollowPopup.has_value()) return;
    // Taken out and cleared before Open, so a follow event raised during the opening can store its
    // own parameters without losing them. Without a popup manager the request is dropped.
    Popups::TrainFollowPopupParameters parameters = std::move(*_pendingTrainFollowPopup);
    _pendingTrainFollowPopup.reset();
    if (Quarrowe::Common::Popups::IPopupManager* popups = Popups()) popups->Open(std::move(parameters));
}

void CameraManager::CloseTrainFollowPopup() {
    // Close is called on the concrete PopupManager. A null pointer or another implementation of
    // the interface fails the cast, and nothing is closed.
    if (auto* popups = dynamic_cast<Quarrowe::Common::Popups::PopupManager*>(Popups()))
        popups->Close(std::string(UI::Popup::PopupIds::TrainFollow), 0, false);
}

} // namespace Game::Presentation::Managers
