/*
 * Runs an endless animation as a chain of short tweens, each started from the completion callback
 * of the one before. Play starts the tweens and then shows the rect. With scaling on, the outward
 * half leads to the way back, which starts the next cycle and the next turn with it; rotation
 * alone restarts itself. KillTweens breaks the chain, since a killed tween never reaches its
 * completion callback. The manager passes calls on to a list of effects.
 */
#include "Quarrowe.Common.UxLibrary/Effects/UXLibRotationScaleEffect.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Engine/Math/Quaternion.h"
#include "Engine/SceneObject.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {

// The two tween fields are left out on purpose and start empty. A new setting has to be added to
// this list by hand, or copies fall back to its default.
UXLibRotationScaleEffect::UXLibRotationScaleEffect(const UXLibRotationScaleEffect& other)
    : Engine::Cloneable<UXLibRotationScaleEffect>(other), SourceRT(other.SourceRT), AutoAnimation(other.AutoAnimation),
      EnabledRotation(other.EnabledRotation), CounterClockwiseRotation(other.CounterClockwiseRotation),
      RotationDuration(other.RotationDuration), RotationEaseType(other.RotationEaseType),
      EnabledScale(other.EnabledScale), ScaleDuration(other.ScaleDuration), ScaleFrom(other.ScaleFrom),
      ScaleFromEaseType(other.ScaleFromEaseType), ScaleTo(other.ScaleTo), ScaleToEaseType(other.ScaleToEaseType) {}

Engine::UIRect& UXLibRotationScaleEffect::Source() const {
    Engine::UIRect* rect = SourceRT.Get();
    if (rect == nullptr) throw System::NullReferenceException("The rotation-scale effect has no source rect.");
    return *rect;
}

void UXLibRotationScaleEffect::SetSourceActive(bool active) { Source().SceneObject()->SetActive(active); }

void UXLibRotationScaleEffect::Play() {
    if (!EnabledRotation && !EnabledScale) return;
    if (EnabledScale) {
        StartScale();
        // This turn does not repeat itself while scaling is on; the end of each scale cycle starts
        // the next.
        if (EnabledRotation) StartRotation();
    } else {
        StartRotation();
    }
    // Shown last, when the start rotation and scale are already set, so the rect does not appear
    // in an old pose.
    ActivateObject();
}

Engine::Tween UXLibRotationScaleEffect::StartProgressTween(float seconds, std::function<void(float)> onUpdate) {
    // On the heap and shared, because the tween's callbacks go on using the number after this
    // method has returned.
    auto progress = std::make_shared<float>(0.0F);
    Engine::Tween tween =
        Engine::Tweens::To([progress] { return *progress; }, [progress](float v) { *progress = v; }, 1.0F, seconds);
    // Linear, because the callers apply their own ease to the progress; another ease here would be
    // applied on top of theirs.
    tween.SetEase(Engine::Ease::Linear).SetTarget(SourceRT.Get()).SetLink(this);
    tween.OnUpdate([progress, onUpdate = std::move(onUpdate)] { onUpdate(*progress); });
    return tween;
}

void UXLibRotationScaleEffect::StartRotation() {
    Engine::UIRect& source = Source();
    const float z = CounterClockwiseRotation ? 360.0F : -360.0F;
    // A full turn looks the same as none, so the rect stands upright until the first update.
    source.SetLocalRotation(Engine::Quaternion::Euler(0.0F, 0.0F, z));
    const Engine::Ease ease = RotationEaseType;
    Engine::Ref<Engine::UIRect> rect(&source);
    _rotationTween = StartProgressTween(RotationDuration, [rect, z, ease](float f) {
        // Held to 0 to 1, so an overshooting ease cannot turn past the full circle. Clockwise and
        // linear, a progress of 0.25 gives -90 degrees.
        const float e = std::clamp(Engine::EaseProgress(ease, f), 0.0F, 1.0F);
        if (Engine::UIRect* target = rect.Get()) target->SetLocalRotation(Engine::Quaternion::Euler(0.0F, 0.0F, z * e));
    });
    if (EnabledRotation && !EnabledScale) _rotationTween.OnComplete([this] { StartRotation(); });
}

