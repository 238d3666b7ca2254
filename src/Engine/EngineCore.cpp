/*
 * Owns the engine's scenes, objects and components and drives their life cycle. One EngineState
 * holds the tables, and the static methods work on it through State(). New objects are entered in
 * the tables and linked into a scene or under a parent; Reconcile then compares what is live with
 * what each component was last told and calls the hooks for the difference. Destruction runs hooks
 * first, then unlinks, and parks the memory until ReleaseDead. The frame lists keep components in
 * id order and tolerate changes while being walked.
 */
#include "Engine/EngineCore.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <utility>

#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/HierarchyVersion.h"
#include "Engine/ListPool.h"
#include "Engine/Logger.h"
#include "Engine/Preferences.h"
#include "Engine/Random.h"
#include "Engine/Time.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "System/Exception.h"
#include "System/MainThread.h"

namespace Engine {

namespace {

// Both counters start at 0 and hand out the incremented value, so 0 stays free to mean "none". A
// reset does not put them back, so an id or handle from before a reset does not match anything
// made after it.
std::atomic<std::int32_t> g_lastInstanceId{0};
std::atomic<int> g_lastSceneHandle{0};

int NewSceneHandle() { return ++g_lastSceneHandle; }

// Builds the smallest usable state: the scene for objects kept across loads and an empty active
// scene. If no handle has been given out yet they get 1 and 2.
std::unique_ptr<EngineState> MakeFreshState() {
    auto state = std::make_unique<EngineState>();
    state->dontDestroyOnLoad.handle = NewSceneHandle();
    state->dontDestroyOnLoad.name = Scene::DontDestroyOnLoadName;
    state->dontDestroyOnLoad.loaded = true;
    SceneData untitled;
    untitled.handle = NewSceneHandle();
    untitled.name = "Untitled";
    untitled.loaded = true;
    state->activeScene = untitled.handle;
    state->scenes.push_back(std::move(untitled));
    return state;
}

// Reset replaces what this pointer holds, so a reference taken from State() must not be kept
// across a reset.
std::unique_ptr<EngineState>& Holder() {
    static std::unique_ptr<EngineState> state = MakeFreshState();
    return state;
}

struct ResetHook {
    std::string key;
    std::function<void()> hook;
};
// A static inside the function is built on first use, so a hook can be registered before anything
// else here has run.
std::vector<ResetHook>& ResetHooks() {
    static std::vector<ResetHook> hooks;
    return hooks;
}

template <class Map>
void EraseKey(Map& map, std::int32_t key) {
    map.erase(key);
}

} // namespace

EngineState& EngineCore::State() { return *Holder(); }

// The check applies only while a frame driver exists; without one, calls from other threads pass.
void EngineCore::RequireMainThread() {
    if (FrameDriver::Current() != nullptr && !System::MainThread::IsCurrent()) {
        throw System::InvalidOperationException("Engine objects can only be used from the main thread.");
    }
}

int EngineCore::NewSceneHandleForTable() { return NewSceneHandle(); }

std::int32_t EngineCore::NextInstanceId() {
    std::int32_t last = g_lastInstanceId.load();
    // When another thread takes the id first, the exchange reloads last and the limit is tested
    // again. With last at 41 the caller gets 42. At the maximum it throws and leaves the counter
    // alone, so ids do not wrap to negative numbers, which would break the id order the frame
    // lists rely on.
    do {
        if (last == std::numeric_limits<std::int32_t>::max()) {
            throw System::InvalidOperationException("Instance ids are exhausted.");
        }
    } while (!g_lastInstanceId.compare_exchange_weak(last, last + 1));
    return last + 1;
}

// Drops the whole state without calling component hooks; ResetEngine empties the scenes first when
// those hooks should run. The new state is in place before the old one is freed, so State() has
// something to return meanwhile.
void EngineCore::Reset() {
    auto& holder = Holder();
    std::unique_ptr<EngineState> old = std::move(holder);
    holder = MakeFreshState();
    if (!old) return;
    // Mark every object dead before any memory goes, so no handle reads a half-freed tree.
    for (auto& [id, object] : old->objects) {
        for (auto& component : object->_components) {
            component->_destroyed = true;
            MarkObjectDead(component.get());
        }
        MarkObjectDead(object.get());
    }
    old.reset();
}

SceneData* EngineCore::FindScene(int handle) {
    // Link stores 0 as the scene handle of an object that has a parent, so 0 must not match a
    // scene.
    if (handle == 0) return nullptr;
    EngineState& state = State();
    if (state.dontDestroyOnLoad.handle == handle) return &state.dontDestroyOnLoad;
    for (auto& scene : state.scenes) {
        if (scene.handle == handle) return &scene;
    }
    return nullptr;
}

// Tries the build scopes from the innermost outwards, then the active scene, then the first scene,
// and makes a new one if none is left. With scopes 3 and 5 where 5 is gone, the answer is 3. It
// asks only whether a scene exists, not whether it has finished loading.
int EngineCore::CreationScene() {
    EngineState& state = State();
    for (auto it = state.buildScopes.rbegin(); it != state.buildScopes.rend(); ++it) {
        if (FindScene(*it) != nullptr) return *it;
    }
    if (FindScene(state.activeScene) != nullptr) return state.activeScene;
    // No active scene (every scene unloaded): the object still needs a home.
    if (!state.scenes.empty()) return state.scenes.front().handle;
    SceneData untitled;
    untitled.handle = NewSceneHandle();
    untitled.name = "Untitled";
    untitled.loaded = true;
    state.activeScene = untitled.handle;
    state.scenes.push_back(std::move(untitled));
    return state.activeScene;
}

// The list lies inside an element of the scenes vector, so the pointer must not be held while
// scenes are added or removed.
std::vector<Transform*>* EngineCore::RootList(int handle) {
    SceneData* scene = FindScene(handle);
    return scene ? &scene->roots : nullptr;
}

SceneObject* EngineCore::NewObject(std::string name, int sceneHandle, Transform* parent, bool prototype) {
    return NewObject(std::move(name), sceneHandle, parent, prototype, [] { return new Transform(); });
}

// Makes an object with its transform as the first component. A parent overrides sceneHandle, since
// only a root records its scene.
SceneObject* EngineCore::NewObject(std::string name, int sceneHandle, Transform* parent, bool prototype,
                                   Transform* (*makeTransform)()) {
    RequireMainThread();
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject* raw = object.get();
    std::unique_ptr<Transform> transform(makeTransform());
    transform->_owner = raw;
    // A transform takes no part in frame hooks, so RegisterComponent puts it in the lookup table
    // only and Reconcile passes over it.
    transform->_frameHooks = false;
    raw->_transform = transform.get();
    raw->_components.push_back(std::move(transform));
    // IsLive and IsInert read this flag from the root, so a child stays unmarked and follows
    // whatever tree it is in.
    raw->_prototype = prototype && parent == nullptr;
    // The table owns the object from here on; raw stays valid because only the owning pointer
    // moves.
    State().objects.emplace(raw->InstanceId(), std::move(object));
    RegisterComponent(raw->_transform);
    Link(raw->_transform, parent, parent ? 0 : sceneHandle);
    // Set directly because the transform alone has no hooks to call. Reconcile later compares
    // against this value to count deactivations.
    raw->_hooksLive = IsLive(raw);
    return raw;
}

// Copies the object and its transform only. The other components come through AttachCopy, and the
// caller still has to link the transform, as neither a scene nor a parent is set here.
SceneObject* EngineCore::NewCopy(const SceneObject& original) {
    std::unique_ptr<SceneObject> object(new SceneObject(original));
    SceneObject* raw = object.get();
    auto transform = original._transform->Clone();
    auto* t = static_cast<Transform*>(transform.get());
    t->_owner = raw;
    t->_frameHooks = false;
    raw->_transform = t;
    raw->_components.push_back(std::move(transform));
    State().objects.emplace(raw->InstanceId(), std::move(object));
    RegisterComponent(t);
    return raw;
}

void EngineCore::RegisterComponent(Component* component) {
    Detail::BumpHierarchyVersion();
    EngineState& state = State();
    state.components.emplace(component->InstanceId(), component);
    // Components without frame hooks stay out of the frame lists altogether.
    if (!component->_frameHooks) return;
    state.frameComponents.Add(component);
    // The update lists take only components that override the hook, so the others cost nothing per
    // frame.
    const std::uint16_t overridden = component->OverriddenFrameHooks();
    // Same rule as in FrameStateChanged; the two must agree, or an entry would start with a state
    // that a later change does not correct.
    const bool ready = component->_started && component->_enabledInEffect && !component->_destroyed;
    if ((overridden & static_cast<std::uint16_t>(Component::Hook::Update)) != 0)
        state.updateComponents.Add(component, ready);
    if ((overridden & static_cast<std::uint16_t>(Component::Hook::LateUpdate)) != 0)
        state.lateUpdateComponents.Add(component, ready);
}

// Has to be called after a change to _started, _enabledInEffect or _destroyed, since the update
// lists keep their own copy of the result. A component that is not in a list is ignored there.
void EngineCore::FrameStateChanged(Component* component) {
    if (!component->_frameHooks) return;
    const bool ready = component->_started && component->_enabledInEffect && !component->_destroyed;
    EngineState& state = State();
    state.updateComponents.SetReady(component->InstanceId(), ready);
    state.lateUpdateComponents.SetReady(component->InstanceId(), ready);
}

void EngineCore::ForgetFrameComponent(std::int32_t id) {
    EngineState& state = State();
    state.frameComponents.Remove(id);
    state.updateComponents.Remove(id);
    state.lateUpdateComponents.Remove(id);
}

void EngineCore::AttachCopy(SceneObject* object, std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_owner = object;
    object->_components.push_back(std::move(component));
    RegisterComponent(raw);
}

// The handle is read from the root because a child's own handle is 0.
int EngineCore::SceneHandleOf(const SceneObject* object) {
    return object->_transform->Root()->SceneObject()->_sceneHandle;
}

bool EngineCore::IsInert(const SceneObject* object) { return object->_transform->Root()->SceneObject()->_prototype; }

// Live means hooks may run: alive, not part of a prototype, in a loaded scene and active up the
// tree. IsFindable applies the same tests except the last, so it accepts inactive objects, and it
// does not accept null.
bool EngineCore::IsLive(const SceneObject* object) {
    if (object == nullptr || !object->IsAlive()) return false;
    const SceneObject* root = object->_transform->Root()->SceneObject();
    if (root->_prototype) return false;
    const SceneData* scene = FindScene(root->_sceneHandle);
    if (scene == nullptr || !scene->loaded) return false;
    return object->ActiveInHierarchy();
}

bool EngineCore::IsFindable(const SceneObject* object) {
    if (!object->IsAlive()) return false;
    const SceneObject* root = object->_transform->Root()->SceneObject();
    if (root->_prototype) return false;
    const SceneData* scene = FindScene(root->_sceneHandle);
    return scene != nullptr && scene->loaded;
}

// Appends parents before their children, which is the order hooks reach the tree in. The pointers
// are a snapshot and do not follow later changes.
void EngineCore::Collect(SceneObject* root, std::vector<SceneObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->_transform->_children) Collect(child->SceneObject(), out);
}

