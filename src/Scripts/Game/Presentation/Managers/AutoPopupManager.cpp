// The building routines and the manager's shell; the shortcuts and the depot hand-off are in
// AutoPopupManagerShortcuts.cpp.
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Utils/UpdateState.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/SupplyDepotLevelDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/PassengerAutomation/IPassengerAutomationDepotModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationCommands.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotCommands.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Model/Trainyard/IUpgradableBuildingModel.h"
#include "Scripts/Game/Model/Trainyard/UpgradableBuildingView.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotCommands.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"
#include "Scripts/Game/Presentation/TrainBuilder/PassengerTrainBuilderEvents.h"
#include "System/Convert.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::Managers {

namespace Ids = Game::Model::Identifiers;
using Game::Model::Trainyard::BuildingNextLevelDefinition;
using Game::Model::Trainyard::IUpgradableBuildingModel;
using Game::Model::Trainyard::TrainYardBuildingIds;
using Quarrowe::Common::Popups::PopupOptions;
using UISprites = ::Definitions::UISpriteIds;

namespace {

// Shared by the three refusals in this file: a disabled gem button, a locked supply depot and a
// factory without a next level.
constexpr float FloatingTextDuration = 2.0f;

// Picks the gem cost out of a price that may mix several items. The first gem entry wins, and a
// price without one gives 0: 500 of another material plus 20 gems gives 20. The empty check comes
// first because Items() is dereferenced right after it.
std::int32_t GemAmount(const Game::Model::ValueObjects::ItemCollectionVO& price) {
    if (price.IsEmpty()) return 0;
    for (const auto& item : *price.Items()) {
        // The value counts only together with its category, so an item of another category with
        // the same value is not taken for gems.
        if (item.Id == ::Definitions::ItemCategoryEnum::material &&
            item.Value == Game::Model::Warehouse::MaterialIds::Gems.Id()) {
            return item.Amount;
        }
    }
    return 0;
}

} // namespace

// One building's row of the routine: how its model is read, its texts and images, what its
// popups are and which commands its offer sends. Every read goes to the model anew.
struct AutoPopupManager::BuildingRoutine {
    // The building's images and text keys.
    struct Look {
        std::string BuildCompleteImage;
        std::string OfferImage;
        std::string NameKey;
        // Empty: the empty description.
        std::string DescriptionKey;
        // Shown untranslated when StatIsText.
        std::string StatKey;
    };

    // Members are initialised in declaration order, and BuildingIdText is declared before
    // BuildingId, so ToString reads the id before it is moved from. Swapping the two declarations
    // would make it read a moved-from parameter. FactoryId keeps its default here.
    BuildingRoutine(Ids::TrainYardBuildingId buildingId, Look look)
        : BuildingIdText(buildingId.ToString()), BuildingId(std::move(buildingId)), Texts(std::move(look)) {}
    // BuildingId keeps its default for a factory, so the offer is identified by the definition
    // id's text, while the build-complete popup receives the factory id itself.
    BuildingRoutine(Ids::FactoryId factoryId, std::string definitionIdText, Look look)
        : BuildingIdText(std::move(definitionIdText)), FactoryId(std::move(factoryId)), Texts(std::move(look)) {}

    // The offer popup keeps copies of NextLevelDefinition, UpgradeFinishedAt and the three Process
    // functions and can call them after the routine, a local of the opening method, is gone. They
    // may capture models, services and values, but not the routine.
    std::function<bool()> CanFinishUpgrade;
    // Below 1 means not built yet; RunBuildingRoutine splits on this both for a finished
    // construction and for a tap.
    std::function<std::int32_t()> Level;
    std::function<std::optional<BuildingNextLevelDefinition>()> NextLevelDefinition;
    std::function<bool()> IsUpgrading;
    std::function<System::DateTime()> UpgradeFinishedAt;

    // The building id's text (the factory: its definition id's text).
    std::string BuildingIdText;
    Ids::TrainYardBuildingId BuildingId;
    Ids::FactoryId FactoryId;
    Look Texts;
    bool StatIsText = false;
    // Set for the factory alone, and passed to both the build-complete popup and the offer.
    std::optional<std::vector<Ids::MaterialId>> CustomUnlockMaterials;

