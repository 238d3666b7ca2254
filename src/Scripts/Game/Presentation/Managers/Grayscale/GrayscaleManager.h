#pragma once
// Fades the 3D world to grey and back through two renderer features of the current quality
// level's pipeline ("Grayscale1", and the render-objects feature "Grayscale2" whose layers stay in
// colour) and the grayscale material's "_Value" (the colour amount, 1 for full colour).
//
// The features are looked up when the behaviour starts and again on every quality change (each
// level has its own pipeline); while either is missing a value set only triggers a new look-up and
// is not applied. Missing pipeline pieces are logged, never thrown.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Engine/RenderPipeline.h"
#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Events/FpsQualityEvents.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"

namespace Game::Presentation::Managers {

class GrayscaleManager;

// The two features of the pipeline in force.
struct GrayscaleFeatures {
    std::shared_ptr<Engine::ScriptableRendererFeature> GrayscaleRendererFeature1;
    std::shared_ptr<Engine::RenderObjects> GrayscaleRendererFeature2;
};

class GrayscaleManagerBehaviour final
    : public Engine::Cloneable<GrayscaleManagerBehaviour, ManagerBehaviourBase<GrayscaleManager>> {
public:
    static constexpr std::string_view Feature1Name = "Grayscale1";
    static constexpr std::string_view Feature2Name = "Grayscale2";
    // Above this a value counts as grey.
    static constexpr float ActiveThreshold = 0.000001F;
    // The shader property id of "_Value".
    static int Value();

    // Set in the scene.
    float TransitionDuration = 0.5F;
    std::shared_ptr<Engine::Material> GrayScaleMaterial;

    // Immediate: 0 is colour, 1 fully grey.
    void SetGrayscale(float value);
    // Animated from the current value to 1 (active) or 0 over TransitionDuration, with the default
    // ease; each step applies the value. A new call does not stop an earlier fade.
    void SetGrayscale(bool isActive);
    void LookUpFeatures();

    const GrayscaleFeatures& Features() const noexcept { return _grayscaleFeatures; }
    float CurrentGrayscaleValue() const noexcept { return _currentGrayscaleValue; }

    void OnQualityLevelChanged(const FpsQualityEvents::QualityLevelChanged& e);
    std::string TypeName() const override { return "GrayscaleManagerBehaviour"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    GrayscaleFeatures _grayscaleFeatures;
    float _currentGrayscaleValue = 0.0F;
    bool _subscribed = false;
};

class GrayscaleManager final : public ManagerBase<GrayscaleManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(GrayscaleManager, "Game.Presentation.Managers.GrayscaleManager");

    // The layers kept in colour (the second feature's filter); 0 while the features are missing.
    int NonGrayscaleLayer() const;
    // The layer index of that mask's bit (the lowest one set), for an object kept in colour; 0 for none.
    int NonGrayscaleLayerIndex() const;
    // Nothing while no behaviour is registered.
    void SetGrayscale(float value);
    void SetGrayscaleAnimated(bool isActive);
};

} // namespace Game::Presentation::Managers
