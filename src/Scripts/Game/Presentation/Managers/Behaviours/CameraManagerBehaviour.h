#pragma once
// The camera manager's scene half: the preset templates, the cinematic camera, and the purchase
// cinematic's flight. The flight runs the data's groups one after another; within a group the
// camera moves along cubic segments between the points, at a speed (and with a direction and a
// field of view) blended over the whole group by the group's progress. Groups of fewer than two
// points, and names the data lacks, are skipped; once the groups are used up the cinematic stops.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/VirtualCamera.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Train/Camera/CinematicCameraData.h"
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/VirtualCameraBehaviour.h"

namespace Game::Presentation::Managers {

class CameraManager;

class CameraManagerBehaviour final : public Engine::Cloneable<CameraManagerBehaviour, ManagerBehaviourBase<CameraManager>> {
public:
    // The cinematic camera's priority, above every preset's.
    static constexpr int CinematicPriority = 20;

    CameraManagerBehaviour() = default;
    CameraManagerBehaviour(const CameraManagerBehaviour& other);

    // Scene values.
    Engine::Ref<Camera::VirtualCameraBehaviour> VCPresetBuildingTemplate;
    Engine::Ref<Camera::VirtualCameraBehaviour> VCPresetCargoTemplate;
    Engine::Ref<Camera::VirtualCameraBehaviour> VCPresetCargoWagonsTemplate;
    Engine::Ref<Camera::VirtualCameraBehaviour> VCPresetPassengerTemplate;
    Engine::Ref<Camera::VirtualCameraBehaviour> VCPresetTrainRideTemplate;
    Engine::Ref<Camera::VirtualCameraBehaviour> VCPresetDepotTemplate;
    Engine::Ref<Camera::VirtualCameraBehaviour> VCPresetHQMainTemplate;
    Engine::Ref<Camera::VirtualCameraBehaviour> VCPresetHQCompanyTemplate;
    Engine::Ref<Camera::VirtualCameraBehaviour> VCPresetMegaJobTemplate;
    Engine::Ref<Camera::VirtualCameraBehaviour> VCPresetRegionLocationTemplate;
    Engine::Ref<Engine::VirtualCamera> TrainCinematicCamera;

    void StartCinematicCamera(Train::Camera::CinematicCameraData* cinematicCameraData);
    void StopCinematicCamera();

    bool InCinematicMode() const noexcept { return _inCinematicMode; }
    int CinematicSequenceIndex() const noexcept { return _cinematicSequenceIndex; }
    int CinematicPointIndex() const noexcept { return _cinematicPointIndex; }
    float CinematicPointLerpT() const noexcept { return _cinematicPointLerpT; }

    // The De Casteljau evaluation of the Bezier curve with these control values, t within 0..1.
    static float CalculateBezier(const std::vector<float>& values, float t);
    static Engine::Vector3 CalculateBezier(const std::vector<Engine::Vector3>& values, float t);

    std::string TypeName() const override { return "CameraManagerBehaviour"; }
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Update() override;

private:
    void NextSequence();
    void PlaceCinematicCamera(const Engine::Vector3& position, const Engine::Vector3& forward);
    void SetInstantBlending(bool active) const;
    CameraManager* Manager() const;

    bool _inCinematicMode = false;
    int _cinematicSequenceIndex = 0;
    int _cinematicPointIndex = 0;
    float _cinematicPointLerpT = 0.0F;
    std::vector<Engine::Ref<Train::Camera::TrainCameraPointData>> _cameraPoints;
    Engine::Ref<Train::Camera::CinematicCameraData> _cinematicCameraData;
};

} // namespace Game::Presentation::Managers
