/*
 * Keeps item, virtual rect and visual in step. In the pooled class public changes only join a
 * queue; Update first works on the rects it already holds, then runs the queued commands, so a
 * rect made by a command gets its visual in the next update at the earliest. When an item goes,
 * its visual moves from the active map to the orphan set, stays there until its handler calls it
 * reusable, and is then switched off and free for another item. The unpooled class has no update
 * step: a pair per item switches the rect on or off and tells the handler directly.
 */
#pragma once
// Lists shown as UI elements inside an engine layout group, every change animated: an item that
// joins fades in at its slot, one that leaves fades out where it was, and the others glide to
// their new slots. Each item has a virtual rect under the layout group's object (the group places
// it) and a visual under a separate parent that follows it (see LayoutAnimatorElements.h).
//
// LayoutAnimatorPooled queues changes and applies them at the end of its next update (run every
// frame by the scrolling parent's interaction behaviour), pools its visuals, gives no visual to a
// rect outside the viewport plus _cullTolerance (a negative tolerance culls nothing) and may block
// taps while animations run. LayoutAnimator keeps one visual per item for ever and applies
// changes at once. Items are told apart by TData's equality and hash; each is held once.
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Animators/LayoutAnimatorElements.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Animators/RectVisibilityTester.h"
#include "System/String.h"
#include "tsl/ordered_map.h"
#include "tsl/ordered_set.h"

namespace Quarrowe::Common::UxLibrary {

namespace LayoutAnimatorDetail {

// The visual parent: a last child of the layout object's parent, so it draws above the layout.
inline Engine::Transform* MakeVisualParent(Engine::Transform* layoutObject) {
    // Without a layout object the visual parent is made with a null parent.
    Engine::Transform* parent = layoutObject != nullptr ? layoutObject->Parent() : nullptr;
    Engine::UIRect* visualParent = Engine::UIRect::Create("VisualParent", Engine::Ref<Engine::Transform>(parent));
    visualParent->SetLocalPosition({0.0F, 0.0F, 0.0F});
    visualParent->SetLocalScale({1.0F, 1.0F, 1.0F});
    return visualParent;
}

// The rect takes the template's size, so the layout group can reserve the slot before a visual
// exists, or when culling means there is none. A template whose transform is not a UIRect leaves
// the created size alone.
inline Engine::UIRect* MakeVirtualRect(Engine::Transform* layoutObject, const Engine::Component& templ) {
    Engine::UIRect* rect = Engine::UIRect::Create("Virtual " + templ.SceneObject()->Name(),
                                                  Engine::Ref<Engine::Transform>(layoutObject));
    rect->SetLocalPosition({0.0F, 0.0F, 0.0F});
    rect->SetLocalScale({1.0F, 1.0F, 1.0F});
    if (const auto* size = dynamic_cast<const Engine::UIRect*>(templ.Transform())) rect->SetSizeDelta(size->SizeDelta());
    return rect;
}

// The element itself when it handles its animations, else a handler on its object, else a
// DefaultLayoutElementAnimator added to it.
template <class TComponent>
ILayoutElementHandler* HandlerOf(TComponent* element) {
    if (auto* own = dynamic_cast<ILayoutElementHandler*>(element)) return own;
    for (Engine::Component* component : element->SceneObject()->GetAllComponents())
        if (auto* handler = dynamic_cast<ILayoutElementHandler*>(component)) return handler;
    return element->SceneObject()->template AddComponent<DefaultLayoutElementAnimator>();
}

// The requires test picks the branch at compile time: a type that Format does not accept still
// compiles and is logged as "?".
template <class TData>
std::string TextOf(const TData& data) {
    if constexpr (requires { System::String::Format("{0}", data); }) {
        return System::String::Format("{0}", data);
    } else {
        return "?";
    }
}

// A type that cannot be compared with nullptr, such as int, is never null here, so the null checks
// cost it nothing.
template <class TData>
bool IsNull(const TData& data) {
    if constexpr (requires { data == nullptr; }) {
        return data == nullptr;
    } else {
        return false;
    }
}

} // namespace LayoutAnimatorDetail

// TComponent needs an Init that takes the item. TData must be copyable and default-constructible,
// because each visual keeps its last item by value and starts with an empty one. A pointer as
// TData copies only the pointer, so a refresh reads the object's current state.
template <class TComponent, class TData>
class LayoutAnimatorPooled {
public:
    using RectRef = Engine::Ref<Engine::UIRect>;

