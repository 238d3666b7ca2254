#pragma once
// The base of a locomotive's smoke and spark effects. The locomotive's kinematic rig sets them up
// and forwards the convoy's speed ratio to them on each short move; each decides whether its
// particles run. IsEnabled switches an effect off altogether (the convoy's smoke flag, the
// effects switcher's areas, the depot's showroom).
//
// An enabled effect announces itself to the effects switcher on the presentation bus and
// withdraws when it is disabled or destroyed; without a presentation context it announces nothing.
#include <string>

#include "Engine/Math/Vector3.h"
#include "Engine/ParticleModules.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Train/Effects/ITrainEffect.h"

namespace Game::Presentation::Train::Effects {

class SmokeBehaviour : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext>, public ITrainEffect {
public:
    // Below this speed ratio a train counts as standing.
    static constexpr float IdleSpeedRatio = 0.05f;

    EffectTypeEnum EffectType = EffectTypeEnum::SMOKE;
    bool IsEnabled = false;

    EffectTypeEnum GetEffectType() const override { return EffectType; }
    void OnAreaEntered() override;
    void OnAreaExited() override;
    void ToggleEffect() override { IsEnabled = !IsEnabled; }
    Engine::Vector3 GetFlatPosition() const override;
    float GetYPosition() const override;

    virtual void Init() = 0;
    // isAccelerating is passed on by the convoy; no effect reads it.
    virtual void UpdateSmoke(float speedRatio, bool isAccelerating, bool isSpedUp, Engine::Vector3 addedVelocity) = 0;
    // Plays or stops the effect by IsEnabled.
    virtual void UpdateEnabled() = 0;
    void SetEffectEnabled(bool isEnabled) {
        IsEnabled = isEnabled;
        UpdateEnabled();
    }
    bool IsEffectEnabled() const noexcept { return IsEnabled; }

    // base + value in the base's mode: constants shifted, curves shifted key by key (value over
    // the multiplier; a curve with multiplier 0 becomes the single key (0, value) with multiplier
    // 1). ArgumentOutOfRangeException for a mode outside the enumeration.
    static Engine::MinMaxCurve AddToCurve(const Engine::MinMaxCurve& base, float value);

protected:
    SmokeBehaviour() = default;
    SmokeBehaviour(const SmokeBehaviour&) = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Announce(bool registering);
};

} // namespace Game::Presentation::Train::Effects
