#pragma once
// An off-screen render target, recorded: its size, depth buffer, colour format, anti-aliasing
// and filtering as set. Nothing is allocated or drawn; a camera that renders into it records that.
#include <string>

#include "Engine/Texture.h"

namespace Engine {

enum class GraphicsFormat : int {
    None = 0,
    R8G8B8A8_SRGB = 4,
    R8G8B8A8_UNorm = 8,
    R16G16B16A16_SFloat = 48,
};

class RenderTexture final : public Texture {
public:
    // Sizes are kept as given, unchecked; depthBits is the depth buffer's
    // precision (0, 16, 24 or 32 in practice).
    RenderTexture(int width, int height, int depthBits, Engine::GraphicsFormat format)
        : Texture(width, height), _depth(depthBits), _format(format) {}
    RenderTexture(const RenderTexture&) = default;

    int Depth() const noexcept { return _depth; }
    void SetDepth(int bits) noexcept { _depth = bits; }
    Engine::GraphicsFormat GraphicsFormat() const noexcept { return _format; }
    void SetGraphicsFormat(Engine::GraphicsFormat format) noexcept { _format = format; }
    // Samples per pixel; default 1 (none).
    int AntiAliasing() const noexcept { return _antiAliasing; }
    void SetAntiAliasing(int samples) noexcept { _antiAliasing = samples; }

    std::string TypeName() const override { return "RenderTexture"; }

private:
    int _depth;
    Engine::GraphicsFormat _format;
    int _antiAliasing = 1;
};

} // namespace Engine
