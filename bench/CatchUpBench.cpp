// The trainyard's catch-up when the game regains focus: the scene's trainyard manager behaviour
// replays the time away in steps of at most 0.016 s, after an hour and after a week away, with one
// listener on its frame beat (the trainyard manager's place) that only counts the steps. Without a
// rest answer this is the replay's own cost for the whole time away; with one that reports rest
// once a minute of steps has gone by (the trains of the yard settled: on the station, at the end
// of their paths), the replay stops there, and a week costs what an hour does.
//
// Then the whole catch-up of a mid-game player in the running game: the game scenes up with the
// test definitions and the test backend's player data (its trainyard play: trains arriving, one
// in the depot, the passenger station and the fuel station), to which the player adds every cargo
// and passenger automation line of the definitions (each cargo slot holding a locomotive of its
// own), every factory at its first level with its slots producing, every boost, running, and ten
// more trains on the raw-material job: six arriving in the first seconds, one within the hour
// away, three only within the week. The station is made on the shipped trainyard once the data is
// in. Once the yard has played a few seconds (trains on their way in, one waiting behind the
// trains on the station), the server clock moves on by the time away and the focus event comes
// (as the wake-up command raises it); one iteration is the event with every listener (the
// trainyard's replay with the real rest answers among them) and the frame after it. Each
// iteration boots afresh.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManagerBehaviour.h"
#include "RunningGame.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/BoostDefinition.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Other/GlobalGameEvents.h"
#include "System/Delegate.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/TrainyardPlay.h"

