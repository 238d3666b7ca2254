/*
 * Tracks which effects are inside one cylinder and tells an effect only when that changes.
 * CheckEffectInArea compares the geometric test with the _effectsInArea list and updates the list
 * before it calls the effect. Start has to run before the first check, since it fixes the centre
 * the test measures from.
 */
#include "Scripts/Game/Presentation/World/EffectsSwitcher/EffectSwitcherArea.h"

#include <algorithm>

#include "Engine/Transform.h"

namespace Game::Presentation::World {

void EffectSwitcherArea::Start() {
    const Engine::Vector3 position = Transform()->Position();
    _flatPosition = Engine::Vector3(position.x, 0.0F, position.z);
}

bool EffectSwitcherArea::IsEffectInArea(const Train::Effects::ITrainEffect& effect) const {
    const Engine::Vector3 flat = effect.GetFlatPosition();
    const float dx = flat.x - _flatPosition.x;
    const float dz = flat.z - _flatPosition.z;
    // Comparing squares avoids a root: with Radius 5 an effect at dx 3 and dz 4 gives 25 against
    // 25 and still counts as inside.
    if (dx * dx + dz * dz > Radius * Radius) return false;
    const float bottom = Transform()->Position().y;
    const float height = effect.GetYPosition();
    return height >= bottom && height <= bottom + AreaHeight;
}

void EffectSwitcherArea::CheckEffectInArea(const Engine::Ref<Train::Effects::ITrainEffect>& effect) {
    Train::Effects::ITrainEffect* live = effect.Get();
    if (live == nullptr) return;
    auto listed = std::find_if(_effectsInArea.begin(), _effectsInArea.end(),
                               [&](const auto& entry) { return entry.Get() == live; });
    const bool inside = IsEffectInArea(*live);
    if (listed != _effectsInArea.end() && !inside) {
        // The list changes before the effect is told: the call may lead back into
        // UnregisterEffectFromArea, which can invalidate the iterator and has to find the list up
        // to date.
        _effectsInArea.erase(listed);
        live->OnAreaExited();
    } else if (listed == _effectsInArea.end() && inside) {
        _effectsInArea.push_back(effect);
        live->OnAreaEntered();
    }
}

void EffectSwitcherArea::UnregisterEffectFromArea(const Train::Effects::ITrainEffect* effect) {
    auto listed = std::find_if(_effectsInArea.begin(), _effectsInArea.end(),
                               [&](const auto& entry) { return entry.Get() == effect; });
    if (listed != _effectsInArea.end()) _effectsInArea.erase(listed);
    // Effects gone without withdrawing leave no entries behind.
    std::erase_if(_effectsInArea, [](const auto& entry) { return entry.Get() == nullptr; });
}

} // namespace Game::Presentation::World
