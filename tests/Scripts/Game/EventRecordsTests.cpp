// Every event type of the bus, with the printable name and the kind (a value record copied to
// each handler, or an object record whose one instance every handler shares) that the game's
// event catalogue gives it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Quarrowe.Common.Application/EventsLogger/EventsLogger.h"
#include "Quarrowe.Common.Popups/PopupEvents.h"
#include "Scripts/CV2Application/AppStateManagerEvents.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/CV2Application/Services/IProductReference.h"
#include "Scripts/Game/Debug/DebugSwitcher.h"
#include "Scripts/Game/Firebase/NuvoFirebase.h"
#include "Scripts/Game/Model/BonusCoins/BonusCoinsEvents.h"
#include "Scripts/Game/Model/Boost/BoostModelEvents.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineEvents.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneModelEvent.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataEvents.h"
#include "Scripts/Game/Model/CommonEvents.h"
#include "Scripts/Game/Model/Company/CompanyEvents.h"
#include "Scripts/Game/Model/CrateAd/CrateEvents.h"
#include "Scripts/Game/Model/DailyTask/DailyTaskEvents.h"
#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Game/Model/EraGoal/EraGoalEvents.h"
#include "Scripts/Game/Model/EraGoalCategory/EraGoalCategoryModel.h"
#include "Scripts/Game/Model/EraPass/EraPassEvents.h"
#include "Scripts/Game/Model/EraScreenTransition/EraScreenTransitionEvents.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/EventPass/EventPassEvents.h"
#include "Scripts/Game/Model/Factory/FactoryModelEvents.h"
#include "Scripts/Game/Model/FuelStation/FuelStationEvents.h"
#include "Scripts/Game/Model/Game/GameModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Gifts/IGiftsModel.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/Location/LocationModelEvents.h"
#include "Scripts/Game/Model/LocationVisualUpgrade/LocationVisualUpgradeModelEvents.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotEvents.h"
#include "Scripts/Game/Model/Market/MarketModelEvents.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/Message/MessagesEvents.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotEvents.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationEvents.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Model/Payment/PaymentModelEvents.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/Region/RegionModelEvents.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferEvents.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteEvents.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferEvents.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotEvents.h"
#include "Scripts/Game/Model/Survey/SurveyEvents.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoSessionData.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteEvents.h"
#include "Scripts/Game/Model/Trainyard/Station/MainTrains/TrainyardMainRailEvents.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyModelEvents.h"
#include "Scripts/Game/Model/VideoAd/VideoAdEvents.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskEvents.h"
#include "Scripts/Game/Other/AutomaticGameReloaderManager.h"
#include "Scripts/Game/Other/GlobalGameEvents.h"
#include "Scripts/Game/Presentation/Camera/CameraFlyEvents.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingEvents.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightEvents.h"
#include "Scripts/Game/Presentation/Events/AutomationEvents.h"
#include "Scripts/Game/Presentation/Events/FpsQualityEvents.h"
#include "Scripts/Game/Presentation/Job/JobEvents.h"
#include "Scripts/Game/Presentation/Managers/AdTypes.h"
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationEvents.h"
#include "Scripts/Game/Presentation/Managers/HUDStateEvents.h"
#include "Scripts/Game/Presentation/Managers/ItemAnimator/AnimationTarget.h"
#include "Scripts/Game/Presentation/Managers/ItemAnimator/ItemAnimationData.h"
#include "Scripts/Game/Presentation/Managers/RegionManagerEvents.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/Managers/SettingsEvents.h"
#include "Scripts/Game/Presentation/Popups/ConnectionLostWarningBehaviour.h"
#include "Scripts/Game/Presentation/Region/RegionEvents.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/VideoStrategy.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "Scripts/Game/Presentation/TrainBuilder/PassengerTrainBuilderEvents.h"
#include "Scripts/Game/Presentation/TrainBuilder/TrainBuilderEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/FactoryEvents.h"
#include "Scripts/Game/Presentation/Trainyard/DepotEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardPassengerTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/WagonDepotTrainManagerEvents.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/NuvoIdHUDEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/Disclaimer/DisclaimerPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Headquarters/HeadquartersEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/ScreenTransition/ScreenTransitionPopup.h"
#include "Scripts/Game/Presentation/World/EffectsSwitcher/EffectsSwitcherEvents.h"
#include "Scripts/Game/Presentation/World/Roads/CarEvents.h"
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/Controller/VirtualCameraControllerLineDragLookingAroundBehaviour.h"
#include "Scripts/Game/Services/NuvoIdNotificationsService.h"

