#pragma once
// Name and component searches over the game's scene objects. Names compare exactly; children are
// visited in sibling order. A missing object or transform is a NullReferenceException unless a
// function says otherwise. Main thread only.
#include <deque>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "System/Exception.h"

namespace Utils {

class SceneObjectExtensions {
public:
    SceneObjectExtensions() = delete;

    template <class T>
    static T* GetOrAddComponent(Engine::SceneObject* object) {
        if (object == nullptr) throw System::NullReferenceException();
        return object->GetOrAddComponent<T>();
    }

    // Depth first over the descendants (not the start itself): a child, then its subtree, then
    // the next child. Nullptr when none matches.
    static Engine::SceneObject* FindInChildren(const Engine::SceneObject* object, const std::string& name);
    static Engine::Transform* FindInChildren(const Engine::Transform* transform, const std::string& name);
    // The nearest ancestor of that name, starting at the parent.
    static Engine::Transform* FindInParent(const Engine::Transform* transform, const std::string& name);
    // Parent, grandparent, ... up to the root; empty for a root.
    static std::vector<Engine::Transform*> GetAllParents(const Engine::Transform* transform);
    // The nearest ancestor of a that is also an ancestor of b; neither a nor b itself counts, so
    // for a parent and its child it is the parent's parent. Nullptr when they share none.
    static Engine::Transform* GetCommonParent(const Engine::Transform* a, const Engine::Transform* b);
    static Engine::SceneObject* GetCommonParent(const Engine::SceneObject* a, const Engine::SceneObject* b);

    // The first ancestor's T, from the parent up; nullptr for a missing transform, a root, or no
    // ancestor with one.
    template <class T>
    static T* GetComponentInParentCustom(const Engine::Transform* transform) {
        if (transform == nullptr) return nullptr;
        for (const Engine::Transform* t = transform->Parent(); t != nullptr; t = t->Parent()) {
            if (T* found = t->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    // Breadth first: the start's own T (with includeSelf), then level by level, children in
    // sibling order. A child whose object is not active itself is skipped with its whole subtree
    // unless includeInactive. Uses the one shared queue ToScan(): not re-entrant.
    template <class T>
    static T* GetComponentInChildrenBFS(const Engine::Component* start, bool includeInactive = false,
                                        bool includeSelf = true) {
        if (start == nullptr) throw System::NullReferenceException();
        std::deque<Engine::Transform*>& queue = ToScan();
        queue.clear();
        Engine::Transform* current = start->Transform();
        if (includeSelf) {
            if (T* own = current->GetComponent<T>()) return own;
        }
        Enqueue(current, includeInactive);
        while (!queue.empty()) {
            current = queue.front();
            queue.pop_front();
            if (T* found = current->GetComponent<T>()) {
                queue.clear();
                return found;
            }
            Enqueue(current, includeInactive);
        }
        return nullptr;
    }

    // Hides every child's object at once, as a layout counts the active ones, and requests its
    // destruction, which waits for the frame's end. Nothing without a transform.
    static void HideAndDestroyChildren(Engine::Transform* transform);

    // The breadth-first search's queue, shared by every call.
    static std::deque<Engine::Transform*>& ToScan();

private:
    static void Enqueue(const Engine::Transform* transform, bool includeInactive);
};

} // namespace Utils