// Runs for every reparenting and activation, many times a frame, so its lists come from the pool;
// a hook that reparents comes back in and takes lists of its own.
void EngineCore::Reconcile(SceneObject* root) {
    ListPool<SceneObject*>::Scoped tree;
    Collect(root, *tree);
    ListPool<Component*>::Scoped components;
    for (SceneObject* object : *tree) {
        if (!object->IsAlive()) continue;
        // Asked again for each object, as a hook on an earlier one may have switched off or moved
        // this one.
        const bool live = IsLive(object);
        // Counts only the step from live to not live, so reconciling an object that is already
        // inactive adds nothing.
        if (object->_hooksLive && !live) ++object->_deactivations;
        object->_hooksLive = live;
        components->clear();
        // Copied first because a hook may add a component, and growing _components would break a
        // loop over it.
        for (auto& c : object->_components) components->push_back(c.get());
        for (Component* c : *components) ReconcileComponent(c);
    }
}

// Brings one component in line with its owner: Awake once, then OnEnable or OnDisable when the
// wanted state differs from the one in effect. Nothing happens when they agree, so repeated calls
// do no harm.
void EngineCore::ReconcileComponent(Component* c) {
    if (!c->IsAlive() || c->_destroyed || !c->_frameHooks) return;
    SceneObject* owner = c->_owner;
    bool live = IsLive(owner);
    if (live && !c->_awoken) {
        // Set before the call, so a hook that leads back here does not run Awake a second time.
        c->_awoken = true;
        CallHook(c, Component::Hook::Awake, [c] { c->Awake(); });
        // Awake may have deactivated its own object or destroyed it.
        if (!c->IsAlive()) return;
        live = IsLive(owner);
    }
    // If Awake disabled the component, wanted is false and _enabledInEffect is still false, so
    // neither OnEnable nor OnDisable is called.
    const bool wanted = live && c->_enabled && !c->_destroyed;
    if (wanted && !c->_enabledInEffect) {
        // The flag and the frame lists change before the hook, so a nested reconcile sees the new
        // state and does not repeat the call.
        c->_enabledInEffect = true;
        FrameStateChanged(c);
        // Switching off and on again before the first Start queues the component twice; RunStarts
        // removes the duplicate.
        if (!c->_started) State().pendingStart.emplace_back(c);
        CallHook(c, Component::Hook::OnEnable, [c] { c->OnEnable(); });
    } else if (!wanted && c->_enabledInEffect) {
        c->_enabledInEffect = false;
        FrameStateChanged(c);
        CallHook(c, Component::Hook::OnDisable, [c] { c->OnDisable(); });
    }
}

