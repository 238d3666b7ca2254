#include "Engine/UI/LayoutRebuilder.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/LayoutInterfaces.h"
#include "Engine/UI/UIRect.h"

namespace Engine {

namespace {

struct Tracked {
    Ref<Component> controller;
    Vector2 lastSize;
    std::uint64_t lastChildren = 0;
    bool laidOut = false;
    // In the candidates list now.
    bool candidate = false;
};

// The pass looks only at candidates: controllers registered since, or out of date at the last
// look, or on a rect the engine noted (touched, resized or its children changed) or on the parent
// of a touched rect. Any change that can put a controller out of date is one of those notes.
struct State {
    std::unordered_map<const Component*, Tracked> tracked;
    std::vector<Ref<UIRect>> marked;
    std::vector<const Component*> candidates;
    // Noted since the last look; a rect notes itself once until it is laid out again.
    std::vector<Ref<UIRect>> touched;
    std::vector<Ref<UIRect>> resized;
    std::vector<Ref<UIRect>> childrenChanged;
    // Reused between passes, so a frame with nothing new allocates nothing.
    std::vector<const Component*> looking;
    std::vector<UIRect*> roots;
    std::vector<UIRect*> visited;
    // The layout elements and controllers of the object being laid out, gathered before they run
    // (a rebuild started from one of them stacks its own above them).
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers;
};
} // namespace

struct LayoutRebuilderState : State {};

template <>
RuntimeModule<LayoutRebuilderState> CreateRuntimeModule<LayoutRebuilderState>() {
    return {new LayoutRebuilderState, [](LayoutRebuilderState* state) { delete state; }};
}

namespace {

State& GetState() { return Runtime::Get().Layout(); }

bool IsEnabled(const Component* component) {
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(component)) return behaviour->IsActiveAndEnabled();
    return component != nullptr;
}

bool HasEnabledGroup(const UIRect& rect) {
    const SceneObject* object = rect.SceneObject();
    if (object == nullptr) return false;
    bool enabled = false;
    object->ForEachComponent<ILayoutGroup>([&enabled](const ILayoutGroup* group) {
        enabled = enabled || IsEnabled(dynamic_cast<const Component*>(group));
    });
    return enabled;
}

UIRect* RectOf(const Component& component) { return dynamic_cast<UIRect*>(component.Transform()); }

// Which children there are and which are active: a change means a child came, went, moved or
// was switched on or off.
std::uint64_t ChildrenSignature(const UIRect& rect) {
    std::uint64_t hash = 1469598103934665603ULL;
    auto mix = [&hash](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ULL;
    };
    for (int i = 0; i < rect.ChildCount(); ++i) {
        const Transform* child = rect.GetChild(i);
        mix(static_cast<std::uint32_t>(child->SceneObject()->InstanceId()));
        mix(child->SceneObject()->ActiveSelf() ? 1U : 2U);
    }
    return hash;
}

bool ChildDirty(const UIRect& rect) {
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (const auto* child = dynamic_cast<const UIRect*>(rect.GetChild(i));
            child != nullptr && (child->IsDirty() || child->IsMoved())) {
            return true;
        }
    }
    return false;
}

bool OutOfDate(const Tracked& entry) {
    const Component* controller = entry.controller.Get();
    if (controller == nullptr || !IsEnabled(controller)) return false;
    const UIRect* rect = RectOf(*controller);
    if (rect == nullptr) return false;
    if (!entry.laidOut || rect->IsDirty() || ChildDirty(*rect)) return true;
    return rect->Rect().Size() != entry.lastSize || ChildrenSignature(*rect) != entry.lastChildren;
}

void AddCandidate(State& state, Tracked& entry, const Component* key) {
    if (entry.candidate) return;
    entry.candidate = true;
    state.candidates.push_back(key);
}

// The tracked controllers on the rect's own object.
void AddCandidatesOn(State& state, const UIRect* rect) {
    const SceneObject* object = rect != nullptr ? rect->SceneObject() : nullptr;
    if (object == nullptr) return;
    object->ForEachComponent<Component>([&state](const Component* component) {
        if (auto found = state.tracked.find(component); found != state.tracked.end()) {
            AddCandidate(state, found->second, component);
        }
    });
}

