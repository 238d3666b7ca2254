#pragma once
// An endless rotation and/or pulsing scale of one UI rect, driven by tweens. With both enabled the
// rotation restarts with every scale cycle; a rotation tween still running then goes on to its own
// end. With neither enabled nothing is shown or started.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibRotationScaleEffect : public Engine::Cloneable<UXLibRotationScaleEffect> {
public:
    UXLibRotationScaleEffect() = default;
    // A copy runs no tween.
    UXLibRotationScaleEffect(const UXLibRotationScaleEffect& other);

    Engine::Ref<Engine::UIRect> SourceRT;
    // Plays when enabled; hides and stops when disabled.
    bool AutoAnimation = true;
    bool EnabledRotation = true;
    bool CounterClockwiseRotation = false;
    // Seconds per full turn.
    float RotationDuration = 1.0F;
    Engine::Ease RotationEaseType = Engine::Ease::Linear;
    bool EnabledScale = true;
    // Seconds of one cycle, out and back.
    float ScaleDuration = 1.0F;
    Engine::Vector3 ScaleFrom = Engine::Vector3(1.0F, 1.0F, 1.0F);
    Engine::Ease ScaleFromEaseType = Engine::Ease::Linear;
    Engine::Vector3 ScaleTo = Engine::Vector3(1.0F, 1.0F, 1.0F);
    Engine::Ease ScaleToEaseType = Engine::Ease::Linear;

    void Play();
    // Killed tweens do not complete.
    void KillTweens();
    void ActivateObject() { SetSourceActive(true); }
    void DeactivateObject() { SetSourceActive(false); }

    const Engine::Tween& RotationTween() const noexcept { return _rotationTween; }
    const Engine::Tween& ScaleTween() const noexcept { return _scaleTween; }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(SourceRT); }
    std::string TypeName() const override { return "UXLibRotationScaleEffect"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { KillTweens(); }

private:
    Engine::UIRect& Source() const;
    void SetSourceActive(bool active);
    void StartRotation();
    void StartScale();
    void StartScaleBack();
    // A tween of progress 0 to 1 over the seconds, calling onUpdate with the progress; it dies with
    // the effect or its rect.
    Engine::Tween StartProgressTween(float seconds, std::function<void(float)> onUpdate);

    Engine::Tween _rotationTween;
    Engine::Tween _scaleTween;
};

// Plays, stops, shows and hides a group of effects, in array order.
class UXLibRotationScaleEffectsManager : public Engine::Cloneable<UXLibRotationScaleEffectsManager> {
public:
    std::vector<Engine::Ref<UXLibRotationScaleEffect>> RotationScaleEffects;

    void Play();
    void Kill();

    void RemapReferences(const Engine::ReferenceMap& map) override { map(RotationScaleEffects); }
    std::string TypeName() const override { return "UXLibRotationScaleEffectsManager"; }

protected:
    void OnEnable() override { SetShown(true); }
    void OnDisable() override { SetShown(false); }

private:
    void SetShown(bool shown);
};

} // namespace Quarrowe::Common::UxLibrary