namespace {

using Quarrowe::Common::EventTypeInfo;
using Quarrowe::Common::EventTypeKind;
using Quarrowe::Common::IEvent;
using Quarrowe::Common::TypeOf;

// One expected entry of the catalogue: a registered type beside the name and kind it must report.
// The rows feed two checks. The parameterised test compares each row with the type's own record,
// and a plain test makes sure that no type or name is used twice. A new event type needs a row
// here to be covered, since the tests walk this table and do not search for types themselves.
struct Row {
    // Points at the type record that TypeOf returns by reference; the row does not own it. The
    // address matters as well as the content, because the uniqueness test compares these pointers
    // to tell one event type from another. Naming the type in the row also means that a removed or
    // renamed event stops the table from compiling.
    const EventTypeInfo* type;
    // The name is written out by hand because it cannot be derived from the C++ name. Dots
    // separate namespaces and a plus sign stands before a type nested in a holder. The two sides
    // often differ: Game::Presentation::City::Buildings::CityBuildingAwakeEvent prints as
    // Game.Model.City.CityBuildingAwakeEvent, and AppStateManagerEvents::GameStartedEvent prints
    // its holder as AppStateManager. Moving a type between C++ namespaces must therefore leave
    // this text alone.
    const char* fullName;
    // Stated per row because the holder does not settle it. In GameModelContext, OnInitialized is
    // a value record while OnCMPStarted and OnCMPInitialized are object records, and RegionEvents
    // mixes the two kinds in the same way. Copying the kind from a neighbouring row can therefore
    // give a wrong expectation.
    EventTypeKind kind;
};

// Short names for the two kinds keep the long table readable. The checks below use them too, so a
// row and the code that interprets it speak of the same constants.
constexpr EventTypeKind Value = EventTypeKind::Value;
// The rarer kind in the table. Changing a row between this and Value changes more than the
// expected number: rows marked Value are also required to offer a default factory, and rows marked
// Object are not asked for one.
constexpr EventTypeKind Object = EventTypeKind::Object;

// The catalogue, by printable name. The developer switcher's namespace is the tree's own.
const Row Catalogue[] = {
    Row{&TypeOf<CV2Application::AppStateManagerEvents::GameStartedEvent>(),
        "CV2Application.AppStateManager+GameStartedEvent", Object},
    Row{&TypeOf<CV2Application::Networking::MainContext::OnLoginSucceded>(),
        "CV2Application.Networking.MainContext+OnLoginSucceded", Value},
    Row{&TypeOf<CV2Application::Services::OnPaymentsInitialized>(), "CV2Application.Services.OnPaymentsInitialized",
        Value},
    Row{&TypeOf<Game::Behaviour::OnScreenChangedAndLoadedEvent>(), "Game.Behaviour.OnScreenChangedAndLoadedEvent",
        Value},
    Row{&TypeOf<Game::Behaviour::OnScreenChangedEvent>(), "Game.Behaviour.OnScreenChangedEvent", Value},
    Row{&TypeOf<Game::Debug::DebugSwitcher::DebugSwitcherStartEvent>(),
        "Game.Debug.DebugSwitcher+DebugSwitcherStartEvent", Object},
    Row{&TypeOf<Game::Firebase::Player::PlayerFirebaseEvents::OnStorageSignedIn>(),
        "Game.Firebase.Player.PlayerFirebaseEvents+OnStorageSignedIn", Value},
    Row{&TypeOf<Game::Model::BonusCoins::BonusCoinsEvents::OnBalanceUpdated>(),
        "Game.Model.BonusCoins.BonusCoinsEvents+OnBalanceUpdated", Value},
    Row{&TypeOf<Game::Model::BonusCoins::BonusCoinsEvents::OnPendingStatusUpdated>(),
        "Game.Model.BonusCoins.BonusCoinsEvents+OnPendingStatusUpdated", Value},
    Row{&TypeOf<Game::Model::BonusCoins::BonusCoinsEvents::OnTransactionConsumed>(),
        "Game.Model.BonusCoins.BonusCoinsEvents+OnTransactionConsumed", Value},
    Row{&TypeOf<Game::Model::BonusCoins::BonusCoinsEvents::OnTransactionCreated>(),
        "Game.Model.BonusCoins.BonusCoinsEvents+OnTransactionCreated", Value},
    Row{&TypeOf<Game::Model::BonusCoins::BonusCoinsEvents::OnTransactionUpdated>(),
        "Game.Model.BonusCoins.BonusCoinsEvents+OnTransactionUpdated", Value},
    Row{&TypeOf<Game::Model::Boost::BoostModelEvents::OnBoostCategoryChanged>(),
        "Game.Model.Boost.BoostModelEvents+OnBoostCategoryChanged", Value},
    Row{&TypeOf<Game::Model::Boost::BoostModelEvents::OnBoostExpired>(),
        "Game.Model.Boost.BoostModelEvents+OnBoostExpired", Value},
    Row{&TypeOf<Game::Model::Boost::BoostModelEvents::OnBoostStarted>(),
        "Game.Model.Boost.BoostModelEvents+OnBoostStarted", Value},
    Row{&TypeOf<Game::Model::CargoAutomation::CargoAutomationLineEvents>(),
        "Game.Model.CargoAutomationLine.CargoAutomationLineEvents", Value},
    Row{&TypeOf<Game::Model::CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineChangedEvent>(),
        "Game.Model.CargoAutomationLine.CargoAutomationLineEvents+CargoAutomationLineChangedEvent", Value},
    Row{&TypeOf<Game::Model::CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineIncomeChangedEvent>(),
        "Game.Model.CargoAutomationLine.CargoAutomationLineEvents+CargoAutomationLineIncomeChangedEvent", Value},
    Row{&TypeOf<Game::Model::CargoCrane::CargoCraneModelEvent::CargoCraneUpgradeEndEvent>(),
        "Game.Model.CargoCrane.CargoCraneModelEvent+CargoCraneUpgradeEndEvent", Value},
    Row{&TypeOf<Game::Model::CargoCrane::CargoCraneModelEvent::CargoCraneUpgradedEvent>(),
        "Game.Model.CargoCrane.CargoCraneModelEvent+CargoCraneUpgradedEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Buildings::CityBuildingAwakeEvent>(),
        "Game.Model.City.CityBuildingAwakeEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Buildings::CityBuildingChosenEvent>(),
        "Game.Model.City.CityBuildingChosenEvent", Object},
    Row{&TypeOf<Game::Presentation::City::Buildings::CityBuildingClickedEvent>(),
        "Game.Model.City.CityBuildingClickedEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Buildings::CityBuildingDataSetEvent>(),
        "Game.Model.City.CityBuildingDataSetEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Buildings::CityBuildingDestroyEvent>(),
        "Game.Model.City.CityBuildingDestroyEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Buildings::CityBuildingMoveArrivedAtNewPositionEvent>(),
        "Game.Model.City.CityBuildingMoveArrivedAtNewPositionEvent", Value},
    Row{&TypeOf<Game::Model::City::CityBuildingMoveCanceledEvent>(), "Game.Model.City.CityBuildingMoveCanceledEvent",
        Value},
    Row{&TypeOf<Game::Model::City::CityBuildingMoveConfirmedEvent>(), "Game.Model.City.CityBuildingMoveConfirmedEvent",
        Value},
    Row{&TypeOf<Game::Presentation::City::Buildings::CityBuildingMoveLeftOldPositionEvent>(),
        "Game.Model.City.CityBuildingMoveLeftOldPositionEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Buildings::CityBuildingPickUpCanceledEvent>(),
        "Game.Model.City.CityBuildingPickUpCanceledEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Buildings::CityBuildingPickUpTweenStartedEvent>(),
        "Game.Model.City.CityBuildingPickUpTweenStartedEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Buildings::CityBuildingPickedUpEvent>(),
        "Game.Model.City.CityBuildingPickedUpEvent", Value},
    Row{&TypeOf<Game::Model::City::CityBuildingPlacedEvent>(), "Game.Model.City.CityBuildingPlacedEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Buildings::CityBuildingPointerDownWhenPickedUpEvent>(),
        "Game.Model.City.CityBuildingPointerDownWhenPickedUpEvent", Value},
    Row{&TypeOf<Game::Model::City::CityBuildingPopupClosedEvent>(), "Game.Model.City.CityBuildingPopupClosedEvent",
        Value},
    Row{&TypeOf<Game::Presentation::City::Buildings::CityBuildingPressedEvent>(),
        "Game.Model.City.CityBuildingPressedEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Buildings::CityBuildingPressedUpdateEvent>(),
        "Game.Model.City.CityBuildingPressedUpdateEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Buildings::CityBuildingPutDownEvent>(),
        "Game.Model.City.CityBuildingPutDownEvent", Value},
    Row{&TypeOf<Game::Model::City::CityBuildingRemovedEvent>(), "Game.Model.City.CityBuildingRemovedEvent", Value},
    Row{&TypeOf<Game::Model::City::CityBuildingStashRequestedEvent>(),
        "Game.Model.City.CityBuildingStashRequestedEvent", Value},
    Row{&TypeOf<Game::Model::City::CityBuildingUpgradePopupClosedEvent>(),
        "Game.Model.City.CityBuildingUpgradePopupClosedEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Buildings::CityHideBuildingsEvent>(),
        "Game.Model.City.CityHideBuildingsEvent", Object},
    Row{&TypeOf<Game::Model::City::CityResidentialBuildingAssignedReferenceEvent>(),
        "Game.Model.City.CityResidentialBuildingAssignedReferenceEvent", Value},
    Row{&TypeOf<Game::Model::City::CityResidentialBuildingDataChangedEvent>(),
        "Game.Model.City.CityResidentialBuildingDataChangedEvent", Value},
    Row{&TypeOf<Game::Model::City::CityResidentialBuildingPlacedEvent>(),
        "Game.Model.City.CityResidentialBuildingPlacedEvent", Value},
    Row{&TypeOf<Game::Model::City::CityServiceBuildingAssignedReferenceEvent>(),
        "Game.Model.City.CityServiceBuildingAssignedReferenceEvent", Value},
    Row{&TypeOf<Game::Model::City::CityServiceBuildingDataChangedEvent>(),
        "Game.Model.City.CityServiceBuildingDataChangedEvent", Value},
    Row{&TypeOf<Game::Model::City::CityServiceBuildingPlacedEvent>(), "Game.Model.City.CityServiceBuildingPlacedEvent",
        Value},
    Row{&TypeOf<Game::Model::City::CityServiceBuildingUpgradedEvent>(),
        "Game.Model.City.CityServiceBuildingUpgradedEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Buildings::CityShowBuildingsEvent>(),
        "Game.Model.City.CityShowBuildingsEvent", Object},
    Row{&TypeOf<Game::Model::City::EditCityBuildingPopupClosedEvent>(),
        "Game.Model.City.EditCityBuildingPopupClosedEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Buildings::EditCityBuildingPopupOpenedEvent>(),
        "Game.Model.City.EditCityBuildingPopupOpenedEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Buildings::CityBuildingAdded>(),
        "Game.Model.City.Events.CityEvents+CityBuildingAdded", Value},
    Row{&TypeOf<Game::Model::City::CityEvents::CityChangedRecalculateBuildingsEvent>(),
        "Game.Model.City.Events.CityEvents+CityChangedRecalculateBuildingsEvent", Value},
    Row{&TypeOf<Game::Model::City::CityEvents::CityEnteredEvent>(),
        "Game.Model.City.Events.CityEvents+CityEnteredEvent", Value},
    Row{&TypeOf<Game::Model::City::CityEvents::CityExitedEvent>(), "Game.Model.City.Events.CityEvents+CityExitedEvent",
        Value},
    Row{&TypeOf<Game::Model::City::CityEvents::CityHideGridEvent>(),
        "Game.Model.City.Events.CityEvents+CityHideGridEvent", Value},
    Row{&TypeOf<Game::Model::City::CityEvents::CityInitFinishedEvent>(),
        "Game.Model.City.Events.CityEvents+CityInitFinishedEvent", Value},
    Row{&TypeOf<Game::Model::City::CityEvents::CityPopulationChangedEvent>(),
        "Game.Model.City.Events.CityEvents+CityPopulationChangedEvent", Value},
    Row{&TypeOf<Game::Model::City::CityEvents::CityShowGridEvent>(),
        "Game.Model.City.Events.CityEvents+CityShowGridEvent", Value},
    Row{&TypeOf<Game::Model::City::CityEvents::CityTemplateAdded>(),
        "Game.Model.City.Events.CityEvents+CityTemplateAdded", Value},
    Row{&TypeOf<Game::Model::City::CityEvents::CityTemplateDataChanged>(),
        "Game.Model.City.Events.CityEvents+CityTemplateDataChanged", Value},
    Row{&TypeOf<Game::Model::City::CityEvents::CityTemplateRemoved>(),
        "Game.Model.City.Events.CityEvents+CityTemplateRemoved", Value},
    Row{&TypeOf<Game::Model::City::CityParcelEvents::CityParcelUnlocked>(),
        "Game.Model.City.Events.CityParcelEvents+CityParcelUnlocked", Value},
    Row{&TypeOf<Game::Model::ClientStorageData::ClientStorageDataEvents::ClientStorageDataChangedEvent>(),
        "Game.Model.ClientStorageData.ClientStorageDataEvents+ClientStorageDataChangedEvent", Value},
    Row{&TypeOf<Game::Model::CollectSystemEvents::CollectCompleteEvent>(),
        "Game.Model.CollectSystem.CollectSystemEvents+CollectCompleteEvent", Value},
    Row{&TypeOf<Game::Model::CommonEvents::OnSpendVirtualCurrency>(),
        "Game.Model.Common.CommonEvents+OnSpendVirtualCurrency", Value},
    Row{&TypeOf<Game::Model::Company::CompanyEvents::CompanyChangedEvent>(),
        "Game.Model.Company.CompanyEvents+CompanyChangedEvent", Value},
    Row{&TypeOf<Game::Model::Company::CompanyEvents::CompanyPointsChangedEvent>(),
        "Game.Model.Company.CompanyEvents+CompanyPointsChangedEvent", Value},
    Row{&TypeOf<Game::Model::CrateAd::CrateAdEvents::CratePremiumChangedEvent>(),
        "Game.Model.CrateAd.CrateAdEvents+CratePremiumChangedEvent", Value},
    Row{&TypeOf<Game::Model::CrateAd::CrateEvents::CrateClaimedEvent>(),
        "Game.Model.CrateContainer.CrateEvents+CrateClaimedEvent", Value},
    Row{&TypeOf<Game::Model::CrateAd::CrateEvents::CrateRewardUpdatedEvent>(),
        "Game.Model.CrateContainer.CrateEvents+CrateRewardUpdatedEvent", Value},
    Row{&TypeOf<Game::Model::DailyTask::DailyTaskEvents::DailyTaskChangedEvent>(),
        "Game.Model.DailyTask.DailyTaskEvents+DailyTaskChangedEvent", Value},
    Row{&TypeOf<Game::Model::DailyTask::DailyTaskEvents::DailyTaskProgressChangedEvent>(),
        "Game.Model.DailyTask.DailyTaskEvents+DailyTaskProgressChangedEvent", Value},
    Row{&TypeOf<Game::Model::Era::EraModelEvents::EraChangedEvent>(), "Game.Model.Era.EraModelEvents+EraChangedEvent",
        Value},
    Row{&TypeOf<Game::Model::Era::EraModelEvents::EraMapLoadedEvent>(),
        "Game.Model.Era.EraModelEvents+EraMapLoadedEvent", Value},
    Row{&TypeOf<Game::Model::Era::EraModelEvents::EraYearChangedEvent>(),
        "Game.Model.Era.EraModelEvents+EraYearChangedEvent", Value},
    Row{&TypeOf<Game::Model::Era::EraGoalEvents::EraGoalChangedEvent>(),
        "Game.Model.EraGoal.EraGoalEvents+EraGoalChangedEvent", Value},
    Row{&TypeOf<Game::Model::Era::EraGoalEvents::EraGoalProgressUpdatedEvent>(),
        "Game.Model.EraGoal.EraGoalEvents+EraGoalProgressUpdatedEvent", Value},
    Row{&TypeOf<Game::Model::Era::EraGoalEvents::EraGoalSetAchievementsEnabledEvent>(),
        "Game.Model.EraGoal.EraGoalEvents+EraGoalSetAchievementsEnabledEvent", Value},
    Row{&TypeOf<Game::Model::EraGoalCategory::EraGoalCategoryEvents::EraGoalCategoryChangedEvent>(),
        "Game.Model.EraGoalCategory.EraGoalCategoryEvents+EraGoalCategoryChangedEvent", Value},
    Row{&TypeOf<Game::Model::EraPass::EraPassEvents::EraPassBoughtEvent>(),
        "Game.Model.EraPass.EraPassEvents+EraPassBoughtEvent", Value},
    Row{&TypeOf<Game::Model::EraPass::EraPassEvents::EraPassChangedEvent>(),
        "Game.Model.EraPass.EraPassEvents+EraPassChangedEvent", Value},
    Row{&TypeOf<Game::Model::EraPass::EraPassEvents::EraPassEraYearClaimed>(),
        "Game.Model.EraPass.EraPassEvents+EraPassEraYearClaimed", Value},
    Row{&TypeOf<Game::Model::EraPass::EraPassEvents::EraPassHasUnClaimedRewards>(),
        "Game.Model.EraPass.EraPassEvents+EraPassHasUnClaimedRewards", Value},
    Row{&TypeOf<Game::Model::EraPass::EraPassEvents::EraPassMilestoneClaimed>(),
        "Game.Model.EraPass.EraPassEvents+EraPassMilestoneClaimed", Value},
    Row{&TypeOf<Game::Model::EraPass::EraPassEvents::EraPassUnlockedEvent>(),
        "Game.Model.EraPass.EraPassEvents+EraPassUnlockedEvent", Value},
    Row{&TypeOf<Game::Model::EraScreenTransition::EraScreenTransitionEvents::ChangeEraAnimationComplete>(),
        "Game.Model.EraScreenTransition.EraScreenTransitionEvents+ChangeEraAnimationComplete", Value},
    Row{&TypeOf<Game::Model::EraScreenTransition::EraScreenTransitionEvents::NewEraConfirmation>(),
        "Game.Model.EraScreenTransition.EraScreenTransitionEvents+NewEraConfirmation", Value},
    Row{&TypeOf<Game::Model::Event::EventModelEvents::EventChangedEvent>(),
        "Game.Model.Event.EventModelEvents+EventChangedEvent", Value},
    Row{&TypeOf<Game::Model::EventPass::EventPassEvents::EventPassBoughtEvent>(),
        "Game.Model.EventPass.EventPassEvents+EventPassBoughtEvent", Value},
    Row{&TypeOf<Game::Model::EventPass::EventPassEvents::EventPassChangedEvent>(),
        "Game.Model.EventPass.EventPassEvents+EventPassChangedEvent", Value},
    Row{&TypeOf<Game::Model::EventPass::EventPassEvents::EventPassUpgradeBoughtEvent>(),
        "Game.Model.EventPass.EventPassEvents+EventPassUpgradeBoughtEvent", Value},
    Row{&TypeOf<Game::Model::Factory::FactoryModelEvents::FactoryBuildEvent>(),
        "Game.Model.Factory.FactoryModelEvents+FactoryBuildEvent", Value},
    Row{&TypeOf<Game::Model::Factory::FactoryModelEvents::FactoryChangedEvent>(),
        "Game.Model.Factory.FactoryModelEvents+FactoryChangedEvent", Value},
    Row{&TypeOf<Game::Model::Factory::FactoryModelEvents::FactoryProductionCompletedEvent>(),
        "Game.Model.Factory.FactoryModelEvents+FactoryProductionCompletedEvent", Value},
    Row{&TypeOf<Game::Model::Factory::FactoryModelEvents::FactoryProductionStartedEvent>(),
        "Game.Model.Factory.FactoryModelEvents+FactoryProductionStartedEvent", Value},
    Row{&TypeOf<Game::Model::Factory::FactoryModelEvents::FactorySlotChangedEvent>(),
        "Game.Model.Factory.FactoryModelEvents+FactorySlotChangedEvent", Value},
    Row{&TypeOf<Game::Model::Factory::FactoryModelEvents::FactoryUpgradeEndEvent>(),
        "Game.Model.Factory.FactoryModelEvents+FactoryUpgradeEndEvent", Value},
    Row{&TypeOf<Game::Model::Factory::FactoryModelEvents::FactoryUpgradeStartedEvent>(),
        "Game.Model.Factory.FactoryModelEvents+FactoryUpgradeStartedEvent", Value},
    Row{&TypeOf<Game::Model::Factory::FactoryModelEvents::FactoryUpgradedEvent>(),
        "Game.Model.Factory.FactoryModelEvents+FactoryUpgradedEvent", Value},
    Row{&TypeOf<Game::Model::Factory::FactoryModelEvents::FactoryWorkersChangedEvent>(),
        "Game.Model.Factory.FactoryModelEvents+FactoryWorkersChangedEvent", Value},
    Row{&TypeOf<Game::Model::FuelStation::FuelStationEvents::FuelCapacityChangedEvent>(),
        "Game.Model.Fuel.FuelStationEvents+FuelCapacityChangedEvent", Value},
    Row{&TypeOf<Game::Model::FuelStation::FuelStationEvents::FuelStationRefuelEvent>(),
        "Game.Model.Fuel.FuelStationEvents+FuelStationRefuelEvent", Value},
    Row{&TypeOf<Game::Model::FuelStation::FuelStationEvents::FuelStationUpgradeEndEvent>(),
        "Game.Model.Fuel.FuelStationEvents+FuelStationUpgradeEndEvent", Value},
    Row{&TypeOf<Game::Model::FuelStation::FuelStationEvents::FuelStationUpgradedEvent>(),
        "Game.Model.Fuel.FuelStationEvents+FuelStationUpgradedEvent", Value},
    Row{&TypeOf<Game::Model::Game::NuvoIdEvents::OnNuvoIdRegistered>(),
        "Game.Model.Game.Misc.NuvoIdEvents+OnNuvoIdRegistered", Value},
    Row{&TypeOf<Game::Model::GameModelContext::OnCMPInitialized>(), "Game.Model.GameModelContext+OnCMPInitialized",
        Object},
    Row{&TypeOf<Game::Model::GameModelContext::OnCMPStarted>(), "Game.Model.GameModelContext+OnCMPStarted", Object},
    Row{&TypeOf<Game::Model::GameModelContext::OnInitialized>(), "Game.Model.GameModelContext+OnInitialized", Value},
    Row{&TypeOf<Game::Model::Gifts::GiftsEvents::GiftChangedEvent>(), "Game.Model.Gifts.GiftsEvents+GiftChangedEvent",
        Value},
    Row{&TypeOf<Game::Model::City::CityRoadEvents::GridRoadAddedEvent>(),
        "Game.Model.Grid.CityRoadEvents+GridRoadAddedEvent", Value},
    Row{&TypeOf<Game::Model::City::CityRoadEvents::GridRoadMarkedForRemoveEvent>(),
        "Game.Model.Grid.CityRoadEvents+GridRoadMarkedForRemoveEvent", Value},
    Row{&TypeOf<Game::Model::City::CityRoadEvents::GridRoadsAddedEvent>(),
        "Game.Model.Grid.CityRoadEvents+GridRoadsAddedEvent", Value},
    Row{&TypeOf<Game::Model::City::CityRoadEvents::GridRoadsRemovedEvent>(),
        "Game.Model.Grid.CityRoadEvents+GridRoadsRemovedEvent", Value},
    Row{&TypeOf<Game::Model::City::CityRoadEvents::GridStartRoadBuildingEvent>(),
        "Game.Model.Grid.CityRoadEvents+GridStartRoadBuildingEvent", Value},
    Row{&TypeOf<Game::Model::City::CityRoadEvents::GridStartRoadRemovingEvent>(),
        "Game.Model.Grid.CityRoadEvents+GridStartRoadRemovingEvent", Value},
    Row{&TypeOf<Game::Model::City::CityRoadEvents::GridStopRoadBuildingEvent>(),
        "Game.Model.Grid.CityRoadEvents+GridStopRoadBuildingEvent", Value},
    Row{&TypeOf<Game::Model::City::CityRoadEvents::GridStopRoadRemovingEvent>(),
        "Game.Model.Grid.CityRoadEvents+GridStopRoadRemovingEvent", Value},
    Row{&TypeOf<Game::Model::City::GridMousePressEvent>(), "Game.Model.Grid.GridMousePressEvent", Object},
    Row{&TypeOf<Game::Model::City::GridMousePressedMoveOverEvent>(), "Game.Model.Grid.GridMousePressedMoveOverEvent",
        Object},
    Row{&TypeOf<Game::Model::City::GridMouseReleaseEvent>(), "Game.Model.Grid.GridMouseReleaseEvent", Object},
    Row{&TypeOf<Game::Model::Job::JobModelEvents::JobCreatedEvent>(), "Game.Model.Job.JobModelEvents+JobCreatedEvent",
        Value},
    Row{&TypeOf<Game::Model::Job::JobModelEvents::JobRewardClaimedEvent>(),
        "Game.Model.Job.JobModelEvents+JobRewardClaimedEvent", Value},
    Row{&TypeOf<Game::Model::Job::JobModelEvents::JobsChangedEvent>(), "Game.Model.Job.JobModelEvents+JobsChangedEvent",
        Value},
    Row{&TypeOf<Game::Model::Job::JobModelEvents::JobsCompletedEvent>(),
        "Game.Model.Job.JobModelEvents+JobsCompletedEvent", Value},
    Row{&TypeOf<Game::Model::TrainCargo::TrainCargoEvents::TrainCargoChangedEvent>(),
        "Game.Model.Job.TrainCargoEvents+TrainCargoChangedEvent", Value},
    Row{&TypeOf<Game::Model::TrainRoute::TrainRouteEvents::TrainRouteChangedEvent>(),
        "Game.Model.Job.TrainRouteEvents+TrainRouteChangedEvent", Value},
    Row{&TypeOf<Game::Model::Location::LocationModelEvents::LocationChangedEvent>(),
        "Game.Model.Location.LocationModelEvents+LocationChangedEvent", Value},
    Row{&TypeOf<Game::Model::Location::LocationModelEvents::LocationUpgradeCollectedEvent>(),
        "Game.Model.Location.LocationModelEvents+LocationUpgradeCollectedEvent", Value},
    Row{&TypeOf<
            Game::Model::LocationVisualUpgrade::LocationVisualUpgradeModelEvents::LocationVisualUpgradeChangedEvent>(),
        "Game.Model.LocationVisualUpgrade.LocationVisualUpgradeModelEvents+LocationVisualUpgradeChangedEvent", Value},
    Row{&TypeOf<Game::Model::Locomotive::LocomotiveModelEvents::CargoTrainDisassembleEvent>(),
        "Game.Model.Locomotive.LocomotiveModelEvents+CargoTrainDisassembleEvent", Value},
    Row{&TypeOf<Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveAssignIdEvent>(),
        "Game.Model.Locomotive.LocomotiveModelEvents+LocomotiveAssignIdEvent", Value},
    Row{&TypeOf<Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveDurabilityRestoredWithConsumableEvent>(),
        "Game.Model.Locomotive.LocomotiveModelEvents+LocomotiveDurabilityRestoredWithConsumableEvent", Value},
    Row{&TypeOf<Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveStatChangedEvent>(),
        "Game.Model.Locomotive.LocomotiveModelEvents+LocomotiveStatChangedEvent", Value},
    Row{&TypeOf<Game::Model::Locomotive::LocomotiveModelEvents::TrainAssembleEvent>(),
        "Game.Model.Locomotive.LocomotiveModelEvents+TrainAssembleEvent", Value},
    Row{&TypeOf<Game::Model::LocomotiveDepot::LocomotiveDepotEvents::LocomotiveDepotChangedEvent>(),
        "Game.Model.LocomotiveDepot.LocomotiveDepotEvents+LocomotiveDepotChangedEvent", Value},
    Row{&TypeOf<Game::Model::LocomotiveDepot::LocomotiveDepotEvents::LocomotiveDepotUpgradeEndEvent>(),
        "Game.Model.LocomotiveDepot.LocomotiveDepotEvents+LocomotiveDepotUpgradeEndEvent", Value},
    Row{&TypeOf<Game::Model::LocomotiveDepot::LocomotiveDepotEvents::LocomotiveDepotUpgradedEvent>(),
        "Game.Model.LocomotiveDepot.LocomotiveDepotEvents+LocomotiveDepotUpgradedEvent", Value},
    Row{&TypeOf<Game::Model::Market::MarketModelEvents::MarketChangedEvent>(),
        "Game.Model.Market.MarketModelEvents+MarketChangedEvent", Value},
    Row{&TypeOf<Game::Model::Market::MarketModelEvents::MarketRefreshedEvent>(),
        "Game.Model.Market.MarketModelEvents+MarketRefreshedEvent", Value},
    Row{&TypeOf<Game::Model::Market::MarketModelEvents::MarketRemovedEvent>(),
        "Game.Model.Market.MarketModelEvents+MarketRemovedEvent", Value},
    Row{&TypeOf<Game::Model::MegaJob::LocomotiveMegaJobEvents::AssignedTrainForSlotEvent>(),
        "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+AssignedTrainForSlotEvent", Value},
    Row{&TypeOf<Game::Model::MegaJob::LocomotiveMegaJobEvents::CanceledSelectionEvent>(),
        "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+CanceledSelectionEvent", Value},
    Row{&TypeOf<Game::Model::MegaJob::LocomotiveMegaJobEvents::CancelledMegaJobEvent>(),
        "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+CancelledMegaJobEvent", Value},
    Row{&TypeOf<Game::Model::MegaJob::LocomotiveMegaJobEvents::DispatchMegaJobEvent>(),
        "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+DispatchMegaJobEvent", Value},
    Row{&TypeOf<Game::Model::MegaJob::LocomotiveMegaJobEvents::FinishMegaJobEvent>(),
        "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+FinishMegaJobEvent", Value},
    Row{&TypeOf<Game::Model::MegaJob::LocomotiveMegaJobEvents::HasPlaceForLocomotiveEvent>(),
        "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+HasPlaceForLocomotiveEvent", Value},
    Row{&TypeOf<Game::Model::MegaJob::LocomotiveMegaJobEvents::MegaJobAddedEvent>(),
        "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+MegaJobAddedEvent", Value},
    Row{&TypeOf<Game::Model::MegaJob::LocomotiveMegaJobEvents::MegaJobArrivedAtRailPointEvent>(),
        "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+MegaJobArrivedAtRailPointEvent", Value},
    Row{&TypeOf<Game::Model::MegaJob::LocomotiveMegaJobEvents::MegaJobLocomotiveArrivedAtStationEvent>(),
        "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+MegaJobLocomotiveArrivedAtStationEvent", Value},
    Row{&TypeOf<Game::Model::MegaJob::LocomotiveMegaJobEvents::MegaJobLocomotiveRouteChangedEvent>(),
        "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+MegaJobLocomotiveRouteChangedEvent", Value},
    Row{&TypeOf<Game::Model::MegaJob::LocomotiveMegaJobEvents::RemovedTrainFromSlotEvent>(),
        "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+RemovedTrainFromSlotEvent", Value},
    Row{&TypeOf<Game::Model::MegaJob::LocomotiveMegaJobEvents::SelectedTrainForSlotEvent>(),
        "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+SelectedTrainForSlotEvent", Value},
    Row{&TypeOf<Game::Model::MegaJob::LocomotiveMegaJobEvents::StartMegaJobFromRegionMapEvent>(),
        "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+StartMegaJobFromRegionMapEvent", Value},
    Row{&TypeOf<Game::Model::MegaJob::LocomotiveMegaJobEvents::StartedMegaJobEvent>(),
        "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+StartedMegaJobEvent", Value},
    Row{&TypeOf<Game::Model::MegaJob::LocomotiveMegaJobEvents::StartedSelectionForSlotEvent>(),
        "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+StartedSelectionForSlotEvent", Value},
    Row{&TypeOf<Game::Model::MegaJob::LocomotiveMegaJobEvents::StartedSwitchingForSlotEvent>(),
        "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+StartedSwitchingForSlotEvent", Value},
    Row{&TypeOf<Game::Model::MegaJob::LocomotiveMegaJobEvents::SwitchTrainInSlotEvent>(),
        "Game.Model.MegaJob.LocomotiveMegaJob.LocomotiveMegaJobEvents+SwitchTrainInSlotEvent", Value},
    Row{&TypeOf<Game::Model::Message::MessagesEvents::MessagesReadStatusChangesEvent>(),
        "Game.Model.News.MessagesEvents+MessagesReadStatusChangesEvent", Value},
    Row{&TypeOf<Game::Model::PassengerAutomation::PassengerAutomationDepotEvents>(),
        "Game.Model.PassengerAutomationDepot.PassengerAutomationDepotEvents", Value},
    Row{&TypeOf<
            Game::Model::PassengerAutomation::PassengerAutomationDepotEvents::PassengerAutomationLineChangedEvent>(),
        "Game.Model.PassengerAutomationDepot.PassengerAutomationDepotEvents+PassengerAutomationLineChangedEvent",
        Value},
    Row{&TypeOf<Game::Model::PassengerAutomation::PassengerAutomationDepotEvents::
                    PassengerAutomationLineIncomeChangedEvent>(),
        "Game.Model.PassengerAutomationDepot.PassengerAutomationDepotEvents+PassengerAutomationLineIncomeChangedEvent",
        Value},
    Row{&TypeOf<Game::Model::PassengerStation::PassengerStationEvents::PassengerChangedEvent>(),
        "Game.Model.PassengerStation.PassengerStationEvents+PassengerChangedEvent", Value},
    Row{&TypeOf<Game::Model::PassengerStation::PassengerStationEvents::PassengerStationUpgradeEndEvent>(),
        "Game.Model.PassengerStation.PassengerStationEvents+PassengerStationUpgradeEndEvent", Value},
    Row{&TypeOf<Game::Model::PassengerStation::PassengerStationEvents::PassengerStationUpgradedEvent>(),
        "Game.Model.PassengerStation.PassengerStationEvents+PassengerStationUpgradedEvent", Value},
    Row{&TypeOf<Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainAssembleEvent>(),
        "Game.Model.PassengerTrain.PassengerTrainModelEvents+PassengerTrainAssembleEvent", Value},
    Row{&TypeOf<Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainAssignIdEvent>(),
        "Game.Model.PassengerTrain.PassengerTrainModelEvents+PassengerTrainAssignIdEvent", Value},
    Row{&TypeOf<Game::Model::PassengerTrain::PassengerTrainModelEvents::
                    PassengerTrainDurabilityRestoredWithConsumableEvent>(),
        "Game.Model.PassengerTrain.PassengerTrainModelEvents+PassengerTrainDurabilityRestoredWithConsumableEvent",
        Value},
    Row{&TypeOf<Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainParkToDepotEvent>(),
        "Game.Model.PassengerTrain.PassengerTrainModelEvents+PassengerTrainParkToDepotEvent", Value},
    Row{&TypeOf<Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainStatChangedEvent>(),
        "Game.Model.PassengerTrain.PassengerTrainModelEvents+PassengerTrainStatChangedEvent", Value},
    Row{&TypeOf<Game::Model::Payment::PaymentModelEvents::PaymentChangedEvent>(),
        "Game.Model.Payment.PaymentModelEvents+PaymentChangedEvent", Value},
    Row{&TypeOf<Game::Model::Player::PlayerEvents::DebugTextsToggledEvent>(),
        "Game.Model.Player.PlayerEvents+DebugTextsToggledEvent", Value},
    Row{&TypeOf<Game::Model::Player::PlayerEvents::PlayerCompanyLogoChangedEvent>(),
        "Game.Model.Player.PlayerEvents+PlayerCompanyLogoChangedEvent", Value},
    Row{&TypeOf<Game::Model::Player::PlayerEvents::PlayerDemographicSurveyCompleteEvent>(),
        "Game.Model.Player.PlayerEvents+PlayerDemographicSurveyCompleteEvent", Value},
    Row{&TypeOf<Game::Model::Player::PlayerEvents::PlayerLevelPointsChangedEvent>(),
        "Game.Model.Player.PlayerEvents+PlayerLevelPointsChangedEvent", Value},
    Row{&TypeOf<Game::Model::Player::PlayerEvents::PlayerLeveledUpEvent>(),
        "Game.Model.Player.PlayerEvents+PlayerLeveledUpEvent", Value},
    Row{&TypeOf<Game::Model::Player::PlayerEvents::PlayerNameChangedEvent>(),
        "Game.Model.Player.PlayerEvents+PlayerNameChangedEvent", Value},
    Row{&TypeOf<Game::Model::Player::PlayerEvents::PlayerPayerChangedEvent>(),
        "Game.Model.Player.PlayerEvents+PlayerPayerChangedEvent", Value},
    Row{&TypeOf<Game::Model::Region::RegionModelEvents::RegionChangedEvent>(),
        "Game.Model.Region.RegionModelEvents+RegionChangedEvent", Value},
    Row{&TypeOf<Game::Model::Region::RegionModelEvents::RegionLoadedEvent>(),
        "Game.Model.Region.RegionModelEvents+RegionLoadedEvent", Value},
    Row{&TypeOf<Game::Model::RegularContentOffer::RegularContentOfferEvents::RegularContentOfferChangedEvent>(),
        "Game.Model.RegularContentOffer.RegularContentOfferEvents+RegularContentOfferChangedEvent", Value},
    Row{&TypeOf<Game::Model::SocialInvite::SocialInviteEvents::SocialInviteLinkGeneratedEvent>(),
        "Game.Model.SocialInvite.SocialInviteEvents+SocialInviteLinkGeneratedEvent", Value},
    Row{&TypeOf<Game::Model::SocialInvite::SocialInviteEvents::SocialInviteRewardChangedEvent>(),
        "Game.Model.SocialInvite.SocialInviteEvents+SocialInviteRewardChangedEvent", Value},
    Row{&TypeOf<Game::Model::SpecialOffer::SpecialOfferEvents::OnSpecialOfferPurchased>(),
        "Game.Model.SpecialOffer.SpecialOfferEvents+OnSpecialOfferPurchased", Value},
    Row{&TypeOf<Game::Model::SpecialOffer::SpecialOfferEvents::SpecialOfferExpireSoonEvent>(),
        "Game.Model.SpecialOffer.SpecialOfferEvents+SpecialOfferExpireSoonEvent", Value},
    Row{&TypeOf<Game::Model::SpecialOffer::SpecialOfferEvents::SpecialOfferExpiredEvent>(),
        "Game.Model.SpecialOffer.SpecialOfferEvents+SpecialOfferExpiredEvent", Value},
    Row{&TypeOf<Game::Model::SpecialOffer::SpecialOfferEvents::SpecialOfferReceivedEvent>(),
        "Game.Model.SpecialOffer.SpecialOfferEvents+SpecialOfferReceivedEvent", Value},
    Row{&TypeOf<Game::Model::SupplyDepot::SupplyDepotEvents::SupplyDepotChangedEvent>(),
        "Game.Model.SupplyDepot.SupplyDepotEvents+SupplyDepotChangedEvent", Value},
    Row{&TypeOf<Game::Model::SupplyDepot::SupplyDepotEvents::SupplyDepotUpgradeEndEvent>(),
        "Game.Model.SupplyDepot.SupplyDepotEvents+SupplyDepotUpgradeEndEvent", Value},
    Row{&TypeOf<Game::Model::SupplyDepot::SupplyDepotEvents::SupplyDepotUpgradedEvent>(),
        "Game.Model.SupplyDepot.SupplyDepotEvents+SupplyDepotUpgradedEvent", Value},
    Row{&TypeOf<Game::Model::Survey::SurveyEvents::SurveyAddedEvent>(),
        "Game.Model.Survey.SurveyEvents+SurveyAddedEvent", Value},
    Row{&TypeOf<Game::Model::Survey::SurveyEvents::SurveyRemovedEvent>(),
        "Game.Model.Survey.SurveyEvents+SurveyRemovedEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::WagonDepotTrainManagerEvents::WagonsArrivedAtCargoTeleport>(),
        "Game.Model.Trainyard.Depos.WagonDepot.WagonDepotTrainManagerEvents+WagonsArrivedAtCargoTeleport", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::WagonDepotTrainManagerEvents::WagonsArrivedAtDepotSplit>(),
        "Game.Model.Trainyard.Depos.WagonDepot.WagonDepotTrainManagerEvents+WagonsArrivedAtDepotSplit", Value},
    Row{&TypeOf<Game::Model::Trainyard::Station::MainTrains::TrainyardMainRailEvents::FuelTrainArrivedAtStationEvent>(),
        "Game.Model.Trainyard.Station.MainTrains.TrainyardMainRailEvents+FuelTrainArrivedAtStationEvent", Value},
    Row{&TypeOf<Game::Model::Trainyard::Station::MainTrains::TrainyardMainRailEvents::StationRailOccupiedEvent>(),
        "Game.Model.Trainyard.Station.MainTrains.TrainyardMainRailEvents+StationRailOccupiedEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardCargoTrainEvents::LocomotiveArrivedAtDespawnPointEvent>(),
        "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+LocomotiveArrivedAtDespawnPointEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardCargoTrainEvents::LocomotiveDespawnedEvent>(),
        "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+LocomotiveDespawnedEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardCargoTrainEvents::LocomotiveMadeAvailableEvent>(),
        "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+LocomotiveMadeAvailableEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardCargoTrainEvents::LocomotiveUsedEvent>(),
        "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+LocomotiveUsedEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainArrivedAtStationEvent>(),
        "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+TrainArrivedAtStationEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainArrivedAtUnloadPointEvent>(),
        "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+TrainArrivedAtUnloadPointEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainBuiltEvent>(),
        "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+TrainBuiltEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainDespawnedFromStationEvent>(),
        "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+TrainDespawnedFromStationEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainDisassembledEvent>(),
        "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+TrainDisassembledEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainSpawnedAtStationEvent>(),
        "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+TrainSpawnedAtStationEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainyardInitializedEvent>(),
        "Game.Model.Trainyard.Station.TrainyardCargoTrainEvents+TrainyardInitializedEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardPassengerTrainEvents::TrainArrivedAtDespawnPointEvent>(),
        "Game.Model.Trainyard.Station.TrainyardPassengerTrainEvents+TrainArrivedAtDespawnPointEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardPassengerTrainEvents::TrainArrivedAtStationEvent>(),
        "Game.Model.Trainyard.Station.TrainyardPassengerTrainEvents+TrainArrivedAtStationEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardPassengerTrainEvents::TrainArrivedAtUnloadPointEvent>(),
        "Game.Model.Trainyard.Station.TrainyardPassengerTrainEvents+TrainArrivedAtUnloadPointEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardPassengerTrainEvents::TrainBuildEvent>(),
        "Game.Model.Trainyard.Station.TrainyardPassengerTrainEvents+TrainBuildEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardPassengerTrainEvents::TrainDespawnedFromStationEvent>(),
        "Game.Model.Trainyard.Station.TrainyardPassengerTrainEvents+TrainDespawnedFromStationEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardPassengerTrainEvents::TrainDisassembledEvent>(),
        "Game.Model.Trainyard.Station.TrainyardPassengerTrainEvents+TrainDisassembledEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::TrainyardPassengerTrainEvents::TrainSpawnedAtStationEvent>(),
        "Game.Model.Trainyard.Station.TrainyardPassengerTrainEvents+TrainSpawnedAtStationEvent", Value},
    Row{&TypeOf<Game::Presentation::TrainBuilder::PassengerTrainBuilderEvents::OnJobSelectedEvent>(),
        "Game.Model.Trainyard.TrainBuilding.PassengerTrainBuilderEvents+OnJobSelectedEvent", Value},
    Row{&TypeOf<Game::Presentation::TrainBuilder::PassengerTrainBuilderEvents::OnJobSelectionStartEvent>(),
        "Game.Model.Trainyard.TrainBuilding.PassengerTrainBuilderEvents+OnJobSelectionStartEvent", Value},
    Row{&TypeOf<Game::Presentation::TrainBuilder::PassengerTrainBuilderEvents::OnPassengerTrainDispatchEvent>(),
        "Game.Model.Trainyard.TrainBuilding.PassengerTrainBuilderEvents+OnPassengerTrainDispatchEvent", Value},
    Row{&TypeOf<Game::Presentation::TrainBuilder::PassengerTrainBuilderEvents::OnPassengerTrainDispatchStartEvent>(),
        "Game.Model.Trainyard.TrainBuilding.PassengerTrainBuilderEvents+OnPassengerTrainDispatchStartEvent", Value},
    Row{&TypeOf<Game::Presentation::TrainBuilder::PassengerTrainBuilderEvents::OnPassengerTrainSelectedEvent>(),
        "Game.Model.Trainyard.TrainBuilding.PassengerTrainBuilderEvents+OnPassengerTrainSelectedEvent", Value},
    Row{&TypeOf<
            Game::Presentation::TrainBuilder::PassengerTrainBuilderEvents::OnPassengerTrainSelectionCanceledEvent>(),
        "Game.Model.Trainyard.TrainBuilding.PassengerTrainBuilderEvents+OnPassengerTrainSelectionCanceledEvent", Value},
    Row{&TypeOf<Game::Presentation::TrainBuilder::TrainBuilderEvents::OnAdvancedWagonCountChangeEvent>(),
        "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnAdvancedWagonCountChangeEvent", Value},
    Row{&TypeOf<Game::Presentation::TrainBuilder::TrainBuilderEvents::OnDispatchTrainCanceledEvent>(),
        "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnDispatchTrainCanceledEvent", Value},
    Row{&TypeOf<Game::Presentation::TrainBuilder::TrainBuilderEvents::OnJobSelectedEvent>(),
        "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnJobSelectedEvent", Value},
    Row{&TypeOf<Game::Presentation::TrainBuilder::TrainBuilderEvents::OnJobSelectionStartEvent>(),
        "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnJobSelectionStartEvent", Value},
    Row{&TypeOf<Game::Presentation::TrainBuilder::TrainBuilderEvents::OnLocomotiveDespawnEvent>(),
        "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnLocomotiveDespawnEvent", Value},
    Row{&TypeOf<Game::Presentation::TrainBuilder::TrainBuilderEvents::OnLocomotiveSelectedEvent>(),
        "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnLocomotiveSelectedEvent", Value},
    Row{&TypeOf<Game::Presentation::TrainBuilder::TrainBuilderEvents::OnLocomotiveSelectionCanceledEvent>(),
        "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnLocomotiveSelectionCanceledEvent", Value},
    Row{&TypeOf<Game::Presentation::TrainBuilder::TrainBuilderEvents::OnTrainAssetsLoaded>(),
        "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnTrainAssetsLoaded", Value},
    Row{&TypeOf<Game::Presentation::TrainBuilder::TrainBuilderEvents::OnTrainDispatchEvent>(),
        "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnTrainDispatchEvent", Value},
    Row{&TypeOf<Game::Presentation::TrainBuilder::TrainBuilderEvents::OnTrainDispatchStartEvent>(),
        "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnTrainDispatchStartEvent", Value},
    Row{&TypeOf<Game::Presentation::TrainBuilder::TrainBuilderEvents::OnWagonSelectionConfirmEvent>(),
        "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnWagonSelectionConfirmEvent", Value},
    Row{&TypeOf<Game::Presentation::TrainBuilder::TrainBuilderEvents::OnWagonSelectionStartEvent>(),
        "Game.Model.Trainyard.TrainBuilding.TrainBuilderEvents+OnWagonSelectionStartEvent", Value},
    Row{&TypeOf<Game::Model::UnlockKey::UnlockKeyModelEvents::UnlockKeyModelKedChangedEvent>(),
        "Game.Model.UnlockKey.UnlockKeyModelEvents+UnlockKeyModelKedChangedEvent", Value},
    Row{&TypeOf<Game::Model::VideoAd::VideoAdEvents::VideoAdSeen>(), "Game.Model.VideoAd.VideoAdEvents+VideoAdSeen",
        Value},
    Row{&TypeOf<Game::Model::WagonDepot::WagonDepotEvents::BasicWagonLevelUpChangedEvent>(),
        "Game.Model.WagonDepot.WagonDepotEvents+BasicWagonLevelUpChangedEvent", Value},
    Row{&TypeOf<Game::Model::WagonDepot::WagonDepotEvents::WagonDepotChangedEvent>(),
        "Game.Model.WagonDepot.WagonDepotEvents+WagonDepotChangedEvent", Value},
    Row{&TypeOf<Game::Model::WagonDepot::WagonDepotEvents::WagonDepotUpgradeEndEvent>(),
        "Game.Model.WagonDepot.WagonDepotEvents+WagonDepotUpgradeEndEvent", Value},
    Row{&TypeOf<Game::Model::WagonDepot::WagonDepotEvents::WagonDepotUpgradedEvent>(),
        "Game.Model.WagonDepot.WagonDepotEvents+WagonDepotUpgradedEvent", Value},
    Row{&TypeOf<Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent>(),
        "Game.Model.Warehouse.WarehouseEvents+MaterialChangedEvent", Value},
    Row{&TypeOf<Game::Model::Warehouse::WarehouseEvents::WarehouseUpgradeEndEvent>(),
        "Game.Model.Warehouse.WarehouseEvents+WarehouseUpgradeEndEvent", Value},
    Row{&TypeOf<Game::Model::Warehouse::WarehouseEvents::WarehouseUpgradedEvent>(),
        "Game.Model.Warehouse.WarehouseEvents+WarehouseUpgradedEvent", Value},
    Row{&TypeOf<Game::Model::WeeklyTask::WeeklyTaskEvents::WeeklyTaskChangedEvent>(),
        "Game.Model.WeeklyTask.WeeklyTaskEvents+WeeklyTaskChangedEvent", Value},
    Row{&TypeOf<Game::Model::WeeklyTask::WeeklyTaskEvents::WeeklyTaskProgressChangedEvent>(),
        "Game.Model.WeeklyTask.WeeklyTaskEvents+WeeklyTaskProgressChangedEvent", Value},
    Row{&TypeOf<Game::Presentation::Managers::AutomaticGameReloaderManagerBehaviour::
                    SetIgnoreAutoRestartOnFocusLostEvent>(),
        "Game.Other.AutomaticGameReloaderManagerBehaviour+SetIgnoreAutoRestartOnFocusLostEvent", Value},
    Row{&TypeOf<Game::Other::GlobalGameEvents::GameGainedFocusEvent>(),
        "Game.Other.GlobalGameEvents+GameGainedFocusEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Highlight::CityHighlightEvents::CityHighlightGridAreaEvent>(),
        "Game.Presentation.City.Highlight.CityHighlightEvents+CityHighlightGridAreaEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Highlight::CityHighlightEvents::CityHighlightGridNodeEvent>(),
        "Game.Presentation.City.Highlight.CityHighlightEvents+CityHighlightGridNodeEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Highlight::CityHighlightEvents::CityHighlightGridPositionEvent>(),
        "Game.Presentation.City.Highlight.CityHighlightEvents+CityHighlightGridPositionEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Highlight::CityHighlightEvents::CityHighlightHideAllEvent>(),
        "Game.Presentation.City.Highlight.CityHighlightEvents+CityHighlightHideAllEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Highlight::CityHighlightEvents::CityHighlightHideAreaEvent>(),
        "Game.Presentation.City.Highlight.CityHighlightEvents+CityHighlightHideAreaEvent", Value},
    Row{&TypeOf<Game::Presentation::City::Highlight::CityHighlightEvents::CityHighlightHideSourceEvent>(),
        "Game.Presentation.City.Highlight.CityHighlightEvents+CityHighlightHideSourceEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::DepotEvents::DepotOpenedEvent>(),
        "Game.Presentation.Depot.DepotEvents+DepotOpenedEvent", Object},
    Row{&TypeOf<Game::Presentation::Trainyard::DepotEvents::EndCinematicCameraEvent>(),
        "Game.Presentation.Depot.DepotEvents+EndCinematicCameraEvent", Object},
    Row{&TypeOf<Game::Presentation::Trainyard::DepotEvents::SkipCinematicSequenceEvent>(),
        "Game.Presentation.Depot.DepotEvents+SkipCinematicSequenceEvent", Object},
    Row{&TypeOf<Game::Presentation::Trainyard::DepotEvents::StartCinematicCameraEvent>(),
        "Game.Presentation.Depot.DepotEvents+StartCinematicCameraEvent", Object},
    Row{&TypeOf<Game::Presentation::Trainyard::DepotEvents::TrainCollectedAfterCinematicEvent>(),
        "Game.Presentation.Depot.DepotEvents+TrainCollectedAfterCinematicEvent", Object},
    Row{&TypeOf<Game::Presentation::Trainyard::DepotTrainSpawnerEvents::ShowUpgradeViewCameraEvent>(),
        "Game.Presentation.Depot.DepotTrainSpawner+ShowUpgradeViewCameraEvent", Object},
    Row{&TypeOf<Game::Presentation::AutomationEvents::AutomationTrainAddedToSlotEvent>(),
        "Game.Presentation.Events.AutomationEvents+AutomationTrainAddedToSlotEvent", Value},
    Row{&TypeOf<Game::Presentation::AutomationEvents::AutomationTrainRemovedFromSlotEvent>(),
        "Game.Presentation.Events.AutomationEvents+AutomationTrainRemovedFromSlotEvent", Value},
    Row{&TypeOf<Game::Presentation::AutomationEvents::CargoAutomationSetupConfirmedEvent>(),
        "Game.Presentation.Events.AutomationEvents+CargoAutomationSetupConfirmedEvent", Value},
    Row{&TypeOf<Game::Presentation::AutomationEvents::PassengerAutomationSetupConfirmedEvent>(),
        "Game.Presentation.Events.AutomationEvents+PassengerAutomationSetupConfirmedEvent", Value},
    Row{&TypeOf<Game::Presentation::AutomationEvents::PassengerAutomationSetupFailedNotEnoughTrainsEvent>(),
        "Game.Presentation.Events.AutomationEvents+PassengerAutomationSetupFailedNotEnoughTrainsEvent", Value},
    Row{&TypeOf<Game::Presentation::AutomationEvents::PassengerAutomationSetupWarningEvent>(),
        "Game.Presentation.Events.AutomationEvents+PassengerAutomationSetupWarningEvent", Value},
    Row{&TypeOf<Game::Presentation::FpsQualityEvents::AutomaticQualityOptimizationSetEvent>(),
        "Game.Presentation.Events.FpsQualityEvents+AutomaticQualityOptimizationSetEvent", Value},
    Row{&TypeOf<Game::Presentation::FpsQualityEvents::AverageFpsEvent>(),
        "Game.Presentation.Events.FpsQualityEvents+AverageFpsEvent", Value},
    Row{&TypeOf<Game::Presentation::FpsQualityEvents::PreferredQualityLevelChanged>(),
        "Game.Presentation.Events.FpsQualityEvents+PreferredQualityLevelChanged", Value},
    Row{&TypeOf<Game::Presentation::FpsQualityEvents::QualityLevelChanged>(),
        "Game.Presentation.Events.FpsQualityEvents+QualityLevelChanged", Value},
    Row{&TypeOf<Game::Presentation::Job::JobEvents::PassengerJobsShown>(),
        "Game.Presentation.Events.JobEvents+PassengerJobsShown", Value},
    Row{&TypeOf<Game::Presentation::OnMusicSettingChanged>(), "Game.Presentation.Events.OnMusicSettingChanged", Value},
    Row{&TypeOf<Game::Presentation::OnSoundSettingChanged>(), "Game.Presentation.Events.OnSoundSettingChanged", Value},
    Row{&TypeOf<Game::Presentation::Managers::AdEvents::OnAdAvailable>(),
        "Game.Presentation.Managers.AdEvents+OnAdAvailable", Value},
    Row{&TypeOf<Game::Presentation::Managers::AdEvents::OnOfferWallAvailable>(),
        "Game.Presentation.Managers.AdEvents+OnOfferWallAvailable", Value},
    Row{&TypeOf<Game::Presentation::Managers::GameNotificationEvents::GameNotificationChangedEvent>(),
        "Game.Presentation.Managers.GameNotifications.GameNotificationEvents+GameNotificationChangedEvent", Object},
    Row{&TypeOf<Game::Presentation::Managers::GameNotificationEvents::GameNotificationPrefsDataChangedEvent>(),
        "Game.Presentation.Managers.GameNotifications.GameNotificationEvents+GameNotificationPrefsDataChangedEvent",
        Object},
    Row{&TypeOf<Game::Presentation::Managers::RegionManagerEvents::LocationToShowNewEvent>(),
        "Game.Presentation.Managers.RegionManagerEvents+LocationToShowNewEvent", Value},
    Row{&TypeOf<Game::Presentation::Camera::CameraFlyFinishedEvent>(), "Game.Presentation.Map.CameraFlyFinishedEvent",
        Object},
    Row{&TypeOf<Game::Presentation::Camera::CameraFlyStartedEvent>(), "Game.Presentation.Map.CameraFlyStartedEvent",
        Object},
    Row{&TypeOf<Game::Presentation::Region::RegionEvents::JobClaimedEvent>(),
        "Game.Presentation.Region.RegionEvents+JobClaimedEvent", Value},
    Row{&TypeOf<Game::Presentation::Region::RegionEvents::LoadedLocationAndTrainData>(),
        "Game.Presentation.Region.RegionEvents+LoadedLocationAndTrainData", Object},
    Row{&TypeOf<Game::Presentation::Region::RegionEvents::RegionJobShownEvent>(),
        "Game.Presentation.Region.RegionEvents+RegionJobShownEvent", Value},
    Row{&TypeOf<Game::Presentation::Train::TrainEvents::DispatchTrainLocomotiveSelectedEvent>(),
        "Game.Presentation.Train.TrainEvents+DispatchTrainLocomotiveSelectedEvent", Value},
    Row{&TypeOf<Game::Presentation::Train::TrainEvents::MaintenanceTrainCardShownEvent>(),
        "Game.Presentation.Train.TrainEvents+MaintenanceTrainCardShownEvent", Value},
    Row{&TypeOf<Game::Presentation::Train::TrainEvents::TrainLeadingVehicleSetEvent>(),
        "Game.Presentation.Train.TrainEvents+TrainLeadingVehicleSetEvent", Value},
    Row{&TypeOf<Game::Presentation::Train::TrainEvents::TrainLoadCompletedEvent>(),
        "Game.Presentation.Train.TrainEvents+TrainLoadCompletedEvent", Value},
    Row{&TypeOf<Game::Presentation::Train::TrainEvents::TrainStatUpgradedEvent>(),
        "Game.Presentation.Train.TrainEvents+TrainStatUpgradedEvent", Value},
    Row{&TypeOf<Game::Presentation::Train::TrainEvents::TrainUnloadCompletedEvent>(),
        "Game.Presentation.Train.TrainEvents+TrainUnloadCompletedEvent", Value},
    Row{&TypeOf<Game::Presentation::Train::TrainEvents::TrainUnloadStartedEvent>(),
        "Game.Presentation.Train.TrainEvents+TrainUnloadStartedEvent", Value},
    Row{&TypeOf<Game::Presentation::Train::TrainEvents::TutorialTrainSpawnedEvent>(),
        "Game.Presentation.Train.TrainEvents+TutorialTrainSpawnedEvent", Value},
    Row{&TypeOf<Game::Presentation::Train::TrainEvents::WagonCargoActionStartedEvent>(),
        "Game.Presentation.Train.TrainEvents+WagonCargoActionStartedEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeClaimedEvent>(),
        "Game.Presentation.Trainyard.Buildings.BuildingEvents+BuildingUpgradeClaimedEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent>(),
        "Game.Presentation.Trainyard.Buildings.BuildingEvents+BuildingUpgradeStartedEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeTimeCompletedEvent>(),
        "Game.Presentation.Trainyard.Buildings.BuildingEvents+BuildingUpgradeTimeCompletedEvent", Value},
    Row{&TypeOf<Game::Model::Gifts::CV2CrossPromoReceivedEvent>(),
        "Game.Presentation.Trainyard.Crosspromo.CV2CrossPromoReceivedEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::Buildings::FactoryEvents::FactoryUpgradeClaimedEvent>(),
        "Game.Presentation.Trainyard.Factory.Events.FactoryEvents+FactoryUpgradeClaimedEvent", Value},
    Row{&TypeOf<Game::Presentation::Trainyard::Buildings::FactoryEvents::FactoryUpgradeTimeCompletedEvent>(),
        "Game.Presentation.Trainyard.Factory.Events.FactoryEvents+FactoryUpgradeTimeCompletedEvent", Value},
    Row{&TypeOf<Game::Presentation::Managers::CinematicEvents::CinematicHide>(),
        "Game.Presentation.UI.Cinematic.CinematicEvents+CinematicHide", Value},
    Row{&TypeOf<Game::Presentation::Managers::CinematicEvents::CinematicShow>(),
        "Game.Presentation.UI.Cinematic.CinematicEvents+CinematicShow", Value},
    Row{&TypeOf<Game::Presentation::Managers::CinematicEvents::CinematicUnblocked>(),
        "Game.Presentation.UI.Cinematic.CinematicEvents+CinematicUnblocked", Value},
    Row{&TypeOf<Game::Presentation::Managers::CinematicEvents::DialogEnded>(),
        "Game.Presentation.UI.Cinematic.CinematicEvents+DialogEnded", Value},
    Row{&TypeOf<Game::Presentation::Managers::CinematicEvents::DialogStarted>(),
        "Game.Presentation.UI.Cinematic.CinematicEvents+DialogStarted", Value},
    Row{&TypeOf<Game::Presentation::Popups::ConnectionLostWarningBehaviour::ConnectionLostWarningEvent>(),
        "Game.Presentation.UI.ConnectionLostWarningBehaviour+ConnectionLostWarningEvent", Value},
    Row{&TypeOf<Game::Presentation::HUDStateChanged>(), "Game.Presentation.UI.HUD.HUDStateChanged", Value},
    Row{&TypeOf<Game::Presentation::HUDStateRestored>(), "Game.Presentation.UI.HUD.HUDStateRestored", Value},
    Row{&TypeOf<Game::Presentation::UI::HUD::NuvoIdHUDChangedToTimer>(),
        "Game.Presentation.UI.HUD.NuvoIdHUDChangedToTimer", Value},
    Row{&TypeOf<Game::Presentation::Managers::ItemAnimationEvents::OnDelayedStartExpected>(),
        "Game.Presentation.UI.ItemAnimator.ItemAnimationEvents+OnDelayedStartExpected", Value},
    Row{&TypeOf<Game::Presentation::Managers::ItemAnimationEvents::OnFinished>(),
        "Game.Presentation.UI.ItemAnimator.ItemAnimationEvents+OnFinished", Value},
    Row{&TypeOf<Game::Presentation::Managers::ItemAnimationEvents::OnStarted>(),
        "Game.Presentation.UI.ItemAnimator.ItemAnimationEvents+OnStarted", Value},
    Row{&TypeOf<Game::Presentation::UI::Popup::OnPopupClosed>(), "Game.Presentation.UI.Popup.OnPopupClosed", Value},
    Row{&TypeOf<Game::Presentation::UI::Popup::OnPopupOpened>(), "Game.Presentation.UI.Popup.OnPopupOpened", Value},
    Row{&TypeOf<Game::Presentation::UI::Popups::OnDisclaimerConfirmedEvent>(),
        "Game.Presentation.UI.Popups.DisclaimerPopup.OnDisclaimerConfirmedEvent", Value},
    Row{&TypeOf<Game::Presentation::UI::Popups::LocomotiveDetailEvents::LocomotiveDetailLoaded>(),
        "Game.Presentation.UI.Popups.LocomotiveDetail.LocomotiveDetailEvents+LocomotiveDetailLoaded", Object},
    Row{&TypeOf<Game::Presentation::UI::Popups::MapPopupEvents::MapOpened>(),
        "Game.Presentation.UI.Popups.MapPopup.MapPopupEvents+MapOpened", Value},
    Row{&TypeOf<Game::Presentation::UI::Popups::OnScreenTransitionFinished>(),
        "Game.Presentation.UI.Popups.ScreenTransition.OnScreenTransitionFinished", Value},
    Row{&TypeOf<Game::Presentation::SharedWidgets::VideoButtonEvents::OnShowVideo>(),
        "Game.Presentation.UI.Widgets.Buttons.VideoButtonEvents+OnShowVideo", Value},
    Row{&TypeOf<Game::Presentation::SharedWidgets::VideoButtonEvents::OnVideoClosed>(),
        "Game.Presentation.UI.Widgets.Buttons.VideoButtonEvents+OnVideoClosed", Value},
    Row{&TypeOf<Game::Presentation::World::EffectsSwitcherEvents::RegisterEffect>(),
        "Game.Presentation.World.EffectsSwitcher.EffectsSwitcherEvents+RegisterEffect", Value},
    Row{&TypeOf<Game::Presentation::World::EffectsSwitcherEvents::UnregisterEffect>(),
        "Game.Presentation.World.EffectsSwitcher.EffectsSwitcherEvents+UnregisterEffect", Value},
    Row{&TypeOf<Game::Presentation::World::CarEvents::CityPathRemovedEvent>(),
        "Game.Presentation.World.Roads.CarEvents+CityPathRemovedEvent", Value},
    Row{&TypeOf<Game::Presentation::World::CarEvents::CityPathsInitializedEvent>(),
        "Game.Presentation.World.Roads.CarEvents+CityPathsInitializedEvent", Value},
    Row{&TypeOf<Game::Presentation::UI::Popups::HeadquartersSetCameraViewEvent>(),
        "Game.Presentation.World.Screens.HeadquartersSetCameraViewEvent", Value},
    Row{&TypeOf<Game::Presentation::Camera::VirtualCameraControllerLineDragLookingAroundBehaviour::
                    VCLineDragLookingAroundSetLockEvent>(),
        "Game.Presentation.WorldCamera.VirtualCameraControllerLineDragLookingAroundBehaviour+"
        "VCLineDragLookingAroundSetLockEvent",
        Object},
    Row{&TypeOf<Game::Presentation::Camera::VirtualCameraControllerLineDragLookingAroundBehaviour::
                    VCLineDragLookingAroundSetProgressEvent>(),
        "Game.Presentation.WorldCamera.VirtualCameraControllerLineDragLookingAroundBehaviour+"
        "VCLineDragLookingAroundSetProgressEvent",
        Object},
    Row{&TypeOf<Game::Presentation::Camera::WorldCameraEvents::CameraFocusEvent>(),
        "Game.Presentation.WorldCamera.WorldCameraEvents+CameraFocusEvent", Object},
    Row{&TypeOf<Game::Presentation::Camera::WorldCameraEvents::CameraLockEvent>(),
        "Game.Presentation.WorldCamera.WorldCameraEvents+CameraLockEvent", Object},
    Row{&TypeOf<Game::Presentation::Camera::WorldCameraEvents::CameraMoved>(),
        "Game.Presentation.WorldCamera.WorldCameraEvents+CameraMoved", Object},
    Row{&TypeOf<Game::Presentation::Camera::WorldCameraEvents::CameraSetPositionInstantlyEvent>(),
        "Game.Presentation.WorldCamera.WorldCameraEvents+CameraSetPositionInstantlyEvent", Object},
    Row{&TypeOf<Game::Presentation::Camera::WorldCameraEvents::CameraStartFollowEvent>(),
        "Game.Presentation.WorldCamera.WorldCameraEvents+CameraStartFollowEvent", Object},
    Row{&TypeOf<Game::Presentation::Camera::WorldCameraEvents::CameraStopFollowEvent>(),
        "Game.Presentation.WorldCamera.WorldCameraEvents+CameraStopFollowEvent", Object},
    Row{&TypeOf<Game::Presentation::Camera::WorldCameraEvents::CameraStoppedFollowEvent>(),
        "Game.Presentation.WorldCamera.WorldCameraEvents+CameraStoppedFollowEvent", Object},
    Row{&TypeOf<Game::Presentation::Camera::WorldCameraEvents::CameraUnLockEvent>(),
        "Game.Presentation.WorldCamera.WorldCameraEvents+CameraUnLockEvent", Object},
    Row{&TypeOf<Game::Services::GameNotificationEvents::OnGameNotificationsUpdated>(),
        "Game.Services.NuvoIdNotifications.GameNotificationEvents+OnGameNotificationsUpdated", Value},
    Row{&TypeOf<Quarrowe::Common::EventsLogger::SaveLogRequestedEvent>(),
        "Quarrowe.Common.EventsLogger+SaveLogRequestedEvent", Value},
    Row{&TypeOf<Quarrowe::Common::Popups::PopupEvents::OnPopupClosed>(),
        "Quarrowe.Common.Popups.PopupEvents+OnPopupClosed", Value},
    Row{&TypeOf<Quarrowe::Common::Popups::PopupEvents::OnPopupClosing>(),
        "Quarrowe.Common.Popups.PopupEvents+OnPopupClosing", Value},
    Row{&TypeOf<Quarrowe::Common::Popups::PopupEvents::OnPopupOpened>(),
        "Quarrowe.Common.Popups.PopupEvents+OnPopupOpened", Value},
    Row{&TypeOf<Quarrowe::Common::Popups::PopupEvents::OnPopupOpening>(),
        "Quarrowe.Common.Popups.PopupEvents+OnPopupOpening", Value},
    Row{&TypeOf<Quarrowe::Common::Popups::PopupEvents::OnPopupStateChanged>(),
        "Quarrowe.Common.Popups.PopupEvents+OnPopupStateChanged", Value},
};

// Words for the failure message of the kind check, which compares plain integers and would
// otherwise show two bare numbers. Whatever is not Object is called a value record, so a third
// kind would need a branch of its own here.
const char* KindName(EventTypeKind kind) { return kind == Object ? "an object record" : "a value record"; }

// Fixture for the test that runs once per catalogue row, with the row as its parameter. It holds
// no state, so the rows cannot influence each other. The plain tests further down share the name
// but do not use this class: the instantiated suite gets the prefix All/, which keeps the two
// groups apart in GoogleTest.
class GameEventRecords : public ::testing::TestWithParam<Row> {};

// Compares what one type reports about itself with its row: name, kind, the interfaces it lists
// and, for value records, a way to create a default instance. The checks on name and kind do not
// stop the test, so a single run can report both as wrong. Because each row is a test of its own,
// one bad entry fails under its own name and the others still run.
TEST_P(GameEventRecords, HaveTheirFullNameAndKindAndImplementIEvent) {
    // Refers to the parameter held by GoogleTest, which lives as long as the test runs, so no copy
    // of the row is needed.
    const Row& row = GetParam();
    // The pointer is dereferenced without a check because every row fills it with the address of a
    // reference returned by TypeOf, which cannot be null.
    const EventTypeInfo& type = *row.type;
    // The name is part of what the type promises, independent of where it is declared. For
    // example, FuelStation::FuelStationEvents::FuelStationRefuelEvent has to report
    // Game.Model.Fuel.FuelStationEvents+FuelStationRefuelEvent, with Fuel where the C++ namespace
    // says FuelStation. A mismatch here means that either the type's registered name or the row
    // has been changed alone.
    EXPECT_EQ(type.FullName, row.fullName);
    // Both sides are cast to int so that GoogleTest compares and prints simple numbers, and the
    // streamed text then says in words which kind the row asked for. The kind decides how the bus
    // hands the record out, so a type that changes kind changes what its handlers receive even if
    // its fields stay the same.
    EXPECT_EQ(static_cast<int>(type.Kind), static_cast<int>(row.kind)) << "expected " << KindName(row.kind);
    // The player events implement their own interface before IEvent; every other type IEvent alone.
    const bool player = std::string_view(row.fullName).starts_with("Game.Model.Player.PlayerEvents+");
    // A player event such as PlayerNameChangedEvent must list two interfaces, and a type such as
    // EraChangedEvent one. The test for this is the name's prefix including the plus sign, so it
    // matches types nested in PlayerEvents and would not match the holder's own name. The check is
    // fatal because the next line takes the last element, which an empty list does not have.
    ASSERT_EQ(type.Interfaces.size(), player ? 2u : 1u);
    // The entries are functions that return a type record, hence the second pair of parentheses:
    // back() picks the last entry and () calls it. The addresses are compared, not the names,
    // since the record's identity stands for the type. Looking at the last entry works for both
    // sizes: with one interface it is the sole entry, and with two it is the one after the player
    // interface, so the order of declaration matters.
    EXPECT_EQ(&type.Interfaces.back()(), &TypeOf<IEvent>());
    // The demand for a default factory applies to value records alone. For object records nothing
    // is asserted either way, so one that does have a factory passes as well.
    if (row.kind == Value) {
        // Checks that the factory exists but does not call it, so the content of the default
        // instance is not covered here.
        EXPECT_NE(type.CreateDefault, nullptr);
    }
}

// Creates one test per row under the prefix All, with a name taken from the row instead of a
// running number. A failure then names the event directly, and adding a row in the middle does not
// rename the tests after it. GoogleTest accepts letters, digits and underscores in such names and
// needs them to be unique, which is why the generator rewrites the separators and why it starts
// from the full name: TrainDisassembledEvent, for instance, occurs in both the cargo and the
// passenger holder.
INSTANTIATE_TEST_SUITE_P(All, GameEventRecords, ::testing::ValuesIn(Catalogue),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // The full name, so that twin short names stay apart.
                             std::string name = info.param.fullName;
                             // Works on the local copy of the name by reference, so the row's own
                             // text stays as it is for the comparison in the test.
                             for (char& c : name) {
                                 // Dots and plus signs are the characters in these names that
                                 // GoogleTest would refuse.
                                 // Game.Model.Era.EraModelEvents+EraChangedEvent becomes
                                 // Game_Model_Era_EraModelEvents_EraChangedEvent. A name with any
                                 // other punctuation, such as a generic type's, would need that
                                 // character replaced here as well.
                                 if (c == '.' || c == '+') c = '_';
                             }
                             // Two rows would get the same result if their names differed solely
                             // in a dot against a plus sign or underscore. Rows that differ in a
                             // letter stay distinct.
                             return name;
                         });

