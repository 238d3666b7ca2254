#pragma once
// Base of the touch controllers added to a preset's rig: each frame it reads up to two touches
// through the input manager, keeps their last and current positions (the difference last - actual
// points against the finger's movement) and the pinch change, and hands them to the controller. A
// change in the number of touches starts the tracking anew (nothing moves in that frame); a touch
// that starts over the UI is not tracked.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/Controller/VirtualCameraControllerData.h"
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/VirtualCameraBehaviour.h"

namespace Game::Presentation::Camera {

class VirtualCameraControllerBase : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
public:
    static constexpr float SMOOTHING_MOVEMENT_MULTIPLIER = 0.95F;
    static constexpr float DIFF_TOUCH_POS_DRAG_LINE_MULTIPLIER = 0.0125F;
    static constexpr float DIFF_TOUCH_TILT_MULTIPLIER = 0.05F;

    struct TouchData {
        Engine::Vector3 DiffTouchPosition;
        Engine::Vector3 ActualTouchPosition;
        Engine::Vector3 LastTouchPosition;
    };

    // value / screen width x 1920: touch movement measured on the reference screen.
    static float NormalizeToScreenSize(float value);
    static Engine::Vector3 NormalizeToScreenSize(const Engine::Vector3& value);

    int TouchCount() const noexcept { return _touchCount; }
    float TouchesDistanceDiff() const noexcept { return _touchesDistanceDiff; }
    const TouchData& Touch1() const noexcept { return _touch1Data; }
    VirtualCameraBehaviour* DrivenCamera() const noexcept { return _virtualCamera.Get(); }

protected:
    VirtualCameraControllerBase() = default;
    VirtualCameraControllerBase(const VirtualCameraControllerBase&) = default;

    void Update() override;
    virtual void UpdateControllerOnTouch(const TouchData& touch1Data, const TouchData& touch2Data, int touchCount,
                                         float touchesDistanceDiff) = 0;

    Engine::Ref<VirtualCameraBehaviour> _virtualCamera;
    TouchData _touch1Data;
    TouchData _touch2Data;
    float _touchesDistanceDiff = 0.0F;
    int _touchCount = 0;

private:
    void UpdateControls();
};

// T is the controller's data type.
template <class T>
class VirtualCameraControllerBaseBehaviour : public VirtualCameraControllerBase {
public:
    void Init(VirtualCameraBehaviour* virtualCamera, const T& data) {
        _virtualCamera = Engine::Ref<VirtualCameraBehaviour>(virtualCamera);
        _data = data;
    }
    const T& Data() const noexcept { return _data; }

protected:
    VirtualCameraControllerBaseBehaviour() = default;
    VirtualCameraControllerBaseBehaviour(const VirtualCameraControllerBaseBehaviour&) = default;

    T _data;
};

} // namespace Game::Presentation::Camera
