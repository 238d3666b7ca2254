/*
 * Shows a level as a row of markers, each switched between a complete and an incomplete image.
 * SetMaxLevel draws the markers from the pool and must have run before a level can be shown;
 * SetLevel then repaints the whole row, while IncreaseLevel and DecreaseLevel change a single
 * marker.
 */
#include "Quarrowe.Common.UxLibrary/Components/UXLibSwitchComponentsManager.h"

#include "Engine/SceneObject.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

template <class T>
void SetActive(const Engine::Ref<T>& ref, bool active) {
    if (T* target = ref.Get()) target->SceneObject()->SetActive(active);
}

} // namespace

void UXLibSwitchComponent::ChangeStateToComplete() {
    // With DeactivateBackground off, the background keeps the state it has and only the complete
    // image is switched on.
    if (DeactivateBackground && BackgroundImage) SetActive(BackgroundImage, false);
    SetActive(Image, true);
}

void UXLibSwitchComponent::ChangeStateToIncomplete() {
    SetActive(Image, false);
    if (BackgroundImage) SetActive(BackgroundImage, true);
}

// No marker is drawn from the pool yet, so the count is 0 and SetLevel and IncreaseLevel do
// nothing until SetMaxLevel is called.
UXLibSwitchComponentsManager::UXLibSwitchComponentsManager(const std::vector<UXLibSwitchComponent*>& markers)
    : _switchComponentsPool(markers) {}

UXLibSwitchComponentsManager::UXLibSwitchComponentsManager(const std::vector<UXLibSwitchComponent*>& markers, int level)
    : _switchComponentsPool(markers), _currentLevel(level) {
    // The level is already stored here, so SetMaxLevel can limit it: level 7 with 5 markers
    // becomes 5.
    SetMaxLevel(_switchComponentsPool.Count(), false);
}

UXLibSwitchComponentsManager::UXLibSwitchComponentsManager(const std::vector<UXLibSwitchComponent*>& markers,
                                                           int maxLevel, BaseUXLibLayout* layout, int level)
    : _switchComponentsPool(markers), _layout(layout), _currentLevel(level) {
    SetMaxLevel(maxLevel, false);
}

void UXLibSwitchComponentsManager::SetMaxLevel(int maxLevel, bool resetLevels) {
    // The pool hands out inactive objects only, so the whole row is given back first. Going from 3
    // to 5 markers with a pool of 3 then reuses those 3 and makes 2 copies; without this step it
    // would make 5.
    _switchComponentsPool.DeactivateAll();
    _switchComponents.clear();
    for (int i = 0; i < maxLevel; ++i) {
        UXLibSwitchComponent* marker = _switchComponentsPool.Get();
        marker->ChangeStateToIncomplete();
        _switchComponents.emplace_back(marker);
    }
    if (resetLevels) {
        _currentLevel = 0;
    } else if (_currentLevel > maxLevel) {
        _currentLevel = maxLevel;
    }
    if (BaseUXLibLayout* layout = _layout.Get()) layout->Align();
    // SetLevel refuses 0, and the row then stays incomplete as the loop above left it.
    SetLevel(_currentLevel);
}

void UXLibSwitchComponentsManager::SetAllIncomplete() {
    for (const auto& ref : _switchComponents) {
        if (UXLibSwitchComponent* marker = ref.Get()) marker->ChangeStateToIncomplete();
    }
}

void UXLibSwitchComponentsManager::SetLevel(int level) {
    if (level < 1 || level > SwitchComponentsCount()) return;
    SetAllIncomplete();
    _currentLevel = level;
    for (int i = 0; i < level; ++i) {
        if (UXLibSwitchComponent* marker = _switchComponents[static_cast<std::size_t>(i)].Get())
            marker->ChangeStateToComplete();
    }
}

void UXLibSwitchComponentsManager::ResetLevels() {
    _currentLevel = 0;
    SetAllIncomplete();
}

void UXLibSwitchComponentsManager::IncreaseLevel() {
    // A full row returns here, so further calls do not repeat OnCompleteLevels.
    if (_currentLevel >= SwitchComponentsCount()) return;
    // A negative level given at construction names no marker.
    if (_currentLevel < 0) throw System::ArgumentOutOfRangeException("level");
    // The level is both the count of complete markers and the index of the next one: at level 2
    // the marker at index 2, the third, turns complete and the level becomes 3.
    if (UXLibSwitchComponent* marker = _switchComponents[static_cast<std::size_t>(_currentLevel)].Get())
        marker->ChangeStateToComplete();
    ++_currentLevel;
    // The level is raised before the callback, which therefore reads the full level from
    // CurrentLevel.
    if (_currentLevel == SwitchComponentsCount() && OnCompleteLevels) OnCompleteLevels();
}

void UXLibSwitchComponentsManager::DecreaseLevel() {
    if (_currentLevel <= 0) return;
    // Lowered first, so that it is the index of the last complete marker: from level 3 the marker
    // at index 2 is reset.
    --_currentLevel;
    if (UXLibSwitchComponent* marker = _switchComponents[static_cast<std::size_t>(_currentLevel)].Get())
        marker->ChangeStateToIncomplete();
}

} // namespace Quarrowe::Common::UxLibrary