// Those below the rect whose size follows it: children stretched along an axis, and theirs.
void AddStretchedBelow(State& state, const UIRect& rect) {
    for (int i = 0; i < rect.ChildCount(); ++i) {
        const auto* child = dynamic_cast<const UIRect*>(rect.GetChild(i));
        if (child == nullptr) continue;
        const Vector2 min = child->AnchorMin();
        const Vector2 max = child->AnchorMax();
        if (min.x == max.x && min.y == max.y) continue;
        AddCandidatesOn(state, child);
        AddStretchedBelow(state, *child);
    }
}

// Turns the notes since the last look into candidates.
void TakeNotes(State& state) {
    for (const Ref<UIRect>& noted : state.touched) {
        if (const UIRect* rect = noted.Get()) {
            AddCandidatesOn(state, rect);
            AddCandidatesOn(state, rect->ParentRect());
        }
    }
    state.touched.clear();
    for (const Ref<UIRect>& noted : state.resized) {
        if (const UIRect* rect = noted.Get()) AddStretchedBelow(state, *rect);
    }
    state.resized.clear();
    for (const Ref<UIRect>& noted : state.childrenChanged) AddCandidatesOn(state, noted.Get());
    state.childrenChanged.clear();
}

UIRect* LayoutRoot(UIRect& rect) {
    UIRect* root = &rect;
    for (UIRect* parent = root->ParentRect(); parent != nullptr && HasEnabledGroup(*parent);
         parent = parent->ParentRect()) {
        root = parent;
    }
    return root;
}

int Depth(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->Parent(); p != nullptr; p = p->Parent()) ++depth;
    return depth;
}

bool IsLive(const UIRect& rect) { return rect.SceneObject() != nullptr && rect.SceneObject()->ActiveInHierarchy(); }

// Appends the object's components that are a T to the list, which keeps its room from pass to pass.
template <class T>
void Gather(const SceneObject& object, std::vector<T*>& into) {
    object.ForEachComponent<T>([&into](T* component) { into.push_back(component); });
}

void Calculate(UIRect& rect, bool horizontal, State& state) {
    if (!IsLive(rect)) return;
    if (HasEnabledGroup(rect)) {
        for (int i = 0; i < rect.ChildCount(); ++i) {
            if (auto* child = dynamic_cast<UIRect*>(rect.GetChild(i))) Calculate(*child, horizontal, state);
        }
    }
    const std::size_t first = state.elements.size();
    Gather(*rect.SceneObject(), state.elements);
    const std::size_t end = state.elements.size();
    for (std::size_t i = first; i < end; ++i) {
        ILayoutElement* element = state.elements[i];
        if (!IsEnabled(dynamic_cast<Component*>(element))) continue;
        if (horizontal) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
    state.elements.resize(first);
}

void Control(UIRect& rect, bool horizontal, State& state) {
    if (!IsLive(rect)) return;
    if (horizontal) state.visited.push_back(&rect);
    const std::size_t first = state.controllers.size();
    Gather(*rect.SceneObject(), state.controllers);
    const std::size_t end = state.controllers.size();
    bool any = false;
    // Self controllers (fitters) first, then the groups.
    for (const bool self : {true, false}) {
        for (std::size_t i = first; i < end; ++i) {
            ILayoutController* controller = state.controllers[i];
            if ((dynamic_cast<ILayoutSelfController*>(controller) != nullptr) != self ||
                !IsEnabled(dynamic_cast<Component*>(controller)))
                continue;
            any = true;
            if (horizontal) {
                controller->SetLayoutHorizontal();
            } else {
                controller->SetLayoutVertical();
            }
        }
    }
    state.controllers.resize(first);
    if (!any) return;
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (auto* child = dynamic_cast<UIRect*>(rect.GetChild(i))) Control(*child, horizontal, state);
    }
}

void Rebuild(UIRect& root, State& state) {
    const std::size_t firstVisited = state.visited.size();
    Calculate(root, true, state);
    Control(root, true, state);
    Calculate(root, false, state);
    Control(root, false, state);
    for (std::size_t i = firstVisited; i < state.visited.size(); ++i) {
        UIRect* rect = state.visited[i];
        rect->ClearDirty();
        for (int c = 0; c < rect->ChildCount(); ++c) {
            if (auto* child = dynamic_cast<UIRect*>(rect->GetChild(c))) child->ClearDirty();
        }
    }
    if (state.visited.empty() || firstVisited == state.visited.size()) root.ClearDirty();
}

