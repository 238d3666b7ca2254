/*
 * Turns a bought offer's locomotive rewards into locomotives with predictable references. Install
 * hooks the purchase command twice: the rule runs Give, which appends records to the player's
 * locomotive block, and the response returns a Locomotive:AssignReference command for each
 * locomotive. Both derive their list from LocomotivesOf, and a reference depends only on the offer
 * and the item's position, so the two agree on it without sharing state.
 */
#include "TestBackend/ShowRoomPlay.h"

#include <cstdint>
#include <utility>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

using Json = ShowRoomPlay::Json;

constexpr const char* PurchaseCommand = "RegularContentOffer:Purchase";
// The category of a locomotive among reward items, by name or by number.
constexpr std::int64_t LocomotiveCategory = 8;

// The string "locomotive" and the integer 8 both match; the string "8" does not.
bool IsLocomotive(const Json& item) {
    if (!item.is_object() || !item.contains("Id")) return false;
    const Json& category = item["Id"];
    return category.is_string() ? category == "locomotive"
                                : category.is_number_integer() && category.get<std::int64_t>() == LocomotiveCategory;
}

// A missing or malformed block gives an empty era and no error.
std::string EraOf(const Json* era) {
    return era != nullptr && era->is_object() ? era->value("DefinitionId", std::string()) : std::string();
}

// The locomotive's record at level 1 with its stat row's base values.
Json Record(const ShowRoomPlay::Lookup& definitions, const ShowRoomPlay::BoughtLocomotive& bought,
                           const std::string& era) {
    // SQL cannot bind a column name as a parameter, so it is joined into the text, and only the
    // literals below reach it. A lookup that yields no integer becomes 0. The function is called
    // without a test because LocomotivesOf lists nothing when it is missing.
    const auto base = [&](const char* column) {
        return PlayerState::Integer(definitions((std::string("SELECT ") + column + " FROM locomotive_stat WHERE id = ?").c_str(),
                                                bought.StatDefinitionId))
            .value_or(0);
    };
    const std::int64_t durability = base("durability_base");
    return Json{{"DefinitionId", bought.DefinitionId},
                {"Reference", bought.Reference},
                {"Level", 1},
                {"Durability", durability},
                {"Stats",
                 {{"Power", {{"Power", base("power_base")}, {"Level", 1}}},
                  {"Durability", {{"Durability", durability}, {"Level", 1}}},
                  {"Speed", {{"Speed", base("speed_base")}, {"Level", 1}}},
                  {"FuelEfficiency", {{"FuelEfficiency", base("fuel_efficiency_base")}, {"Level", 1}}}}},
                {"Wagons", Json::array()},
                {"WagonCapacity", 0},
                {"EraDefinitionId", era},
                {"WasSpedUp", false},
                {"StatDefinitionId", bought.StatDefinitionId}};
}

} // namespace

// The list is empty when the lookup, the row or a usable Items array is missing. A locomotive
// whose stat row is not found is still listed, with an empty StatDefinitionId, and both callers
// skip it.
std::vector<ShowRoomPlay::BoughtLocomotive> ShowRoomPlay::LocomotivesOf(const Lookup& definitions,
                                                                        const std::string& offerId,
                                                                        const std::string& era) {
    std::vector<BoughtLocomotive> bought;
    if (!definitions) return bought;
    const std::optional<std::string> reward = definitions("SELECT reward FROM regular_content_offer WHERE id = ?", offerId);
    if (!reward) return bought;
    const Json collection = Json::parse(*reward, nullptr, false);
    if (!collection.is_object() || !collection.contains("Items") || !collection["Items"].is_array()) return bought;
    int index = 0;
    for (const Json& item : collection["Items"]) {
        // Each item is counted, locomotive or not, so for offer_a with money first and a
        // locomotive second the reference is loco_ref_offer_a_2. Reordering a reward's items
        // changes the references.
        ++index;
        if (!IsLocomotive(item)) continue;
        // A locomotive's Amount serves as its stat category, not as a quantity. Era and category
        // are joined into one bound value: era_1 with Amount 2 searches for era_1/2.
        const std::string category = std::to_string(item.value("Amount", std::int64_t{0}));
        const std::optional<std::string> stat = definitions(
            "SELECT id FROM locomotive_stat WHERE era_id || '/' || category = ?", era + "/" + category);
        bought.push_back({item.value("Value", std::string()), "loco_ref_" + offerId + "_" + std::to_string(index),
                          stat.value_or(std::string())});
    }
    return bought;
}

std::optional<std::string> ShowRoomPlay::Give(PlayerState::Player& player, const Json& parameters,
                                              const Lookup& definitions) {
    const std::string offer = parameters.value("RegularContentOfferDefinitionId", std::string());
    const std::string era = EraOf(player.Block("era"));
    const auto bought = LocomotivesOf(definitions, offer, era);
    // Tested before the locomotive block, so an offer without locomotives goes through for a
    // player who lacks that block.
    if (bought.empty()) return std::nullopt;
    Json* fleet = player.Block("locomotive");
    if (fleet == nullptr) return "the player has no locomotive block";
    if (!fleet->contains("Locomotives") || !(*fleet)["Locomotives"].is_array()) (*fleet)["Locomotives"] = Json::array();
    for (const BoughtLocomotive& locomotive : bought) {
        // Without a stat row of the era the client makes no locomotive of the reward either.
        if (locomotive.StatDefinitionId.empty()) continue;
        // Buying the same offer again gives the same reference, so it is refused here if the
        // player still has that locomotive.
        if (player.Locomotive(locomotive.Reference) != nullptr) return "locomotive " + locomotive.Reference + " is owned";
        (*fleet)["Locomotives"].push_back(Record(definitions, locomotive, era));
    }
    return std::nullopt;
}

void ShowRoomPlay::Install(Server& server, PlayerState& players, Lookup definitions) {
    players.AlsoRule(PurchaseCommand, [definitions](PlayerState::Player& player, const Json& parameters) {
        return Give(player, parameters, definitions);
    });
    // The era the new locomotive's stat is taken from: the initial data's.
    std::string era;
    // The response gets only the command's parameters and no player, so the era is copied into it
    // once, when Install runs. The initial data must be in place before then.
    for (const auto& block : server.InitialData().Part("1")) {
        if (block.value("Type", std::string()) == "era") era = EraOf(&block["Data"]);
    }
    server.Commands().AlsoRespond(PurchaseCommand, [definitions, era](const Json& parameters) {
        std::vector<Json> commands;
        const std::string offer = parameters.value("RegularContentOfferDefinitionId", std::string());
        for (const BoughtLocomotive& locomotive : LocomotivesOf(definitions, offer, era)) {
            // Give makes the same skip, so a locomotive without a stat row is neither booked nor
            // announced.
            if (locomotive.StatDefinitionId.empty()) continue;
            commands.push_back(CommandEndpoints::ServerCommand(
                "Locomotive:AssignReference", "locomotive-assign-reference-" + locomotive.Reference,
                Json{{"LocomotiveDefinitionId", locomotive.DefinitionId},
                     {"LocomotiveReference", locomotive.Reference},
                     {"StatDefinitionId", locomotive.StatDefinitionId}}));
        }
        CommandNotes::ServerCommands(commands);
        return commands;
    });
}

} // namespace TestBackend
