/*
 * Builds the compact stat rows of one popup entry and decides for each whether its stat can be
 * upgraded now. Init copies the entry and its records, replaces the old rows and fills the new
 * ones through SetupStatsFromData when a reference id is present. SetupStatsFromDefinition fills
 * the same rows from base values and is not called by Init, so a caller that wants it must run it
 * afterwards. Prices come from the model through the getters and pass into CanUpgradeStat, which
 * checks the level gate and the player's materials. The upgrade button hands the stored record to
 * the stats manager and then runs the popup's callback.
 */
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/Stats/LocomotiveDetailStatsPanel.h"

#include <utility>

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.UxLibrary/Extensions/TransformExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailSupport.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Support = LocomotiveDetailSupport;
using Game::Model::Locomotive::BoostedStats;
using Game::Model::PassengerTrain::PassengerTrainBoostedStats;

std::string Label(PresentationContext* context, std::string_view key) {
    return Support::Translate(context, key) + ":";
}

} // namespace

// Rebuilds the panel from nothing, so it can be called again for another entry. The order matters:
// the stored data must be in place before rows are made, and the rows must exist before they are
// filled.
void LocomotiveDetailStatsPanel::Init(const Game::Presentation::Popups::LocomotiveDetailData& detailData,
                                      const LocomotiveData* locomotiveData,
                                      const PassengerTrainData* passengerTrainData,
                                      std::function<void()> goToTrainManagement, bool ownsLocomotive) {
    _detailData = detailData;
    // The record is copied because the pointer belongs to the caller. A null pointer clears the
    // old copy, so a record from the previous entry cannot be shown for this one.
    _locomotiveData = locomotiveData != nullptr ? std::optional<LocomotiveData>(*locomotiveData) : std::nullopt;
    _passengerTrainData =
        passengerTrainData != nullptr ? std::optional<PassengerTrainData>(*passengerTrainData) : std::nullopt;
    _goToTrainManagement = std::move(goToTrainManagement);

    if (auto* holder = _statsHolder.Get()) {
        Engine::Transform* parent = holder->Transform();
        // The index counts up against a live ChildCount, so reaching each child relies on Destroy
        // leaving the child list as it is during the loop.
        for (int i = 0; i < parent->ChildCount(); ++i) {
            Engine::SceneObject* child = parent->GetChild(i)->SceneObject();
            // Hidden first, so an old row is out of sight even if the engine destroys it later.
            child->SetActive(false);
            Engine::Object::Destroy(child);
        }
    }
    // These two rows are made only for their own kind. Without the reset, going from a locomotive
    // to a passenger train would leave _powerStat on a row that was just destroyed.
    _powerStat = nullptr;
    _capacityStat = nullptr;
    // The stat row decides which first line appears: a locomotive gets power, speed, fuel,
    // durability, and a passenger train gets capacity in place of power. The order of creation is
    // the order under the holder.
    if (_detailData.LocomotiveStatDefinition != nullptr) _powerStat = CreateRow();
    if (_detailData.PassengerTrainStatDefinition != nullptr) _capacityStat = CreateRow();
    _speedStat = CreateRow();
    _fuelStat = CreateRow();
    _durabilityStat = CreateRow();
    if (auto* holder = _statsHolder.Get()) holder->Align();

    // The reference id, not the stat row, selects live values. An entry without one keeps unfilled
    // rows until SetupStatsFromDefinition runs.
    if (_detailData.LocomotiveReferenceId.HasValue()) SetupStatsFromData(_detailData.LocomotiveReferenceId);
    if (_detailData.PassengerTrainReferenceId.HasValue()) SetupStatsFromData(_detailData.PassengerTrainReferenceId);
    if (auto* button = _upgradeButton.Get()) {
        button->SceneObject()->SetActive(ownsLocomotive);
        if (ownsLocomotive) {
            // The click goes through a Ref instead of a bare this, so a click that arrives after
            // the panel is destroyed finds null and does nothing.
            button->SetOnClickAction([self = Engine::Ref<LocomotiveDetailStatsPanel>(this)](bool isEnabled) {
                if (auto* panel = self.Get()) panel->GoToTrainManagement(isEnabled);
            });
        }
    }
    // The outer layout is aligned last, since both the number of rows and the button's visibility
    // can change what it has to arrange.
    if (auto* content = _contentHolder.Get()) content->Align();
}

