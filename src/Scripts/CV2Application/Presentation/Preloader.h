#pragma once
// The start scene's loading bar. The boot declares its stages' weights once and adds each stage's
// weight when the stage is done; the bar moves over 1 s towards the share of the total that is
// done, restarting from where it stands whenever a weight is added, and never shows less than a
// tenth. It also shows the consent screen's background while the consent dialog is up.
//
// The progress is process-wide (the boot drives it without a reference to the component); a new
// boot starts it again with SetMaxPreloadWeight. Main thread only.
#include <span>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Slider.h"

namespace CV2Application::Presentation {

class Preloader final : public Engine::Cloneable<Preloader> {
public:
    static constexpr float PRELOAD_STATE_WEIGHT_1_START_SCENE_LOADED = 5.0F;
    static constexpr float PRELOAD_STATE_WEIGHT_2_INITIAL_DATA_LOADED = 4.0F;
    static constexpr float PRELOAD_STATE_WEIGHT_3_GAME_SCENE = 1.0F;
    static constexpr float PRELOAD_STATE_WEIGHT_3_LOAD_IN_GAME = 0.5F;

    // Set by the scene.
    Engine::Ref<Engine::Slider> Slider;
    Engine::Ref<Engine::SceneObject> CMPbackground;

    // A new count: nothing done, the bar back at its start, the total the sum of the weights.
    static void SetMaxPreloadWeight(std::span<const float> preloadStateWeights);
    static void IncreasePreloadWeight(float preloadStateWeight);
    // Applied by the bar at its next frame.
    static void SetCMPBackgroundShown(bool shown) noexcept { s_CMPBackgroundShown = shown; }

    // What the bar stands at and heads for, for the boot's console and tests.
    static float Progress() noexcept { return s_preloaderProgress; }
    static float Target() noexcept;
    static bool CMPBackgroundShown() noexcept { return s_CMPBackgroundShown; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Slider);
        map(CMPbackground);
    }

protected:
    void Update() override;

private:
    static void Refresh();

    static inline float s_preloaderWeightMax = 0.0F;
    static inline float s_preloaderWeightActual = 0.0F;
    static inline float s_preloaderProgress = 0.0F;
    static inline Engine::Tween s_tween;
    static inline bool s_CMPBackgroundShown = false;
};

} // namespace CV2Application::Presentation