// Only queues the object; RunDeferredDestroys does the work. The request flag keeps a second call
// from queuing it again.
void EngineCore::RequestDestroy(Object* object) {
    if (object == nullptr || !object->IsAlive() || object->_destroyRequested) return;
    RequireMainThread();
    // Refused before the flag is set, so the transform can still go later together with its scene
    // object.
    if (auto* transform = dynamic_cast<Transform*>(object)) {
        Debug::DefaultLogger().Log(
            LogType::Error,
            "Destroying a transform is not allowed; destroy its scene object \"" + transform->Name() + "\" instead.");
        return;
    }
    object->_destroyRequested = true;
    State().pendingDestroy.emplace_back(object);
}

// Destroys a whole tree in passes: flag everything, run OnDisable throughout, run OnDestroy
// throughout, then unlink and release. No OnDestroy in the tree runs until the OnDisable pass is
// over.
void EngineCore::FinalizeObject(SceneObject* object) {
    if (!object->IsAlive()) return;
    ListPool<SceneObject*>::Scoped pooledTree;
    std::vector<SceneObject*>& tree = *pooledTree;
    ListPool<Component*>::Scoped pooledComponents;
    std::vector<Component*>& components = *pooledComponents;
    Collect(object, tree);
    // Flagging comes first so that Reconcile leaves these components alone and the update lists
    // stop running them, even while the hooks below change the tree.
    for (SceneObject* o : tree) {
        o->_destroyRequested = true;
        for (auto& c : o->_components) {
            c->_destroyRequested = true;
            c->_destroyed = true;
            FrameStateChanged(c.get());
        }
    }
    for (SceneObject* o : tree) {
        if (o->_hooksLive) ++o->_deactivations;
        o->_hooksLive = false;
        components.clear();
        for (auto& c : o->_components) components.push_back(c.get());
        for (Component* c : components) {
            if (c->_enabledInEffect) {
                c->_enabledInEffect = false;
                FrameStateChanged(c);
                CallHook(c, Component::Hook::OnDisable, [c] { c->OnDisable(); });
            }
        }
    }
    for (SceneObject* o : tree) {
        components.clear();
        for (auto& c : o->_components) components.push_back(c.get());
        for (Component* c : components) {
            // A component that was never awake, such as one on an object that stayed inactive,
            // gets no OnDestroy.
            if (c->_awoken && c->_frameHooks) CallHook(c, Component::Hook::OnDestroy, [c] { c->OnDestroy(); });
        }
    }
    // Hooks may have moved things; release what is in the tree now.
    tree.clear();
    Collect(object, tree);
    // Only the top is taken out of its parent or scene; the links below it stay as they are.
    Unlink(object->_transform);
    EngineState& state = State();
    for (SceneObject* o : tree) {
        for (auto& c : o->_components) {
            EraseKey(state.components, c->InstanceId());
            ForgetFrameComponent(c->InstanceId());
            // A component added by a hook above was not flagged yet; every dead one is.
            c->_destroyed = true;
            MarkObjectDead(c.get());
        }
        MarkObjectDead(o);
        auto it = state.objects.find(o->InstanceId());
        if (it != state.objects.end()) {
            // Kept until ReleaseDead, because a hook may have destroyed its own object and callers
            // such as ReconcileComponent still ask the raw pointer whether it is alive.
            state.deadObjects.push_back(std::move(it->second));
            state.objects.erase(it);
        }
    }
}

