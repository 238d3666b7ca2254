/*
 * Builds the player's models from the session's data blocks, keeps them findable, and lists the
 * commands that act on them. LoadData checks its arguments, looks up the session context, then has
 * every registry entry created, given its block, initialised and registered, and runs PostInit
 * only when all of that is done. Lookups go through two maps, one keyed by concrete class and one
 * by read-only interface, both filled by RegisterModel and pointing at models that _ownedModels
 * keeps alive. Definitions are loaded separately and have to be in place before LoadData if a
 * model reads them while it is being built. Dispose empties the registries before it disposes the
 * models.
 */
#include "Scripts/Game/Model/GameModelContext.h"

#include "Quarrowe.Common.Backend/Commands/CommandDataConverter.h"
#include "Quarrowe.Common.Backend/Commands/CommandsExecutor.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/CV2Application/LogCommandInput.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineCommands.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneCommands.h"
#include "Scripts/Game/Model/City/BackendCommands/CityBackendCommands.h"
#include "Scripts/Game/Model/City/Commands/CityCommands.h"
#include "Scripts/Game/Model/Factory/FactoryCommands.h"
#include "Scripts/Game/Model/FuelStation/FuelStationCommands.h"
#include "Scripts/Game/Model/CargoCrane/Commands/LocomotiveReassembleTrainCommand.h"
#include "Scripts/Game/Model/CargoJobDispatchingWizard/CargoJobDispatchingWizardCommands.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataStoreCommand.h"
#include "Scripts/Game/Model/BonusCoins/BonusCoinsCommands.h"
#include "Scripts/Game/Model/Company/CompanyLevelUpCommand.h"
#include "Scripts/Game/Model/DailyTask/DailyTaskCommands.h"
#include "Scripts/Game/Model/Payment/PaymentCommands.h"
#include "Scripts/Game/Model/VideoAd/SetVideoAdWatchedCommand.h"
#include "Scripts/Game/Model/WeeklyTask/WeeklyTaskCommands.h"
#include "Scripts/Game/Model/CrateAd/CrateCommands.h"
#include "Scripts/Game/Model/Era/EraUnlockNextCommand.h"
#include "Scripts/Game/Model/EraPass/EraPassCommands.h"
#include "Scripts/Game/Model/EraGoal/EraGoalCommands.h"
#include "Scripts/Game/Model/Event/EventCommands.h"
#include "Scripts/Game/Model/EventPass/EventPassCommands.h"
#include "Scripts/Game/Model/Job/JobCommands.h"
#include "Scripts/Game/Model/Location/LocationCommands.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveCommands.h"
#include "Scripts/Game/Model/Market/MarketCommands.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotCommands.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoCommands.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteCommands.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotCommands.h"
#include "Scripts/Game/Model/Warehouse/WarehouseCommands.h"
#include "Scripts/Game/Model/Game/GameModel.h"
#include "Scripts/Game/Model/Gifts/GiftCommands.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotCommands.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotCommands.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationCommands.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainCommands.h"
#include "Scripts/Game/Model/Player/PlayerLevelCommands.h"
#include "Scripts/Game/Model/Player/PlayerProfileCommands.h"
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilityModel.h"
#include "Scripts/Game/Model/RateBox/RateBoxCommands.h"
#include "Scripts/Game/Model/Tutorial/Commands/TutorialGroupCommands.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteCommands.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferCommands.h"
#include "Scripts/Game/Model/Survey/SurveyCommands.h"
#include "Scripts/Game/Model/MegaJob/MegaJobCommands.h"
#include "Scripts/Game/Model/Message/MessageReadCommand.h"
#include "Scripts/Game/Model/Region/RegionUnlockCommand.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferCommands.h"
#include "Scripts/Game/Other/AutomaticGameReloaderCommands.h"
#include "Scripts/Game/Services/RequestNuvoIdNotificationsUpdate.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Model {

using namespace Quarrowe::Common;

// Both members receive this while the context is still under construction, and the model
// registries are declared after them, so neither constructor may look up a model through the
// pointer. The processor is kept in a pointer to its CommandProcessor<> base but has to be created
// as CommandProcessor<GameModelContext>, because CommandProcessor() casts it back to that type
// without a check.
GameModelContext::GameModelContext()
    : _commandProcessor(
          std::make_unique<Quarrowe::Common::CommandProcessor<GameModelContext>>(this, Commands(), false)),
      _commandsExecutor(std::make_shared<Backend::CommandsExecutorOf<GameModelContext>>(this, false)) {}

