// The cargo road of 100 locomotives through the command pipeline (each command validated,
// executed and its input serialised to its JSON parameters, as the network processor hands it on)
// against the same model updates called directly in the same run; and one durability
// regeneration pass over 100 locomotives. Each road iteration dispatches every locomotive and
// takes every train apart again, so every iteration sees the same state.
#include <limits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Logger.h"
#include "Quarrowe.Common.Application/Commands/Network/INetworkCommandProcessor.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Game/Model/Boost/IBoostModel.h"
#include "Scripts/Game/Model/MaterialData.h"
#include "Scripts/Game/Model/WarehouseSessionData.h"
#include "Scripts/Game/Model/CargoJobDispatchingWizard/CargoJobDispatchingWizardCommands.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveCommands.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteCommands.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace {

using namespace Game::Model;
using namespace Game::Model::Identifiers;
using Quarrowe::Common::Backend::Json;

// Sets the size of the data Start builds and the multiplier for SetItemsProcessed, so changing it
// keeps the per-item rates comparable.
constexpr int Locomotives = 100;
// The fixed server time for the whole run. Start's JSON puts DurabilityRegeneratedAt at 09:00 on
// the same day, exactly one hour earlier, so the two must be moved together.
const System::DateTime Now(2026, 3, 10, 10, 0, 0, System::DateTimeKind::Utc);

// The environment variable wins whenever it is set. Otherwise the path is worked out from the
// running executable, two levels up: a binary at /work/build/bench/tool reads
// /work/build/data/data.sqlite. The working directory plays no part, but the fallback needs
// Linux's /proc, and read_symlink throws if the link cannot be read.
std::string DefinitionsPath() {
    if (const char* path = std::getenv("CORVALE_FIXTURE_DEFINITIONS")) return path;
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data" / "data.sqlite")
        .string();
}

// The data type of a model that has no player data. Its from_json, found by argument-dependent
// lookup in this namespace, accepts whatever JSON it is given and reads nothing from it.
struct NoData {};
void from_json(const Json&, NoData&) {}

