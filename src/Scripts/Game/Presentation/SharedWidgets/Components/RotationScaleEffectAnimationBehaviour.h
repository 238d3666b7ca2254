#pragma once
// An endless spin and/or pulse of a UI element: the spin turns the full 360 degrees per
// _rotationDuration and starts again from 0; the pulse goes to the largest scale and on to the
// smallest over _scaleDuration, then back the same way. Built on the first Play, created paused.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/UIRect.h"

namespace Game::Presentation::SharedWidgets {

class RotationScaleEffectAnimationBehaviour final : public Engine::Cloneable<RotationScaleEffectAnimationBehaviour> {
public:
    RotationScaleEffectAnimationBehaviour() = default;
    // A copy keeps the set-up and has built nothing.
    RotationScaleEffectAnimationBehaviour(const RotationScaleEffectAnimationBehaviour& other);

    // Set in the template.
    Engine::Ref<Engine::UIRect> _sourceRT;
    bool _autoAnimation = true;
    bool _enabledRotate = true;
    float _rotationDuration = 1.0F;
    Engine::Ease _rotationEase = Engine::Ease::InOutSine;
    bool _counterClockwiseRotation = false;
    bool _enabledScale = false;
    float _scaleDuration = 1.0F;
    Engine::Ease _scaleEase = Engine::Ease::InOutSine;
    Engine::Vector2 _scaleMinValue{1.0F, 1.0F};
    Engine::Vector2 _scaleMaxValue{1.0F, 1.0F};

    void Play();
    void Pause();
    void Kill();

    bool IsRotating() const noexcept { return _rotationSequence.IsPlaying(); }
    bool IsScaling() const noexcept { return _scaleBounceSequence.IsPlaying(); }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_sourceRT); }
    std::string TypeName() const override { return "RotationScaleEffectAnimationBehaviour"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Kill(); }

private:
    void InternalInitialize();

    bool _isInternalInitialize = false;
    Engine::Tween _rotationSequence;
    Engine::Tween _scaleBounceSequence;
};

} // namespace Game::Presentation::SharedWidgets
