/*
 * Builds a copy of an object tree in stages whose order matters. CopyTree walks the source depth
 * first, pairing each original with its copy in one shared ReferenceMap. Copy then links the new
 * root to its final parent or scene, sets its transform and remaps references through that map.
 * Reconcile comes last, so hooks meet a tree already placed and remapped.
 */
#include "Engine/Instantiate.h"

#include <vector>

#include "Engine/EngineCore.h"

namespace Engine {

namespace InstantiateDetail {

namespace {

// Copies one object and its children under parentCopy (nullptr for the copy's root, which is
// made a prototype root so that nothing runs while the tree is half built).
SceneObject* CopyTree(const SceneObject& original, Transform* parentCopy, ReferenceMap& map,
                      std::vector<Component*>& copies, Ref<SceneObject>& root) {
    SceneObject* copy = EngineCore::NewCopy(original);
    if (parentCopy == nullptr) {
        // Handed out before any component is cloned, so that Copy can still reach the partial tree
        // when a Clone throws.
        root = copy;
        EngineCore::SetPrototypeFlag(copy, true);
        EngineCore::Link(copy->Transform(), nullptr, 0);
    } else {
        EngineCore::Link(copy->Transform(), parentCopy, 0);
    }
    map.Add(&original, copy);
    map.Add(original.Transform(), copy->Transform());
    for (Component* component : original.GetAllComponents()) {
        // The copy already has its own transform, mapped above; cloning this one would give it a
        // second.
        if (component == original.Transform()) continue;
        std::unique_ptr<Component> clone = component->Clone();
        Component* raw = clone.get();
        map.Add(component, raw);
        copies.push_back(raw);
        EngineCore::AttachCopy(copy, std::move(clone));
    }
    const Transform* t = original.Transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        CopyTree(*t->GetChild(i)->SceneObject(), copy->Transform(), map, copies, root);
    }
    return copy;
}

} // namespace

Object* Copy(const Object* original, const Placement& placement) {
    if (original == nullptr || !original->IsAlive()) {
        throw System::ArgumentException("The Object you want to instantiate is null.");
    }
    const SceneObject* source = dynamic_cast<const SceneObject*>(original);
    if (source == nullptr) {
        const auto* component = dynamic_cast<const Component*>(original);
        if (component == nullptr || component->SceneObject() == nullptr) {
            throw System::ArgumentException("Only scene objects and their components can be instantiated.");
        }
        source = component->SceneObject();
    }

    ReferenceMap map;
    std::vector<Component*> copies;
    Ref<SceneObject> partial;
    SceneObject* root = nullptr;
    try {
        root = CopyTree(*source, nullptr, map, copies, partial);
    } catch (...) {
        // A component that cannot be copied: drop the half-built (inert) copy.
        Object::DestroyImmediate(partial.Get());
        throw;
    }
    // Copying a copy adds the suffix again: "Row(Clone)" becomes "Row(Clone)(Clone)".
    root->SetName(source->Name() + "(Clone)");

    Transform* parent = placement.parent.Get();
    // A parent that is missing or gone places the copy as no parent does.
    Placement::Kind kind = placement.kind;
    // At keeps its kind without a parent because it brings its own position and rotation.
    if (parent == nullptr && kind != Placement::Kind::At) kind = Placement::Kind::Root;
    if (kind == Placement::Kind::Root) parent = nullptr;
    const Transform* from = source->Transform();
    Transform* to = root->Transform();

    // Place it, still inert.
    EngineCore::Unlink(to);
    if (parent != nullptr) {
        EngineCore::Link(to, parent, 0);
    } else {
        EngineCore::Link(to, nullptr, EngineCore::CreationScene());
    }
    EngineCore::SetPrototypeFlag(root, false);
    switch (kind) {
    case Placement::Kind::Root:
        // The local scale stays as copied: a source of local scale 1 under a parent of scale 2
        // becomes a root of scale 1.
        to->SetPosition(from->Position());
        to->SetRotation(from->Rotation());
        break;
    case Placement::Kind::UnderParentLocal: break; // the copied local values stand
    case Placement::Kind::UnderParentWorld:
        to->SetPosition(from->Position());
        to->SetRotation(from->Rotation());
        if (parent != nullptr) {
            const Vector3 world = from->LossyScale();
            const Vector3 parentScale = parent->LossyScale();
            // Divides out the parent's scale on each axis: world 6 under a parent's 2 gives local
            // 3. A parent axis of 0 gives 0 instead of a division by zero.
            to->SetLocalScale(Vector3(parentScale.x == 0.0F ? 0.0F : world.x / parentScale.x,
                                      parentScale.y == 0.0F ? 0.0F : world.y / parentScale.y,
                                      parentScale.z == 0.0F ? 0.0F : world.z / parentScale.z));
        } else {
            to->SetLocalScale(from->LossyScale());
        }
        break;
    case Placement::Kind::At:
        to->SetPosition(placement.position);
        to->SetRotation(placement.rotation);
        break;
    }

    // Needs the finished map, since a component may refer to an object copied after it.
    for (Component* c : copies) EngineCore::Guard([c, &map] { c->RemapReferences(map); });
    // The whole copy exists: now its hooks run, before Instantiate returns.
    EngineCore::Reconcile(root);

    // When original is a component this is its counterpart, not the root; the static_cast in Typed
    // relies on that.
    Object* result = map.CopyOf(original);
    return result;
}

} // namespace InstantiateDetail

} // namespace Engine