    // An upgrade has finished at level 1 or more.
    std::function<void()> OpenUpgradeComplete;
    // On the station screen at level 1 or more.
    std::function<void()> OpenOwnPopup;
    // Called just before the offer is assembled, so a visit that ends in another popup or in
    // navigation does not mark the building as seen.
    std::function<void()> MarkSeen;
    std::function<void()> Navigate;
    // Set for the factory: checked before the offer opens; true ends the routine.
    std::function<bool()> RefuseOffer;

    std::function<void()> ProcessUpgrade;
    std::function<void()> ProcessSpeedUp;
    std::function<void()> ProcessGemUpgrade;
};

// The context and its manager are looked up on each pass and not stored, so the component does
// nothing while either is absent.
void AutoPopupManagerBehaviour::Update() {
    if (!Quarrowe::Common::Utils::UpdateState::LowPriorityPrimeUpdate()) return;
    PresentationContext* context = ManagerBase<>::Context();
    if (AutoPopupManager* manager = context != nullptr ? context->AutoPopupManager() : nullptr) {
        manager->UpdateOncePerSecond();
    }
}

AutoPopupManager::AutoPopupManager() : AutoPopupManager(ContextServices()) {}

// _self is a shared cell holding this manager's address. Callbacks keep weak references to the
// cell and the manager is its lasting owner, so it expires with the manager or when Dispose
// replaces it. The services are kept by reference and must outlive the manager and the popups it
// opens.
AutoPopupManager::AutoPopupManager(const PresentationServices& services)
    : _services(services), _self(std::make_shared<AutoPopupManager*>(this)) {}

// The constructor subscribes to nothing, so no event arrives before this runs. The handlers are
// bound to a plain pointer to the manager, without the protection that Guarded gives, so Dispose
// has to take them off.
void AutoPopupManager::Init() {
    auto& bus = Require(_services.EventAggregator);
    _subscriptions.Add<&AutoPopupManager::OnPassengerTrainAssignId>(bus, this);
    _subscriptions.Add<&AutoPopupManager::OnLocomotiveAssignId>(bus, this);
    _subscriptions.Add<&AutoPopupManager::OnCameraStartFollowEvent>(bus, this);
}

void AutoPopupManager::Dispose() {
    _subscriptions.Clear();
    // Replacing the cell lets the old one expire, so callbacks already handed out fail to lock it.
    // The new cell holds null, so a callback that Guarded makes after this point locks it, finds
    // null and does nothing either.
    _self = std::make_shared<AutoPopupManager*>(nullptr);
}

// The weak reference is taken now, but the manager is looked up when the callback runs. Both tests
// matter: the lock fails for a callback made before Dispose, and the null test stops one made
// afterwards. Holding the lock during the action keeps the cell alive, not the manager.
std::function<void()> AutoPopupManager::Guarded(std::function<void(AutoPopupManager&)> action) {
    std::weak_ptr<AutoPopupManager*> self = _self;
    return [self, action = std::move(action)] {
        auto alive = self.lock();
        if (alive && *alive != nullptr) action(**alive);
    };
}

bool AutoPopupManager::IsStationScreenActive() const {
    return Require(_services.ScreenManager).ActiveScreen() == ScreenEnum::Station;
}

void AutoPopupManager::NavigateFirst(std::function<void()> repeat) {
    Require(_services.ScreenNavigatorManager).NavigateToStation(std::move(repeat));
}

// The two stages have different lifetimes. The returned function uses this directly, because
// RunBuildingRoutine runs it at once; the action waits for the navigator, possibly until after
// Dispose, and so goes through Guarded.
std::function<void()> AutoPopupManager::AtStationThen(std::function<void(AutoPopupManager&)> action) {
    return [this, action = std::move(action)] { NavigateFirst(Guarded(action)); };
}

