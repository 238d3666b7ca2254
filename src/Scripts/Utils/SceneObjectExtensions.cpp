/*
 * Searches the object hierarchy by name or ancestry, and clears out children. The name searches
 * recurse downwards or follow Parent() links upwards, and the common-parent lookup is built on the
 * ancestor lists. The overloads for scene objects check their arguments, then delegate to the
 * transform versions. Enqueue and ToScan serve the breadth-first component search in the header,
 * which clears the shared queue before filling it.
 */
#include "Scripts/Utils/SceneObjectExtensions.h"

#include <algorithm>

#include "Engine/Object.h"

namespace Utils {

namespace {
template <class T>
const T* Require(const T* value) {
    if (value == nullptr) throw System::NullReferenceException();
    return value;
}
} // namespace

void SceneObjectExtensions::HideAndDestroyChildren(Engine::Transform* transform) {
    if (transform == nullptr) return;
    for (int i = 0; i < transform->ChildCount(); ++i) {
        Engine::SceneObject* child = transform->GetChild(i)->SceneObject();
        child->SetActive(false);
        // Destruction is deferred, so the child count and indices hold still while the loop runs;
        // removing children at once would make it skip siblings.
        Engine::Object::Destroy(child);
    }
}

// A function-local static gives every instantiation of the header's search template the same
// queue.
std::deque<Engine::Transform*>& SceneObjectExtensions::ToScan() {
    static std::deque<Engine::Transform*> queue;
    return queue;
}

void SceneObjectExtensions::Enqueue(const Engine::Transform* transform, bool includeInactive) {
    for (int i = 0; i < transform->ChildCount(); ++i) {
        Engine::Transform* child = transform->GetChild(i);
        // ActiveSelf reads the child's own flag, so an inactive ancestor above the search start
        // does not matter. A child left out here is never popped, which is what drops its subtree.
        // Appending at the back while the search pops the front gives the level order.
        if (includeInactive || child->SceneObject()->ActiveSelf()) ToScan().push_back(child);
    }
}

Engine::SceneObject* SceneObjectExtensions::FindInChildren(const Engine::SceneObject* object, const std::string& name) {
    Engine::Transform* found = FindInChildren(Require(object)->Transform(), name);
    return found ? found->SceneObject() : nullptr;
}

Engine::Transform* SceneObjectExtensions::FindInChildren(const Engine::Transform* transform, const std::string& name) {
    Require(transform);
    for (int i = 0; i < transform->ChildCount(); ++i) {
        Engine::Transform* child = transform->GetChild(i);
        if (child->Name() == name) return child;
        // The subtree is finished before the next sibling, so a deep match under the first child
        // wins over a direct second child of that name.
        if (Engine::Transform* found = FindInChildren(child, name)) return found;
    }
    return nullptr;
}

Engine::Transform* SceneObjectExtensions::FindInParent(const Engine::Transform* transform, const std::string& name) {
    for (Engine::Transform* t = Require(transform)->Parent(); t != nullptr; t = t->Parent()) {
        if (t->Name() == name) return t;
    }
    return nullptr;
}

std::vector<Engine::Transform*> SceneObjectExtensions::GetAllParents(const Engine::Transform* transform) {
    std::vector<Engine::Transform*> parents;
    for (Engine::Transform* t = Require(transform)->Parent(); t != nullptr; t = t->Parent()) parents.push_back(t);
    return parents;
}

Engine::Transform* SceneObjectExtensions::GetCommonParent(const Engine::Transform* a, const Engine::Transform* b) {
    const std::vector<Engine::Transform*> parentsOfA = GetAllParents(a);
    const std::vector<Engine::Transform*> parentsOfB = GetAllParents(b);
    // The list runs from nearest to farthest, so the first hit is the nearest. With ancestors P,
    // Q, R for a and S, Q, R for b, P is not shared and Q is returned.
    for (Engine::Transform* candidate : parentsOfA) {
        if (std::find(parentsOfB.begin(), parentsOfB.end(), candidate) != parentsOfB.end()) return candidate;
    }
    return nullptr;
}

Engine::SceneObject* SceneObjectExtensions::GetCommonParent(const Engine::SceneObject* a,
                                                            const Engine::SceneObject* b) {
    Engine::Transform* common = GetCommonParent(Require(a)->Transform(), Require(b)->Transform());
    return common ? common->SceneObject() : nullptr;
}

} // namespace Utils
