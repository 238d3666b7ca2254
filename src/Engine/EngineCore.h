#pragma once
// Internal to the engine: the object registry, the scene table and the lifecycle rules the
// public types share. Game code never includes this.
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Engine {

struct SceneData {
    int handle = 0;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool loaded = false;
    std::vector<Transform*> roots;
};

struct DelayedDestroy {
    double dueTime;
    std::uint64_t order;
    Ref<Object> target;
};

// The components that receive frame hooks, in instance-id (creation) order. A removal leaves a
// hole that a later snapshot or walk closes, so destroying many components costs no shifting per
// removal.
class FrameComponentList {
public:
    void Add(Component* component);
    void Remove(std::int32_t id);
    // Copies the live entries into out (cleared first), closing the holes on the way.
    void Snapshot(std::vector<Component*>& out);
    // Calls visit for each entry present when the walk began and not removed since, in order,
    // without copying them: additions during the walk wait until the outermost walk ends. An
    // exception out of visit goes to failed, and the walk goes on with the next entry.
    template <class F, class G>
    void ForEach(F&& visit, G&& failed);

private:
    class WalkScope;
    void Insert(Component* component);
    void EndWalk();

    // Side by side, so that a snapshot is one copy: ids ascending, and the component of each id or
    // nullptr once removed.
    std::vector<std::int32_t> _ids;
    std::vector<Component*> _components;
    std::vector<Component*> _pending; // added during a walk
    std::size_t _holes = 0;
    int _walking = 0;
};

class FrameComponentList::WalkScope {
public:
    explicit WalkScope(FrameComponentList& list) : _list(list) { ++_list._walking; }
    ~WalkScope() { _list.EndWalk(); }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

private:
    FrameComponentList& _list;
};

template <class F, class G>
void FrameComponentList::ForEach(F&& visit, G&& failed) {
    WalkScope scope(*this);
    // Nothing inserts, compacts or reallocates while a walk is on (additions wait in _pending, a
    // removal only clears its slot), so the array and its indices stay put. One try block for the
    // whole walk keeps the loop free of a call frame per entry.
    Component* const* const entries = _components.data();
    const std::size_t count = _components.size();
    std::size_t i = 0;
    while (i < count) {
        try {
            for (; i < count; ++i) {
                if (Component* c = entries[i]) visit(c);
            }
        } catch (...) {
            ++i;
            failed(std::current_exception());
        }
    }
}

// The components whose class overrides one per-frame hook (Update or LateUpdate), in instance-id
// (creation) order, each entry holding beside its component whether it runs now (started, enabled
// in effect, not destroyed), so the walk reads one contiguous array and touches only the
// components it calls. Components without an override of the hook never enter. Additions during a
// walk wait until the outermost walk ends; a removal or a change of readiness counts at once.
class FrameHookList {
public:
    struct Entry {
        Component* component;
        bool ready;
    };

    void Add(Component* component, bool ready);
    void Remove(std::int32_t id);
    void SetReady(std::int32_t id, bool ready);
    // Calls visit(component) for each entry present when the walk began and ready when reached, in
    // order; an exception out of visit goes to failed, and the walk goes on with the next entry.
    template <class F, class G>
    void ForEach(F&& visit, G&& failed);

private:
    void Insert(const Entry& entry);
    void EndWalk();
    Entry* Find(std::int32_t id);

    std::vector<std::int32_t> _ids;
    std::vector<Entry> _entries; // component nullptr once removed
    std::vector<Entry> _pending; // added during a walk
    std::size_t _holes = 0;
    int _walking = 0;
};

template <class F, class G>
void FrameHookList::ForEach(F&& visit, G&& failed) {
    if (_walking == 0 && _holes != 0 && _holes * 4 >= _entries.size()) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i].component == nullptr) continue;
            _ids[kept] = _ids[i];
            _entries[kept] = _entries[i];
            ++kept;
        }
        _ids.resize(kept);
        _entries.resize(kept);
        _holes = 0;
    }
    ++_walking;
    struct End {
        FrameHookList& list;
        ~End() { list.EndWalk(); }
    } end{*this};
    // Nothing inserts, compacts or reallocates while a walk is on, so the array stays put; a
    // removed entry is not ready.
    const Entry* const entries = _entries.data();
    const std::size_t count = _entries.size();
    std::size_t i = 0;
    while (i < count) {
        try {
            for (; i < count; ++i) {
                if (entries[i].ready) visit(entries[i].component);
            }
        } catch (...) {
            ++i;
            failed(std::current_exception());
        }
    }
}

struct EngineState {
    // Every scene object (prototypes included), keyed by instance id: creation order.
    std::map<std::int32_t, std::unique_ptr<SceneObject>> objects;
    // Every attached component, keyed by instance id; owned by their objects.
    std::map<std::int32_t, Component*> components;
    // Components that receive frame hooks (all but transforms).
    FrameComponentList frameComponents;
    // Of those, the ones whose class overrides Update, and LateUpdate: the frame's walks.
    FrameHookList updateComponents;
    FrameHookList lateUpdateComponents;
    // Reused by the frame's walks over frameComponents so a frame allocates nothing; a nested walk
    // takes a list of its own.
    std::vector<Component*> frameScratch;
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<Object>> pendingDestroy;
    std::vector<DelayedDestroy> delayedDestroys;
    std::uint64_t delayedOrder = 0;
    // Released objects wait here until the end of the frame, so a pointer held within the frame
    // never reads freed memory.
    std::vector<std::unique_ptr<SceneObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;

