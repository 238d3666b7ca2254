/*
 * Drives the stat view of one vehicle, either a locomotive or a passenger train. An Init overload
 * stores the vehicle's id, definition and stat row and clears those of the other kind, then starts
 * the animations, fills the header and rows and registers for events. SetupStat is the central
 * path: it reads the vehicle from the model, turns the stat into a StatReading, and hands texts,
 * limits, price and a click callback to the stat's row. A click comes back through Upgrade, which
 * sends a command to the model, sets up the changed row again and refreshes the conditions of the
 * others. Vehicle data is looked up by id at each use, so Init has to come first and CleanUp has
 * to undo its registrations.
 */
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/Stats/LocomotiveDetailStatsManagerBehaviour.h"

#include <cctype>
#include <utility>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveCommands.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainCommands.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailSupport.h"
#include "Scripts/Game/Presentation/UI/Utils/ConversionExtension.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/NumberFormat.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Support = LocomotiveDetailSupport;
namespace Ids = Game::Model::Identifiers;
using Game::Model::Locomotive::BoostedStats;
using Game::Model::PassengerTrain::PassengerTrainBoostedStats;
using Utils::NumberExtensions;
using WarehouseEvents = Game::Model::Warehouse::WarehouseEvents;
using LocomotiveEvents = Game::Model::Locomotive::LocomotiveModelEvents;
using TrainEvents = Game::Presentation::Train::TrainEvents;

// A converted number read back as a whole number (its digits only).
std::int32_t WholeNumber(const std::string& text) {
    // Keeps the digits and a minus sign that comes before them, so "1,234 km" becomes "1234". A
    // decimal point would be dropped like any other separator, so the text has to hold a whole
    // number.
    std::string digits;
    for (const char c : text) {
        // The cast is needed because isdigit is undefined for negative char values, which the
        // bytes of a non-ASCII separator or unit can be.
        if (std::isdigit(static_cast<unsigned char>(c)) != 0 || (c == '-' && digits.empty())) digits += c;
    }
    std::int32_t value = 0;
    // Text that does not parse as a number, such as one without digits, counts as 0.
    return System::Int32::TryParse(digits, value) ? value : 0;
}

} // namespace

void LocomotiveDetailStatsManagerBehaviour::Init(const Ids::LocomotiveReferenceId& reference, const LocomotiveData& data,
                                                 std::shared_ptr<const ::Definitions::LocomotiveDefinition> definition) {
    // The fields of the other vehicle kind are cleared first. Later methods tell the kinds apart
    // by which id or definition is set, so leftovers from an earlier Init would show the wrong
    // rows.
    _passengerTrainReferenceId = {};
    _passengerTrainDefinition = nullptr;
    _passengerTrainStatDefinition = nullptr;
    _locomotiveReferenceId = reference;
    _locomotiveDefinition = std::move(definition);
    const PresentationServices* services = Support::Services(Context());
    // Without services or definitions the stat row stays null. SetupStat then returns before it
    // touches a row, and the price methods for power and capacity give no price.
    _locomotiveStatDefinition = services != nullptr && services->Definitions != nullptr
                                    ? services->Definitions->Find<::Definitions::LocomotiveStatDefinition>(
                                          data.StatDefinitionId.Id())
                                    : nullptr;
    // Comes last because it reads the id, definition and stat row stored above.
    OnInitStart();
}

void LocomotiveDetailStatsManagerBehaviour::Init(const Ids::PassengerTrainReferenceId& reference,
                                                 const PassengerTrainData& data,
                                                 std::shared_ptr<const ::Definitions::PassengerTrainDefinition> definition) {
    // Mirror of the locomotive overload: after this, the passenger train fields are the ones that
    // can be set, which is what SetupStats and RefreshStats rely on.
    _locomotiveReferenceId = {};
    _locomotiveDefinition = nullptr;
    _locomotiveStatDefinition = nullptr;
    _passengerTrainReferenceId = reference;
    _passengerTrainDefinition = std::move(definition);
    const PresentationServices* services = Support::Services(Context());
    _passengerTrainStatDefinition = services != nullptr && services->Definitions != nullptr
                                        ? services->Definitions->Find<::Definitions::PassengerTrainStatDefinition>(
                                              data.StatDefinitionId.Id())
                                        : nullptr;
    OnInitStart();
}