// Returns null when the template or the holder is not set. The rows are then simply absent, which
// is why each use of a row checks its reference first.
LocomotiveDetailSimpleStatBehaviour* LocomotiveDetailStatsPanel::CreateRow() {
    if (!_statTemplate || !_statsHolder) return nullptr;
    auto* row = Engine::Instantiate(_statTemplate, Engine::Ref<Engine::Transform>(_statsHolder->Transform()));
    // The instance is switched on explicitly, so the template itself may stay inactive in the
    // scene.
    row->SceneObject()->SetActive(true);
    return row;
}

// Leaves out empty references, so a locomotive entry with all its rows gives four: power, speed,
// fuel, durability.
std::vector<LocomotiveDetailSimpleStatBehaviour*> LocomotiveDetailStatsPanel::Rows() const {
    std::vector<LocomotiveDetailSimpleStatBehaviour*> rows;
    for (const auto& row : {_powerStat, _capacityStat, _speedStat, _fuelStat, _durabilityStat}) {
        if (row) rows.push_back(row.Get());
    }
    return rows;
}

// Fills the rows with the boosted values of an owned locomotive. It does nothing if the stored
// record is absent, has another reference, or has no stat row to give the maxima; the rows then
// stay as CreateRow left them.
void LocomotiveDetailStatsPanel::SetupStatsFromData(const Game::Model::Identifiers::LocomotiveReferenceId& reference) {
    const auto& row = _detailData.LocomotiveStatDefinition;
    if (!_locomotiveData.has_value() || _locomotiveData->Reference != reference || row == nullptr) return;
    PresentationContext* context = Context();
    const PresentationServices* services = Support::Services(context);
    if (services == nullptr || services->GameModel == nullptr) return;
    const auto& models = *services->GameModel;
    const LocomotiveData& data = *_locomotiveData;
    if (auto* stat = _powerStat.Get()) {
        const auto power = static_cast<float>(BoostedStats::GetStatPower(models, data));
        const float maxBasic = static_cast<float>(row->GetLocomotiveMaxPowerBasic());
        // The advanced label needs both an advanced range and a value beyond the basic one. With a
        // basic maximum of 50 and an advanced one of 80, a power of 60 takes GUI516 and a power of
        // 50 takes GUI100. With an advanced maximum of 0, GUI100 is used whatever the power.
        const float maxAdvanced = static_cast<float>(row->GetLocomotiveMaxPowerAdvanced());
        stat->Init(::Definitions::UISpriteIds::AttributePowerId.Id(),
                   Label(context, maxAdvanced > 0.0F && power > maxBasic ? "GUI516" : "GUI100"), power, maxBasic,
                   maxAdvanced, CanUpgradeStat(GetStatPowerPrice(data.Stats.Power.Level), true), false);
    }
    if (auto* stat = _speedStat.Get()) {
        // Speed, fuel and durability have no advanced range, so they pass 0 as the advanced
        // maximum and false for isAdvanced, which skips the level gate in CanUpgradeStat.
        stat->Init("attribute_speed", Label(context, "GUI102"),
                   static_cast<float>(BoostedStats::GetStatSpeed(models, data)),
                   static_cast<float>(row->GetLocomotiveMaxSpeed()), 0.0F,
                   CanUpgradeStat(GetStatSpeedPrice(data.Stats.Speed.Level), false), true);
    }
    if (auto* stat = _fuelStat.Get()) {
        stat->Init("attribute_fuel_efficiency", Label(context, "GUI101"),
                   static_cast<float>(BoostedStats::GetStatFuelEfficiency(models, data)),
                   static_cast<float>(row->GetLocomotiveMaxFuelEfficiency()), 0.0F,
                   CanUpgradeStat(GetStatFuelCostPrice(data.Stats.FuelEfficiency.Level), false), false);
    }
    if (auto* stat = _durabilityStat.Get()) {
        stat->Init("attribute_durability", Label(context, "GUI103"),
                   static_cast<float>(BoostedStats::GetStatDurability(models, data)),
                   static_cast<float>(row->GetLocomotiveMaxDurability()), 0.0F,
                   CanUpgradeStat(GetStatDurabilityPrice(data.Stats.Durability.Level), false), false);
    }
}

