/*
 * Creates scene objects, keeps their active flag, layer, components and scene, and searches them
 * by hierarchy, name, path or tag. Storage and hooks belong to EngineCore: the methods here change
 * an object's own state or links first and then call a reconcile step, which brings the hooks in
 * line with the result. That order matters, as reconciling reads what was just stored. Parent and
 * child links run through the transform, so the hierarchy walks go from transform to object and
 * back.
 */
#include "Engine/SceneObject.h"

#include <bit>

#include "Engine/EngineCore.h"
#include "Engine/HierarchyVersion.h"
#include "Engine/Logger.h"
#include "Engine/Transform.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : Object(std::move(name)) {}

// Members not listed start at their defaults. So the copy of a prototype root isn't marked as a
// prototype itself, and its cached active answer counts as not yet found.
SceneObject::SceneObject(const SceneObject& other)
    : Object(other), _activeSelf(other._activeSelf), _layer(other._layer), _tag(other._tag) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name) {
    return EngineCore::NewObject(std::move(name), EngineCore::CreationScene(), nullptr, false);
}

SceneObject* SceneObject::Create(std::string name, const Ref<Engine::Transform>& parent) {
    Engine::Transform* p = parent.Get();
    if (p == nullptr) return Create(std::move(name));
    // The scene handle is 0 because only a root's handle counts; a child belongs to its root's
    // scene.
    SceneObject* object = EngineCore::NewObject(std::move(name), 0, p, false);
    EngineCore::Reconcile(object);
    return object;
}

SceneObject* SceneObject::Create(std::string name, Engine::Scene scene) {
    if (!scene.IsValid()) throw System::ArgumentException("The scene is not valid.");
    return EngineCore::NewObject(std::move(name), scene.Handle(), nullptr, false);
}

SceneObject* SceneObject::CreatePrototype(std::string name) {
    return EngineCore::NewObject(std::move(name), 0, nullptr, true);
}

// Keeps its answer until the activation version moves on, so repeated calls don't climb the
// ancestors again. Code that changes an active flag or a parent has to raise the version, or this
// returns the old answer.
bool SceneObject::ActiveInHierarchy() const noexcept {
    const std::uint64_t now = Detail::ActivationVersion();
    if (_activeCheckedAt == now) return _activeInHierarchy;
    bool active = true;
    // Starts at the object's own transform, so its own flag counts too, and stops at the first
    // inactive one.
    for (const Engine::Transform* t = _transform; t != nullptr; t = t->Parent()) {
        if (!t->SceneObject()->_activeSelf) {
            active = false;
            break;
        }
    }
    _activeInHierarchy = active;
    _activeCheckedAt = now;
    return active;
}

void SceneObject::SetActive(bool active) {
    // Setting the same value again runs no hooks and leaves cached answers valid.
    if (_activeSelf == active) return;
    EngineCore::RequireMainThread();
    _activeSelf = active;
    // Must come after the flag is stored and before Reconcile, which would otherwise work with
    // cached answers from before the change.
    Detail::BumpActivationVersion();
    // The parent is told because its set of active children has changed; a root has nobody to
    // tell.
    if (Engine::Transform* parent = _transform->Parent()) LayoutNotes::ChildrenChanged(*parent);
    EngineCore::Reconcile(this);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::DefaultLogger().Log(LogType::Error,
                                   "A layer must be in the range 0..31; got " + std::to_string(layer) + ".");
        return;
    }
    _layer = layer;
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    // SetLayer leaves the layer as it was when it refuses a value. Stopping here logs a bad layer
    // once instead of once for each descendant.
    if (_layer != layer) return;
    for (int i = 0; i < _transform->ChildCount(); ++i)
        _transform->GetChild(i)->SceneObject()->SetLayerRecursively(layer);
}

// Gives the highest set bit: 256 has a bit width of 9 and gives layer 8. With several bits the
// lower ones are ignored, so 5 (bits 0 and 2) gives 2.
int SceneObject::LayerFromMask(std::uint32_t mask) noexcept {
    return mask == 0 ? -1 : static_cast<int>(std::bit_width(mask)) - 1;
}

// The handle is checked against the scene table, so an object whose scene is no longer there gets
// an invalid scene, not a stale one.
Engine::Scene SceneObject::Scene() const {
    const int handle = EngineCore::SceneHandleOf(this);
    return EngineCore::FindScene(handle) ? Engine::Scene::FromHandle(handle) : Engine::Scene();
}

bool SceneObject::IsPrototype() const noexcept { return EngineCore::IsInert(this); }

