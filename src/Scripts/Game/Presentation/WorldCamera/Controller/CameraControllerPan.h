#pragma once
// One-finger drag moves the pan point by the drag's ground delta the opposite way, so that the
// ground under the finger stays under it; when the drag ends, its last speed is handed once to the
// decay, which lets the view glide out.
#include "Engine/Math/Vector3.h"
#include "Scripts/Game/Presentation/Managers/Gestures/InputGestureConsumers.h"
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraController.h"
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraControllerTwoFingers.h"

namespace Game::Presentation::Camera {

class CameraData;

class CameraControllerPan final : public CameraController, public Managers::Gestures::IDragGestureConsumer {
public:
    // The pan area and its boundaries; only the corners' x and z count.
    struct Parameters {
        Engine::Vector3 PanAreaRectangleLB{-64.0F, 0.0F, -64.0F};
        Engine::Vector3 PanAreaRectangleRT{62.0F, 0.0F, 53.0F};
        float PanSoftBoundarySize = 5.0F;
        float UpperBoundarySize = 10.0F;
    };

    // The two-finger parameters are taken and not read.
    CameraControllerPan(ICamera& camera, CameraData& cameraData, const Engine::Plane& referencePlane,
                        CameraControllerTwoFingers::Parameters& parameters)
        : CameraController(camera, referencePlane), _parameters(parameters), _cameraData(cameraData) {}

    bool IsInputGestureActive() const noexcept { return Active && _recognizedAndRecognizing; }
    bool Recognizing() const noexcept { return _recognizedAndRecognizing; }
    void Cancel() noexcept { _recognizedAndRecognizing = false; }
    // Also resets the drag.
    void Activate() override;
    // The pan point jumps there; a running drag stops.
    void SetPosition(const Engine::Vector3& pos);

    bool OnDrag(Managers::Gestures::InputGesturePhase phase,
                ::Utils::InputGestures::Gestures::PanGesture& gesture) override;

protected:
    void LateUpdateInternal() override;

private:
    [[maybe_unused]] CameraControllerTwoFingers::Parameters& _parameters;
    CameraData& _cameraData;
    Engine::Vector3 _beginPosition;
    Engine::Vector3 _currentCameraPosition;
    Engine::Vector3 _currentSpeed;
    bool _recognizedAndRecognizing = false;
};

} // namespace Game::Presentation::Camera