// The order of the checks decides the outcome. A finished upgrade comes first, so its popup opens
// on any screen; then the station screen is required; then the level chooses. Level 0 with a
// finished construction gives the build-complete popup and level 2 with a finished upgrade gives
// OpenUpgradeComplete. Without a finished upgrade, level 2 gives the own popup, even while an
// upgrade is running, and level 0 gives the offer.
void AutoPopupManager::RunBuildingRoutine(const BuildingRoutine& routine) {
    auto& popups = Require(_services.NewPopups);
    auto& localization = Require(_services.Localization);
    const std::int32_t level = routine.Level();
    if (routine.CanFinishUpgrade()) {
        if (level < 1) {
            popups.Open(Popups::BuildCompletePopupParameters{
                routine.BuildingId, routine.FactoryId, routine.Texts.BuildCompleteImage,
                localization.Translate(routine.Texts.NameKey), routine.CustomUnlockMaterials});
        } else {
            routine.OpenUpgradeComplete();
        }
        return;
    }
    // For the trainyard buildings Navigate leads to a repeat of the whole opening call, so the
    // model is read afresh at the station. The outcome can differ from now, for instance when a
    // construction finishes on the way.
    if (!IsStationScreenActive()) {
        routine.Navigate();
        return;
    }
    if (level >= 1) {
        routine.OpenOwnPopup();
        return;
    }
    if (routine.RefuseOffer && routine.RefuseOffer()) return;
    routine.MarkSeen();

    // Without a next level there is nothing to offer, and the routine throws instead of opening a
    // half-filled popup. A factory in that state has already been refused above, and the supply
    // depot supplies a fallback level.
    const std::optional<BuildingNextLevelDefinition> next = routine.NextLevelDefinition();
    if (!next) throw System::NullReferenceException();
    // The offer's callbacks outlive this call, so the ones built here capture the services object
    // instead of this. Since services is a reference, capturing it by reference binds to the
    // object it names and not to this local.
    const PresentationServices& services = _services;
    // Measured against server time on each call, so the countdown and the speed-up cost built on
    // it follow the clock while the popup is open. A finish at 12:01:30 read at 12:00:00 gives 90.
    auto remainingSeconds = [&services, finishedAt = routine.UpgradeFinishedAt] {
        return System::Convert::CastToInt32((finishedAt() - services.ServerNow()).TotalSeconds());
    };

    Popups::BuildBuildingPopupParameters offer;
    offer.BuildingImage = routine.Texts.OfferImage;
    offer.BuildingId = routine.BuildingIdText;
    offer.BuildingName = localization.Translate(routine.Texts.NameKey);
    offer.Description =
        routine.Texts.DescriptionKey.empty() ? std::string() : localization.Translate(routine.Texts.DescriptionKey);
    offer.StatName = routine.StatIsText ? routine.Texts.StatKey : localization.Translate(routine.Texts.StatKey);
    // Items() is dereferenced only for a price that has entries; an empty price leaves the
    // requirements at their default.
    if (!next->UpgradePrice.IsEmpty()) offer.UpgradeRequirements = *next->UpgradePrice.Items();
    offer.UpgradeDuration = next->UpgradeDuration;
    // A snapshot taken at opening, unlike the remaining time and the speed-up cost, which are
    // functions the popup can call again.
    offer.IsBuilding = routine.IsUpgrading();
    offer.GetRemainingSeconds = remainingSeconds;
    // A tap on a disabled button is dropped silently here and for the speed-up; the gem button
    // below answers it with a floating text.
    offer.BuildAction = [upgrade = routine.ProcessUpgrade](bool isEnabled) {
        if (isEnabled) upgrade();
    };
    offer.SpeedUpAction = [speedUp = routine.ProcessSpeedUp](bool isEnabled) {
        if (isEnabled) speedUp();
    };
    offer.GetSpeedUpCost = [&services, remainingSeconds] {
        return ::Definitions::DefinitionExtensions::GetGemSpeedUpCost(Require(services.Definitions),
                                                                      remainingSeconds());
    };
    offer.RequiredEraYear = next->RequiredEraYear;
    offer.PlayerEraYear = Require(_services.EraModel).GetCurrentEraYear().ToString();
    // The cost shown is the one at opening, and 0 when the price has no gem entry. The action
    // below works out the cost again when tapped.
    offer.PremiumUpgradeGemCost = GemAmount(next->GemPrice);
    offer.PremiumUpgradeEraYearRequirement = next->GemRequiredEraYear;
    // OpenMarketOnGems is a method of the manager, so it is reached through Guarded and does
    // nothing once the manager is disposed.
    offer.PremiumBuildAction =
        [&services, nextLevel = routine.NextLevelDefinition, gemUpgrade = routine.ProcessGemUpgrade,
         openMarket = Guarded([](AutoPopupManager& self) { self.OpenMarketOnGems(); })](bool isEnabled) {
            if (!isEnabled) {
                Require(services.Notifications)
                    .ShowFloatingText(Require(services.Localization).Translate("GUI165"), FloatingTextDuration);
                return;
            }
            // The level is read again at the tap, so the cost tested is the current one even if
            // the model has changed since the popup opened. With a cost of 50 and 30 gems in the
            // warehouse the market opens and no command is sent; with 60 gems the upgrade is sent.
            const std::optional<BuildingNextLevelDefinition> current = nextLevel();
            if (!current) throw System::NullReferenceException();
            const Game::Model::ValueObjects::Material gems(Game::Model::Warehouse::MaterialIds::Gems,
                                                           GemAmount(current->GemPrice));
            if (Require(services.WarehouseModel).HasEnough(gems)) {
                gemUpgrade();
            } else {
                openMarket();
            }
        };
    offer.CustomUnlockMaterials = routine.CustomUnlockMaterials;
    popups.Open(std::move(offer));
}

