/*
 * Gives engine objects their identity, type name, destruction and lookup, while the registries
 * themselves live in the engine core's shared state. Construction draws an instance id, and the
 * lookup later walks the two registries by that id to visit objects in creation order. Destroy
 * requests are either handed to the core at once or parked with a due time; the immediate form
 * finalizes on the spot. Apart from construction and naming, the static calls ignore null or dead
 * objects before they touch engine state.
 */
#include "Engine/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "Engine/EngineCore.h"
#include "Engine/Logger.h"
#include "Engine/Time.h"

namespace Engine {

Object::Object() : _instanceId(EngineCore::NextInstanceId()) {}

Object::Object(std::string name) : _instanceId(EngineCore::NextInstanceId()), _name(std::move(name)) {}

// The destroy request flag is not copied, so a copy of an object waiting to be destroyed starts
// without a request of its own.
Object::Object(const Object& other)
    : System::TrackedObject(other), _instanceId(EngineCore::NextInstanceId()), _name(other._name),
      _hideFlags(other._hideFlags) {}

Object::~Object() = default;

std::string Object::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence free as the deleter. If demangling fails,
    // the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? demangled.get() : mangled;
    // Keeps what follows the last "::": in "Engine::Transform" it is found at 6, so the text from
    // 8 on, "Transform", is returned.
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

std::string Object::ToString() const { return Name() + " (" + TypeName() + ")"; }

void Object::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || !object->IsAlive()) return;
    if (delaySeconds > 0.0F) {
        EngineCore::RequireMainThread();
        EngineState& state = EngineCore::State();
        // Holding a Ref rather than the raw pointer matters because the object may be destroyed by
        // other means before the delay runs out. Zero and negative delays never get here.
        state.delayedDestroys.push_back({static_cast<double>(Time::GameTime()) + static_cast<double>(delaySeconds),
                                         state.delayedOrder++, Ref<Object>(object)});
        return;
    }
    EngineCore::RequestDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive()) return;
    EngineCore::RequireMainThread();
    if (auto* so = dynamic_cast<SceneObject*>(object)) {
        EngineCore::FinalizeObject(so);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        // A transform is also a component, so it must be caught before the component is finalized.
        if (dynamic_cast<Transform*>(c) != nullptr) {
            EngineCore::RequestDestroy(c); // logs the refusal
            return;
        }
        EngineCore::FinalizeComponent(c);
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr || !object->IsAlive()) return;
    SceneObject* so = dynamic_cast<SceneObject*>(object);
    if (so == nullptr) {
        // A component stands for the scene object it sits on, and that object must itself be a
        // root.
        if (auto* c = dynamic_cast<Component*>(object)) so = c->SceneObject();
    }
    if (so == nullptr) return;
    EngineCore::RequireMainThread();
    if (so->Transform()->Parent() != nullptr || so->IsPrototype()) {
        Debug::DefaultLogger().Log(LogType::Warning, "DontDestroyOnLoad only works for root scene objects.");
        return;
    }
    EngineState& state = EngineCore::State();
    // Returning early keeps an object that already lives there from being unlinked and linked
    // again.
    if (EngineCore::SceneHandleOf(so) == state.dontDestroyOnLoad.handle) return;
    EngineCore::Unlink(so->Transform());
    EngineCore::Link(so->Transform(), nullptr, state.dontDestroyOnLoad.handle);
    EngineCore::Reconcile(so);
}

void Object::ForEachFindable(bool includeInactive, bool (*visit)(Object*, void*), void* context) {
    EngineState& state = EngineCore::State();
    // Objects and components merged in instance id order, walked in place: the visitors only
    // collect, so the maps do not change under the walk and nothing is allocated.
    auto o = state.objects.begin();
    auto c = state.components.begin();
    while (o != state.objects.end() || c != state.components.end()) {
        Object* object = nullptr;
        // Takes the smaller id of the two fronts: objects 1 and 4 with components 2 and 3 come out
        // as 1, 2, 3, 4. Once one map runs out, the other is drained.
        if (c == state.components.end() || (o != state.objects.end() && o->first < c->first)) {
            object = o->second.get();
            ++o;
        } else {
            object = c->second;
            ++c;
        }
        SceneObject* owner = dynamic_cast<SceneObject*>(object);
        // The static cast relies on the walk yielding only scene objects and components.
        if (owner == nullptr) owner = static_cast<Component*>(object)->SceneObject();
        if (!EngineCore::IsFindable(owner)) continue;
        if (!includeInactive && !owner->ActiveInHierarchy()) continue;
        if (visit(object, context)) return;
    }
}

} // namespace Engine