// Defined here, where GameDefinitions.h is included, because destroying the unique_ptr to the
// definitions needs the complete type. It does not call Dispose: models still registered at this
// point are destroyed without their own Dispose having run, so the owner calls Dispose first.
GameModelContext::~GameModelContext() = default;

// The table is a function-local static: it is built on the first call, which may be the
// constructor's, and every later context shares the same object, so the returned reference stays
// good until the program ends. A new command needs its header included above as well as an entry
// in this list.
const CommandRegistry<GameModelContext>& GameModelContext::Commands() {
    // One class per command, in the order they are registered.
    static const auto registry = CommandRegistry<GameModelContext>::Of<
        Region::RegionUnlockCommand, Message::MessageReadCommand, ClientStorageData::ClientStorageDataStoreCommand,
        Player::PlayerNameSetCommand, Player::PlayerChangeHeadquartersLogoCommand, Player::PlayerLevelUpCommand,
        Player::PlayerLevelUpAddRewardsCommand, Player::PlayerAnswerDemographicSurveyCommand, Survey::SurveyReadCommand,
        RateBox::RateBoxAcceptCommand, RateBox::RateBoxPostponeCommand, RateBox::RateBoxRejectCommand,
        Tutorial::TutorialAddGroupCommand, Tutorial::TutorialRemoveGroupCommand,
        SocialInvite::SocialInviteGenerateLinkCommand, MaterialAvailability::MaterialAvailabilityUnlockCommand,
        Other::GameSleepCommand, Other::GameWakeUpCommand, CV2Application::LogCommand,
        TrainRoute::TrainRouteScheduleClientCommand, TrainCargo::TrainCargoUnloadCommand,
        CargoJobDispatchingWizard::CargoJobDispatchingWizardSetupJobDefinitionCommand,
        CargoJobDispatchingWizard::CargoJobDispatchingWizardSetupRailCommand,
        CargoJobDispatchingWizard::CargoJobDispatchingWizardSetupTrainCommand,
        CargoJobDispatchingWizard::CargoJobDispatchingWizardCompleteCommand, Job::JobCompleteCommand,
        Job::JobForceCompleteCommand, Job::JobDispatchTrainCommand, Locomotive::LocomotiveSpeedUpCommand,
        Locomotive::LocomotiveUpgradePowerStatCommand, Locomotive::LocomotiveUpgradeSpeedStatCommand,
        Locomotive::LocomotiveUpgradeFuelEfficiencyStatCommand, Locomotive::LocomotiveUpgradeDurabilityStatCommand,
        Locomotive::LocomotiveUseDurabilityConsumableCommand, Locomotive::LocomotiveDisassembleTrainCommand,
        CargoCrane::Commands::LocomotiveReassembleTrainCommand, WagonDepot::WagonDepotUpgradeCommand,
        WagonDepot::WagonDepotUpgradeForGemsCommand, WagonDepot::WagonDepotSpeedUpUpgradeCommand,
        WagonDepot::WagonDepotFinishUpgradeCommand, Location::LocationUnlockCommand, Location::LocationDisableCommand,
        Location::LocationIncrementVisualIndexCommand, SupplyDepot::SupplyDepotUnlockCommand,
        SupplyDepot::SupplyDepotUpgradeCommand, SupplyDepot::SupplyDepotUpgradeForGemsCommand,
        SupplyDepot::SupplyDepotSpeedUpUpgradeCommand, SupplyDepot::SupplyDepotFinishUpgradeCommand,
        CrateAd::AdCrateSpawnCommand, CrateAd::AdCrateClaimCommand, CrateAd::AdCrateResetLimitsCommand,
        CrateAd::AdCrateSetOnRailCommand, CrateAd::CrateSpawnCommand, CrateAd::CrateClaimCommand,
        MegaJob::LocomotiveMegaJobDispatchCommand, MegaJob::LocomotiveMegaJobSpeedUpCommand,
        MegaJob::LocomotiveMegaJobCollectCommand, MegaJob::LocomotiveMegaJobForceCollectCommand,
        MegaJob::LocomotiveMegaJobUnlockCommand, MegaJob::LocomotiveMegaJobSpeedUpWithVideoAdCommand,
        MegaJob::WagonMegaJobCollectCommand, MegaJob::WagonMegaJobDispatchCommand, MegaJob::WagonMegaJobSpeedUpCommand,
        MegaJob::WagonMegaJobUnlockCommand, PassengerTrain::PassengerTrainParkToDepotCommand,
        PassengerTrain::PassengerTrainSpeedUpCommand, PassengerTrain::PassengerTrainUpgradeCapacityStatCommand,
        PassengerTrain::PassengerTrainUpgradeDurabilityStatCommand,
        PassengerTrain::PassengerTrainUpgradeFuelEfficiencyStatCommand, PassengerTrain::PassengerTrainUpgradeSpeedStatCommand,
        PassengerTrain::PassengerTrainUseDurabilityConsumableCommand, PassengerStation::PassengerStationUpgradeCommand,
        PassengerStation::PassengerStationUpgradeForGemsCommand, PassengerStation::PassengerStationSpeedUpUpgradeCommand,
        PassengerStation::PassengerStationFinishUpgradeCommand, PassengerStation::PassengerStationReserveRailCommand,
        PassengerStation::PassengerStationRegeneratePassengerCommand,
        PassengerStation::PassengerJobDispatchingWizardSetupJobDefinitionCommand,
        PassengerStation::PassengerJobDispatchingWizardSetupRailCommand,
        PassengerStation::PassengerJobDispatchingWizardSetupTrainCommand,
        PassengerStation::PassengerJobDispatchingWizardCompleteCommand, Services::RequestNuvoIdNotificationsUpdate,
        Gifts::GiftClaimCommand,
        CargoAutomation::CargoAutomationLineUnlockCommand, CargoAutomation::CargoAutomationLineUnlockSlotCommand,
        CargoAutomation::CargoAutomationDepotSyncCargoLocomotivesOnLineSlotsCommand,
        CargoAutomation::CargoAutomationLineCollectIncomeCommand, CargoAutomation::CargoAutomationLineSpeedUpCommand,
        CargoAutomation::CargoAutomationLineClaimAdBonusCommand, PassengerAutomation::PassengerAutomationDepotUnlockCommand,
        PassengerAutomation::PassengerAutomationDepotUnlockLineSlotCommand,
        PassengerAutomation::PassengerAutomationDepotSyncPassengerTrainsOnLineSlotsCommand,
        PassengerAutomation::PassengerAutomationDepotCollectIncomeCommand,
        Warehouse::WarehouseUpgradeCommand, Warehouse::WarehouseUpgradeForGemsCommand,
        Warehouse::WarehouseSpeedUpUpgradeCommand, Warehouse::WarehouseUpgradeFinishCommand,
        Warehouse::UseMaterialConsumableCommand, Warehouse::WarehouseRemoveMaterialCommand,
        Warehouse::WarehouseForceAddMaterialsCommand, LocomotiveDepot::LocomotiveDepotUpgradeCommand,
        LocomotiveDepot::LocomotiveDepotUpgradeForGemsCommand, LocomotiveDepot::LocomotiveDepotSpeedUpUpgradeCommand,
        LocomotiveDepot::LocomotiveDepotFinishUpgradeCommand, CargoCrane::CargoCraneReserveRailCommand,
        CargoCrane::CargoCraneUpgradeCommand, CargoCrane::CargoCraneUpgradeForGemsCommand,
        CargoCrane::CargoCraneSpeedUpUpgradeCommand, CargoCrane::CargoCraneFinishUpgradeCommand,
        Factory::DEBUG_CreateFactoryDataCommand, Factory::FactoryUnlockCommand,
        Factory::FactoryScheduleProductProductionCommand,
        Factory::FactoryCollectProductCommand, Factory::FactoryPurchaseSlotCommand,
        Factory::FactoryUseWorkerConsumableCommand, Factory::FactoryUpgradeCommand, Factory::FactoryUpgradeForGemsCommand,
        Factory::FactorySpeedUpUpgradeCommand, Factory::FactoryFinishUpgradeCommand,
        FuelStation::FuelStationCollectCommand, FuelStation::FuelStationUpgradeCommand,
        FuelStation::FuelStationUpgradeForGemsCommand, FuelStation::FuelStationSpeedUpUpgradeCommand,
        FuelStation::FuelStationFinishUpgradeCommand,
        Era::EraUnlockNextCommand, Event::EventStartCommand, Event::EventJoinCommand, Event::EventCleanupCommand,
        EraPass::EraPassClaimMilestoneRewardsCommand, EraPass::EraPassClaimMilestoneRewardsWithVideoAdCommand,
        EraGoal::EraGoalCollectLevelCommand,
        EventPass::EventPassClaimMilestoneRewardsCommand, EventPass::EventPassClaimMilestoneRewardsWithVideoAdCommand,
        Market::MarketOfferPurchaseCommand, Market::MarketRefreshCommand,
        SpecialOffer::SpecialOfferPresentCommand, RegularContentOffer::RegularContentOfferPurchaseCommand,
        City::Commands::CityPurchaseParcelCommand, City::Commands::CityGemPurchaseParcelCommand,
        City::Commands::CityRoadPlaceCommand, City::Commands::CityRoadRemoveCommand,
        City::Commands::CityResidentialBuildingPlaceCommand, City::Commands::CityResidentialBuildingStashCommand,
        City::Commands::CityServiceBuildingPlaceCommand, City::Commands::CityServiceBuildingStashCommand,
        City::Commands::CityServiceBuildingUpgradeCommand, City::Commands::CityBuildingPurchaseAndPlaceCommand,
        Company::CompanyLevelUpCommand, WeeklyTask::WeeklyTaskClaimMilestoneRewardsCommand,
        DailyTask::DailyTasksClaimRewardsCommand, DailyTask::DailyTasksRegenerateCommand, Payment::PaymentClaimCommand,
        BonusCoins::BonusCoinsConsumeCommand, VideoAd::SetVideoAdWatchedCommand>();
    return registry;
}