void AutoPopupManager::OpenMarketOnGems() {
    Require(_services.NewPopups)
        .Open(Popups::MarketPopupParameters{Popups::MarketCategoryDefinition::CATEGORY_GEM,
                                            Require(_services.ShopCategories).GetDefaultCategories()});
}

namespace {

// The reads of one of the buildings that have a single model.
template <class TUpgrade, class TSpeedUp, class TGems>
void BindBuildingModel(const IUpgradableBuildingModel* model, bool levelById, const PresentationServices& services,
                       auto& routine) {
    // The routine parameter is deduced because BuildingRoutine is a private nested type, which a
    // free function cannot name. The lambdas' references bind to the model itself, so the model
    // must outlive the routine and any offer made from it.
    const IUpgradableBuildingModel& building = Require(model);
    routine.CanFinishUpgrade = [&building] { return building.CanFinishUpgrade(); };
    // The warehouse passes true and is judged by LevelId, the other buildings by Level. Either
    // value then goes through the same test for below 1.
    routine.Level = [&building, levelById] {
        const auto level = building.LevelDefinition();
        return levelById ? level.LevelId : level.Level;
    };
    routine.NextLevelDefinition = [&building] { return building.NextLevelDefinition(); };
    routine.IsUpgrading = [&building] { return building.IsUpgrading(); };
    routine.UpgradeFinishedAt = [&building] { return building.UpgradeFinishedAt(); };
    // The commands are sent without a building id: the input type alone tells which building is
    // meant.
    auto* processor = &Require(services.CommandProcessor);
    routine.ProcessUpgrade = [processor] { processor->Process(TUpgrade{}); };
    routine.ProcessSpeedUp = [processor] { processor->Process(TSpeedUp{}); };
    routine.ProcessGemUpgrade = [processor] { processor->Process(TGems{}); };
    // The id is copied here, so the routine must already carry its building id when it is bound.
    routine.MarkSeen = [&services, id = routine.BuildingId] {
        Require(services.ClientStorage).SetTrainYardBuildingSeen(id);
    };
}

// The level the supply depot's unlock leads to, to be built first: the one after the lowest
// level of the level table, in that level's depot; none without such a row.
std::optional<BuildingNextLevelDefinition> UnlockedSupplyDepotLevel(::Definitions::GameDefinitions& definitions) {
    using ::Definitions::SupplyDepotLevelDefinitionExtension;
    // If the first row is level 0 of a depot, the result is made from the level 1 row of that same
    // depot. An empty result leaves the locked depot without a level to offer, and
    // RunBuildingRoutine then throws.
    const auto first = SupplyDepotLevelDefinitionExtension::GetFirstSupplyDepotLevelDefinition(definitions);
    if (!first) return std::nullopt;
    const auto next = SupplyDepotLevelDefinitionExtension::GetSupplyDepotLevelDefinition(
        definitions, first->SupplyDepotId(), Game::Model::ValueObjects::Detail::WrappingAdd(first->Level, 1));
    if (!next) return std::nullopt;
    return Game::Model::Trainyard::ToNextLevelDefinition(*next);
}

// The returned function owns its parameters and passes them on without giving them up, so it can
// be called repeatedly and copied into a second field, as the supply depot does. The popup manager
// is fetched at the call, not when the opener is made.
template <class TParameters>
std::function<void()> Opener(const PresentationServices& services, TParameters parameters,
                             PopupOptions options = PopupOptions::None) {
    return [&services, parameters = std::move(parameters), options] {
        Require(services.NewPopups).Open(parameters, options);
    };
}

} // namespace