void LocomotiveDetailStatsManagerBehaviour::OnInitStart() {
    // The mask is active while the rows animate in; OnCompleteShowStats switches it off again.
    if (auto* mask = _statItemsMask.Get()) mask->SceneObject()->SetActive(true);
    // The listener is added before SetupStats plays the show animation, so its completion event
    // cannot come before there is someone to hear it.
    _animations.AddListener(
        CompleteShowStatsEvent,
        Engine::UIGraph::GraphController::Listener::Bind<&LocomotiveDetailStatsManagerBehaviour::OnCompleteShowStats>(
            this));
    _animations.Play(InitStatsEvent);
    SetupHeader();
    // True makes this first setup play the show animation. The event handlers pass false, so later
    // updates change the rows in place.
    SetupStats(true);
    RegisterEvents();
    SetEventBadge();
}

void LocomotiveDetailStatsManagerBehaviour::OnCompleteShowStats(const Engine::UIGraph::GraphDataPtr&) {
    if (auto* mask = _statItemsMask.Get()) mask->SceneObject()->SetActive(false);
}

void LocomotiveDetailStatsManagerBehaviour::RegisterEvents() {
    const PresentationServices* services = Support::Services(Context());
    if (services == nullptr || services->EventAggregator == nullptr) return;
    // Each opening of the view registers once.
    UnregisterEvents();
    // These three registrations have their counterparts in UnregisterEvents. An event added here
    // must be added there too, or it would outlive CleanUp.
    auto& bus = *services->EventAggregator;
    bus.Register<WarehouseEvents::MaterialChangedEvent>(
        Quarrowe::Common::MakeHandler<&LocomotiveDetailStatsManagerBehaviour::OnMaterialChanged>(this));
    bus.Register<LocomotiveEvents::LocomotiveStatChangedEvent>(
        Quarrowe::Common::MakeHandler<&LocomotiveDetailStatsManagerBehaviour::OnLocomotiveStatChanged>(this));
    bus.Register<TrainEvents::TrainStatUpgradedEvent>(
        Quarrowe::Common::MakeHandler<&LocomotiveDetailStatsManagerBehaviour::OnTrainStatUpgraded>(this));
}

void LocomotiveDetailStatsManagerBehaviour::UnregisterEvents() {
    const PresentationServices* services = Support::Services(Context());
    if (services == nullptr || services->EventAggregator == nullptr) return;
    auto& bus = *services->EventAggregator;
    // The handlers are built anew from the same methods and the same object as in RegisterEvents;
    // that pair is what identifies the registration to remove.
    bus.Unregister<WarehouseEvents::MaterialChangedEvent>(
        Quarrowe::Common::MakeHandler<&LocomotiveDetailStatsManagerBehaviour::OnMaterialChanged>(this));
    bus.Unregister<LocomotiveEvents::LocomotiveStatChangedEvent>(
        Quarrowe::Common::MakeHandler<&LocomotiveDetailStatsManagerBehaviour::OnLocomotiveStatChanged>(this));
    bus.Unregister<TrainEvents::TrainStatUpgradedEvent>(
        Quarrowe::Common::MakeHandler<&LocomotiveDetailStatsManagerBehaviour::OnTrainStatUpgraded>(this));
}

// Undoes RegisterEvents and the animation listener of OnInitStart. Both are bound to this object,
// so they have to be gone before it is destroyed.
void LocomotiveDetailStatsManagerBehaviour::CleanUp() {
    UnregisterEvents();
    _animations.RemoveListener(
        CompleteShowStatsEvent,
        Engine::UIGraph::GraphController::Listener::Bind<&LocomotiveDetailStatsManagerBehaviour::OnCompleteShowStats>(
            this));
}

void LocomotiveDetailStatsManagerBehaviour::OnDestroy() { CleanUp(); }

