#include "Quarrowe.Common.Utils/ScreenCaptureUtils.h"

#include "Engine/Math/Rect.h"
#include "System/Convert.h"

namespace Quarrowe::Common::Utils {

std::shared_ptr<Engine::RenderTexture> ScreenCaptureUtils::CreateRenderTexture(const Engine::Camera& camera,
                                                                               float quality, int antiAliasing) {
    const Engine::Rect pixels = camera.PixelRect();
    auto texture = std::make_shared<Engine::RenderTexture>(System::Convert::CastToInt32(pixels.width * quality),
                                                           System::Convert::CastToInt32(pixels.height * quality), 16,
                                                           Engine::GraphicsFormat::R8G8B8A8_UNorm);
    texture->SetAntiAliasing(antiAliasing);
    texture->SetFilterMode(Engine::FilterMode::Bilinear);
    return texture;
}

void ScreenCaptureUtils::RenderToRenderTexture(Engine::Camera& camera,
                                               const std::shared_ptr<Engine::RenderTexture>& renderTexture) {
    std::shared_ptr<Engine::RenderTexture> previous = camera.TargetTexture();
    camera.SetTargetTexture(renderTexture);
    camera.Render();
    camera.SetTargetTexture(std::move(previous));
}

} // namespace Quarrowe::Common::Utils