namespace {

using Game::Presentation::Managers::TrainyardManagerBehaviour;

void Replay(benchmark::State& state, float secondsAway, bool answersRest) {
    Engine::ResetForTests();
    Engine::ConsoleCapture quiet;
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    auto* object = Engine::SceneObject::Create("TrainyardManager");
    object->SetActive(false);
    auto* behaviour = object->AddComponent<TrainyardManagerBehaviour>();
    long long steps = 0;
    long long stepsThisReplay = 0;
    behaviour->FrameUpdate += System::Delegate<void(float, bool)>::FromCallable([&](float, bool) {
        ++steps;
        ++stepsThisReplay;
    });
    // A minute of steps before the yard is at rest.
    constexpr long long settling = 3750;
    if (answersRest) {
        behaviour->AddRestAnswer(
            System::Delegate<bool()>::FromCallable([&stepsThisReplay] { return stepsThisReplay >= settling; }));
    }
    for (auto _ : state) {
        stepsThisReplay = 0;
        behaviour->ReplayTimeAway(secondsAway);
    }
    state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
    Engine::ResetForTests();
}

constexpr float Hour = 3600.0f;
constexpr float Week = 7.0f * 24.0f * 3600.0f;
void BM_CatchUpAfterAnHour(benchmark::State& state) { Replay(state, Hour, false); }
void BM_CatchUpAfterAWeek(benchmark::State& state) { Replay(state, Week, false); }
void BM_CatchUpAfterAnHourAtRest(benchmark::State& state) { Replay(state, Hour, true); }
void BM_CatchUpAfterAWeekAtRest(benchmark::State& state) { Replay(state, Week, true); }
BENCHMARK(BM_CatchUpAfterAnHour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatchUpAfterAWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatchUpAfterAnHourAtRest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatchUpAfterAWeekAtRest)->Unit(benchmark::kMillisecond);

using Json = nlohmann::ordered_json;
using TestBackend::TrainyardPlay;
constexpr const char* Epoch = "0001-01-01T00:00:00Z";

std::string At(int secondsFromStart) {
    return TrainyardPlay::Iso(Bench::GameStart() + std::chrono::seconds(secondsFromStart));
}

Json& BlockData(std::vector<Json>& blocks, const std::string& type) {
    for (Json& block : blocks) {
        if (block.value("Type", std::string()) == type) return block["Data"];
    }
    blocks.push_back(TestBackend::InitialDataEndpoints::Block(type, Json::object()));
    return blocks.back()["Data"];
}

// When the extra job trains arrive, in seconds from the start, and how long the player plays
// before leaving: the trains that came in are still on their way over the rails.
constexpr int JobArrivals[] = {4, 7, 10, 13, 16, 19, 1800, 2 * 3600, 24 * 3600, 3 * 24 * 3600};
constexpr int PlaySeconds = 12;

// The test backend's player with every automation line, factory and boost of the definitions
// running.
Json MidGamePlayer(Game::Model::GameModelContext& model) {
    auto& definitions = *model.Definitions();
    std::vector<Json> blocks = Bench::TestPlayerBlocks(CORVALE_INITIAL_DATA);

    // Cargo lines at their first milestone, each slot with a locomotive of its own (a copy of the
    // depot's idle one assigned to the line).
    Json& locomotives = BlockData(blocks, "locomotive")["Locomotives"];
    Json idle;
    for (const Json& locomotive : locomotives) {
        if (locomotive.value("Reference", std::string()) == TrainyardPlay::IdleTrain) idle = locomotive;
    }
    const auto milestones = definitions.Get<::Definitions::CargoAutomationLineMilestoneDefinition>();
    const auto cargoSlots = definitions.Get<::Definitions::CargoAutomationLineSlotDefinition>();
    Json cargoLines = Json::array();
    int serial = 0;
    for (const auto& line : *definitions.Get<::Definitions::CargoAutomationLineDefinition>()) {
        Json milestone = nullptr;
        for (const auto& row : *milestones) {
            if (row->LineIdRaw == line->IdRaw && row->Level == 1) milestone = row->IdRaw;
        }
        Json slots = Json::array();
        for (const auto& slot : *cargoSlots) {
            if (slot->LineIdRaw != line->IdRaw) continue;
            const std::string reference = "loco_ref_line_" + std::to_string(++serial);
            if (!idle.is_null()) {
                Json locomotive = idle;
                locomotive["Reference"] = reference;
                locomotive["CargoAutomationLineDefinitionId"] = line->IdRaw;
                locomotives.push_back(locomotive);
            }
            slots.push_back({{"Definition", slot->IdRaw},
                             {"Locomotive", {{"Reference", reference}, {"Power", 2}, {"AssignedFrom", At(-3600)}}}});
        }
        cargoLines.push_back({{"DefinitionId", line->IdRaw},
                              {"CurrentMilestoneDefinitionId", milestone},
                              {"Slots", slots},
                              {"CurrentIncome", {{"Items", Json::array()}}},
                              {"UncollectedIncome", {{"Items", Json::array()}}},
                              {"UnlockedAt", At(-7200)},
                              {"LastRecalculatedAt", At(-60)},
                              {"NextCollectAvailableAt", At(600)}});
    }
    BlockData(blocks, "cargo_automation_line") = Json{{"CargoAutomationLines", cargoLines}};

    // More trains out on the raw-material job: some coming in over the main rails as the player
    // leaves, some arriving while away (within the hour, or only within the week).
    Json first;
    for (const Json& locomotive : locomotives) {
        if (locomotive.value("Reference", std::string()) == TrainyardPlay::FirstTrain) first = locomotive;
    }
    Json& routes = BlockData(blocks, "train_route")["TrainRoutes"];
    Json& cargos = BlockData(blocks, "train_cargo")["TrainCargos"];
    Json firstRoute, firstCargo;
    for (const Json& route : routes) {
        if (route.value("TrainReference", std::string()) == TrainyardPlay::FirstTrain) firstRoute = route;
    }
    for (const Json& cargo : cargos) {
        if (cargo.value("Reference", std::string()) == TrainyardPlay::FirstTrain) firstCargo = cargo;
    }
    if (!first.is_null() && !firstRoute.is_null() && !firstCargo.is_null()) {
        int job = 0;
        for (const int arrival : JobArrivals) {
            const std::string reference = "loco_ref_job_" + std::to_string(++job);
            Json locomotive = first;
            locomotive["Reference"] = reference;
            locomotives.push_back(locomotive);
            Json route = firstRoute;
            route["TrainReference"] = reference;
            route["Schedule"]["ArrivalAt"] = At(arrival);
            routes.push_back(route);
            Json cargo = firstCargo;
            cargo["Reference"] = reference;
            cargos.push_back(cargo);
        }
    }

    // Passenger lines active at their first milestone.
    const auto passengerMilestones = definitions.Get<::Definitions::PassengerAutomationLineMilestoneDefinition>();
    const auto passengerSlots = definitions.Get<::Definitions::PassengerAutomationLineSlotDefinition>();
    Json passengerLines = Json::array();
    for (const auto& line : *definitions.Get<::Definitions::PassengerAutomationLineDefinition>()) {
        Json milestone = nullptr;
        for (const auto& row : *passengerMilestones) {
            if (row->LineIdRaw == line->IdRaw && row->Level == 1) milestone = row->IdRaw;
        }
        Json slots = Json::array();
        for (const auto& slot : *passengerSlots) {
            if (slot->LineIdRaw == line->IdRaw) slots.push_back({{"Definition", slot->IdRaw}, {"Train", nullptr}});
        }
        passengerLines.push_back({{"DefinitionId", line->IdRaw},
                                  {"CurrentMilestoneDefinitionId", milestone},
                                  {"Slots", slots},
                                  {"Active", true},
                                  {"UnlockedAt", At(-7200)}});
    }
    BlockData(blocks, "passenger_automation_depot") =
        Json{{"Lines", passengerLines},
             {"CurrentIncome", {{"Items", Json::array()}}},
             {"UncollectedIncome", {{"Items", Json::array()}}},
             {"UsedPassengersAmount", 0},
             {"CreatedAt", At(-7200)},
             {"LastRecalculatedAt", At(-60)},
             {"NextCollectAvailableAt", At(600)}};

    // Factories at their first level, each slot producing a recipe of that level.
    const auto levels = definitions.Get<::Definitions::FactoryLevelDefinition>();
    const auto recipes = definitions.Get<::Definitions::FactoryRecipeDefinition>();
    Json factories = Json::array();
    for (const auto& factory : *definitions.Get<::Definitions::FactoryDefinition>()) {
        std::string level;
        for (const auto& row : *levels) {
            if (row->FactoryIdRaw == factory->IdRaw && row->Level == 1) level = row->IdRaw;
        }
        if (level.empty()) continue;
        Json slots = Json::array();
        for (const auto& recipe : *recipes) {
            if (slots.size() >= 2 || !recipe->CanBeMadeInFactoryLevel(Game::Model::Identifiers::FactoryLevelId(level)))
                continue;
            const auto& product = recipe->Product();
            if (!product || product->empty()) continue;
            slots.push_back({{"Id", factory->IdRaw + "_slot_" + std::to_string(slots.size())},
                             {"RecipeDefinitionId", recipe->IdRaw},
                             {"StartedAt", At(-10)},
                             {"FinishAt", At(recipe->Duration - 10)},
                             {"MaterialAmounts",
                              {{"Items", Json::array({Json{{"DefinitionId", product->front().Value},
                                                           {"Amount", product->front().Amount}}})}}},
                             {"IsProductionCompleted", false}});
        }
        factories.push_back({{"DefinitionId", factory->IdRaw},
                             {"Workers", 5},
                             {"LevelDefinitionId", level},
                             {"WorkersRegeneratedAt", At(-30)},
                             {"SlotsCount", 2},
                             {"Slots", slots},
                             {"UpgradeFinishedAt", Epoch}});
    }
    BlockData(blocks, "factory") = Json{{"Factories", factories}};

    // Every boost, expiring within the hour.
    Json boosts = Json::array();
    int minutes = 0;
    for (const auto& boost : *definitions.Get<::Definitions::BoostDefinition>()) {
        minutes = minutes % 50 + 5;
        boosts.push_back({{"DefinitionId", boost->IdRaw}, {"ActivatedAt", At(-60)}, {"ExpireAt", At(minutes * 60)}});
    }
    BlockData(blocks, "boost") = Json{{"Boosts", boosts}};
    return Json(blocks);
}

void MidGameCatchUp(benchmark::State& state, double secondsAway) {
    long long lines = 0;
    long long steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::ResetForTests();
        {
            Bench::DataFolder folder("catch-up-bench");
            Engine::ConsoleCapture quiet;
            Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
            std::string error;
            auto* presentation = Bench::StartGameOnShippedTrainyard(driver, [&](Game::Model::GameModelContext& model) {
                Json player = MidGamePlayer(model);
                for (const Json& block : player) {
                    const std::string type = block.value("Type", std::string());
                    if (type == "cargo_automation_line") lines += static_cast<long long>(block["Data"]["CargoAutomationLines"].size());
                }
                return player;
            }, error);
            if (presentation == nullptr) {
                state.SkipWithError(error.c_str());
                break;
            }
            // A few seconds of play: the first trains come in.
            for (int frame = 0; frame < PlaySeconds * 30; ++frame) {
                Bench::ServerClock() = Bench::ServerClock().AddMilliseconds(1000.0 / 30.0);
                driver.RunFrame(1.0 / 30.0);
            }
            // The replay's steps, counted on the trainyard manager's frame beat.
            if (auto* yard = Engine::Object::FindObjectOfType<TrainyardManagerBehaviour>(true)) {
                yard->FrameUpdate += System::Delegate<void(float, bool)>::FromCallable([&steps](float, bool replaying) {
                    if (replaying) ++steps;
                });
                // The counter is always at rest: it does not hold the replay back.
                yard->AddRestAnswer(System::Delegate<bool()>::FromCallable([] { return true; }));
            }
            auto* bus = presentation->GameModel()->EventAggregator();
            Bench::ServerClock() = Bench::ServerClock().AddMilliseconds(secondsAway * 1000.0);
            state.ResumeTiming();
            bus->Trigger(Game::Other::GlobalGameEvents::GameGainedFocusEvent{static_cast<float>(secondsAway)});
            driver.RunFrame(Bench::Frame);
            state.PauseTiming();
        }
        Engine::ResetForTests();
        state.ResumeTiming();
    }
    state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(std::max<long long>(1, state.iterations()));
    state.counters["cargo_lines"] = static_cast<double>(lines) / static_cast<double>(std::max<long long>(1, state.iterations()));
}

void BM_MidGameCatchUpAfterAnHour(benchmark::State& state) { MidGameCatchUp(state, Hour); }
void BM_MidGameCatchUpAfterAWeek(benchmark::State& state) { MidGameCatchUp(state, Week); }
BENCHMARK(BM_MidGameCatchUpAfterAnHour)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MidGameCatchUpAfterAWeek)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