void LocomotiveDetailStatsManagerBehaviour::SetEventBadge() {
    auto* name = _trainNameComponent.Get();
    if (name == nullptr) return;
    PresentationContext* context = Context();
    const PresentationServices* services = Support::Services(context);
    // Stays null when the services or definitions are missing, or when neither vehicle definition
    // is set; the badge is then hidden as for a vehicle without an event run.
    Game::Model::Event::EventRunPtr run;
    if (services != nullptr && services->Definitions != nullptr) {
        // The run is looked up by the id of the definition, not by the reference id of the owned
        // vehicle.
        if (_locomotiveDefinition != nullptr) {
            run = Game::Model::Event::EventRunExtension::GetEventRunDefinitionByLocomotiveId(*services->Definitions,
                                                                                            _locomotiveDefinition->Id());
        } else if (_passengerTrainDefinition != nullptr) {
            run = Game::Model::Event::EventRunExtension::GetEventRunDefinitionByPassengerTrainId(
                *services->Definitions, _passengerTrainDefinition->Id());
        }
    }
    Engine::Image* badge = name->Image.Get();
    if (run == nullptr) {
        if (badge != nullptr) badge->SceneObject()->SetActive(false);
    } else {
        // No null check of services is needed here, as a run can only have been found through
        // them.
        const auto* events = services->GameModel != nullptr
                                 ? services->GameModel->GetReadOnly<Game::Model::Event::IEventModel>()
                                 : nullptr;
        const std::string sprite = events != nullptr ? events->GetEventBadgeSprite(run->Id()) : std::string();
        if (sprite.empty()) return;
        if (badge != nullptr) {
            badge->SceneObject()->SetActive(true);
            Support::LoadSprite(context, badge, sprite);
        }
    }
    // The layout is aligned after the badge was switched on or off, because the badge's state
    // decides how much room the name line takes.
    if (name->Layout) name->Layout->Align();
}

// Looks the vehicle up afresh on each call, so callers see the state after the latest command.
// Null means that the services, the model or the id is missing, or that the model gave no vehicle;
// callers take it as "not a locomotive".
const LocomotiveDetailStatsManagerBehaviour::LocomotiveData* LocomotiveDetailStatsManagerBehaviour::Locomotive() const {
    const PresentationServices* services = Support::Services(Context());
    if (services == nullptr || services->LocomotiveModel == nullptr || !_locomotiveReferenceId.HasValue()) return nullptr;
    return services->LocomotiveModel->GetLocomotiveData(_locomotiveReferenceId);
}

const LocomotiveDetailStatsManagerBehaviour::PassengerTrainData*
LocomotiveDetailStatsManagerBehaviour::PassengerTrain() const {
    const auto* trains = Support::PassengerTrains(Support::Services(Context()));
    // The id is empty after an Init for a locomotive, so this gives null for that kind.
    if (trains == nullptr || !_passengerTrainReferenceId.HasValue()) return nullptr;
    return trains->FindPassengerTrain(_passengerTrainReferenceId);
}

std::int32_t LocomotiveDetailStatsManagerBehaviour::VehicleLevel() const {
    if (const LocomotiveData* locomotive = Locomotive()) return locomotive->Level;
    if (const PassengerTrainData* train = PassengerTrain()) return train->Level;
    // Level 1 stands in when there is no vehicle data, the same value a row starts with.
    return 1;
}

void LocomotiveDetailStatsManagerBehaviour::SetupHeader() {
    PresentationContext* context = Context();
    // The empty string in the last branch makes the whole expression a temporary copy, and binding
    // it to the const reference keeps it alive to the end of the method.
    const std::string& nameKey = _locomotiveDefinition != nullptr       ? _locomotiveDefinition->NameLocaKey
                                 : _passengerTrainDefinition != nullptr ? _passengerTrainDefinition->NameLocaKey
                                                                        : std::string();
    if (auto* name = _trainNameComponent.Get(); name != nullptr && name->Text) {
        name->Text->SetText(Support::Translate(context, nameKey));
    }
    const LocomotiveData* locomotive = Locomotive();
    const PassengerTrainData* train = PassengerTrain();
    // The name comes from the definition and is set even without vehicle data; the level needs the
    // data, so it keeps its old text here.
    if (locomotive == nullptr && train == nullptr) return;
    if (auto* level = _trainLevelComponent.Get(); level != nullptr && level->Text) {
        level->Text->SetText(NumberExtensions::ToCV3Format(locomotive != nullptr ? locomotive->Level : train->Level));
    }
}

