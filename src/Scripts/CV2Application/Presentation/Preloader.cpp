/*
 * Turns finished boot stages into a moving progress value and copies it to the scene's bar. The
 * static calls change the weights and start a tween on the shared progress; Update reads that
 * progress on the component's own frames. SetMaxPreloadWeight has to come first, because Target
 * divides by the total it sums.
 */
#include "Scripts/CV2Application/Presentation/Preloader.h"

#include <algorithm>

#include "Engine/Tween/Tween.h"

namespace CV2Application::Presentation {

void Preloader::SetMaxPreloadWeight(std::span<const float> preloadStateWeights) {
    s_preloaderWeightMax = 0.0F;
    s_preloaderWeightActual = 0.0F;
    s_preloaderProgress = 0.0F;
    for (const float weight : preloadStateWeights) s_preloaderWeightMax += weight;
    // Also replaces a tween left from an earlier boot, which would otherwise keep writing the old
    // progress.
    Refresh();
}

void Preloader::IncreasePreloadWeight(float preloadStateWeight) {
    s_preloaderWeightActual += preloadStateWeight;
    Refresh();
}

// With weights 5, 4 and 1, finishing the first gives 5 / 10 = 0.5.
float Preloader::Target() noexcept { return s_preloaderWeightActual / s_preloaderWeightMax; }

void Preloader::Refresh() {
    // Stopped where it stands: the new animation starts from the bar's current value.
    if (s_tween.IsActive()) s_tween.Kill(false);
    s_tween = Engine::Tweens::To([] { return s_preloaderProgress; }, [](float value) { s_preloaderProgress = value; },
                                 Target(), 1.0F);
}

void Preloader::Update() {
    if (Engine::Slider* slider = Slider.Get())
        slider->SetValue(s_preloaderProgress > 0.1F ? s_preloaderProgress : 0.1F);
    if (Engine::SceneObject* background = CMPbackground.Get();
        background != nullptr && background->ActiveSelf() != s_CMPBackgroundShown) {
        background->SetActive(s_CMPBackgroundShown);
    }
}

} // namespace CV2Application::Presentation