    std::vector<SceneData> scenes; // load order
    SceneData dontDestroyOnLoad;
    int activeScene = 0;
    int nextSceneHandle = 1;
    std::vector<int> buildScopes;
};

class EngineCore {
public:
    static EngineState& State();
    static void Reset();

    static std::int32_t NextInstanceId();
    // Engine objects belong to the main thread (once a frame driver has bound one): elsewhere
    // InvalidOperationException.
    static void RequireMainThread();
    static int NewSceneHandleForTable();

    static SceneData* FindScene(int handle);
    static int CreationScene();
    // The scene's root list, or nullptr for an invalid handle (a prototype root).
    static std::vector<Transform*>* RootList(int handle);

    // Registers a new object (with its transform) and places it as a root of the scene handle
    // (0 = a prototype root) or as the last child of parent.
    static SceneObject* NewObject(std::string name, int sceneHandle, Transform* parent, bool prototype);
    // The same with another kind of transform (a UI rect), made after the object so that ids
    // still follow creation order.
    static SceneObject* NewObject(std::string name, int sceneHandle, Transform* parent, bool prototype,
                                  Transform* (*makeTransform)());
    static SceneObject* NewCopy(const SceneObject& original);
    static void RegisterComponent(Component* component);
    // After a change of a component's started, enabled-in-effect or destroyed flag: the frame's
    // walks see it.
    static void FrameStateChanged(Component* component);
    // Attaches a component to an object under construction; no hook runs.
    static void AttachCopy(SceneObject* object, std::unique_ptr<Component> component);

    // Live: not gone, not a prototype, in a loaded scene and active in the hierarchy. Hooks run only
    // on live objects.
    static bool IsLive(const SceneObject* object);
    static bool IsInert(const SceneObject* object);
    static bool IsFindable(const SceneObject* object);
    static int SceneHandleOf(const SceneObject* object);

    // Brings the hooks of the subtree at root in line with its live state: Awake and OnEnable
    // where it is live, OnDisable where it is not. Parent before children, components in order.
    static void Reconcile(SceneObject* root);
    static void ReconcileComponent(Component* component);

    // Runs a hook, logging an exception through the engine's logger.
    template <class F>
    static void Guard(F&& hook);
    // Guard, plus the check that an override did not skip a base hook that must run.
    template <class F>
    static void CallHook(Component* c, Component::Hook hook, F&& call);

    static void RequestDestroy(Object* object);
    static void FinalizeObject(SceneObject* object);
    static void FinalizeComponent(Component* component);
    static void RunDeferredDestroys();
    static void ReleaseDead();

    // Frame phases the engine itself runs.
    static void RunStarts();
    static void RunUpdates(bool late);
    template <Component::Hook H>
    static void RunUpdateHook();
    static void DeliverFocus(bool hasFocus);
    static void DeliverPause(bool paused);
    static void DeliverQuit();

    // Moves a subtree root into a new place (a parent's children at index, or a scene's roots).
    static void Unlink(Transform* transform);
    static void Link(Transform* transform, Transform* parent, int sceneHandle);

    static void SetPrototypeFlag(SceneObject* object, bool prototype) { object->_prototype = prototype; }

    static void CallAwake(Component* c) { c->Awake(); }
    static void CallOnEnable(Component* c) { c->OnEnable(); }
    static void CallOnDisable(Component* c) { c->OnDisable(); }
    static void CallOnDestroy(Component* c) { c->OnDestroy(); }

private:
    static void ForgetFrameComponent(std::int32_t id);
    static void Collect(SceneObject* root, std::vector<SceneObject*>& out);
    static void MarkObjectDead(Object* object) { object->MarkDead(); }
};

} // namespace Engine

#include <exception>

#include "Engine/Logger.h"

namespace Engine {

template <class F>
void EngineCore::Guard(F&& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        Debug::DefaultLogger().LogException(e);
    } catch (...) {
        Debug::DefaultLogger().Log(LogType::Exception, "Unknown exception in a component hook");
    }
}

template <class F>
void EngineCore::CallHook(Component* c, Component::Hook hook, F&& call) {
    const auto bit = static_cast<std::uint16_t>(hook);
    if ((c->_requiredBaseHooks & bit) == 0) {
        Guard(std::forward<F>(call));
        return;
    }
    c->_ranBaseHooks = static_cast<std::uint16_t>(c->_ranBaseHooks & ~bit);
    Guard(std::forward<F>(call));
#ifndef NDEBUG
    if (c->IsAlive() && (c->_ranBaseHooks & bit) == 0) {
        Debug::DefaultLogger().Log(LogType::Error, c->TypeName() + " overrides " + Component::HookName(hook) +
                                                       " without calling its base class's " +
                                                       Component::HookName(hook) + ".");
    }
#endif
}

} // namespace Engine