    // One pooled element with its handler and follower, serving different items over time. The
    // element's object may be destroyed from outside: the instance then counts as inactive and
    // hands out no handler, so callers test for null instead of tracking destruction.
    class VisualInstance {
    public:
        VisualInstance(TComponent* mainComponent, LayoutAnimatorInteractionBehaviour* interactionBehaviour)
            : MainComponent(mainComponent), StateHandler(LayoutAnimatorDetail::HandlerOf(mainComponent)),
              ElementBehaviour(mainComponent->SceneObject()->template GetOrAddComponent<LayoutAnimatorVisualElementBehaviour>()),
              InteractionBehaviour(interactionBehaviour) {}

        Engine::Ref<TComponent> MainComponent;
        // Lives on the element's object, so it lives as long as MainComponent does.
        ILayoutElementHandler* StateHandler;
        Engine::Ref<LayoutAnimatorVisualElementBehaviour> ElementBehaviour;
        Engine::Ref<LayoutAnimatorInteractionBehaviour> InteractionBehaviour;

        // Order matters: a pooled element still has the content and position of its last item. It
        // is filled and put straight on its slot before it is switched on, so the old item is not
        // shown and it does not glide in from the old place.
        void Init(Engine::UIRect* virtualTransform, const TData& data) {
            _lastData = data;
            _hasData = true;
            if (auto* follow = ElementBehaviour.Get()) follow->Init(virtualTransform, InteractionBehaviour.Get());
            TComponent* element = MainComponent.Get();
            if (element == nullptr) return;
            element->Init(data);
            element->Transform()->SetPosition(virtualTransform->Position());
            SetActive(true);
        }
        // Shows the stored item again. Inactive visuals are skipped, as Init fills them when they
        // are next taken; orphans still fading out are active and so are refreshed too.
        void Refresh() {
            if (_hasData && IsActive()) MainComponent->Init(_lastData);
        }
        void SetActive(bool value) {
            if (TComponent* element = MainComponent.Get()) element->SceneObject()->SetActive(value);
        }
        bool IsActive() const {
            const TComponent* element = MainComponent.Get();
            return element != nullptr && element->SceneObject()->ActiveSelf();
        }
        bool IsAlive() const { return static_cast<bool>(MainComponent); }
        // StateHandler is a raw pointer into the element's object, so it is given out only while
        // that object lives. Go through this method rather than the field.
        ILayoutElementHandler* Handler() const { return IsAlive() ? StateHandler : nullptr; }

    private:
        TData _lastData{};
        bool _hasData = false;
    };

    LayoutAnimatorPooled(Engine::Transform* virtualLayoutParent, TComponent* templ, bool stopAtAnimations,
                         float cullTolerance, bool sortSlots)
        : VirtualLayoutParent(virtualLayoutParent), _stopAtAnimations(stopAtAnimations), _cullTolerance(cullTolerance),
          _sortSlots(sortSlots) {
        Engine::Transform* parent = virtualLayoutParent != nullptr ? virtualLayoutParent->Parent() : nullptr;
        // The viewport is the layout object's direct parent, and stays null if that is not a
        // UIRect.
        Viewport = RectRef(dynamic_cast<Engine::UIRect*>(parent));
        InteractionBehaviour = Engine::Ref<LayoutAnimatorInteractionBehaviour>(FindOrAddInteraction(virtualLayoutParent));
        // The animator holds the only strong reference, and the callbacks below hold weak ones.
        // Once the animator is gone the token has expired, and they return before touching the
        // captured this.
        _alive = std::make_shared<bool>(true);
        if (LayoutAnimatorInteractionBehaviour* interaction = InteractionBehaviour.Get()) {
            std::weak_ptr<bool> alive = _alive;
            interaction->SetUpdateAction([this, alive] {
                if (!alive.expired()) Update();
            });
            // Without this check function the interaction behaviour is not told about running
            // animations by this class.
            if (_stopAtAnimations)
                interaction->SetAnimationCheckFunction([this, alive] { return !alive.expired() && IsAnyAnimationActive(); });
        }
        VisualParent = Engine::Ref<Engine::Transform>(LayoutAnimatorDetail::MakeVisualParent(virtualLayoutParent));
        Template = Engine::Ref<TComponent>(templ);
    }
    // The interaction behaviour stops calling a destroyed animator.
    ~LayoutAnimatorPooled() = default;
    // The callbacks and the queued commands capture this, so a copy would carry commands that act
    // on the first object. Declaring these also rules out implicit moves.
    LayoutAnimatorPooled(const LayoutAnimatorPooled&) = delete;
    LayoutAnimatorPooled& operator=(const LayoutAnimatorPooled&) = delete;

