/*
 * Logs copies and instanced draws as records instead of drawing them, and holds the temporary
 * render textures it hands out. Each of the three lists sits in a function-local static whose
 * first use also registers a reset hook, so an engine reset empties it. Blits pile up until
 * cleared, while instanced draws go through Current, which drops those of an earlier frame before
 * a draw is added or the list is read. Records hold ids and copied names rather than pointers to
 * the mesh, textures or material.
 */
#include "Engine/Graphics.h"

#include <algorithm>
#include <memory>

#include "Engine/EngineReset.h"
#include "Engine/Material.h"
#include "Engine/Mesh.h"
#include "Engine/RenderTexture.h"
#include "Engine/Renderer.h"
#include "Engine/Time.h"

namespace Engine {

namespace {

std::vector<Graphics::BlitRecord>& Records() {
    // The initialiser runs once, on first use, so the hook is registered once. The hook needs no
    // capture because the list is static, and it empties the list in place, so references to it
    // stay valid.
    static std::vector<Graphics::BlitRecord>& records = []() -> std::vector<Graphics::BlitRecord>& {
        static std::vector<Graphics::BlitRecord> list;
        RegisterResetHook("Engine.Graphics", [] { list.clear(); });
        return list;
    }();
    return records;
}

// The draws of one frame, and that frame: a scene drawing every frame keeps the list at one
// frame's size.
struct FrameDraws {
    std::vector<Graphics::InstancedDrawRecord> List;
    std::int32_t Frame = -1;

    // Forgets the draws of an earlier frame.
    FrameDraws& Current() {
        const std::int32_t frame = Time::FrameCount();
        // With Frame at 6, the first call in frame 7 empties the list and sets Frame to 7; later
        // calls in frame 7 leave the list alone.
        if (frame != Frame) {
            List.clear();
            Frame = frame;
        }
        return *this;
    }
};

FrameDraws& Draws() {
    static FrameDraws& records = []() -> FrameDraws& {
        static FrameDraws draws;
        RegisterResetHook("Engine.Graphics.InstancedDraws", [] {
            draws.List.clear();
            draws.Frame = -1;
        });
        return draws;
    }();
    return records;
}

std::vector<std::shared_ptr<RenderTexture>>& Temporaries() {
    static std::vector<std::shared_ptr<RenderTexture>>& held = []() -> std::vector<std::shared_ptr<RenderTexture>>& {
        static std::vector<std::shared_ptr<RenderTexture>> list;
        RegisterResetHook("Engine.RenderTexture.Temporaries", [] { list.clear(); });
        return list;
    }();
    return held;
}

} // namespace

void Graphics::Blit(const Texture& source, RenderTexture& destination, const Engine::Material* material) {
    Records().push_back({source.InstanceId(), destination.InstanceId(), material ? material->InstanceId() : 0,
                         material ? material->Name() : std::string()});
}

const std::vector<Graphics::BlitRecord>& Graphics::Blits() { return Records(); }

void Graphics::ClearBlits() { Records().clear(); }

void Graphics::DrawMeshInstanced(const Mesh& mesh, int submesh, const Engine::Material* material,
                                 const std::vector<Matrix4x4>& matrices) {
    Draws().Current().List.push_back({mesh.Name(), submesh, material ? material->InstanceId() : 0,
                                      material ? material->Name() : std::string(), matrices.size(), nullptr});
}

void Graphics::DrawMeshInstanced(const Mesh& mesh, int submesh, const Engine::Material* material,
                                 const std::vector<Matrix4x4>& matrices, const MaterialPropertyBlock& properties) {
    DrawMeshInstanced(mesh, submesh, material, matrices);
    // The call above has just appended this draw, so back() is its record. The block is copied, so
    // the caller can refill its own for the next draw.
    Draws().List.back().Properties = std::make_shared<const MaterialPropertyBlock>(properties);
}

const std::vector<Graphics::InstancedDrawRecord>& Graphics::InstancedDraws() { return Draws().Current().List; }

void Graphics::ClearInstancedDraws() { Draws().List.clear(); }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           Engine::GraphicsFormat format) {
    auto texture = std::make_shared<RenderTexture>(width, height, depthBits, format);
    texture->SetName("TempBuffer");
    texture->Create();
    // The list shares ownership, so a caller that drops its pointer does not free the texture: it
    // stays counted until ReleaseTemporary or a reset.
    Temporaries().push_back(texture);
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    auto& held = Temporaries();
    auto it = std::find(held.begin(), held.end(), texture);
    // Null, a texture that did not come from GetTemporary and a second release of the same texture
    // are all ignored.
    if (texture == nullptr || it == held.end()) return;
    texture->Release();
    held.erase(it);
}

int RenderTexture::TemporaryCount() { return static_cast<int>(Temporaries().size()); }

} // namespace Engine