void AutoPopupManager::OpenWarehouse() {
    namespace M = Game::Model::Trainyard;
    // The braces fill Look in order: build-complete image, offer image, name key, description key,
    // stat key. The warehouse leaves the description empty and uses one key for both name and
    // stat.
    BuildingRoutine routine(
        TrainYardBuildingIds::Warehouse,
        {UISprites::WarehouseBuildingIconId.Id(), UISprites::AttributeSpeedId.Id(), "BLD004", {}, "BLD004"});
    BindBuildingModel<M::WarehouseUpgradeInput, M::WarehouseSpeedUpUpgradeInput, M::WarehouseUpgradeForGemsInput>(
        _services.WarehouseBuilding, true, _services, routine);
    routine.OpenUpgradeComplete =
        Opener(_services, Popups::WarehouseUpgradeCompletePopupParameters{routine.BuildingId});
    routine.OpenOwnPopup =
        Opener(_services, Popups::WarehousePopupParameters{Popups::WarehouseTabTypeEnum::RawMaterial, true});
    // The repeat calls the whole method again, because this routine is a local and is gone by the
    // time the station is reached.
    routine.Navigate = AtStationThen([](AutoPopupManager& self) { self.OpenWarehouse(); });
    RunBuildingRoutine(routine);
}

// The era matters only for the own popup; the completion popups and the build offer ignore it.
void AutoPopupManager::OpenLocoDepot(const EraId& selectedEra) {
    namespace M = Game::Model::Trainyard;
    BuildingRoutine routine(
        TrainYardBuildingIds::LocomotiveDepot,
        {UISprites::LocoDepotBuildingId.Id(), UISprites::DepotAllLocomotivesId.Id(), "BLD006", "BLD038", "GUI414"});
    BindBuildingModel<M::LocomotiveDepotUpgradeInput, M::LocomotiveDepotSpeedUpUpgradeInput,
                      M::LocomotiveDepotUpgradeForGemsInput>(_services.LocomotiveDepotBuilding, false, _services,
                                                             routine);
    routine.OpenUpgradeComplete =
        Opener(_services, Popups::LocoDepotUpgradeCompletePopupParameters{routine.BuildingId});
    routine.OpenOwnPopup = Opener(_services, Popups::LocomotiveDepotPopupParameters{selectedEra});
    // The era is captured by value, since the parameter is a reference and the caller's object may
    // be gone when the transition ends.
    routine.Navigate = AtStationThen([selectedEra](AutoPopupManager& self) { self.OpenLocoDepot(selectedEra); });
    RunBuildingRoutine(routine);
}

void AutoPopupManager::OpenWagonDepot(const WagonCategoryId& wagonCategoryId) {
    BuildingRoutine routine(TrainYardBuildingIds::WagonDepot,
                            {UISprites::DepotAllId.Id(), UISprites::DepotAllId.Id(), "BLD007", "BLD039", "GUI415"});
    namespace W = Game::Model::WagonDepot;
    BindBuildingModel<W::WagonDepotUpgradeInput, W::WagonDepotSpeedUpUpgradeInput, W::WagonDepotUpgradeForGemsInput>(
        _services.WagonDepotBuilding, false, _services, routine);
    routine.OpenUpgradeComplete =
        Opener(_services, Popups::WagonDepotUpgradeCompletePopupParameters{routine.BuildingId});
    // The one opener here that passes a popup option; the others use the default of None.
    routine.OpenOwnPopup =
        Opener(_services, Popups::WagonDepotPopupParameters{wagonCategoryId}, PopupOptions::HideCoveredInstantly);
    // The category is copied along so that the repeated call opens the depot on the same choice.
    routine.Navigate =
        AtStationThen([wagonCategoryId](AutoPopupManager& self) { self.OpenWagonDepot(wagonCategoryId); });
    RunBuildingRoutine(routine);
}

