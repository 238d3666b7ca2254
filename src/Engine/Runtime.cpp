/*
 * Builds the full set of engine modules and finds it again through the running frame driver. No
 * pointer to the set is kept here: each lookup asks the driver anew.
 */
#include "Engine/Runtime.h"

#include "Engine/FrameDriver.h"
#include "System/Exception.h"

namespace Engine {

// Members are initialized in the order the header declares them, whatever the order of this list,
// so a change of order belongs there. If one factory throws, the modules already made are
// destroyed in reverse.
Runtime::Runtime()
    : _templates(CreateRuntimeModule<TemplateStore>()), _resources(CreateRuntimeModule<ResourceStore>()),
      _scenes(CreateRuntimeModule<SceneManagerState>()), _resourceRequests(CreateRuntimeModule<ResourceRequestQueue>()),
      _assetCatalog(CreateRuntimeModule<AssetCatalogState>()), _tweens(CreateRuntimeModule<TweenManager>()),
      _animators(CreateRuntimeModule<AnimatorRunner>()), _timelines(CreateRuntimeModule<DirectorRunner>()),
      _uiGraphs(CreateRuntimeModule<UIGraph::GraphSystemState>()),
      _eventSystems(CreateRuntimeModule<EventSystemList>()), _physics(CreateRuntimeModule<PhysicsWorld>()),
      _virtualCameras(CreateRuntimeModule<VirtualCameraSystem>()),
      _layout(CreateRuntimeModule<LayoutRebuilderState>()), _graphics(CreateRuntimeModule<GraphicRegistry>()),
      _routines(CreateRuntimeModule<RoutineRunner>()) {}

// The members go in reverse order of declaration; nothing more to do.
Runtime::~Runtime() = default;

Runtime* Runtime::Current() noexcept {
    FrameDriver* driver = FrameDriver::Current();
    return driver != nullptr ? driver->Runtime() : nullptr;
}

// Don't keep the reference across an engine reset, which makes a new runtime.
Runtime& Runtime::Get() {
    Runtime* runtime = Current();
    if (runtime == nullptr) {
        throw System::InvalidOperationException("The engine's modules run inside a frame driver; none is running.");
    }
    return *runtime;
}

} // namespace Engine