void EngineCore::FinalizeComponent(Component* c) {
    if (!c->IsAlive() || c->_destroyed) return;
    if (dynamic_cast<Transform*>(c) != nullptr) return;
    // The flags go up before the hooks, so a hook that destroys this component again returns at
    // the top.
    c->_destroyRequested = true;
    c->_destroyed = true;
    FrameStateChanged(c);
    if (c->_enabledInEffect) {
        c->_enabledInEffect = false;
        CallHook(c, Component::Hook::OnDisable, [c] { c->OnDisable(); });
    }
    if (c->_awoken && c->_frameHooks) CallHook(c, Component::Hook::OnDestroy, [c] { c->OnDestroy(); });
    if (!c->IsAlive()) return; // its object went with it inside a hook
    EngineState& state = State();
    EraseKey(state.components, c->InstanceId());
    ForgetFrameComponent(c->InstanceId());
    MarkObjectDead(c);
    auto& list = c->_owner->_components;
    // Looked up only now, since the hooks may have added or removed components and shifted its
    // place.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        state.deadComponents.push_back(std::move(*it));
        list.erase(it);
    }
}

// Moves the delayed requests that are due into the queue, then empties the queue. Equal due times
// keep the order they were requested in.
void EngineCore::RunDeferredDestroys() {
    EngineState& state = State();
    if (!state.delayedDestroys.empty()) {
        std::stable_sort(state.delayedDestroys.begin(), state.delayedDestroys.end(),
                         [](const DelayedDestroy& a, const DelayedDestroy& b) {
                             return a.dueTime < b.dueTime || (a.dueTime == b.dueTime && a.order < b.order);
                         });
        const double now = Time::GameTime();
        std::vector<DelayedDestroy> due;
        // The list is sorted, so everything before the first later entry is due. With due times
        // 1.0, 2.5 and 4.0 and now at 2.5, the first two go.
        auto split = std::find_if(state.delayedDestroys.begin(), state.delayedDestroys.end(),
                                  [now](const DelayedDestroy& d) { return d.dueTime > now; });
        due.assign(std::make_move_iterator(state.delayedDestroys.begin()), std::make_move_iterator(split));
        state.delayedDestroys.erase(state.delayedDestroys.begin(), split);
        for (auto& d : due) RequestDestroy(d.target.Get());
    }
    // Hooks run here may destroy more; those go in the same pass.
    for (std::size_t i = 0; i < State().pendingDestroy.size(); ++i) {
        // Copied out, and the size read again each round, because a hook may append to the queue
        // and move its storage.
        Ref<Object> target = State().pendingDestroy[i];
        Object* object = target.Get();
        // An earlier entry may have taken this one along, for instance a parent and its child both
        // queued.
        if (object == nullptr) continue;
        if (auto* so = dynamic_cast<SceneObject*>(object)) {
            FinalizeObject(so);
        } else if (auto* c = dynamic_cast<Component*>(object)) {
            FinalizeComponent(c);
        }
    }
    State().pendingDestroy.clear();
}

