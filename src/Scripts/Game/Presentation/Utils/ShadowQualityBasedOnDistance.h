#pragma once
// Sets the default render pipeline's shadow distance from the main camera's height, after every
// per-frame update: the near distance up to MinHardCameraY + SoftCameraYSize, then along the curve
// 1 - (1 - t)^2 (fast near the ground, flat towards MaxHardCameraY) to the far distance.
#include <string>

#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace Game::Presentation {

class ShadowQualityBasedOnDistance final : public Engine::Cloneable<ShadowQualityBasedOnDistance> {
public:
    struct ShadowSettings {
        float Distance = 1500.0F;
    };

    ShadowSettings CloseToTerrain;
    ShadowSettings FarFromTerrain;
    float MinHardCameraY = 0.0F;
    float MaxHardCameraY = 1500.0F;
    float SoftCameraYSize = 5.0F;

    void UpdateShadows();
    static float ShadowCurve(float t) { return 1.0F - (1.0F - t) * (1.0F - t); }

    std::string TypeName() const override { return "ShadowQualityBasedOnDistance"; }

protected:
    void Start() override;
    void LateUpdate() override { UpdateShadows(); }

private:
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace Game::Presentation