// The bus tells event types apart by identity alone: no two rows name one type or one name.
TEST(GameEventRecords, EveryRowNamesATypeOfItsOwn) {
    // Holds the addresses of the type records, so two rows count as the same type when they point
    // at one record, whatever names they give. This catches a row that was copied and given a new
    // name while its type was left as it was.
    std::set<const EventTypeInfo*> types;
    // Views are used instead of the raw pointers so that the set compares the text. Two equal
    // literals may have different addresses, and a set of const char* could then miss the
    // duplicate. The views stay valid because the literals live for the whole program.
    std::set<std::string_view> names;
    // Goes through the same table as the parameterised test, but in one pass, because a duplicate
    // can be seen only by comparing rows with each other.
    for (const Row& row : Catalogue) {
        // Adds the row's name to a failure message, which would otherwise say no more than that an
        // insertion returned false. The row named is the later of the two; the earlier one went in
        // without complaint.
        SCOPED_TRACE(row.fullName);
        // The second part of insert's result is false when the element was already there. The
        // check does not stop the loop, so all the duplicates are reported in one run.
        EXPECT_TRUE(types.insert(row.type).second);
        // Checked apart from the type, since either can repeat without the other: two different
        // types registered under one name would pass the line above and fail here.
        EXPECT_TRUE(names.insert(row.fullName).second);
    }
}

