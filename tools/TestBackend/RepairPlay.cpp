/*
 * Prepares a worn locomotive in the initial data and books the repairs that use up a consumable.
 * Both repair rules first find their train inside the player's blocks, then hand a pointer to it
 * to one shared helper that checks the consumable, takes the material and raises the durability. A
 * returned text is a refusal, and an empty optional means the repair is booked.
 */
#include "TestBackend/RepairPlay.h"

#include <utility>

#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/TestBackend.h"
#include "TestBackend/TrainyardPlay.h"

namespace TestBackend {

namespace {

using Json = RepairPlay::Json;

} // namespace

// Wraps the raw blocks in a temporary player to reuse its locomotive lookup, then moves them out
// again. Blocks without the idle locomotive come back unchanged.
std::vector<Json> RepairPlay::WithWornLocomotive(std::vector<Json> blocks, Clock::time_point start) {
    PlayerState::Player player{std::move(blocks)};
    if (Json* locomotive = player.Locomotive(TrainyardPlay::IdleTrain)) {
        (*locomotive)["Durability"] = WornDurability;
        (*locomotive)["DurabilityRegeneratedAt"] = TrainyardPlay::Iso(start);
    }
    return std::move(player.Blocks);
}

void RepairPlay::Install(Server& server, PlayerState& players, PlayerState::Lookup definitions) {
    InitialDataEndpoints& initialData = server.InitialData();
    // Reads part "1", alters it and puts it back, so the part has to be filled in before this
    // runs, and whatever else it holds is kept.
    initialData.SetPart("1", WithWornLocomotive(initialData.Part("1"), Clock::now()));
    players.SetRule("Locomotive:UseDurabilityConsumable",
                    [definitions](PlayerState::Player& player, const Json& parameters) {
                        return UseDurabilityConsumable(player, parameters, definitions);
                    });
    players.SetRule("PassengerTrain:UseDurabilityConsumable",
                    [definitions](PlayerState::Player& player, const Json& parameters) {
                        return UsePassengerDurabilityConsumable(player, parameters, definitions);
                    });
}

namespace {

// One of the consumable row's material leaves the warehouse and its durability joins the train.
std::optional<std::string> Repair(Json* train, const std::string& reference, PlayerState::Player& player,
                                  const Json& parameters, const PlayerState::Lookup& definitions) {
    // Checks run from the train to the consumable to the stock, and nothing is changed until all
    // of them pass.
    if (train == nullptr) return "no train " + reference;
    const std::string consumable = parameters.value("LocomotiveDurabilityConsumableDefinitionId", "");
    // The lookup may be an empty function. Both values then stay unset and the repair is refused
    // as an unknown consumable instead of calling nothing.
    const std::optional<std::string> material =
        definitions ? definitions("SELECT material_id FROM locomotive_durability_consumable WHERE id = ?", consumable)
                    : std::nullopt;
    const std::optional<std::int64_t> amount =
        definitions ? PlayerState::Integer(definitions(
                          "SELECT durability_amount FROM locomotive_durability_consumable WHERE id = ?", consumable))
                    : std::nullopt;
    if (!material || !amount) return "no durability consumable " + consumable;
    // Taking the material is both the last check and the first booking, so a refusal here leaves
    // the durability as it was. A locomotive at 4 with a row amount of 10 ends at 14, and a train
    // without the field counts from 0.
    if (!player.Take(*material, 1)) return "no " + *material + " in the warehouse";
    (*train)["Durability"] = train->value("Durability", std::int64_t{0}) + *amount;
    return std::nullopt;
}

} // namespace

std::optional<std::string> RepairPlay::UseDurabilityConsumable(PlayerState::Player& player, const Json& parameters,
                                                               const PlayerState::Lookup& definitions) {
    const std::string reference = parameters.value("Reference", "");
    Json* locomotive = player.Locomotive(reference);
    // Refused here so that the message names a locomotive. The helper's own null check only has
    // the general wording.
    if (locomotive == nullptr) return "no locomotive " + reference;
    return Repair(locomotive, reference, player, parameters, definitions);
}

std::optional<std::string> RepairPlay::UsePassengerDurabilityConsumable(PlayerState::Player& player, const Json& parameters,
                                                                        const PlayerState::Lookup& definitions) {
    const std::string reference = parameters.value("PassengerTrainReference", "");
    Json* trains = player.Block("passenger_train");
    Json* train = nullptr;
    if (trains != nullptr && trains->contains("PassengerTrains") && (*trains)["PassengerTrains"].is_array()) {
        for (Json& candidate : (*trains)["PassengerTrains"]) {
            // The pointer refers to the element in the player's block, not to a copy, so the
            // helper's write lands in the player's state. Entries that are not objects are skipped
            // because value() throws on them. With duplicate references the last one wins.
            if (candidate.is_object() && candidate.value("Reference", "") == reference) train = &candidate;
        }
    }
    if (train == nullptr) return "no passenger train " + reference;
    return Repair(train, reference, player, parameters, definitions);
}

} // namespace TestBackend
