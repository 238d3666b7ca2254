#pragma once
// A vertical cylinder of the world inside which train effects of one kind are switched off. Its
// horizontal centre is fixed when it starts; its height range follows its current position. Areas
// know nothing of each other: an effect inside two overlapping areas gets two entries.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/Train/Effects/ITrainEffect.h"

namespace Game::Presentation::World {

class EffectSwitcherArea final : public Engine::Cloneable<EffectSwitcherArea> {
public:
    float Radius = 5.0F;
    float AreaHeight = 10.0F;
    Train::Effects::EffectTypeEnum EffectType = Train::Effects::EffectTypeEnum::SMOKE;

    EffectSwitcherArea() = default;
    // A copy starts with no effect inside.
    EffectSwitcherArea(const EffectSwitcherArea& other)
        : Cloneable(other), Radius(other.Radius), AreaHeight(other.AreaHeight), EffectType(other.EffectType) {}

    // Within Radius horizontally and between the area's height and that plus AreaHeight, both
    // ends included.
    bool IsEffectInArea(const Train::Effects::ITrainEffect& effect) const;
    // Sends the entry or the exit when the effect crossed the area's edge since the last check.
    // The handle is read only before the effect is told (which may withdraw it, handle and all).
    void CheckEffectInArea(const Engine::Ref<Train::Effects::ITrainEffect>& effect);
    // Forgets the effect without an exit.
    void UnregisterEffectFromArea(const Train::Effects::ITrainEffect* effect);
    std::size_t EffectsInAreaCount() const noexcept { return _effectsInArea.size(); }

    std::string TypeName() const override { return "EffectSwitcherArea"; }

protected:
    void Start() override;

private:
    std::vector<Engine::Ref<Train::Effects::ITrainEffect>> _effectsInArea;
    Engine::Vector3 _flatPosition;
};

} // namespace Game::Presentation::World