    Engine::Ref<LayoutAnimatorInteractionBehaviour> InteractionBehaviour;
    RectRef Viewport;
    Engine::Ref<Engine::Transform> VirtualLayoutParent;
    Engine::Ref<Engine::Transform> VisualParent;
    Engine::Ref<TComponent> Template;

    // The item is copied into the command, so the caller's reference need not outlive the call.
    // Commands run in call order: an add and a remove of the same item before one update make and
    // destroy the rect in the same loop, and no visual is taken.
    void AddInstance(const TData& dataAsReference) {
        _commandQueue.push_back([this, dataAsReference] { AddInstanceInternal(dataAsReference, true); });
    }
    // With playFadeInAnimation false, new items appear in their slots without their handler being
    // told that they joined.
    void SetInstances(std::vector<TData> dataAsReference, bool playFadeInAnimation) {
        _commandQueue.push_back([this, data = std::move(dataAsReference), playFadeInAnimation] {
            SetInstancesInternal(data, playFadeInAnimation);
        });
    }
    void RemoveInstance(const TData& dataAsReference) {
        _commandQueue.push_back([this, dataAsReference] { RemoveInstanceInternal(dataAsReference); });
    }
    void RemoveAllInstances() {
        _commandQueue.push_back([this] { RemoveAllInstancesInternal(); });
    }

    // A waiting command counts as content even if it is a removal, and so does a visual that is
    // still fading out. It turns true only when nothing is held, queued or shown.
    bool IsEmpty() const {
        if (!_commandQueue.empty() || _transformDataMap.Count() != 0) return false;
        return std::none_of(_visualInstances.begin(), _visualInstances.end(),
                            [](const std::unique_ptr<VisualInstance>& visual) { return visual->IsActive(); });
    }
    const IReadOnlyMap<RectRef, TData>& DataMap() const noexcept { return _transformDataMap; }

    bool IsAnyAnimationActive() const {
        for (const auto& visual : _visualInstances) {
            if (ILayoutElementHandler* handler = visual->Handler(); handler != nullptr && handler->IsAnimating())
                return true;
        }
        return false;
    }

    // For tests and tools: the pool in creation order and the rects that have a visual.
    const std::vector<std::unique_ptr<VisualInstance>>& Visuals() const noexcept { return _visualInstances; }
    // Null for a rect that is unknown or currently culled. The const_cast only builds the lookup
    // key; the rect is not changed.
    VisualInstance* VisualOf(const Engine::UIRect* rect) const {
        auto it = _activeVisualisations.find(RectRef(const_cast<Engine::UIRect*>(rect)));
        return it != _activeVisualisations.end() ? it->second : nullptr;
    }

    // One frame: orphans, culling and visuals, data refresh, then the queued changes.
    void Update() {
        // Orphans go first, so visuals whose fade has ended can serve rects that come into view in
        // this same update.
        CleanUpOrphans();
        // Built anew in each update because scrolling moves the viewport relative to the layout
        // object, in whose space the bounds are taken.
        RectVisibilityTester tester(Viewport.Get(), VirtualLayoutParent.Get(), _cullTolerance);
        for (const RectRef& rect : _transformDataMap.Keys()) {
            Engine::UIRect* live = rect.Get();
            if (live == nullptr) continue;
            const bool visible = _cullTolerance < 0.0F || tester.IsRectVisible(*live);
            UpdateVisual(rect, visible);
        }
        // SetInstances raises the flag while commands run, so the refresh comes one update later,
        // after the loop above has given visuals to the new rects in view.
        if (_dataRefreshRequired) {
            for (const auto& visual : _visualInstances) visual->Refresh();
            _dataRefreshRequired = false;
        }
        // Commands change the map that the loop above iterates, so they must wait until it is
        // done. Each is taken off the queue before it runs; a change queued by a running command
        // goes to the back and is still applied in this loop.
        while (!_commandQueue.empty()) {
            auto command = std::move(_commandQueue.front());
            _commandQueue.pop_front();
            command();
        }
    }

private:
    // Looks for a behaviour to share through the parent search, then for a scroll rect to put one
    // on, and falls back to the layout object itself. For a null layout object there is none, and
    // Update runs only if someone calls it.
    static LayoutAnimatorInteractionBehaviour* FindOrAddInteraction(Engine::Transform* layoutObject) {
        if (layoutObject == nullptr) return nullptr;
        Engine::SceneObject* object = layoutObject->SceneObject();
        if (auto* found = object->GetComponentInParent<LayoutAnimatorInteractionBehaviour>(true)) return found;
        if (auto* scroll = object->GetComponentInParent<Engine::ScrollRect>(true))
            return scroll->SceneObject()->AddComponent<LayoutAnimatorInteractionBehaviour>();
        return object->AddComponent<LayoutAnimatorInteractionBehaviour>();
    }