void AutoPopupManager::OpenFuelStationPopup() {
    namespace M = Game::Model::Trainyard;
    BuildingRoutine routine(
        TrainYardBuildingIds::FuelingStation,
        {UISprites::FuelStationDeliveryId.Id(), UISprites::FuelStationDeliveryId.Id(), "BLD003", "BLD034", "BLD003"});
    // The three input types must belong to the same building as the model argument. The compiler
    // does not check that pairing, and a mismatch would show one building and send commands for
    // another.
    BindBuildingModel<M::FuelStationUpgradeInput, M::FuelStationSpeedUpUpgradeInput, M::FuelStationUpgradeForGemsInput>(
        _services.FuelStationBuilding, false, _services, routine);
    routine.OpenUpgradeComplete =
        Opener(_services, Popups::FuelStationUpgradeCompletePopupParameters{routine.BuildingId});
    routine.OpenOwnPopup = Opener(_services, Popups::FuelStationPopupParameters{});
    routine.Navigate = AtStationThen([](AutoPopupManager& self) { self.OpenFuelStationPopup(); });
    RunBuildingRoutine(routine);
}

void AutoPopupManager::OpenCargoCranePopup() {
    namespace M = Game::Model::Trainyard;
    // The plain pattern for a building with a single model and no arguments: look, binding, two
    // openers, the repeat, then the run, which must come last because it reads what the earlier
    // steps set.
    BuildingRoutine routine(
        TrainYardBuildingIds::CargoCrane,
        {UISprites::AttributeSpeedId.Id(), UISprites::AttributeSpeedId.Id(), "BLD001", "BLD033", "BLD001"});
    BindBuildingModel<M::CargoCraneUpgradeInput, M::CargoCraneSpeedUpUpgradeInput, M::CargoCraneUpgradeForGemsInput>(
        _services.CargoCraneBuilding, false, _services, routine);
    routine.OpenUpgradeComplete =
        Opener(_services, Popups::CargoCraneUpgradeCompletePopupParameters{routine.BuildingId});
    routine.OpenOwnPopup = Opener(_services, Popups::CargoCranePopupParameters{});
    routine.Navigate = AtStationThen([](AutoPopupManager& self) { self.OpenCargoCranePopup(); });
    RunBuildingRoutine(routine);
}

