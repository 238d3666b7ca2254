/*
 * Keeps the list of announced effects and, on every update, runs them through the areas of their
 * type. Register and unregister events fill and shrink the list; CheckAreaForChanges drops dead
 * handles, then lets each area decide whether an effect has entered or left. The areas keep their
 * own entries, so a withdrawal has to clear both the list and the matching areas.
 */
#include "Scripts/Game/Presentation/World/EffectsSwitcher/EffectsSwitcherManager.h"

#include <algorithm>

namespace Game::Presentation::World {

void EffectsSwitcherManager::Start() {
    RegisterEvent<&EffectsSwitcherManager::RegisterEffect>();
    RegisterEvent<&EffectsSwitcherManager::UnregisterEffect>();
    _registered = true;
}

void EffectsSwitcherManager::OnDestroy() {
    // The flag is set only by Start, so a manager destroyed before it started unregisters nothing.
    if (!_registered) return;
    UnregisterEvent<&EffectsSwitcherManager::RegisterEffect>();
    UnregisterEvent<&EffectsSwitcherManager::UnregisterEffect>();
    _registered = false;
}

void EffectsSwitcherManager::Update() { CheckAreaForChanges(); }

void EffectsSwitcherManager::RegisterEffect(const EffectsSwitcherEvents::RegisterEffect& evt) {
    if (evt.Effect.Get() != nullptr) _registeredEffects.push_back(evt.Effect);
}

void EffectsSwitcherManager::UnregisterEffect(const EffectsSwitcherEvents::UnregisterEffect& evt) {
    Train::Effects::ITrainEffect* effect = evt.Effect.Get();
    if (effect == nullptr) return;
    auto listed = std::find_if(_registeredEffects.begin(), _registeredEffects.end(),
                               [&](const auto& entry) { return entry.Get() == effect; });
    // One entry is erased per event, so an effect announced twice has to withdraw twice to leave
    // the list.
    if (listed != _registeredEffects.end()) _registeredEffects.erase(listed);
    const Train::Effects::EffectTypeEnum type = effect->GetEffectType();
    for (const auto& area : Areas) {
        EffectSwitcherArea* live = area.Get();
        if (live != nullptr && live->EffectType == type) live->UnregisterEffectFromArea(effect);
    }
}

void EffectsSwitcherManager::CheckAreaForChanges() {
    // An effect destroyed without withdrawing is dropped, never called.
    std::erase_if(_registeredEffects, [](const auto& entry) { return entry.Get() == nullptr; });
    for (const auto& area : Areas) {
        EffectSwitcherArea* live = area.Get();
        if (live == nullptr) continue;
        // By index: an effect entering or leaving may withdraw effects from the list. The area
        // reads the handle only before telling the effect.
        for (std::size_t i = 0; i < _registeredEffects.size(); ++i) {
            // A withdrawal during the call below shifts later entries down by one, so the entry
            // that moves into position i is passed over for this area until the next update.
            Train::Effects::ITrainEffect* current = _registeredEffects[i].Get();
            if (current != nullptr && current->GetEffectType() == live->EffectType) {
                live->CheckEffectInArea(_registeredEffects[i]);
            }
        }
    }
}

} // namespace Game::Presentation::World