// Two containers that declare one short name declare two event types: neither trigger reaches the
// other's handlers.
TEST(GameEventRecords, TwinShortNamesAreSeparateTypesOnTheBus) {
    using Cargo = Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainDisassembledEvent;
    using Passenger = Game::Presentation::Trainyard::TrainyardPassengerTrainEvents::TrainDisassembledEvent;
    // The bus is local to the test, so it holds just the two handlers registered below and the
    // counts cannot be changed by events from elsewhere.
    Quarrowe::Common::EventAggregator bus;
    // Each handler has its own counter, so a trigger that reaches the wrong handler shows up as a
    // count on the wrong side and not merely as a wrong total.
    int cargo = 0;
    int passenger = 0;
    // The lambda keeps a reference to the counter, so the counter has to be alive whenever the bus
    // triggers. It takes the record by value, which suits a type that the catalogue lists as a
    // value record. The type is named both for Register and for EventHandler, and the two have to
    // agree.
    bus.Register<Cargo>(Quarrowe::Common::EventHandler<Cargo>::FromCallable([&cargo](Cargo) { ++cargo; }), 0);
    // The short name is the same as above, TrainDisassembledEvent, and the holder alone makes the
    // difference. A bus that filed its handlers by short name would put both into one list, and
    // the checks below would fail.
    bus.Register<Passenger>(
        Quarrowe::Common::EventHandler<Passenger>::FromCallable([&passenger](Passenger) { ++passenger; }), 0);
    // The first trigger is the cargo one, at a point where both handlers are already registered,
    // so the passenger handler has its chance to be called wrongly.
    bus.Trigger(Cargo{});
    // The count is read straight after Trigger with nothing run in between, so the handlers must
    // have been called by the time Trigger returns.
    EXPECT_EQ(cargo, 1);
    // The actual point of the first half: the passenger handler was registered and must still have
    // stayed silent.
    EXPECT_EQ(passenger, 0);
    // The other direction is tested with two triggers so that the final counts differ, 1 for cargo
    // and 2 for passenger. With one trigger each, both counts would be 1 even if the bus had
    // swapped the handlers.
    bus.Trigger(Passenger{});
    bus.Trigger(Passenger{});
    // Still 1 from the first half, so neither passenger trigger has reached the cargo handler.
    EXPECT_EQ(cargo, 1);
    // Two triggers give two calls, which also shows that a handler stays registered after it has
    // been called once.
    EXPECT_EQ(passenger, 2);
}