// Departs from the other buildings after binding: the next level gets a fallback, the commands get
// a lock test and a finished upgrade has no popup of its own. BindBuildingModel must run first,
// since it would overwrite these replacements.
void AutoPopupManager::OpenSupplyDepotPopup() {
    BuildingRoutine routine(
        TrainYardBuildingIds::SupplyDepot,
        {UISprites::AutomatizationBuildingId.Id(), UISprites::AttributeSpeedId.Id(), "GUI017", "GUI484", "GUI017"});
    namespace D = Game::Model::SupplyDepot;
    BindBuildingModel<D::SupplyDepotUpgradeInput, D::SupplyDepotSpeedUpUpgradeInput, D::SupplyDepotUpgradeForGemsInput>(
        _services.SupplyDepotBuilding, false, _services, routine);
    // A depot its keys have not unlocked has no level row, so no next level of its own: its offer
    // shows the level its unlock leads to, and building it waits for the unlock.
    const IUpgradableBuildingModel& depot = Require(_services.SupplyDepotBuilding);
    // Asks the depot itself and not the routine's NextLevelDefinition, whose fallback would hide
    // the missing level. Level 0 without a next level is locked; level 0 with one is merely
    // unbuilt.
    const auto locked = [&depot] { return depot.LevelDefinition().Level < 1 && !depot.NextLevelDefinition(); };
    routine.NextLevelDefinition = [&depot, definitions = _services.Definitions] {
        std::optional<BuildingNextLevelDefinition> next = depot.NextLevelDefinition();
        if (!next) next = UnlockedSupplyDepotLevel(Require(definitions));
        return next;
    };
    // Wraps a command so that the lock is tested at the tap and not when the offer opens. An offer
    // opened while the depot was locked therefore works once it is unlocked, without being
    // reopened; until then the tap shows a text and sends nothing.
    const auto untilUnlocked = [this, locked](std::function<void()> process) {
        return [this, locked, process = std::move(process)] {
            if (!locked()) {
                process();
                return;
            }
            Require(_services.Notifications)
                .ShowFloatingText(Require(_services.Localization).Translate("GUI165"), FloatingTextDuration);
        };
    };
    // The plain command is moved into the wrapper before the field takes the wrapper. All three
    // must be replaced before RunBuildingRoutine copies them into the offer.
    routine.ProcessUpgrade = untilUnlocked(std::move(routine.ProcessUpgrade));
    routine.ProcessSpeedUp = untilUnlocked(std::move(routine.ProcessSpeedUp));
    routine.ProcessGemUpgrade = untilUnlocked(std::move(routine.ProcessGemUpgrade));
    // Has to be set before OpenUpgradeComplete, which takes a copy of it; in the other order that
    // copy would be empty.
    routine.OpenOwnPopup = Opener(_services, Popups::AutomatizationCargoLocationPopupParameters{});
    // No upgrade-complete popup: a finished upgrade opens the own popup on any screen.
    routine.OpenUpgradeComplete = routine.OpenOwnPopup;
    routine.Navigate = AtStationThen([](AutoPopupManager& self) { self.OpenSupplyDepotPopup(); });
    RunBuildingRoutine(routine);
}

// A successful claim ends the call: no popup opens and the active screen is not checked. In the
// other cases the usual building routine runs.
void AutoPopupManager::OpenPassengerStation(const JobId& jobId, bool claimIncomeIfAvailable,
                                            Engine::Ref<Engine::Transform> claimMarkerTransform) {
    namespace M = Game::Model::Trainyard;
    if (claimIncomeIfAvailable) {
        const auto& income = Require(_services.PassengerAutomationDepotModel).GetData().UncollectedIncome;
        // Only the first entry counts. If it holds 40, those 40 are collected and later entries
        // stay out of the command; if it holds 0, the routine runs even when a later entry has
        // more. The emptiness test must stay first, as front() needs an entry.
        if (!income.IsEmptyOrZeroItems() && income.Items->front().Amount > 0) {
            // Copied before the command runs, because collecting can change the data that income
            // refers to, and the id and amount are still needed for the collect manager.
            const Game::Model::ValueObjects::Material first = income.Items->front();
            Require(_services.CommandProcessor)
                .Process(
                    M::PassengerAutomationDepotCollectIncomeInput{Game::Model::ValueObjects::MaterialItems(first)});
            Require(_services.CollectManager)
                .Play(first.DefinitionId, claimMarkerTransform.Get(), nullptr, first.Amount, 0.0f);
            return;
        }
    }
    BuildingRoutine routine(TrainYardBuildingIds::PassengerStation,
                            {UISprites::PassengerStationBuildingId.Id(), UISprites::PassengerStationBuildingId.Id(),
                             "BLD005", "BLD037", "GUI416"});
    namespace P = Game::Model::PassengerStation;
    BindBuildingModel<P::PassengerStationUpgradeInput, P::PassengerStationSpeedUpUpgradeInput,
                      P::PassengerStationUpgradeForGemsInput>(_services.PassengerStationBuilding, false, _services,
                                                              routine);
    routine.OpenUpgradeComplete =
        Opener(_services, Popups::PassengerStationUpgradeCompletePopupParameters{routine.BuildingId});
    // This building's own popup is requested through an event and not through the popup manager.
    // The job record is copied out from behind the model's pointer; no job id and an id without a
    // record both send empty data.
    routine.OpenOwnPopup = [this, jobId] {
        std::optional<Game::Model::Job::JobData> jobData;
        if (jobId) {
            if (const Game::Model::Job::JobData* open = Require(_services.JobModel).GetJobData(jobId)) jobData = *open;
        }
        Require(_services.EventAggregator)
            .Trigger(TrainBuilder::PassengerTrainBuilderEvents::OnPassengerTrainDispatchStartEvent{std::move(jobData)});
    };
    // The repeat passes false and no marker: a requested claim was already tried before
    // navigating, so the return to the station opens the building and does not collect.
    routine.Navigate =
        AtStationThen([jobId](AutoPopupManager& self) { self.OpenPassengerStation(jobId, false, nullptr); });
    RunBuildingRoutine(routine);
}

