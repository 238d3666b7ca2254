#pragma once
// The settings a preset's touch controller is made with; the data's type chooses the controller.
namespace Game::Presentation::Camera {

class VirtualCameraControllerBaseData {
public:
    virtual ~VirtualCameraControllerBaseData() = default;
};

// Sliding the pivot's x offset within OffsetMin..OffsetMax.
class VirtualCameraControllerLineDragData : public VirtualCameraControllerBaseData {
public:
    VirtualCameraControllerLineDragData() = default;
    VirtualCameraControllerLineDragData(float offsetMin, float offsetMax) : OffsetMin(offsetMin), OffsetMax(offsetMax) {}
    float OffsetMin = 0.0F;
    float OffsetMax = 0.0F;
};

// Walking around a train whose length the offsets span, from a starting progress (0..4).
class VirtualCameraControllerLineDragLookingAroundData : public VirtualCameraControllerBaseData {
public:
    VirtualCameraControllerLineDragLookingAroundData() = default;
    VirtualCameraControllerLineDragLookingAroundData(float offsetMin, float offsetMax, float startingProgress)
        : OffsetMin(offsetMin), OffsetMax(offsetMax), StartingProgress(startingProgress) {}
    float OffsetMin = 0.0F;
    float OffsetMax = 0.0F;
    float StartingProgress = 0.0F;
};

} // namespace Game::Presentation::Camera