// The dead are freed when the two locals go out of scope, after the state's lists are already
// empty. Must not run while a hook or a snapshot walk is under way, since those still hold raw
// pointers to dead components.
void EngineCore::ReleaseDead() {
    EngineState& state = State();
    // Destructors may not touch the engine, but move out first all the same.
    auto objects = std::move(state.deadObjects);
    auto components = std::move(state.deadComponents);
    state.deadObjects.clear();
    state.deadComponents.clear();
}

void EngineCore::RunStarts() {
    EngineState& state = State();
    // Taken out whole, so a component enabled by a Start hook waits for the next call.
    std::vector<Ref<Component>> pending = std::move(state.pendingStart);
    state.pendingStart.clear();
    std::vector<Component*> order;
    for (auto& ref : pending) {
        if (Component* c = ref.Get()) order.push_back(c);
    }
    // Ids rise with creation, so Start runs in creation order whatever the order of enabling.
    // Sorting also puts duplicates side by side for unique.
    std::sort(order.begin(), order.end(),
              [](const Component* a, const Component* b) { return a->InstanceId() < b->InstanceId(); });
    order.erase(std::unique(order.begin(), order.end()), order.end());
    for (Component* c : order) {
        // An earlier Start may have disabled or destroyed this one. If only disabled, it is still
        // not started and is queued again when next enabled.
        if (!c->IsAlive() || c->_started || !c->_enabledInEffect || c->_destroyed) continue;
        c->_started = true;
        FrameStateChanged(c);
        CallHook(c, Component::Hook::Start, [c] { c->Start(); });
    }
}

// During a walk the entry waits in _pending, because inserting would shift the entries being
// walked; EndWalk merges it.
void FrameHookList::Add(Component* component, bool ready) {
    const Entry entry{component, ready};
    if (_walking > 0) {
        _pending.push_back(entry);
        return;
    }
    Insert(entry);
}

