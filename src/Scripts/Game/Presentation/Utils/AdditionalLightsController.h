#pragma once
// One per process: raises the per-object limit of additional lights of the high and medium
// pipeline assets to 3 while a depot scene (a scene whose name contains "Depot", in any letter
// case) is loaded, and sets it back to 1 afterwards. One depot flag, not a count: loading a second
// depot scene changes nothing and unloading either restores the limit. A second controller
// destroys its own scene object at once.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/RenderPipeline.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"

namespace Game::Presentation {

class AdditionalLightsController final : public Engine::Cloneable<AdditionalLightsController> {
public:
    static constexpr const char* DEPOT_IDENTIFIER = "Depot";
    static constexpr int DEPOT_ADDITIVE_LIGHTS = 3;
    static constexpr int DEFAULT_ADDITIVE_LIGHTS = 1;

    std::shared_ptr<Engine::UniversalRenderPipelineAsset> highPipelineAsset;
    std::shared_ptr<Engine::UniversalRenderPipelineAsset> mediumPipelineAsset;

    AdditionalLightsController() = default;
    // A copy is not the instance until it is created as one.
    AdditionalLightsController(const AdditionalLightsController& other)
        : Cloneable(other), highPipelineAsset(other.highPipelineAsset), mediumPipelineAsset(other.mediumPipelineAsset) {
    }

    // The live instance; null once it is gone.
    static AdditionalLightsController* Instance() noexcept { return s_instance.Get(); }
    bool IsDepotSceneActive() const noexcept { return isDepotSceneActive; }

    void CheckCurrentScene();
    void SetDepotLightSettings();
    void RestoreDefaultSettings();

    std::string TypeName() const override { return "AdditionalLightsController"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
    void OnSceneUnloaded(Engine::Scene scene);
    static bool IsDepotScene(const Engine::Scene& scene);

    static inline Engine::Ref<AdditionalLightsController> s_instance;
    // The instance's address, compared only: inside its own OnDestroy the handle may read as gone.
    static inline const AdditionalLightsController* s_instanceIdentity = nullptr;
    bool isDepotSceneActive = false;
};

} // namespace Game::Presentation
