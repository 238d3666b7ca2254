/*
 * Walks and measures a transform hierarchy: name searches, path building, bulk child operations,
 * renderer bounds and a UI position conversion. The functions share no state, and each public one
 * rejects a null argument through Require before touching it. The recursive ones call themselves
 * on a child or on the parent, so their depth follows that of the hierarchy.
 */
#include "Quarrowe.Common.Utils/TransformExtensions.h"

#include <deque>

#include "Engine/Renderer.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

namespace {

template <class T>
T* Require(T* value) {
    if (value == nullptr) throw System::NullReferenceException();
    return value;
}

// Pre-order search: a child is tested before its own subtree, and that subtree before the next
// sibling. The starting transform is never compared.
Engine::Transform* FindDepthFirst(const Engine::Transform* transform, const std::string& name) {
    for (int i = 0; i < transform->ChildCount(); ++i) {
        Engine::Transform* child = transform->GetChild(i);
        if (child->Name() == name) return child;
        if (Engine::Transform* found = FindDepthFirst(child, name)) return found;
    }
    return nullptr;
}

} // namespace

void TransformExtensions::DestroyChildren(Engine::Transform* transform) {
    Require(transform);
    // Counting upwards works because destroyed children keep their place until the end of the
    // frame. If they left at once, the indexes would shift and every second child would be
    // skipped.
    for (int i = 0; i < transform->ChildCount(); ++i) Engine::Object::Destroy(transform->GetChild(i)->SceneObject());
}

Engine::Transform* TransformExtensions::GetChildByName(const Engine::Transform* transform, const std::string& name) {
    Require(transform);
    for (int i = 0; i < transform->ChildCount(); ++i) {
        if (transform->GetChild(i)->Name() == name) return transform->GetChild(i);
    }
    return nullptr;
}

int TransformExtensions::GetFirstActiveChildIndex(const Engine::Transform* transform) {
    Require(transform);
    for (int i = 0; i < transform->ChildCount(); ++i) {
        if (transform->GetChild(i)->SceneObject()->ActiveSelf()) return i;
    }
    return -1;
}

void TransformExtensions::GetAllChildren(const Engine::Transform* transform, std::vector<Engine::Transform*>& list) {
    Require(transform);
    for (int i = 0; i < transform->ChildCount(); ++i) {
        Engine::Transform* child = transform->GetChild(i);
        // Pushed before the recursion, so a parent precedes its descendants in the list.
        list.push_back(child);
        GetAllChildren(child, list);
    }
}

void TransformExtensions::GetAllChildrenPaths(const Engine::Transform* transform, std::vector<std::string>& list,
                                              const std::string& path) {
    Require(transform);
    for (int i = 0; i < transform->ChildCount(); ++i) {
        const Engine::Transform* child = transform->GetChild(i);
        // The prefix is used as given: for a child Panel, "Root/" yields "Root/Panel" but "Root"
        // yields "RootPanel". Only deeper levels get their slash added here.
        list.push_back(path + child->Name());
        GetAllChildrenPaths(child, list, path + child->Name() + "/");
    }
}

std::string TransformExtensions::GetPath(const Engine::Transform* transform) {
    Require(transform);
    if (transform->Parent() == nullptr) return "/" + transform->Name();
    return GetPath(transform->Parent()) + "/" + transform->Name();
}

std::string TransformExtensions::GetRelativePath(const Engine::Transform* transform, const Engine::Transform* parent) {
    Require(transform);
    // Stops at the direct child of the ancestor, whose own name is therefore left out. For
    // /Root/Panel/Button relative to Root, Panel ends the recursion with "/Panel" and Button
    // appends "/Button". The root test ends the climb when the ancestor is never met; without it
    // the next call would throw on a null parent.
    if (transform->Parent() == parent || transform->Parent() == nullptr) return "/" + transform->Name();
    return GetRelativePath(transform->Parent(), parent) + "/" + transform->Name();
}

Engine::Transform* TransformExtensions::DeepFind(const Engine::Transform* transform, const std::string& name) {
    Require(transform);
    // The queue holds transforms level by level, so the match nearest the start wins. DeepFindAlt
    // can differ: with a Button inside the first child and another as the second child, this
    // returns the second child and DeepFindAlt the nested one.
    std::deque<const Engine::Transform*> queue{transform};
    while (!queue.empty()) {
        const Engine::Transform* current = queue.front();
        queue.pop_front();
        if (current->Name() == name) return const_cast<Engine::Transform*>(current);
        for (int i = 0; i < current->ChildCount(); ++i) queue.push_back(current->GetChild(i));
    }
    return nullptr;
}

Engine::Transform* TransformExtensions::DeepFindAlt(const Engine::Transform* transform, const std::string& name) {
    return FindDepthFirst(Require(transform), name);
}

Engine::Bounds TransformExtensions::GetBounds(const Engine::Transform* transform) {
    Require(transform);
    Engine::Bounds bounds;
    bool any = false;
    for (const Engine::Renderer* renderer : transform->GetComponentsInChildren<Engine::Renderer>()) {
        if (!renderer->Enabled()) continue;
        if (any) {
            bounds.Encapsulate(renderer->Bounds());
        } else {
            // The first enabled renderer replaces the default bounds instead of extending them.
            // Otherwise the origin would always be included: a lone renderer spanning 10 to 12
            // would give 0 to 12.
            bounds = renderer->Bounds();
            any = true;
        }
    }
    return bounds;
}

Engine::Vector2 TransformExtensions::FromToRectTransform(const Engine::UIRect* from, const Engine::UIRect* to) {
    Require(from);
    Require(to);
    const Engine::Rect fromRect = from->Rect();
    // Centre of the rectangle relative to its pivot: a width of 100 with XMin -50 gives 0, with
    // XMin 0 it gives 50.
    const Engine::Vector2 fromCentre(fromRect.width * 0.5F + fromRect.XMin(), fromRect.height * 0.5F + fromRect.YMin());
    const Engine::Vector2 screenPoint =
        Engine::UIRectUtility::WorldToScreenPoint(nullptr, from->Position()) + fromCentre;
    Engine::Vector2 localPoint;
    Engine::UIRectUtility::ScreenPointToLocalPointInRectangle(*to, screenPoint, nullptr, localPoint);
    const Engine::Rect toRect = to->Rect();
    const Engine::Vector2 toCentre(toRect.width * 0.5F + toRect.XMin(), toRect.height * 0.5F + toRect.YMin());
    // The local point is measured from the pivot of `to`, so its centre offset is taken off again.
    // With anchored x 20, local x 30 and centre x 50, the result is 0.
    return to->AnchoredPosition() + localPoint - toCentre;
}

} // namespace Quarrowe::Common::Utils