void AutoPopupManager::OpenFactory(const FactoryId& factoryId) {
    namespace M = Game::Model::Trainyard;
    const auto& factories = Require(_services.FactoryModel);
    const std::optional<Game::Model::Factory::FactoryData> found = factories.GetFactory(factoryId);
    // The industrial zone shows only the player's factories; one without a record has nothing to open.
    if (!found) return;
    // The functions below store their own copies of this record, since the offer can call them
    // after this method has returned. The factory model takes the record with each call, so
    // BindBuildingModel, made for a model of one building, does not fit here.
    const Game::Model::Factory::FactoryData data = *found;
    const auto& factoryDefinitions = Require(_services.FactoryDefinitions);
    const auto names = factoryDefinitions.GetFactoryNames(data.DefinitionId);

    BuildingRoutine routine(factoryId, data.DefinitionId.ToString(),
                            {UISprites::AttributeSpeedId.Id(), UISprites::AttributeSpeedId.Id(), names.NameLocaKey,
                             names.DescLocaKey, data.DefinitionId.ToString()});
    // The stat is the definition id's text and not a key, so it must bypass Translate.
    routine.StatIsText = true;
    // Level 1 is what an unbuilt factory is built to, and both popups that show these products
    // open only below level 1.
    routine.CustomUnlockMaterials = factoryDefinitions.GetFactoryLevelProducts(data.DefinitionId, 1);
    routine.CanFinishUpgrade = [&factories, data] { return factories.CanFinishUpgrade(data); };
    routine.Level = [&factories, data] { return factories.LevelDefinition(data).Level; };
    routine.NextLevelDefinition = [&factories, data] { return factories.NextLevelDefinition(data); };
    routine.IsUpgrading = [&factories, data] { return factories.IsUpgrading(data); };
    routine.UpgradeFinishedAt = [&factories, data] { return factories.UpgradeFinishedAt(data); };
    auto* processor = &Require(_services.CommandProcessor);
    // The upgrade and the speed-up name the factory by its definition id, the gem upgrade by its
    // factory id, so the two ids are not interchangeable in these inputs.
    routine.ProcessUpgrade = [processor, id = data.DefinitionId] { processor->Process(M::FactoryUpgradeInput{id}); };
    routine.ProcessSpeedUp = [processor, id = data.DefinitionId] {
        processor->Process(M::FactorySpeedUpUpgradeInput{id});
    };
    routine.ProcessGemUpgrade = [processor, factoryId] {
        processor->Process(M::FactoryUpgradeForGemsInput{factoryId});
    };
    routine.MarkSeen = [this, factoryId] { Require(_services.ClientStorage).SetFactoryBuildingSeen(factoryId); };
    // Runs before MarkSeen, so a refused factory is not marked as seen. The player gets the
    // translated text with the definition id filled in.
    routine.RefuseOffer = [this, &factories, data] {
        if (factories.NextLevelDefinition(data)) return false;
        Require(_services.Notifications)
            .ShowFloatingText(System::String::Format(Require(_services.Localization).Translate("GUI195"),
                                                     data.DefinitionId.ToString()),
                              FloatingTextDuration);
        return true;
    };
    routine.OpenUpgradeComplete = Opener(_services, Popups::FactoryUpgradeCompletePopupParameters{factoryId});
    routine.OpenOwnPopup = Opener(_services, Popups::FactoryPopupParameters{data.DefinitionId});
    // Unlike the other buildings, this neither uses the station transition nor repeats the call
    // itself; the factory id is handed to the industrial zone manager.
    routine.Navigate = [this, factoryId] { Require(_services.IndustrialZoneManager).OpenFactoryWithId(factoryId); };
    RunBuildingRoutine(routine);
}

} // namespace Game::Presentation::Managers
