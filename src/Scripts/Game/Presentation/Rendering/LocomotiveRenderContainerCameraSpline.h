#pragma once
// Moves a locomotive container's camera around the shown train: the camera rides a vertical spline
// that slides along a horizontal one, always looking at the container's look-at point. With the
// gyroscope, tilting and turning the device moves the two relative positions, eased and kept
// within the clamp ranges; tilting past an end shifts the mapping instead of saturating.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Spline.h"
#include "Scripts/Game/Presentation/Rendering/LocomotiveRenderContainer.h"

namespace Game::Presentation::Rendering {

class LocomotiveRenderContainerCameraSpline final : public Engine::Cloneable<LocomotiveRenderContainerCameraSpline> {
public:
    float RelativePositionHorizontal = 0.0F;
    float RelativePositionVertical = 0.0F;
    Engine::Vector3 VerticalSplineOffset;
    Engine::Ref<Engine::SplineContainer> SplineHorizontal;
    Engine::Ref<Engine::SplineContainer> SplineVertical;
    bool UseGyro = false;
    bool InvertedCamera = false;
    Engine::Vector2 HorizontalClampValues{0.0F, 1.0F};
    Engine::Vector2 VerticalClampValues{0.0F, 1.0F};
    float GyroSensitivityVertical = 1.0F;
    float GyroSensitivityHorizontal = 1.0F;
    float MoveSpeedPerSecond = 2.0F;

    LocomotiveRenderContainerCameraSpline() = default;
    // A copy starts its gyroscope mapping afresh.
    LocomotiveRenderContainerCameraSpline(const LocomotiveRenderContainerCameraSpline& other)
        : Cloneable(other), RelativePositionHorizontal(other.RelativePositionHorizontal),
          RelativePositionVertical(other.RelativePositionVertical), VerticalSplineOffset(other.VerticalSplineOffset),
          SplineHorizontal(other.SplineHorizontal), SplineVertical(other.SplineVertical), UseGyro(other.UseGyro),
          InvertedCamera(other.InvertedCamera), HorizontalClampValues(other.HorizontalClampValues),
          VerticalClampValues(other.VerticalClampValues), GyroSensitivityVertical(other.GyroSensitivityVertical),
          GyroSensitivityHorizontal(other.GyroSensitivityHorizontal), MoveSpeedPerSecond(other.MoveSpeedPerSecond) {}

    // Logs the first missing piece as an error; false then.
    bool ValidateComponents();
    void UpdateGyro();
    void UpdateCameraPosition();
    static Engine::Quaternion GyroQuaternionToUnity(const Engine::Quaternion& q) { return {q.x, q.y, -q.z, -q.w}; }

    float DesiredHorizontal() const noexcept { return _xDesiredValue; }
    float CurrentHorizontal() const noexcept { return _xCurrentValue; }
    float CurrentVertical() const noexcept { return _yCurrentValue; }
    float LastOffsetY() const noexcept { return _lastOffsetY; }
    // The vertical target of the latest gyroscope frame.
    float VerticalTarget() const noexcept { return _verticalTarget; }

    std::string TypeName() const override { return "LocomotiveRenderContainerCameraSpline"; }
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(SplineHorizontal);
        map(SplineVertical);
        map(_locomotiveRenderContainer);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Ref<LocomotiveRenderContainer> _locomotiveRenderContainer;
    bool _yOffsetSet = false;
    float _lastOffsetY = 0.0F;
    bool _xLastAngleSet = false;
    float _xLastAngle = 0.0F;
    float _xDesiredValue = 0.5F;
    float _xCurrentValue = 0.5F;
    float _yCurrentValue = 0.5F;
    float _verticalTarget = 0.5F;
};

} // namespace Game::Presentation::Rendering