void LocomotiveDetailStatsManagerBehaviour::SetupStats(bool isInit) {
    // The kind is taken from the definition, which Init sets for one kind and clears for the
    // other.
    const bool passenger = _passengerTrainDefinition != nullptr;
    // Power and capacity share one place in the view: a locomotive shows the first, a passenger
    // train the second. The remaining three stats exist for both.
    if (auto* power = _powerStat.Get()) power->SceneObject()->SetActive(!passenger);
    if (auto* capacity = _capacityStat.Get()) capacity->SceneObject()->SetActive(passenger);
    SetupStat(passenger ? Stat::Capacity : Stat::Power);
    SetupStat(Stat::Speed);
    SetupStat(Stat::Fuel);
    SetupStat(Stat::Durability);
    if (isInit) _animations.Play(ShowStatsEvent);
}

// One stat of one vehicle: the stat's level, its boosted and stored values, its largest value (the
// advanced one for power and capacity, whose basic one is MaximumBasic) and its growth per upgrade.
struct LocomotiveDetailStatsManagerBehaviour::StatReading {
    // Both ReadStat overloads fill this struct by position, so a change to the order of the fields
    // has to be made in each of their initialisers as well.
    std::int32_t Level = 1;
    std::int32_t Boosted = 0;
    // Filled for speed and durability, the two stats for which SetupStat reads it; the others
    // leave it at 0.
    std::int32_t Stored = 0;
    std::int32_t Maximum = 0;
    // Like UpgradesBasic, this is set for power and capacity alone. For the other stats Maximum is
    // the end of their single range.
    std::int32_t MaximumBasic = 0;
    std::int32_t Growth = 0;
    std::int32_t UpgradesBasic = 0;
};

std::optional<LocomotiveDetailStatsManagerBehaviour::StatReading> LocomotiveDetailStatsManagerBehaviour::ReadStat(
    Stat stat, const Game::Model::IGameModelContext& models, const LocomotiveData& vehicle,
    const ::Definitions::LocomotiveStatDefinition& row) {
    // The level and stored points come from the vehicle, the boosted value from the model context,
    // and the maximum and growth from the definition row.
    const auto& stats = vehicle.Stats;
    switch (stat) {
    case Stat::Power:
        return StatReading{stats.Power.Level,           BoostedStats::GetStatPower(models, vehicle),
                           0,                           row.GetLocomotiveMaxPowerAdvanced(),
                           row.GetLocomotiveMaxPowerBasic(), row.PowerGrowth,
                           row.UpgradesBasic};
    case Stat::Speed:
        return StatReading{stats.Speed.Level, BoostedStats::GetStatSpeed(models, vehicle), stats.Speed.Speed,
                           row.GetLocomotiveMaxSpeed(), 0, row.SpeedGrowth, 0};
    case Stat::Fuel:
        return StatReading{stats.FuelEfficiency.Level, BoostedStats::GetStatFuelEfficiency(models, vehicle), 0,
                           row.GetLocomotiveMaxFuelEfficiency(), 0, row.FuelEfficiencyGrowth, 0};
    case Stat::Durability:
        return StatReading{stats.Durability.Level, BoostedStats::GetStatDurability(models, vehicle),
                           stats.Durability.Durability, row.GetLocomotiveMaxDurability(), 0, row.DurabilityGrowth, 0};
    // A locomotive has no capacity, so the result is empty and SetupStat leaves the row alone.
    case Stat::Capacity: break;
    }
    return std::nullopt;
}

