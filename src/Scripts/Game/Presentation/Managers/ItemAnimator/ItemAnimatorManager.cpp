/*
 * Picks where an item flies, starts the flight on a pooled view and reports its start and end as
 * events. The manager keeps the registered targets, chooses one and packs the request into an
 * ItemAnimationData for the active behaviour. The behaviour takes a view from the pool, holds it
 * in the busy list while it flies and returns it when the view calls back. Without an active
 * behaviour a request is dropped.
 */
#include "Scripts/Game/Presentation/Managers/ItemAnimator/ItemAnimatorManager.h"

#include <algorithm>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/ObjectPool.h"
#include "Scripts/CV2Application/Utils/MathUtils.h"

namespace Game::Presentation::Managers {

namespace {
using Quarrowe::Common::Utils::ObjectPool;
// Stands in only while there is no active behaviour to give its own duration.
constexpr float FallbackDuration = 0.5F;
} // namespace

// The views are collected first and returned together after the loop; returning each one at once
// could let the next retrieval hand out the same instance instead of a new one. Their icons are
// created here too, so the first flights need not make them.
void ItemAnimatorManagerBehaviour::Awake() {
    _rectTransform = Engine::Ref<Engine::UIRect>(SceneObject()->GetComponent<Engine::UIRect>());
    if (!_animationItemTemplate) return;
    const Engine::Ref<Engine::Transform> parent(Transform());
    std::vector<AnimatedItemView*> views;
    views.reserve(PrewarmInstanceCount);
    for (int i = 0; i < PrewarmInstanceCount; ++i) {
        AnimatedItemView* view = ObjectPool::RetrieveInstanceFromPool(parent, _animationItemTemplate);
        if (view == nullptr) continue;
        view->InitImages();
        views.push_back(view);
    }
    ObjectPool::ReturnInstancesToPool(views, _animationItemTemplate);
}

// A duration of 0 or less is replaced by the behaviour's own, and the same length goes to the
// panel and the view so that the count can follow the flight. The count runs only for a material
// flying to a generic target; other flights show just the icons.
void ItemAnimatorManagerBehaviour::AnimateCollect(const ItemAnimationData& data) {
    const float length = data.Duration > 0.0F ? data.Duration : _duration;
    const AnimationTarget* target = data.Target.Get();
    if (data.Item.Id == ::Definitions::ItemCategoryEnum::material && target != nullptr && target->IsGeneric()) {
        if (MaterialAnimatorPanel* panel = _targetPanel.Get()) {
            const Engine::Transform* at = target->GetTransform(&data.Item);
            panel->AnimateMaterialCount(data.Item.ToMaterial(), at != nullptr ? at->Position() : Engine::Vector3{},
                                        data.StartDelay, length);
        }
    }
    if (_animationItemTemplate) {
        AnimatedItemView* view = ObjectPool::RetrieveInstanceFromPool(Engine::Ref<Engine::Transform>(Transform()),
                                                                      _animationItemTemplate);
        if (view != nullptr) {
            Engine::Ref<AnimatedItemView> ref(view);
            // The view is listed before Init, so that its completion finds the entry to remove
            // however early it comes.
            _busyViews.push_back(ref);
            // The callback may run long after this call, so it holds a reference and looks the
            // behaviour up again instead of capturing a raw this. It also keeps its own copy of
            // the data for the finish event.
            const Engine::Ref<ItemAnimatorManagerBehaviour> self(this);
            view->Init(data, length, [self, ref, data] {
                if (auto* behaviour = self.Get()) behaviour->OnViewCompleted(ref, data);
            });
        }
    }
    TriggerEventAsync(ItemAnimationEvents::OnStarted{data});
}

void ItemAnimatorManagerBehaviour::OnViewCompleted(const Engine::Ref<AnimatedItemView>& view,
                                                   const ItemAnimationData& data) {
    // Entries whose view is gone are dropped along with the finished one, so they don't add to
    // BusyViewCount.
    std::erase_if(_busyViews, [&view](const Engine::Ref<AnimatedItemView>& busy) { return !busy || busy == view; });
    ObjectPool::ReturnInstanceToPool(view, _animationItemTemplate);
    TriggerEventAsync(ItemAnimationEvents::OnFinished{data});
}

void ItemAnimatorManagerBehaviour::ShowWarehouseFullWarning(const Engine::Vector3& position) {
    if (MaterialAnimatorPanel* panel = _targetPanel.Get()) panel->ShowWarehouseFullWarning(position, _duration);
}

// A target already listed is ignored, which keeps its place in the order; that order decides
// between equal priorities.
void ItemAnimatorManager::RegisterAnimationTarget(AnimationTarget* target) {
    if (target == nullptr) return;
    for (const auto& registered : _animationTargets)
        if (registered.Get() == target) return;
    _animationTargets.emplace_back(target);
}

void ItemAnimatorManager::UnregisterAnimationTarget(AnimationTarget* target) {
    std::erase_if(_animationTargets,
                  [target](const Engine::Ref<AnimationTarget>& registered) { return !registered || registered.Get() == target; });
}

std::vector<AnimationTarget*> ItemAnimatorManager::AnimationTargets() const {
    std::vector<AnimationTarget*> targets;
    for (const auto& registered : _animationTargets)
        if (AnimationTarget* live = registered.Get()) targets.push_back(live);
    return targets;
}

// The stable sort keeps registration order among equal priorities. Activity is not checked, so the
// fallback can be a target that is currently hidden.
AnimationTarget* ItemAnimatorManager::FirstGenericTarget() const {
    std::vector<AnimationTarget*> generic;
    for (AnimationTarget* target : AnimationTargets())
        if (target->IsGeneric()) generic.push_back(target);
    std::stable_sort(generic.begin(), generic.end(),
                     [](const AnimationTarget* a, const AnimationTarget* b) { return a->Priority() > b->Priority(); });
    return generic.empty() ? nullptr : generic.front();
}

AnimationTarget* ItemAnimatorManager::GetTarget(const Item& item) const {
    AnimationTarget* best = nullptr;
    for (AnimationTarget* target : AnimationTargets()) {
        if (!target->IsHandled(item) || !target->IsActive(&item)) continue;
        // The strict comparison keeps the earlier of two equals: with priorities 1, 5 and 5 in
        // registration order, the second target wins.
        if (best == nullptr || target->Priority() > best->Priority()) best = target;
    }
    if (best == nullptr) best = FirstGenericTarget();
    if (best == nullptr) Log::Warning("No target found for material " + item.Value, LogTag);
    return best;
}

float ItemAnimatorManager::DefaultDuration() const noexcept {
    const ItemAnimatorManagerBehaviour* behaviour = ActiveBehaviour();
    return behaviour != nullptr ? behaviour->DefaultDuration() : FallbackDuration;
}

void ItemAnimatorManager::AnimateCollect(const Item& item, float startDelay) {
    AnimateCollect(item, Quarrowe::MathUtils::TryGetSelectedObjectPosition(), startDelay, true, nullptr, DefaultDuration());
}

// An amount below 1 starts nothing and raises no event. A target passed in is used as it is,
// without asking whether it handles the item or is active.
void ItemAnimatorManager::AnimateCollect(const Item& item, const Engine::Vector3& sourcePosition, float startDelay,
                                         bool showCount, AnimationTarget* target, float duration) {
    if (item.Amount < 1) return;
    AnimationTarget* chosen = target;
    if (chosen == nullptr) chosen = GetTarget(item);
    if (chosen == nullptr) return;
    if (ItemAnimatorManagerBehaviour* behaviour = ActiveBehaviour())
        behaviour->AnimateCollect(ItemAnimationData(item, sourcePosition, chosen, startDelay, showCount, duration));
}

// The reverse of collecting: the target that would receive the item serves as the starting point,
// and the flight goes to the given target. Without such a starting target nothing flies.
void ItemAnimatorManager::AnimateSpend(const Item& item, AnimationTarget* target, float startDelay, bool showCount,
                                       float duration) {
    if (item.Amount < 1) return;
    AnimationTarget* own = GetTarget(item);
    if (own == nullptr) return;
    const Engine::Transform* from = own->GetTransform(&item);
    const Engine::Vector3 source = from != nullptr ? from->Position() : Engine::Vector3{};
    if (ItemAnimatorManagerBehaviour* behaviour = ActiveBehaviour())
        behaviour->AnimateCollect(ItemAnimationData(item, source, target, startDelay, showCount, duration));
}

void ItemAnimatorManager::ShowWarehouseFullWarning() {
    AnimationTarget* generic = FirstGenericTarget();
    if (generic == nullptr) return;
    // No item is involved in the warning, so the target is asked with null; overrides of
    // GetTransform have to accept that.
    const Engine::Transform* at = generic->GetTransform(nullptr);
    if (ItemAnimatorManagerBehaviour* behaviour = ActiveBehaviour())
        behaviour->ShowWarehouseFullWarning(at != nullptr ? at->Position() : Engine::Vector3{});
}

} // namespace Game::Presentation::Managers