// Keeps _ids sorted and parallel to _entries. With ids 3, 7 and 9, id 12 takes the short path to
// the end, 5 goes in at index 1, and 7 replaces what is there.
void FrameHookList::Insert(const Entry& entry) {
    const std::int32_t id = entry.component->InstanceId();
    if (_ids.empty() || _ids.back() < id) {
        _ids.push_back(id);
        _entries.push_back(entry);
        return;
    }
    const auto it = std::lower_bound(_ids.begin(), _ids.end(), id);
    const auto index = it - _ids.begin();
    if (it != _ids.end() && *it == id) {
        // The slot was a hole left by Remove and is filled again, so it no longer counts as one.
        if (_entries[static_cast<std::size_t>(index)].component == nullptr) --_holes;
        _entries[static_cast<std::size_t>(index)] = entry;
        return;
    }
    _ids.insert(it, id);
    _entries.insert(_entries.begin() + index, entry);
}

// Searches the sorted part first, then the waiting entries one by one. A hole counts as not found.
FrameHookList::Entry* FrameHookList::Find(std::int32_t id) {
    const auto it = std::lower_bound(_ids.begin(), _ids.end(), id);
    if (it != _ids.end() && *it == id) {
        Entry& slot = _entries[static_cast<std::size_t>(it - _ids.begin())];
        return slot.component != nullptr ? &slot : nullptr;
    }
    for (Entry& e : _pending) {
        if (e.component->InstanceId() == id) return &e;
    }
    return nullptr;
}

void FrameHookList::Remove(std::int32_t id) {
    const auto it = std::lower_bound(_ids.begin(), _ids.end(), id);
    if (it == _ids.end() || *it != id) {
        std::erase_if(_pending, [id](const Entry& e) { return e.component->InstanceId() == id; });
        return;
    }
    Entry& slot = _entries[static_cast<std::size_t>(it - _ids.begin())];
    if (slot.component == nullptr) return;
    // The slot is emptied but keeps its id, so indices stay put during a walk and the binary
    // search still works. Removing the same id twice counts one hole.
    slot = Entry{nullptr, false};
    ++_holes;
}

void FrameHookList::SetReady(std::int32_t id, bool ready) {
    if (Entry* entry = Find(id)) entry->ready = ready;
}

void FrameHookList::EndWalk() {
    // Walks can nest; only the end of the outermost one merges the waiting entries.
    if (--_walking != 0 || _pending.empty()) return;
    std::vector<Entry> pending;
    pending.swap(_pending);
    for (const Entry& entry : pending) Insert(entry);
    pending.clear();
    // Hands the larger buffer back, so later walks can queue entries without allocating.
    if (pending.capacity() > _pending.capacity()) pending.swap(_pending);
}

// Works like FrameHookList but holds bare pointers without a ready flag, and is read through
// Snapshot.
void FrameComponentList::Add(Component* component) {
    if (_walking > 0) {
        _pending.push_back(component);
        return;
    }
    Insert(component);
}

void FrameComponentList::Insert(Component* component) {
    const std::int32_t id = component->InstanceId();
    if (_ids.empty() || _ids.back() < id) {
        _ids.push_back(id);
        _components.push_back(component);
        return;
    }
    const auto it = std::lower_bound(_ids.begin(), _ids.end(), id);
    const auto index = it - _ids.begin();
    if (it != _ids.end() && *it == id) {
        if (_components[static_cast<std::size_t>(index)] == nullptr) --_holes;
        _components[static_cast<std::size_t>(index)] = component;
        return;
    }
    _ids.insert(it, id);
    _components.insert(_components.begin() + index, component);
}

// An id that is not in the sorted part can only be waiting, and waiting entries are erased
// outright because no walk covers them.
void FrameComponentList::Remove(std::int32_t id) {
    const auto it = std::lower_bound(_ids.begin(), _ids.end(), id);
    if (it == _ids.end() || *it != id) {
        std::erase_if(_pending, [id](const Component* c) { return c->InstanceId() == id; });
        return;
    }
    Component*& slot = _components[static_cast<std::size_t>(it - _ids.begin())];
    if (slot == nullptr) return;
    slot = nullptr;
    ++_holes;
}

void FrameComponentList::EndWalk() {
    if (--_walking != 0) return;
    if (_pending.empty()) return;
    std::vector<Component*> pending;
    pending.swap(_pending);
    for (Component* c : pending) Insert(c);
    pending.clear();
    if (pending.capacity() > _pending.capacity()) pending.swap(_pending);
}