// All checks come before the first change, so a refused move leaves the object where it was.
// Children follow without being touched, as their scene is read from the root.
void SceneObject::MoveToScene(Engine::Scene scene) {
    if (_transform->Parent() != nullptr) {
        throw System::ArgumentException("Only a root scene object can be moved to another scene.");
    }
    if (IsPrototype()) throw System::ArgumentException("A prototype belongs to no scene.");
    if (!scene.IsValid() || scene == Engine::Scene::DontDestroyOnLoadScene()) {
        throw System::ArgumentException("The target scene is not valid.");
    }
    if (EngineCore::SceneHandleOf(this) == scene.Handle()) return;
    // Unlinked with its old place still recorded, then linked as a root (null parent) of the new
    // scene; hooks are reconciled only when the object is back in a scene.
    EngineCore::Unlink(_transform);
    EngineCore::Link(_transform, nullptr, scene.Handle());
    EngineCore::Reconcile(this);
}

// The owner is set and the component is in the list before it is registered and reconciled, so a
// hook run from here can already reach its owner and find the component.
void SceneObject::Attach(std::unique_ptr<Component> component) {
    EngineCore::RequireMainThread();
    Component* raw = component.get();
    raw->_owner = this;
    _components.push_back(std::move(component));
    EngineCore::RegisterComponent(raw);
    EngineCore::ReconcileComponent(raw);
}

std::vector<Component*> SceneObject::GetAllComponents() const {
    std::vector<Component*> all;
    all.reserve(_components.size());
    for (const auto& c : _components) all.push_back(c.get());
    return all;
}

// By index, with the count read anew: a visit that adds a component neither invalidates the walk
// nor costs a copy of the list at each object.
void SceneObject::WalkChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    // The lambda gets itself as a parameter because it can't name itself. True means a visit asked
    // to stop and ends the whole walk; an inactive object returns false, which skips its subtree
    // but lets its siblings go on.
    const auto walk = [&](const auto& self, const SceneObject* object) -> bool {
        if (!includeInactive && !object->ActiveInHierarchy()) return false;
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            if (visit(object->_components[i].get())) return true;
        }
        const Engine::Transform* t = object->Transform();
        for (int i = 0; i < t->ChildCount(); ++i) {
            if (self(self, t->GetChild(i)->SceneObject())) return true;
        }
        return false;
    };
    walk(walk, this);
}

void SceneObject::WalkParents(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    for (const Engine::Transform* t = _transform; t != nullptr; t = t->Parent()) {
        const SceneObject* object = t->SceneObject();
        // Goes on instead of stopping: an object switched off by its own flag can still have
        // active ancestors.
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            if (visit(object->_components[i].get())) return;
        }
    }
}

// A slash anywhere in the name selects the path search; without one, all objects are compared by
// name.
SceneObject* SceneObject::Find(const std::string& name) {
    auto slash = name.find('/');
    if (slash != std::string::npos) {
        // A path: from an active root of a loaded scene (a leading '/' only anchors it at a root).
        std::string path = name;
        if (!path.empty() && path.front() == '/') path.erase(0, 1);
        // "/Root/Child/Grandchild" loses its leading slash and splits into the root name "Root"
        // and the rest "Child/Grandchild". "/Root" leaves the rest empty and means the root
        // itself.
        slash = path.find('/');
        const std::string rootName = path.substr(0, slash);
        const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
        std::vector<Engine::Scene> scenes = Engine::Scene::All();
        // Added last, so a match in an ordinary scene wins over one in the scene kept across
        // loads.
        scenes.push_back(Engine::Scene::DontDestroyOnLoadScene());
        for (const Engine::Scene& scene : scenes) {
            if (!scene.IsLoaded()) continue;
            for (SceneObject* root : scene.GetRootSceneObjects()) {
                // Roots may share a name. If the rest of the path isn't found under one, or is
                // inactive there, the search goes on with the next.
                if (root->Name() != rootName || !root->ActiveInHierarchy()) continue;
                Engine::Transform* found = rest.empty() ? root->Transform() : root->Transform()->Find(rest);
                if (found != nullptr && found->SceneObject()->ActiveInHierarchy()) return found->SceneObject();
            }
        }
        return nullptr;
    }
    for (auto& [id, object] : EngineCore::State().objects) {
        // The active test comes last because it may have to climb the ancestors; the name
        // comparison rules out most objects first.
        if (object->Name() == name && EngineCore::IsFindable(object.get()) && object->ActiveInHierarchy()) {
            return object.get();
        }
    }
    return nullptr;
}

// Works like the name search but compares the whole tag exactly and knows no paths.
SceneObject* SceneObject::FindWithTag(const std::string& tag) {
    for (auto& [id, object] : EngineCore::State().objects) {
        if (object->_tag == tag && EngineCore::IsFindable(object.get()) && object->ActiveInHierarchy()) {
            return object.get();
        }
    }
    return nullptr;
}

} // namespace Engine
