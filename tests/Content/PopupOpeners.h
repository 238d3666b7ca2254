#pragma once
// The parameters each shipped popup's opener in the game passes, for the tests and benchmarks that
// open every popup in the booted client. A family that ships a popup adds its opener here.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "Scripts/Game/Presentation/Popups/AccountDeletionPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Presentation/Popups/GeneralPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/NuvoIdPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/PlayerRestorePopupParameters.h"
#include "Scripts/Game/Presentation/Popups/QuitGamePopupParameters.h"
#include "Scripts/Game/Presentation/Popups/ScreenTransitionPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/ServerErrorPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/UpdatePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/CinematicLocomotive/CinematicLocomotivePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/BasicConfirmationStrategy.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/DemographicSurvey/DemographicSurveyPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Disclaimer/DisclaimerPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBox/MessageBoxPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/UnsavedChanges/UnsavedChangesPopupParameters.h"
#include "Scripts/Definitions/LocationSpeechDefinition.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialoguePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/SettingsPopupParameters.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompletePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimPopupParameters.h"

namespace PopupOpeners {

namespace P = Game::Presentation;
namespace UIP = Game::Presentation::UI::Popups;

// What an opener needs of the running game.
struct OpenerContext {
    Game::Presentation::PresentationContext& Presentation;
    Quarrowe::CorvaleApplication& Application;
    std::string Translate(const std::string& key) const { return Presentation.Localization().Translate(key); }
};
using Opener = std::function<std::any(const OpenerContext&)>;

inline P::Popups::RestorePlayer SamplePlayer(const std::string& id, int gems) {
    P::Popups::RestorePlayer player;
    player.PlayerId = id;
    player.RememberMeToken = "token-" + id;
    P::Popups::CV3RestoreGameData data;
    data.Gems = gems;
    data.Name = "Company " + id;
    player.GameData = data;
    return player;
}

// The rewards of the test data's cargo job, as a finished job's train hands them to its popup.
inline Game::Model::ValueObjects::ItemCollectionVO SampleJobRewards() {
    return Game::Model::ValueObjects::ItemCollectionVO(
        Game::Model::ValueObjects::Item(Game::Model::Identifiers::MaterialId("money"), 500));
}

// The parameters each popup's opener in the game passes (translated where the opener translates).
inline const std::map<std::string, Opener>& Openers() {
    static const std::map<std::string, Opener> openers = {
        {"server_error",
         [](const OpenerContext& c) {
             return std::any(P::ServerErrorPopupParameters::Info(c.Translate("SYS016"), c.Translate("SYS006"),
                                                                  c.Translate("SYS002"), [] {}, true));
         }},
        {"update",
         [](const OpenerContext& c) {
             return std::any(P::UpdatePopupParameters{c.Translate("SYS031"), c.Translate("SYS007"), c.Translate("SYS001")});
         }},
        {"unsaved_changes",
         [](const OpenerContext& c) { return std::any(UIP::UnsavedChangesPopupParameters([] {}, c.Translate("GUI144"))); }},
        {"message_box",
         [](const OpenerContext& c) {
             return std::any(UIP::MessageBoxPopupParameters(c.Translate("SYS016"), c.Translate("SYS010"), [] {},
                                                            UIP::MessageBoxButton(c.Translate("SYS002"), "", [] {}),
                                                            std::nullopt));
         }},
        {"disclaimer", [](const OpenerContext&) { return std::any(UIP::DisclaimerPopupParameters{}); }},
        {"connection_lost", [](const OpenerContext&) { return std::any(P::Popups::ConnectionLostPopupParameters{}); }},
        {"generic_info",
         [](const OpenerContext&) { return std::any(UIP::GenericInfoParameters("SYS016", "SYS010", true)); }},
        {"quit", [](const OpenerContext&) { return std::any(P::Popups::QuitGamePopupParameters{}); }},
        {"input",
         [](const OpenerContext&) {
             return std::any(UIP::InputPopupParameters("Environment", [](const std::string&) {}, "dev", "name"));
         }},
        {"performance_warning", [](const OpenerContext&) { return std::any(P::Popups::PerformanceWarningPopupParameters{}); }},
        {"intro", [](const OpenerContext&) { return std::any(UIP::IntroPopupParameters("intro")); }},
        {"full_bank", [](const OpenerContext&) { return std::any(UIP::FullBankPopupParameters{}); }},
        {"confirmation",
         [](const OpenerContext& c) {
             return std::any(UIP::ConfirmationPopupParameters(
                 std::make_shared<UIP::BasicConfirmationStrategy>(c.Translate("SYS010")), [] {}, [] {}));
         }},
        {"screen_transition",
         [](const OpenerContext&) { return std::any(P::ScreenTransitionPopupParameters("")); }},
        {"account_deletion",
         [](const OpenerContext& c) { return std::any(P::AccountDeletionPopupParameters{&c.Application, std::nullopt}); }},
        {"player_restore",
         [](const OpenerContext&) {
             return std::any(P::Popups::PlayerRestorePopupParameters(SamplePlayer("p1", 10), SamplePlayer("p2", 20),
                                                                     [](const std::string&) {}));
         }},
        {"restore_confirmation",
         [](const OpenerContext&) {
             return std::any(P::Popups::RestoreConfirmationPopupParameters(SamplePlayer("p2", 20), "restore", [] {}));
         }},
        {"nuvo_id", [](const OpenerContext&) { return std::any(P::Popups::NuvoIdPopupParameters([] {})); }},
        {"demographic_survey", [](const OpenerContext&) { return std::any(UIP::DemographicSurveyPopupParameters{}); }},
        {"settings", [](const OpenerContext&) { return std::any(UIP::SettingsPopupParameters{}); }},
        {"news", [](const OpenerContext&) { return std::any(UIP::MessageBoardPopupParameters{}); }},
        {"dialogue",
         [](const OpenerContext& c) {
             auto speeches = ::Definitions::LocationSpeechDefinitionExtension::GetLocationSpeechDefinitions(
                 *c.Presentation.Definitions(), Game::Model::Identifiers::SpeechGroupId("speech_location_a_2"));
             return std::any(UIP::DialoguePopupParameters(std::move(speeches), [] {}, false, false));
         }},
        {"cinematic_locomotive",
         [](const OpenerContext&) { return std::any(UIP::CinematicLocomotiveParameters("loco_steam_1", false, true)); }},
        // The trainyard buildings' popups, as the building routines open them.
        {"warehouse", [](const OpenerContext&) {
             return std::any(P::Popups::WarehousePopupParameters{P::Popups::WarehouseTabTypeEnum::RawMaterial, true});
         }},
        {"fuel_station", [](const OpenerContext&) { return std::any(P::Popups::FuelStationPopupParameters{}); }},
        {"cargo_crane", [](const OpenerContext&) { return std::any(P::Popups::CargoCranePopupParameters{}); }},
        {"build_building",
         [](const OpenerContext& c) {
             P::Popups::BuildBuildingPopupParameters offer;
             offer.BuildingId = Game::Model::Trainyard::TrainYardBuildingIds::Warehouse.Id();
             offer.BuildingName = c.Translate("BLD004");
             offer.StatName = c.Translate("BLD004");
             offer.UpgradeDuration = 600;
             offer.RequiredEraYear = Game::Model::Identifiers::EraYearId("era_1_year_1");
             offer.PremiumUpgradeEraYearRequirement = Game::Model::Identifiers::EraYearId("era_1_year_1");
             offer.PremiumUpgradeGemCost = 40;
             offer.GetRemainingSeconds = [] { return 0; };
             offer.BuildAction = [](bool) {};
             offer.SpeedUpAction = [](bool) {};
             offer.GetSpeedUpCost = [] { return 0; };
             offer.PremiumBuildAction = [](bool) {};
             return std::any(std::move(offer));
         }},
        {"build_upgrade_complete",
         [](const OpenerContext& c) {
             return std::any(P::Popups::BuildCompletePopupParameters{
                 Game::Model::Trainyard::TrainYardBuildingIds::Warehouse, {}, "", c.Translate("BLD004"), std::nullopt});
         }},
        {"warehouse_upgrade", [](const OpenerContext&) { return std::any(P::Popups::WarehouseUpgradePopupParameters{}); }},
        {"wagon_depot_upgrade", [](const OpenerContext&) { return std::any(P::Popups::WagonDepotUpgradePopupParameters{}); }},
        {"locomotive_depot_upgrade",
         [](const OpenerContext&) { return std::any(P::Popups::LocomotiveDepotUpgradePopupParameters{}); }},
        {"fuel_station_upgrade",
         [](const OpenerContext&) { return std::any(P::Popups::FuelStationUpgradePopupParameters{}); }},
        {"passengers_station_upgrade",
         [](const OpenerContext&) { return std::any(P::Popups::PassengerStationUpgradePopupParameters{}); }},
        {"cargo_crane_upgrade", [](const OpenerContext&) { return std::any(P::Popups::CargoCraneUpgradePopupParameters{}); }},
        {"warehouse_upgrade_complete",
         [](const OpenerContext&) {
             return std::any(P::Popups::WarehouseUpgradeCompletePopupParameters{
                 Game::Model::Trainyard::TrainYardBuildingIds::Warehouse});
         }},
        {"wagon_depot_upgrade_complete",
         [](const OpenerContext&) {
             return std::any(P::Popups::WagonDepotUpgradeCompletePopupParameters{
                 Game::Model::Trainyard::TrainYardBuildingIds::WagonDepot});
         }},
        {"fuel_station_upgrade_complete",
         [](const OpenerContext&) {
             return std::any(P::Popups::FuelStationUpgradeCompletePopupParameters{
                 Game::Model::Trainyard::TrainYardBuildingIds::FuelingStation});
         }},
        {"locomotive_depot_upgrade_complete",
         [](const OpenerContext&) {
             return std::any(P::Popups::LocoDepotUpgradeCompletePopupParameters{
                 Game::Model::Trainyard::TrainYardBuildingIds::LocomotiveDepot});
         }},
        {"cargo_upgrade_complete",
         [](const OpenerContext&) {
             return std::any(P::Popups::CargoCraneUpgradeCompletePopupParameters{
                 Game::Model::Trainyard::TrainYardBuildingIds::CargoCrane});
         }},
        {"factory_popup",
         [](const OpenerContext&) {
             return std::any(P::Popups::FactoryPopupParameters{Game::Model::Identifiers::FactoryId("workshop")});
         }},
        {"factory_upgrade",
         [](const OpenerContext&) {
             return std::any(P::Popups::FactoryUpgradePopupParameters{Game::Model::Identifiers::FactoryId("workshop")});
         }},
        {"factory_upgrade_complete",
         [](const OpenerContext&) {
             return std::any(
                 P::Popups::FactoryUpgradeCompletePopupParameters{Game::Model::Identifiers::FactoryId("workshop")});
         }},
        // The dispatch building opens the dispatch with no job chosen.
        {"dispatch_train",
         [](const OpenerContext&) { return std::any(P::Popups::DispatchTrainPopupParameters(std::nullopt, std::nullopt)); }},
        {"claim", [](const OpenerContext&) { return std::any(UIP::ClaimPopupParameters(SampleJobRewards(), [] {})); }},
        // A finished job's train: the job's name key and rewards, and the claim.
        {"job_complete",
         [](const OpenerContext&) {
             return std::any(P::Popups::JobCompletePopupParameters("job_coal_1_name", SampleJobRewards(), [] {}));
         }},
        {"factory_consumables",
         [](const OpenerContext&) {
             return std::any(
                 P::Popups::FactoryConsumablesPopupParameters{Game::Model::Identifiers::FactoryId("workshop")});
         }},
    };
    return openers;
}

} // namespace PopupOpeners
