#pragma once
// A scene as a value: a handle into the engine's scene table. The table lists scenes in load
// order; the scene kept across loads ("DontDestroyOnLoad") is separate and always loaded. A fresh
// engine has one loaded, active scene, "Untitled", so objects always have somewhere to go.
//
// The scene manager builds on these primitives: Create a scene (valid, not loaded), build its
// objects into it (SceneObject::Create(name, scene) or a SceneBuildScope), then MarkLoaded, which
// runs Awake/OnEnable in hierarchy order. No hook runs for objects of a scene still loading, and
// global queries do not find them.
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

class Scene {
public:
    static constexpr const char* DontDestroyOnLoadName = "DontDestroyOnLoad";

    // An invalid scene.
    Scene() noexcept = default;

    int Handle() const noexcept { return _handle; }
    // In the table (created and not unloaded).
    bool IsValid() const;
    bool IsLoaded() const;
    // Empty for an invalid scene.
    std::string Name() const;
    std::string Path() const;
    // -1 for a scene outside the build list, and for an invalid scene.
    int BuildIndex() const;
    int RootCount() const;
    // Roots in order (their sibling order).
    std::vector<SceneObject*> GetRootSceneObjects() const;

    bool operator==(const Scene& other) const noexcept { return _handle == other._handle; }

    // A new valid scene at the end of the load order, not yet loaded.
    static Scene Create(std::string name, std::string path, int buildIndex = -1);
    // Marks the scene loaded, then runs Awake/OnEnable of its active objects in hierarchy order.
    void MarkLoaded();
    // Destroys the scene's objects now (OnDisable, OnDestroy) and removes the scene from the table.
    // If it was active, the first loaded scene left in load order becomes active. The kept-across-
    // loads scene cannot be unloaded (InvalidOperationException).
    void Unload();

    static Scene Active();
    // The scene must be loaded (ArgumentException otherwise).
    static void SetActive(Scene scene);
    // Every valid scene in load order, loaded or loading; not the kept-across-loads scene.
    static std::vector<Scene> All();
    static Scene DontDestroyOnLoadScene();
    static Scene FromHandle(int handle) noexcept { return Scene(handle); }

private:
    friend class EngineCore;
    explicit Scene(int handle) noexcept : _handle(handle) {}
    int _handle = 0;
};

// While one is open, new roots (Create without a scene, Instantiate without a parent) go into its
// scene instead of the active one. Scopes nest; the innermost wins.
class SceneBuildScope {
public:
    explicit SceneBuildScope(Scene scene);
    ~SceneBuildScope();
    SceneBuildScope(const SceneBuildScope&) = delete;
    SceneBuildScope& operator=(const SceneBuildScope&) = delete;
};

} // namespace Engine