// Kept apart from Commands() because these arrive from the server rather than from the player.
// Several actions therefore have one class in each table, such as CrateSpawnCommand there and
// CrateSpawnBackendCommand here. Game::NuvoIdUpdated in this list is what leads
// "Game:NuvoId:Update" to GameModel::RegisterNuvoId. The static is built once and shared, as in
// Commands().
const Backend::BackendCommandRegistry<GameModelContext>& GameModelContext::BackendCommands() {
    // One class per server command.
    static const auto registry = Backend::BackendCommandRegistry<GameModelContext>::Of<
        Survey::SurveyTriggerCommand, RateBox::RateBoxOpenCommand, SocialInvite::SocialInviteShareLinkCommand,
        TrainRoute::TrainRouteScheduleCommand, TrainCargo::TrainCargoLoadCommand, Job::JobCreateCommand,
        Locomotive::LocomotiveAssignReferenceCommand, Game::NuvoIdUpdated, CrateAd::AdCrateSpawnBackendCommand,
        CrateAd::CrateSpawnBackendCommand, MegaJob::LocomotiveMegaJobUnlockCommandServer,
        PassengerTrain::PassengerTrainAssignReferenceCommand,
        Gifts::GiftCreateBackendCommand, Event::EventStartBackendCommand, Event::EventJoinBackendCommand,
        EraPass::EraPassIncreaseProgressCommand, EraPass::EraPassUnlockCommand, EraGoal::EraGoalUpdateProgressCommand,
        City::BackendCommands::CityResidentialBuildingAssignReferenceCommand,
        City::BackendCommands::CityServiceBuildingAssignReferenceCommand,
        City::BackendCommands::CityPopulationChangedCommand,
        EventPass::EventPassActivateCommand, EventPass::EventPassIncreaseProgressCommand,
        Market::MarketRefreshBackendCommand, SpecialOffer::SpecialOfferTriggerBackendCommand,
        WeeklyTask::WeeklyTaskIncrementProgressCommand, WeeklyTask::WeeklyTaskRegenerateCommand,
        DailyTask::DailyTaskIncreaseProgressCommand, DailyTask::DailyTasksRegenerateBackendCommand,
        Payment::PaymentVerifyCommand, Payment::PaymentConsumeCommand,
        BonusCoins::BonusCoinsBalanceAmountUpdateCommand, BonusCoins::BonusCoinsPendingStatusUpdateCommand,
        BonusCoins::BonusCoinsTransactionCreateCommand, BonusCoins::BonusCoinsTransactionUpdateCommand>();
    return registry;
}

