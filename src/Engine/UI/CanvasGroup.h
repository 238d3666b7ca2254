#pragma once
// Alpha and input switches for a UI subtree, recorded. GetGroupAlpha multiplies the alphas of the
// enabled groups from the object up to the root, stopping after a group that ignores its parents.
#include "Engine/Component.h"

namespace Engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    CanvasGroup() = default;

    // Clamped to 0..1 (NaN is 0).
    float Alpha() const noexcept { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const noexcept { return _interactable; }
    void SetInteractable(bool value) noexcept { _interactable = value; }
    bool BlocksRaycasts() const noexcept { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) noexcept { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const noexcept { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) noexcept { _ignoreParentGroups = value; }

    static float GetGroupAlpha(const Component& component);
    // False when an enabled group on the object or above it (up to one that ignores its parents)
    // is not interactable.
    static bool IsInteractableInHierarchy(const Component& component);

    std::string TypeName() const override { return "CanvasGroup"; }

private:
    float _alpha = 1.0F;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Engine