// The passenger train counterpart, with the same guards. Capacity takes the place of power as the
// stat with an advanced range, and the other three rows are the same objects the locomotive
// overload would fill.
void LocomotiveDetailStatsPanel::SetupStatsFromData(
    const Game::Model::Identifiers::PassengerTrainReferenceId& reference) {
    const auto& row = _detailData.PassengerTrainStatDefinition;
    if (!_passengerTrainData.has_value() || _passengerTrainData->Reference != reference || row == nullptr) return;
    PresentationContext* context = Context();
    const PresentationServices* services = Support::Services(context);
    if (services == nullptr || services->GameModel == nullptr) return;
    const auto& models = *services->GameModel;
    const PassengerTrainData& data = *_passengerTrainData;
    if (auto* stat = _capacityStat.Get()) {
        const auto capacity = static_cast<float>(PassengerTrainBoostedStats::GetStatPassengerCapacity(models, data));
        const float maxBasic = static_cast<float>(row->GetTrainMaxCapacityBasic());
        const float maxAdvanced = static_cast<float>(row->GetTrainMaxCapacityAdvanced());
        // The boosted capacity is what is compared with the basic maximum, so a boost alone can
        // bring up the advanced label GUI517. The price, in contrast, is looked up by the stored
        // stat level, which leaves boosts out.
        stat->Init("attribute_passenger_capacity",
                   Label(context, maxAdvanced > 0.0F && capacity > maxBasic ? "GUI517" : "GUI107"), capacity,
                   maxBasic, maxAdvanced,
                   CanUpgradeStat(GetStatCapacityPrice(data.Stats.PassengerCapacity.Level), true), false);
    }
    if (auto* stat = _speedStat.Get()) {
        stat->Init("attribute_speed", Label(context, "GUI102"),
                   static_cast<float>(PassengerTrainBoostedStats::GetStatSpeed(models, data)),
                   static_cast<float>(row->GetTrainMaxSpeed()), 0.0F,
                   CanUpgradeStat(GetStatSpeedPrice(data.Stats.Speed.Level), false), true);
    }
    if (auto* stat = _fuelStat.Get()) {
        stat->Init("attribute_fuel_efficiency", Label(context, "GUI101"),
                   static_cast<float>(PassengerTrainBoostedStats::GetStatFuelEfficiency(models, data)),
                   static_cast<float>(row->GetTrainMaxFuelEfficiency()), 0.0F,
                   CanUpgradeStat(GetStatFuelCostPrice(data.Stats.FuelEfficiency.Level), false), false);
    }
    if (auto* stat = _durabilityStat.Get()) {
        stat->Init("attribute_durability", Label(context, "GUI103"),
                   static_cast<float>(PassengerTrainBoostedStats::GetStatDurability(models, data)),
                   static_cast<float>(row->GetTrainMaxDurability()), 0.0F,
                   CanUpgradeStat(GetStatDurabilityPrice(data.Stats.Durability.Level), false), false);
    }
}