// No models or definitions exist yet after this; lookups return null until LoadData has run.
void GameModelContext::Init() { Log::Debug("Initialised", LogTag); }

void GameModelContext::LoadDefinitions(std::string version, const std::string& databasePath) {
    // The new database is fully opened before the assignment drops the old one, so when opening
    // throws, the previous definitions stay in use.
    _definitions = std::make_unique<::Definitions::GameDefinitions>(std::move(version), databasePath);
}

void GameModelContext::SetDefinitions(std::unique_ptr<::Definitions::GameDefinitions> definitions) {
    // The assignment destroys the previous database object, so pointers obtained earlier from
    // Definitions() must no longer be used, and a caller who wants the old one disposed has to do
    // so before this call. Null is accepted: Definitions() then returns null and Dispose skips the
    // step.
    _definitions = std::move(definitions);
}

bool GameModelContext::LoadData(const InitialData& data) {
    // The list lives on the stack, which is enough because the overload below only walks it during
    // the call and keeps no pointer to it.
    const std::vector<const ModelRegistry*> assemblies{&GameModels()};
    return LoadData(&data, &assemblies);
}

// Models are built in two passes because they depend on each other. Init runs while the registry
// is still filling, so a model can only find those registered before it; PostInit runs when all of
// them are there. FuelStationModel, for example, reads its own level row in Init but takes the
// warehouse in PostInit, and so does not depend on the order of the two in the registry.
bool GameModelContext::LoadData(const InitialData* data, const std::vector<const ModelRegistry*>* assemblies) {
    // This check and the next come before anything is changed, so a false from either leaves the
    // context exactly as it was.
    if (data == nullptr) {
        Log::Error("Error constructing models: data is null", LogTag);
        return false;
    }
    if (assemblies == nullptr) {
        Log::Error("Error constructing models: no assemblies were specified", LogTag);
        return false;
    }

    // A missing application is thrown rather than reported as false. The session context is stored
    // before the first model is created, so that SessionContext() already answers inside a model's
    // Init.
    Quarrowe::CorvaleApplication* application = CommonApplication();
    if (application == nullptr) throw System::NullReferenceException();
    _mainContext = &application->GetContext<CV2Application::Networking::MainContext>();

    // Null registries are skipped without a log entry; if nothing else is in the list, the check
    // below reports the failure. A later registry may hold a class that an earlier one already
    // supplied, and its model then takes over that class's slot.
    for (const ModelRegistry* assembly : *assemblies) {
        if (assembly != nullptr) ConstructModels(*data, *assembly);
    }
    // This looks at the whole registry, not at what the current call added. On a context that is
    // already loaded it passes even if nothing new was built, and the loop below would run
    // PostInit again on the models already there, so call Dispose between two loads.
    if (_models.empty()) {
        Log::Error("Error constructing models: no suitable classes found in the assemblies specified", LogTag);
        return false;
    }
    // By index: a model's PostInit cannot add models, but it may read the registry.
    for (std::size_t i = 0; i < _models.size(); ++i) _models[i].Model->PostInit();
    // Reached only when every PostInit has returned. If one throws, the models stay registered,
    // some with their second pass done and some without, and Dispose is what clears them away.
    return true;
}

