#pragma once
// A row of level markers showing a current level out of a maximum: level n means markers 1..n
// complete and the rest incomplete. The markers come from a pool the row owns; a larger maximum
// re-uses pooled markers and copies new ones beyond the pool's size.
#include <functional>
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibObjectPoolManager.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibSwitchComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibSwitchComponentsManager {
public:
    explicit UXLibSwitchComponentsManager(const std::vector<UXLibSwitchComponent*>& markers);
    UXLibSwitchComponentsManager(const std::vector<UXLibSwitchComponent*>& markers, int level);
    UXLibSwitchComponentsManager(const std::vector<UXLibSwitchComponent*>& markers, int maxLevel,
                                 BaseUXLibLayout* layout, int level);

    // Called when IncreaseLevel completes the last marker.
    std::function<void()> OnCompleteLevels;

    void SetMaxLevel(int maxLevel, bool resetLevels);
    // Ignored outside 1..SwitchComponentsCount.
    void SetLevel(int level);
    void ResetLevels();
    void IncreaseLevel();
    void DecreaseLevel();
    int SwitchComponentsCount() const noexcept { return static_cast<int>(_switchComponents.size()); }
    int CurrentLevel() const noexcept { return _currentLevel; }
    const std::vector<Engine::Ref<UXLibSwitchComponent>>& SwitchComponents() const noexcept {
        return _switchComponents;
    }
    void CleanUp() {}

private:
    void SetAllIncomplete();

    UXLibObjectPoolManager<UXLibSwitchComponent> _switchComponentsPool;
    std::vector<Engine::Ref<UXLibSwitchComponent>> _switchComponents;
    Engine::Ref<BaseUXLibLayout> _layout;
    int _currentLevel = 0;
};

} // namespace Quarrowe::Common::UxLibrary
