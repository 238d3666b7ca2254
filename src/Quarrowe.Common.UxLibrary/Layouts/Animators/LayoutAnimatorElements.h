#pragma once
// The pieces the layout animators are built from. Each list element exists twice: an invisible
// virtual rect that the layout group places, and a visual that glides to it every frame
// (LayoutAnimatorVisualElementBehaviour) and plays its appear and disappear animations through
// an ILayoutElementHandler: an engine animator's states (DefaultLayoutElementAnimator) or a
// graph's events (GraphLayoutAnimator). The list's scrolling parent runs the list's update and
// blocks taps while animations run (LayoutAnimatorInteractionBehaviour).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "System/Event.h"
#include "System/Exception.h"
#include "tsl/ordered_map.h"

namespace Quarrowe::Common::UxLibrary {

class ILayoutElementHandler {
public:
    virtual ~ILayoutElementHandler() = default;
    // The element joined the list: its appear animation.
    virtual void OnAddedToLayoutGroup() = 0;
    // The element left the list: its disappear animation.
    virtual void OnRemovedFromLayoutGroup() = 0;
    // The visual may be hidden and given to another item now.
    virtual bool IsReusable() = 0;
    virtual bool IsAnimating() = 0;
};

template <class T>
class ILayoutElementInitiator {
public:
    virtual ~ILayoutElementInitiator() = default;
    virtual void Init(T jobData) = 0;
};

// The animator checks an element animated by an engine animator may share. Abstract: an element
// derives from it to use it.
class ElementAnimationHandler {
public:
    virtual ~ElementAnimationHandler() = default;

    Engine::Ref<Engine::Animator> DefaultAnimator;
    std::string TagIdle = "Idle";

    // The animator is active and enabled and its current state on layer 0 is not tagged TagIdle;
    // false without an animator.
    virtual bool IsAnimating() const;

protected:
    ElementAnimationHandler() = default;
    ElementAnimationHandler(const ElementAnimationHandler&) = default;
    ElementAnimationHandler& operator=(const ElementAnimationHandler&) = default;

    // Whether the current state on layer 0 carries the tag; false without an animator.
    virtual bool CompareCurrentTag(const std::string& tag) const;
    // Plays the named state; nothing without an animator.
    virtual void Play(const std::string& name);
};

// Appears and disappears through the states of an engine animator; without one, shows and hides
// its own object.
class DefaultLayoutElementAnimator : public Engine::Cloneable<DefaultLayoutElementAnimator>,
                                     public ILayoutElementHandler {
public:
    Engine::Ref<Engine::Animator> DefaultAnimator;
    std::string TagIdle = "Idle";
    std::string StateFadeIn = "FadeIn";
    std::string StateFadeOut = "FadeOut";
    std::string StateReset = "Reset";

    void OnAddedToLayoutGroup() override;
    void OnRemovedFromLayoutGroup() override;
    bool IsReusable() override;
    bool IsAnimating() override;
    // Logs an error without an animator.
    void PlayCustom(const std::string& animName);

    void RemapReferences(const Engine::ReferenceMap& map) override { map(DefaultAnimator); }
    std::string TypeName() const override { return "DefaultLayoutElementAnimator"; }

protected:
    void Awake() override;
    void OnEnable() override;
};

// Appears and disappears through its graph's "FadeIn" and "FadeOut", busy until the graph raises
// "OnCompleted"; without a graph, shows and hides its own object.
class GraphLayoutAnimator : public Engine::Cloneable<GraphLayoutAnimator>, public ILayoutElementHandler {
public:
    GraphLayoutAnimator() = default;
    // A copy keeps the graph and is not playing.
    GraphLayoutAnimator(const GraphLayoutAnimator& other) : Cloneable(other), _graph(other._graph) {}

    Engine::Ref<Engine::UIGraph::GraphController> _graph;

    void Animate(const std::string& animationName);
    void OnAddedToLayoutGroup() override;
    void OnRemovedFromLayoutGroup() override;
    bool IsReusable() override;
    bool IsAnimating() override;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_graph); }
    std::string TypeName() const override { return "GraphLayoutAnimator"; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnCompleted(const Engine::UIGraph::GraphDataPtr& data);

    bool _isPlaying = false;
};

class LayoutAnimatorInteractionBehaviour;

// Glides its object to its virtual rect; holds still while the list animates, sticks to the rect
// while the list is dragged, and stands where it is once the rect is gone.
class LayoutAnimatorVisualElementBehaviour : public Engine::Cloneable<LayoutAnimatorVisualElementBehaviour> {
public:
    LayoutAnimatorVisualElementBehaviour() = default;
    // A copy keeps the follow settings, not the rect it followed.
    LayoutAnimatorVisualElementBehaviour(const LayoutAnimatorVisualElementBehaviour& other)
        : Cloneable(other), Speed(other.Speed), Threshold(other.Threshold) {}

