#include "Engine/UI/LayoutRebuilder.h"

#include <algorithm>
#include <cstdint>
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
};

struct State {
    std::vector<Tracked> tracked;
    std::vector<Ref<UIRect>> marked;
    // Reused between passes, so a frame with nothing new allocates nothing.
    std::vector<UIRect*> roots;
    std::vector<UIRect*> visited;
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
    for (const ILayoutGroup* group : object->GetComponents<ILayoutGroup>()) {
        if (IsEnabled(dynamic_cast<const Component*>(group))) return true;
    }
    return false;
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

void Calculate(UIRect& rect, bool horizontal) {
    if (!IsLive(rect)) return;
    if (HasEnabledGroup(rect)) {
        for (int i = 0; i < rect.ChildCount(); ++i) {
            if (auto* child = dynamic_cast<UIRect*>(rect.GetChild(i))) Calculate(*child, horizontal);
        }
    }
    for (ILayoutElement* element : rect.SceneObject()->GetComponents<ILayoutElement>()) {
        if (!IsEnabled(dynamic_cast<Component*>(element))) continue;
        if (horizontal) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

void Control(UIRect& rect, bool horizontal, std::vector<UIRect*>& visited) {
    if (!IsLive(rect)) return;
    if (horizontal) visited.push_back(&rect);
    const auto controllers = rect.SceneObject()->GetComponents<ILayoutController>();
    bool any = false;
    auto run = [&](ILayoutController* controller) {
        any = true;
        if (horizontal) {
            controller->SetLayoutHorizontal();
        } else {
            controller->SetLayoutVertical();
        }
    };
    for (ILayoutController* c : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(c) != nullptr && IsEnabled(dynamic_cast<Component*>(c))) run(c);
    }
    for (ILayoutController* c : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(c) == nullptr && IsEnabled(dynamic_cast<Component*>(c))) run(c);
    }
    if (!any) return;
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (auto* child = dynamic_cast<UIRect*>(rect.GetChild(i))) Control(*child, horizontal, visited);
    }
}

void Rebuild(UIRect& root, State& state) {
    const std::size_t firstVisited = state.visited.size();
    Calculate(root, true);
    Control(root, true, state.visited);
    Calculate(root, false);
    Control(root, false, state.visited);
    for (std::size_t i = firstVisited; i < state.visited.size(); ++i) {
        UIRect* rect = state.visited[i];
        rect->ClearDirty();
        for (int c = 0; c < rect->ChildCount(); ++c) {
            if (auto* child = dynamic_cast<UIRect*>(rect->GetChild(c))) child->ClearDirty();
        }
    }
    if (state.visited.empty() || firstVisited == state.visited.size()) root.ClearDirty();
}

void Snapshot(State& state) {
    for (Tracked& entry : state.tracked) {
        const Component* controller = entry.controller.Get();
        const UIRect* rect = controller != nullptr ? RectOf(*controller) : nullptr;
        if (rect == nullptr) continue;
        if (std::find(state.visited.begin(), state.visited.end(), rect) == state.visited.end()) continue;
        entry.lastSize = rect->Rect().Size();
        entry.lastChildren = ChildrenSignature(*rect);
        entry.laidOut = true;
    }
}

void RebuildOutOfDateNow(State& state) {
    std::erase_if(state.tracked, [](const Tracked& e) { return e.controller.Get() == nullptr; });
    for (int pass = 0; pass < LayoutRebuilder::MaxPassesPerFrame; ++pass) {
        state.roots.clear();
        state.visited.clear();
        for (const Ref<UIRect>& marked : state.marked) {
            if (UIRect* rect = marked.Get(); rect != nullptr && IsLive(*rect)) state.roots.push_back(LayoutRoot(*rect));
        }
        state.marked.clear();
        for (const Tracked& entry : state.tracked) {
            if (OutOfDate(entry)) state.roots.push_back(LayoutRoot(*RectOf(*entry.controller.Get())));
        }
        if (state.roots.empty()) return;
        std::sort(state.roots.begin(), state.roots.end());
        state.roots.erase(std::unique(state.roots.begin(), state.roots.end()), state.roots.end());
        std::stable_sort(state.roots.begin(), state.roots.end(),
                         [](const UIRect* a, const UIRect* b) { return Depth(a) < Depth(b); });
        for (UIRect* root : state.roots) Rebuild(*root, state);
        Snapshot(state);
    }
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
    for (const Tracked& entry : state.tracked) {
        if (entry.controller.Get() == &controller) return;
    }
    state.tracked.push_back(Tracked{Ref<Component>(&controller), Vector2(), 0, false});
}

void LayoutRebuilder::Unregister(Component& controller) {
    if (Runtime* runtime = Runtime::Current()) {
        std::erase_if(runtime->Layout().tracked, [&](const Tracked& e) { return e.controller.Get() == &controller; });
    }
    if (UIRect* rect = RectOf(controller)) {
        // Its children stay where it put them; the layout around it may change.
        if (UIRect* parent = rect->ParentRect()) parent->MarkDirty();
    }
}

} // namespace Engine
