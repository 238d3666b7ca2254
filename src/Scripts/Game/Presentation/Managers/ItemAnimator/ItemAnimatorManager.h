#pragma once
// The second flying-item animation: an item flies as a bundle of icons from a source point to the
// animation target that accepts it, and for a material the panel at the generic target counts the
// stock up. The manager chooses the target and builds the flight; its scene behaviour runs the
// views from the object pool (ten made and pooled when it is created).
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ItemAnimator/AnimatedItemView.h"
#include "Scripts/Game/Presentation/Managers/ItemAnimator/AnimationTarget.h"
#include "Scripts/Game/Presentation/Managers/ItemAnimator/ItemAnimationData.h"
#include "Scripts/Game/Presentation/Managers/ItemAnimator/MaterialAnimatorPanel.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"

namespace Game::Presentation::Managers {

class ItemAnimatorManager;

class ItemAnimatorManagerBehaviour final
    : public Engine::Cloneable<ItemAnimatorManagerBehaviour, ManagerBehaviourBase<ItemAnimatorManager>> {
public:
    static constexpr int PrewarmInstanceCount = 10;

    ItemAnimatorManagerBehaviour() = default;
    // A copy keeps the scene's fields and has no running views.
    ItemAnimatorManagerBehaviour(const ItemAnimatorManagerBehaviour& other)
        : Cloneable(other), _targetPanel(other._targetPanel), _animationItemTemplate(other._animationItemTemplate),
          _duration(other._duration) {}

    // Set in the scene, before the engine creates the component.
    Engine::Ref<MaterialAnimatorPanel> _targetPanel;
    Engine::Ref<AnimatedItemView> _animationItemTemplate;
    float _duration = 0.5F;

    float DefaultDuration() const noexcept { return _duration; }
    void AnimateCollect(const ItemAnimationData& data);
    void ShowWarehouseFullWarning(const Engine::Vector3& position);

    // Views flying now.
    int BusyViewCount() const noexcept { return static_cast<int>(_busyViews.size()); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_targetPanel);
        map(_animationItemTemplate);
    }
    std::string TypeName() const override { return "ItemAnimatorManagerBehaviour"; }

protected:
    void Awake() override;

private:
    void OnViewCompleted(const Engine::Ref<AnimatedItemView>& view, const ItemAnimationData& data);

    Engine::Ref<Engine::UIRect> _rectTransform;
    std::vector<Engine::Ref<AnimatedItemView>> _busyViews;
};

class ItemAnimatorManager final : public ManagerBase<ItemAnimatorManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(ItemAnimatorManager, "Game.Presentation.Managers.ItemAnimatorManager");
    using Item = Game::Model::ValueObjects::Item;
    static constexpr const char* LogTag = "ItemAnimation";

    void RegisterAnimationTarget(AnimationTarget* target);
    void UnregisterAnimationTarget(AnimationTarget* target);

    // From the selected UI object (the screen centre without one), count shown, default duration.
    void AnimateCollect(const Item& item, float startDelay);
    // Without a target (null) the target is chosen for the item.
    void AnimateCollect(const Item& item, const Engine::Vector3& sourcePosition, float startDelay, bool showCount,
                        AnimationTarget* target, float duration);
    // From the item's own target to the given one.
    void AnimateSpend(const Item& item, AnimationTarget* target, float startDelay, bool showCount, float duration);
    void ShowWarehouseFullWarning();
    // The behaviour's, 0.5 without one.
    float DefaultDuration() const noexcept;

    // The active handling target of highest priority (the first of equal ones), else the first
    // generic one by priority; null (logged) without any.
    AnimationTarget* GetTarget(const Item& item) const;
    // Registered live targets, in registration order.
    std::vector<AnimationTarget*> AnimationTargets() const;

private:
    AnimationTarget* FirstGenericTarget() const;

    std::vector<Engine::Ref<AnimationTarget>> _animationTargets;
};

} // namespace Game::Presentation::Managers