    float Speed = 10.0F;
    // Squared world distance under which the visual stays where it is.
    float Threshold = 1.0F;

    void Init(Engine::UIRect* virtualPos, LayoutAnimatorInteractionBehaviour* interactionBehaviour);
    bool IsOrphan() const { return !_virtualTransform; }
    bool CompareVirtualTransform(const Engine::UIRect* value) const { return _virtualTransform.Get() == value; }
    Engine::UIRect* VirtualTransform() const { return _virtualTransform.Get(); }

    std::string TypeName() const override { return "LayoutAnimatorVisualElementBehaviour"; }

protected:
    void Update() override;

private:
    Engine::Ref<Engine::UIRect> _virtualTransform;
    Engine::Ref<LayoutAnimatorInteractionBehaviour> _interactionBehaviour;
};

class LayoutAnimatorInteractionBehaviour : public Engine::Cloneable<LayoutAnimatorInteractionBehaviour>,
                                           public Engine::IBeginDragHandler,
                                           public Engine::IEndDragHandler {
public:
    LayoutAnimatorInteractionBehaviour() = default;
    // A copy runs no list.
    LayoutAnimatorInteractionBehaviour(const LayoutAnimatorInteractionBehaviour& other) : Cloneable(other) {}

    bool IsInteracting() const noexcept { return _isInteracting; }
    bool IsAnimating() const { return _isAnimating ? _isAnimating() : false; }
    // Replace the stored check and update.
    void SetAnimationCheckFunction(std::function<bool()> check) { _isAnimating = std::move(check); }
    void SetUpdateAction(std::function<void()> update) { _updateAction = std::move(update); }

    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;
    std::string TypeName() const override { return "LayoutAnimatorInteractionBehaviour"; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool _isInteracting = false;
    std::function<bool()> _isAnimating;
    std::function<void()> _updateAction;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

template <class T1, class T2>
class IReadOnlyMap {
public:
    virtual ~IReadOnlyMap() = default;
    virtual const T2& operator[](const T1& key) const = 0;
    virtual const T1& Reverse(const T2& value) const = 0;
    virtual std::vector<T1> Keys() const = 0;
    virtual std::vector<T2> Values() const = 0;
    virtual bool ContainsKey(const T1& key) const = 0;
    virtual bool ContainsValue(const T2& value) const = 0;
};

// Two dictionaries that always hold the same pairs, in insertion order. A key present on either
// side cannot be added again; reads and removals need a present key (KeyNotFoundException).
template <class T1, class T2>
class Map final : public IReadOnlyMap<T1, T2> {
public:
    const T2& operator[](const T1& key) const override { return Find(_forward, key); }
    const T1& Reverse(const T2& value) const override { return Find(_reverse, value); }
    std::vector<T1> Keys() const override {
        std::vector<T1> keys;
        keys.reserve(_forward.size());
        for (const auto& [key, value] : _forward) keys.push_back(key);
        return keys;
    }
    std::vector<T2> Values() const override {
        std::vector<T2> values;
        values.reserve(_reverse.size());
        for (const auto& [value, key] : _reverse) values.push_back(value);
        return values;
    }
    bool ContainsKey(const T1& key) const override { return _forward.find(key) != _forward.end(); }
    bool ContainsValue(const T2& value) const override { return _reverse.find(value) != _reverse.end(); }

    void Add(const T1& key, const T2& value) {
        if (ContainsKey(key) || ContainsValue(value))
            throw System::ArgumentException("An item with the same key has already been added.");
        _forward.emplace(key, value);
        _reverse.emplace(value, key);
    }
    void Remove(const T1& key) {
        const T2 value = Find(_forward, key);
        _reverse.erase(value);
        _forward.erase(key);
    }
    void RemoveValue(const T2& value) {
        const T1 key = Find(_reverse, value);
        _forward.erase(key);
        _reverse.erase(value);
    }
    void Clear() {
        _forward.clear();
        _reverse.clear();
    }
    std::size_t Count() const noexcept { return _forward.size(); }
    auto begin() const { return _forward.begin(); }
    auto end() const { return _forward.end(); }

private:
    template <class M, class K>
    static const auto& Find(const M& map, const K& key) {
        auto it = map.find(key);
        if (it == map.end()) throw System::KeyNotFoundException("The given key was not present in the dictionary.");
        return it->second;
    }

    tsl::ordered_map<T1, T2> _forward;
    tsl::ordered_map<T2, T1> _reverse;
};

// A value with a change event, raised on every Assign (also when the value stays the same).
template <class T>
class LayoutDataContainer {
public:
    System::Event<T, T> OnValueChanged;
    const T& Value() const noexcept { return _value; }
    void Assign(T value) {
        OnValueChanged(_value, value);
        _value = std::move(value);
    }

private:
    T _value{};
};

} // namespace Quarrowe::Common::UxLibrary