// The controllers on the rects just laid out remember what they were laid out for.
void Snapshot(State& state) {
    for (const UIRect* rect : state.visited) {
        const SceneObject* object = rect->SceneObject();
        if (object == nullptr) continue;
        object->ForEachComponent<Component>([&state, rect](const Component* component) {
            auto found = state.tracked.find(component);
            if (found == state.tracked.end() || found->second.controller.Get() == nullptr) return;
            Tracked& entry = found->second;
            entry.lastSize = rect->Rect().Size();
            entry.lastChildren = ChildrenSignature(*rect);
            entry.laidOut = true;
        });
    }
}

void RebuildOutOfDateNow(State& state) {
    for (int pass = 0; pass < LayoutRebuilder::MaxPassesPerFrame; ++pass) {
        state.roots.clear();
        state.visited.clear();
        for (const Ref<UIRect>& marked : state.marked) {
            if (UIRect* rect = marked.Get(); rect != nullptr && IsLive(*rect)) state.roots.push_back(LayoutRoot(*rect));
        }
        state.marked.clear();
        TakeNotes(state);
        // Those out of date stay candidates, to be looked at again after the rebuild.
        state.looking.swap(state.candidates);
        for (const Component* key : state.looking) {
            auto found = state.tracked.find(key);
            if (found == state.tracked.end()) continue;
            Tracked& entry = found->second;
            entry.candidate = false;
            if (entry.controller.Get() == nullptr) {
                state.tracked.erase(found);
                continue;
            }
            if (!OutOfDate(entry)) continue;
            AddCandidate(state, entry, key);
            state.roots.push_back(LayoutRoot(*RectOf(*entry.controller.Get())));
        }
        state.looking.clear();
        if (state.roots.empty()) return;
        std::sort(state.roots.begin(), state.roots.end());
        state.roots.erase(std::unique(state.roots.begin(), state.roots.end()), state.roots.end());
        // Outermost first, then by address as the roots were ordered (a stable sort would take a
        // buffer from the heap).
        std::sort(state.roots.begin(), state.roots.end(), [](const UIRect* a, const UIRect* b) {
            const int depthA = Depth(a);
            const int depthB = Depth(b);
            return depthA != depthB ? depthA < depthB : std::less<>()(a, b);
        });
        for (UIRect* root : state.roots) Rebuild(*root, state);
        Snapshot(state);
    }
}

// Notes are kept only while something is tracked: a controller registered later is a candidate anyway.
State* NotingState() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return nullptr;
    State& state = runtime->Layout();
    return state.tracked.empty() ? nullptr : &state;
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(UIRect& rect) {
    State& state = GetState();
    state.visited.clear();
    Rebuild(rect, state);
    Snapshot(state);
}

void LayoutRebuilder::MarkLayoutForRebuild(UIRect& rect) {
    rect.MarkDirty();
    GetState().marked.emplace_back(&rect);
}

void RebuildLayouts(LayoutRebuilderState& layout) { RebuildOutOfDateNow(layout); }

void LayoutRebuilder::RebuildOutOfDate() { RebuildOutOfDateNow(GetState()); }

void LayoutRebuilder::Register(Component& controller) {
    State& state = GetState();
    auto [found, added] = state.tracked.try_emplace(&controller);
    Tracked& entry = found->second;
    // New, or the place of one destroyed unregistered; one tracked already is looked at again.
    if (added || entry.controller.Get() != &controller) {
        const bool wasCandidate = !added && entry.candidate;
        entry = Tracked{Ref<Component>(&controller), Vector2(), 0, false, wasCandidate};
    }
    AddCandidate(state, entry, &controller);
}

void LayoutRebuilder::Unregister(Component& controller) {
    // A candidate's key left behind is skipped when the pass finds it gone.
    if (Runtime* runtime = Runtime::Current()) runtime->Layout().tracked.erase(&controller);
    if (UIRect* rect = RectOf(controller)) {
        // Its children stay where it put them; the layout around it may change.
        if (UIRect* parent = rect->ParentRect()) parent->MarkDirty();
    }
}

void LayoutNotes::Touched(UIRect& rect) {
    if (State* state = NotingState()) state->touched.emplace_back(&rect);
}

void LayoutNotes::Resized(UIRect& rect) {
    if (State* state = NotingState()) state->resized.emplace_back(&rect);
}

void LayoutNotes::ChildrenChanged(Transform& parent) {
    State* state = NotingState();
    if (state == nullptr) return;
    if (auto* rect = dynamic_cast<UIRect*>(&parent)) state->childrenChanged.emplace_back(rect);
}

} // namespace Engine
