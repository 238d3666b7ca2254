#pragma once
// One finger slides the rig's pivot along x, by the drag scaled with the rig's distance, within
// OffsetMin..OffsetMax; released, the slide glides out (x 0.95 per frame). Two fingers do nothing.
#include <string>

#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/Controller/VirtualCameraControllerBaseBehaviour.h"

namespace Game::Presentation::Camera {

class VirtualCameraControllerLineDragBehaviour final
    : public Engine::Cloneable<VirtualCameraControllerLineDragBehaviour,
                               VirtualCameraControllerBaseBehaviour<VirtualCameraControllerLineDragData>> {
public:
    float OffsetX() const noexcept { return _offsetX; }

    std::string TypeName() const override { return "VirtualCameraControllerLineDragBehaviour"; }

protected:
    void UpdateControllerOnTouch(const TouchData& touch1Data, const TouchData& touch2Data, int touchCount,
                                 float touchesDistanceDiff) override;

private:
    float _offsetX = 0.0F;
};

} // namespace Game::Presentation::Camera
