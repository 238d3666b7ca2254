#pragma once
// Copies a tree of scene objects: a prototype or a live object alike. Each component is copied
// through its Clone, then every copied component's RemapReferences points its handles into the
// copy; handles to objects outside the tree stay. The copy's Awake/OnEnable run once the whole
// copy exists, before Instantiate returns. The copy's root is named "{original}(Clone)".
//
// Placement: without a parent the copy is a root of the active scene (or of an open
// SceneBuildScope) at the original's world position and rotation; with a parent it keeps the
// original's local placement under it (or its world placement with worldPositionStays). A missing
// or dead parent means the root, placed as without a parent. A copy made under a prototype is part
// of that prototype (inert).
// Passing a component copies its object's tree and returns the copy's matching component.
#include <type_traits>

#include "Engine/Component.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "System/Exception.h"

namespace Engine {

namespace InstantiateDetail {
struct Placement {
    enum class Kind { Root, UnderParentLocal, UnderParentWorld, At } kind = Kind::Root;
    Ref<Transform> parent;
    Vector3 position;
    Quaternion rotation;
};
// Copies original's object tree and returns the copy of original (the object or one component).
Object* Copy(const Object* original, const Placement& placement);

template <class T>
T* Typed(const T* original, const Placement& placement) {
    static_assert(std::is_base_of_v<SceneObject, T> || std::is_base_of_v<Component, T>,
                  "Instantiate copies scene objects and components");
    if (original == nullptr) throw System::ArgumentException("The Object you want to instantiate is null.");
    return static_cast<T*>(Copy(original, placement));
}
template <class T>
const T* Alive(const Ref<T>& original) {
    const T* p = original.Get();
    if (p == nullptr) throw System::ArgumentException("The Object you want to instantiate is null.");
    return p;
}
} // namespace InstantiateDetail

template <class T>
T* Instantiate(const T* original) {
    return InstantiateDetail::Typed(original, {});
}
template <class T>
T* Instantiate(const T* original, const Ref<Transform>& parent, bool worldPositionStays = false) {
    InstantiateDetail::Placement placement;
    placement.kind = worldPositionStays ? InstantiateDetail::Placement::Kind::UnderParentWorld
                                        : InstantiateDetail::Placement::Kind::UnderParentLocal;
    placement.parent = parent;
    return InstantiateDetail::Typed(original, placement);
}
// At a world position and rotation, under the parent if one is given.
template <class T>
T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
               const Ref<Transform>& parent = nullptr) {
    InstantiateDetail::Placement placement;
    placement.kind = InstantiateDetail::Placement::Kind::At;
    placement.parent = parent;
    placement.position = position;
    placement.rotation = rotation;
    return InstantiateDetail::Typed(original, placement);
}

template <class T>
T* Instantiate(const Ref<T>& original) {
    return Instantiate(InstantiateDetail::Alive(original));
}
template <class T>
T* Instantiate(const Ref<T>& original, const Ref<Transform>& parent, bool worldPositionStays = false) {
    return Instantiate(InstantiateDetail::Alive(original), parent, worldPositionStays);
}
template <class T>
T* Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
               const Ref<Transform>& parent = nullptr) {
    return Instantiate(InstantiateDetail::Alive(original), position, rotation, parent);
}

} // namespace Engine
