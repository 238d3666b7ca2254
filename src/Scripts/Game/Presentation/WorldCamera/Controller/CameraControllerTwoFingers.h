#pragma once
// Two fingers turn (yaw from the twist of the line between them), tilt (their vertical drag) and
// zoom (their spread: spreading brings the camera closer). The yaw can also be sent to a target,
// which it eases to by 5 % of the shortest turn per frame. The recognised flag covers only the
// frame of a gesture sample: the step clears it.
#include <optional>

#include "Scripts/Game/Presentation/Managers/Gestures/InputGestureConsumers.h"
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraController.h"

namespace Game::Presentation::Camera {

class CameraData;

class CameraControllerTwoFingers final : public CameraController,
                                         public Managers::Gestures::ITwoFingerGestureConsumer {
public:
    // The zoom, tilt and turn settings shared by the world camera, this controller and both solvers.
    struct Parameters {
        struct Range {
            float min = 0.0F;
            float max = 0.0F;
        };
        bool EnableZoom = true;
        float MinZoom = 25.0F;
        float MaxZoom = 80.0F;
        bool EnableRotation = true;
        Range TiltAngle{20.0F, 70.0F};
        // Degrees per screen point.
        float SensitivityVertical = 0.15F;
        float SensitivityHorizontal = 2.5F;

        // Screen height / width.
        static float InverseScreenAspectRatio();
        float MaxHardCameraYAspectMatched() const;
        // (y - MinZoom) / (MaxZoom - MinZoom), within 0..1.
        float CalculateCoefficientFromHardY(float y) const;
        float GetTiltMin() const noexcept { return TiltAngle.min; }
        float GetTiltMax() const noexcept { return TiltAngle.max; }
    };

    // Lowers the shared MinZoom to MaxHardCameraYAspectMatched when it lies above it.
    CameraControllerTwoFingers(ICamera& camera, CameraData& cameraData, const Engine::Plane& referencePlane,
                               Parameters& parameters);

    bool IsInputGestureActive() const noexcept { return Active && _recognizedAndRecognizing; }
    bool Recognized() const noexcept { return _recognizedAndRecognizing; }
    void Cancel() noexcept { _recognizedAndRecognizing = false; }
    // Only when zoom is enabled.
    void SetZoomDistanceTarget(float zoomDistance);
    void SetTargetRotationY(std::optional<float> rotationY) noexcept { _targetYRotation = rotationY; }
    // The player's own last yaw becomes the target again, when there is one.
    void ResetTargetRotationY() noexcept;
    std::optional<float> TargetRotationY() const noexcept { return _targetYRotation; }
    std::optional<float> DefaultRotationY() const noexcept { return _defaultYRotation; }

    bool OnTwoFingers(Managers::Gestures::InputGesturePhase phase,
                      ::Utils::InputGestures::Gestures::TwoFingersGesture& gesture) override;

    // a + t x the shortest turn from a to b.
    static float LerpAngle(float a, float b, float t);

protected:
    void LateUpdateInternal() override;

private:
    Parameters& _parameters;
    CameraData& _cameraData;
    bool _recognizedAndRecognizing = false;
    Engine::Vector2 _dragDelta;
    float _currentXRotation = 0.0F;
    float _currentYRotation = 0.0F;
    float _lastYRotation = 0.0F;
    std::optional<float> _targetYRotation;
    std::optional<float> _defaultYRotation;
    float _horizontalAngleLerp = 0.0F;
    float _verticalAngleLerp = 0.0F;
};

} // namespace Game::Presentation::Camera