// Each entry is created, matched with its data block, initialised and only then registered. A
// model therefore cannot find itself through the context during its own Init. If Init throws, the
// local unique_ptr destroys the unfinished model, while those registered before it remain.
void GameModelContext::ConstructModels(const InitialData& data, const ModelRegistry& assembly) {
    for (const ModelRegistry::Entry& entry : assembly.Types()) {
        // Without the attribute there is no data name to find a block by. Only this entry is
        // skipped and the load goes on, unlike the missing factory below, which ends it.
        if (!entry.Annotation.Attribute) {
            Log::Error(System::String::Format("Model '{0}' is missing {1} and will not be created!", entry.FullName,
                                              "ModelAttribute"),
                       LogTag);
            continue;
        }
        if (entry.Create == nullptr) {
            throw System::InvalidOperationException("No parameterless constructor defined for type '" +
                                                    std::string(entry.FullName) + "'.");
        }
        std::unique_ptr<ModelBase<>> model = entry.Create();
        // The block travels as shared_ptr<void>, which has lost its static type, so its type_index
        // is passed along for Init to know what the pointer refers to. Null together with
        // typeid(void) means that the session sent no block for this model.
        std::shared_ptr<void> block;
        std::type_index blockType = typeid(void);
        // The attribute's name is the key: FuelStationModel declares "fuel_station", so it gets
        // the block of that name, and GameModel gets "game". A name that is not found is no error
        // here; the model is still created and its Init is called with the empty pair.
        if (const Backend::InitialDataEnvelope* envelope = data.Find(entry.Annotation.Attribute->DataName)) {
            block = envelope->InitialData();
            blockType = envelope->InitialDataType();
        }
        model->Init(this, std::move(block), blockType);
        RegisterModel(std::move(model), entry);
    }
}