// A holder that is itself an event type is unrelated to the records it holds: neither reaches the
// other's handlers.
TEST(GameEventRecords, HolderRecordsAreEventTypesApartFromTheRecordsTheyHold) {
    using Cargo = Game::Model::CargoAutomation::CargoAutomationLineEvents;
    using CargoChanged = Cargo::CargoAutomationLineChangedEvent;
    using Passenger = Game::Model::PassengerAutomation::PassengerAutomationDepotEvents;
    using PassengerIncome = Passenger::PassengerAutomationLineIncomeChangedEvent;
    // A bus of its own again, with four handlers: for each of the two holders, one on the holder
    // type itself and one on a record nested in it. Both holders also have rows of their own in
    // the catalogue, listed as value records.
    Quarrowe::Common::EventAggregator bus;
    // One shared list instead of four counters, because it records the order of the calls as well
    // as their number. Each handler adds its own word, so an unexpected call can be traced to the
    // handler that made it.
    std::vector<std::string> seen;
    // Registered on the holder, whose C++ type merely encloses the nested record. Nesting is a
    // matter of naming and not of inheritance, so this handler must not hear the records declared
    // inside. Register is called here without its second argument, which shows that the argument
    // has a default.
    bus.Register<Cargo>(
        Quarrowe::Common::EventHandler<Cargo>::FromCallable([&seen](Cargo) { seen.push_back("cargo"); }));
    // This handler takes its record by constant reference while the others take theirs by value,
    // so both signatures have to be accepted by FromCallable.
    bus.Register<CargoChanged>(Quarrowe::Common::EventHandler<CargoChanged>::FromCallable(
        [&seen](const CargoChanged&) { seen.push_back("cargo line"); }));
    // The passenger holder repeats the check with a second, unrelated pair, so the result does not
    // rest on something peculiar to the cargo types.
    bus.Register<Passenger>(
        Quarrowe::Common::EventHandler<Passenger>::FromCallable([&seen](Passenger) { seen.push_back("passenger"); }));
    // Uses the income record of the passenger holder where the cargo side uses the changed record,
    // so two different kinds of nested event are covered.
    bus.Register<PassengerIncome>(Quarrowe::Common::EventHandler<PassengerIncome>::FromCallable(
        [&seen](PassengerIncome) { seen.push_back("passenger income"); }));
    // In each pair the nested record is triggered before its holder, although the holder's handler
    // was registered first. The list can therefore match only if it follows the triggers and not
    // the order of registration.
    bus.Trigger(CargoChanged{});
    // Now the holder itself. If holder events were passed on to nested handlers, a second "cargo
    // line" would appear in the list next to "cargo".
    bus.Trigger(Cargo{});
    // The same two steps for the passenger pair, while the cargo handlers are still registered, so
    // a mix-up across the two holders would show as well.
    bus.Trigger(PassengerIncome{});
    bus.Trigger(Passenger{});
    // Four triggers must leave exactly four entries. If the holder's handler also heard nested
    // records, the list would have an extra "cargo" beside "cargo line" and the comparison would
    // fail on length alone. The outer parentheses around the expected vector are needed because
    // the preprocessor would otherwise split the macro's arguments at the commas inside the
    // braces.
    EXPECT_EQ(seen, (std::vector<std::string>{"cargo line", "cargo", "passenger income", "passenger"}));
}

} // namespace
