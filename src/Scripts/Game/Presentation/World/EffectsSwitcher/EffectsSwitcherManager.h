#pragma once
// Checks every frame which announced train effect is inside which area of its kind, and tells the
// effect when it enters or leaves one. Effects announced before the manager started are not
// known to it; an effect registered twice is examined twice (the second pass changes nothing).
// Withdrawing removes an effect from the areas without an exit call.
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/World/EffectsSwitcher/EffectSwitcherArea.h"
#include "Scripts/Game/Presentation/World/EffectsSwitcher/EffectsSwitcherEvents.h"

namespace Game::Presentation::World {

class EffectsSwitcherManager final
    : public Engine::Cloneable<EffectsSwitcherManager, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    std::vector<Engine::Ref<EffectSwitcherArea>> Areas;
    // Editor drawing of every area; nothing draws here.
    bool ShowAllAreas = false;

    EffectsSwitcherManager() = default;
    // A copy keeps the areas and starts without registered effects.
    EffectsSwitcherManager(const EffectsSwitcherManager& other)
        : Cloneable(other), Areas(other.Areas), ShowAllAreas(other.ShowAllAreas) {}

    void RegisterEffect(const EffectsSwitcherEvents::RegisterEffect& evt);
    void UnregisterEffect(const EffectsSwitcherEvents::UnregisterEffect& evt);
    void CheckAreaForChanges();
    std::size_t RegisteredEffectCount() const noexcept { return _registeredEffects.size(); }
    bool IsRegistered(const Train::Effects::ITrainEffect* effect) const noexcept {
        for (const auto& registered : _registeredEffects) {
            if (registered.Get() == effect) return true;
        }
        return false;
    }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        for (auto& area : Areas) map(area);
    }
    std::string TypeName() const override { return "EffectsSwitcherManager"; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<Train::Effects::ITrainEffect>> _registeredEffects;
    bool _registered = false;
};

} // namespace Game::Presentation::World