namespace {

Engine::Vector3 Eased(Engine::Ease ease, const Engine::Vector3& from, const Engine::Vector3& to, float f) {
    // Not clamped: overshooting eases overshoot.
    const float e = Engine::EaseProgress(ease, f);
    return from + (to - from) * e;
}

} // namespace

void UXLibRotationScaleEffect::StartScale() {
    Engine::UIRect& source = Source();
    source.SetLocalScale(Engine::Vector3(0.0F, 0.0F, 0.0F));
    Engine::Ref<Engine::UIRect> rect(&source);
    // The settings are copied, so a change made during this half counts from the next StartScale
    // on.
    const Engine::Vector3 from = ScaleFrom;
    const Engine::Vector3 to = ScaleTo;
    const Engine::Ease ease = ScaleFromEaseType;
    // Half the cycle: a ScaleDuration of 1 gives 0.5 seconds out and 0.5 back.
    _scaleTween = StartProgressTween(ScaleDuration * 0.5F, [rect, from, to, ease](float f) {
        if (Engine::UIRect* target = rect.Get()) target->SetLocalScale(Eased(ease, from, to, f));
    });
    _scaleTween.OnComplete([this] { StartScaleBack(); });
}

void UXLibRotationScaleEffect::StartScaleBack() {
    Engine::Ref<Engine::UIRect> rect(&Source());
    const Engine::Vector3 from = ScaleTo;
    const Engine::Vector3 to = ScaleFrom;
    const Engine::Ease ease = ScaleToEaseType;
    _scaleTween = StartProgressTween(ScaleDuration * 0.5F, [rect, from, to, ease](float f) {
        if (Engine::UIRect* target = rect.Get()) target->SetLocalScale(Eased(ease, from, to, f));
    });
    // With a RotationDuration of 0.5 and a ScaleDuration of 1, the rect turns during the first
    // half and rests during the second.
    _scaleTween.OnComplete([this] {
        StartScale();
        if (EnabledRotation) StartRotation();
    });
}

void UXLibRotationScaleEffect::KillTweens() {
    // The field is emptied before the kill, so it no longer holds the tween while Kill runs.
    Engine::Tween scale = std::exchange(_scaleTween, Engine::Tween());
    scale.Kill();
    Engine::Tween rotation = std::exchange(_rotationTween, Engine::Tween());
    rotation.Kill();
}

void UXLibRotationScaleEffect::OnEnable() {
    if (AutoAnimation) Play();
}

void UXLibRotationScaleEffect::OnDisable() {
    if (!AutoAnimation) return;
    // Read directly, since Source() would throw for a rect that is already gone.
    Engine::UIRect* rect = SourceRT.Get();
    if (rect == nullptr || !rect->SceneObject()->ActiveSelf()) return;
    DeactivateObject();
    KillTweens();
}

void UXLibRotationScaleEffectsManager::Play() {
    for (const auto& effect : RotationScaleEffects) {
        if (UXLibRotationScaleEffect* target = effect.Get()) target->Play();
    }
}

void UXLibRotationScaleEffectsManager::Kill() {
    for (const auto& effect : RotationScaleEffects) {
        if (UXLibRotationScaleEffect* target = effect.Get()) target->KillTweens();
    }
}

void UXLibRotationScaleEffectsManager::SetShown(bool shown) {
    for (const auto& effect : RotationScaleEffects) {
        if (UXLibRotationScaleEffect* target = effect.Get()) {
            // Only visibility changes here; the manager's Play and Kill deal with the tweens. An
            // effect without a rect is skipped.
            if (Engine::UIRect* rect = target->SourceRT.Get()) rect->SceneObject()->SetActive(shown);
        }
    }
}

} // namespace Quarrowe::Common::UxLibrary
