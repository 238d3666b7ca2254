#include "Scripts/Game/Presentation/Managers/ActionQueue.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/ForcedPopupManager.h"
#include "Scripts/Game/Presentation/Managers/InitManager.h"
#include "Scripts/Game/Presentation/Managers/Logo/LogoManager.h"
#include "Scripts/Game/Presentation/Managers/LowMemory/LowMemoryManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerRegistry.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/StandInManagers.h"

namespace Game::Presentation::Managers {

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
        TutorialManager,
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