// Shows base values, for which no record or model is needed. It passes false as the upgrade flag
// of every row, since there is no owned vehicle to upgrade. The rows must already exist, so Init
// has to run first.
void LocomotiveDetailStatsPanel::SetupStatsFromDefinition() {
    PresentationContext* context = Context();
    if (const auto& row = _detailData.LocomotiveStatDefinition) {
        const auto power = static_cast<float>(row->PowerBase);
        const float maxBasic = static_cast<float>(row->GetLocomotiveMaxPowerBasic());
        const float maxAdvanced = static_cast<float>(row->GetLocomotiveMaxPowerAdvanced());
        if (auto* stat = _powerStat.Get()) {
            stat->Init(::Definitions::UISpriteIds::AttributePowerId.Id(),
                       Label(context, maxAdvanced > 0.0F && power > maxBasic ? "GUI516" : "GUI100"), power, maxBasic,
                       maxAdvanced, false, false);
        }
        if (auto* stat = _speedStat.Get()) {
            stat->Init("attribute_speed", Label(context, "GUI102"), static_cast<float>(row->SpeedBase),
                       static_cast<float>(row->GetLocomotiveMaxSpeed()), 0.0F, false, true);
        }
        if (auto* stat = _fuelStat.Get()) {
            stat->Init("attribute_fuel_efficiency", Label(context, "GUI101"),
                       static_cast<float>(row->FuelEfficiencyBase),
                       static_cast<float>(row->GetLocomotiveMaxFuelEfficiency()), 0.0F, false, false);
        }
        if (auto* stat = _durabilityStat.Get()) {
            stat->Init("attribute_durability", Label(context, "GUI103"), static_cast<float>(row->DurabilityBase),
                       static_cast<float>(row->GetLocomotiveMaxDurability()), 0.0F, false, false);
        }
    }
    // This is a second if and not an else. Should an entry carry both stat rows, the passenger
    // train values would overwrite speed, fuel and durability.
    if (const auto& row = _detailData.PassengerTrainStatDefinition) {
        const auto capacity = static_cast<float>(row->CapacityBase);
        const float maxBasic = static_cast<float>(row->GetTrainMaxCapacityBasic());
        const float maxAdvanced = static_cast<float>(row->GetTrainMaxCapacityAdvanced());
        if (auto* stat = _capacityStat.Get()) {
            stat->Init("attribute_passenger_capacity",
                       Label(context, maxAdvanced > 0.0F && capacity > maxBasic ? "GUI517" : "GUI107"), capacity,
                       maxBasic, maxAdvanced, false, false);
        }
        if (auto* stat = _speedStat.Get()) {
            stat->Init("attribute_speed", Label(context, "GUI102"), static_cast<float>(row->SpeedBase),
                       static_cast<float>(row->GetTrainMaxSpeed()), 0.0F, false, true);
        }
        if (auto* stat = _fuelStat.Get()) {
            stat->Init("attribute_fuel_efficiency", Label(context, "GUI101"),
                       static_cast<float>(row->FuelEfficiencyBase),
                       static_cast<float>(row->GetTrainMaxFuelEfficiency()), 0.0F, false, false);
        }
        if (auto* stat = _durabilityStat.Get()) {
            stat->Init("attribute_durability", Label(context, "GUI103"), static_cast<float>(row->DurabilityBase),
                       static_cast<float>(row->GetTrainMaxDurability()), 0.0F, false, false);
        }
    }
}

// Gives the level of the vehicle as a whole, not of one stat. Without a record it falls back to 1.
std::int32_t LocomotiveDetailStatsPanel::CalculateLevel() const {
    if (_locomotiveData.has_value()) return _locomotiveData->Level;
    if (_passengerTrainData.has_value()) return _passengerTrainData->Level;
    return 1;
}

// The stat level at which the basic upgrades are used up. Levels count from 1, so 10 basic
// upgrades end at level 11. It returns -1 when the entry has no stat row of either kind.
std::int32_t LocomotiveDetailStatsPanel::GetBasicStatMaxOutLevel() const {
    if (_detailData.LocomotiveStatDefinition != nullptr) return _detailData.LocomotiveStatDefinition->UpgradesBasic + 1;
    if (_detailData.PassengerTrainStatDefinition != nullptr) {
        return _detailData.PassengerTrainStatDefinition->UpgradesBasic + 1;
    }
    return -1;
}

// True when the next step of a stat is open and can be paid for now. The level gate applies to
// power and capacity alone; the price check applies to all stats.
bool LocomotiveDetailStatsPanel::CanUpgradeStat(const Price& price, bool isAdvanced) const {
    const PresentationServices* services = Support::Services(Context());
    if (isAdvanced) {
        const std::int32_t level = CalculateLevel();
        if (const auto& row = _detailData.LocomotiveStatDefinition; row != nullptr && _locomotiveData.has_value()) {
            // The gate asks about the vehicle's level, while the comparison below uses the stat's
            // own level. A missing model counts as not having the level.
            const bool hasLevel = services != nullptr && services->LocomotiveModel != nullptr &&
                                  services->LocomotiveModel->HasLevelToUpgradeAdvancedStat(level, *row);
            // With 10 basic upgrades, power at level 10 passes whatever the vehicle's level,
            // because its next step is still a basic one. From level 11 on, the step is an
            // advanced one and needs the vehicle level too.
            if (_locomotiveData->Stats.Power.Level >= row->UpgradesBasic + 1 && !hasLevel) return false;
        } else if (const auto& prow = _detailData.PassengerTrainStatDefinition;
                   prow != nullptr && _passengerTrainData.has_value()) {
            const auto* trains = Support::PassengerTrains(services);
            const bool hasLevel = trains != nullptr && trains->HasLevelToUpgradeAdvancedStat(level, *prow);
            if (_passengerTrainData->Stats.PassengerCapacity.Level >= prow->UpgradesBasic + 1 && !hasLevel) return false;
        }
    }
    // No price row: nothing to buy.
    if (!price.has_value() || services == nullptr || services->GameModel == nullptr) return false;
    // Each item is checked by itself and one shortage is enough to refuse. A price with an empty
    // list falls through to true, so it counts as free.
    for (const auto& item : *price) {
        if (!Game::Model::GameModelExtensions::HasEnoughMaterials(*services->GameModel, item)) return false;
    }
    return true;
}