// The warehouse, boosts, fuel station, locomotive depot and era as the road reaches them.
class BenchEconomy final : public ModelBase<NoData>,
                           public Warehouse::IWarehouseModel,
                           public Rewards::IWarehouseRewardTarget,
                           public Boost::IBoostModel,
                           public RollingStock::IFuelPayment,
                           public RollingStock::ILocomotiveDepotRegeneration,
                           public RollingStock::IRollingStockEraModel {
public:
    QUARROWE_TYPE_NAME(BenchEconomy, "Bench.BenchEconomy");
    // None of the blocks Start builds has this type, so the model runs on its constant answers
    // alone.
    static constexpr ModelAttribute Model{"bench_economy"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<
        Warehouse::IWarehouseModel, Rewards::IWarehouseRewardTarget, Boost::IBoostModel, RollingStock::IFuelPayment,
        RollingStock::ILocomotiveDepotRegeneration, RollingStock::IRollingStockEraModel>;
    // Sum of the fuel paid over all iterations, 64 bits wide because many 32-bit payments are
    // added up.
    std::int64_t fuel = 0;
    // The material checks say yes whatever is asked, so no dispatch can be turned down for want of
    // stock or space, and the measured path does not depend on how many iterations have run.
    bool CanAdd(const ValueObjects::Material&, bool) const override { return true; }
    bool HasEnough(const ValueObjects::Material&) const override { return true; }
    bool HasEnough(const std::vector<ValueObjects::Item>&) const override { return true; }
    std::int32_t GetAmount(const MaterialId&) const override { return 1'000'000; }
    // Hands the amount back unreduced. Both flags are outputs and must be cleared here, since the
    // caller may pass them uninitialised.
    std::int32_t ApplyMoneyReduction(std::int32_t amount, bool& a, bool& b) const override {
        a = b = false;
        return amount;
    }
    // The rest of the warehouse view, which the road does not ask.
    const WarehouseSessionData& GetWarehouseData() const override { return warehouseData; }
    std::int32_t Occupancy() const override { return 0; }
    // The largest 32-bit value stands for no limit; adding to it in 32 bits would overflow.
    std::int32_t Capacity() const override { return std::numeric_limits<std::int32_t>::max(); }
    bool IsFull() const override { return false; }
    bool HasEnough(const std::vector<ValueObjects::Material>&) const override { return true; }
    std::optional<Production::MissingMaterials> GetMissingPurchasableMaterials(
        const std::vector<ValueObjects::Material>&) const override {
        return std::nullopt;
    }
    // Appends nothing, so the caller's list stays as it was passed.
    void GetMaterials(std::vector<const MaterialData*>&,
                      const std::function<bool(const MaterialData&)>&) const override {}
    std::int32_t GetRemainingCapacity(const MaterialId&) const override {
        return std::numeric_limits<std::int32_t>::max();
    }
    bool IsCountedForStorageLimit(const MaterialId&) const override { return false; }
    std::int32_t Level() const override { return 1; }
    std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> LevelDefinition() const override { return nullptr; }
    std::shared_ptr<const ::Definitions::WarehouseLevelDefinition> NextLevelDefinition() const override {
        return nullptr;
    }
    System::DateTime UpgradeFinishedAt() const override { return {}; }
    bool CanUpgrade() const override { return false; }
    bool IsUpgrading() const override { return false; }
    bool CanFinishUpgrade() const override { return false; }
    void FinishUpgrade() override {}
    // The whole requested amount fits: asked about 30 units, it answers 30.
    std::int32_t GetMaxAvailableCapacityToFit(const ValueObjects::Material& material) const override {
        return material.Amount;
    }
    bool CanMaterialFitIntoCapacity(const ValueObjects::Material&) const override { return true; }
    bool HasAnotherLevel() const override { return false; }
    std::optional<ValueObjects::ItemCollectionVO> FilterObtainableRewards(
        const ValueObjects::MaterialItems*) const override {
        return std::nullopt;
    }
    ValueObjects::ItemCollectionVO FilterObtainableRewards(const ValueObjects::ItemCollectionVO& rewards) const override {
        return rewards;
    }
    bool IsMaterialThatFillsWarehouse(const ValueObjects::Item&) const override { return false; }
    std::int32_t GetMoneyReductionIndex() const override { return 0; }
    bool IsMoneyReductionActive(bool& isMax) const override {
        isMax = false;
        return false;
    }
    ValueObjects::ItemCollectionVO ScaleItems(const ValueObjects::ItemCollectionVO& rewards, bool) const override {
        return rewards;
    }
    std::vector<ValueObjects::Item> ScaleItems(const std::vector<ValueObjects::Item>& items, bool) const override {
        return items;
    }
    ValueObjects::Item ScaleItem(const ValueObjects::Item& item, bool) const override { return item; }
    // GetWarehouseData returns a reference to this, so it has to be a member that lives as long as
    // the model.
    WarehouseSessionData warehouseData;
    // Add and Remove change nothing, which fits the constant answers of GetAmount and HasEnough:
    // stock cannot drift from one iteration to the next.
    void Add(const MaterialId&, std::int32_t) override {}
    void Remove(const MaterialId&, std::int32_t) override {}
    // Returns the very definition it was given, the same shared pointer, so material values stay
    // unscaled in every era.
    std::shared_ptr<const ::Definitions::MaterialDefinition> GetScaledMaterialDefinition(
        const std::shared_ptr<const ::Definitions::MaterialDefinition>& material, const EraId&) const override {
        return material;
    }
    std::optional<Rewards::MaterialScaleCoefficient> GetMaterialScaleDefinition(const MaterialId&,
                                                                                const EraId&) const override {
        return std::nullopt;
    }
    bool HasMaterialScaleDefinition(const MaterialId&) const override { return false; }
    bool IsBoosted(std::string_view, const Boost::BoostAffected&, System::DateTime) const override { return false; }
    std::int32_t GetBoostValueFactoryWorkers(const ::Definitions::FactoryLevelDefinition&,
                                             bool& isBoosted) const override {
        isBoosted = false;
        return 0;
    }
    // No boost applies, but the float still has to become an integer. The cast drops the fraction
    // toward zero, so 75.0 gives 75 and 4.9 gives 4. The value must fit in 32 bits.
    std::int32_t GetBoostedValue(std::string_view, const Boost::BoostAffected&, System::DateTime, float value,
                                 bool& isBoosted) const override {
        isBoosted = false;
        return static_cast<std::int32_t>(value);
    }
    // Only adds to the sum and has no balance to run out, so a payment cannot fail however long
    // the benchmark runs.
    void PayFuel(std::int32_t amount) override { fuel += amount; }
    // This rate and the next method's seconds state the same speed twice: 3600 seconds divided by
    // 360 is 10 an hour. Change both or they contradict each other.
    std::int32_t RegeneratedDurabilityPerHour() const override { return 10; }
    float GetSecondsToGenerateOneDurability() const override { return 360.0f; }
    EraId GetCurrentEra() const override { return EraId("era_1"); }
    // Lists just the era asked about, with none before it.
    std::vector<EraId> GetEraAndAllPreviousEras(const EraId& era) const override { return {era}; }
    bool VisitedEraYear(const EraYearId&) const override { return true; }
};

const ModelRegistry& BenchModels() {
    // Built on the first call and kept until the program ends, so the address Start puts in its
    // list of registries stays valid for every Road.
    static const ModelRegistry registry = ModelRegistry::Of<BenchEconomy>();
    return registry;
}

// Serialises every command it is handed, as the network processor's command data does.
class SerialisingNetwork final : public Quarrowe::Common::INetworkCommandProcessor {
public:
    // Builds the full JSON text and keeps only its length, so the cost of serialising is measured
    // without any sending. A 10-character command name with the parameters {"a":1} adds 10 + 7 =
    // 17 bytes.
    void Process(const Quarrowe::Common::CommandInput& input, const Quarrowe::Common::ICommandOutputData&,
                 const Quarrowe::Common::CommandAttribute& attribute) override {
        bytes += attribute.CommandName().size() + input.ToJson().dump().size();
    }
    // A running total, not reset between commands. The benchmark reads it at the end, which keeps
    // the serialising from being optimised away.
    std::size_t bytes = 0;
};

// One loaded game per benchmark run, built by Start and closed by Stop. Members are destroyed in
// reverse order, so app goes before driver, but network goes before app, whose command processor
// was given its address. No command may therefore be processed once the Road is being destroyed.
struct Road {
    // The engine's modules the application reaches; it outlives the application.
    std::unique_ptr<Engine::FrameDriver> driver;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    // Borrowed from app, and null until Start has set it.
    GameModelContext* context = nullptr;
    SerialisingNetwork network;
    std::vector<LocomotiveReferenceId> references;

    // Builds the engine, application and player data from nothing, and returns false if the data
    // does not load. Call it once per Road: references is appended to without being cleared, so a
    // second call would leave 200 entries with each name twice.
    bool Start(std::int32_t durabilityMaximum) {
        // The engine's state is shared by the whole process, and the library may run a benchmark
        // function several times, so whatever an earlier Road left must go before the new driver
        // and application are made.
        Engine::ResetForTests();
        driver = std::make_unique<Engine::FrameDriver>(std::make_unique<Engine::SimulatedClock>());
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        context = &app->GetContext<GameModelContext>();
        context->LoadDefinitions("1", DefinitionsPath());
        // Set before the data is loaded, so loading and the timed loops read the same unmoving
        // clock. Server time does not advance from one iteration to the next.
        context->SetServerTimeSource([] { return Now; });
        Json locomotives = Json::array();
        for (int i = 0; i < Locomotives; ++i) {
            // The reference kept here and the one in the JSON come from the same string, loco_0 to
            // loco_99, which is how the benchmarks find the loaded locomotives again.
            references.emplace_back("loco_" + std::to_string(i));
            locomotives.push_back(Json{{"DefinitionId", "loco_steam_1"},
                                       {"Reference", references.back().Id()},
                                       {"Level", 1},
                                       {"Durability", 5},
                                       {"Stats",
                                        {{"Power", {{"Power", 4}, {"Level", 1}}},
                                         {"Durability", {{"Durability", durabilityMaximum}, {"Level", 1}}},
                                         {"Speed", {{"Speed", 75}, {"Level", 1}}},
                                         {"FuelEfficiency", {{"FuelEfficiency", 2}, {"Level", 1}}}}},
                                       {"DurabilityRegeneratedAt", "2026-03-10T09:00:00Z"},
                                       {"StatDefinitionId", "stat_era_1_1"}});
        }
        // The braces matter to the JSON library: a list made up entirely of name-value pairs
        // becomes an object. The extra pair around the single job, and around the single hopper
        // level, is what makes each a one-element array; without it the value would be a bare
        // object.
        const Json blocks = Json::array(
            {Json{{"Type", "locomotive"}, {"Data", {{"Locomotives", locomotives}}}},
             Json{{"Type", "job"},
                  {"Data",
                   {{"Jobs",
                     {{{"DefinitionId", "job_coal_1"},
                       {"MaterialProgress", {{"DefinitionId", "coal"}, {"TotalAmount", -1}, {"CurrentAmount", 0}}},
                       {"FuelCost", 9},
                       {"SpeedUpFuelCost", 100},
                       {"DurabilityCost", 0}}}}}}},
             Json{{"Type", "wagon_depot"},
                  {"Data",
                   {{"Level", 1},
                    {"BasicWagonCategoryLevels",
                     {{{"CategoryDefinition", "hopper"}, {"LevelDefinition", "hopper_level_1"}}}}}}}});
        InitialData data(GameModels());
        data.ParseData(Json{{"Success", true}, {"Data", blocks}}.get<Quarrowe::Common::Backend::InitialDataResponse>());
        // Two registries are loaded together: the game's own models, and BenchEconomy, which
        // supplies the warehouse, boost, fuel and era interfaces they ask for.
        const std::vector<const ModelRegistry*> assemblies{&GameModels(), &BenchModels()};
        if (!context->LoadData(&data, &assemblies)) return false;
        // Done after loading, so the byte count starts with the benchmark's own commands. The
        // processor gets a pointer and this Road keeps ownership.
        context->CommandProcessor().InjectNetworkProcessor(&network);
        return true;
    }
    // Call it after the timed loop, while network and driver still exist.
    void Stop() { app->Dispose(); }
};

// Shared by both road benchmarks so that they pass the same empty list; the trains run on the
// basic hopper level alone.
const std::vector<WagonDepot::WagonData> NoWagons;

void BM_CargoRoadThroughThePipeline(benchmark::State& state) {
    // Declared before road, so it is still in place while road is destroyed.
    Engine::ConsoleCapture quiet;
    Road road;
    if (!road.Start(1'000'000)) {
        state.SkipWithError("load failed");
        return;
    }
    auto& commands = road.context->CommandProcessor();
    const JobId job("job_coal_1");
    // Start's work lies outside this loop and is not timed. One iteration processes 400 commands:
    // three to dispatch each of 100 locomotives, then one each to take the trains apart.
    for (auto _ : state) {
        for (const auto& reference : road.references) {
            // The wizard's steps in order: the job, then the train, then the completion, which
            // repeats the same job, locomotive and wagon choice. The completion carries 0 coal, so
            // repeating it adds nothing to the job's progress.
            commands.Process(CargoJobDispatchingWizard::CargoJobDispatchingWizardSetupJobDefinitionInput{job});
            commands.Process(CargoJobDispatchingWizard::CargoJobDispatchingWizardSetupTrainInput{
                reference, NoWagons, WagonCategoryId("hopper")});
            commands.Process(CargoJobDispatchingWizard::CargoJobDispatchingWizardCompleteInput{
                job, reference, ValueObjects::Material(MaterialId("coal"), 0), NoWagons,
                WagonDefaultLevelId("hopper_level_1")});
        }
        // A separate loop, so all 100 trains are out together before the first is taken apart. The
        // bare benchmark has the same shape, which keeps the two comparable.
        for (const auto& reference : road.references) {
            commands.Process(Locomotive::LocomotiveDisassembleTrainInput{reference, RailId(), {}});
        }
    }
    benchmark::DoNotOptimize(road.network.bytes);
    // An item is one locomotive's full round of four commands, not one command.
    state.SetItemsProcessed(state.iterations() * Locomotives);
    road.Stop();
}
// The same unit as the bare benchmark, so the two times can be read side by side; the difference
// is the cost of the pipeline.
BENCHMARK(BM_CargoRoadThroughThePipeline)->Unit(benchmark::kMillisecond);

// The same changes to the same models, without commands.
void BM_CargoRoadBareModelUpdates(benchmark::State& state) {
    Engine::ConsoleCapture quiet;
    Road road;
    if (!road.Start(1'000'000)) {
        state.SkipWithError("load failed");
        return;
    }
    // The models are looked up once, before timing, so the loop pays for the updates and not for
    // the lookups.
    GameModelContext& context = *road.context;
    auto& jobs = *context.Get<Job::JobModel>();
    auto& locomotives = *context.Get<Locomotive::LocomotiveModel>();
    auto& depot = *context.Get<WagonDepot::WagonDepotModel>();
    auto& routes = *context.Get<TrainRoute::TrainRouteModel>();
    // Reaches BenchEconomy through its fuel interface, so paying here only adds to its sum.
    auto& fuel = *context.GetReadOnly<RollingStock::IFuelPayment>();
    const auto distance =
        context.RequireDefinitions().Get<::Definitions::LocationDefinition>("location_start")->Distance;
    const JobId job("job_coal_1");
    const WagonCategoryId hopper("hopper");
    for (auto _ : state) {
        for (const auto& reference : road.references) {
            fuel.PayFuel(GameModelExtensions::CalculateFuelCost(context, job, reference));
            jobs.AddMaterialsToJob(job, ValueObjects::Material(MaterialId("coal"), 0));
            auto& locomotive = locomotives.RequireLocomotive(reference);
            // Computed once and used twice, for the durability change and for the arrival time, so
            // both rest on the same trip length.
            const double trip = locomotives.GetTravelTimeInSeconds(distance, reference);
            // The 0 repeats the DurabilityCost of job_coal_1 in Start's data. If that cost
            // changes, this must follow, or the two benchmarks no longer make the same change.
            locomotives.AdjustDurabilityAndRegeneration(locomotive, 0, trip);
            depot.RemoveWagonsToDepot(NoWagons);
            // One value feeds two fields: the capacity is worked out from it, and it is stored
            // directly as the wagon count, so a power of 4 gives a WagonsCount of 4.
            const std::int32_t power = Locomotive::BoostedStats::GetStatPower(context, locomotive);
            locomotive.Wagons = NoWagons;
            locomotive.BasicWagonLevelDefinitionId = WagonDefaultLevelId("hopper_level_1");
            locomotive.WagonCapacity = depot.GetWagonCapacityForLocomotive(power, NoWagons, hopper);
            locomotive.JobDefinitionId = job;
            locomotive.WagonsCount = power;
            TrainRoute::TrainRouteData route;
            // Built from the locomotive's own id, which ties the route to the reference
            // RemoveTrainRoute is given below.
            route.TrainReference = TrainReference(reference.Id(), TrainTypeEnum::Cargo);
            route.JobDefinitionId = job;
            route.Schedule.DepartureAt = Now;
            route.Schedule.ArrivalAt = TrainRoute::ArrivalAfter(Now, trip);
            routes.AddTrainRoute(route);
        }
        for (const auto& reference : road.references) {
            auto& locomotive = locomotives.RequireLocomotive(reference);
            // The wagons go back to the depot before the list is cleared; the other way round, the
            // depot would be handed an empty list whatever the train had carried.
            depot.AddWagonsToDepot(locomotive.Wagons, false, false);
            locomotive.Wagons.clear();
            locomotive.BasicWagonLevelDefinitionId = WagonDefaultLevelId();
            locomotive.WagonCapacity = 0;
            // Takes out the route added above, so routes do not pile up over the iterations.
            routes.RemoveTrainRoute(reference);
        }
    }
    state.SetItemsProcessed(state.iterations() * Locomotives);
    road.Stop();
}
BENCHMARK(BM_CargoRoadBareModelUpdates)->Unit(benchmark::kMillisecond);

void BM_DurabilityPassOver100Locomotives(benchmark::State& state) {
    Engine::ConsoleCapture quiet;
    Road road;
    if (!road.Start(1'000'000)) {
        state.SkipWithError("load failed");
        return;
    }
    auto& locomotives = *road.context->Get<Locomotive::LocomotiveModel>();
    // Each iteration is one pass over all the locomotives. They are loaded with durability 5, last
    // regenerated an hour before the clock; at 10 an hour that is 10 points due, far below the
    // maximum of 1,000,000, so the cap does not come into play.
    for (auto _ : state) locomotives.RegenerateDurability();
    // Counts 100 items per pass, which makes the reported rate one per locomotive.
    state.SetItemsProcessed(state.iterations() * Locomotives);
    road.Stop();
}
BENCHMARK(BM_DurabilityPassOver100Locomotives)->Unit(benchmark::kMicrosecond);

} // namespace

// Defines main, so this file is built as a program of its own; the library's --benchmark_filter
// option picks single benchmarks.
BENCHMARK_MAIN();
