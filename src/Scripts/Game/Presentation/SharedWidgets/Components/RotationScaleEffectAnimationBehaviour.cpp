/*
 * Builds two endless tweens, a spin and a scale pulse, for one UI rectangle and plays or pauses
 * them together. With _autoAnimation set, enabling and disabling the component drives them;
 * otherwise the caller does. Each tween runs a plain number, and its setter turns that into an
 * angle or a scale. Kill ends both, and a later Play does not build them again, since the built
 * flag stays set.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/RotationScaleEffectAnimationBehaviour.h"

#include <memory>

#include "Engine/Math/Vector3.h"
#include "Engine/SceneObject.h"

namespace Game::Presentation::SharedWidgets {

// The set-up fields are listed by hand so that the built flag and the tweens keep their defaults;
// a copied tween handle would refer to the original's animation. A new template field must be
// added here, or copies get its default value.
RotationScaleEffectAnimationBehaviour::RotationScaleEffectAnimationBehaviour(
    const RotationScaleEffectAnimationBehaviour& other)
    : Cloneable(other), _sourceRT(other._sourceRT), _autoAnimation(other._autoAnimation),
      _enabledRotate(other._enabledRotate), _rotationDuration(other._rotationDuration),
      _rotationEase(other._rotationEase), _counterClockwiseRotation(other._counterClockwiseRotation),
      _enabledScale(other._enabledScale), _scaleDuration(other._scaleDuration), _scaleEase(other._scaleEase),
      _scaleMinValue(other._scaleMinValue), _scaleMaxValue(other._scaleMaxValue) {}

void RotationScaleEffectAnimationBehaviour::InternalInitialize() {
    if (_isInternalInitialize) return;
    // Raised before the source test, so _sourceRT must be set by the first Play; a source assigned
    // later builds nothing.
    _isInternalInitialize = true;
    Engine::UIRect* source = _sourceRT.Get();
    if (source == nullptr) return;
    // The setters hold this reference, not the raw pointer, so that they can test on each step
    // whether the rectangle is still there.
    const Engine::Ref<Engine::UIRect> target(source);
    if (_enabledRotate) {
        // The sign gives the direction: at an eased value of 0.25 the angle is 90 degrees
        // counter-clockwise or -90 clockwise.
        const float turn = _counterClockwiseRotation ? 360.0F : -360.0F;
        // The angle is set from the progress, so each loop turns the full circle from 0.
        auto progress = std::make_shared<float>(0.0F);
        source->SetLocalEulerAngles({0.0F, 0.0F, 0.0F});
        // Getter and setter share the float through a shared_ptr, because it must outlive this
        // method.
        _rotationSequence = Engine::Tweens::To([progress] { return *progress; },
                                               [progress, target, turn](float value) {
                                                   *progress = value;
                                                   if (auto* rect = target.Get())
                                                       rect->SetLocalEulerAngles({0.0F, 0.0F, turn * value});
                                               },
                                               1.0F, _rotationDuration)
                                .SetEase(_rotationEase)
                                .SetLoops(-1, Engine::LoopType::Restart)
                                .SetLink(source->SceneObject());
        _rotationSequence.Pause();
    }
    if (_enabledScale) {
        // Two halves: from the start to the largest scale, then to the smallest; a yoyo loop runs
        // them backwards every other time.
        const Engine::Vector3 start = source->LocalScale();
        const Engine::Vector3 largest(_scaleMaxValue.x, _scaleMaxValue.y, 0.0F);
        const Engine::Vector3 smallest(_scaleMinValue.x, _scaleMinValue.y, 0.0F);
        // The tween runs linearly from 0 to 2 and the setter eases each half by itself. A single
        // InOutSine over the whole run would be fastest at the largest scale instead of slowing
        // there.
        const Engine::Ease ease = _scaleEase;
        auto progress = std::make_shared<float>(0.0F);
        _scaleBounceSequence =
            Engine::Tweens::To([progress] { return *progress; },
                               [progress, target, start, largest, smallest, ease](float value) {
                                   *progress = value;
                                   auto* rect = target.Get();
                                   if (rect == nullptr) return;
                                   // With start 1, largest 1.2, smallest 0.8 and InOutSine, a
                                   // value of 0.5 gives scale 1.1, 1 gives 1.2, 1.5 gives 1.0 and
                                   // 2 gives 0.8.
                                   if (value <= 1.0F) {
                                       const float t = Engine::EaseProgress(ease, value);
                                       rect->SetLocalScale(start + (largest - start) * t);
                                   } else {
                                       const float t = Engine::EaseProgress(ease, value - 1.0F);
                                       rect->SetLocalScale(largest + (smallest - largest) * t);
                                   }
                               },
                               2.0F, _scaleDuration)
                .SetEase(Engine::Ease::Linear)
                .SetLoops(-1, Engine::LoopType::Yoyo)
                .SetLink(source->SceneObject());
        _scaleBounceSequence.Pause();
    }
}

void RotationScaleEffectAnimationBehaviour::Play() {
    InternalInitialize();
    // The flags are read again here, so an effect switched off after it was built is not resumed.
    // Pause ignores them and stops whatever exists.
    if (_enabledRotate && _rotationSequence) _rotationSequence.Play();
    if (_enabledScale && _scaleBounceSequence) _scaleBounceSequence.Play();
}

void RotationScaleEffectAnimationBehaviour::Pause() {
    if (_rotationSequence) _rotationSequence.Pause();
    if (_scaleBounceSequence) _scaleBounceSequence.Pause();
}

void RotationScaleEffectAnimationBehaviour::Kill() {
    if (_rotationSequence.IsActive()) _rotationSequence.Kill();
    if (_scaleBounceSequence.IsActive()) _scaleBounceSequence.Kill();
}

void RotationScaleEffectAnimationBehaviour::OnEnable() {
    if (_autoAnimation) Play();
}

void RotationScaleEffectAnimationBehaviour::OnDisable() {
    if (_autoAnimation) Pause();
}

} // namespace Game::Presentation::SharedWidgets
