/*
 * Builds the list of the game's popup types once and hands the same list to whoever asks. An
 * internal builder fills one module by naming popup classes as template arguments, and the public
 * function keeps the result in a function-local static that it returns by const reference. Data
 * flows one way: types into the module, the module into the list, the list out to callers, who
 * can't change it through that reference. A new popup needs its class declared by an include and
 * its own AddPopup call in the builder, since nothing here finds popups by itself.
 */
#include "Scripts/Game/Presentation/UI/Popup/GamePopupModules.h"

#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/AccountDeletion/AccountDeletionPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildBuilding/BuildBuildingPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildComplete/BuildCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CargoCrane/CargoCranePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CargoCrane/CargoCraneUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CinematicLocomotive/CinematicLocomotivePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimMaterialSliderPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingPopup/CityBuildingPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingUpgradePopup/CityBuildingUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CityExpandPopup/CityExpandPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/CityInfoPopup/CityInfoPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EditCityBuildingPopup/EditCityBuildingPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EditCityRoadPopup/EditCityRoadPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PlaceBuildingConfirmationPopup/PlaceBuildingConfirmationPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonDepot/WagonDepotPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UXTesting/UXTestingPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyName/CompanyNamePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyProfile/CompanyProfilePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyValue/CompanyValuePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/ConnectionLost/ConnectionLostPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/DemographicSurvey/DemographicSurveyPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialoguePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Disclaimer/DisclaimerPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassOfferPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventEndlessChestClaimPopupBehaviour.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengersStationPopupBehaviour.h"
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Material/MaterialPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDepot/LocomotiveDepotPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Headquarters/HeadquartersPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EraScreenTransition/EraScreenTransitionPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/EventHubPopup/EventHubPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/RegionPopup/RegionPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPassOfferPopup/EventPassOfferPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Factory/FactoryPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FactoryConsumables/FactoryConsumablesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FactoryUpgrade/FactoryUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FuelStationPopup/FuelStationPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FuelStationUpgrade/FuelStationUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDepotUpgrade/LocomotiveDepotUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassengersStationUpgradePopup/PassengerStationUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBox/MessageBoxPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/NuvoId/NuvoIdPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PlayerRestore/PlayerRestorePopup.h"
#include "Scripts/Game/Presentation/UI/Popups/ScreenTransition/ScreenTransitionPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/ServerError/ServerErrorPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/SettingsPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassengersStation/PassengersStationInfoPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PremiumUpgrade/PremiumUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/RateBox/RateBoxPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopups.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPurchase/SmallPurchasePopups.h"
#include "Scripts/Game/Presentation/UI/Popups/SocialInvite/SocialInvitePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Achievements/AchievementsPopups.h"
#include "Scripts/Game/Presentation/UI/Popups/PiggyBanks/PiggyBanksPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Video/VideoPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UnsavedChanges/UnsavedChangesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Update/UpdatePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/CargoCraneUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/FactoryUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/FuelStationUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/LocomotiveDepotUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/PassengerStationUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/WagonDepotUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/WarehouseUpgradeCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonDepotUpgrade/WagonDepotUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Warehouse/WarehousePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WarehouseUpgrade/WarehouseUpgradePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/WeeklyTasksPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/TrainFollow/TrainFollowPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationWarning/AutomatizationWarningPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationCargoLocationPopup/AutomatizationCargoLocationPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationPassengersLocationPopup/AutomatizationPassengersLocationPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/DurabilityConsumables/DurabilityConsumablesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/FuelStationConsumables/FuelStationConsumablesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassengersStationConsumables/PassengersStationConsumablesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/TrainList/TrainListPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingsInventory/BuildingsInventoryPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/ShopResidentialBuildingsPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingShops/ShopServiceBuildingsPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/MarketPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/RegularOfferShop/RegularOfferShopPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonShopBuyDetail/WagonShopDetailPopups.h"
#include "Scripts/Game/Presentation/UI/Popups/SpecialOffers/SpecialOffersPopupBehaviour.h"

