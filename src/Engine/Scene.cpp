/*
 * Works on the engine's scene table through integer handles. A Scene holds no pointer, so each
 * call looks its entry up again, and a stale handle reads as an empty name, index -1 or no roots.
 * Create appends an unloaded entry, MarkLoaded flags it and wakes its objects, and Unload destroys
 * the roots, erases the entry and picks a new active scene.
 */
#include "Engine/Scene.h"

#include <algorithm>

#include "Engine/EngineCore.h"
#include "System/Exception.h"

namespace Engine {

bool Scene::IsValid() const { return EngineCore::FindScene(_handle) != nullptr; }

bool Scene::IsLoaded() const {
    const SceneData* scene = EngineCore::FindScene(_handle);
    return scene != nullptr && scene->loaded;
}

std::string Scene::Name() const {
    const SceneData* scene = EngineCore::FindScene(_handle);
    return scene ? scene->name : std::string();
}

std::string Scene::Path() const {
    const SceneData* scene = EngineCore::FindScene(_handle);
    return scene ? scene->path : std::string();
}

int Scene::BuildIndex() const {
    const SceneData* scene = EngineCore::FindScene(_handle);
    return scene ? scene->buildIndex : -1;
}

int Scene::RootCount() const {
    const SceneData* scene = EngineCore::FindScene(_handle);
    return scene ? static_cast<int>(scene->roots.size()) : 0;
}

// The list is a copy, so later changes to the scene's roots don't show in it; the object pointers
// are plain and don't keep track of destruction.
std::vector<SceneObject*> Scene::GetRootSceneObjects() const {
    std::vector<SceneObject*> roots;
    if (const SceneData* scene = EngineCore::FindScene(_handle)) {
        roots.reserve(scene->roots.size());
        for (Transform* t : scene->roots) roots.push_back(t->SceneObject());
    }
    return roots;
}

Scene Scene::Create(std::string name, std::string path, int buildIndex) {
    EngineState& state = EngineCore::State();
    SceneData data;
    data.handle = EngineCore::NewSceneHandleForTable();
    data.name = std::move(name);
    data.path = std::move(path);
    data.buildIndex = buildIndex;
    state.scenes.push_back(std::move(data));
    return Scene(state.scenes.back().handle);
}

void Scene::MarkLoaded() {
    SceneData* scene = EngineCore::FindScene(_handle);
    if (scene == nullptr) throw System::InvalidOperationException("The scene is not valid.");
    if (scene->loaded) return;
    // Set before any hook runs, so hooks see the scene as loaded and a nested MarkLoaded returns
    // at once.
    scene->loaded = true;
    // Hooks may add or remove roots: walk a snapshot, by handle.
    std::vector<Ref<SceneObject>> roots;
    for (Transform* t : scene->roots) roots.emplace_back(t->SceneObject());
    for (auto& root : roots) {
        // A root destroyed by an earlier root's hook is skipped. The table entry isn't read again
        // here, since hooks may change the table.
        if (SceneObject* object = root.Get()) EngineCore::Reconcile(object);
    }
}

void Scene::Unload() {
    EngineState& state = EngineCore::State();
    if (_handle == state.dontDestroyOnLoad.handle) {
        throw System::InvalidOperationException("The scene kept across loads cannot be unloaded.");
    }
    SceneData* scene = EngineCore::FindScene(_handle);
    if (scene == nullptr) return;
    // Destroy every root, including roots a hook adds while the scene goes.
    for (;;) {
        // Looked up on every pass because a hook may itself unload this scene. The loop ends only
        // as DestroyImmediate takes each root off the list.
        scene = EngineCore::FindScene(_handle);
        if (scene == nullptr || scene->roots.empty()) break;
        Object::DestroyImmediate(scene->roots.front()->SceneObject());
    }
    auto it = std::find_if(state.scenes.begin(), state.scenes.end(),
                           [this](const SceneData& s) { return s.handle == _handle; });
    // Nothing is left to erase when a hook's own Unload got here first.
    if (it != state.scenes.end()) state.scenes.erase(it);
    // With scenes 1 (active), 2 (still loading) and 3 (loaded), unloading 1 skips 2 and activates
    // 3. With none loaded the handle stays 0, and Active returns an invalid scene.
    if (state.activeScene == _handle) {
        state.activeScene = 0;
        for (const SceneData& s : state.scenes) {
            if (s.loaded) {
                state.activeScene = s.handle;
                break;
            }
        }
    }
}

Scene Scene::Active() {
    const int handle = EngineCore::State().activeScene;
    return EngineCore::FindScene(handle) ? Scene(handle) : Scene();
}

void Scene::SetActive(Scene scene) {
    // The kept-across-loads scene counts as loaded, so it needs its own test.
    if (!scene.IsLoaded() || scene == DontDestroyOnLoadScene()) {
        throw System::ArgumentException("SceneManager.SetActiveScene failed; the scene is not loaded.");
    }
    EngineCore::State().activeScene = scene._handle;
}

std::vector<Scene> Scene::All() {
    std::vector<Scene> all;
    for (const SceneData& s : EngineCore::State().scenes) all.push_back(Scene(s.handle));
    return all;
}

Scene Scene::DontDestroyOnLoadScene() { return Scene(EngineCore::State().dontDestroyOnLoad.handle); }

SceneBuildScope::SceneBuildScope(Scene scene) { EngineCore::State().buildScopes.push_back(scene.Handle()); }

// Pops the newest entry, whichever scope pushed it, so scopes must close in reverse order of
// opening. The check covers a stack emptied while the scope was open.
SceneBuildScope::~SceneBuildScope() {
    auto& scopes = EngineCore::State().buildScopes;
    if (!scopes.empty()) scopes.pop_back();
}

} // namespace Engine
