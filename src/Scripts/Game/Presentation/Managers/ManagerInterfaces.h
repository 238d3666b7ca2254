#pragma once
// Narrow views of the presentation managers that the popup routing, the forced popups and the
// train cards talk to. Each manager implements its view when it is built; tests stand in for them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <typeindex>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Transform.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/UIRect.h"
#include "System/Enum.h"
#include "Quarrowe.Common.UxLibrary/Tooltip/UXLibTooltip.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Managers/ScreenEnum.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"

namespace Game::Model::Job {
struct JobData;
}
namespace Game::Presentation::TrainAI {
class ITrainyardStation;
}

namespace Game::Presentation::Camera {
class VirtualCameraControllerBaseData;
}

namespace Game::Presentation::Managers {

class IScreenManager {
public:
    virtual ~IScreenManager() = default;
    // None while no screen behaviour is registered.
    virtual std::optional<ScreenEnum> ActiveScreen() const = 0;
    // The region the region screen shows; none while it shows none (or there is no such screen).
    virtual std::optional<Game::Model::Identifiers::RegionId> ActiveRegionId() const = 0;
};

class IScreenNavigatorManager {
public:
    virtual ~IScreenNavigatorManager() = default;
    // Closes every popup and switches to the station screen; onFinish runs when the transition is
    // over. Nothing but the closing when the station is shown already.
    virtual void NavigateToStation(std::function<void()> onFinish) = 0;
    // Closes every popup and, unless the depot is shown already, shows it for the list's current
    // train, opens the detail popup with the parameters and then runs onFinish.
    virtual void NavigateToDepot(Popups::LocomotiveDetailPopupParameters parameters,
                                 std::function<void()> postDeinitAction, std::function<void()> onFinish,
                                 bool DEBUG_FAKE_DEPOT) = 0;
    // On the map screen closes the era pass popup; elsewhere shows the current era's map.
    virtual void NavigateToCurrentEraMap() = 0;
    // Closes every popup and shows the region's screen, whose popup opens once it is shown.
    virtual void NavigateToRegion(const Game::Model::Identifiers::RegionId& regionId, bool transition,
                                  bool welcomeMessage, std::optional<int> interstitialPlacement) = 0;
};

class IInputManager {
public:
    virtual ~IInputManager() = default;
    // True when the click may select a world object (it is no drag, and no UI takes it).
    virtual bool IsWorldObjectSelectable(const Engine::PointerEventData& eventData) const = 0;
    // An interaction filter restricts input now (world markers take no taps meanwhile).
    virtual bool IsInteractionFilterActive() const = 0;
};

// The fixed camera views around a transform; the lower-case names are also the names tutorial
// rows give.
enum class CameraPresetTypeEnum : int {
    building = 0,
    cargo = 1,
    pass = 2,
    cargo_wagons = 3,
    train_ride = 4,
    depot = 5,
    hq_main = 6,
    hq_company = 7,
    mega_job = 8,
    city_building = 9,
    region_location = 10,
};
SYSTEM_ENUM(CameraPresetTypeEnum, building, cargo, pass, cargo_wagons, train_ride, depot, hq_main, hq_company, mega_job,
            city_building, region_location)

class ICameraManager {
public:
    virtual ~ICameraManager() = default;
    virtual bool IsInTrainBuyCinematic() const = 0;
    // Moves the world camera to the preset around parent, blended unless isInstantBlend.
    virtual void ActivatePreset(CameraPresetTypeEnum preset, Engine::Transform* parent, Engine::Vector3 focusOffset,
                                const Camera::VirtualCameraControllerBaseData* controllerData,
                                bool isInstantBlend) = 0;
};

class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;
    virtual bool IsCharacterTalking() const = 0;
    // Whether an enabled tutorial group still waits for the change to the station screen.
    virtual bool AnyScreenChangedStationTriggers() const = 0;
};

class ISplinesManager {
public:
    virtual ~ISplinesManager() = default;
    virtual bool InCameraFly() const = 0;
};

class ILowMemoryManager {
public:
    virtual ~ILowMemoryManager() = default;
    virtual bool IsLowMemoryDevice() const = 0;
};

