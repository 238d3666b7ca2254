#pragma once
// A list of rendering commands that a camera runs at one stage of its frame, recorded: only
// full-screen passes through a material exist. Nothing is drawn.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Material.h"

namespace Engine {

// The stages of a camera's frame at which command buffers run, in frame order.
enum class CameraEvent : int {
    BeforeDepthTexture = 0,
    AfterDepthTexture = 1,
    BeforeForwardOpaque = 6,
    AfterForwardOpaque = 7,
    BeforeImageEffects = 14,
    AfterImageEffects = 15,
    AfterEverything = 16,
};

class CommandBuffer {
public:
    // One full-screen pass into the camera's target; without a source it draws the material alone.
    struct FullScreenPass {
        std::shared_ptr<Material> material;
        bool hasSource = false;
    };

    CommandBuffer() = default;
    explicit CommandBuffer(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const noexcept { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    void AddFullScreenPass(std::shared_ptr<Material> material, bool hasSource) {
        _passes.push_back(FullScreenPass{std::move(material), hasSource});
    }
    const std::vector<FullScreenPass>& Passes() const noexcept { return _passes; }
    // Frees the recorded commands; the buffer is empty afterwards.
    void Release() {
        _passes.clear();
        _released = true;
    }
    bool IsReleased() const noexcept { return _released; }

private:
    std::string _name;
    std::vector<FullScreenPass> _passes;
    bool _released = false;
};

} // namespace Engine
