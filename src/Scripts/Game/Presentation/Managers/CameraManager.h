#pragma once
// Fixed camera views for screens, popups and scripted moments. A pool of ten rigs, copies of the
// building template, serves the presets: activating one turns the previous one off and takes the
// next pool entry (so a blend always runs between two different cameras), initialises it from the
// type's template and raises it to priority 10, above the world camera; a line-drag controller may
// be added to it. The brain of the main camera blends (ease in-out) or cuts between them.
//
// The manager also hands the view back to the world camera when the last popup closes (at the
// point the preset showed), opens the train-follow popup while the world camera follows an object,
// and runs the purchase cinematic, during which presets are ignored.
#include <optional>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Ref.h"
#include "Engine/VirtualCamera.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/CameraManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Popups/TrainFollowPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"

namespace Game::Presentation::Managers {

class CameraManager final : public ManagerBase<CameraManagerBehaviour>, public ICameraManager {
public:
    QUARROWE_TYPE_NAME(CameraManager, "Game.Presentation.Managers.CameraManager");
    using CameraPresetTypeEnum = Managers::CameraPresetTypeEnum;

    static constexpr int PoolSize = 10;
    static constexpr const char* ScreenTransitionPopupId = "screen_transition";
    // The train-follow popup opens this long after the follow event, on the scheduler.
    static constexpr double TrainFollowPopupDelay = 0.01;

    void Register(ManagerBehaviourBase<>* behavior) override;
    void PostInit() override;
    void Dispose() override;

    void ActivatePreset(CameraPresetTypeEnum cameraPresetTypeEnum, Engine::Transform* parent,
                        Engine::Vector3 focusOffset, const Camera::VirtualCameraControllerBaseData* controllerData,
                        bool isInstantBlend) override;
    // Only when the type is the last activated one.
    void DeactivatePreset(CameraPresetTypeEnum cameraPresetTypeEnum);
    // Cuts instead of blending while on.
    void SetInstantBlending(bool isActive);
    bool IsInstantBlending() const noexcept { return _instantBlending; }
    // On the active rig: the distance (not clamped) and the yaw and tilt of the rotation.
    void UpdateActiveCameraDistanceRotation(float distance, const Engine::Quaternion& rotation);

    void StartCinematicCamera(Train::Camera::CinematicCameraData* cinematicCameraData);
    void StopTrainCinematicCamera();
    void CinematicSequenceEnded() noexcept { _isInCinematic = false; }

    bool IsInCinematic() const noexcept { return _isInCinematic; }
    bool IsInTrainBuyCinematic() const override { return _isInTrainBuyCinematic; }
    void SetIsInTrainBuyCinematic(bool value) noexcept { _isInTrainBuyCinematic = value; }

    const std::vector<Engine::Ref<Camera::VirtualCameraBehaviour>>& VirtualCameras() const noexcept {
        return _virtualCameras;
    }
    bool HasPool() const noexcept { return _poolCreated; }
    int ActiveVirtualCameraIndex() const noexcept { return _activeVirtualCameraIndex; }
    CameraPresetTypeEnum LastCameraPresetType() const noexcept { return _lastCameraPresetType; }
    // The line-drag controller on the active rig; nullptr when there is none.
    Engine::Component* ActiveController() const noexcept { return _activeController.Get(); }
    // The main camera's brain, taken at PostInit and looked up again when it is gone.
    Engine::CameraBrain* CameraBrain();

private:
    void CreateCameras();
    void TurnOffActiveCamera();
    const Camera::VirtualCameraBehaviour* TemplateOf(CameraPresetTypeEnum type) const;
    void ApplyBlendStyle(bool instant);
    void OnPopupClosed(const UI::Popup::OnPopupClosed& evt);
    void OnCameraStartFollow(const std::shared_ptr<Camera::WorldCameraEvents::CameraStartFollowEvent>& evt);
    void OnCameraStoppedFollow(const std::shared_ptr<Camera::WorldCameraEvents::CameraStoppedFollowEvent>& evt);
    void OpenTrainFollowPopup();
    void CloseTrainFollowPopup();

    std::vector<Engine::Ref<Camera::VirtualCameraBehaviour>> _virtualCameras;
    bool _poolCreated = false;
    CameraPresetTypeEnum _lastCameraPresetType = CameraPresetTypeEnum::building;
    int _activeVirtualCameraIndex = -1;
    Engine::Ref<Engine::Component> _activeController;
    Engine::Ref<Engine::CameraBrain> _cameraBrain;
    bool _isInCinematic = false;
    bool _isInTrainBuyCinematic = false;
    bool _instantBlending = false;
    bool _registered = false;
    // The popup the scheduled opening shows; the latest follow event's wins.
    std::optional<Popups::TrainFollowPopupParameters> _pendingTrainFollowPopup;
};

} // namespace Game::Presentation::Managers