void FrameComponentList::Snapshot(std::vector<Component*>& out) {
    // Closes the holes, but only outside a walk, since it shifts indices. Ids 3, 5 and 8 with 5
    // removed become 3 and 8; both arrays move together so they stay parallel.
    if (_holes != 0 && _walking == 0) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (_components[i] == nullptr) continue;
            _ids[kept] = _ids[i];
            _components[kept] = _components[i];
            ++kept;
        }
        _ids.resize(kept);
        _components.resize(kept);
        _holes = 0;
    }
    out.clear();
    out.reserve(_components.size() + _pending.size());
    for (Component* c : _components) {
        if (c != nullptr) out.push_back(c);
    }
    // Added during a walk: after every listed entry, in their own id order.
    const auto firstPending = static_cast<std::ptrdiff_t>(out.size());
    out.insert(out.end(), _pending.begin(), _pending.end());
    std::sort(out.begin() + firstPending, out.end(),
              [](const Component* a, const Component* b) { return a->InstanceId() < b->InstanceId(); });
}

namespace {
// A snapshot of the frame components in creation order, since a hook may add or destroy some.
// It borrows the state's scratch list and gives it back when done.
class FrameSnapshot {
public:
    FrameSnapshot() {
        // A snapshot taken inside another finds the scratch list empty and grows one of its own.
        _list.swap(EngineCore::State().frameScratch);
        EngineCore::State().frameComponents.Snapshot(_list);
    }
    ~FrameSnapshot() {
        _list.clear();
        std::vector<Component*>& scratch = EngineCore::State().frameScratch;
        // The larger buffer is kept, so after nested snapshots the next one starts with the most
        // room.
        if (_list.capacity() > scratch.capacity()) _list.swap(scratch);
    }
    FrameSnapshot(const FrameSnapshot&) = delete;
    FrameSnapshot& operator=(const FrameSnapshot&) = delete;

    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

private:
    std::vector<Component*> _list;
};
} // namespace

namespace {
// Throws the caught exception again inside Guard, so a failure from the direct calls below is
// handled like one from the other guarded hooks.
void LogHookFailure(const std::exception_ptr& failure) {
    EngineCore::Guard([&failure] { std::rethrow_exception(failure); });
}
} // namespace

template <Component::Hook H>
void EngineCore::RunUpdateHook() {
    constexpr auto bit = static_cast<std::uint16_t>(H);
    FrameHookList& list = H == Component::Hook::LateUpdate ? State().lateUpdateComponents : State().updateComponents;
    list.ForEach(
        [](Component* c) {
            // Components that must call a base hook go through CallHook. The rest are called
            // directly, and ForEach gets LogHookFailure for what they throw.
            if ((c->_requiredBaseHooks & bit) != 0) {
                CallHook(c, H, [c] { H == Component::Hook::LateUpdate ? c->LateUpdate() : c->Update(); });
            } else if constexpr (H == Component::Hook::LateUpdate) {
                c->LateUpdate();
            } else {
                c->Update();
            }
        },
        LogHookFailure);
}

void EngineCore::RunUpdates(bool late) {
    // A walk over the list itself, not a copy: only the components present when it starts run, and
    // one removed by a hook drops out.
    if (late) {
        RunUpdateHook<Component::Hook::LateUpdate>();
    } else {
        RunUpdateHook<Component::Hook::Update>();
    }
}

void EngineCore::DeliverFocus(bool hasFocus) {
    for (Component* c : FrameSnapshot()) {
        // Checked at delivery, because an earlier handler may have disabled or destroyed this
        // component after the snapshot. _started is not asked for, so a component can hear of
        // focus before its Start.
        if (!c->IsAlive() || !c->_enabledInEffect || c->_destroyed) continue;
        Guard([c, hasFocus] { c->OnApplicationFocus(hasFocus); });
    }
}

void EngineCore::DeliverPause(bool paused) {
    for (Component* c : FrameSnapshot()) {
        if (!c->IsAlive() || !c->_enabledInEffect || c->_destroyed) continue;
        Guard([c, paused] { c->OnApplicationPause(paused); });
    }
}

void EngineCore::DeliverQuit() {
    for (Component* c : FrameSnapshot()) {
        if (!c->IsAlive() || !c->_enabledInEffect || c->_destroyed) continue;
        Guard([c] { c->OnApplicationQuit(); });
    }
}

