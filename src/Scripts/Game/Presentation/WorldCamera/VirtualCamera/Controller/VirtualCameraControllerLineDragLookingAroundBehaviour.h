#pragma once
// Walking around a train: a progress of 0..4 runs along the first side (0..1), around the far end
// (1..2), back along the other side (2..3) and around the near end (3..4), and wraps. A horizontal
// drag moves the progress, a vertical one the tilt, a pinch the distance. A progress sent by event
// is eased to (0.5 % of the rest per frame, snapped within 0.005) until reached or a touch comes;
// while locked by event, touches do nothing, but pinches and the easing still work.
#include <optional>
#include <string>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/Controller/VirtualCameraControllerBaseBehaviour.h"

namespace Game::Presentation::Camera {

class VirtualCameraControllerLineDragLookingAroundBehaviour final
    : public Engine::Cloneable<VirtualCameraControllerLineDragLookingAroundBehaviour,
                               VirtualCameraControllerBaseBehaviour<VirtualCameraControllerLineDragLookingAroundData>> {
public:
    static constexpr float LerpSpeed = 0.005F;

    struct VCLineDragLookingAroundSetLockEvent {
        QUARROWE_OBJECT_EVENT(
            VCLineDragLookingAroundSetLockEvent,
            "Game.Presentation.WorldCamera."
            "VirtualCameraControllerLineDragLookingAroundBehaviour+VCLineDragLookingAroundSetLockEvent");
        bool IsLocked = false;
    };
    struct VCLineDragLookingAroundSetProgressEvent {
        QUARROWE_OBJECT_EVENT(VCLineDragLookingAroundSetProgressEvent,
                              "Game.Presentation.WorldCamera.VirtualCameraControllerLineDragLookingAroundBehaviour+"
                              "VCLineDragLookingAroundSetProgressEvent");
        float Progress = 0.0F;
    };

    void Init(VirtualCameraBehaviour* virtualCamera, const VirtualCameraControllerLineDragLookingAroundData& data);

    float Progress() const noexcept { return _progress; }
    std::optional<float> LerpTargetProgress() const noexcept { return _lerpTargetProgress; }
    bool IsLockControl() const noexcept { return _isLockControl; }

    std::string TypeName() const override { return "VirtualCameraControllerLineDragLookingAroundBehaviour"; }

protected:
    void UpdateControllerOnTouch(const TouchData& touch1Data, const TouchData& touch2Data, int touchCount,
                                 float touchesDistanceDiff) override;
    void OnDestroy() override;

private:
    void Refresh();
    void OnSetProgress(const std::shared_ptr<VCLineDragLookingAroundSetProgressEvent>& evt);
    void OnSetLock(const std::shared_ptr<VCLineDragLookingAroundSetLockEvent>& evt);

    float _progress = 0.0F;
    float _offsetX = 0.0F;
    float _offsetY = 0.0F;
    std::optional<float> _lerpTargetProgress;
    float _lerpTolerance = 0.005F;
    bool _isLockControl = false;
    bool _registered = false;
};

} // namespace Game::Presentation::Camera
