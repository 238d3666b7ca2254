#pragma once
// The root of every engine object: scene objects and their components.
//
// Ownership: the engine owns every scene object (one registry) and each scene object owns its
// components. Code outside the engine holds Ref<T> handles, or raw pointers only within a frame.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Ref.h"
#include "System/TrackedObject.h"

namespace Engine {

// Recorded only: nothing is saved or shown here.
enum class HideFlags : int {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};
constexpr HideFlags operator|(HideFlags a, HideFlags b) noexcept {
    return static_cast<HideFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) noexcept {
    return static_cast<HideFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr HideFlags operator~(HideFlags a) noexcept { return static_cast<HideFlags>(~static_cast<int>(a)); }
constexpr bool HasFlag(HideFlags value, HideFlags flag) noexcept { return (value & flag) == flag; }

class SceneObject;
class Component;

class Object : public System::TrackedObject {
public:
    ~Object() override;
    Object& operator=(const Object&) = delete;

    // Unique in the process and never reused, also across test resets. Increases with creation,
    // so it orders objects by creation.
    std::int32_t InstanceId() const noexcept { return _instanceId; }

    virtual const std::string& Name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    Engine::HideFlags HideFlags() const noexcept { return _hideFlags; }
    void SetHideFlags(Engine::HideFlags flags) noexcept { _hideFlags = flags; }

    // "{name} ({type})", e.g. "Host (Transform)".
    virtual std::string ToString() const;
    // The short type name used in ToString and log lines.
    virtual std::string TypeName() const;

    // True from Destroy until the object is gone at the end of the frame.
    bool IsDestroyRequested() const noexcept { return _destroyRequested; }

    // Deferred destroy: the object (a scene object with its children, or one component) stays
    // alive and reachable until the last phase of the frame, which runs OnDisable and OnDestroy,
    // detaches it and releases it. With a delay, that happens in the first frame whose game time
    // has reached now + delay. Null, an object already destroyed and a second call do nothing. A
    // transform cannot be destroyed on its own (logged).
    static void Destroy(Object* object, float delaySeconds = 0.0F);
    template <class T>
    static void Destroy(const Ref<T>& object, float delaySeconds = 0.0F) {
        if (T* p = object.Get()) Destroy(AsObject(p), delaySeconds);
    }
    // Destroys now, running the same hooks; the memory is still released only at the end of the
    // frame, so pointers held within the frame stay readable (and test dead). For scene unloads.
    static void DestroyImmediate(Object* object);

    // Moves a root scene object (or a component's root object) to the scene kept across scene
    // loads. Logged and ignored for an object that is not a root.
    static void DontDestroyOnLoad(Object* object);

    // Objects of a type (a scene object, a component type or an interface) in the loaded scenes,
    // in creation order. Prototypes are never found. Objects waiting to be destroyed are found.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);

protected:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: its own id and life; name and hide flags are copied.
    Object(const Object& other);

private:
    friend class EngineCore;
    template <class T>
    static Object* AsObject(T* p) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return p;
        } else {
            return dynamic_cast<Object*>(p);
        }
    }
    // Walks every findable object in creation order (scene objects and components interleaved).
    static void ForEachFindable(bool includeInactive, bool (*visit)(Object*, void*), void* context);

    std::int32_t _instanceId;
    std::string _name;
    Engine::HideFlags _hideFlags = Engine::HideFlags::None;
    bool _destroyRequested = false;
};

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    ForEachFindable(
        includeInactive,
        [](Object* o, void* context) {
            if (T* t = dynamic_cast<T*>(o)) static_cast<std::vector<T*>*>(context)->push_back(t);
            return false;
        },
        &found);
    return found;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    ForEachFindable(
        includeInactive,
        [](Object* o, void* context) {
            if (T* t = dynamic_cast<T*>(o)) {
                *static_cast<T**>(context) = t;
                return true;
            }
            return false;
        },
        &found);
    return found;
}

} // namespace Engine