void EngineCore::Unlink(Transform* transform) {
    Detail::BumpHierarchyVersion();
    // What depends on the old place comes before _parent is cleared: this hook, the sibling list
    // and the note to the parent's layout.
    transform->OnUnlinking();
    std::vector<Transform*>* list = transform->SiblingList();
    if (list != nullptr) {
        auto it = std::find(list->begin(), list->end(), transform);
        if (it != list->end()) list->erase(it);
    }
    // Any child, a rect or not, changes the children a layout on the parent sees.
    if (transform->_parent != nullptr) LayoutNotes::ChildrenChanged(*transform->_parent);
    transform->_parent = nullptr;
    transform->SceneObject()->_sceneHandle = 0;
    // The unlinking hook may have read values under the old parent: none of them stays.
    Detail::BumpActivationVersion();
    transform->Changed();
}

// Adds the transform as the last child of parent or the last root of the scene. It does not remove
// it from an earlier list, so a linked transform has to go through Unlink first.
void EngineCore::Link(Transform* transform, Transform* parent, int sceneHandle) {
    Detail::BumpHierarchyVersion();
    // Values kept in the old place do not hold in the new one.
    transform->Changed();
    if (parent != nullptr) {
        transform->_parent = parent;
        transform->SceneObject()->_sceneHandle = 0;
        parent->_children.push_back(transform);
        LayoutNotes::ChildrenChanged(*parent);
        transform->OnLinked();
        return;
    }
    transform->_parent = nullptr;
    transform->SceneObject()->_sceneHandle = sceneHandle;
    // With an unknown handle the transform joins no root list, and IsLive is false for it because
    // FindScene finds nothing.
    if (auto* roots = RootList(sceneHandle)) roots->push_back(transform);
    transform->OnLinked();
}

namespace {
// A step may still be walking the modules a reset destroys.
void RefuseInsideAFrame() {
    const FrameDriver* driver = FrameDriver::Current();
    if (driver != nullptr && driver->InFrame()) {
        throw System::InvalidOperationException("The engine cannot be reset inside a frame.");
    }
}

// The engine state is replaced first, so the driver's rebuild and the registered hooks work on the
// new one. A hook must not register a new key here, as that could move the list being walked.
void ResetState() {
    EngineCore::Reset();
    Time::Reset();
    System::MainThread::Reset();
    if (FrameDriver* driver = FrameDriver::Current()) driver->RebuildRuntime();
    for (const auto& entry : ResetHooks()) {
        if (entry.hook) entry.hook();
    }
}
} // namespace

// Throws the old objects away without OnDisable or OnDestroy, unlike ResetEngine.
void ResetForTests() {
    RefuseInsideAFrame();
    ResetState();
    // What one test stored is not seen by the next one in the process.
    Preferences::ResetForTests();
    // A test's session may have narrowed what is logged.
    Debug::DefaultLogger().ResetForTests();
    // Draws start as in a fresh process: no scripted answers left over, the first seed's sequence.
    Random::ClearScript();
    Random::InitState(0);
}

// Destroys everything through the normal path, so hooks run, and only then replaces the state.
void ResetEngine() {
    RefuseInsideAFrame();
    // Handles are collected instead of pointers, because a hook may change the scene list; each
    // handle is looked up again before use.
    std::vector<int> handles;
    for (const SceneData& scene : EngineCore::State().scenes) handles.push_back(scene.handle);
    handles.push_back(EngineCore::State().dontDestroyOnLoad.handle);
    for (int handle : handles) {
        // Hooks may create or move roots while the scene empties; take the first root each time.
        for (;;) {
            SceneData* scene = EngineCore::FindScene(handle);
            if (scene == nullptr || scene->roots.empty()) break;
            Object::DestroyImmediate(scene->roots.front()->SceneObject());
        }
    }
    // Roots still in the object table belong to no emptied scene, as prototypes do. They are
    // gathered first because destroying one erases from the table being walked.
    std::vector<Ref<SceneObject>> prototypes;
    for (auto& [id, object] : EngineCore::State().objects) {
        if (object->Transform()->Parent() == nullptr) prototypes.emplace_back(object.get());
    }
    for (auto& prototype : prototypes) Object::DestroyImmediate(prototype.Get());
    // Frees the dead while the state they belonged to is still the current one.
    EngineCore::ReleaseDead();
    ResetState();
}

// Hooks run in the order their keys were first registered. Registering a key again replaces the
// hook but keeps its place, so it does not run twice.
void RegisterResetHook(const std::string& key, std::function<void()> hook) {
    for (auto& entry : ResetHooks()) {
        if (entry.key == key) {
            entry.hook = std::move(hook);
            return;
        }
    }
    ResetHooks().push_back({key, std::move(hook)});
}

} // namespace Engine
