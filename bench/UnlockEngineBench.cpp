// One unlock-engine check with 300 owned keys over the fixture tables, against a plain loop doing
// the same work on the same data (twelve passes, each key's content looked up by id, its key list
// counted against every owned key). The keys are not valid yet, so no check unlocks anything and
// every iteration sees the same state.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Logger.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Definitions/UnlockKeyDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyModel.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace {

using namespace Game::Model;
using Quarrowe::Common::Backend::Json;

// Is both the size of the owned list and the reference for the check after the engine's measured
// loop, so the two cannot drift apart.
constexpr int OwnedKeys = 300;
// A fixed moment instead of the wall clock. The engine gets it as server time and the plain loop
// compares with it. The ValidFrom text in BM_UnlockEngineCheck is this moment plus one day written
// out, so the two have to be changed together.
const System::DateTime Now(2026, 3, 1, 12, 0, 0, System::DateTimeKind::Utc);

// The environment variable wins. Otherwise the path is found from the running executable through
// /proc, so it needs Linux: a binary at build/bench/x gives build/data/data.sqlite.
std::string DefinitionsPath() {
    if (const char* path = std::getenv("CORVALE_FIXTURE_DEFINITIONS")) return path;
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data" / "data.sqlite")
        .string();
}

// Every fixture key whose content exists, repeated up to 300 entries.
std::vector<std::string> OwnedKeyIds(Definitions::GameDefinitions& definitions) {
    std::vector<std::string> usable;
    for (const auto& key : *definitions.Get<Definitions::UnlockKeyDefinition>()) {
        // BM_PlainLoop leaves out the same two keys. An id that passed here but was skipped there
        // would make its contentOf.at throw.
        if (key->IdRaw != "key_factory_missing" && key->IdRaw != "key_bad_type") usable.push_back(key->IdRaw);
    }
    std::vector<std::string> owned;
    // Goes round the usable keys: with 7 of them, entry 7 is the first key again. Ids therefore
    // repeat in the list, and at least one usable key is needed for the modulo.
    for (int i = 0; i < OwnedKeys; ++i) owned.push_back(usable[static_cast<std::size_t>(i) % usable.size()]);
    return owned;
}

void BM_UnlockEngineCheck(benchmark::State& state) {
    Engine::ResetForTests();
    Engine::ConsoleCapture quiet;
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    auto app = std::make_unique<Quarrowe::CorvaleApplication>();
    auto& context = app->GetContext<GameModelContext>();
    // Has to come first, because OwnedKeyIds below reads the keys out of the context's
    // definitions.
    context.LoadDefinitions("1", DefinitionsPath());
    // The time stands still, so the keys stay a day in the future however many iterations are run.
    context.SetServerTimeSource([] { return Now; });
    Json keys = Json::array();
    for (const std::string& id : OwnedKeyIds(*context.Definitions())) {
        keys.push_back(Json{{"DefinitionId", id}, {"ValidFrom", "2026-03-02T12:00:00Z"}, {"IsUsed", false}});
    }
    InitialData data(GameModels());
    // Takes the same route as a server answer: an envelope with one "unlock_key" entry whose data
    // holds the key list, parsed and then loaded into the context.
    data.ParseData(
        Json{{"Success", true}, {"Data", Json::array({Json{{"Type", "unlock_key"}, {"Data", {{"UnlockKeys", keys}}}}})}}
            .get<Quarrowe::Common::Backend::InitialDataResponse>());
    if (!context.LoadData(data)) {
        state.SkipWithError("load failed");
        return;
    }
    auto* model = context.Get<UnlockKey::UnlockKeyModel>();
    for (auto _ : state) model->CheckKeys();
    // Proof that the iterations were comparable: if the number of keys is no longer the one
    // loaded, the checks changed the state they measure and the result is reported as an error.
    if (model->Data().UnlockKeys.size() != static_cast<std::size_t>(OwnedKeys))
        state.SkipWithError("keys were consumed");
    app->Dispose();
}
BENCHMARK(BM_UnlockEngineCheck)->Unit(benchmark::kMicrosecond);

// The two fields of an owned key that the plain loop reads.
struct PlainKey {
    std::string Id;
    System::DateTime ValidFrom;
};