std::optional<LocomotiveDetailStatsManagerBehaviour::StatReading> LocomotiveDetailStatsManagerBehaviour::ReadStat(
    Stat stat, const Game::Model::IGameModelContext& models, const PassengerTrainData& vehicle,
    const ::Definitions::PassengerTrainStatDefinition& row) {
    using Boosted = PassengerTrainBoostedStats;
    // Same mapping as the locomotive overload, with capacity in the place of power. Field order
    // must match StatReading.
    const auto& stats = vehicle.Stats;
    switch (stat) {
    case Stat::Capacity:
        return StatReading{stats.PassengerCapacity.Level, Boosted::GetStatPassengerCapacity(models, vehicle),
                           0,                             row.GetTrainMaxCapacityAdvanced(),
                           row.GetTrainMaxCapacityBasic(), row.CapacityGrowth,
                           row.UpgradesBasic};
    case Stat::Speed:
        return StatReading{stats.Speed.Level, Boosted::GetStatSpeed(models, vehicle), stats.Speed.Speed,
                           row.GetTrainMaxSpeed(), 0, row.SpeedGrowth, 0};
    case Stat::Fuel:
        return StatReading{stats.FuelEfficiency.Level, Boosted::GetStatFuelEfficiency(models, vehicle), 0,
                           row.GetTrainMaxFuelEfficiency(), 0, row.FuelEfficiencyGrowth, 0};
    case Stat::Durability:
        return StatReading{stats.Durability.Level, Boosted::GetStatDurability(models, vehicle),
                           stats.Durability.Durability, row.GetTrainMaxDurability(), 0, row.DurabilityGrowth, 0};
    // A passenger train has no power, so this ends in an empty result.
    case Stat::Power: break;
    }
    return std::nullopt;
}

// Maps a stat to its row in the view. The result can be null when the row's reference is not set,
// so callers have to check it.
LocomotiveDetailStatBehaviour* LocomotiveDetailStatsManagerBehaviour::RowOf(Stat stat) const {
    switch (stat) {
    case Stat::Power: return _powerStat.Get();
    case Stat::Capacity: return _capacityStat.Get();
    case Stat::Speed: return _speedStat.Get();
    case Stat::Fuel: return _fuelStat.Get();
    case Stat::Durability: return _durabilityStat.Get();
    }
    return nullptr;
}

// The level passed in is the stat's present level, so the price is that of the upgrade from this
// level to the next.
LocomotiveDetailStatsManagerBehaviour::Price LocomotiveDetailStatsManagerBehaviour::PriceOf(Stat stat,
                                                                                            std::int32_t level) const {
    switch (stat) {
    case Stat::Power: return GetStatPowerPrice(level);
    case Stat::Capacity: return GetStatCapacityPrice(level);
    case Stat::Speed: return GetStatSpeedPrice(level);
    case Stat::Fuel: return GetStatFuelCostPrice(level);
    case Stat::Durability: return GetStatDurabilityPrice(level);
    }
    return std::nullopt;
}