class ITrainBuilderManager {
public:
    virtual ~ITrainBuilderManager() = default;
    // Starts the cargo dispatch, for the job or for none.
    virtual void StartBuildingTrain(const std::optional<Game::Model::Job::JobData>& jobData,
                                    const std::string& preselectedFilterItemId) = 0;
};

class IIndustrialZoneManager {
public:
    virtual ~IIndustrialZoneManager() = default;
    // Focuses the camera on the factory's slot, then opens the factory.
    virtual void OpenFactoryWithId(const Game::Model::Identifiers::FactoryId& factoryId) = 0;
    // Focuses the camera on the factory's slot only.
    virtual void MoveToFactoryOnSlot(const Game::Model::Identifiers::FactoryId& factoryId) = 0;
};

// The building popup routing's entry for a factory.
class IAutoPopupManager {
public:
    virtual ~IAutoPopupManager() = default;
    virtual void OpenFactory(const Game::Model::Identifiers::FactoryId& factoryId) = 0;
    virtual void OpenWagonDepot(const Game::Model::Identifiers::WagonCategoryId& wagonCategoryId) = 0;
    virtual void OpenWarehouse() = 0;
    virtual void OpenFuelStationUpgrade() = 0;
    // The crane's own popup, or its build offer or upgrade-complete popup, as its state asks.
    virtual void OpenCargoCranePopup() = 0;
    // The crane's upgrade popup at the station (its build flow below level 1); elsewhere it
    // navigates to the station first.
    virtual void OpenCargoCraneUpgradePopup() = 0;
    // Switches an open normal market to gems, or opens the market on gems.
    virtual void OpenMarketPopupCategoryGems() = 0;
    // The building routines the upgrade popups hand back to; a routing that serves no trainyard
    // building leaves them doing nothing.
    // selectedEra none: the depot popup's default era.
    virtual void OpenLocoDepot(const Game::Model::Identifiers::EraId& /*selectedEra*/) {}
    virtual void OpenFuelStationPopup() {}
    // jobId may be none: the station without a selected job.
    virtual void OpenPassengerStation(const Game::Model::Identifiers::JobId& /*jobId*/) {}
    // With claimIncomeIfAvailable waiting income is claimed instead, from the transform.
    virtual void OpenPassengerStation(const Game::Model::Identifiers::JobId& jobId, bool /*claimIncomeIfAvailable*/,
                                      Engine::Ref<Engine::Transform> /*claimMarkerTransform*/) {
        OpenPassengerStation(jobId);
    }
};

class ICollectManager {
public:
    virtual ~ICollectManager() = default;
    // The flying-reward animation of the amount from source (to target, or to the HUD when null).
    virtual void Play(const Game::Model::Identifiers::MaterialId& materialId, Engine::Transform* source,
                      Engine::Transform* target, int amount, float delayPlay) = 0;
    // A flying-reward animation of any material is running.
    virtual bool IsCollectInProgress() const = 0;
};

class ITrainyardManager {
public:
    virtual ~ITrainyardManager() = default;
    // Null while the trainyard's scene component has not registered.
    virtual TrainAI::ITrainyardStation* Station() const = 0;
};

// The default list of shop categories (every market category except "vip" and "event").
class IShopCategories {
public:
    virtual ~IShopCategories() = default;
    virtual std::vector<Popups::ShopCategoryItem> GetDefaultCategories() const = 0;
};

using TooltipTypeId = Quarrowe::Common::UxLibrary::TooltipTypeId;
using TooltipLocation = Quarrowe::Common::UxLibrary::TooltipLocation;

class ITooltipManager {
public:
    virtual ~ITooltipManager() = default;
    // Shows a tooltip of that class and kind next to the target (a pooled one when possible) and
    // returns it; null when no template of that class exists.
    virtual Engine::Component* ShowTooltip(const std::type_index& tooltipType, Engine::UIRect* target,
                                           TooltipTypeId typeId, TooltipLocation location) = 0;
};

} // namespace Game::Presentation::Managers