// The manager is initialised before the callback, so the upgrade view already has its vehicle when
// the popup switches to it. A locomotive record takes precedence if both are present, and with
// neither the callback still runs.
void LocomotiveDetailStatsPanel::GoToTrainManagement(bool) {
    if (auto* manager = _statsManager.Get()) {
        if (_locomotiveData.has_value()) {
            manager->Init(_locomotiveData->Reference, *_locomotiveData, _detailData.LocomotiveDefinition);
        } else if (_passengerTrainData.has_value()) {
            manager->Init(_passengerTrainData->Reference, *_passengerTrainData, _detailData.PassengerTrainDefinition);
        }
    }
    // Works on a copy because the callback may lead back into Init, which replaces
    // _goToTrainManagement. Replacing a std::function while it runs would destroy the code's own
    // captures.
    const std::function<void()> callback = _goToTrainManagement;
    if (callback) callback();
}

// Passes the call on to the manager. The panel's rows and stored records stay until the next Init
// replaces them.
void LocomotiveDetailStatsPanel::CleanUp() {
    if (auto* manager = _statsManager.Get()) manager->CleanUp();
}

// The level to pass is the stat's present one, as SetupStatsFromData does. None means that there
// is no locomotive stat row, no model or no price for that level.
LocomotiveDetailStatsPanel::Price LocomotiveDetailStatsPanel::GetStatPowerPrice(std::int32_t level) const {
    const PresentationServices* services = Support::Services(Context());
    const auto& row = _detailData.LocomotiveStatDefinition;
    if (row == nullptr || services == nullptr || services->LocomotiveModel == nullptr) return std::nullopt;
    const auto* price = services->LocomotiveModel->GetStatUpgradePricePower(*row, level);
    if (price == nullptr) return std::nullopt;
    // A price without an item list becomes an empty list, not none, so CanUpgradeStat can still
    // tell it from a level that has no price.
    return price->Items() ? *price->Items() : std::vector<Game::Model::ValueObjects::Item>{};
}

// Same result rules as for power, but asked of the passenger train model, and none for an entry
// without a passenger train stat row.
LocomotiveDetailStatsPanel::Price LocomotiveDetailStatsPanel::GetStatCapacityPrice(std::int32_t level) const {
    const auto* trains = Support::PassengerTrains(Support::Services(Context()));
    const auto& row = _detailData.PassengerTrainStatDefinition;
    if (row == nullptr || trains == nullptr) return std::nullopt;
    const auto* price = trains->GetStatUpgradePriceCapacity(*row, level);
    if (price == nullptr) return std::nullopt;
    return price->Items() ? *price->Items() : std::vector<Game::Model::ValueObjects::Item>{};
}

// Generates the getters for the three stats that both kinds share. Both stat rows are handed over
// and the generic lambda picks the price field, so one body serves either kind. Returning const
// auto& makes the lambda yield the field itself and not a copy.
#define CORVALE_PANEL_STAT_PRICE(Method, Field)                                                                     \
    LocomotiveDetailStatsPanel::Price LocomotiveDetailStatsPanel::Method(std::int32_t level) const {              \
        return Support::StatUpgradePrice(Support::Services(Context()), _detailData.LocomotiveStatDefinition.get(), \
                                         _detailData.PassengerTrainStatDefinition.get(), level,                   \
                                         [](const auto& price) -> const auto& { return price.Field(); });         \
    }

// Power and capacity are written out above instead, since each belongs to one kind and has its own
// lookup in the model.
CORVALE_PANEL_STAT_PRICE(GetStatSpeedPrice, SpeedPrice)
CORVALE_PANEL_STAT_PRICE(GetStatFuelCostPrice, FuelCostPrice)
CORVALE_PANEL_STAT_PRICE(GetStatDurabilityPrice, DurabilityPrice)

#undef CORVALE_PANEL_STAT_PRICE

} // namespace Game::Presentation::UI::Popups
