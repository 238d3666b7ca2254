#pragma once
// Colour grading by scene: applies the lookup texture listed for the scene just loaded (or the
// active scene when enabled) to the main camera's final image through one full-screen pass added at
// the camera's last stage; a scene without an entry removes the pass. The material comes from the
// built-in resources ("m_SimpleLUT"); without it, or without a main camera, the component disables
// itself when created.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/CommandBuffer.h"
#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Engine/Ref.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Texture2D.h"

namespace Game::Presentation::Rendering {

class SimpleLUT final : public Engine::Cloneable<SimpleLUT> {
public:
    static constexpr const char* MaterialResourceName = "m_SimpleLUT";
    static constexpr const char* LutTextureProperty = "_LutTex";
    static constexpr const char* CommandBufferName = "LUT Effect";

    struct SceneLUT {
        std::string sceneName;
        std::shared_ptr<Engine::Texture2D> lutTexture;
    };

    std::vector<SceneLUT> sceneLUTs;

    SimpleLUT() = default;
    // A copy has not loaded its material nor added a pass.
    SimpleLUT(const SimpleLUT& other) : Cloneable(other), sceneLUTs(other.sceneLUTs) {}

    void ApplyLUT(const std::string& sceneName);
    void SetUpCommandBuffer();
    void RemoveCommandBuffer();

    const std::shared_ptr<Engine::Texture2D>& CurrentLUT() const noexcept { return currentLUT; }
    const std::shared_ptr<Engine::CommandBuffer>& Buffer() const noexcept { return commandBuffer; }
    Engine::Camera* MainCamera() const noexcept { return mainCamera.Get(); }

    std::string TypeName() const override { return "SimpleLUT"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);

    std::shared_ptr<Engine::Material> lutMaterial;
    std::shared_ptr<Engine::Texture2D> currentLUT;
    Engine::Ref<Engine::Camera> mainCamera;
    std::shared_ptr<Engine::CommandBuffer> commandBuffer;
};

} // namespace Game::Presentation::Rendering
