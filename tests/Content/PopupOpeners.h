#pragma once
// The parameters each shipped popup's opener in the game passes, for the tests and benchmarks that
// open every popup in the booted client. A family that ships a popup adds its opener here.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "TestBackend/InitialDataRoutes.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "Scripts/Game/Presentation/Popups/AccountDeletionPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Game/Presentation/Popups/GeneralPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/MapPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/RegionPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/NuvoIdPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/PlayerRestorePopupParameters.h"
#include "Scripts/Game/Presentation/Popups/QuitGamePopupParameters.h"
#include "Scripts/Game/Presentation/Popups/ScreenTransitionPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/ServerErrorPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/UpdatePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/CinematicLocomotive/CinematicLocomotivePopupBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/BuyWithMaterialsStrategy.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/GemsConfirmationStrategy.h"
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/DemographicSurvey/DemographicSurveyPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Disclaimer/DisclaimerPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBox/MessageBoxPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/UnsavedChanges/UnsavedChangesPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/UXTesting/UXTestingPopup.h"
#include "Scripts/Definitions/LocationSpeechDefinition.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialoguePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/EraScreenTransition/EraScreenTransitionPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/SettingsPopupParameters.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Definitions/InfoPopupDefinition.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Presentation/Popups/CityBuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/CityExpandPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/CityInfoPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/EditCityBuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/EditCityRoadPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/CityBuildingsPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/PlaceBuildingConfirmationPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompletePopupParameters.h"
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengersStationPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyName/CompanyNamePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyProfile/CompanyProfilePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyValue/CompanyValuePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventEndlessChestClaimPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPassOfferPopup/EventPassOfferPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/PassengersStation/PassengersStationInfoPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PremiumUpgrade/PremiumUpgradePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/RateBox/RateBoxPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/WeeklyTasksPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/TrainFollowPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/TrainFollow/TrainFollowPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationWarning/AutomatizationWarningPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/PassengersStationConsumables/PassengersStationConsumablesPopupBehaviour.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/RegularOfferShop/RegularOfferShopPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonShopBuyDetail/WagonShopDetailPopups.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPurchase/SmallPurchasePopups.h"
#include "Scripts/Game/Presentation/UI/Popups/PiggyBanks/PiggyBanksPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/SocialInvite/SocialInvitePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/Video/VideoPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/Achievements/AchievementsPopupParameters.h"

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

// A candidate of the restore conflict as the backend sends it: its profile (an e-mail only for an
// account's player), its company and when it was last played, hours before the server's time.
inline P::Popups::RestorePlayer SamplePlayer(const OpenerContext& c, const std::string& id, int gems, int hoursAgo,
                                             const std::string& email = {}) {
    P::Popups::RestorePlayer player;
    player.PlayerId = id;
    player.RememberMeToken = "token-" + id;
    Quarrowe::Common::Backend::Profile profile;
    profile.PlayerId = id;
    if (!email.empty()) profile.Email = email;
    player.Profile = profile;
    P::Popups::CV3RestoreGameData data;
    data.Gems = gems;
    data.Name = "Company " + id;
    data.EraYear = "1930";
    data.Logo = "1;3;2;4;3;1";
    data.LastLogin = c.Presentation.Services().ServerNow() - System::TimeSpan::FromHours(hoursAgo);
    player.GameData = data;
    return player;
}

// A placed service building of the test data, as the city building's tap hands over its record: the
// park with its stat of the player's era.
inline std::shared_ptr<Game::Model::City::CityServiceBuildingSessionData> SampleServiceBuilding() {
    auto building = std::make_shared<Game::Model::City::CityServiceBuildingSessionData>();
    building->Reference = "svc-1";
    building->DefinitionId = "svc_park";
    building->StatDefinitionId = "svc_stat_1_1930";
    building->Position = Game::Model::City::GridPositionData{};
    building->Rotation = 0;
    building->UpgradeLevel = 1;
    return building;
}