    // The first pass switches off orphans whose handler is done or gone; the second drops every
    // inactive one. That also clears orphans hidden by RemoveAllInstancesInternal, and destroyed
    // ones, which count as inactive. A visual must leave this set before reuse, or it would be
    // hidden while showing its new item.
    void CleanUpOrphans() {
        for (VisualInstance* orphan : _orphanVisualisations) {
            ILayoutElementHandler* handler = orphan->Handler();
            if (handler == nullptr || handler->IsReusable()) orphan->SetActive(false);
        }
        for (auto it = _orphanVisualisations.begin(); it != _orphanVisualisations.end();) {
            if (!(*it)->IsActive()) {
                it = _orphanVisualisations.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Changes something only when visibility and the active map disagree: a visible rect without a
    // visual takes one, a culled rect gives its visual back.
    void UpdateVisual(const RectRef& rect, bool visible) {
        auto active = _activeVisualisations.find(rect);
        const bool has = active != _activeVisualisations.end();
        // The mark is used up on the first pass even if the rect is out of view. An item added
        // below the viewport therefore does not fade in when it is scrolled to later; it is simply
        // there.
        const bool first = _newlyCreated.erase(rect) > 0;
        if (has && !visible) {
            VisualInstance* visual = active->second;
            ILayoutElementHandler* handler = visual->Handler();
            // A visual in the middle of an animation is kept although its rect is culled, and the
            // test is repeated in each update until the handler allows reuse.
            if (handler == nullptr || handler->IsReusable()) {
                visual->SetActive(false);
                _activeVisualisations.erase(active);
                const auto* follow = visual->ElementBehaviour.Get();
                if (follow == nullptr || !follow->CompareVirtualTransform(rect.Get()))
                    Log::Error(System::String::Format("Virtual transform mismatch. Key: {0}; Value: {1}",
                                                      rect->SceneObject()->Name(),
                                                      follow != nullptr ? follow->SceneObject()->Name() : ""));
            }
            return;
        }
        if (has || !visible) return;
        VisualInstance* visual = TakeVisual();
        if (visual == nullptr) return;
        _activeVisualisations[rect] = visual;
        visual->Init(rect.Get(), _transformDataMap[rect]);
        // Set when the visual is taken, so that draw order under the visual parent follows the
        // slot order.
        if (_sortSlots) visual->MainComponent->Transform()->SetSiblingIndex(rect->GetSiblingIndex());
        if (first) {
            if (ILayoutElementHandler* handler = visual->Handler()) handler->OnAddedToLayoutGroup();
        }
    }

    // Goes through the pool in creation order and instantiates a new element only if none is free,
    // so the pool grows to the largest number of visuals needed at once and does not shrink. Null
    // when the template is gone; the rect then stays without a visual and asks again in the next
    // update.
    VisualInstance* TakeVisual() {
        for (const auto& visual : _visualInstances) {
            if (!visual->IsAlive()) continue;
            if (!visual->IsActive()) return visual.get();
            const auto* follow = visual->ElementBehaviour.Get();
            ILayoutElementHandler* handler = visual->Handler();
            if (follow != nullptr && follow->IsOrphan() && handler != nullptr && handler->IsReusable()) {
                // Taken out of the orphans, since the next cleanup would otherwise switch it off
                // under its new item.
                _orphanVisualisations.erase(visual.get());
                return visual.get();
            }
        }
        TComponent* templ = Template.Get();
        if (templ == nullptr) return nullptr;
        TComponent* element = Engine::Instantiate(templ, VisualParent);
        element->Transform()->SetLocalPosition({0.0F, 0.0F, 0.0F});
        element->Transform()->SetLocalScale({1.0F, 1.0F, 1.0F});
        _visualInstances.push_back(std::make_unique<VisualInstance>(element, InteractionBehaviour.Get()));
        return _visualInstances.back().get();
    }

    bool Holds(const TData& data) const { return _transformDataMap.ContainsValue(data); }

    // An item already held gets no second rect; its rect moves to the end of the layout instead,
    // and its visual follows without a fade. SetInstancesInternal relies on this to reorder.
    void AddInstanceInternal(const TData& data, bool fadeIn) {
        if (LayoutAnimatorDetail::IsNull(data)) {
            Log::Error("Reference data is null", "LayoutAnimatorPooled");
            return;
        }
        if (Holds(data)) {
            if (Engine::UIRect* rect = _transformDataMap.Reverse(data).Get()) rect->SetAsLastSibling();
            return;
        }
        Engine::UIRect* rect = LayoutAnimatorDetail::MakeVirtualRect(VirtualLayoutParent.Get(), *Template.Get());
        _transformDataMap.Add(RectRef(rect), data);
        if (fadeIn) _newlyCreated.insert(RectRef(rect));
    }

    // Removes what is missing, then adds the whole list in order, which sends each held item to
    // the end in turn. With A, B, C held and C, A given, B leaves, then C and A go last one after
    // the other, giving C, A. A duplicate counts at its last place: A, B, A gives B, A.
    void SetInstancesInternal(const std::vector<TData>& data, bool fadeIn) {
        // Collected as copies first, because each removal changes the map being iterated.
        std::vector<TData> leaving;
        for (const TData& held : _transformDataMap.Values())
            if (std::find(data.begin(), data.end(), held) == data.end()) leaving.push_back(held);
        for (const TData& item : leaving) RemoveInstanceInternal(item);
        for (const TData& item : data) AddInstanceInternal(item, fadeIn);
        _dataRefreshRequired = true;
    }

    void RemoveInstanceInternal(const TData& data) {
        if (LayoutAnimatorDetail::IsNull(data)) return;
        if (!Holds(data)) {
            Log::Error(System::String::Format("Instance does not exists with the given data={0}",
                                              LayoutAnimatorDetail::TextOf(data)),
                       "LayoutAnimatorPooled");
            return;
        }
        // Copied before the entry is removed, since the item no longer leads to its rect
        // afterwards.
        const RectRef rect = _transformDataMap.Reverse(data);
        _transformDataMap.RemoveValue(data);
        if (auto active = _activeVisualisations.find(rect); active != _activeVisualisations.end()) {
            VisualInstance* visual = active->second;
            // The handler starts the leaving animation while the visual passes to the orphans,
            // still active. The rect can go at once, because the visual hangs under a separate
            // parent.
            if (ILayoutElementHandler* handler = visual->Handler()) handler->OnRemovedFromLayoutGroup();
            _activeVisualisations.erase(active);
            _orphanVisualisations.insert(visual);
        }
        _newlyCreated.erase(rect);
        if (Engine::UIRect* live = rect.Get()) {
            // Out of the layout at once, so the others close the gap this frame.
            live->SceneObject()->SetActive(false);
            Engine::Object::Destroy(live->SceneObject());
        }
    }

    // Unlike single removals this leaves no fade: handlers are told first, then every pooled
    // visual is hidden, earlier orphans included. The visuals stay in the pool for the next items.
    void RemoveAllInstancesInternal() {
        for (const auto& [rect, visual] : _activeVisualisations)
            if (ILayoutElementHandler* handler = visual->Handler()) handler->OnRemovedFromLayoutGroup();
        for (const auto& visual : _visualInstances) visual->SetActive(false);
        for (const RectRef& rect : _transformDataMap.Keys()) {
            if (Engine::UIRect* live = rect.Get()) {
                live->SceneObject()->SetActive(false);
                Engine::Object::Destroy(live->SceneObject());
            }
        }
        _activeVisualisations.clear();
        _transformDataMap.Clear();
        _newlyCreated.clear();
    }

    // Held by unique_ptr so that the raw pointers in the active map and the orphan set stay valid
    // when the vector grows.
    std::vector<std::unique_ptr<VisualInstance>> _visualInstances;
    // Rects that have a visual now. A rect in _transformDataMap but not here is culled or still
    // waiting for its first update.
    tsl::ordered_map<RectRef, VisualInstance*> _activeVisualisations;
    Map<RectRef, TData> _transformDataMap;
    // Rects whose item should fade in, kept from the add command until the next UpdateVisual for
    // that rect.
    tsl::ordered_set<RectRef> _newlyCreated;
    tsl::ordered_set<VisualInstance*> _orphanVisualisations;
    bool _stopAtAnimations = false;
    std::deque<std::function<void()>> _commandQueue;
    float _cullTolerance = 0.0F;
    bool _dataRefreshRequired = false;
    bool _sortSlots = false;
    std::shared_ptr<bool> _alive;
};

// Suits lists whose items come and go repeatedly: a removed item keeps its pair, and adding it
// again revives the same visual. Memory therefore grows with the number of different items ever
// added.
template <class TComponent, class TData>
class LayoutAnimator {
public:
    // Ties an item's slot to its visual. The constructor ends by activating the pair, so making
    // one already starts the joining animation.
    class TransformVisualPair {
    public:
        TransformVisualPair(Engine::UIRect* virtualTransform, TComponent* visualComponent)
            : VirtualTransform(virtualTransform), VisualComponent(visualComponent),
              VisualStateHandler(LayoutAnimatorDetail::HandlerOf(visualComponent)) {
            visualComponent->SceneObject()->template GetOrAddComponent<LayoutAnimatorVisualElementBehaviour>()->Init(
                virtualTransform, nullptr);
            SetActive(true);
        }

        Engine::Ref<Engine::UIRect> VirtualTransform;
        Engine::Ref<TComponent> VisualComponent;
        ILayoutElementHandler* VisualStateHandler;

        // Only the rect is switched on or off, which opens or closes the slot at once. The
        // visual's object is left to its handler, so that a leaving animation can play out.
        // Activation also moves the rect to the end of the layout.
        void SetActive(bool value) {
            if (Engine::UIRect* rect = VirtualTransform.Get()) {
                rect->SceneObject()->SetActive(value);
                if (value) rect->SetAsLastSibling();
            }
            if (!VisualComponent) return;
            if (value) {
                VisualStateHandler->OnAddedToLayoutGroup();
            } else {
                VisualStateHandler->OnRemovedFromLayoutGroup();
            }
        }
    };

    LayoutAnimator(Engine::Transform* virtualLayoutParent, TComponent* templ)
        : VirtualLayoutParent(virtualLayoutParent),
          VisualParent(LayoutAnimatorDetail::MakeVisualParent(virtualLayoutParent)), Template(templ) {}

    Engine::Ref<Engine::Transform> VirtualLayoutParent;
    Engine::Ref<Engine::Transform> VisualParent;
    Engine::Ref<TComponent> Template;

    // For a known item this returns the existing visual without calling Init again. The result is
    // null for null data or a missing template, and nothing is stored then.
    TComponent* AddInstance(const TData& dataAsReference) {
        if (LayoutAnimatorDetail::IsNull(dataAsReference)) {
            Log::Error("Reference data is null", "LayoutAnimator");
            return nullptr;
        }
        if (auto it = _instances.find(dataAsReference); it != _instances.end()) {
            it.value()->SetActive(true);
            return it->second->VisualComponent.Get();
        }
        TComponent* templ = Template.Get();
        if (templ == nullptr) return nullptr;
        TComponent* visual = Engine::Instantiate(templ, VisualParent);
        visual->Transform()->SetLocalPosition({0.0F, 0.0F, 0.0F});
        visual->Transform()->SetLocalScale({1.0F, 1.0F, 1.0F});
        // Filled before the pair is made, as the pair's constructor starts the joining animation.
        visual->Init(dataAsReference);
        Engine::UIRect* rect = LayoutAnimatorDetail::MakeVirtualRect(VirtualLayoutParent.Get(), *templ);
        _instances.emplace(dataAsReference, std::make_unique<TransformVisualPair>(rect, visual));
        return visual;
    }
    // The entry stays in _instances, so the error is logged only for an item that was never added.
    void RemoveInstance(const TData& dataAsReference) {
        if (LayoutAnimatorDetail::IsNull(dataAsReference)) return;
        auto it = _instances.find(dataAsReference);
        if (it == _instances.end()) {
            Log::Error(System::String::Format("Instance does not exists with the given data={0}",
                                              LayoutAnimatorDetail::TextOf(dataAsReference)),
                       "LayoutAnimator");
            return;
        }
        it.value()->SetActive(false);
    }
    void RemoveAllInstances() {
        for (auto it = _instances.begin(); it != _instances.end(); ++it) it.value()->SetActive(false);
    }

private:
    tsl::ordered_map<TData, std::unique_ptr<TransformVisualPair>> _instances;
};

} // namespace Quarrowe::Common::UxLibrary
