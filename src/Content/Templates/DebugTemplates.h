#pragma once
// The developer tools' templates: the developer and performance menus, the performance overlay,
// the debug switcher, the raycast listing and the controller with its two toggle buttons. The
// game scene places them on the developer canvas in development builds only.
namespace Engine {
class SceneObject;
}

namespace Content::Templates {

inline constexpr const char* DeveloperJumpButtonKey = "Assets/Prefabs/Debug/DeveloperJumpButton";
inline constexpr const char* DeveloperPopupKey = "Assets/Prefabs/Debug/DeveloperPopup";
inline constexpr const char* PerformancePopupKey = "Assets/Prefabs/Debug/PerformancePopup";
inline constexpr const char* PerformanceOverlayKey = "Assets/Prefabs/Debug/PerformanceOverlay";
inline constexpr const char* DebugSwitcherKey = "Assets/Prefabs/Debug/DebugSwitcher";
inline constexpr const char* EventSystemDebugKey = "Assets/Prefabs/Debug/EventSystemDebug";
inline constexpr const char* DeveloperControllerKey = "Assets/Prefabs/Debug/DeveloperController";
// The developer menu's button that loads the test track in place of the game's scenes.
inline constexpr const char* TestTrackButtonName = "TestTrackButton";
// The developer menu's button that loads the test depot in place of the game's scenes.
inline constexpr const char* TestDepotButtonName = "TestDepotButton";
// The developer menu's button that loads the region test scene in place of the game's scenes.
inline constexpr const char* TestRegionButtonName = "TestRegionButton";
// The developer menu's button that loads the cargo wagon tester in place of the game's scenes.
inline constexpr const char* CargoWagonTesterButtonName = "CargoWagonTesterButton";
// The developer menu's buttons of the options panel (environment switch and session switches).
inline constexpr const char* DebugOptionsButtonNames[] = {
    "ConnectTo",        "WriteConnectToProdConfig", "SetCdn",          "RemoveConfig",
    "ToggleTrees",      "ToggleShowIds",            "ClearPreferences", "ToggleShadows",
    "ClearEngineCache", "DebugCrash",               "ConnectSilent",    "Connect",
    "TestImageDownload", "CreateParticleSystemToLocalTransform", "CreateParticleSystemToVfxCanvas",
    "RequestAuthorization", "OpenRateBox",          "ScheduleNotifications", "CheckForUpdate",
    "TestMaterialAnimations"};

// One region or era-map jump button of the developer menu.
void BuildDeveloperJumpButton(Engine::SceneObject& root);
void BuildDeveloperPopup(Engine::SceneObject& root);
void BuildPerformancePopup(Engine::SceneObject& root);
void BuildPerformanceOverlay(Engine::SceneObject& root);
void BuildDebugSwitcher(Engine::SceneObject& root);
void BuildEventSystemDebug(Engine::SceneObject& root);
void BuildDeveloperController(Engine::SceneObject& root);

// Registers the seven templates.
void RegisterDebugTemplates();

} // namespace Content::Templates
