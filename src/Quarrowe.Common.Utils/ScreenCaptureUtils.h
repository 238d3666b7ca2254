#pragma once
// Rendering a camera once into an off-screen texture.
#include <memory>

#include "Engine/Camera.h"
#include "Engine/RenderTexture.h"

namespace Quarrowe::Common::Utils {

class ScreenCaptureUtils {
public:
    ScreenCaptureUtils() = delete;

    // A new colour texture the size of the camera's pixel rect times quality (each side truncated
    // toward zero), with a 16-bit depth buffer, 8-bit unsigned normalised RGBA, antiAliasing
    // samples and bilinear filtering.
    static std::shared_ptr<Engine::RenderTexture> CreateRenderTexture(const Engine::Camera& camera, float quality,
                                                                      int antiAliasing);

    // Renders the camera once into renderTexture, then gives the camera back the target it had
    // (none included).
    static void RenderToRenderTexture(Engine::Camera& camera,
                                      const std::shared_ptr<Engine::RenderTexture>& renderTexture);
};

} // namespace Quarrowe::Common::Utils
