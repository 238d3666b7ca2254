#pragma once
// The engine's modules: one runtime per frame driver, made with the driver and made anew by every
// engine reset (EngineReset.h), so a reset leaves no module state behind. The modules are made in
// the order their members are declared below and destroyed in the reverse order. None of them
// steps on its own: the frame driver's table (FrameDriver.cpp) names every step of a frame.
//
// Module state is main-thread state. Using a module while no frame driver runs throws
// InvalidOperationException, except where that cannot throw: a component going away finds
// nothing to leave, a count is zero, the current event system is none.
#include <memory>

namespace Engine {

struct TemplateStore;
struct ResourceStore;
struct SceneManagerState;
struct ResourceRequestQueue;
struct AssetCatalogState;
class TweenManager;
struct AnimatorRunner;
struct DirectorRunner;
struct EventSystemList;
struct PhysicsWorld;
struct VirtualCameraSystem;
struct GraphicRegistry;
struct LayoutRebuilderState;
class RoutineRunner;
namespace UIGraph {
struct GraphSystemState;
}

// A module's state, made and destroyed by the module's own source file, the only one that sees
// its type.
template <class T>
using RuntimeModule = std::unique_ptr<T, void (*)(T*)>;
template <class T>
RuntimeModule<T> CreateRuntimeModule();
template <>
RuntimeModule<TemplateStore> CreateRuntimeModule<TemplateStore>();
template <>
RuntimeModule<ResourceStore> CreateRuntimeModule<ResourceStore>();
template <>
RuntimeModule<SceneManagerState> CreateRuntimeModule<SceneManagerState>();
template <>
RuntimeModule<ResourceRequestQueue> CreateRuntimeModule<ResourceRequestQueue>();
template <>
RuntimeModule<AssetCatalogState> CreateRuntimeModule<AssetCatalogState>();
template <>
RuntimeModule<TweenManager> CreateRuntimeModule<TweenManager>();
template <>
RuntimeModule<AnimatorRunner> CreateRuntimeModule<AnimatorRunner>();
template <>
RuntimeModule<DirectorRunner> CreateRuntimeModule<DirectorRunner>();
template <>
RuntimeModule<UIGraph::GraphSystemState> CreateRuntimeModule<UIGraph::GraphSystemState>();
template <>
RuntimeModule<EventSystemList> CreateRuntimeModule<EventSystemList>();
template <>
RuntimeModule<PhysicsWorld> CreateRuntimeModule<PhysicsWorld>();
template <>
RuntimeModule<VirtualCameraSystem> CreateRuntimeModule<VirtualCameraSystem>();
template <>
RuntimeModule<LayoutRebuilderState> CreateRuntimeModule<LayoutRebuilderState>();
template <>
RuntimeModule<GraphicRegistry> CreateRuntimeModule<GraphicRegistry>();
template <>
RuntimeModule<RoutineRunner> CreateRuntimeModule<RoutineRunner>();

// The modules' per-frame steps, each defined with its module; the frame driver's table says where
// each runs.
void CompleteSceneRequests(SceneManagerState& scenes);
void CompleteResourceRequests(ResourceRequestQueue& requests);
void CompleteCatalogInstantiations(AssetCatalogState& catalog);
void ResumeRoutines(RoutineRunner& routines);
void ResumeEndOfFrameRoutines(RoutineRunner& routines);
void StepTweens(TweenManager& tweens);
void StepAnimators(AnimatorRunner& animators);
void StepTimelines(DirectorRunner& timelines);
void StepGraphAnswers(UIGraph::GraphSystemState& graphs);
void RebuildLayouts(LayoutRebuilderState& layout);
void RebuildGraphics(GraphicRegistry& graphics);
void StepCameraBrains(VirtualCameraSystem& system);

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of the frame driver alive now; nullptr when none runs and while a reset
    // replaces it.
    static Runtime* Current() noexcept;
    // The same, or InvalidOperationException.
    static Runtime& Get();

    TemplateStore& Templates() noexcept { return *_templates; }
    ResourceStore& Resources() noexcept { return *_resources; }
    SceneManagerState& Scenes() noexcept { return *_scenes; }
    ResourceRequestQueue& ResourceRequests() noexcept { return *_resourceRequests; }
    AssetCatalogState& AssetCatalog() noexcept { return *_assetCatalog; }
    TweenManager& Tweens() noexcept { return *_tweens; }
    AnimatorRunner& Animators() noexcept { return *_animators; }
    DirectorRunner& Timelines() noexcept { return *_timelines; }
    UIGraph::GraphSystemState& UIGraphs() noexcept { return *_uiGraphs; }
    EventSystemList& EventSystems() noexcept { return *_eventSystems; }
    PhysicsWorld& Physics() noexcept { return *_physics; }
    VirtualCameraSystem& VirtualCameras() noexcept { return *_virtualCameras; }
    LayoutRebuilderState& Layout() noexcept { return *_layout; }
    GraphicRegistry& Graphics() noexcept { return *_graphics; }
    RoutineRunner& Routines() noexcept { return *_routines; }

private:
    // Modules that others use come before them: the template and resource stores first (the
    // catalog and resource requests read them). Routines come last: a routine's frame may hold
    // anything of the modules above, and destroying it runs game code, so they go first.
    RuntimeModule<TemplateStore> _templates;
    RuntimeModule<ResourceStore> _resources;
    RuntimeModule<SceneManagerState> _scenes;
    RuntimeModule<ResourceRequestQueue> _resourceRequests;
    RuntimeModule<AssetCatalogState> _assetCatalog;
    RuntimeModule<TweenManager> _tweens;
    RuntimeModule<AnimatorRunner> _animators;
    RuntimeModule<DirectorRunner> _timelines;
    RuntimeModule<UIGraph::GraphSystemState> _uiGraphs;
    RuntimeModule<EventSystemList> _eventSystems;
    RuntimeModule<PhysicsWorld> _physics;
    RuntimeModule<VirtualCameraSystem> _virtualCameras;
    RuntimeModule<LayoutRebuilderState> _layout;
    RuntimeModule<GraphicRegistry> _graphics;
    RuntimeModule<RoutineRunner> _routines;
};

} // namespace Engine