// Nothing is written to the row until the vehicle, its stat row, the reading and the row itself
// are all known; if one is missing, the row keeps what it showed before.
void LocomotiveDetailStatsManagerBehaviour::SetupStat(Stat stat) {
    PresentationContext* context = Context();
    const PresentationServices* services = Support::Services(context);
    if (services == nullptr || services->GameModel == nullptr) return;
    const Game::Model::IGameModelContext& models = *services->GameModel;
    const LocomotiveData* locomotive = Locomotive();
    // The train is looked up only if no locomotive was found, so at most one of the two pointers
    // is set.
    const PassengerTrainData* train = locomotive == nullptr ? PassengerTrain() : nullptr;
    const auto& lrow = _locomotiveStatDefinition;
    const auto& prow = _passengerTrainStatDefinition;
    std::optional<StatReading> reading;
    if (locomotive != nullptr) {
        if (lrow == nullptr) return;
        reading = ReadStat(stat, models, *locomotive, *lrow);
    } else if (train != nullptr) {
        if (prow == nullptr) return;
        reading = ReadStat(stat, models, *train, *prow);
    } else {
        return;
    }
    LocomotiveDetailStatBehaviour* row = RowOf(stat);
    if (row == nullptr || !reading) return;
    const auto translate = [context](std::string_view key) { return Support::Translate(context, key); };

    std::string labelKey;
    std::string shown = NumberExtensions::ToCV3Format(reading->Boosted);
    // The number handed to the row for its check against the maximum. It is kept apart from the
    // shown text because speed and durability show one value and compare another.
    float compared = static_cast<float>(reading->Boosted);
    std::string maxText = NumberExtensions::ToCV3Format(reading->Maximum);
    std::string sprite;
    float maxBasic = static_cast<float>(reading->Maximum);
    // An advanced maximum of 0 tells the row that the stat has no advanced range. Power and
    // capacity overwrite it below.
    float maxAdvanced = 0.0F;
    switch (stat) {
    case Stat::Power:
    case Stat::Capacity: {
        const bool power = stat == Stat::Power;
        // Levels start at 1, so Level - 1 is the number of upgrades done. With UpgradesBasic 10,
        // level 11 has 10 upgrades and 10 > 10 is false, so the stat still counts as basic; level
        // 12 has 11 and is advanced.
        const bool advanced = reading->Level - 1 > reading->UpgradesBasic;
        labelKey = power ? (advanced ? "GUI516" : "GUI100") : (advanced ? "GUI517" : "GUI107");
        // Power and capacity are the only stats that set this colour state. Each vehicle kind has
        // just one of them, so they do not overwrite each other.
        if (auto* colors = _colorStateManager.Get()) colors->ChangeStateTo(advanced ? AdvancedColor : DefaultColor);
        sprite = power ? ::Definitions::UISpriteIds::AttributePowerId.Id() : "attribute_passenger_capacity";
        // For these two stats Maximum holds the advanced limit. With a basic limit of 100 and an
        // advanced one of 160 the row gets 100 and 160, while the maximum text shows 160; a speed
        // limit of 120 is passed as 120 and 0.
        maxBasic = static_cast<float>(reading->MaximumBasic);
        maxAdvanced = static_cast<float>(reading->Maximum);
        if (power) {
            // Gives the row the vehicle's level as well as the definition, which the
            // SetStatDefinitions call of the basic stats does not.
            row->SetAsAdvancedStat(lrow, VehicleLevel(), true);
        } else {
            row->SetAsAdvancedStat(prow, VehicleLevel(), true);
        }
        break;
    }
    case Stat::Speed: {
        labelKey = "GUI102";
        // These two are copies for the texts. The conversion below does not touch compared,
        // maxBasic or the growth, so progress and the maximum check stay in the model's unit and
        // are free of rounding.
        std::int32_t value = reading->Boosted;
        std::int32_t maximum = reading->Maximum;
        const bool metric = Support::MetricUnits(context);
        const std::string unit = translate(metric ? "GUI515" : "GUI730");
        if (!metric) {
            using Conversion = ConversionExtension;
            // The converter returns text, so WholeNumber reads the number back; it is needed for
            // the comparison below and is then formatted like the metric one.
            value = WholeNumber(Conversion::ToImperialUnit(value, Conversion::MeasurementType::Speed));
            maximum = WholeNumber(Conversion::ToImperialUnit(maximum, Conversion::MeasurementType::Speed));
        }
        shown = NumberExtensions::ToCV3Format(value);
        // Below the maximum the unit stands only in the maximum text: 80 of 120 gives "80" and
        // "120" with its unit. At 120 or more the value carries the unit itself.
        if (value >= maximum) shown += " " + unit;
        // The stored speed is compared, not the boosted one, so a boost that lifts the shown value
        // to the limit does not make the row count as fully upgraded.
        compared = static_cast<float>(reading->Stored);
        maxText = System::String::Format("{0} {1}", NumberExtensions::ToCV3Format(maximum), unit);
        sprite = "attribute_speed";
        row->SetStatDefinitions(lrow, prow);
        break;
    }
    case Stat::Fuel:
        labelKey = "GUI101";
        sprite = "attribute_fuel_efficiency";
        row->SetStatDefinitions(lrow, prow);
        break;
    case Stat::Durability:
        labelKey = "GUI103";
        // The row shows the stored points and compares the boosted ones.
        shown = NumberExtensions::ToCV3Format(reading->Stored);
        sprite = "attribute_durability";
        row->SetStatDefinitions(lrow, prow);
        break;
    }
    // The row keeps this callback, so it captures a reference to the manager and the stat by value
    // and resolves the reference on each click. If it no longer resolves, the click does nothing.
    const auto callback = [self = Engine::Ref<LocomotiveDetailStatsManagerBehaviour>(this), stat] {
        if (auto* manager = self.Get()) manager->Upgrade(stat);
    };
    const std::string statName = translate(labelKey);
    // The order matters: Init supplies the value and SetManagementData the name and level, and
    // SetUpgradeInfo comes last because the row does not check for the maximum until it has the
    // limits.
    row->Init(sprite, System::String::Format("{0}: {1}", statName, shown), maxText, compared);
    row->SetManagementData(statName, reading->Level);
    row->SetUpgradeInfo(PriceOf(stat, reading->Level), static_cast<float>(reading->Growth), callback, maxBasic,
                        maxAdvanced);
}