// The rewards of the test data's cargo job, as a finished job's train hands them to its popup.
inline Game::Model::ValueObjects::ItemCollectionVO SampleJobRewards() {
    return Game::Model::ValueObjects::ItemCollectionVO(
        Game::Model::ValueObjects::Item(Game::Model::Identifiers::MaterialId("money"), 500));
}

// The popups that navigate to another screen by the time they are closed (the locomotive detail
// goes back to the station, the era screen transition expands the new era's map, which announces
// its era once loaded); the navigation closes every popup when it ends, so a check lets it end,
// over NavigationFrames frames, before it opens the next popup.
inline const std::set<std::string>& NavigatesOnClose() {
    static const std::set<std::string> navigating = {"locomotive_detail", "era_screen_transition"};
    return navigating;
}
inline constexpr int NavigationFrames = 240;

// The cargo train the camera follows, one the train list lists (on a trip, with its route; not a
// locomotive on its way to the depot): the first of the trainyard on its way, or once every train
// stands (the play's trains have come in) the first standing on the rails.
inline const Game::Presentation::Trainyard::TrainyardTrain* FollowedTrain() {
    using Game::Model::Train::VehicleState;
    const Game::Presentation::Trainyard::TrainyardTrain* standing = nullptr;
    for (const auto* train : Engine::Object::FindObjectsOfType<Game::Presentation::Trainyard::TrainyardTrain>()) {
        const auto* convoy = train->ConvoyData();
        if (convoy == nullptr || train->LeadingVehicleTransform() == nullptr || train->LocomotiveReference() == nullptr ||
            !train->GetTrainRouteData().has_value())
            continue;
        if (convoy->State() != VehicleState::OnStation && convoy->State() != VehicleState::WaitingForFreeRail) return train;
        if (standing == nullptr) standing = train;
    }
    return standing;
}

// What the game does right after opening the popup: the navigator announces the era map it loaded
// under the map popup, whose era card fills itself then.
inline const std::map<std::string, std::function<void(const OpenerContext&)>>& AfterOpening() {
    static const std::map<std::string, std::function<void(const OpenerContext&)>> after = {
        {"map",
         [](const OpenerContext& c) {
             if (auto* bus = c.Presentation.Services().EventAggregator)
                 bus->Trigger(Game::Model::Era::EraModelEvents::EraMapLoadedEvent{Game::Model::Identifiers::EraId("1930")});
         }},
        // The camera follows the train the popup names, as a tap on a moving train makes it.
        {"train_follow",
         [](const OpenerContext& c) {
             const auto* train = FollowedTrain();
             auto* bus = c.Presentation.Services().EventAggregator;
             if (train == nullptr || bus == nullptr) return;
             Game::Presentation::Camera::WorldCameraEvents::CameraStartFollowEvent follow;
             follow.FollowObject = Engine::Ref<Engine::Transform>(train->LeadingVehicleTransform());
             follow.IsCargoTrain = true;
             follow.TrainId = train->GetTrainId();
             bus->Trigger(std::make_shared<Game::Presentation::Camera::WorldCameraEvents::CameraStartFollowEvent>(std::move(follow)));
         }},
    };
    return after;
}

