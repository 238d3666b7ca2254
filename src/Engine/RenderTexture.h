#pragma once
// An off-screen render target, recorded: its size, depth buffer, colour format, anti-aliasing
// and filtering as set. Nothing is allocated or drawn; a camera that renders into it records that.
#include <memory>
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

    // Whether it has been created on the device: Create makes it so, Release undoes it.
    bool IsCreated() const noexcept { return _created; }
    bool Create() noexcept {
        _created = true;
        return true;
    }
    void Release() noexcept { _created = false; }

    // A created texture from the shared set of temporaries, to be handed back with
    // ReleaseTemporary; headless a new one each time. Main thread only.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits,
                                                       Engine::GraphicsFormat format);
    // Nothing for null or a texture that is not a held temporary.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // How many temporaries are held (got and not yet released); an engine reset forgets them.
    static int TemporaryCount();

    std::string TypeName() const override { return "RenderTexture"; }

private:
    bool _created = false;
    int _depth;
    Engine::GraphicsFormat _format;
    int _antiAliasing = 1;
};

} // namespace Engine