// Makes a model findable under its class and its read-only interfaces. A class keeps one slot in
// _models however often it is registered, and that slot decides which instance gets PostInit and
// Dispose, since both walk _models.
void GameModelContext::RegisterModel(std::unique_ptr<ModelBase<>> model, const ModelRegistry::Entry& entry) {
    // Taken before the move below leaves the parameter null. The pointer stays good when
    // _ownedModels grows, because the vector then moves the unique_ptrs and not the models
    // themselves.
    ModelBase<>* registered = model.get();
    // Ownership comes first, so that no map ever points at a model that nobody holds.
    _ownedModels.push_back(std::move(model));
    // The last registration wins. When two different classes offer the same interface, a read-only
    // lookup finds the later one, while FindModel still finds both by their classes.
    for (const std::type_index& readOnly : entry.Annotation.ReadOnlyInterfaces)
        _readOnlyModels.insert_or_assign(readOnly, registered);
    const auto found = _modelIndex.find(entry.Type);
    if (found == _modelIndex.end()) {
        // The size before push_back is the index the new element is about to get, so these two
        // lines cannot change places: with an empty registry the first model is entered under 0
        // and lands in slot 0.
        _modelIndex.emplace(entry.Type, _models.size());
        _models.push_back(RegisteredModel{entry.Type, registered});
    } else {
        // Only the pointer is replaced; slot and index stay. If classes are registered in the
        // order GameModel, FuelStationModel, GameModel, the third call overwrites slot 0, which
        // leaves two entries in _models but three in _ownedModels.
        _models[found->second].Model = registered;
    }
}

// The match is on the exact class: asking for a base class or an interface gives null even if a
// registered model derives from it. Get() passes that null through its dynamic_cast unchanged.
ModelBase<>* GameModelContext::FindModel(std::type_index modelType) const {
    const auto found = _modelIndex.find(modelType);
    return found == _modelIndex.end() ? nullptr : _models[found->second].Model;
}

// Searches by interface only. A model listed with several interfaces has one entry for each, all
// holding the same pointer.
ModelBase<>* GameModelContext::FindReadOnly(std::type_index readOnlyModelType) const {
    const auto found = _readOnlyModels.find(readOnlyModelType);
    return found == _readOnlyModels.end() ? nullptr : found->second;
}

System::DateTime GameModelContext::ServerTime() const {
    // Calling an empty std::function would throw std::bad_function_call; this check gives a
    // message that names the cause instead.
    if (!_serverTime)
        throw System::InvalidOperationException("The server time is not available before the session is set up.");
    // The source is asked on each call and nothing is cached, so two reads can differ. Code that
    // compares several times against one moment should read it once and keep the value.
    return _serverTime();
}

void GameModelContext::Dispose() {
    // The definitions go before the models, so Definitions() already returns null while the models
    // are being disposed. A model that needs a row in its Dispose must hold it itself, as
    // FuelStationModel does with its shared level rows.
    if (_definitions != nullptr) {
        _definitions->Dispose();
        _definitions.reset();
    }
    // The registries are moved into locals and cleared before any model is disposed. A model that
    // looks up another during its Dispose gets null instead of one that may already be disposed,
    // and a nested call to this method finds empty lists.
    std::vector<RegisteredModel> models = std::move(_models);
    std::vector<std::unique_ptr<ModelBase<>>> owned = std::move(_ownedModels);
    _models.clear();
    _ownedModels.clear();
    _modelIndex.clear();
    _readOnlyModels.clear();
    // All models are disposed before the first is destroyed, because owned releases them only when
    // the method ends. A pointer that one model keeps to another, like FuelStationModel's to the
    // warehouse, thus still points at a live object here, though possibly one already disposed.
    for (const RegisteredModel& model : models) model.Model->Dispose();
    Log::Debug("Disposed", LogTag);
}

} // namespace Game::Model