// Popups that close themselves over the default data, opened only where their data is laid: the
// reach test opens each over the trainyard play or the scenario that fills it.
inline const std::set<std::string>& OpenedOnlyOverTheirData() {
    static const std::set<std::string> popups = {
        // The test data's player has joined no event run: the pass closes itself at once.
        "event_pass",
        // The test data's player owns no locomotive or passenger train to repair.
        "durability_consumables",
        // The same as the pass: the hub closes itself for a run without the player's event data.
        "event_hub",
    };
    return popups;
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
        {"ux_testing", [](const OpenerContext&) { return std::any(UIP::UXTestingPopupParameters{}); }},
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
        // No caller in the client opens these two: a welcome text and a level of the test data.
        {"welcome", [](const OpenerContext&) { return std::any(UIP::WelcomeParameters("GUI254", "GUI255")); }},
        {"player_level_up",
         [](const OpenerContext&) {
             return std::any(UIP::PlayerLevelUpPopupParameters(
                 2, {Game::Model::ValueObjects::Item(Game::Model::Identifiers::MaterialId("gem"), 1500)}));
         }},
        {"full_bank", [](const OpenerContext&) { return std::any(UIP::FullBankPopupParameters{}); }},
        // A payment in gems asks first: its question and the gem button with the price.
        {"confirmation",
         [](const OpenerContext& c) {
             return std::any(UIP::ConfirmationPopupParameters(
                 std::make_shared<UIP::GemsConfirmationStrategy>(
                     c.Translate(P::SharedWidgets::BuyWithMaterialsStrategy::ConfirmationKey), 25),
                 [] {}, [] {}));
         }},
        // The map's era card when the era changes: the year completed, the new era's year.
        {"era_screen_transition",
         [](const OpenerContext& c) {
             return std::any(UIP::EraScreenTransitionPopupParameters{"1940", "1950", c.Translate("era_1930_name"),
                                                                     c.Translate("era_1950_name"),
                                                                     Game::Model::Identifiers::EraId("1950")});
         }},
        {"screen_transition",
         [](const OpenerContext&) { return std::any(P::ScreenTransitionPopupParameters("")); }},
        {"account_deletion",
         [](const OpenerContext& c) { return std::any(P::AccountDeletionPopupParameters{&c.Application, std::nullopt}); }},
        {"player_restore",
         [](const OpenerContext& c) {
             return std::any(P::Popups::PlayerRestorePopupParameters(SamplePlayer(c, "p1", 10, 2),
                                                                     SamplePlayer(c, "p2", 20, 26, "p2@example.org"),
                                                                     [](const std::string&) {}));
         }},
        {"restore_confirmation",
         [](const OpenerContext& c) {
             return std::any(P::Popups::RestoreConfirmationPopupParameters(SamplePlayer(c, "p2", 20, 26, "p2@example.org"),
                                                                            "restore", [] {}));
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
        // The depot's routine from the HUD button: no era, the current one.
        {"locomotive_depot", [](const OpenerContext&) { return std::any(P::Popups::LocomotiveDepotPopupParameters{}); }},
        // The navigator's after the headquarters screen's transition, from the HUD's era badge.
        {"headquarters", [](const OpenerContext&) { return std::any(P::Popups::HeadquartersPopupParameters{}); }},
        {"build_building",
         [](const OpenerContext& c) {
             P::Popups::BuildBuildingPopupParameters offer;
             offer.BuildingId = Game::Model::Trainyard::TrainYardBuildingIds::Warehouse.Id();
             offer.BuildingName = c.Translate("BLD004");
             offer.StatName = c.Translate("BLD004");
             offer.BuildingImage = "attribute_speed";
             offer.UpgradeDuration = 600;
             offer.RequiredEraYear = Game::Model::Identifiers::EraYearId("1931");
             offer.PremiumUpgradeEraYearRequirement = Game::Model::Identifiers::EraYearId("1931");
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
                 Game::Model::Trainyard::TrainYardBuildingIds::Warehouse, {}, "warehouse_icon", c.Translate("BLD004"), std::nullopt});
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
        {"passenger_station_info",
         [](const OpenerContext&) { return std::any(UIP::PassengersStationInfoPopupParameters{}); }},
        {"passenger_station_upgrade_complete",
         [](const OpenerContext&) {
             return std::any(P::Popups::PassengerStationUpgradeCompletePopupParameters{
                 Game::Model::Trainyard::TrainYardBuildingIds::PassengerStation});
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
        // No region to show afterwards: its closing stays on the station.
        {"job_complete_upgrade",
         [](const OpenerContext&) {
             return std::any(P::Popups::JobCompleteUpgradePopupParameters("job_coal_1_name", SampleJobRewards(), [] {},
                                                                          Game::Model::Identifiers::RegionId()));
         }},
        // The job step: the station's own opener raises the dispatch start without a job.
        {"passenger_station",
         [](const OpenerContext&) { return std::any(P::Popups::PassengersStationPopupParameters{}); }},
        // A mega job whose trip has not begun, its costs still to be read from its definition.
        {"mega_job",
         [](const OpenerContext&) {
             auto record = std::make_shared<Game::Model::MegaJob::LocomotiveMegaJobData>();
             record->DefinitionId = Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId("mega_job_1");
             record->FinishedAt = System::DateTime::MinValue;
             return std::any(P::Popups::MegaJobPopupParameters{record, {}});
         }},
        // The warehouse's coal, with its delete buttons.
        {"material",
         [](const OpenerContext&) {
             return std::any(P::Popups::MaterialPopupParameters{Game::Model::Identifiers::MaterialId("coal"), true});
         }},
        {"mega_job_complete",
         [](const OpenerContext&) {
             return std::any(P::Popups::MegaJobCompletePopupParameters("mega_job_1_name", SampleJobRewards(), [] {}));
         }},
        // A train's coal, more than the warehouse has room for.
        {"claim_material_slider",
         [](const OpenerContext&) {
             return std::any(UIP::ClaimMaterialSliderPopupParameters([](std::int32_t) {}, 40, 25,
                                                                     Game::Model::Identifiers::MaterialId("coal")));
         }},
        {"factory_consumables",
         [](const OpenerContext&) {
             return std::any(
                 P::Popups::FactoryConsumablesPopupParameters{Game::Model::Identifiers::FactoryId("workshop")});
         }},
        // The trainyard play's idle locomotive (the reach test installs the play; the default data owns
        // no locomotive to repair).
        {"durability_consumables",
         [](const OpenerContext&) {
             P::Popups::DurabilityConsumablesPopupParameters parameters;
             parameters.LocomotiveReferenceId = Game::Model::Identifiers::LocomotiveReferenceId("loco_ref_idle");
             return std::any(parameters);
         }},
        // The spring festival's first run, which its scenario joins.
        {"event_pass",
         [](const OpenerContext&) {
             return std::any(UIP::EventPassPopupParameters{Game::Model::Identifiers::EventRunId("spring_run_1")});
         }},
        {"event_hub",
         [](const OpenerContext&) {
             return std::any(UIP::EventHubPopupParameters{Game::Model::Identifiers::EventRunId("spring_run_1")});
         }},
        // The info button hands over its row; the forced popups a gift of the player's list (none in
        // the test data's initial list: its message alone).
        // No screen opens it: an upgrade of the warehouse from its first level, for gems.
        {"premium_upgrade",
         [](const OpenerContext& c) {
             return std::any(UIP::PremiumUpgradePopupParameters([] {}, "icon_warehouse", 1, 2, c.Translate("BLD004"),
                                                                c.Translate("GUI008"), 40));
         }},
        // The depot card of the player's first locomotive, as the depot opens it; a train card's
        // preview of the 1930 steam locomotive when the player owns none.
        {"locomotive_detail",
         [](const OpenerContext& c) {
             auto* definitions = c.Presentation.Services().Definitions;
             const auto* locomotives =
                 c.Presentation.Services().GameModel->GetReadOnly<Game::Model::Locomotive::ILocomotiveModel>();
             P::Popups::LocomotiveDetailData data;
             P::Popups::LocomotiveDetailPopupParameters parameters;
             if (locomotives != nullptr && !locomotives->GetLocomotives().empty()) {
                 const auto& owned = locomotives->GetLocomotives().front();
                 data.LocomotiveReferenceId = owned.Reference;
                 data.LocomotiveDefinition = definitions->Get<::Definitions::LocomotiveDefinition>(owned.DefinitionId.Id());
                 data.LocomotiveStatDefinition =
                     definitions->Get<::Definitions::LocomotiveStatDefinition>(owned.StatDefinitionId.Id());
             } else {
                 data.LocomotiveDefinition = definitions->Get<::Definitions::LocomotiveDefinition>("loco_steam_1");
                 data.LocomotiveStatDefinition = definitions->Get<::Definitions::LocomotiveStatDefinition>("stat_era_1_1");
                 data.IsShowcase = true;
                 parameters.Showcase = true;
             }
             parameters.List.push_back(std::move(data));
             return std::any(std::move(parameters));
         }},
        // The rate-box model opens it by its id when the backend asks.
        {"rate_box", [](const OpenerContext&) { return std::any(UIP::RateBoxPopupParameters{}); }},
        // The cargo jobs' info: each of its pages has its text and picture (the trains' info leaves
        // its middle page's text out on purpose).
        {"info_popup",
         [](const OpenerContext& c) {
             return std::any(P::Popups::InfoPopupParameters{
                 c.Presentation.Services().Definitions->Get<::Definitions::InfoPopupDefinition>(std::int32_t{3})});
         }},
        {"gift",
         [](const OpenerContext& c) {
             return std::any(P::Popups::GiftPopupParameters{c.Translate("gift_message"),
                                                            Game::Model::Identifiers::GiftReferenceId("gift-1")});
         }},
        // The pass, event, company, tasks and city popups, as their buttons, cells and buildings open them.
        {"era_pass",
         [](const OpenerContext&) { return std::any(UIP::EraPassPopupParameters{Game::Model::Identifiers::EraId("1930")}); }},
        {"era_pass_offer",
         [](const OpenerContext&) {
             return std::any(UIP::EraPassOfferPopupParameters{Game::Model::Identifiers::EraPassId("pass_1930")});
         }},
        {"event_pass_offer",
         [](const OpenerContext&) {
             return std::any(UIP::EventPassOfferPopupParameters{Game::Model::Identifiers::EventPassId("pass_spring"),
                                                                nullptr, true});
         }},
        {"event_pass_super_premium_pass_offer",
         [](const OpenerContext&) {
             return std::any(UIP::EventPassSuperPremiumPassOfferPopupParameters{
                 Game::Model::Identifiers::EventPassId("pass_spring"), nullptr, true});
         }},
        {"event_endless_chest_claim",
         [](const OpenerContext&) {
             Game::Model::EventPass::EventPassRowData free;
             free.DefinitionId = Game::Model::Identifiers::EventPassRowId("spring_free");
             return std::any(UIP::EventEndlessChestClaimPopupParameters{
                 Game::Model::Identifiers::EventPassMilestoneId("spring_free_end"),
                 Game::Model::ValueObjects::ItemCollectionVO(
                     Game::Model::ValueObjects::Item(Game::Model::Identifiers::MaterialId("event_endless_chest"), 1)),
                 free, Game::Model::Identifiers::EventPassId("pass_spring"),
                 Game::Model::Identifiers::EventRunId("spring_run_1"), false});
         }},
        {"weekly_tasks", [](const OpenerContext&) { return std::any(UIP::WeeklyTasksPopupParameters{}); }},
        {"company_profile", [](const OpenerContext&) { return std::any(UIP::CompanyProfilePopupParameters{}); }},
        {"company_name", [](const OpenerContext&) { return std::any(UIP::CompanyNamePopupParameters{}); }},
        {"company_value", [](const OpenerContext&) { return std::any(UIP::CompanyValuePopupParameters{}); }},
        {"company_logo",
         [](const OpenerContext& c) {
             const auto* player =
                 c.Presentation.Services().GameModel->GetReadOnly<Game::Model::Player::IPlayerModel>();
             return std::any(UIP::CompanyLogoPopupParameters(player->GetCompanyLogoData()));
         }},
        {"city_info", [](const OpenerContext&) { return std::any(P::CityInfoPopupParameters{}); }},
        {"city_expand",
         [](const OpenerContext&) {
             return std::any(P::CityExpandPopupParameters{{}, Game::Model::Identifiers::CityParcelId("parcel_a")});
         }},
        {"city_building",
         [](const OpenerContext&) { return std::any(P::CityBuildingPopupParameters{SampleServiceBuilding()}); }},
        {"city_building_upgrade",
         [](const OpenerContext&) { return std::any(P::CityBuildingUpgradePopupParameters{SampleServiceBuilding()}); }},
        // The depot routine's own popup on no category: the tab shown last, else every category.
        {"wagon_depo", [](const OpenerContext&) { return std::any(P::Popups::WagonDepotPopupParameters{}); }},
        {"edit_city_road", [](const OpenerContext&) { return std::any(P::EditCityRoadPopupParameters{}); }},
        {"shop_service_buildings", [](const OpenerContext&) { return std::any(P::ShopServiceBuildingsPopupParameters{}); }},
        {"shop_residential_buildings",
         [](const OpenerContext&) { return std::any(P::ShopResidentialBuildingsPopupParameters{}); }},
        {"buildings_inventory", [](const OpenerContext&) { return std::any(P::BuildingsInventoryPopupParameters{}); }},
        // A picked-up building (the builder's own object is not needed by the popup) at its price.
        {"edit_city_building",
         [](const OpenerContext&) {
             return std::any(P::EditCityBuildingPopupParameters{
                 nullptr, true, std::make_shared<const Game::Model::ValueObjects::ItemCollectionVO>(SampleJobRewards())});
         }},
        {"place_building_confirmation",
         [](const OpenerContext&) { return std::any(P::PlaceBuildingConfirmationPopupParameters{}); }},
        // The HUD's trains button; the camera manager once the camera follows a cargo train of the
        // test data (here without a target); an automation screen's new line of coal for money.
        {"train_list", [](const OpenerContext&) { return std::any(P::Popups::TrainListPopupParameters{0}); }},
        {"train_follow",
         [](const OpenerContext&) {
             const auto* train = FollowedTrain();
             return std::any(P::Popups::TrainFollowPopupParameters(
                 Engine::Ref<Engine::Transform>(train != nullptr ? train->LeadingVehicleTransform() : nullptr), true,
                 train != nullptr ? train->GetTrainId() : std::string("loco_steam_1"), true, false));
         }},
        {"starting_new_line",
         [](const OpenerContext&) {
             return std::any(UIP::StartingNewLinePopupParameters(
                 [] {}, std::string(UIP::StartingNewLineLocaKeys::StartingNewLineText1Cargo),
                 std::string(UIP::StartingNewLineLocaKeys::StartingNewLineText2Cargo), 250,
                 Game::Model::Identifiers::UISpriteId("icon_money"),
                 Game::Model::ValueObjects::ItemCollectionVO(
                     Game::Model::ValueObjects::Item(Game::Model::Identifiers::MaterialId("coal"), 40)),
                 3600));
         }},
        // A speed-up without the fuel for it, the HUD's fuel counter.
        {"fuel_station_consumables", [](const OpenerContext&) { return std::any(P::Popups::FuelStationConsumablesPopupParameters{}); }},
        // The passenger station's consumable buttons.
        {"passengers_station_consumables",
         [](const OpenerContext&) { return std::any(UIP::PassengersStationConsumablesPopupParameters{}); }},
        // An automation location popup, for a slot whose pending change names the train in it.
        {"automatization_warning",
         [](const OpenerContext& c) {
             return std::any(UIP::AutomatizationWarningPopupParameters(c.Translate("GUI022"), c.Translate("GUI025"), [] {}));
         }},
        // The supply depot's building opens it without a line: the location selection.
        {"automatization_cargo_location",
         [](const OpenerContext&) { return std::any(P::Popups::AutomatizationCargoLocationPopupParameters{}); }},
        // The passenger station's regular-transport button opens it without a line.
        {"automatization_passenger_location",
         [](const OpenerContext&) { return std::any(P::Popups::AutomatizationPassengersLocationPopupParameters{}); }},
        // The store's failed purchase hands over its retry; no screen opens purchases unavailable.
        {"payment_failed",
         [](const OpenerContext&) { return std::any(P::Popups::PaymentFailedPopupParameters{[] {}}); }},
        {"purchase_unavailable",
         [](const OpenerContext&) { return std::any(UIP::PurchaseUnavailablePopupParameters{}); }},
        // The HUD's buttons open these two with empty parameters.
        {"piggy_banks", [](const OpenerContext&) { return std::any(UIP::PiggyBanksPopupParameters{}); }},
        {"social_invite", [](const OpenerContext&) { return std::any(UIP::SocialInvitePopupParameters{}); }},
        // The tutorial's show-video step: its video, skippable, kept open at the end.
        {"video",
         [](const OpenerContext&) { return std::any(UIP::VideoPopupParameters("Videos/Tutorial", true, false)); }},
        // The headquarters on its fleet achievements and on its challenges.
        {"achievements",
         [](const OpenerContext&) {
             return std::any(UIP::AchievementsPopupParameters(UIP::AchievementsPopupTabTypeEnum::FLEET));
         }},
        {"challenges", [](const OpenerContext&) { return std::any(UIP::ChallengesPopupParameters{}); }},
        // The navigator's after the map screen's or the region screen's transition (a region with graphics).
        {"map", [](const OpenerContext&) { return std::any(P::Popups::MapPopupParameters{Game::Model::Identifiers::EraId("1930")}); }},
        {"region",
         [](const OpenerContext&) { return std::any(P::RegionPopupParameters{Game::Model::Identifiers::RegionId("region_3")}); }},
        // The HUD's market button: the special-offer tab over the default tabs.
        {"market",
         [](const OpenerContext& c) {
             return std::any(P::Popups::MarketPopupParameters{
                 P::Popups::MarketCategoryDefinition::CATEGORY_SPECIAL_OFFER,
                 P::Popups::ShopCategoryItem::GetDefaultCategories(c.Presentation)});
         }},
        // The wagon depot's shop action: the vehicle shop on its wagons.
        {"regular_offer_shop",
         [](const OpenerContext&) {
             return std::any(UIP::RegularOfferShopPopupParameters(Definitions::RegularContentOfferTypeEnum::wagon));
         }},
        // The shop's wagon card and the stats view: the 1930 hopper's offer.
        {"wagon_shop_buy_detail",
         [](const OpenerContext&) {
             return std::any(UIP::WagonShopBuyDetailPopupParameters{Game::Model::Identifiers::RegularContentOfferId("offer_hopper")});
         }},
        // The HUD's special-offers button: no offer forced.
        {"special_offers", [](const OpenerContext&) { return std::any(P::Popups::SpecialOffersPopupParameters{}); }},
        {"wagon_shop_stats_detail",
         [](const OpenerContext&) {
             return std::any(UIP::WagonShopStatsDetailPopupParameters{Game::Model::Identifiers::RegularContentOfferId("offer_hopper")});
         }},
    };
    return openers;
}

// The factory screens' opener names the workshop: the player owns it, at its first level.
inline void OwnTheOpenersFactory(TestBackend::InitialDataEndpoints& initialData) {
    auto blocks = initialData.Part("1");
    for (auto& block : blocks) {
        if (block.value("Type", std::string()) != "factory") continue;
        block["Data"]["Factories"] = nlohmann::ordered_json::array(
            {nlohmann::ordered_json{{"DefinitionId", "workshop"},
                                    {"Workers", 4},
                                    {"LevelDefinitionId", "1_workshop"},
                                    {"WorkersRegeneratedAt", "2026-01-01T00:00:00Z"},
                                    {"SlotsCount", 2},
                                    {"Slots", nlohmann::ordered_json::array()},
                                    {"UpgradeFinishedAt", "0001-01-01T00:00:00Z"}}});
    }
    initialData.SetPart("1", blocks);
}

} // namespace PopupOpeners
