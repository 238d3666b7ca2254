/*
 * Wires the real rolling-stock models to a single economy object and gives tests a base class to
 * drive them. A test loads its blocks with LoadRoad, then issues commands or calls the models
 * through the accessors, and the models reach the economy through its interfaces. Inputs such as
 * stock, boosts and the regeneration rate are set on that object, and effects are read back from
 * the same stock and from its call log. Time moves through Advance, which keeps server time and
 * the scheduler in step, so blocks have to be loaded before it is of use.
 */
#pragma once
// The rolling-stock, route and job models over the fixture definitions, with one stand-in for the
// models of other areas that they reach (warehouse, boosts, fuel station, locomotive depot, cargo
// crane, era and event models, location visual upgrades). The stand-in keeps a real stock of
// materials, so tests read warehouse amounts; boosts add a per-key amount (0 unless a test sets
// one). Blocks come from the test backend's rolling-stock table.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Game/Model/Boost/IBoostModel.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Location/LocationModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Region/RegionModel.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/SmallModelsFixture.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/WarehouseViewDefaults.h"
#include "Scripts/Utils/MathfExtensions.h"
#include "TestBackend/RollingStockBlocks.h"

namespace Game::Model::Testing {

// One object stands behind all these interfaces so that an effect made through one shows through
// another: fuel taken by PayFuel lowers the stock that HasEnough reads. RegistryBases names the
// interfaces it is looked up by, so a further interface has to be added both there and to the base
// list.
class EconomyStandIn final : public ModelBase<StandInSessionData>,
                             public WarehouseViewDefaults,
                             public Rewards::IWarehouseRewardTarget,
                             public Rewards::IEraRewardTarget,
                             public Boost::IBoostModel,
                             public RollingStock::IFuelPayment,
                             public RollingStock::ILocomotiveDepotRegeneration,
                             public RollingStock::ICargoCraneTrainRails,
                             public RollingStock::IRollingStockEraModel,
                             public RollingStock::IRollingStockEventModel,
                             public RollingStock::ILocationVisualUpgradeCounter {
public:
    QUARROWE_TYPE_NAME(EconomyStandIn, "Tests.EconomyStandIn");
    static constexpr ModelAttribute Model{"test_economy"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<
        Warehouse::IWarehouseModel, Rewards::IWarehouseRewardTarget, Rewards::IEraRewardTarget, Boost::IBoostModel,
        RollingStock::IFuelPayment, RollingStock::ILocomotiveDepotRegeneration, RollingStock::ICargoCraneTrainRails,
        RollingStock::IRollingStockEraModel, RollingStock::IRollingStockEventModel,
        RollingStock::ILocationVisualUpgradeCounter>;

    // Material id to amount. An id without an entry counts as 0.
    std::map<std::string, std::int32_t> stock;
    // Keyed by boost category, for example "locomotive_speed". The transparent comparator
    // std::less<> lets GetBoostedValue search with a string_view without building a std::string.
    std::map<std::string, std::int32_t, std::less<>> boostAddends;
    // Durability points per hour; the default of 10 means one point every 360 seconds.
    std::int32_t perHour = 10;
    // Fuel payments, rail releases and visual upgrade decrements in the order they arrive. Tests
    // compare the whole list, so a new entry here can break an exact match.
    std::vector<std::string> calls;
    // Keyed by locomotive reference, not by rail id; a locomotive without an entry has no known
    // time.
    std::map<std::string, System::DateTime> railAvailableFrom;

    // Uses find, not operator[], so reading an unknown material does not add an entry to the
    // stock.
    std::int32_t Amount(const std::string& id) const {
        const auto found = stock.find(id);
        return found == stock.end() ? 0 : found->second;
    }

    bool CanAdd(const ValueObjects::Material&, bool) const override { return true; }
    // An amount of 0 passes whatever the stock holds.
    bool HasEnough(const ValueObjects::Material& material) const override {
        return material.Amount == 0 || Amount(material.DefinitionId.Id()) >= material.Amount;
    }
    // Checks the material items and lets items of other categories pass, so an empty list is
    // affordable too.
    bool HasEnough(const std::vector<ValueObjects::Item>& items) const override {
        for (const auto& item : items) {
            if (item.Id == ::Definitions::ItemCategoryEnum::material && Amount(item.Value) < item.Amount) return false;
        }
        return true;
    }
    std::int32_t GetAmount(const Identifiers::MaterialId& id) const override { return Amount(id.Id()); }
    // The share of money taken off money rewards; none unless a test sets one.
    float moneyReduction = 0.0f;
    // Rounds the part taken off, not the part kept: 200 at a reduction of 0.25 loses 50 and gives
    // 150. The maximum is never reported as reached.
    std::int32_t ApplyMoneyReduction(std::int32_t amount, bool& isReduced, bool& isMax) const override {
        isMax = false;
        isReduced = moneyReduction > 0.0f;
        return amount - Utils::MathfExtensions::RoundLikePHP(static_cast<float>(amount) * moneyReduction);
    }
    // Whether money rewards are shown reduced; off unless a test turns it on.
    bool moneyReductionActive = false;
    bool IsMoneyReductionActive(bool& isMax) const override {
        isMax = false;
        return moneyReductionActive;
    }
    void Add(const Identifiers::MaterialId& id, std::int32_t amount) override { stock[id.Id()] += amount; }
    // Takes the amount without a check of its own, so a caller has to ask HasEnough first.
    void Remove(const Identifiers::MaterialId& id, std::int32_t amount) override { stock[id.Id()] -= amount; }
    // Hands back the definition it was given, so amounts stay unscaled whatever the era.
    std::shared_ptr<const ::Definitions::MaterialDefinition> GetScaledMaterialDefinition(
        const std::shared_ptr<const ::Definitions::MaterialDefinition>& material,
        const Identifiers::EraId&) const override {
        return material;
    }
    std::optional<Rewards::MaterialScaleCoefficient> GetMaterialScaleDefinition(
        const Identifiers::MaterialId&, const Identifiers::EraId&) const override {
        return std::nullopt;
    }
    bool HasMaterialScaleDefinition(const Identifiers::MaterialId&) const override { return false; }
    // Fixed, since ProceedToNextEraYear does nothing; stat rows searched from the current era
    // start at era_1 in these tests.
    Identifiers::EraId GetCurrentEra() const override { return Identifiers::EraId("era_1"); }
    void ProceedToNextEraYear() override {}
    std::vector<Identifiers::EraId> GetEraAndAllPreviousEras(const Identifiers::EraId& eraId) const override {
        // The given era comes first, followed by the earlier one. Another id is returned alone.
        if (eraId.Id() == "era_2") return {Identifiers::EraId("era_2"), Identifiers::EraId("era_1")};
        return {eraId};
    }
    bool VisitedEraYear(const Identifiers::EraYearId& year) const override { return year.Id() != "1940"; }

    bool IsBoosted(std::string_view, const Boost::BoostAffected&, System::DateTime) const override { return false; }
    std::int32_t GetBoostValueFactoryWorkers(const ::Definitions::FactoryLevelDefinition&,
                                             bool& isBoosted) const override {
        isBoosted = false;
        return 0;
    }
    // Adds before it rounds: a speed of 79 with an addend of 5 gives 84. An entry in boostAddends
    // sets isBoosted even if its amount is 0, while IsBoosted does not look at the map.
    std::int32_t GetBoostedValue(std::string_view category, const Boost::BoostAffected&, System::DateTime, float value,
                                 bool& isBoosted) const override {
        const auto found = boostAddends.find(category);
        isBoosted = found != boostAddends.end();
        return Utils::MathfExtensions::RoundLikePHP(value + (isBoosted ? static_cast<float>(found->second) : 0.0f));
    }

    // Logs the request before looking at the stock, so a payment that finds too little fuel still
    // shows in calls but takes nothing. With 20 in stock, paying 7 leaves 13.
    void PayFuel(std::int32_t amount) override {
        calls.push_back("PayFuel " + std::to_string(amount));
        if (Amount("train_fuel") >= amount) stock["train_fuel"] -= amount;
    }
    std::int32_t RegeneratedDurabilityPerHour() const override { return perHour; }
    // At 10 per hour this is 360 seconds. At 0 the floating-point division gives infinity, which
    // callers have to cope with.
    float GetSecondsToGenerateOneDurability() const override { return 3600.0f / static_cast<float>(perHour); }

    void ReleaseRail(const Identifiers::RailId& railId) override { calls.push_back("ReleaseRail " + railId.Id()); }
    std::optional<System::DateTime> GetRailAvailableFrom(
        const Identifiers::LocomotiveReferenceId& reference) const override {
        const auto found = railAvailableFrom.find(reference.Id());
        if (found == railAvailableFrom.end()) return std::nullopt;
        return found->second;
    }

    RollingStock::EventMembership IsJobFromActiveEvent(const Identifiers::MaterialId& materialId) const override {
        // "event_coin" belongs to an event whose run has ended.
        return {materialId.Id() == "event_coin", false};
    }
    bool IsEventActiveOrInExpiration(const Identifiers::EventId&) const override { return false; }
    void DecrementVisualUpgrade(const Identifiers::LocationId& locationId) override {
        calls.push_back("DecrementVisualUpgrade " + locationId.Id());
    }
};

// Built on the first call and kept for the whole run, so the tests share one registry.
inline const ModelRegistry& RollingStockModels() {
    static const ModelRegistry registry =
        ModelRegistry::Of<WagonDepot::WagonDepotModel, TrainRoute::TrainRouteModel, TrainCargo::TrainCargoModel,
                          Region::RegionModel, Locomotive::LocomotiveModel, Location::LocationModel, Job::JobModel,
                          EconomyStandIn>();
    return registry;
}

class RollingStockTest : public SmallModelsTest {
protected:
    const ModelRegistry& Models() const override { return RollingStockModels(); }

    // The test backend's blocks, each replaced by the given text where a test names one, and the
    // extra blocks a test's own models read.
    void LoadRoad(const std::map<std::string, std::string>& replaced = {},
                  const std::vector<std::pair<std::string, std::string>>& extra = {}) {
        std::vector<std::pair<std::string, std::string>> blocks;
        // A replacement takes effect where the backend serves a block of that type; a name it does
        // not serve is dropped without notice and belongs in extra instead.
        for (const auto& entry : TestBackend::RollingStockBlocks::CargoRoad(Iso(Start()))) {
            const auto found = replaced.find(entry.Type);
            blocks.emplace_back(entry.Type, found != replaced.end() ? found->second : entry.Data.dump());
        }
        blocks.emplace_back("region",
                            R"({"Regions": [{"DefinitionId": "region_1", "UnlockedAt": "2026-01-01T00:00:00Z"}]})");
        blocks.insert(blocks.end(), extra.begin(), extra.end());
        Load(Blocks(blocks));
    }
    // Server time and the scheduler's clock move together.
    void Advance(System::TimeSpan span) {
        // Server time moves first, so whatever the frame runs already reads the new time.
        now = now + span;
        RunFrame(span.TotalSeconds());
        app->TickUpdate();
    }
    // The quoted separators are literal text, and K adds the zone, as in 2026-03-10T10:00:00Z.
    // Fractions of a second are cut off, so times put into blocks should be whole seconds.
    static std::string Iso(System::DateTime time) { return time.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ssK"); }

    // The accessors look the model up anew on each call because some tests replace the application
    // and context midway; a reference kept from before that must not be used.
    EconomyStandIn& Economy() { return *context->Get<EconomyStandIn>(); }
    Locomotive::LocomotiveModel& Locomotives() { return *context->Get<Locomotive::LocomotiveModel>(); }
    Job::JobModel& Jobs() { return *context->Get<Job::JobModel>(); }
    TrainRoute::TrainRouteModel& Routes() { return *context->Get<TrainRoute::TrainRouteModel>(); }
    TrainCargo::TrainCargoModel& Cargos() { return *context->Get<TrainCargo::TrainCargoModel>(); }
    WagonDepot::WagonDepotModel& Depot() { return *context->Get<WagonDepot::WagonDepotModel>(); }
    Location::LocationModel& Locations() { return *context->Get<Location::LocationModel>(); }
    const Locomotive::LocomotiveData& Loco(const std::string& reference = "loco_ref_1") {
        return Locomotives().RequireLocomotive(Identifiers::LocomotiveReferenceId(reference));
    }
};

} // namespace Game::Model::Testing