namespace Game::Presentation::UI::Popup {

namespace {

// Makes a fresh module on each call and returns it by value, so nothing is shared between calls;
// the once-only part belongs to GamePopupModules, the one caller in this file. The unnamed
// namespace gives the function internal linkage, so other source files can't call it and must go
// through GamePopupModules. It takes no arguments and branches on nothing: the same types go in
// whatever the state of the game, and a popup that should appear only under some condition has to
// have that decided elsewhere.
Quarrowe::Common::Popups::PopupModule BuildGameModule() {
    // Named in full: Game::Presentation::Popups (the parameters) and Game::Presentation::UI::Popups
    // (the popups) would otherwise hide one another here.
    Quarrowe::Common::Popups::PopupModule module;
    // The chains work only because AddPopup gives back something that still stands for this same
    // module: the value of the last call is dropped and the local is used again afterwards. Calls
    // in a chain run left to right, so DispatchTrainPopupBehaviour goes in first and
    // ServerErrorPopupBehaviour second. Check the namespace when adding a line, as similar names
    // live apart: PassengersStationPopupBehaviour is in Presentation::Popups, while
    // PassengersStationInfoPopupBehaviour is in Presentation::UI::Popups. From inside UI::Popup, a
    // bare Popups would find UI::Popups first and stop there, so the job and dispatch popups would
    // not be found.
    module.AddPopup<::Game::Presentation::Popups::DispatchTrainPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::ServerErrorPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::ScreenTransitionPopup>()
        .AddPopup<::Game::Presentation::UI::Popups::ConfirmationPopup>()
        .AddPopup<::Game::Presentation::UI::Popups::UpdatePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::UnsavedChangesPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::QuitGamePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::PerformanceWarningPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::IntroPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::InputPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::GenericInfoPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::WelcomePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::PlayerLevelUpPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::InfoPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::GiftPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::RateBoxPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::PremiumUpgradePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::PaymentFailedPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::PurchaseUnavailablePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::SocialInvitePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::VideoPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::PiggyBanksPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::AchievementsPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::ChallengesPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::PassengersStationInfoPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::FullBankPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::MessageBoxPopup>()
        .AddPopup<::Game::Presentation::UI::Popups::MessageBoardPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::DisclaimerPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::ConnectionLostPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::ClaimPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::ClaimMaterialSliderPopupBehaviour>()
        .AddPopup<::Game::Presentation::Popups::JobCompletePopupBehaviour>()
        .AddPopup<::Game::Presentation::Popups::JobCompleteUpgradePopupBehaviour>()
        .AddPopup<::Game::Presentation::Popups::MegaJobCompletePopupBehaviour>()
        .AddPopup<::Game::Presentation::Popups::PassengersStationPopupBehaviour>()
        .AddPopup<::Game::Presentation::Popups::MegaJobPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::MaterialPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::WeeklyTasksPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::SettingsPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::PlayerRestorePopup>()
        .AddPopup<::Game::Presentation::UI::Popups::RestoreConfirmationPopup>()
        .AddPopup<::Game::Presentation::UI::Popups::DialoguePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::CompanyNamePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::CompanyProfilePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::CompanyLogoPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::CompanyValuePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::CinematicLocomotivePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::NuvoIdPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::AccountDeletionPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::DemographicSurveyPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::WarehousePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::WarehouseUpgradePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::WagonDepotUpgradePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::FuelStationPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::WarehouseUpgradeCompletePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::WagonDepotUpgradeCompletePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::FuelStationUpgradeCompletePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::CargoCraneUpgradeCompletePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::LocomotiveDepotUpgradeCompletePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::PassengerStationUpgradeCompletePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::FactoryUpgradeCompletePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::FactoryPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::FactoryUpgradePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::FuelStationUpgradePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::LocomotiveDepotUpgradePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::PassengerStationUpgradePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::FactoryConsumablesPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::BuildBuildingPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::BuildCompletePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::CargoCranePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::CargoCraneUpgradePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::LocomotiveDetailPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::EventPassPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::EventEndlessChestClaimPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::EventPassOfferPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::EventPassSuperPremiumPassOfferPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::EraPassPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::EraPassOfferPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::CityBuildingPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::CityBuildingUpgradePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::CityExpandPopup>()
        .AddPopup<::Game::Presentation::UI::Popups::CityInfoPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::EditCityRoadPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::EditCityBuildingPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::PlaceBuildingConfirmationPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::WagonDepotPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::UXTestingPopup>()
        .AddPopup<::Game::Presentation::UI::Popups::LocomotiveDepotPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::HeadquartersPopupBehaviour>();
    // A new statement on the same module, adding to what the chain above put in rather than
    // starting over. Three consumables popups are here, but FactoryConsumablesPopupBehaviour is in
    // the first chain, so look through all the groups before adding one, or the same type may be
    // named twice. ConsumablesPopupFlow can't stand in this list itself: it is a template with
    // pure virtual methods and protected constructors, so only a concrete subclass can be made.
    // StartingNewLinePopupBehaviour has no include of its own name above; its declaration arrives
    // through another header, which must stay included.
    module.AddPopup<::Game::Presentation::UI::Popups::TrainListPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::TrainFollowPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::StartingNewLinePopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::AutomatizationWarningPopup>()
        .AddPopup<::Game::Presentation::UI::Popups::DurabilityConsumablesPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::FuelStationConsumablesPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::PassengersStationConsumablesPopupBehaviour>();
    // City building popups, kept apart from the shop group at the end although two of them have
    // Shop in their names. The two shop classes come from separate headers in the
    // CityBuildingShops folder and the inventory from its own folder, so removing one of these
    // lines leaves an include that the other two don't need.
    module.AddPopup<::Game::Presentation::UI::Popups::ShopServiceBuildingsPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::ShopResidentialBuildingsPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::BuildingsInventoryPopupBehaviour>();
    // The cargo and the passengers location popups are two separate classes, and each needs its
    // own call: AddPopup takes one type at a time here, and naming one does nothing for the other.
    // AutomatizationWarningPopup, which shares their prefix, is already in the train list group
    // above and must not be repeated here.
    module.AddPopup<::Game::Presentation::UI::Popups::AutomatizationCargoLocationPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::AutomatizationPassengersLocationPopupBehaviour>();
    // EraScreenTransitionPopup is a different class from the ScreenTransitionPopup in the first
    // chain, with a header of its own, so neither line replaces the other. The same care applies
    // to EventHubPopupBehaviour, which is separate from the event pass popups registered earlier.
    module.AddPopup<::Game::Presentation::UI::Popups::EraScreenTransitionPopup>()
        .AddPopup<::Game::Presentation::UI::Popups::MapPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::RegionPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::EventHubPopupBehaviour>();
    // The shop.
    module.AddPopup<::Game::Presentation::UI::Popups::MarketPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::RegularOfferShopPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::WagonShopBuyDetailPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::WagonShopStatsDetailPopupBehaviour>()
        .AddPopup<::Game::Presentation::UI::Popups::SpecialOffersPopupBehaviour>();
    // By now the module has taken 111 types: 90 from the first chain, then 7, 3, 2, 4 and 5 from
    // the groups after it, with no type named twice. Returning the local by its name lets the
    // language build it in place or move it out. Returning the value of a chain instead would
    // depend on what AddPopup gives back, and a plain reference there would mean copying the whole
    // module.
    return module;
}

} // namespace

// The way for other source files to reach the popup list. The result is a reference to an object
// that outlives the call, so a caller may hold on to it without owning or freeing it, up to the
// destruction of statics at program exit. Each call gives the same object, so its address is
// stable too. Code that runs in the destructor of another static should not count on the list,
// since it may already be gone by then.
const Quarrowe::Common::Popups::PopupModules& GamePopupModules() {
    // Built when control first passes here, not at program start, so even a caller running during
    // another file's static initialisation gets a finished list. Later calls skip BuildGameModule:
    // ten calls make one module. The language makes simultaneous first calls wait for the one
    // doing the work, and if building throws, the static stays unmade and the next call tries
    // again. Neither BuildGameModule nor anything it runs may call GamePopupModules, because
    // entering this line again on the same thread while it is still initialising is undefined
    // behaviour.
    static const Quarrowe::Common::Popups::PopupModules modules{BuildGameModule()};
    // Safe to return by reference only because the list is static; were it an ordinary local, the
    // reference would dangle as soon as the function ended. The list is const from the moment it
    // is made, so a popup can't be added after the first call: it has to go into BuildGameModule.
    return modules;
}

} // namespace Game::Presentation::UI::Popup
