#pragma once
// What a camera clears its view to before drawing, kept on the camera's object beside the Camera
// (only recorded: nothing is drawn). A camera without one clears to the skybox.
#include "Engine/Component.h"

namespace Engine {

class Camera;

enum class CameraClearFlags : int { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class CameraClearMode : public Cloneable<CameraClearMode> {
public:
    CameraClearMode() = default;
    CameraClearMode(const CameraClearMode&) = default;

    CameraClearFlags Flags = CameraClearFlags::Skybox;

    static CameraClearFlags Of(const Camera& camera);
    // Adds the mode to the camera's object when it has none.
    static void Set(Camera& camera, CameraClearFlags flags);

    std::string TypeName() const override { return "CameraClearMode"; }
};

} // namespace Engine
