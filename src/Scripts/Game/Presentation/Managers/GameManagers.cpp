/*
 * Fixes which presentation managers exist and in what order they are created, as one list of types
 * handed to ManagerRegistry. The list names classes, not objects, so adding a manager takes its
 * header here and a line at the right place in the list. RewardManager has no include under its
 * own name; its declaration arrives through one of the other headers, so an include that seems
 * unrelated to the list may still be needed.
 */
#include "Scripts/Game/Other/AutomaticGameReloaderManager.h"
#include "Scripts/Game/Presentation/Managers/ActionQueue.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/AssetManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/DebugPresenter.h"
#include "Scripts/Game/Presentation/Managers/Fonts/FontManager.h"
#include "Scripts/Game/Presentation/Managers/ForcedPopupManager.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/GrayscaleManager.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/PostProcessingManager.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/SharedMaterialManager.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/InitManager.h"
#include "Scripts/Game/Presentation/Managers/Logo/LogoManager.h"
#include "Scripts/Game/Presentation/Managers/LowMemory/LowMemoryManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerRegistry.h"
#include "Scripts/Game/Presentation/Managers/PoolManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/CityManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/IndustrialZoneManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/MapManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/RegionManager.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/MaterialSpriteManager.h"
#include "Scripts/Game/Presentation/Managers/MusicManager.h"
#include "Scripts/Game/Presentation/Managers/MusicManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/NotificationManager.h"
#include "Scripts/Game/Presentation/Managers/PaymentConfirmationManager.h"
#include "Scripts/Game/Presentation/Managers/PreferencesManager.h"
#include "Scripts/Game/Presentation/Managers/PreferencesManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/RenderTexture/RenderTextureManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/Managers/SoundManager.h"
#include "Scripts/Game/Presentation/Managers/SoundManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/Gestures/InputGestureManager.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "Scripts/Game/Presentation/Managers/SplinesManager.h"
#include "Scripts/Game/Presentation/Managers/CollectManager.h"
#include "Scripts/Game/Presentation/Managers/CrateManager.h"
#include "Scripts/Game/Presentation/Managers/ItemAnimator/ItemAnimatorManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Managers/AppsFlyerManager.h"
#include "Scripts/Game/Presentation/Managers/PaymentsManager.h"
#include "Scripts/Game/Presentation/Managers/BonusCoinsManager.h"
#include "Scripts/Game/Presentation/Managers/ItemPresenter.h"
#include "Scripts/Game/Presentation/Managers/PlayerPresenter.h"
#include "Scripts/Game/Presentation/Managers/CarManager.h"
#include "Scripts/Game/Presentation/Managers/PathFindingManager.h"
#include "Scripts/Game/Presentation/Managers/PathRegulationManager.h"
#include "Scripts/Game/Presentation/Managers/AdManagers/AdManager.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/Managers/PassengerTrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/TrackingAuthorizationManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Managers/TestTrackManager.h"
#include "Scripts/Game/Presentation/Managers/TooltipManager.h"
#include "Scripts/Game/Presentation/Managers/Vfx/VfxManager.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"

namespace Game::Presentation::Managers {

// The registry is built on the first call and the same object is returned from then on; the
// language makes that first initialisation thread-safe, and the reference stays valid until static
// destruction. Moving a line changes the creation order, so check the constructors of the managers
// it passes. Work that needs a manager further down has to wait until after construction:
// ForcedPopupManager stands above LowMemoryManager and SplinesManager, yet its constructor only
// binds the services reference, and it asks for those two when a popup is due.
const ManagerRegistry& GameManagers() {
    // One class per line, in the order of creation: MarkerManager first, GameNotificationsManager
    // last. A constructor may use only the managers above it.
    // clang-format off
    static const ManagerRegistry registry = ManagerRegistry::Of<
        MarkerManager,
        NotificationManager,
        PaymentConfirmationManager,
        PreferencesManager,
        ScreenManager,
        VfxManager,
        AssetManager,
        PlayerPresenter,
        ScreenNavigatorManager,
        ItemPresenter,
        DebugPresenter,
        Tutorial::TutorialManager,
        ActionQueue,
        AdManager,
        AppsFlyerManager,
        AutomaticGameReloaderManager,
        AutoPopupManager,
        BonusCoinsManager,
        CameraManager,
        CarManager,
        CityManager,
        CollectManager,
        CrateManager,
        FontManager,
        ForcedPopupManager,
        GrayscaleManager,
        HUDManager,
        IndustrialZoneManager,
        InitManager,
        InputManager,
        ItemAnimatorManager,
        LogoManager,
        LowMemoryManager,
        MapManager,
        MaterialSpriteManager,
        MusicManager,
        PassengerTrainBuilderManager,
        PathFindingManager,
        PathRegulationManager,
        PaymentsManager,
        PoolManager,
        PostProcessingManager,
        RegionManager,
        RenderTextureManager,
        RewardManager,
        SettingsManager,
        SharedMaterialManager,
        SoundManager,
        SplinesManager,
        TestTrackManager,
        TooltipManager,
        TrackingAuthorizationManager,
        TrainBuilderManager,
        TrainyardManager,
        VisualFeedbackManager,
        VisualUpgradeManager,
        InputGestureManager,
        GameNotificationsManager>();
    // clang-format on
    return registry;
}

} // namespace Game::Presentation::Managers