LocomotiveDetailStatsManagerBehaviour::Price LocomotiveDetailStatsManagerBehaviour::ToPrice(
    const Game::Model::ValueObjects::IPrice* price) {
    // No price and an empty price are different results: null gives nullopt, while a price without
    // an item list gives an empty list. The items are copied, so the row does not depend on the
    // model's price object.
    if (price == nullptr) return std::nullopt;
    const auto& items = price->Items();
    return items ? *items : std::vector<Game::Model::ValueObjects::Item>{};
}

LocomotiveDetailStatsManagerBehaviour::Price LocomotiveDetailStatsManagerBehaviour::GetStatPowerPrice(
    std::int32_t level) const {
    // Power exists for locomotives alone and its price comes from the locomotive model, so this
    // needs that model and the stat row; without them there is no price.
    const PresentationServices* services = Support::Services(Context());
    if (_locomotiveStatDefinition == nullptr || services == nullptr || services->LocomotiveModel == nullptr) {
        return std::nullopt;
    }
    return ToPrice(services->LocomotiveModel->GetStatUpgradePricePower(*_locomotiveStatDefinition, level));
}

LocomotiveDetailStatsManagerBehaviour::Price LocomotiveDetailStatsManagerBehaviour::GetStatCapacityPrice(
    std::int32_t level) const {
    // The counterpart of GetStatPowerPrice for passenger trains, asking the train model.
    const auto* trains = Support::PassengerTrains(Support::Services(Context()));
    if (_passengerTrainStatDefinition == nullptr || trains == nullptr) return std::nullopt;
    return ToPrice(trains->GetStatUpgradePriceCapacity(*_passengerTrainStatDefinition, level));
}

// Defines the price method of a stat that both vehicle kinds have. Both stat rows are passed, of
// which Init leaves at most one set, and the generic lambda picks the price column from either
// type. Field therefore has to name a method of both definitions, and the trailing return type
// hands the column on by reference instead of copying it.
#define CORVALE_STAT_PRICE(Method, Field)                                                                         \
    LocomotiveDetailStatsManagerBehaviour::Price LocomotiveDetailStatsManagerBehaviour::Method(std::int32_t level) \
        const {                                                                                                   \
        return Support::StatUpgradePrice(Support::Services(Context()), _locomotiveStatDefinition.get(),          \
                                         _passengerTrainStatDefinition.get(), level,                              \
                                         [](const auto& row) -> const auto& { return row.Field(); });             \
    }

CORVALE_STAT_PRICE(GetStatSpeedPrice, SpeedPrice)
CORVALE_STAT_PRICE(GetStatFuelCostPrice, FuelCostPrice)
CORVALE_STAT_PRICE(GetStatDurabilityPrice, DurabilityPrice)

#undef CORVALE_STAT_PRICE