void BM_PlainLoop(benchmark::State& state) {
    Definitions::GameDefinitions definitions("1", DefinitionsPath());
    // Key id -> (content type, the content's key list), read from the same tables.
    std::unordered_map<std::string, std::pair<int, std::vector<std::string>>> contentOf;
    // Copies the typed ids into plain strings, so that nothing in the table points into the
    // definitions once they are disposed.
    auto listOf = [](const std::vector<Identifiers::UnlockKeyId>& ids) {
        std::vector<std::string> raw;
        for (const auto& id : ids) raw.push_back(id.Id());
        return raw;
    };
    using Type = Definitions::UnlockKeyTypeEnum;
    for (const auto& key : *definitions.Get<Definitions::UnlockKeyDefinition>()) {
        if (key->IdRaw == "key_factory_missing" || key->IdRaw == "key_bad_type") continue;
        std::vector<std::string> required;
        const std::string& content = key->ContentIdRaw;
        // The content type decides in which table the content id is looked up. Locations serve two
        // types: location takes the keys that unlock it, disable_location those that lock it.
        switch (key->ContentType()) {
        case Type::material:
            required = listOf(definitions.Get<Definitions::MaterialDefinition>(content)->UnlockByKeys());
            break;
        case Type::era: required = listOf(definitions.Get<Definitions::EraDefinition>(content)->UnlockByKeys()); break;
        case Type::region:
            required = listOf(definitions.Get<Definitions::RegionDefinition>(content)->UnlockByKeys());
            break;
        case Type::location:
            required = listOf(definitions.Get<Definitions::LocationDefinition>(content)->UnlockByKeys());
            break;
        case Type::disable_location:
            required = listOf(definitions.Get<Definitions::LocationDefinition>(content)->LockByKeys());
            break;
        case Type::factory:
            required = listOf(definitions.Get<Definitions::FactoryDefinition>(content)->UnlockByKeys());
            break;
        case Type::mega_job_locomotive:
            required = listOf(definitions.Get<Definitions::LocomotiveMegaJobDefinition>(content)->UnlockByKeys());
            break;
        case Type::cargo_automation_line:
            required = listOf(definitions.Get<Definitions::CargoAutomationLineDefinition>(content)->UnlockByKeys());
            break;
        case Type::passenger_automation_line:
            required = listOf(definitions.Get<Definitions::PassengerAutomationLineDefinition>(content)->UnlockByKeys());
            break;
        case Type::supply_depot:
            required = listOf(definitions.Get<Definitions::SupplyDepotDefinition>(content)->UnlockByKeys());
            break;
        // These two keep an empty list, and the measured loop passes over keys with an empty list.
        case Type::mega_job_wagon:
        case Type::event_run: break;
        }
        // The type is kept as a number so that the loop can compare it with its pass counter.
        contentOf[key->IdRaw] = {static_cast<int>(key->ContentType()), std::move(required)};
    }
    std::vector<PlainKey> owned;
    for (const std::string& id : OwnedKeyIds(definitions)) owned.push_back({id, Now + System::TimeSpan::FromDays(1)});
    // Possible only here: OwnedKeyIds has read the tables, and contentOf and owned hold their own
    // copies.
    definitions.Dispose();

    for (auto _ : state) {
        int satisfied = 0;
        // Each pass handles the keys whose type number equals the pass, so a key gets past the
        // type test in at most one of the twelve.
        for (int type = 0; type < 12; ++type) {
            // The copy is part of the measured work: 12 passes of 300 keys make 3600 copied
            // entries per iteration.
            const std::vector<PlainKey> snapshot = owned;
            for (const PlainKey& key : snapshot) {
                const auto& [keyType, required] = contentOf.at(key.Id);
                if (keyType != type || required.empty()) continue;
                std::size_t count = 0;
                for (const PlainKey& entry : owned) {
                    // With all keys starting a day after Now, this skips every entry and the
                    // comparison of ids below is not reached. What remains is at most 300 x 300 =
                    // 90000 date comparisons per iteration, and satisfied stays 0.
                    if (entry.ValidFrom > Now) continue;
                    for (const std::string& id : required) count += id == entry.Id ? 1 : 0;
                }
                satisfied += count == required.size() ? 1 : 0;
            }
        }
        // Keeps the compiler from dropping the loop, whose result nothing else reads.
        benchmark::DoNotOptimize(satisfied);
    }
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
