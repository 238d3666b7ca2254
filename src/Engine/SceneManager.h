#pragma once
// Scenes are code: Content/ registers a builder per scene file path, and loading a scene runs its
// builder. Paths carry the scene-file extension ".scene" ("Assets/Scenes/UIScene.scene"); the
// scene's name is the file name without it ("UIScene"). A load or unload names its scene by name,
// by path, or by path without the extension; a registration's position in the registration list
// is its build index.
//
// Every load and unload completes on a later frame than its request, in the scene-load phase of
// the frame driver, in request order. A load's completion:
// - single: every loaded scene is unloaded first (its objects destroyed now, the scene-unloaded
//   notification for each), so only what is kept across loads survives;
// - the builder builds the whole scene (new roots go into it), then Awake/OnEnable run in hierarchy
//   order, then the scene becomes the active one (single, or when no scene is active), then the
//   scene-loaded notification fires, then the operation completes. Start follows in the Start
//   phase of the same frame. A handler's exception is logged and the completions go on.
// An additive load leaves the active scene as it is. A builder that throws is logged; the partial
// scene is unloaded and the operation fails.
//
// An unload's completion destroys the scene's objects now (OnDisable, OnDestroy), then raises the
// scene-unloaded notification while the scene, no longer loaded, still tells its name and path,
// then removes it; an active scene hands over to the first loaded scene left. Unloading the last
// loaded scene is refused (logged, failed operation): one scene always stays loaded.
//
// Naming a scene that is not registered (or, to unload, not loaded) logs an error naming it and
// returns a failed operation.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/AsyncOperation.h"
#include "Engine/Scene.h"
#include "System/Event.h"

namespace Engine {

enum class LoadSceneMode : int { Single = 0, Additive = 1 };
const char* ToString(LoadSceneMode mode) noexcept;

class SceneManager {
public:
    static constexpr const char* SceneFileExtension = ".scene";
    // Builds the scene's objects (SceneObject::Create and Instantiate put new roots into it) and
    // sets their field values.
    using SceneBuilder = std::function<void(Scene scene)>;

    SceneManager() = delete;

    // path must end in ".scene" and have a file name (ArgumentException otherwise). Registering the
    // same path again replaces its builder; another path with the same scene name is refused
    // (ArgumentException), as it would make loads by name ambiguous.
    static void RegisterScene(const std::string& path, SceneBuilder builder);
    static bool IsRegistered(const std::string& nameOrPath);
    // Paths in registration order.
    static std::vector<std::string> RegisteredScenes();

    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& nameOrPath,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // The same request without the operation: it too completes on a later frame.
    static void LoadScene(const std::string& nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    // The first loaded scene in load order with this name or path.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& nameOrPath);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    static Scene GetActiveScene();
    // False (and logged) for a scene that is not loaded or is the one kept across loads.
    static bool SetActiveScene(Scene scene);
    // A loaded scene with this name (or path) exists.
    static bool IsSceneLoaded(const std::string& nameOrPath);
    // Loaded scenes in load order, not counting the one kept across loads.
    static int SceneCount();
    // ArgumentOutOfRangeException outside [0, SceneCount()).
    static Scene GetSceneAt(int index);
    // The first loaded scene with this name, or with this path; an invalid scene when none.
    static Scene GetSceneByName(const std::string& name);
    static Scene GetSceneByPath(const std::string& path);
    // Loads and unloads requested and not yet completed.
    static int PendingCount();

    // Handlers bind named member functions (System::Delegate identity) so that they can be removed.
    static System::Event<Scene, LoadSceneMode>& SceneLoaded();
    static System::Event<Scene>& SceneUnloaded();
};

} // namespace Engine