void LocomotiveDetailStatsManagerBehaviour::Upgrade(Stat stat) {
    // Runs when a row's upgrade callback fires. It sends the command, then brings the row, the
    // listeners and the other rows up to date, in that order.
    PresentationServices* services = Support::Services(Context());
    if (services == nullptr || services->CommandProcessor == nullptr) return;
    auto& commands = *services->CommandProcessor;
    namespace Loco = Game::Model::Locomotive;
    namespace Pass = Game::Model::PassengerTrain;
    // The kind is decided by the vehicle data found in the model, not by the definition, so no
    // command is sent for a vehicle that cannot be looked up.
    const bool locomotive = Locomotive() != nullptr;
    const bool passenger = !locomotive && PassengerTrain() != nullptr;
    if (locomotive) {
        switch (stat) {
        case Stat::Power: commands.Process(Loco::LocomotiveUpgradePowerStatInput{_locomotiveReferenceId}); break;
        case Stat::Speed: commands.Process(Loco::LocomotiveUpgradeSpeedStatInput{_locomotiveReferenceId}); break;
        case Stat::Fuel: commands.Process(Loco::LocomotiveUpgradeFuelEfficiencyStatInput{_locomotiveReferenceId}); break;
        case Stat::Durability:
            commands.Process(Loco::LocomotiveUpgradeDurabilityStatInput{_locomotiveReferenceId});
            break;
        // A stat this vehicle kind lacks ends the method here, before the event and the refresh.
        case Stat::Capacity: return;
        }
    } else if (passenger) {
        switch (stat) {
        case Stat::Capacity:
            commands.Process(Pass::PassengerTrainUpgradeCapacityStatInput{_passengerTrainReferenceId});
            break;
        case Stat::Speed: commands.Process(Pass::PassengerTrainUpgradeSpeedStatInput{_passengerTrainReferenceId}); break;
        case Stat::Fuel:
            commands.Process(Pass::PassengerTrainUpgradeFuelEfficiencyStatInput{_passengerTrainReferenceId});
            break;
        case Stat::Durability:
            commands.Process(Pass::PassengerTrainUpgradeDurabilityStatInput{_passengerTrainReferenceId});
            break;
        case Stat::Power: return;
        }
    } else {
        return;
    }
    // Set up again from the model after the command, because the row holds copies of the level,
    // value and price and would otherwise keep those of the previous level.
    SetupStat(stat);
    TrainEvents::TrainStatUpgradedEvent upgraded;
    // The flag tells listeners which of the two ids to read; the id of the other kind keeps its
    // default.
    upgraded.IsPassengerTrain = passenger;
    if (passenger && _passengerTrainDefinition != nullptr) upgraded.PassengerTrainId = _passengerTrainDefinition->IdRaw;
    if (locomotive && _locomotiveDefinition != nullptr) upgraded.LocomotiveId = _locomotiveDefinition->IdRaw;
    // This manager listens to the event too: OnTrainStatUpgraded renews the header.
    if (services->EventAggregator != nullptr) services->EventAggregator->Trigger(upgraded);
    // The other rows did not change level, but paying for this upgrade can leave too few items for
    // theirs, so their conditions are checked again.
    RefreshStats();
}

void LocomotiveDetailStatsManagerBehaviour::RefreshStats() {
    // Lighter than SetupStats: texts, values and prices stay as they are, and the rows just check
    // again whether an upgrade is possible. Read once here, after a command may have changed it.
    const std::int32_t level = VehicleLevel();
    if (_locomotiveStatDefinition != nullptr) {
        if (auto* row = _powerStat.Get()) {
            // The new vehicle level goes in before the refresh, so that the conditions are checked
            // against it and not against the level of the last setup.
            row->SetAsAdvancedStat(_locomotiveStatDefinition, level, true);
            row->RefreshUpgradeConditions();
        }
    }
    if (_passengerTrainStatDefinition != nullptr) {
        if (auto* row = _capacityStat.Get()) {
            row->SetAsAdvancedStat(_passengerTrainStatDefinition, level, true);
            row->RefreshUpgradeConditions();
        }
    }
    // These rows have no advanced range and were not given the vehicle level, so a check of their
    // conditions is enough.
    for (const auto& row : {_speedStat, _fuelStat, _durabilityStat}) {
        if (row) row->RefreshUpgradeConditions();
    }
}

void LocomotiveDetailStatsManagerBehaviour::OnMaterialChanged(const WarehouseEvents::MaterialChangedEvent&) {
    // The event does not say here which material matters, so the rows are set up again for any
    // change in stock; their price colours and buttons depend on it.
    SetupStats(false);
}

void LocomotiveDetailStatsManagerBehaviour::OnLocomotiveStatChanged(const LocomotiveEvents::LocomotiveStatChangedEvent&) {
    // The header is renewed along with the rows because it shows the vehicle's level, which is
    // read from the model again.
    SetupHeader();
    SetupStats(false);
}

void LocomotiveDetailStatsManagerBehaviour::OnTrainStatUpgraded(const TrainEvents::TrainStatUpgradedEvent&) {
    // Just the header is needed: Upgrade sets up the changed row before it raises this event and
    // refreshes the remaining rows after it.
    SetupHeader();
}

} // namespace Game::Presentation::UI::Popups
