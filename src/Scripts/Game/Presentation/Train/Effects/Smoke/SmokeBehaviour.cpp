/*
 * Gives the smoke and spark effects their shared parts: curve shifting, the reaction to switcher
 * areas, and registration on the event bus. Entering or leaving an area sets the enabled flag and
 * lets the derived effect's UpdateEnabled act on it. Enabling, disabling and destroying the
 * component all go through Announce.
 */
#include "Scripts/Game/Presentation/Train/Effects/Smoke/SmokeBehaviour.h"

#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/World/EffectsSwitcher/EffectsSwitcherEvents.h"
#include "System/Exception.h"

namespace Game::Presentation::Train::Effects {

namespace {

// Raises each key by value over multiplier, since the curve is scaled by the multiplier when read:
// with multiplier 2 and value 3 the keys rise by 1.5, the result by 3. The multiplier must not be
// 0. The wrap modes are copied because the new curve is built from the keys alone.
Engine::AnimationCurve Shifted(const Engine::AnimationCurve& curve, float multiplier, float value) {
    std::vector<Engine::Keyframe> keys = curve.Keys();
    for (Engine::Keyframe& key : keys) key.value += value / multiplier;
    Engine::AnimationCurve shifted(std::move(keys));
    shifted.SetPreWrapMode(curve.PreWrapMode());
    shifted.SetPostWrapMode(curve.PostWrapMode());
    return shifted;
}

} // namespace

Engine::MinMaxCurve SmokeBehaviour::AddToCurve(const Engine::MinMaxCurve& base, float value) {
    using Mode = Engine::ParticleSystemCurveMode;
    switch (base.mode) {
    case Mode::Constant: return Engine::MinMaxCurve(base.constantMax + value);
    case Mode::TwoConstants: return Engine::MinMaxCurve::TwoConstants(base.constantMin + value, base.constantMax + value);
    case Mode::Curve:
        // A multiplier of 0 makes the base zero throughout and cannot be divided by, so the sum is
        // just the value, held by one key.
        if (base.curveMultiplier == 0.0f) return Engine::MinMaxCurve::FromCurve(1.0f, {Engine::Keyframe(0.0f, value)});
        return Engine::MinMaxCurve::FromCurve(base.curveMultiplier, Shifted(base.curveMax, base.curveMultiplier, value));
    case Mode::TwoCurves:
        if (base.curveMultiplier == 0.0f) {
            return Engine::MinMaxCurve::FromCurves(1.0f, {Engine::Keyframe(0.0f, value)},
                                                   {Engine::Keyframe(0.0f, value)});
        }
        return Engine::MinMaxCurve::FromCurves(base.curveMultiplier,
                                               Shifted(base.curveMin, base.curveMultiplier, value),
                                               Shifted(base.curveMax, base.curveMultiplier, value));
    }
    throw System::ArgumentOutOfRangeException();
}

void SmokeBehaviour::OnAreaEntered() {
    // The flag has to change first, because UpdateEnabled reads it.
    IsEnabled = false;
    UpdateEnabled();
}

void SmokeBehaviour::OnAreaExited() {
    IsEnabled = true;
    UpdateEnabled();
}

Engine::Vector3 SmokeBehaviour::GetFlatPosition() const {
    Engine::Vector3 position = Transform()->Position();
    position.y = 0.0f;
    return position;
}

float SmokeBehaviour::GetYPosition() const { return Transform()->Position().y; }

void SmokeBehaviour::Announce(bool registering) {
    PresentationContext* context = Context();
    if (context == nullptr || context->EventAggregator() == nullptr) return;
    // Both events carry the same interface reference, so the listener can match a withdrawal to
    // its registration.
    const Engine::Ref<ITrainEffect> self(static_cast<ITrainEffect*>(this));
    if (registering) {
        context->EventAggregator()->Trigger(World::EffectsSwitcherEvents::RegisterEffect{self});
    } else {
        context->EventAggregator()->Trigger(World::EffectsSwitcherEvents::UnregisterEffect{self});
    }
}

void SmokeBehaviour::OnEnable() { Announce(true); }
void SmokeBehaviour::OnDisable() { Announce(false); }
// May repeat the withdrawal OnDisable has sent, so a listener must accept one for an effect it no
// longer holds.
void SmokeBehaviour::OnDestroy() { Announce(false); }

} // namespace Game::Presentation::Train::Effects
